#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoPatchHex.h"
#include "VoLanguage.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxColorPane.h"

#include <wx/menu.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Record(const wxColour& c) { return PatchRecordHex(c.Red(), c.Green(), c.Blue()); }

// Joins one record per patch in index order; a count of 0 gives an empty string. The colour source
// is a plain function pointer, so a lambda passed here must not capture anything.
std::string Patches(int n, wxColour (*colour)(int)) {
  std::string hex;
  for (int i = 0; i < n; ++i) {
    hex += Record(colour(i));
  }
  return hex;
}

// Red carries the index and wraps at 256: patch 12 has 240, patch 13 has 260 - 256 = 4. Colours
// are distinct within the ten patches whose pixels are checked.
wxColour MainColour(int i) {
  return wxColour(static_cast<unsigned char>(20 * i), 40, 200);
}
// Here the index is in green and red is fixed at 220, so a reference colour cannot be mistaken for
// the main colour of a patch in these tests.
wxColour CompareColour(int i) {
  return wxColour(220, static_cast<unsigned char>(20 * i), 30);
}

// Draws the whole virtual area, not just the visible part, so sample points are independent of
// scrolling.
template <class Pane>
wxImage Render(Pane* pane) {
  const wxSize size = pane->GetVirtualSize();
  wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
  {
    // The inner block ends the device context's hold on the bitmap before it is converted to an
    // image.
    wxMemoryDC dc(bitmap);
    pane->Draw(dc);
  }
  return bitmap.ConvertToImage();
}

// For message 3013 the param is the patch, or -1 off the patches, and the value tells the action:
// 0 for a plain move, 1 for left button down, 2 for a double click, 7 for the menu's Copy. The
// defaulted comparison lets whole lists be compared at once.
struct Sent {
  int id;
  int param;
  int value;
  bool operator==(const Sent&) const = default;
};

// The pane's messages that reached the stand-in library, addressed to the pane's comm id 77.
std::vector<Sent> gSent;

void RecordCall(const VoFakeCall& call) {
  // Other calls to the library are ignored, so the expected lists hold just these two messages.
  if (call.id == 3013 || call.id == 4605) {
    EXPECT_EQ(call.target, VoTarget(77));
    EXPECT_EQ(call.text, "");
    gSent.push_back({call.id, static_cast<int>(call.param), static_cast<int>(call.value)});
  }
}

// A message from the library, through the program's receiver.
void FromLibrary(int id, VoCommId target, int64_t param, const char* text) {
  // In these tests a pane with comm id 77 reacts to target 77 and to target 0, but not to 78.
  VoFakeLibrary::Current()->Send(id, target, param, text);
}

// Shows no real pop-up menu: records its items instead.
template <class Base>
class Recording : public Base {
public:
  using Base::Base;
  // A reference to the global list, not a list per pane: clearing it through one pane clears it
  // for the others too.
  std::vector<Sent>& sent = gSent;
  std::vector<wxString> menuLabels;
  bool menuShown = false;

  // Returns without a choice, so a test that wants an item chosen sends the menu event itself. The
  // labels are copied as plain text without mnemonics, and a separator is recorded as "-".
  void ShowContextMenu(wxMenu& menu, const wxPoint&) override {
    menuShown = true;
    menuLabels.clear();
    for (wxMenuItem* item : menu.GetMenuItems()) {
      menuLabels.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabelText());
    }
  }
};

using ExPane = Recording<VowxColorPatchesExPane>;
using CmpPane = Recording<VowxCmpColorPatchesPane>;

struct Host {
  // Declared first, so it is created before the windows and destroyed after them; panes can still
  // reach the library while they are being deleted.
  std::unique_ptr<VoFakeLibrary> library = std::make_unique<VoFakeLibrary>();
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "patches", wxPoint(20, 20), wxSize(600, 500));
  wxPanel* panel = new wxPanel(frame);
  Host() {
    // The list is global and would otherwise carry messages over from the previous test.
    gSent.clear();
    library->onCall = RecordCall;
    frame->Show();
  }
  ~Host() {
    // The deletion is deferred; pumping completes it before the library member goes away.
    frame->Destroy();
    VoPumpEvents();
  }
};

void Mouse(wxWindow* pane, wxEventType type, int x, int y, bool left = false, bool alt = false) {
  wxMouseEvent event(type);
  event.SetPosition(wxPoint(x, y));
  event.SetLeftDown(left);
  event.SetAltDown(alt);
  event.SetEventObject(pane);
  pane->GetEventHandler()->ProcessEvent(event);
}

// A 4 x 3 grid of 100-pixel cells (display mode 2, no labels) in a 400 x 300 pane.
template <class Pane>
Pane* MakeGrid(Host& host, int patches) {
  // The fourth argument, 77, is the comm id that RecordCall expects as the target of the pane's
  // messages.
  auto* pane = new Pane(host.panel, 3001, wxSize(400, 300), 77, 0);
  VoPumpEvents();
  pane->SetDisplayMode(2);
  // The -4 gives four columns. Ten patches then fill two rows and half of the third, which leaves
  // cells 10 and 11 empty.
  pane->SetPatchData(Patches(patches, MainColour), -4);
  return pane;
}

} // namespace

TEST(VowxColorPatchesExPane, MotionReportsEachNewPatchOnce) {
  Host host;
  auto* pane = MakeGrid<ExPane>(host, 10);
  Mouse(pane, wxEVT_MOTION, 10, 10);
  Mouse(pane, wxEVT_MOTION, 90, 90); // same patch
  Mouse(pane, wxEVT_MOTION, 110, 10);
  // Column 3 of row 2 is cell 2 * 4 + 3 = 11, beyond the ten patches, so the pane reports -1.
  Mouse(pane, wxEVT_MOTION, 350, 250); // off the patches
  EXPECT_EQ(pane->sent, (std::vector<Sent>{{3013, 0, 0}, {3013, 1, 0}, {3013, -1, 0}}));
  EXPECT_EQ(pane->GetCurrentPatch(), -1);

  // Dragging across three patches with the left button down.
  pane->sent.clear();
  for (int x : {10, 110, 210}) {
    Mouse(pane, wxEVT_MOTION, x, 150, true);
  }
  EXPECT_EQ(pane->sent, (std::vector<Sent>{{3013, 4, 1}, {3013, 5, 1}, {3013, 6, 1}}));

  // Alt held: the motion passes on.
  pane->sent.clear();
  // This point is patch 0 while the last one reported was 6, so the silence is due to Alt and not
  // to the check for a repeated patch.
  Mouse(pane, wxEVT_MOTION, 10, 10, false, true);
  EXPECT_TRUE(pane->sent.empty());
}

TEST(VowxColorPatchesExPane, ClicksAndMouseActionsOff) {
  Host host;
  auto* pane = MakeGrid<ExPane>(host, 10);
  // Row 1, column 1 is patch 5. The click reports it with value 1 first and then sends 4605 for
  // the same patch, which also becomes the target patch.
  Mouse(pane, wxEVT_LEFT_DOWN, 150, 150);
  EXPECT_EQ(pane->sent, (std::vector<Sent>{{3013, 5, 1}, {4605, 5, 0}}));
  EXPECT_EQ(pane->GetTargetPatch(), 5);
  pane->sent.clear();
  Mouse(pane, wxEVT_LEFT_DCLICK, 350, 250);
  EXPECT_EQ(pane->sent, (std::vector<Sent>{{3013, -1, 2}}));

  pane->EnableMouseActions(false);
  pane->sent.clear();
  for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN}) {
    Mouse(pane, type, 50, 50);
  }
  EXPECT_TRUE(pane->sent.empty());
  EXPECT_FALSE(pane->menuShown);
}

TEST(VowxColorPatchesExPane, ContextMenuItemsAndActions) {
  Host host;
  auto* pane = MakeGrid<ExPane>(host, 10);
  Mouse(pane, wxEVT_RIGHT_DOWN, 150, 50);
  EXPECT_FALSE(pane->menuShown) << "menu flag bit 0 is off";

  // Bit 0 merely allows the menu, so it is shown with no items. The items come from the higher
  // bits: bit 1 adds "Edit...".
  pane->SetMenuFlags(0x1);
  Mouse(pane, wxEVT_RIGHT_DOWN, 150, 50);
  EXPECT_TRUE(pane->menuShown);
  EXPECT_TRUE(pane->menuLabels.empty());

  pane->SetMenuFlags(0x3);
  // The text "1" switches on the spectrum entry, which brings its own separator.
  FromLibrary(3, 77, 4690, "1");
  Mouse(pane, wxEVT_RIGHT_DOWN, 150, 50);
  EXPECT_EQ(pane->menuLabels, (std::vector<wxString>{"Edit...", "-", "Spectrum Dialog"}));
  FromLibrary(3, 77, 4691, "0"); // another element: ignored
  Mouse(pane, wxEVT_RIGHT_DOWN, 150, 50);
  EXPECT_EQ(pane->menuLabels.size(), 3u);

  // Bits 1 to 6 add the six editing items. The "no" sent to target 0 takes the spectrum entry and
  // its separator away again.
  pane->SetMenuFlags(0x7F);
  FromLibrary(3, 0, 4690, "no");
  Mouse(pane, wxEVT_RIGHT_DOWN, 150, 50);
  EXPECT_EQ(pane->menuLabels,
            (std::vector<wxString>{"Edit...", "Add", "Delete", "Cut", "Copy", "Paste"}));

  // Labels come from the language manager, with the English text as key and default.
  VoLanguage* language = VoLanguage::Instance();
  language->SetTextEncoding(VoLanguage::EncodingUTF8);
  language->AddStringDB("Copy =\n{\n\teng = Copy\n\tger = Kopieren\n}\n", true);
  language->SetLanguage(1);
  // Labels are looked up as the menu is built, so a language change shows at the next right click.
  Mouse(pane, wxEVT_RIGHT_DOWN, 150, 50);
  // The language manager is shared by the program, so it is removed at once to keep German labels
  // out of later tests.
  VoLanguage::DeleteInstance();
  EXPECT_EQ(pane->menuLabels,
            (std::vector<wxString>{"Edit...", "Add", "Delete", "Cut", "Kopieren", "Paste"}));

  // Choosing "Copy" reports the patch under the right click with action value 7, once.
  pane->sent.clear();
  // The right click at (150, 50) left patch 1 pending. The first event uses it up, so the second
  // reports nothing.
  wxCommandEvent copy(wxEVT_MENU, VowxColorPatchesExPane::MenuCopy);
  pane->GetEventHandler()->ProcessEvent(copy);
  pane->GetEventHandler()->ProcessEvent(copy);
  EXPECT_EQ(pane->sent, (std::vector<Sent>{{3013, 1, 7}}));
}

TEST(VowxColorPatchesExPane, MarksAndCurrentPatchOutlines) {
  Host host;
  auto* pane = MakeGrid<ExPane>(host, 10);
  // The text is a colour followed by patch numbers, here yellow for patches 3 and 5. A new message
  // replaces the marks instead of adding to them, so after the next line just patch 7 is marked.
  FromLibrary(3014, 77, 0, "255 255 0 3 5");
  FromLibrary(3014, 0, 0, "255 255 0 7");
  FromLibrary(3014, 78, 0, "255 255 0 8"); // another pane's message
  EXPECT_EQ(pane->GetMarks().GetCount(), 1u);
  // The low 32 bits of 0x100000002 are 2, so patch 2 becomes the current one.
  FromLibrary(3013, 77, 0x100000002LL, ""); // param is read as a 32-bit int
  EXPECT_EQ(pane->GetCurrentPatch(), 2);
  EXPECT_TRUE(pane->sent.empty()) << "a library message is not echoed";

  const wxImage image = Render(pane);
  EXPECT_TRUE(VoPixelNear(image, 350, 100, wxColour(255, 255, 0))); // patch 7, top edge
  EXPECT_TRUE(VoPixelNear(image, 350, 150, MainColour(7)));
  EXPECT_TRUE(VoPixelNear(image, 300, 50, MainColour(3)));          // unmarked now: no outline
  // Patch 2 is (40, 40, 200), dark enough for a white outline.
  EXPECT_TRUE(VoPixelNear(image, 250, 0, *wxWHITE));                // current patch 2 is dark
  EXPECT_TRUE(VoPixelNear(image, 150, 0, MainColour(1)));

  // Frame shading draws the outline again, 10 % lighter for a dark frame colour.
  pane->SetFrameShading(1);
  // The shading goes the other way for a light colour: yellow is darkened to 90, while the red
  // tried below is lightened to 110.
  const wxColour shaded = wxColour(255, 255, 0).ChangeLightness(90);
  EXPECT_TRUE(VoPixelNear(Render(pane), 350, 100, shaded));
  EXPECT_EQ(pane->ShadeFrameColour(MainColour(7), wxColour(255, 0, 0)), wxColour(255, 0, 0).ChangeLightness(110));

    FromLibrary(3014, 77, 0, "");
  EXPECT_EQ(pane->GetMarks().GetCount(), 0u);
}

TEST(VowxColorPatchesExPane, ScrollCommandAndWheel) {
  Host host;
  auto* pane = new ExPane(host.panel, 3001, wxSize(220, 100), 77, 0);
  VoPumpEvents();
  // Ten columns of 100 patches make ten rows, and patch 90 begins the last one. The target is
  // remembered even in mode 0, where the view stays put.
  pane->SetPatchData(Patches(100, MainColour), -10);
  FromLibrary(1112, 77, 0, "ScrollToPatch 90");
  int x = 0;
  int y = 0;
  pane->GetViewStart(&x, &y);
  EXPECT_EQ(y, 0) << "display mode 0 does not scroll";
  EXPECT_EQ(pane->GetTargetPatch(), 90);

  pane->SetDisplayMode(1);
  // A tab separates the command from its number as well as a space does.
  FromLibrary(1112, 77, 0, "ScrollToPatch\t90");
  pane->GetViewStart(&x, &y);
  EXPECT_GT(y, 0);

  const int before = y;
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  // One notch, 120 / 120, times 3 lines moves the view up by 3, stopping at 0.
  wheel.m_wheelRotation = 120;
  wheel.m_wheelDelta = 120;
  wheel.m_linesPerAction = 3;
  pane->GetEventHandler()->ProcessEvent(wheel);
  pane->GetViewStart(&x, &y);
  EXPECT_EQ(y, std::max(before - 3, 0));
  wheel.m_wheelRotation = -120;
  pane->GetEventHandler()->ProcessEvent(wheel);
  pane->GetEventHandler()->ProcessEvent(wheel);
  pane->GetViewStart(&x, &y);
  // The end of the scroll range may cut the two downward notches short, so only the direction is
  // checked.
  EXPECT_GT(y, std::max(before - 3, 0));
}

TEST(VowxCmpColorPatchesPane, ShowsReferenceColoursInTheLowerTriangle) {
  Host host;
  auto* pane = new CmpPane(host.panel, 3002, wxSize(400, 300), 0);
  VoPumpEvents();
  pane->SetDisplayMode(2);
  pane->SetPatchData(Patches(10, MainColour), -4);
  EXPECT_EQ(pane->GetShownCount(), 0) << "until the comparison set arrives";
  EXPECT_TRUE(VoPixelNear(Render(pane), 0, 150, wxColour(128, 128, 128)));

  pane->SetComparePatchData(Patches(8, CompareColour));
  // A patch is shown if both sets have it: ten main and eight reference colours give eight.
  EXPECT_EQ(pane->GetShownCount(), 8);
  wxImage image = Render(pane);
  // Patch 5 covers (100, 100) to (199, 199). The point 20 pixels in from the top left lies in the
  // main colour's triangle, the one 80 pixels in lies in the reference triangle.
  EXPECT_TRUE(VoPixelNear(image, 120, 120, MainColour(5)));
  EXPECT_TRUE(VoPixelNear(image, 180, 180, CompareColour(5)));
  EXPECT_TRUE(VoPixelNear(image, 150, 250, pane->GetPaneBackground())) << "patch 9 has no reference";
  EXPECT_EQ(pane->HitTest(wxPoint(150, 250), pane->GetVirtualSize()), -1);

  pane->SetCompareShown(false);
  image = Render(pane);
  EXPECT_TRUE(VoPixelNear(image, 180, 180, MainColour(5)));
  pane->SetCompareShown(true);

  // A solid set of the wrong count is dropped; one of the right count replaces the triangles.
  pane->SetSolidPatchData(Patches(3, CompareColour));
  EXPECT_TRUE(VoPixelNear(Render(pane), 180, 180, CompareColour(5)));
  // The right count is that of the main set, 10, not the eight patches shown.
  pane->SetSolidPatchData(Patches(10, [](int) { return wxColour(9, 99, 199); }));
  EXPECT_TRUE(VoPixelNear(Render(pane), 120, 120, wxColour(9, 99, 199)));
}

TEST(VowxCmpColorPatchesPane, SwatchMirrorsTheCurrentPatch) {
  Host host;
  auto* swatch = new VowxColorPane(host.panel, 4321, wxSize(50, 50), *wxBLACK, *wxBLACK, 1, 0);
  auto* pane = new CmpPane(host.panel, 3002, wxSize(400, 300), 0);
  // This pane's constructor takes no comm id, and RecordCall expects 77 as the target of its
  // messages.
  pane->SetCommId(77); // the owning task's handle
  VoPumpEvents();
  pane->SetDisplayMode(2);
  // The swatch is named by its window id, which ties the pane to the window created above.
  pane->SetSwatchId(4321);
  pane->SetPatchData(Patches(10, MainColour), -4);
  pane->SetComparePatchData(Patches(10, CompareColour));

  Mouse(pane, wxEVT_MOTION, 50, 150); // patch 4
  EXPECT_EQ(pane->GetCurrentPatch(), 4);
  // Type 1 splits the swatch in two, so the fill shows the main colour (80, 40, 200) and the
  // border colour shows the reference (220, 80, 30).
  EXPECT_EQ(swatch->GetDisplayType(), 1);
  EXPECT_EQ(swatch->GetColour(), MainColour(4));
  EXPECT_EQ(swatch->GetBorderColour(), CompareColour(4));
  EXPECT_EQ(swatch->GetBorderWidth(), 10);
  EXPECT_EQ(gSent, (std::vector<Sent>{{3013, 4, 0}}));

  // New reference colours refresh the swatch; the same text again changes nothing.
  pane->SetComparePatchData(Patches(10, MainColour));
  EXPECT_EQ(swatch->GetBorderColour(), MainColour(4));

  // No reference: the swatch turns grey with a 10-pixel border.
  pane->SetComparePatchData("");
  EXPECT_EQ(swatch->GetColour(), wxColour(128, 128, 128));
  EXPECT_EQ(swatch->GetBorderColour(), wxColour(128, 128, 128));
  EXPECT_EQ(pane->GetShownCount(), 0);
  // Text that is not valid hex leaves an empty comparison set.
  pane->SetComparePatchData("not hex");
  EXPECT_EQ(pane->GetCompareCount(), 0);
}

TEST(VowxColorPatchesExPane, LeavesTheRegistryWhenDestroyed) {
  Host host;
  auto* pane = MakeGrid<ExPane>(host, 4);
  EXPECT_TRUE(VoCommObject::IsRegistered(pane));
  EXPECT_EQ(VoCast<VowxColorPatchesExPane>(static_cast<VoCommObject*>(pane)), pane);
  // Converted to the base type while the pane is alive; afterwards the pointer serves as a lookup
  // key and is not dereferenced here.
  const VoCommObject* gone = pane;
  pane->Destroy();
  VoPumpEvents();
  EXPECT_FALSE(VoCommObject::IsRegistered(gone));
  // Target 0 would reach a pane that was still registered, so this also exercises delivery after
  // the removal.
  FromLibrary(3014, 0, 0, "1 2 3 4"); // reaches nobody
}
