#include "VoStandInMeasurement.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct IT8Free {
  void operator()(void* handle) const { cmsIT8Free(handle); }
};
struct TransformFree {
  void operator()(void* transform) const { cmsDeleteTransform(transform); }
};

// The columns of a field set, or empty when one is missing.
std::vector<int> Columns(cmsHANDLE it8, std::initializer_list<const char*> fields) {
  std::vector<int> columns;
  for (const char* field : fields) {
    const int column = cmsIT8FindDataFormat(it8, field);
    if (column < 0) return {};
    columns.push_back(column);
  }
  return columns;
}

// Between Lab (D50) and sRGB; each direction is made once and shared, as LittleCMS allows.
cmsHTRANSFORM MakeTransform(bool fromLab) {
  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHTRANSFORM made = fromLab
                           ? cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, 0)
                           : cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
  cmsCloseProfile(lab);
  cmsCloseProfile(srgb);
  return made;
}

cmsHTRANSFORM LabToSRGB() {
  static const std::unique_ptr<void, TransformFree> transform(MakeTransform(true));
  return transform.get();
}

cmsHTRANSFORM SRGBToLab() {
  static const std::unique_ptr<void, TransformFree> transform(MakeTransform(false));
  return transform.get();
}

float Byte(double unit) { return static_cast<float>(std::clamp(unit, 0.0, 1.0) * 255.0); }

// The device values read as colours: RGB as they are, CMYK subtracted from white.
void NominalUnit(const VoStandInPatch& patch, double rgb[3]) {
  for (int i = 0; i < 3; ++i) {
    const double value = patch.device[i] / 100.0;
    rgb[i] = patch.channels == 4 ? (1 - value) * (1 - patch.device[3] / 100.0) : value;
  }
}

}  // namespace

bool VoStandInMeasurement::Read(const std::string& path, VoString* error) {
  patches.clear();
  stepsInPass = 0;
  std::unique_ptr<void, IT8Free> it8(cmsIT8LoadFromFile(nullptr, path.c_str()));
  if (!it8) {
    *error = "The file could not be read as measurement data.";
    return false;
  }
  std::vector<int> device = Columns(it8.get(), {"CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K"});
  if (device.empty()) device = Columns(it8.get(), {"RGB_R", "RGB_G", "RGB_B"});
  std::vector<int> colour = Columns(it8.get(), {"LAB_L", "LAB_A", "LAB_B"});
  const bool xyz = colour.empty();
  if (xyz) colour = Columns(it8.get(), {"XYZ_X", "XYZ_Y", "XYZ_Z"});
  if (device.empty() || colour.empty()) {
    *error = "The file holds no device values with measured colours.";
    return false;
  }
  const double sets = cmsIT8GetPropertyDbl(it8.get(), "NUMBER_OF_SETS");
  if (!(sets >= 1 && sets <= kMaxPatches)) {
    *error = "The file holds no patches, or too many.";
    return false;
  }
  for (int row = 0; row < static_cast<int>(sets); ++row) {
    VoStandInPatch patch;
    patch.channels = static_cast<int>(device.size());
    for (int i = 0; i < patch.channels; ++i)
      patch.device[i] = std::clamp(cmsIT8GetDataRowColDbl(it8.get(), row, device[i]), 0.0, 100.0);
    double values[3];
    for (int i = 0; i < 3; ++i) values[i] = cmsIT8GetDataRowColDbl(it8.get(), row, colour[i]);
    if (xyz) {
      // Measured XYZ comes on the 0..100 scale.
      const cmsCIEXYZ measured = {values[0] / 100.0, values[1] / 100.0, values[2] / 100.0};
      cmsCIELab lab;
      cmsXYZ2Lab(cmsD50_XYZ(), &lab, &measured);
      values[0] = lab.L, values[1] = lab.a, values[2] = lab.b;
    }
    std::copy(values, values + 3, patch.lab);
    patches.push_back(patch);
  }
  const double steps = cmsIT8GetPropertyDbl(it8.get(), "STEPS_IN_PASS");
  if (steps >= 1 && steps <= sets) stepsInPass = static_cast<int>(steps);
  return true;
}

bool VoStandInMeasurement::Load(const VoString& path, VoString* error) {
  if (!path.IsEmpty()) return Read(path.GetCString(), error);
  patches.clear();
  return true;
}

void VoStandInMeasurement::MeasuredRGB(const VoStandInPatch& patch, float rgb[3]) {
  double unit[3];
  cmsDoTransform(LabToSRGB(), patch.lab, unit, 1);
  for (int i = 0; i < 3; ++i) rgb[i] = Byte(unit[i]);
}

void VoStandInMeasurement::NominalRGB(const VoStandInPatch& patch, float rgb[3]) {
  double unit[3];
  NominalUnit(patch, unit);
  for (int i = 0; i < 3; ++i) rgb[i] = Byte(unit[i]);
}

double VoStandInMeasurement::DeltaE(const VoStandInPatch& patch) {
  double unit[3];
  NominalUnit(patch, unit);
  cmsCIELab nominal;
  cmsDoTransform(SRGBToLab(), unit, &nominal, 1);
  const cmsCIELab measured = {patch.lab[0], patch.lab[1], patch.lab[2]};
  return cmsDeltaE(&nominal, &measured);
}

VoString VoStandInMeasurement::PatchHex(const std::vector<VoStandInPatch>& patches, bool nominal) {
  std::vector<float> records;
  records.reserve(patches.size() * 6);
  for (const VoStandInPatch& patch : patches) {
    float rgb[3];
    if (nominal)
      NominalRGB(patch, rgb);
    else
      MeasuredRGB(patch, rgb);
    records.insert(records.end(), rgb, rgb + 3);
    records.push_back(static_cast<float>(std::clamp(patch.lab[0] / 100.0, 0.0, 1.0)));
    records.push_back(static_cast<float>(std::clamp((patch.lab[1] + 128.0) / 255.0, 0.0, 1.0)));
    records.push_back(static_cast<float>(std::clamp((patch.lab[2] + 128.0) / 255.0, 0.0, 1.0)));
  }
  VoString hex;
  hex.AssignHex(records.data(), static_cast<int>(records.size() * sizeof(float)));
  return hex;
}

int64_t VoStandInMeasurement::ChartRows(size_t patches) {
  return std::clamp<int64_t>(std::llround(std::sqrt(static_cast<double>(patches) / 1.5)), 1, 60);
}

VoString VoStandInMeasurement::FileStem(const VoString& path) {
  VoString stem = path.Mid(path.ReverseFind("/") + 1);
  if (const int dot = stem.ReverseFind("."); dot > 0) stem = stem.Left(dot);
  return stem;
}
