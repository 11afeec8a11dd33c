#include "VoStandInMeasurement.h"

#include <fcntl.h>
#include <lcms2.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VoFile.h"

namespace {

struct IT8Free {
  void operator()(void* handle) const { cmsIT8Free(handle); }
};
struct TransformFree {
  void operator()(void* transform) const { cmsDeleteTransform(transform); }
};

// LittleCMS matches keywords and field names in any letter case by the rules of LC_CTYPE, which
// the program takes from the user: under Turkish "begin_data" is no BEGIN_DATA to it. Both are
// matched here by ASCII alone, and keywords reach LittleCMS in capitals, which it reads alike in
// every locale.
constexpr std::string_view kHeaderKeywords[] = {"NUMBER_OF_FIELDS", "NUMBER_OF_SETS", "STEPS_IN_PASS",
                                                "BEGIN_DATA_FORMAT", "BEGIN_DATA"};
// The words LittleCMS reads as its own wherever they stand.
constexpr std::string_view kReservedWords[] = {"BEGIN_DATA", "BEGIN_DATA_FORMAT", "DATA_FORMAT_IDENTIFIER",
                                               "END_DATA", "END_DATA_FORMAT", "KEYWORD"};

// The keyword `word` spells in any case, in capitals; empty when it is none of them.
std::string_view Keyword(std::string_view word, std::span<const std::string_view> keywords) {
  for (const std::string_view keyword : keywords)
    if (VoEqualNoCase(word, keyword)) return keyword;
  return {};
}

// The columns of a field set, or empty when one is missing.
std::vector<int> Columns(cmsHANDLE it8, std::initializer_list<const char*> fields) {
  char** names = nullptr;
  const int count = cmsIT8EnumDataFormat(it8, &names);
  std::vector<int> columns;
  for (const char* field : fields) {
    int column = 0;
    while (column < count && !(names && names[column] && VoEqualNoCase(names[column], field))) ++column;
    if (column == count) return {};
    columns.push_back(column);
  }
  return columns;
}

// The text LittleCMS is given: what it needs of a file's first table and nothing more, each
// count checked against what the file holds, or false with the reason. Every word of it is made
// or checked here: the counts as numbers written anew (a count LittleCMS reads differently, or
// twice with another value, sizes its tables apart from what was checked), field names as words
// its reader takes whole, and cells as quoted strings. LittleCMS keeps header
// keywords in lists it searches for each one, seconds for ten thousand and hours for a 50 MB
// header, takes seconds over megabytes of comments, and reads data cells as a stream, so a row
// one cell short shifts every later value without a word. Only the sheet type, the counts, the
// data format and the rows of data reach it; a line longer than any real data row (other than a
// comment) is refused as soon as it is seen, before it is read whole.
class CgatsScanner {
public:
  // LittleCMS keeps at most 127 characters of a word and 1023 of a quoted string; no real field
  // name or value comes near these.
  static constexpr size_t kMaxFieldName = 100;
  static constexpr size_t kMaxCell = 1000;

  bool Scan(const std::string& path, std::string* text, VoString* failure);

private:
  enum class State { SheetType, Header, Format, Data, Done };

  // The line's tokens: words and quoted strings (their quotes kept), up to a comment.
  static void Tokens(std::string_view line, std::vector<std::string_view>* tokens);
  // A count given in the header: a whole number, quoted or not; -1 when it is none.
  static int64_t Count(std::string_view value);
  // A field name LittleCMS reads as one word and as no keyword of its own.
  static bool IsFieldName(std::string_view name);
  bool Keep(std::string_view keyword, std::string_view value);
  bool Line(std::string_view line);
  bool Fail(const VoString& reason) {
    error = reason;
    return false;
  }
  void EmitCounts();
  bool EndData();

  std::string* out = nullptr;
  State state = State::SheetType;
  std::vector<std::string_view> tokens;
  // The value each keyword LittleCMS needs was given in the header, as written.
  std::map<std::string, std::string, std::less<>> counts;
  std::vector<std::string> fields;
  int64_t fieldCount = 0, setCount = 0, rows = 0;
  VoString error;
};

void CgatsScanner::Tokens(std::string_view line, std::vector<std::string_view>* tokens) {
  tokens->clear();
  size_t at = 0;
  while (at < line.size()) {
    const char c = line[at];
    if (c == ' ' || c == '\t') {
      ++at;
    } else if (c == '#') {
      return;
    } else if (c == '"' || c == '\'') {
      const size_t close = line.find(c, at + 1);
      const size_t end = close == std::string_view::npos ? line.size() : close + 1;
      tokens->push_back(line.substr(at, end - at));
      at = end;
    } else {
      const size_t end = std::min(line.find_first_of(" \t#\"'", at), line.size());
      tokens->push_back(line.substr(at, end - at));
      at = end;
    }
  }
}

int64_t CgatsScanner::Count(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  int64_t count = -1;
  const std::from_chars_result result = std::from_chars(value.data(), value.data() + value.size(), count);
  if (value.empty() || result.ec != std::errc() || result.ptr != value.data() + value.size() || count < 0) return -1;
  return count;
}

bool CgatsScanner::IsFieldName(std::string_view name) {
  // LittleCMS reads a word that starts with a digit, a sign or a point as a number, keeps at most
  // 127 characters of one, and matches its keywords in any case.
  if (name.empty() || name.size() > kMaxFieldName || (!std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != '_'))
    return false;
  for (const char c : name)
    if (c <= ' ' || c >= 127 || c == '#' || c == '"' || c == '\'') return false;
  return Keyword(name, kReservedWords).empty();
}

bool CgatsScanner::Keep(std::string_view keyword, std::string_view value) {
  const auto [given, added] = counts.try_emplace(std::string(keyword), value);
  if (added || given->second == value) return true;
  const int64_t before = Count(given->second), now = Count(value);
  if (before >= 0 && before == now) return true;
  const auto shown = [](const std::string_view text) { return text.empty() ? std::string("nothing") : std::string(text.substr(0, 40)); };
  return Fail(VoString().Format("The file gives %s twice, as %s and as %s.", std::string(keyword).c_str(),
                                shown(given->second).c_str(), shown(value).c_str()));
}

void CgatsScanner::EmitCounts() {
  // As numbers written anew: one LittleCMS cannot read is left out, and refused where it is needed.
  for (const auto& [keyword, value] : counts)
    if (const int64_t count = Count(value); count >= 0)
      out->append(keyword).append(" ").append(std::to_string(count)).append("\n");
}

bool CgatsScanner::EndData() {
  if (rows != setCount)
    return Fail(VoString().Format("NUMBER_OF_SETS gives %lld sets, but the data hold %lld.",
                                  static_cast<long long>(setCount), static_cast<long long>(rows)));
  out->append("END_DATA\n");
  state = State::Done;
  return true;
}

bool CgatsScanner::Line(std::string_view line) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line[start] == '#') return true;
  if (state == State::SheetType) {
    // LittleCMS takes a first line of two words for a keyword and its value, and only one of a
    // word for the sheet type, which nothing here reads: it is given one of its own.
    out->append("CGATS.17\n");
    state = State::Header;
    return true;
  }
  if (state == State::Header) {
    // The keywords that only describe the file are the most of a header: left at their first word.
    if (Keyword(line.substr(start, line.find_first_of(" \t#\"'", start) - start), kHeaderKeywords).empty())
      return true;
  }
  Tokens(line, &tokens);
  size_t next = 0;
  if (state == State::Header) {
    if (tokens.empty()) return true;
    const std::string_view keyword = Keyword(tokens[0], kHeaderKeywords);
    next = 1;
    if (keyword == "NUMBER_OF_FIELDS" || keyword == "NUMBER_OF_SETS" || keyword == "STEPS_IN_PASS") {
      if (!Keep(keyword, tokens.size() > 1 ? tokens[1] : std::string_view())) return false;
    } else if (keyword == "BEGIN_DATA_FORMAT") {
      const auto given = counts.find("NUMBER_OF_FIELDS");
      fieldCount = given == counts.end() ? -1 : Count(given->second);
      if (fieldCount < 1) return Fail("The file gives no NUMBER_OF_FIELDS before its data format.");
      // Each field takes a value and a blank in a row of data.
      if (fieldCount > static_cast<int64_t>(VoStandInMeasurement::kMaxLineLength / 2))
        return Fail(VoString().Format("NUMBER_OF_FIELDS gives %lld fields, more than a row of data can hold.",
                                      static_cast<long long>(fieldCount)));
      EmitCounts();
      out->append("BEGIN_DATA_FORMAT\n");
      fields.clear();
      state = State::Format;
    } else if (keyword == "BEGIN_DATA") {
      if (fields.empty()) return Fail("The file gives no data format before its data.");
      const auto given = counts.find("NUMBER_OF_SETS");
      setCount = given == counts.end() ? -1 : Count(given->second);
      if (setCount < 1 || setCount > VoStandInMeasurement::kMaxPatches)
        return Fail("The file holds no patches, or too many.");
      EmitCounts();
      out->append("BEGIN_DATA\n");
      rows = 0;
      state = State::Data;
      return true;
    }
    // Every other keyword only describes the file: none of it is read.
  }
  if (state == State::Format) {
    for (; next < tokens.size(); ++next) {
      if (VoEqualNoCase(tokens[next], "END_DATA_FORMAT")) {
        if (static_cast<int64_t>(fields.size()) != fieldCount)
          return Fail(VoString().Format("NUMBER_OF_FIELDS gives %lld fields, but the data format names %zu.",
                                        static_cast<long long>(fieldCount), fields.size()));
        for (const std::string& field : fields) out->append(field).append(" ");
        out->append("\nEND_DATA_FORMAT\n");
        state = State::Header;
        return true;
      }
      if (static_cast<int64_t>(fields.size()) == fieldCount)
        return Fail(VoString().Format("NUMBER_OF_FIELDS gives %lld fields, but the data format names more.",
                                      static_cast<long long>(fieldCount)));
      if (!IsFieldName(tokens[next]))
        return Fail(VoString().Format("The data format names \"%s\", which is no field name.",
                                      std::string(tokens[next].substr(0, 40)).c_str()));
      fields.emplace_back(tokens[next]);
    }
    return true;
  }
  if (state == State::Data) {
    size_t cells = 0;
    while (cells < tokens.size() && !VoEqualNoCase(tokens[cells], "END_DATA")) ++cells;
    if (cells > 0) {
      ++rows;
      if (static_cast<int64_t>(cells) != fieldCount)
        return Fail(VoString().Format("Set %lld holds %zu values, but NUMBER_OF_FIELDS gives %lld.",
                                      static_cast<long long>(rows), cells, static_cast<long long>(fieldCount)));
      if (rows > setCount)
        return Fail(VoString().Format("NUMBER_OF_SETS gives %lld sets, but the data hold more.",
                                      static_cast<long long>(setCount)));
      // Each cell as a string: LittleCMS's own number reading takes "1e2" as a word joined to the
      // one before it; CellNumber reads the number. A string LittleCMS would not close where the
      // cell ends (open to the line's end, or longer than it keeps) would take in what follows.
      for (size_t i = 0; i < cells; ++i) {
        const std::string_view cell = tokens[i];
        const bool quoted = cell.front() == '"' || cell.front() == '\'';
        if (quoted && (cell.size() < 2 || cell.back() != cell.front()))
          return Fail(VoString().Format("Set %lld opens a quotation that it does not close.", static_cast<long long>(rows)));
        if (cell.size() > kMaxCell + 2)
          return Fail(VoString().Format("Set %lld holds a value of more than %zu characters.",
                                        static_cast<long long>(rows), kMaxCell));
        if (!quoted) out->push_back('"');
        out->append(cell);
        out->append(quoted ? " " : "\" ");
      }
      out->push_back('\n');
    }
    if (cells < tokens.size()) return EndData();
  }
  return true;
}

bool CgatsScanner::Scan(const std::string& path, std::string* text, VoString* failure) {
  out = text;
  out->clear();
  int fd = -1;
  if (const VoOpenResult opened = VoOpenFile(path.c_str(), O_RDONLY, &fd); opened != VoOpenResult::Opened) {
    *failure = opened == VoOpenResult::NoFile ? "It is no file." : "The file cannot be opened.";
    return false;
  }
  std::string begun;  // a line that goes on in the next chunk
  bool comment = false, first = true, scanned = true;
  const auto isComment = [](std::string_view line) {
    const size_t start = line.find_first_not_of(" \t");
    return start != std::string_view::npos && line[start] == '#';
  };
  const auto tooLong = [this] {
    return Fail(VoString().Format("The file holds a line of more than %zu bytes: it is no measurement data.",
                                  VoStandInMeasurement::kMaxLineLength));
  };
  std::vector<char> chunk(64 << 10);
  while (scanned && state != State::Done) {
    const ssize_t got = read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      scanned = Fail("The file cannot be read.");
      break;
    }
    if (got == 0) break;
    const char* at = chunk.data();
    const char* end = at + got;
    if (first) {
      first = false;
      const std::string_view start(at, static_cast<size_t>(got));
      // LittleCMS reads single bytes: UTF-8 is read as it is, a byte-order mark left out.
      if (start.substr(0, 3) == "\xEF\xBB\xBF") {
        at += 3;
      } else if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF" ||
                 (start.size() >= 2 && (start[0] == '\0') != (start[1] == '\0'))) {
        scanned = Fail("The file is UTF-16 text: measurement data are read as ASCII or UTF-8 text.");
        break;
      }
    }
    // The next line feed and carriage return, each looked for once per chunk and found again only
    // when passed: a file of either line end costs one pass.
    const auto next = [end](const char* from, char c) {
      const void* found = memchr(from, c, static_cast<size_t>(end - from));
      return found ? static_cast<const char*>(found) : end;
    };
    const char* feed = next(at, '\n');
    const char* carriage = next(at, '\r');
    while (scanned && state != State::Done) {
      if (feed < at) feed = next(at, '\n');
      if (carriage < at) carriage = next(at, '\r');
      const char* stop = std::min(feed, carriage);
      std::string_view line(at, static_cast<size_t>(stop - at));
      // No text holds a nul byte (LittleCMS's would end at it): the holes of a sparse file under
      // a comment are refused at their first byte, not read for gigabytes.
      if (memchr(line.data(), '\0', line.size())) {
        scanned = Fail("The file holds a nul byte: it is no measurement data.");
        break;
      }
      if (stop == end) {
        // A comment carries no data, whatever its length; any other line is kept to its end.
        if (!comment) {
          begun.append(line);
          comment = isComment(begun);
          if (comment) begun.clear();
          else if (begun.size() > VoStandInMeasurement::kMaxLineLength) scanned = tooLong();
        }
        break;
      }
      if (!comment) {
        if (!begun.empty()) line = begun.append(line);
        if (line.size() > VoStandInMeasurement::kMaxLineLength && !isComment(line))
          scanned = tooLong();
        else
          scanned = Line(line);
      }
      begun.clear();
      comment = false;
      at = stop + 1;
    }
  }
  close(fd);
  if (scanned && !comment && !begun.empty()) scanned = Line(begun);
  // LittleCMS takes data without their END_DATA; whether all sets are there is checked the same.
  if (scanned && state == State::Data) scanned = EndData();
  if (!scanned) *failure = error;
  return scanned;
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
  *value = parsed;
  return true;
}

// What a value may be. Device values are percentages; the colours bound what no printed or shown
// colour comes near (the real charts at hand keep a* and b* within -130..110, XYZ within 0..110),
// so a value past them is a broken file, never one to show as a colour.
struct Range {
  double low, high;
};
constexpr Range kDeviceRange = {0, 100};
constexpr Range kLightnessRange = {0, 100};
constexpr Range kABRange = {-200, 200};
constexpr Range kXYZRange = {0, 200};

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
  if (!CgatsScanner().Scan(path, &text, error)) return false;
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
      const bool number = CellNumber(it8.get(), row, column, value);
      const Range range = isDevice ? kDeviceRange : xyz ? kXYZRange : i == device.size() ? kLightnessRange : kABRange;
      if (!number || *value < range.low || *value > range.high) {
        char** names = nullptr;
        const int fields = cmsIT8EnumDataFormat(it8.get(), &names);
        const char* field = names && column < fields && names[column] ? names[column] : "a value";
        if (number)
          *error = VoString().Format("Set %d gives %s %g, outside %g..%g.", row + 1, field, *value, range.low, range.high);
        else
          *error = VoString().Format("Set %d holds no number for %s.", row + 1, field);
        patches.clear();
        return false;
      }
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
  VoStandInMeasurement read;
  if (!path.IsEmpty() && !read.Read(path.GetCString(), error)) return false;
  *this = std::move(read);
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
