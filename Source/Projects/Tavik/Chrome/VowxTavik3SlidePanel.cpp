/*
 * Builds the task slider from tables of ids and keys and runs its info panel. The constructor
 * makes the shadow and the info panel, CreateContent the headers, task buttons and footer links,
 * and AfterCreateContent sets fonts, colours and texts once the labels exist. While the slider is
 * open, OnMouse finds the task under the pointer, has the info panel show it and fades the panel
 * in, or out when there is none. The fade level is shared by all slide panels and the fade blocks
 * the calling thread.
 */
#include "VowxTavik3SlidePanel.h"

#include <wx/hyperlink.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "VoLanguage.h"
#include "VoTavikSkin.h"
#include "VowxBitmapButton.h"
#include "VowxControlAccess.h"
#include "VowxScaledImageWindow.h"
#include "VowxSliderHomeButton.h"
#include "VowxSliderPanelFooter.h"
#include "VowxSliderPanelHeader.h"
#include "VowxTavik3SliderInfoPanel.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

namespace {

constexpr int kStepMilliseconds = 10;
constexpr int kSlideMilliseconds = 100;
constexpr int kShadowId = 10689;
constexpr int kFooterId = 10688;
constexpr int kHomeLinkId = 25008;
constexpr int kPrefsLinkId = 25009;

// One task: the ids of its button and of the label that goes with it, the button's picture, and
// the language key of the label.
struct TaskButton {
  int id;
  int label;
  const char* picture;
  const char* labelKey;
};
// Buttons and labels are looked up by id, so the layout decides where they stand and the order of
// the rows does not matter. A row whose controls are not in the layout is passed over.
const TaskButton kTaskButtons[] = {
    {10203, 10204, "Printer.png", "SliderButtonLabelPrinterProfiling"},
    {10205, 10206, "Reprofiler.png", "SliderButtonLabelPrinterReprofiling"},
    {10208, 10209, "DeviceLink.png", "SliderButtonLabelDeviceLink"},
    {10210, 10211, "EditLink.png", "SliderButtonLabelDeviceLinkEdit"},
    {10212, 10213, "SaveInk.png", "SliderButtonLabelSaveInk"},
    {10219, 10220, "ColorMatch.png", "SliderButtonLabelColorMatch"},
    {10221, 10222, "ProfileMgr.png", "SliderButtonLabelProfileMgr"},
    {10223, 10224, "Batch.png", "SliderButtonLabelBatch"},
    {10214, 10215, "Recalculate.png", "SliderButtonLabelRecalculate"},
    {10217, 10218, "LinearizeDL.png", "SliderButtonLabelLIN"},
};

struct Header {
  int id;
  const char* titleKey;
};
const Header kHeaders[] = {{10685, "Headline1Label"}, {10686, "Headline2Label"}, {10687, "Headline4Label"}};

VoString Translate(const char* key) { return VoLanguage::Instance()->GetString(key, key); }

// Accepts null, so the callers can pass the result of FindWindow straight in.
void SetLabelFont(wxWindow* window, int percent, int pointSize) {
  if (window)
    SetWindowFont(window, percent, pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                  wxEmptyString);
}

// The slider's links: the generic control, as GTK's own ignores the skin's link colours; a class
// of their own tells them apart from any control in the window's lists.
class VowxSliderLink : public wxGenericHyperlinkCtrl {
public:
  using wxGenericHyperlinkCtrl::wxGenericHyperlinkCtrl;
  wxDECLARE_CLASS(VowxSliderLink);
};

// The fade level of the info panels, shared by every slide panel.
wxByte fadeLevel = 0;

} // namespace

// The class information names wxControl as the base, so IsKindOf does not report these links as
// hyperlink controls, while a C++ dynamic_cast still does.
wxIMPLEMENT_CLASS(VowxSliderLink, wxControl);

VowxTavik3SlidePanel::VowxTavik3SlidePanel(wxWindow* parent, wxWindowID id)
    : VowxSliderPanel(parent, id, kStepMilliseconds, kSlideMilliseconds) {
  // The shadow and the info panel are children of the slider, which destroys them with itself; the
  // destructor has nothing to delete.
  shadow = new VowxScaledImageWindow(this, kShadowId, wxSize(6, wxDefaultCoord), "shadowRight.png");
  shadow->SetBackgroundColour(LookupColour("MainBackColor", "242 242 242"));
  shadow->Refresh();
  shadow->Update();
  infoPanel = new VowxTavik3SliderInfoPanel(this, wxID_ANY, wxPoint(150, 100));
  infoPanel->Init();
  Bind(wxEVT_MOVE, &VowxTavik3SlidePanel::OnMove, this);
  Bind(wxEVT_CHAR_HOOK, &VowxTavik3SlidePanel::OnCharHook, this);
}

VowxTavik3SlidePanel::~VowxTavik3SlidePanel() = default;

wxSizer* VowxTavik3SlidePanel::CreateContent(wxWindow* panel) {
  // The headers and the footer are made before the layout function runs, so that they can be found
  // under their ids when it places them.
  for (const Header& header : kHeaders)
    (new VowxSliderPanelHeader(this, header.id, wxSize(wxDefaultCoord, 35)))->SetTitle(Translate(header.titleKey));
  footer = new VowxSliderPanelFooter(this, kFooterId, wxSize(wxDefaultCoord, 20));

  wxSizer* sizer = TavikSliderDialogFunc(panel, true, true);
  if (!sizer) return nullptr;

  for (const TaskButton& task : kTaskButtons) {
    auto* button = dynamic_cast<VowxBitmapButton*>(FindWindow(task.id));
    if (!button) continue;
    button->SetHighQualityScaling(true);
    button->SetBitmap(VoSkinBitmap(task.picture));
    // Empty pictures: the button derives its other looks from the normal one.
    button->SetBitmapPressed(wxNullBitmap);
    button->SetBitmapCurrent(wxNullBitmap);
    button->SetBitmapDisabled(wxNullBitmap);
    // The slider's mouse handler drives the info panel from the buttons' pointer events.
    button->AddStyle(VowxCustomButton::ForwardEnter | VowxCustomButton::ForwardMouse);
  }

  if (footer) {
    const wxColour linkColour = LookupColour("SliderLinkTextFGColor", "240 240 240");
    const wxColour footerColour = LookupColour("SliderFooterBGColor", "0 43 71");
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    // One row with as many columns as there are links. Grid cells are equally wide, so each of the
    // two links gets half of the footer.
    auto* grid = new wxGridSizer(1, 0, 0, 0);
    auto makeLink = [&](int id, const char* key) {
      auto* link = new VowxSliderLink(footer, id, ToWxString(Translate(key)), wxEmptyString, wxDefaultPosition,
                                       wxDefaultSize, wxHL_ALIGN_CENTRE | wxBORDER_NONE);
      link->SetBackgroundColour(footerColour);
      // All three colours are the same, so a link looks alike at rest, under the pointer and after
      // a click.
      link->SetNormalColour(linkColour);
      link->SetHoverColour(linkColour);
      link->SetVisitedColour(linkColour);
      return link;
    };
    grid->Add(makeLink(kHomeLinkId, "MenuHomepage"), 0, wxALIGN_CENTER | wxALL, 5);
    grid->Add(makeLink(kPrefsLinkId, "Preferences"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    box->Add(grid, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    footer->SetSizer(box, true);
    // Made before the tasks, the footer's links come after them for Tab, as they are shown.
    wxWindow* last = GetChildren().empty() ? nullptr : GetChildren().back();
    // The footer stays where it is when it is the last child itself, or when that child is a
    // top-level window, which has no place in the slider's Tab order.
    if (last && last != footer && !last->IsTopLevel()) footer->MoveAfterInTabOrder(last);
  }
  return sizer;
}

void VowxTavik3SlidePanel::AfterCreateContent() {
  const wxColour labelColour = LookupColour("SliderBtnTextFGColor", "0 43 71");
  for (const TaskButton& task : kTaskButtons) SetLabelFont(FindWindow(task.label), 100, 10);
  for (int link : {kHomeLinkId, kPrefsLinkId}) SetLabelFont(FindWindow(link), 110, 8);
  for (const TaskButton& task : kTaskButtons) {
    VowxControlAccess label(this, task.label);
    if (!label.GetWindow()) continue;
    label.GetWindow()->SetForegroundColour(labelColour);
    // The present text is the default, so a label without a translation keeps the layout's
    // wording.
    label.SetString(label.GetString(), task.labelKey);
  }
  // Comes last, as the new fonts and texts change the sizes of the labels.
  Layout();
}

// The info panel is hidden first, or it would stay on the screen without its slider. Hiding does
// not touch fadeLevel: after a hide at 254, the next fade-in finds its target reached and returns
// at once.
bool VowxTavik3SlidePanel::Show(bool show) {
  if (!show && infoPanel) infoPanel->Hide();
  return VowxSliderPanel::Show(show);
}

void VowxTavik3SlidePanel::Slide(bool open) {
  if (!open && infoPanel) infoPanel->Hide();
  VowxSliderPanel::Slide(open);
  if (footer) footer->Layout();
}

void VowxTavik3SlidePanel::OnHyperlink(wxHyperlinkEvent& event) {
  // The main window handles the slider's links like its own.
  if (GetParent()) GetParent()->GetEventHandler()->ProcessEvent(event);
  // The main window's handler may have skipped the event. Clearing that marks it as handled, as
  // the link control would otherwise open its address in the browser.
  event.Skip(false);
}

void VowxTavik3SlidePanel::OnMouse(wxMouseEvent& event) {
  VowxSliderPanel::OnMouse(event);
  // Checked after the base class has handled the event, so that a change of state made there
  // already counts.
  if (state != Open || !infoPanel || !showPopups) return;
  const wxPoint point = event.GetPosition();
  bool show = false;
  // The first button in this order that contains the point decides. If its task has no information
  // to show, show stays false and the panel fades out as if no button had been hit.
  for (const VoSlideButton& button : kSlideHoverOrder) {
    if (IsPointInControl(this, button.id, point)) {
      show = infoPanel->ShowTaskInfo(button.task);
      break;
    }
  }
  FadeInfoPanel(show, 25);
  // Over its information panel, without the keyboard: the pointer only passes by. An activation
  // here would restack the windows under a resting pointer, whose crossing events come back here.
  RaiseWithoutActivating();
}

void VowxTavik3SlidePanel::OnCharHook(wxKeyEvent& event) {
  auto* mainWindow = dynamic_cast<wxTopLevelWindow*>(GetParent());
  if (!mainWindow) {
    event.Skip();
    return;
  }
  // Only a plain Escape leaves the slider. The keyboard is released before the main window is
  // raised, and the window takes the focus itself if it has no control to give it to.
  if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
    ReleaseKeyboard();
    mainWindow->Raise();
    if (!FocusFirstTabStop(mainWindow)) mainWindow->SetFocus();
    return;
  }
  const int key = event.GetKeyCode();
  // Keys with Ctrl or Alt and the function keys are offered to the main window first: Ctrl+P is, a
  // plain P is not. Those it does not take go on to the slider like any other key.
  const bool menuKey = (event.GetModifiers() & (wxMOD_CONTROL | wxMOD_ALT)) != 0 || (key >= WXK_F1 && key <= WXK_F24);
  if (menuKey && ActivateKeyInWindow(mainWindow)) return;
  event.Skip();
}

void VowxTavik3SlidePanel::OnMove(wxMoveEvent& event) {
  OnParentMove(event);
  if (infoPanel) infoPanel->Refresh(false);
}

// The level moves by one for each millisecond passed, so the step sets how often the panel is
// redrawn, not how fast it fades. With a step of 25 it goes roughly 0, 25, 50 up to 250 and 254,
// about 300 ms in all. When the level is already at its target the loop is not entered, so
// repeated pointer moves over one button cost no wait.
void VowxTavik3SlidePanel::FadeInfoPanel(bool show, int stepMilliseconds) {
  const int target = show ? 254 : 0;
  auto last = std::chrono::steady_clock::now();
  while (fadeLevel != target) {
    const auto now = std::chrono::steady_clock::now();
    const long long elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
    last = now;
    // Limited before it is narrowed to a byte: 250 + 25 would otherwise wrap round to 19 and the
    // loop would miss its target.
    const int level = show ? std::min<long long>(fadeLevel + elapsed, 254) : std::max<long long>(fadeLevel - elapsed, 0);
    fadeLevel = static_cast<wxByte>(level);
    if (infoPanel && infoPanel->CanSetTransparent()) infoPanel->SetTransparent(fadeLevel);
    std::this_thread::sleep_for(std::chrono::milliseconds(stepMilliseconds));
  }
  // Where the display cannot make it translucent, a faded-out panel has to go away.
  if (!show && infoPanel) infoPanel->Hide();
}

int VowxTavik3SlidePanel::GetFadeLevel() { return fadeLevel; }

// GetRect is relative to the child's direct parent, so the point has to be in those coordinates
// too. The right and bottom edges lie just outside the rectangle.
bool IsPointInControl(wxWindow* parent, int id, const wxPoint& point) {
  wxWindow* child = parent ? parent->FindWindow(id) : nullptr;
  return child && child->GetRect().Contains(point);
}
