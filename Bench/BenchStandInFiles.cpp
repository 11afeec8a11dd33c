// The stand-in's readers given hostile files of real size, beside reading the same bytes: a 50 MB
// damaged JPEG (its start marker, then fill bytes to the end), 200,000 tiny profile segments, a
// JPEG of 50 MB picture data read to its end marker, a measurement file of one 50 MB line, 19,999
// sets under a 50 MB comment block, a TIFF of 4 KB made sparse to 4 GB whose strip tables claim
// 2^30 entries each, a sparse PSD claiming 65,535 channels of 16,384 rows, and a list refresh of a
// profile folder with and without a link to "/". The library reads inside the program's call on the UI thread, so each read is one
// step of the main loop. A second thread stays alive throughout, as in the program. Targets: the
// damaged JPEG answered in at most 0.5 s, the long line in at most 100 ms (one step), the refresh
// with the link at most 50 ms more than without it, each sparse picture refused within 1 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../Tests/AppLib/VoSparseImages.h"
#include "BenchOtherThread.h"
#include "VoStandInImageFile.h"
#include "VoStandInMeasurement.h"
#include "VoStandInProfileFolders.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kBig = 50u << 20;

fs::path gFolder;
fs::path gFillJpeg, gSegmentsJpeg, gPictureJpeg, gLongLine, gCommentBlock, gSparseTiff, gSparsePsd;
fs::path gProfiles, gProfilesWithRoot;

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Rows(int sets) {
  std::string text =
      "NUMBER_OF_FIELDS 8\nBEGIN_DATA_FORMAT\nSAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B\n"
      "END_DATA_FORMAT\nNUMBER_OF_SETS " + std::to_string(sets) + "\nBEGIN_DATA\n";
  for (int i = 0; i < sets; ++i)
    text += std::to_string(i + 1) + " " + std::to_string(i % 101) + " 20 30 " + std::to_string(i % 7) +
            " 55.5 -12.25 30.75\n";
  return text + "END_DATA\n";
}

bool MakeFiles() {
  gFolder = fs::temp_directory_path() / ("bench-standin-files-" + std::to_string(getpid()));
  fs::create_directories(gFolder);
  gFillJpeg = gFolder / "fill.jpg";
  Write(gFillJpeg, "\xFF\xD8" + std::string(kBig, '\xFF'));
  std::string segment = std::string("\xFF\xE2\x00\x14ICC_PROFILE", 15) + '\0' + "\x01\x01" + "abcd";
  std::string segments = "\xFF\xD8";
  for (int i = 0; i < 200000; ++i) segments += segment;
  segments += std::string("\xFF\xC0\x00\x11\x08\x00\x30\x00\x40\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
  Write(gSegmentsJpeg = gFolder / "segments.jpg", segments + std::string("\xFF\xDA\x00\x02\x12\xFF\xD9", 7));
  // A photo's worth of picture data: bytes of every value, each 0xFF stuffed with a zero as an
  // encoder writes it, then the end marker.
  std::string picture = "\xFF\xD8" + std::string("\xFF\xC0\x00\x11\x08\x00\x30\x00\x40\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19) +
                        std::string("\xFF\xDA\x00\x02", 4);
  for (uint32_t state = 1; picture.size() < kBig;) {
    state = state * 1103515245u + 12345u;
    picture += static_cast<char>(state >> 24);
    if (picture.back() == '\xFF') picture += '\0';
  }
  Write(gPictureJpeg = gFolder / "picture.jpg", picture + "\xFF\xD9");
  Write(gLongLine = gFolder / "line.txt", "CGATS.17\n" + std::string(kBig, 'a') + "\n");
  std::string comments;
  while (comments.size() < kBig) comments += "# " + std::string(78, 'c') + "\n";
  Write(gCommentBlock = gFolder / "comments.txt", "CGATS.17\n" + comments + Rows(19999));
  if (!WriteSparseTiff(gSparseTiff = gFolder / "sparse.tif") || !WriteSparsePsd(gSparsePsd = gFolder / "sparse.psd"))
    return false;

  // A profile folder as a user has one: Debian's free profiles in two subfolders.
  gProfiles = gFolder / "icc";
  gProfilesWithRoot = gFolder / "icc-root";
  for (const fs::path& root : {gProfiles, gProfilesWithRoot}) {
    int copied = 0;
    for (const auto& entry : fs::directory_iterator("/usr/share/color/icc")) {
      if (!entry.is_regular_file()) continue;
      const fs::path into = root / (copied % 2 ? "Printers" : "Screens");
      fs::create_directories(into);
      fs::copy_file(entry.path(), into / entry.path().filename(), fs::copy_options::overwrite_existing);
      ++copied;
    }
    if (copied == 0) return false;
  }
  fs::create_directory_symlink("/", gProfilesWithRoot / "Everything");
  return true;
}

void BM_ReadFillJpegBytes(benchmark::State& state) {
  BenchOtherThread other;
  std::vector<char> buffer(1 << 20);
  for (auto _ : state) {
    const int fd = open(gFillJpeg.c_str(), O_RDONLY | O_CLOEXEC);
    size_t total = 0;
    for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<size_t>(got);
    close(fd);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadFillJpegBytes)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

void ReadImage(benchmark::State& state, const fs::path& path, bool expected) {
  BenchOtherThread other;
  for (auto _ : state) {
    VoStandInImageFile image;
    VoString error;
    if (image.Load(path.string(), &error) != expected) state.SkipWithError("unexpected answer");
  }
}
void BM_DamagedJpeg50MB(benchmark::State& state) { ReadImage(state, gFillJpeg, false); }
BENCHMARK(BM_DamagedJpeg50MB)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_JpegOf200000TinySegments(benchmark::State& state) { ReadImage(state, gSegmentsJpeg, true); }
BENCHMARK(BM_JpegOf200000TinySegments)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_JpegOf50MBPictureData(benchmark::State& state) { ReadImage(state, gPictureJpeg, true); }
BENCHMARK(BM_JpegOf50MBPictureData)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SparseTiffOf2To30Strips(benchmark::State& state) { ReadImage(state, gSparseTiff, false); }
BENCHMARK(BM_SparseTiffOf2To30Strips)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_SparsePsdOf65535Channels(benchmark::State& state) { ReadImage(state, gSparsePsd, false); }
BENCHMARK(BM_SparsePsdOf65535Channels)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

void ReadMeasurement(benchmark::State& state, const fs::path& path, size_t patches) {
  BenchOtherThread other;
  for (auto _ : state) {
    VoStandInMeasurement data;
    VoString error;
    data.Read(path.string(), &error);
    if (data.GetPatches().size() != patches) state.SkipWithError("unexpected answer");
  }
}
void BM_MeasurementOf50MBLine(benchmark::State& state) { ReadMeasurement(state, gLongLine, 0); }
BENCHMARK(BM_MeasurementOf50MBLine)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_MeasurementUnder50MBComments(benchmark::State& state) { ReadMeasurement(state, gCommentBlock, 19999); }
BENCHMARK(BM_MeasurementUnder50MBComments)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// A list refresh: the folder walked and every profile found read (unchanged ones from memory).
void Refresh(benchmark::State& state, const fs::path& folder) {
  BenchOtherThread other;
  const size_t listed = VoStandInProfileFolders::Scan({folder.string()}).size();
  if (listed == 0) state.SkipWithError("no profile listed");
  for (auto _ : state)
    if (VoStandInProfileFolders::Scan({folder.string()}).size() != listed) state.SkipWithError("the list changed");
}
void BM_RefreshProfileFolder(benchmark::State& state) { Refresh(state, gProfiles); }
BENCHMARK(BM_RefreshProfileFolder)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_RefreshProfileFolderWithLinkToRoot(benchmark::State& state) { Refresh(state, gProfilesWithRoot); }
BENCHMARK(BM_RefreshProfileFolderWithLinkToRoot)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Keeps the medians for the summary.
class MedianReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.aggregate_name == "median" || (run.aggregate_name.empty() && !medians.count(run.run_name.function_name)))
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!MakeFiles()) {
    fprintf(stderr, "BenchStandInFiles: no ICC profiles in /usr/share/color/icc or no room for sparse files, skipped\n");
    fs::remove_all(gFolder);
    return 0;
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  auto& m = reporter.medians;
  // Only what was run (a filter may leave some out).
  if (m.count("BM_DamagedJpeg50MB"))
    printf("50 MB damaged JPEG: %.1f ms (target <= 500).\n", m["BM_DamagedJpeg50MB"]);
  for (const char* sparse : {"BM_SparseTiffOf2To30Strips", "BM_SparsePsdOf65535Channels"})
    if (m.count(sparse)) printf("%s: %.3f ms (target <= 1000).\n", sparse + 3, m[sparse]);
  if (m.count("BM_MeasurementOf50MBLine"))
    printf("50 MB line: %.1f ms in one step (target <= 100).\n", m["BM_MeasurementOf50MBLine"]);
  if (m.count("BM_RefreshProfileFolder") && m.count("BM_RefreshProfileFolderWithLinkToRoot"))
    printf("Refresh with a link to /: %.1f ms more than without (%.1f ms; target <= 50 more).\n",
           m["BM_RefreshProfileFolderWithLinkToRoot"] - m["BM_RefreshProfileFolder"], m["BM_RefreshProfileFolder"]);
  fs::remove_all(gFolder);
  return 0;
}
