// VowxCommObject: a message object that belongs to a window. It keeps the window's position and
// size in the preferences ("GUI/" + window name), gives windows unique names, translates a
// control in place and applies a geometry the library sends (1005).
#pragma once

#include <wx/wx.h>

#include "VoCommObject.h"
#include "VoString.h"

class VowxCommObject : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxCommObject, VoCommObject)

  explicit VowxCommObject(VoCommId commId);
  ~VowxCommObject() override;

  // Stores the window's position and outer size under "GUI/" + its name (one preference write):
  // "x y width height", and for a maximised window its last normal place followed by " 1", which
  // a reader of the four numbers alone takes as the place to show it at.
  virtual void SaveGeometry();
  // Makes the name unique for the window, reads its stored geometry and applies it (centres
  // the window when none is stored; maximises it again, keeping the normal place for when it is
  // restored); from then on every move and resize is saved.
  virtual void RestoreGeometry(const VoString& name);
  // When the window's name is exactly name: x, y, width and height from the text.
  virtual void ApplyGeometry(const VoString& name, const VoString& geometry);
  // Blanks become "-"; while a window of the candidate name exists, "-2" ... "-999" is tried.
  virtual void MakeUniqueName(const VoString& name);
  // The control shows the translation of what it shows.
  virtual void TranslateControl(int id);
  // The window this object belongs to, or null.
  virtual wxWindow* GetWindow() = 0;

  void HandleMessage(const VoCommMessage& message) override;

  bool IsRememberingGeometry() const { return rememberGeometry; }


protected:
  bool rememberGeometry = false;
  // The window's last place while it was not maximised: the toolkit tells only the maximised one.
  wxRect normalGeometry;
};
