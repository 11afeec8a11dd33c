#include "VoStandInMeasurement.h"

#include <fcntl.h>
#include <lcms2.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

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

// The file's text for LittleCMS without its comment lines, or false with the reason. Comments
// carry no data, and LittleCMS's tokenizer takes seconds over megabytes of them; a line longer
// than any real data row is refused as soon as it is seen, before it is read whole.
bool ReadWithoutComments(const std::string& path, std::string* text, VoString* error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = "The file cannot be opened.";
    return false;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    *error = "It is no file.";
    return false;
  }
  text->clear();
  std::string blanks;  // a line's leading blanks, kept until it proves no comment
  bool lineStart = true, comment = false;
  size_t lineLength = 0;
  std::vector<char> chunk(1 << 20);
  for (;;) {
    const ssize_t got = read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      close(fd);
      *error = "The file cannot be read.";
      return false;
    }
    if (got == 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      const char c = chunk[static_cast<size_t>(i)];
      const bool end = c == '\n' || c == '\r';
      if (end) {
        if (!comment) text->append(blanks);
        text->push_back(c);
        blanks.clear();
        lineStart = true, comment = false, lineLength = 0;
        continue;
      }
      if (comment) continue;
      if (++lineLength > VoStandInMeasurement::kMaxLineLength) {
        close(fd);
        *error = VoString().Format("The file holds a line of more than %zu bytes: it is no measurement data.",
                                   VoStandInMeasurement::kMaxLineLength);
        return false;
      }
      if (lineStart) {
        if (c == ' ' || c == '\t') {
          blanks.push_back(c);
          continue;
        }
        lineStart = false;
        comment = c == '#';
        if (comment) continue;
        text->append(blanks);
        blanks.clear();
      }
      text->push_back(c);
    }
  }
  close(fd);
  return true;
}

// A cell's value, when its text is a finite number: LittleCMS reads "nan", "inf", words and
// overflowing exponents as 0 or infinity without a word.
bool CellNumber(cmsHANDLE it8, int row, int column, double* value) {
  const char* cell = cmsIT8GetDataRowCol(it8, row, column);
  if (!cell) return false;
  std::string_view text(cell);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double parsed = 0;
  const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(parsed))
    return false;
  *value = cmsIT8GetDataRowColDbl(it8, row, column);
  return std::isfinite(*value);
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
  std::string text;
  if (!ReadWithoutComments(path, &text, error)) return false;
  std::unique_ptr<void, IT8Free> it8(
      text.empty() ? nullptr : cmsIT8LoadFromMem(nullptr, text.data(), static_cast<cmsUInt32Number>(text.size())));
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
    double values[3];
    for (size_t i = 0; i < device.size() + colour.size(); ++i) {
      const bool isDevice = i < device.size();
      const int column = isDevice ? device[i] : colour[i - device.size()];
      double* value = isDevice ? &patch.device[i] : &values[i - device.size()];
      if (!CellNumber(it8.get(), row, column, value)) {
        char** names = nullptr;
        const int fields = cmsIT8EnumDataFormat(it8.get(), &names);
        const char* field = names && column < fields && names[column] ? names[column] : "a value";
        *error = VoString().Format("Set %d holds no number for %s.", row + 1, field);
        patches.clear();
        return false;
      }
      if (isDevice) *value = std::clamp(*value, 0.0, 100.0);
    }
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
