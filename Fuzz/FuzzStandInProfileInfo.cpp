// An ICC profile in a folder the profile manager lists: any bytes are refused with a reason, or
// give the list row, header fields, texts, colorants, tone curves and gamut the manager shows,
// each within its bounds; a description the user edits saves into a profile that reads back.
// Seeds as for the viewer's target: icc-profiles-free profiles (zlib licence) and our own.
#include <lcms2.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "VoStandInProfileInfo.h"
#include "VoFuzzNoCaches.h"
#include "VoFuzzStandIn.h"

namespace {

// The manager's save of an edited description: LittleCMS writes the profile with the new text.
// What it writes must read as a profile again, or the edit has damaged the user's file.
void SaveEditedDescription(const std::string& path) {
  cmsHPROFILE handle = cmsOpenProfileFromFile(path.c_str(), "r");
  if (!handle) return;
  cmsMLU* text = cmsMLUalloc(nullptr, 1);
  cmsMLUsetWide(text, "en", "US", L"Edited");
  const bool written = cmsWriteTag(handle, cmsSigProfileDescriptionTag, text);
  cmsMLUfree(text);
  cmsUInt32Number size = 0;
  std::vector<uint8_t> saved;
  if (written && cmsSaveProfileToMem(handle, nullptr, &size) && size > 0) {
    saved.resize(size);
    if (!cmsSaveProfileToMem(handle, saved.data(), &size)) saved.clear();
  }
  cmsCloseProfile(handle);
  if (saved.empty()) return;
  VoStandInIccProfile again;
  VoString error;
  Require(again.Read(saved, &error), "saved profile", error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzInput("standin-profileinfo", data, size);

  VoStandInProfileInfo info;
  VoString error;
  if (!info.Load(path, &error)) {
    Require(!error.IsEmpty() && !info.IsLoaded() && info.GetHeaderFields().empty() && !info.HasGamut(), "refused",
            error);
    unlink(path.c_str());
    return 0;
  }
  const VoString row = info.GetRow();
  Require(CountOf(row, '\t') == 3 && CountOf(row, '\n') == 0, "row", row);
  for (const VoString& text : {info.GetDescription(), info.GetCopyright()})
    Require(text.GetLength() <= int32_t{VoStandInIccProfile::kListedTextBytes}, "listed text", text);

  int last = 0;
  for (const auto& [field, text] : info.GetHeaderFields()) {
    Require(field > last && field <= 17 && field != 8 && !text.IsEmpty() && text.GetLength() < 200, "header field",
            text);
    last = field;
  }

  for (bool output : {false, true})
    for (const VoStandInProfileInfo::Colorant& colorant : info.GetColorants(output)) {
      Require(colorant.name.GetLength() < 256 && std::isfinite(colorant.lightness) && std::isfinite(colorant.a) &&
                  std::isfinite(colorant.b),
              "colorant", colorant.name);
      int rgb[3] = {-1, -1, -1};
      const VoString colour = VoStandInProfileInfo::ScreenColour(colorant.lightness, colorant.a, colorant.b);
      Require(sscanf(colour.GetCString(), "%d %d %d", &rgb[0], &rgb[1], &rgb[2]) == 3 && rgb[0] >= 0 &&
                  rgb[0] <= 255 && rgb[1] >= 0 && rgb[1] <= 255 && rgb[2] >= 0 && rgb[2] <= 255,
              "colorant colour", colour);
    }

  const std::vector<VoString> curves = info.GetCurveNames();
  Require(curves.size() <= 16, "curve names");
  for (int entry = 0; entry < static_cast<int>(curves.size()); ++entry) {
    const VoString script = info.GetCurveScript(entry);
    // Every point a number: a NaN or infinity would draw nowhere.
    Require(script.Left(17) == "r 0 0 1 1 grid on" && script.Find("nan") < 0 && script.Find("inf") < 0,
            "curve script", script);
  }
  Require(info.GetCurveScript(static_cast<int>(curves.size())).IsEmpty(), "curve past the names");

  if (info.HasGamut()) {
    const std::vector<float> points = info.GetGamutPoints(VoStandInProfileInfo::kRelative);
    Require(points.size() % 6 == 0, "gamut records");
    for (size_t i = 0; i < points.size(); ++i)
      Require(i % 6 < 3 ? points[i] >= 0 && points[i] <= 255 : points[i] >= 0 && points[i] <= 1, "gamut point");
    // The outline of a profile without a way back samples a couple of hundred thousand device
    // values: drawn for inputs of a length in whole double words only, so that the short mutation
    // run stays short; seeds of such lengths (the CMYK ones among them) draw it.
    if (size % 8 == 0) {
      const VoString outline = info.GetGamutOutline(VoStandInProfileInfo::kRelative, 50, "30 30 30");
      Require(outline.IsEmpty() || (outline.Left(6) == "lw 2 c" && outline.Find("nan") < 0), "gamut outline",
              outline);
    }
  }
  SaveEditedDescription(path);
  unlink(path.c_str());
  return 0;
}
