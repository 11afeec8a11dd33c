// VowxTavik3SlidePanel: the task slider of the maker's edition, a slide-out panel beside the main
// window with the tasks as picture buttons under three headers and a footer with the home page
// and preferences links. A click on a task runs the main window's command of the same id;
// hovering over a task shows its description in the info panel beside the slider.
#pragma once

#include "VowxSliderPanel.h"

class VowxSliderPanelFooter;
class VowxScaledImageWindow;
class VowxTavik3SliderInfoPanel;

// Whether the point (in the parent's coordinates) lies in the rectangle of the parent's child of
// that id; false without such a child.
bool IsPointInControl(wxWindow* parent, int id, const wxPoint& point);

class VowxTavik3SlidePanel : public VowxSliderPanel {
public:
  VowxTavik3SlidePanel(wxWindow* parent, wxWindowID id);
  ~VowxTavik3SlidePanel() override;

  wxSizer* CreateContent(wxWindow* panel) override;
  void AfterCreateContent() override;
  bool Show(bool show = true) override;
  void Slide(bool open) override;
  void OnHyperlink(wxHyperlinkEvent& event) override;
  void OnMouse(wxMouseEvent& event) override;

  // Fades the info panel in or out, one step per delay, blocking until it is done.
  void FadeInfoPanel(bool show, int stepMilliseconds);
  // The fade level all slide panels share: 0 hidden to 254 shown.
  static int GetFadeLevel();

  // Whether hovering over a task button shows its description.
  void SetShowPopups(bool show) { showPopups = show; }
  bool GetShowPopups() const { return showPopups; }
  VowxTavik3SliderInfoPanel* GetInfoPanel() const { return infoPanel; }
  VowxSliderPanelFooter* GetFooter() const { return footer; }

private:
  void OnMove(wxMoveEvent& event);
  // The keyboard in the slider: Escape gives it back to the main window; the main window's menu
  // keys (shortcuts, Alt letters, F10) work as they do there.
  void OnCharHook(wxKeyEvent& event);

  VowxSliderPanelFooter* footer = nullptr;
  VowxTavik3SliderInfoPanel* infoPanel = nullptr;
  VowxScaledImageWindow* shadow = nullptr;
  bool showPopups = true;
};
