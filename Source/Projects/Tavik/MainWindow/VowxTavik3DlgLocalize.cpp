// The texts of every page in the current language, set once while the window is built: one
// ordered table of rows, worked through by one loop. The order matters: a key no language file
// holds is recorded with the first text offered for it, and later rows with that key show it.

#include <optional>

#include "VoDataBase.h"
#include "VoError.h"
#include "VoLanguage.h"
#include "VowxApp.h"
#include "VowxControlAccess.h"
#include "VowxPrefs.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"
#include "VowxWindowIndex.h"

namespace {

// What a row does to its target.
enum class Op : uint8_t {
  // Also used for static boxes, whose row carries a sizer instead of an id.
  Caption,
  ToolTip,
  Item,             // the item (notebook page) at index; the caption of a plain control
  FollowupOptions,  // the "Further processing" group of the save page at index
  Grey8,            // grey text at 8 points
  Grey,             // grey text, font unchanged
  Font8,            // 8 points, normal
  // This works out at 7.2 points, since SetRowFont passes percentage and size on together.
  Font7,            // 90 % of 8 points, normal
  BlackBold,        // black bold text
  Bold,             // bold, size unchanged
  Disable,
  HideInOEM,        // disabled and hidden in the OEM edition
  // Has to follow the row that changes the control's text, as the layout depends on the text's
  // width.
  LayOutSizer,      // the sizer that holds the control laid out again
};

// Where a row's text comes from.
enum class Form : uint8_t {
  // SetText hands the key to the accessor and leaves the lookup to it; the two direct forms pass a
  // finished text and no key.
  Keyed,         // the translation of key; none leaves the control's text (and records it)
  KeyedDefault,  // as Keyed, with text as the default
  // Nothing is left to the accessor here: DirectText does the lookup before the control is
  // touched.
  Direct,        // the translation of key with text as default (null: the key), set as it is
  Fixed,         // text, never translated
};

// One step of the table. The builders below fill the members by position, so a member added,
// removed or moved here means changing each of them. Which members count depends on op and form: a
// style row uses op and id, a fixed text needs no key, and a box row leaves id at 0.
struct Row {
  Op op;
  Form form;
  int id;            // the control, or 0 for a static box reached through box
  // A pointer to the published variable, not to the sizer: the table is set up before the layouts
  // run, so the sizer is looked up when the row is worked through.
  wxSizer** box;     // a static-box sizer the layout publishes
  // An item's position for Item, the page number for FollowupOptions, and unused otherwise.
  int index;
  // Null in fixed and style rows; keyed and direct rows must have one.
  const char* key;
  // May be null. A direct row then falls back to its key, a keyed row has no default to offer.
  const char* text;
  // Such a row is passed over unless IsOEMEdition answers true.
  bool oemOnly;
};

// For controls whose layout already holds a usable text. Several controls may share a key, as
// 10469 and 10533 do with "TACCaption".
constexpr Row Cap(int id, const char* key) { return {Op::Caption, Form::Keyed, id, nullptr, 0, key, nullptr, false}; }
// The default counts only if nothing is known for the key yet. 10466 offers "Setting:" for
// "ICCModeCaption", a key that rows for 10548 and 10476 use earlier, so a text recorded there
// comes first.
constexpr Row CapD(int id, const char* key, const char* text) { return {Op::Caption, Form::KeyedDefault, id, nullptr, 0, key, text, false}; }
// Without a text the key itself is the default, so 10222 shows "Profile Manager" when there is no
// translation, while 10407 shows its given "Patch:".
constexpr Row CapDirect(int id, const char* key, const char* text = nullptr) { return {Op::Caption, Form::Direct, id, nullptr, 0, key, text, false}; }
// For texts that are the same in all languages, such as the dash in 10632.
constexpr Row CapFixed(int id, const char* text) { return {Op::Caption, Form::Fixed, id, nullptr, 0, nullptr, text, false}; }
constexpr Row Tip(int id, const char* key) { return {Op::ToolTip, Form::Keyed, id, nullptr, 0, key, nullptr, false}; }
constexpr Row TipD(int id, const char* key, const char* text) { return {Op::ToolTip, Form::KeyedDefault, id, nullptr, 0, key, text, false}; }
// Where the outcome is an empty text, the tool tip is taken away instead of kept; see SetText.
constexpr Row TipDirect(int id, const char* key, const char* text = nullptr) { return {Op::ToolTip, Form::Direct, id, nullptr, 0, key, text, false}; }
// The index counts separators too. In list 10252 the rule takes position 4, so "Default
// Compression" is item 5, but in 10253, which has no rule, it is item 0.
constexpr Row Item(int id, int index, const char* key) { return {Op::Item, Form::Keyed, id, nullptr, index, key, nullptr, false}; }
// Shows its own key or text when there is no translation, whatever the item held before. That
// makes it the right builder where a list's items have shifted against the layout.
constexpr Row ItemDirect(int id, int index, const char* key, const char* text = nullptr) { return {Op::Item, Form::Direct, id, nullptr, index, key, text, false}; }
// For separators and for names that are not translated, such as "D65" or "XYZ".
constexpr Row ItemFixed(int id, int index, const char* text) { return {Op::Item, Form::Fixed, id, nullptr, index, nullptr, text, false}; }
// Takes the address of the published sizer variable. A static box has no id in this table, so its
// row is found through the sizer alone.
constexpr Row Box(wxSizer** box, const char* key) { return {Op::Caption, Form::Keyed, 0, box, 0, key, nullptr, false}; }
// The text has no default argument here, unlike in the other direct builders, so a box row always
// states what to show without a translation.
constexpr Row BoxDirect(wxSizer** box, const char* key, const char* text) { return {Op::Caption, Form::Direct, 0, box, 0, key, text, false}; }
constexpr Row BoxFixed(wxSizer** box, const char* text) { return {Op::Caption, Form::Fixed, 0, box, 0, nullptr, text, false}; }
// The form is a filler: key and text stay null, and style operations are handled in
// LocalizeMainWindow before SetText could read them.
constexpr Row Style(Op op, int id) { return {op, Form::Fixed, id, nullptr, 0, nullptr, nullptr, false}; }
// Stands for a whole group of controls. The page must have an entry in kFollowupGroups, or
// LocalizeFollowupOptions throws.
constexpr Row Followup(int page) { return {Op::FollowupOptions, Form::Fixed, 0, nullptr, page, nullptr, nullptr, false}; }
// Wraps the result of any other builder. The row comes in by value, so the flag is set on a copy
// that goes into the table.
constexpr Row OEM(Row row) {
  row.oemOnly = true;
  return row;
}

// A separator drawn as an ordinary list entry; it takes up an index like any other item, and the
// rows after it have to count it.
constexpr const char* kRule = "-----------------";

// clang-format off
const Row kRows[] = {
    // The OEM layout's headlines and the captions under its task buttons.
    OEM(CapDirect(10201, "Headline1Label")), OEM(Style(Op::Bold, 10201)),
    OEM(CapDirect(10207, "Headline2Label")), OEM(Style(Op::Bold, 10207)),
    OEM(CapDirect(10216, "Headline4Label")), OEM(Style(Op::Bold, 10216)),
    OEM(CapDirect(10209, "DLProfilingButtonCaption")), OEM(CapDirect(10213, "SIProfilingButtonCaption")),
    OEM(CapDirect(10211, "DLEditingButtonCaption")), OEM(CapDirect(10204, "PrinterProfilingButtonCaption")),
    OEM(CapDirect(10206, "PrinterReprofilingButtonCaption")), OEM(CapDirect(10222, "Profile Manager")),
    OEM(CapDirect(10220, "ColorMatch")), OEM(CapDirect(10224, "MenuBatch")),
    OEM(CapDirect(10215, "MenuDeviceLinkRecalculate")), OEM(CapDirect(10218, "MenuLIN")),
    // The profile names of three save pages.
    Cap(10349, "Untitled.icc"), Cap(10434, "Untitled.icc"), Cap(10554, "Untitled.icc"),
    Followup(10), Followup(3), Followup(17), Followup(5), Followup(13),

    // 1. Device link: profiles page, correction profile.
    Cap(10237, "dDLSrcProfileCaption"), Cap(10240, "dDLDstProfileCaption"),
    Box(&gDLCorrectionProfileBoxSizer, "dDLCorrProfileCaption"),
    Cap(10243, "dDLModeCaption"), Cap(10245, "DLEditModeButton"), Tip(10245, "DLEditModeButtonToolTip"),
    // 2. Device link: mode page, rendering tab.
    Cap(10341, "dDLModeCaption"), Cap(10343, "DLRenameModeButton"), Cap(10344, "DLDeleteModeButton"),
    BoxDirect(&gDLRenderingMethodBoxSizer, "dDLRenderingSizer", "Rendering method"),
    Item(10347, 0, "dDLRenderingBox"),
    // 3.
    Item(10252, 0, "Perceptual"), Item(10252, 1, "Relative Colorimetric"), Item(10252, 2, "Saturation"),
    Item(10252, 3, "Absolute Colorimetric"), ItemFixed(10252, 4, kRule), Item(10252, 5, "Default Compression"),
    Item(10252, 6, "Blackpoint Compensation"), Item(10252, 7, "Dynamic Compression"),
    Item(10252, 8, "Absolute Compression"), Item(10252, 9, "Minimal Compression"),
    Item(10252, 10, "Minimum White Compression"),
    Item(10254, 3, "DLRenderingMergeCaption"),
    Item(10253, 0, "Default Compression"), Item(10253, 1, "Blackpoint Compensation"),
    Item(10253, 2, "Dynamic Compression"), Item(10253, 3, "Absolute Compression"),
    Item(10253, 4, "Minimal Compression"), Item(10253, 5, "Minimum White Compression"),
    CapDirect(10257, "DLAdvancedRenderingOptionsCaption"), CapDirect(10261, "GrayBalanceCaption"),
    CapDirect(10263, "GrayBalanceCoolerLabel"), CapDirect(10264, "GrayBalanceWarmerLabel"),
    Item(10258, 0, "Chroma"), Item(10258, 1, "Saturation"), Item(10258, 2, "Lightness"),
    // 4. Black-generation tab.
    Box(&gDLBlackGenerationBoxSizer, "dDLBlackGenerationBox"), Item(10347, 2, "dDLBlackGenerationBox"),
    Cap(10301, "MultiColorMode"),
    Cap(10303, "dDLBlackGenerationCaption"), Tip(10303, "dDLBlackGenerationCaptionToolTip"),
    // The rule moves the layout's entries down by one: a keyed item would keep the text of the one
    // before it where no language file names it, and the list would send another strategy than
    // the one it shows.
    Item(10304, 0, "Destination Profile"), ItemFixed(10304, 1, kRule), ItemDirect(10304, 2, "UCR"),
    ItemDirect(10304, 3, "GCR"), ItemDirect(10304, 4, "MinK"), ItemDirect(10304, 5, "MaxK"),
    Cap(10305, "GCRAmount"), Tip(10305, "GCRAmountToolTip"),
    Cap(10308, "BlackStartCaption"),
    Cap(10315, "DLInkSavingItem"),
    Cap(10314, "DLInkSavingCaption"), Tip(10314, "DLInkSavingCaptionToolTip"),
    Cap(10318, "DLCompensateTAC"), Cap(10311, "BlackWidthCaption"),
    Box(&gDLBlackPointBoxSizer, "BlackpointCaption"),
    Cap(10324, "BlackpointMode"), Cap(10326, "TACCaption"), Cap(10329, "BlackTACCaption"),
    Cap(10332, "MaxBlackCaption"), Cap(10335, "CustomBlackCaption"),
    Item(10325, 0, "Auto"), Item(10325, 1, "Balance-CMY"), Item(10325, 2, "Custom"),
    Item(10325, 3, "Destination Profile"),
    Box(&gDLBlackControlRangeBoxSizer, "dBlackControlRangeBox"), Cap(10321, "Auto"),
    // 5. Exceptions tab.
    Item(10347, 1, "dExceptionsBox"),
    Cap(10268, "dDLModeCaption"), Cap(10269, "DLAutoExcRdBtn"), Cap(10270, "DLCustomExcRdBtn"),
    Cap(10275, "DLPureBlackCheckBox"),
    Cap(10291, "DLFullBlackCheckbox"), Cap(10293, "DLFullBlackToBlackCheckbox"),
    Cap(10274, "DLPureGrayCheckbox"), Cap(10290, "DLWhiteCheckbox"), Cap(10277, "DLPureRGBCheckbox"),
    Cap(10273, "DLDuplexCheckbox"), Cap(10276, "DLPureCMYCheckBox"), Cap(10272, "DLTriplexCheckbox"),
    Cap(10294, "DLExceptionRangeCaption"), Cap(10280, "DLPurePrimariesCheckbox"),
    Cap(10284, "DLPreserveTVICheckbox"), Cap(10285, "DLPureSecondariesCheckbox"),
    Cap(10278, "DLMaxCMYCheckbox"), Cap(10279, "DLMaxRGBCheckbox"), Cap(10292, "DLClipColorsCheckbox"),
    Cap(10317, "dDLPreserve0Black"),
    Cap(10289, "DLBlackOverprintCheckbox"),
    CapDirect(10319, "UsedChannelsLabel", "Used Channels:"), Style(Op::Grey8, 10337),
    // 6. Highlights and the exceptions' tool tips.
    Box(&gDLHighlightsBoxSizer, "Highlights"),
    Item(10297, 0, "Default"), Item(10297, 1, "DLFPTMode-1"), Item(10297, 2, "DLFPTMode-2"),
    Item(10297, 3, "DLFPTMode-3"), Item(10297, 4, "DLFPTMode-4"), Item(10297, 5, "DLFPTMode-5"),
    TipD(10269, "DLAutoExcRdBtnToolTip", " "), TipD(10270, "DLCustomExcRdBtnToolTip", " "),
    TipD(10275, "DLPureBlackCheckBoxToolTip", " "), TipD(10291, "DLFullBlackCheckboxToolTip", " "),
    TipD(10293, "DLFullBlackToBlackCheckboxToolTip", " "), TipD(10274, "DLPureGrayCheckboxToolTip", " "),
    TipD(10290, "DLWhiteCheckboxToolTip", " "), TipD(10277, "DLPureRGBCheckboxToolTip", " "),
    TipD(10273, "DLDuplexCheckboxToolTip", " "), TipD(10276, "DLPureCMYCheckBoxToolTip", " "),
    TipD(10272, "DLTriplexCheckboxToolTip", " "), TipD(10294, "DLExceptionRangeCaptionToolTip", " "),
    TipD(10280, "DLPurePrimariesCheckboxToolTip", " "), TipD(10284, "DLPreserveTVICheckboxToolTip", " "),
    TipD(10281, "DLPureCCheckboxToolTip", " "), TipD(10282, "DLPureMCheckboxToolTip", " "),
    TipD(10283, "DLPureYCheckboxToolTip", " "), TipD(10285, "DLPureSecondariesCheckboxToolTip", " "),
    TipD(10288, "DLPureCMCheckboxToolTip", " "), TipD(10286, "DLPureMYCheckboxToolTip", " "),
    TipD(10287, "DLPureCYCheckboxToolTip", " "), TipD(10278, "DLMaxCMYCheckboxToolTip", " "),
    TipD(10279, "DLMaxRGBCheckboxToolTip", " "), TipD(10292, "DLClipColorsCheckboxToolTip", " "),
    TipD(10317, "dDLPreserve0BlackToolTip", " "),
    Tip(10289, "DLBlackOverprintCheckboxToolTip"), Tip(10318, "DLCompensateTACToolTip"),
    // 7. Device link: save page.
    Cap(10348, "DLSaveProfileNameCaption"), Tip(10348, "DLSaveProfileNameCaptionToolTip"),
    Cap(10353, "DLProfileFormatCaption"), Tip(10353, "DLProfileFormatCaptionToolTip"),
    Cap(10355, "DLProfileSizeCaption"), Tip(10355, "DLProfileSizeCaptionToolTip"),
    Item(10356, 0, "Auto"), Item(10356, 1, "Small"), Item(10356, 2, "Medium"), Item(10356, 3, "Large"),
    Item(10356, 4, "Very Large"),
    Cap(10360, "Embed profiles"),
    CapDirect(10345, "SharedCheck"), TipDirect(10345, "SharedCheckTip"),
    // 8. Edit link: chart page.
    Cap(10402, "ELColorSrcProfileCaption"), Cap(10404, "ELColorDstProfileCaption"), Style(Op::Grey8, 10401),
    Cap(10399, "EditChartButton"), Tip(10399, "EditChartButtonToolTip"),
    Cap(10410, "ELSrcSpaceCaption"), Cap(10411, "ELDstSpaceCaption"),
    CapDirect(10407, "ELPatchLabel", "Patch:"),
    Style(Op::Font7, 10412), Style(Op::Font7, 10417), Style(Op::Font7, 10413), Style(Op::Font7, 10418),
    Style(Op::Font7, 10414), Style(Op::Font7, 10419),
    Cap(10412, "MinValueTextCaption"), Cap(10413, "MaxValueTextCaption"),
    Cap(10414, "WarningTextCaption"), Tip(10414, "WarningTextCaptionToolTip"),
    Box(&gELSelectPurifyBoxSizer, "ELExceptionsBox"),
    Cap(10422, "ELPureBlackCheckBox"), Cap(10423, "ELPureGrayCheckbox"), Cap(10424, "ELDuplexCheckbox"),
    Cap(10425, "ELTriplexCheckbox"), Cap(10426, "DLPureCMYCheckBox"), Cap(10427, "DLPureRGBCheckBox"),
    Cap(10428, "ELPurePrimariesCheckbox"), Cap(10429, "ELPureSecondariesCheckbox"),
    Cap(10430, "ELExceptionRangeCaption"),
    // 9. Edit link: save page.
    Cap(10433, "ELSaveProfileNameCaption"), Tip(10433, "ELSaveProfileNameCaptionToolTip"),
    Cap(10435, "ELProfileFormatCaption"), Tip(10435, "ELProfileFormatCaptionToolTip"),
    Cap(10437, "ELProfileSizeCaption"), Tip(10437, "ELProfileSizeCaptionToolTip"),
    Item(10438, 0, "Auto"), Item(10438, 1, "Small"), Item(10438, 2, "Medium"), Item(10438, 3, "Large"),
    Item(10438, 4, "Very Large"),
    Cap(10442, "Embed profiles"),
    Tip(10403, "ELSrcColorSpaceToolTip"), Tip(10405, "ELDstColorSpaceToolTip"),
    CapDirect(10400, "FitWidthCheck", "Fit to width"),
    TipDirect(10400, "FitWidthCheckTip", "Resize the chart to fit the width"),
    // 10. Printer profiling: data page.
    Cap(10443, "LoadButton"), Tip(10443, "ICCLoadButtonToolTip"),
    Cap(10444, "MeasureButton"), Style(Op::LayOutSizer, 10444), Style(Op::HideInOEM, 10444),
    Cap(10445, "ICCSettingsCaption"), Tip(10445, "ICCSettingsCaptionToolTip"),
    Cap(10447, "ICCEditModeButton"), Tip(10447, "ICCEditModeButtonToolTip"),
    Cap(10468, "ICCEditModeButton"), Tip(10468, "ICCEditModeButtonToolTip"),
    Style(Op::Grey8, 10449), Style(Op::Disable, 10448),
    CapDirect(10450, "ICCPatchLabel", "Patch"),
    CapDirect(10456, "FitWidthCheck", "Fit to width"),
    TipDirect(10456, "FitWidthCheckTip", "Resize the chart to fit the width"),
    CapDirect(10457, "ShowReferenceCheck", "Show reference"),
    TipDirect(10457, "ShowReferenceCheckTip", "Switch between showing/hiding reference data"),
    // 11. Printer profiling: CMYK settings, general tab.
    Cap(10548, "ICCModeCaption"), Cap(10550, "ICCRenameModeButton"), Cap(10551, "ICCDeleteModeButton"),
    Box(&gICCCMYKMeasurementBoxSizer, "ICCMeasurementBox"),
    Item(10505, 0, "ICCBrightnerBox"), Item(10506, 0, "ICCMeasurementCorrection"),
    Item(10507, 0, "ICCViewingCondition"),
    Box(&gICCCMYKCompressionBoxSizer, "PerceptualCompressionBox"),
    Item(10495, 0, "Default Compression"), Item(10495, 1, "Blackpoint Compensation"),
    Item(10495, 2, "Absolute Compression"), Item(10495, 3, "Minimal Compression"),
    CapDirect(10496, "ICCAdvancedRenderingOptionsCaption"), CapDirect(10500, "GrayBalanceCaption"),
    CapDirect(10502, "GrayBalanceCoolerLabel"), CapDirect(10503, "GrayBalanceWarmerLabel"),
    Item(10497, 0, "Chroma"), Item(10497, 1, "Saturation"), Item(10497, 2, "Lightness"),
    // 12. Black-generation tab.
    Box(&gICCCMYKBlackGenerationBoxSizer, "ICCBlackGenerationBox"),
    Cap(10514, "MultiColorMode"),
    Cap(10516, "ICCBlackGenerationCaption"), Tip(10516, "ICCBlackGenerationCaptionToolTip"),
    Item(10517, 0, "Auto"), Item(10517, 1, "UCR"), Item(10517, 2, "GCR"), Item(10517, 3, "MinK"),
    Item(10517, 4, "MaxK"),
    Cap(10518, "GCRAmount"),
    Box(&gICCCMYKBlackPointBoxSizer, "BlackpointCaption"),
    Cap(10521, "BlackStartCaption"), Cap(10524, "BlackWidthCaption"), Cap(10531, "ICCBlackpointCaption"),
    Cap(10533, "TACCaption"), Cap(10536, "BlackTACCaption"), Cap(10539, "MaxBlackCaption"),
    Cap(10542, "CustomBlackCaption"),
    Item(10532, 0, "Auto"), Item(10532, 1, "Balance-CMY"), Item(10532, 2, "Custom"),
    Style(Op::Grey8, 10544),
    Item(10552, 0, "General"), Item(10552, 1, "ICCBlackGenerationBox"),
    ItemDirect(10545, 0, "BlackGenerationCurvesLabel", "Curves"),
    ItemDirect(10546, 1, "BlackGenerationGamutLabel", "Gamut"),
    CapDirect(10529, "UsedChannelsLabel", "Used Channels:"),
    Item(10508, 0, "Default (D50)"), ItemFixed(10508, 1, "D65"), ItemFixed(10508, 2, "A"),
    Item(10508, 3, "UniformSpectrum"), ItemFixed(10508, 4, kRule), ItemFixed(10508, 5, "Kelvin"),
    ItemFixed(10508, 6, "XYZ"), ItemFixed(10508, 7, "Emission"),
    Box(&gICCCMYKHighlightsBoxSizer, "Highlights"),
    Item(10510, 0, "Default"), Item(10510, 1, "ICCFPTMode-1"), Item(10510, 2, "ICCFPTMode-2"),
    Item(10510, 3, "ICCFPTMode-3"),
    // 13. Printer profiling: RGB settings.
    Cap(10476, "ICCModeCaption"), Cap(10478, "ICCRGBRenameModeButton"), Cap(10479, "ICCDeleteModeButton"),
    Box(&gICCRGBMeasurementBoxSizer, "ICCMeasurementBox"),
    Item(10489, 0, "ICCBrightnerBox"), Item(10490, 0, "ICCMeasurementCorrection"),
    Item(10491, 0, "ICCViewingCondition"),
    Box(&gICCRGBCompressionBoxSizer, "PerceptualCompressionBox"),
    Item(10480, 0, "Default Compression"), Item(10480, 1, "Blackpoint Compensation"),
    Item(10480, 2, "Absolute Compression"), Item(10480, 3, "Minimal Compression"),
    Item(10481, 0, "Chroma"), Item(10481, 1, "Saturation"), Item(10481, 2, "Lightness"),
    CapDirect(10484, "GrayBalanceCaption"),
    Item(10492, 0, "Default (D50)"), ItemFixed(10492, 1, "D65"), ItemFixed(10492, 2, "A"),
    Item(10492, 3, "Equal Engergy Spectrum"), ItemFixed(10492, 4, kRule), ItemFixed(10492, 5, "Kelvin"),
    ItemFixed(10492, 6, "XYZ"), ItemFixed(10492, 7, "Emission"),
    // 14. Printer profiling: reprofiler page.
    CapD(10460, "ICCRefProfCaption", "Reference:"), CapD(10462, "ICCRefProfileMatchBtn", "Auto"),
    CapD(10463, "ICCRefProfileMatchCaption", "Match:"), CapD(10466, "ICCModeCaption", "Setting:"),
    Cap(10469, "TACCaption"), Cap(10471, "BlackTACCaption"), Cap(10473, "MaxBlackCaption"),
    Style(Op::Grey, 10469), Style(Op::Grey, 10471), Style(Op::Grey, 10473), Style(Op::Grey, 10470),
    Style(Op::Grey, 10472), Style(Op::Grey, 10474), Style(Op::Grey, 10475),
    Style(Op::Font8, 10469), Style(Op::Font8, 10470), Style(Op::Font8, 10471), Style(Op::Font8, 10472),
    Style(Op::Font8, 10473), Style(Op::Font8, 10474), Style(Op::Font8, 10475),
    // 15. Printer profiling: save page, and the pure-black and pure-gray options.
    Cap(10553, "ICCSaveProfileNameCaption"), Tip(10553, "ICCSaveProfileNameCaptionToolTip"),
    Cap(10555, "ICCProfileFormatCaption"), Tip(10555, "ICCProfileFormatCaptionToolTip"),
    Cap(10557, "ICCProfileSizeCaption"), Tip(10557, "ICCProfileSizeCaptionToolTip"),
    Cap(10527, "ICCPureBlackCheckbox"), TipD(10527, "ICCPureBlackCheckboxToolTip", " "),
    Cap(10487, "ICCRGBPureBlackCheckbox"), TipD(10487, "ICCRGBPureBlackCheckboxToolTip", " "),
    Cap(10528, "ICCPureGrayCheckbox"), TipD(10528, "ICCPureGrayCheckboxToolTip", " "),
    Cap(10488, "ICCRGBPureGrayCheckbox"), TipD(10488, "ICCRGBPureGrayCheckboxToolTip", " "),
    Item(10558, 0, "Auto"), Item(10558, 1, "Small"), Item(10558, 2, "Medium"), Item(10558, 3, "Large"),
    Item(10558, 4, "Very Large"),
    // 16. Ink saving: profiles page.
    Cap(10604, "SIProfileCaption"), Cap(10606, "SIModeCaption"),
    Cap(10608, "SIEditModeButton"), Tip(10608, "SIEditModeButtonToolTip"),
    // 17. Ink saving: mode page.
    Cap(10570, "SIMode2Caption"), Cap(10572, "SIRenameModeButton"), Cap(10573, "SIDeleteModeButton"),
    Cap(10575, "Method"), Item(10575, 0, "Standard"), Item(10575, 1, "Advanced"),
    Box(&SITotalColourBoxSizer, "SITACBox"),
    Cap(10576, "dDLBlackGenerationCaption"),
    Item(10577, 0, "Auto"), Item(10577, 1, "Custom"), Item(10577, 2, "Profile"),
    Item(10578, 2, "SITACCaption"),
    Box(&SIInkSavingBoxSizer, "SIInkSaveBox"),
    Cap(10582, "SIInkSavingCaption"), Tip(10582, "SIInkSavingCaptionToolTip"),
    Cap(10585, "SIBlackStartCaption"), Tip(10585, "SIBlackStartCaptionToolTip"),
    Cap(10588, "SIBlackWidthCaption"), Tip(10588, "SIBlackWidthCaptionToolTip"),
    CapDirect(10591, "ToleranceCaption", "Tolerance:"), CapDirect(10593, "ToleranceLessLabel", "more accurate"),
    CapDirect(10594, "ToleranceMoreLabel", "more savings"),
    Box(&SIExceptionsBoxSizer, "SIExceptionsBox"),
    Cap(10596, "SIPreserve0Black"), Cap(10598, "SIPreserveSkinTones"), Cap(10597, "SIPreserveSecondaries"),
    Cap(10599, "SICustomExceptions"), Cap(10600, "SICustomExceptionsEditBtn"),
    Style(Op::Grey8, 10581),
    // 18. Ink saving: save page.
    Cap(10609, "DLSaveProfileNameCaption"), Tip(10609, "DLSaveProfileNameCaptionToolTip"),
    Cap(10611, "DLProfileFormatCaption"), Tip(10611, "DLProfileFormatCaptionToolTip"),
    Cap(10613, "DLProfileSizeCaption"), Tip(10613, "DLProfileSizeCaptionToolTip"),
    Item(10614, 0, "Auto"), Item(10614, 1, "Small"), Item(10614, 2, "Medium"), Item(10614, 3, "Large"),
    Item(10614, 4, "Very Large"),
    Cap(10616, "Embed profiles"),
    CapDirect(10574, "SharedCheck"), TipDirect(10574, "SharedCheckTip"),
    // 19. Colour match.
    Style(Op::BlackBold, 10627), Cap(10627, "dCMSrcFileInfo"),
    Style(Op::BlackBold, 10633), Cap(10633, "dCMProfileInfo"),
    Style(Op::BlackBold, 10640), Cap(10640, "dCMSaveInfo"),
    BoxFixed(&gColorMatchImageBoxSizer, ""), BoxFixed(&gColorMatchProfileBoxSizer, ""),
    BoxFixed(&gColorMatchSaveBoxSizer, ""),
    Style(Op::Grey8, 10631), Cap(10631, "dCMEmbeddedProfileCaption"),
    Style(Op::Grey8, 10632), CapFixed(10632, "-"),
    Cap(10628, "dCMSrcFileBtn"), Cap(10634, "dCMProfile1"), Cap(10637, "dCMProfile2"),
    Item(10636, 0, "Perceptual"), Item(10636, 1, "Relative Colorimetric"), Item(10636, 2, "Saturation"),
    Item(10636, 3, "Absolute Colorimetric"), Item(10636, 4, "Blackpoint Compensation"),
    Cap(10639, "dCMEmbedProfile"),
    // 20. Linearisation: data and settings pages.
    CapDirect(10361, "LoadButton", "Load"), TipDirect(10361, "LoadButtonToolTip", ""),
    CapDirect(10362, "MeasureButton", "Measure"), TipDirect(10362, "MeasureButtonToolTip", ""),
    Style(Op::HideInOEM, 10362),
    CapDirect(10368, "ICCPatchLabel", "Patch"),
    CapDirect(10374, "FitWidthCheck", "Fit to width"),
    TipDirect(10374, "FitWidthCheckTip", "Resize the chart to fit the width"),
    CapDirect(10375, "ShowReferenceCheck", "Show reference"),
    TipDirect(10375, "ShowReferenceCheckTip", "Switch between showing/hiding reference data"),
    CapDirect(10363, "PresetChoiceCaption", "Settings:"),
    CapDirect(10377, "PresetChoiceCaption", "Settings:"),
    CapDirect(10365, "PresetEditButton", "Edit"), TipDirect(10365, "PresetEditButtonToolTip", ""),
    CapDirect(10380, "PresetDeleteButton", "Delete"), TipDirect(10380, "PresetDeleteButtonToolTip", ""),
    Style(Op::Grey8, 10367),
    CapDirect(10379, "PresetRenameButton", "Rename"), TipDirect(10379, "PresetRenameButtonToolTip", ""),
    BoxDirect(&gLINOptionsBoxSizer, "LINSettingsOptsSizer", "Linearization Options"),
    CapDirect(10381, "LINCalcModeCaption", "Calculation Mode:"),
    CapDirect(10383, "LINProtectLightsCaption", "Protect Lights:"),
    CapDirect(10386, "LINSettingsCalcCurvesRadio", "Calculated Curves"),
    CapDirect(10387, "LINSettingsDataCurvesRadio", "Curves from Data"),
    // 21. Linearisation: save page.
    CapDirect(10392, "ProfileNameCaption", "Name:"), TipDirect(10392, "ProfileNameCaptionToolTip", ""),
    CapDirect(10394, "ProfileFormatCaption", "Format:"), TipDirect(10394, "ProfileFormatCaptionToolTip", ""),
    CapDirect(10396, "ProfileSizeCaption", "Size:"), TipDirect(10396, "ProfileSizeCaptionToolTip", ""),
    ItemDirect(10397, 0, "Auto"), ItemDirect(10397, 1, "Small"), ItemDirect(10397, 2, "Medium"),
    ItemDirect(10397, 3, "Large"), ItemDirect(10397, 4, "Very Large"),
};
// clang-format on

const wxColour kGrey(64, 64, 64);

// Reads the setting anew at each call, with false as the default. It is asked for OEM rows and for
// HideInOEM rows.
bool IsOEMEdition() { return VowxApp::Instance()->GetDataBase()->GetBool("RavensholtOEM", false); }

// The text a direct row hands over unchanged.
VoString DirectText(const Row& row) {
  // A null text is turned into an empty string here, so VoString is never built from a null
  // pointer.
  if (row.form == Form::Fixed) return VoString(row.text ? row.text : "");
  // The second argument is what comes back without a translation: the row's text or, if that is
  // null, the key. ItemDirect(10304, 2, "UCR") thus shows "UCR", and BoxDirect for the rendering
  // box shows "Rendering method".
  return VoLanguage::Instance()->GetString(row.key, row.text ? row.text : row.key);
}

// Expects a row whose op is Caption, Item or ToolTip; other operations do nothing here. Text and
// key are worked out first and then go to the accessor call that fits the op.
void SetText(VowxControlAccess& target, const Row& row) {
  // The two keyed forms differ only in whether text is null, so both take the same way from here
  // on.
  const bool keyed = row.form == Form::Keyed || row.form == Form::KeyedDefault;
  // For a keyed row this is the default that goes along with the key, not the text finally shown;
  // for the others it is the finished text.
  const VoString text = keyed ? VoString(row.text ? row.text : "") : DirectText(row);
  // An empty key tells the accessor that there is nothing to look up.
  const VoString key = keyed ? VoString(row.key) : VoString();
  switch (row.op) {
  case Op::Caption: target.SetString(text, key); return;
  case Op::Item: target.SetItemString(row.index, text, key); return;
  case Op::ToolTip:
    // The accessor keeps a tool tip for an empty text; a direct row empties it.
    if (!keyed && text.IsEmpty()) {
      // Called on the window directly, since the accessor would leave the old tip in place.
      // Without a window there is nothing to clear.
      if (wxWindow* window = target.GetWindow()) window->UnsetToolTip();
      return;
    }
    target.SetToolTip(text, key);
    return;
  default: return;
  }
}

// A null window is passed over, so rows for absent controls are harmless. Family, style, underline
// and face are the same for all callers; percent, size and weight differ. A pointSize of 0, as the
// Bold rows pass, asks for the size to stay.
void SetRowFont(wxWindow* window, int percent, int pointSize, int weight) {
  if (window) SetWindowFont(window, percent, pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, weight, false, wxString());
}

}  // namespace

// Works through kRows from top to bottom and applies each row to its control or box. It can run
// for the whole window or while a single page is being set up; IsSettingUpPage decides how
// controls are found, and IsInSetupScope which boxes take part. Rows for the same control take
// effect in table order: 10469 gets its caption first, then its grey colour, then its font.
void VowxTavik3Dlg::LocalizeMainWindow() {
  // One walk for all rows; a page built later has its own index.
  std::optional<VowxWindowIndex> index;
  // During the set-up of a page the optional stays empty, and the target lookup below uses
  // FindForSetup instead. The index is made once before the loop, so rows must not rely on
  // controls created while it runs.
  if (!IsSettingUpPage()) index.emplace(this);
  for (const Row& row : kRows) {
    // The flag is tested first, so ordinary rows do not cost a database lookup.
    if (row.oemOnly && !IsOEMEdition()) continue;
    if (row.op == Op::FollowupOptions) {
      // These rows have neither id nor box and must leave the loop body here, before a target is
      // looked up.
      LocalizeFollowupOptions(row.index);
      continue;
    }
    // Outside the present set-up scope the box is left alone; its texts belong to another run of
    // this method. Rows with an id need no such test, as their lookup is already limited.
    if (row.box && !IsInSetupScope(*row.box)) continue;
    // A published sizer the layout did not keep leaves its row without a target.
    VowxControlAccess target = row.box   ? VowxControlAccess(*row.box)
                               : index ? VowxControlAccess(index->Find(row.id))
                                       : VowxControlAccess(FindForSetup(row.id));
    // May be null when the row has no target. The window is used by the font operations alone, and
    // SetRowFont checks it.
    wxWindow* window = target.GetWindow();
    switch (row.op) {
    // The second argument is the point size; the Grey case leaves it out and so keeps the font.
    case Op::Grey8: target.SetForegroundColour(kGrey, 8); break;
    case Op::Grey: target.SetForegroundColour(kGrey); break;
    case Op::Font8: SetRowFont(window, 100, 8, wxFONTWEIGHT_NORMAL); break;
    case Op::Font7: SetRowFont(window, 90, 8, wxFONTWEIGHT_NORMAL); break;
    // Colour and weight are set in one call; the zeros stand where Grey8 passes its size.
    case Op::BlackBold: target.SetForegroundColour(*wxBLACK, 0, 0, wxFONTWEIGHT_BOLD); break;
    case Op::Bold: SetRowFont(window, 100, 0, wxFONTWEIGHT_BOLD); break;
    case Op::Disable: target.Enable(false); break;
    case Op::HideInOEM:
      // In other editions the row has no effect. It is used for the measure buttons 10444 and
      // 10362, which get their captions in either case.
      if (IsOEMEdition()) {
        // Disabled as well as hidden, so the button stays inactive even if something shows it
        // again.
        target.Enable(false);
        target.Show(false);
      }
      break;
    // The table has this row straight after the caption of 10444, so the sizer is laid out for the
    // new text and not for the one before.
    case Op::LayOutSizer: target.Layout(0); break;
    // Caption, ToolTip and Item end up here. A new operation needs a case above, or SetText will
    // ignore it without a word.
    default: SetText(target, row); break;
    }
  }
}

namespace {

// The report options of each save page's "Further processing" group.
struct FollowupOption {
  // Looked up with FindForSetup when the group is localised.
  int id;
  // Serves as translation key and as the text shown when there is no translation.
  const char* key;
  // Whether the report format, such as " (PDF)", is added to the label.
  bool formatSuffix;
  // Null leaves the control's tool tip alone, as for 10615.
  const char* toolTipKey;
};
// Ties a save page's number to its box and the options inside it. The number is what a Followup
// row passes.
struct FollowupGroup {
  int page;
  // Points to the published variable, which may still be null while the page is not built.
  wxSizer** box;
  // The list does not own its elements: their array lives as long as the static table. A group
  // filled in from a temporary list elsewhere would be left pointing at dead memory.
  std::initializer_list<FollowupOption> options;
};

// The page numbers are the five used by the Followup rows in kRows; a new page needs an entry in
// both tables. The order of groups does not matter, since they are searched by number.
const FollowupGroup kFollowupGroups[] = {
    {3, &gDLSaveOptionsBoxSizer,
     {{10357, "ProfileReportOption", true, "ProfileReportOptionToolTip"},
      {10358, "ProfileReportRPOption", true, "ProfileReportRPOptionToolTip"},
      {10359, "SavePreviewProfile", false, "SavePreviewProfileDLToolTip"}}},
    {5, &gELSaveOptionsBoxSizer,
     {{10439, "ProfileReportOption", true, "ProfileReportOptionToolTip"},
      {10440, "ProfileReportRPOption", true, "ProfileReportRPOptionToolTip"},
      {10441, "SavePreviewProfile", false, "SavePreviewProfileDLToolTip"}}},
    {10, &gICCSaveOptionsBoxSizer,
     {{10559, "ProfileReportOption", true, "ProfileReportOptionToolTip"},
      {10560, "ProfileReportRPOption", true, "ProfileReportRPOptionToolTip"},
      {10563, "SavePreviewProfile", false, "SavePreviewProfilePPToolTip"},
      {10562, "ICCCMYKOnlyOption", false, "ICCCMYKOnlyOptionToolTip"},
      {10561, "CalculateDeviceLinkOption", false, "CalculateDeviceLinkOptionToolTip"}}},
    {13, &SISaveFurtherProcessingBoxSizer, {{10615, "ProfileReportOption", false, nullptr}}},
    {17, &gLINSaveOptionsBoxSizer, {{10398, "ProfileReportOption", true, "ProfileReportOptionToolTip"}}},
};

}  // namespace

// Sets the box caption, labels and tool tips of one save page's report options. A page number
// without a group is an error, whereas a group whose box does not exist yet or lies outside the
// set-up scope is quietly passed over.
void VowxTavik3Dlg::LocalizeFollowupOptions(int page) {
  const FollowupGroup* group = nullptr;
  // The loop runs to the end, so the last match would win; the page numbers in the table are
  // distinct.
  for (const FollowupGroup& candidate : kFollowupGroups)
    if (candidate.page == page) group = &candidate;
  // Tested before group is dereferenced below.
  if (!group) throw VoError(ErrGeneral, nullptr, "VowxTavikDlg", 3193);
  // A page not built yet gets its group when it is built.
  if (!*group->box || !IsInSetupScope(*group->box)) return;

  VoLanguage* language = VoLanguage::Instance();
  VowxPrefs prefs;
  // Without a stored preference the format is PDF. It is read at this moment, so labels already
  // set keep their suffix until this method runs again.
  const bool xml = prefs.GetBool("PrefsReportOptions/DefaultReportFormat", false);
  const VoString format = xml ? language->GetString("XML", "XML") : language->GetString("PDF", "PDF");
  // Built once for the whole group. With an untranslated "PDF" it is " (PDF)", including the
  // leading space that separates it from the label.
  const VoString suffix = " (" + format + ")";

  VowxControlAccess(*group->box).SetString(language->GetString("FollowupActionSizerText", "Further processing"));
  for (const FollowupOption& option : group->options) {
    // A copy that may be extended; the key stands in when there is no translation. For 10357
    // without one the label becomes "ProfileReportOption (PDF)".
    VoString label = language->GetString(option.key, option.key);
    if (option.formatSuffix) label += suffix;
    // Uses FindForSetup even when the caller works with its own index, because the index is not
    // passed in.
    VowxControlAccess control(FindForSetup(option.id));
    // The label is already translated and may carry the suffix, so it is set without a key.
    control.SetString(label);
    if (option.toolTipKey) control.SetToolTip(language->GetString(option.toolTipKey, option.toolTipKey));
  }
}
