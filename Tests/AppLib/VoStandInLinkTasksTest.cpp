// The stand-in's device-link and ink-saving pages: presets, the first fill of the pages, the
// charts and patches, and the save answer.
#include <gtest/gtest.h>

#include "VoStandInPresets.h"
#include "VoStandInRecordingHost.h"

namespace {

constexpr VoCommId kHandle = 0x01001086;

VoStandInRequest Request(int32_t id, int64_t param = 0, int64_t value = 0, const char* text = "") {
  return VoStandInRequest{id, kHandle, param, value, text};
}

// The presets as the program's list would hold them after the messages: names, then the chosen.
std::vector<std::string> Listed(const RecordingHost& host) {
  std::vector<std::string> list;
  std::string chosen;
  for (const Sent& s : host.Of(VoStandInPresets::kMsgSettingsPreset)) {
    if (s.value == -2) list.clear();
    if (s.value == -1) list.push_back(std::to_string(s.param) + " " + s.text);
    if (s.value == 0) chosen = std::to_string(s.param);
  }
  list.push_back("chosen " + chosen);
  return list;
}

} // namespace

TEST(StandInPresets, SelectRenameAndDelete) {
  RecordingHost host;
  VoStandInPresets presets({"Default", "Light", "Strong"});
  presets.Send(host, kHandle);
  EXPECT_EQ(Listed(host), (std::vector<std::string>{"0 Default", "1 Light", "2 Strong", "chosen 0"}));
  presets.Take(host, kHandle, 2, 0, VoString());
  EXPECT_EQ(presets.GetChosenName(), "Strong");
  presets.Take(host, kHandle, 0, 3, "  Night  ");
  EXPECT_EQ(Listed(host), (std::vector<std::string>{"0 Default", "1 Light", "2 Night", "chosen 2"}));
  // Deleting the chosen one chooses the first left; an unknown number or an empty name changes nothing.
  presets.Take(host, kHandle, 2, 2, VoString());
  EXPECT_EQ(Listed(host), (std::vector<std::string>{"0 Default", "1 Light", "chosen 0"}));
  const size_t before = host.sent.size();
  presets.Take(host, kHandle, 7, 2, VoString());
  presets.Take(host, kHandle, 7, 0, VoString());
  presets.Take(host, kHandle, 0, 3, " ");
  presets.Take(host, kHandle, 0, 4, VoString());
  EXPECT_EQ(host.sent.size(), before);
  // The last preset stays; an overlong name is cut.
  presets.Take(host, kHandle, 1, 2, VoString());
  presets.Take(host, kHandle, 0, 2, VoString());
  EXPECT_EQ(presets.GetCount(), 1u);
  presets.Take(host, kHandle, 0, 3, VoString(std::string(5000, 'x').c_str()));
  EXPECT_EQ(presets.GetChosenName().GetLength(), VoStandInPresets::kMaxNameLength);
}

TEST(StandInLinkTasks, DeviceLinkFillsItsPagesOnceAndAnswersTheSave) {
  RecordingHost host;
  auto task = CreateStandInDeviceLinkTask();
  task->HandleMessage(Request(12151), host);
  const size_t filled = host.sent.size();
  task->HandleMessage(Request(12151), host);
  EXPECT_EQ(host.sent.size(), filled) << "the pages are filled once";
  EXPECT_EQ(Listed(host).size(), 5u);
  ASSERT_EQ(host.Of(4259).size(), 1u);
  EXPECT_NE(host.Of(4259)[0].text.find("r 0 0 100 100"), std::string::npos);
  ASSERT_EQ(host.Of(4154).size(), 1u);
  EXPECT_EQ(host.Of(4154)[0].text.substr(0, 5), "show ");
  // Patches: eight inks and, with Gray on, sixteen gray steps; six floats each.
  const std::vector<Sent> patches = host.Of(4258);
  ASSERT_EQ(patches.size(), 2u);
  EXPECT_EQ(patches[0].text.size(), 24u * 48);
  EXPECT_EQ(patches[1].value, 2);
  host.sent.clear();
  task->HandleMessage(Request(4243, 1 << 19), host);
  EXPECT_EQ(host.Of(4258).at(0).text.size(), 8u * 48);
  // Every strategy chosen redraws the preview.
  task->HandleMessage(Request(4236, 13), host);
  EXPECT_EQ(host.Of(4154).size(), 1u);

  task->HandleMessage(Request(4252, 4), host);
  task->HandleMessage(Request(4235, -3), host);
  task->HandleMessage(Request(4238, 0, 5, "Press to Web"), host);
  ASSERT_EQ(host.Of(1017).size(), 1u);
  EXPECT_EQ(host.Of(1017)[0].text, "Device link \"Press to Web\" saved (ICC v4, Very Large).");
  // The page sends 0 for "Auto" and for "Medium" alike, which the library makes a medium link.
  const std::pair<int64_t, const char*> sizes[] = {{0, "Medium"}, {-1, "Small"}, {-2, "Large"}};
  for (const auto& [param, name] : sizes) {
    host.sent.clear();
    task->HandleMessage(Request(4235, param), host);
    task->HandleMessage(Request(4238, 0, 5, "Press to Web"), host);
    EXPECT_EQ(host.Of(1017).at(0).text, "Device link \"Press to Web\" saved (ICC v4, " + std::string(name) + ").");
  }
}

TEST(StandInLinkTasks, InkSavingKeepsItsLimitAndAnswersTheSave) {
  RecordingHost host;
  auto task = CreateStandInInkSavingTask();
  task->HandleMessage(Request(12151), host);
  EXPECT_EQ(Listed(host), (std::vector<std::string>{"0 Default", "1 Light Savings", "2 Strong Savings", "chosen 0"}));
  ASSERT_EQ(host.Of(4257).size(), 1u);
  EXPECT_EQ(host.Of(4257)[0].param, 1);
  host.sent.clear();
  task->HandleMessage(Request(4250, 0, 0, "280 BalanceCMY"), host);
  ASSERT_EQ(host.Of(4250).size(), 1u);
  EXPECT_EQ(host.Of(4250)[0].text, "280 BalanceCMY");
  task->HandleMessage(Request(4249, 2, 0), host);
  EXPECT_EQ(Listed(host).back(), "chosen 2");
  task->HandleMessage(Request(4238, 0, 2, "Less Ink"), host);
  ASSERT_EQ(host.Of(1017).size(), 1u);
  EXPECT_EQ(host.Of(1017)[0].text, "Ink-saving link \"Less Ink\" saved (ICC v2).");
}
