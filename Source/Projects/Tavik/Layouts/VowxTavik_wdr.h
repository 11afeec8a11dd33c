// The layout builders of the main window's pages and of the dialogs built like pages.
//
// Every builder creates its controls as children of the parent it is given, arranges them in a
// sizer tree and returns the top sizer (never null). With setSizer the top sizer becomes the
// parent's sizer (replacing and deleting an old one) and, with fit as well, the parent gets its
// size hints from it; without setSizer the caller owns the sizer and fit is ignored.
// Builders keep no state besides the published sizers below.
#pragma once

#include <wx/bitmap.h>
#include <wx/bookctrl.h>
#include <wx/colour.h>
#include <wx/sizer.h>
#include <wx/window.h>
#include <wx/wrapsizer.h>

#include "VowxUIHelpers.h"

#include <array>

#include "VowxLayoutTools.h"
#include "VowxLayoutHelpers.h"

// The skin's task line colours, in the order of their keys "DLLineColor", "ELLineColor",
// "PrinterLineColor", "RPLineColor", "SILineColor", "CMLineColor", "PMLineColor", "DLULineColor",
// "BatchLineColor", "OtherLineColor", "DLOptLineColor", "KBXLineColor". The main window sets them
// before it builds the pages; a page's rule copies the entry of its task when it is built. Black
// until set.
enum VoTaskLine {
  VoLineDeviceLink,
  VoLineEditLink,
  VoLinePrinter,
  VoLineReprofiler,
  VoLineSaveInk,
  VoLineColorMatch,
  VoLineProfileManager,
  VoLineLinkUpdater,
  VoLineBatch,
  VoLineOther,
  VoLineLinkOptimiser,
  VoLineLinearisation,
  VoTaskLineCount
};
extern std::array<wxColour, VoTaskLineCount> TaskLineColours;

// Bitmaps of the pages: 0 empty placeholder, 1 gears, 2 error, 3 success, 4 warning, 5 cross,
// 6 information, 7 magnifier, 8 busy; any other index gives a null bitmap.
wxBitmap TavikBitmapsFunc(int index);

// Main layouts (both flags false: the main window installs the sizer itself).
wxSizer* TavikMainDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* ForvaMainDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// The same with the book's pages from `firstEmpty` on left as empty panels, which
// FillMainBookPage fills later: the window shows sooner when it builds them after it is shown.
wxSizer* TavikMainDialogFuncPartly(wxWindow* parent, size_t firstEmpty);
wxSizer* ForvaMainDialogFuncPartly(wxWindow* parent, size_t firstEmpty);
void FillMainBookPage(wxWindow* page, size_t index, bool oem);

// Home page.
wxSizer* TavikHomeDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// Device-link pages and the tabs of the mode page.
wxSizer* TavikDLProfilesDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikDLCustomModeDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikDLCustomMode2aDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikDLCustomMode2bDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikDLCustomMode2cDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikDLSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// Edit-link pages.
wxSizer* TavikELSelectDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikELSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// Printer-profiling pages, the settings tabs and the black-generation previews.
wxSizer* TavikICCDataDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikICCSettingsDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikICCSettings2aDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikICCSettings2bDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikICCBlackGeneration2DGraphPane(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikICCBlackGeneration3DGraphPane(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikICCRGBSettingsDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikICCReprofilerDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikICCSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// Ink-saving pages.
wxSizer* TavikSIProfilesDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikSIModeDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikSISaveDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// Colour-match page.
wxSizer* TavikColorMatchDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// Linearisation pages and the chart panes of the settings page.
wxSizer* TavikLINSelectDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikLINSettingsDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikLINSettingsCalcGraphPane(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikLINSettingsDataGraphPane(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikLINSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// Dialogs and panels.
wxSizer* TavikCEDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikPrefsDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikSliderDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* TavikSplashDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// A skin picture (PNG) from the working directory; a null bitmap when the file is missing or
// unreadable, so a missing picture never stops a page from being built.
wxBitmap VoSkinBitmap(const wxString& file);

// The centred form of the edit-link and linearisation save pages: "Name:" and its field, "Format:"
// and its choice, "Size:" and its choice (ids firstId to firstId + 5), and under them the row with
// the "Further processing" group, which the caller fills with its check boxes. The flags are those
// that differ between the pages.
struct VoSaveFormFlags {
  int choiceRow;    // the rows holding a choice and its spacer
  int emptyCell;    // the spacer before the options row
  int groupSpacer;  // the spacer beside the group
};
struct VoSaveForm {
  wxBoxSizer* top;
  wxBoxSizer* optionsRow;
  wxStaticBoxSizer* options;
};
VoSaveForm VoBuildSaveForm(wxWindow* parent, int firstId, const VoSaveFormFlags& flags);

// The 24 x 24 Help button (the toolkit's help id) showing the skin picture "HelpBtn.png".
wxWindow* VoCreateHelpButton(wxWindow* parent);

// A task cell of the task slider and of the OEM task column: a 48 x 48 picture button over its
// caption, both children of parent. Returns the cell's vertical box.
struct VoTaskCell {
  int buttonId;
  const char* picture;
  int captionId;
  const char* caption;
};
wxSizer* VoCreateTaskCell(wxWindow* parent, const VoTaskCell& cell, long captionStyle,
                          int captionProportion, int captionFlags, int captionBorder);

// Published sizers (VoPublishSizer, VowxLayoutHelpers.h).
// Main layouts.
extern wxSizer* MainNavigationRowSizer;
extern wxSizer* MainInfoSizer;

// Device-link pages.
extern wxSizer* gDLRenderingMethodBoxSizer;
extern wxSizer* gDLCorrectionProfileBoxSizer;
extern wxSizer* gDLHighlightsBoxSizer;
extern wxSizer* gDLBlackGenerationBoxSizer;
extern wxSizer* gDLBlackGenerationChartSizer;
extern wxSizer* gDLBlackPointBoxSizer;
extern wxSizer* gDLBlackControlRangeBoxSizer;
extern wxSizer* gDLSaveTopSizer;
extern wxSizer* gDLSaveOptionsBoxSizer;
extern wxSizer* gDLSaveOptionsRowSizer;
extern wxSizer* gDLSaveSecondNameLabelSizer;
extern wxSizer* gDLSaveSecondNameRowSizer;

// Edit-link pages.
extern wxSizer* gELSelectBottomSizer;
extern wxSizer* gELSelectPurifyBoxSizer;
extern wxSizer* gELSaveTopSizer;
extern wxSizer* gELSaveOptionsBoxSizer;
extern wxSizer* gELSaveOptionsRowSizer;

// Printer-profiling pages.
extern wxSizer* gICCBlackGeneration2DStatusSizer;
extern wxSizer* gICCBlackGeneration3DStatusSizer;
extern wxSizer* gICCDataInfoGridSizer;
extern wxSizer* gICCDataSettingsSizer;
extern wxSizer* gICCCMYKMeasurementBoxSizer;
extern wxSizer* gICCCMYKCompressionBoxSizer;
extern wxSizer* gICCCMYKHighlightsBoxSizer;
extern wxSizer* gICCCMYKBlackGenerationBoxSizer;
extern wxSizer* gICCCMYKBlackPointBoxSizer;
extern wxSizer* gICCRGBMeasurementBoxSizer;
extern wxSizer* gICCRGBCompressionBoxSizer;
extern wxSizer* gICCReprofilerInkInfoSizer;
extern wxSizer* gICCReprofilerInkRowSizer;
extern wxSizer* gICCSaveTopSizer;
extern wxSizer* gICCSaveOptionsBoxSizer;
extern wxSizer* gICCSaveOptionsRowSizer;

// Ink-saving pages.
extern wxSizer* SITotalColourBoxSizer;
extern wxSizer* SIInkSavingBoxSizer;
extern wxSizer* SIExceptionsBoxSizer;
extern wxSizer* SIPreviewSizer;
extern wxSizer* SISaveFurtherProcessingBoxSizer;

// Colour-match page.
extern wxSizer* gColorMatchImageBoxSizer;
extern wxSizer* gColorMatchProfileBoxSizer;
extern wxSizer* gColorMatchSaveBoxSizer;

// Linearisation pages.
extern wxSizer* gLINSelectInfoGridSizer;
extern wxSizer* gLINOptionsBoxSizer;
extern wxSizer* gLINSaveOptionsBoxSizer;

// Preferences dialog.
extern wxSizer* PrefsViewOptionsBoxSizer;
extern wxSizer* PrefsProfileOptionsBoxSizer;
extern wxSizer* PrefsReportOptionsBoxSizer;
extern wxSizer* PrefsCustomReportBoxSizer;
extern wxSizer* PrefsCustomFolderSizer;
