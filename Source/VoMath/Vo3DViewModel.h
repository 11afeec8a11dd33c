// The 3D colour view without its window: points and their automatic size and style, the
// drawing settings, the scene it records, and the mouse, zoom and spin rules. Times are
// milliseconds from whatever clock the window gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Vo3DRenderer;
class VoString;

// One patch record: display red, green and blue in 0..255, then x, y and z in 0..1.
struct Vo3DPoint {
  float r = 0, g = 0, b = 0, x = 0, y = 0, z = 0;
};

struct Vo3DMouseEvent {
  enum Kind { Motion, Press, Release, Other };
  Kind kind = Other;
  int x = 0, y = 0;
  bool ctrl = false;       // Ctrl held
  bool right = false;      // right button held
  bool anyButton = false;  // any button held
};

struct Vo3DViewAction {
  bool refresh = false;
  bool stopTimer = false;
  bool startTimer = false;  // repeating, kSpinPeriod
};

class Vo3DViewModel {
public:
  static constexpr int kPatchBytes = 24;
  static constexpr uint32_t kSpinPeriod = 50;     // spin timer period
  static constexpr uint32_t kSpinRelease = 150;   // a release this soon after a drag step spins
  static constexpr uint32_t kSpinTimeout = 60000; // a spin stops this long after the last drag

  Vo3DViewModel();

  // Patch records, little-endian floats; a remainder short of a record is ignored.
  void SetPointBytes(const uint8_t* data, size_t size);
  // Hexadecimal patch records; a text of odd length or with a non-hex digit leaves no points.
  // False for such a text.
  bool SetPointsHex(const VoString& hex);
  void ClearPoints();
  const std::vector<Vo3DPoint>& GetPoints() const { return m_points; }

  void SetScript(std::string_view script) { m_script.assign(script); }
  const std::string& GetScript() const { return m_script; }

  void SetPointSize(float size) { m_pointSize = size; }
  float GetPointSize() const { return m_pointSize; }
  void PointSizeUp();
  void PointSizeDown();
  // 0 steps 1 -> 2 -> 3 -> 1 (and the initial 0 -> 1); any other value is taken.
  void SetColourMode(int mode);
  int GetColourMode() const { return m_colourMode; }
  void SetPointStyle(int style);
  int GetPointStyle() const { return m_pointStyle; }
  void ToggleFrame() { m_drawFlags ^= 1; }
  void SetDrawFlags(int flags, float angle);
  int GetDrawFlags() const { return m_drawFlags; }
  float GetFieldOfView() const { return m_fieldOfView; }
  void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
  // Point indices separated by single blanks; an empty field reads 0.
  void SetHiddenPoints(std::string_view text);
  const std::vector<int>& GetHiddenPoints() const { return m_hidden; }

  // Zoom: the camera distance as 0 to 100 percent of -5.0 to -0.1.
  float GetZoomPercent() const { return (m_distance + 5.0f) / 4.9f * 100.0f; }
  void SetZoomPercent(float percent);
  void SetZoomLimited(bool on) { m_zoomLimited = on; }
  float GetDistance() const { return m_distance; }

  const float* GetRotation() const { return m_rotation; }
  const float* GetSpinStep() const { return m_spin; }
  // The model-view rotation of the current turn, for the paint.
  void GetRotationMatrix(float m[16]) const;

  // Records the scene: the drawing script, the frame, the points.
  void RecordScene(Vo3DRenderer& gl);

  // Mouse in a client area of width x height pixels.
  Vo3DViewAction OnMouse(const Vo3DMouseEvent& e, int width, int height, uint32_t now);
  // One tick of the spin timer.
  Vo3DViewAction OnSpinTick(uint32_t now);

private:
  void AutoPointSize();
  void RecordFrame(Vo3DRenderer& gl) const;
  void RecordPoints(Vo3DRenderer& gl);

  std::vector<Vo3DPoint> m_points;
  std::string m_script;
  float m_distance = -5.0f;
  float m_pointSize = -1.0f;
  int m_drawFlags = 0;
  int m_pointStyle = 0;
  int m_colourMode = 0;
  std::vector<int> m_hidden;
  int m_lastX = 0, m_lastY = 0;
  uint32_t m_lastDrag = 0;
  float m_rotation[4] = {0, 0, 0, 1};
  float m_spin[4] = {0, 0, 0, 1};
  float m_fieldOfView = 45.0f;
  bool m_zoomLimited = false;
};
