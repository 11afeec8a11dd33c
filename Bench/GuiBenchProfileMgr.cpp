// The profile manager's page with 1,000 profile rows from a library in the process: listed, listed
// again in another order, and filtered by class, each timed from the page's request to the list
// drawn. The target is a median of at most 50 ms each.
#include <benchmark/benchmark.h>
#include <wx/listctrl.h>
#include <wx/wx.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "VoAppLibrary.h"
#include "VoProfileMgrMessageIds.h"
#include "VowxControlAccess.h"
#include "VowxProfileMgrObj.h"
#include "VowxProfileMgr_wdr.h"
#include "VowxUIReceiver.h"

namespace {

constexpr VoCommId kHandle = 300019;
constexpr int kProfiles = 1000;
const char* const kClasses[] = {"All Classes", "Input", "Display", "Output", "Color Space"};

struct Row {
  std::string name, deviceClass, text;
};

// The library's side: its rows, answered as the real library answers the page.
struct Library {
  std::vector<Row> rows;
  bool descending = false;
  int deviceClass = 0;

  Library() {
    const char* spaces[] = {"RGB", "CMYK", "Gray", "Lab"};
    for (int i = 0; i < kProfiles; ++i) {
      Row row;
      row.name = "Profile " + std::to_string((i * 7919) % kProfiles) + " of the machine";
      row.deviceClass = kClasses[1 + i % 4];
      row.text = row.name + "\t" + row.deviceClass + "\t" + spaces[i % 4] + "\tLab";
      rows.push_back(row);
    }
  }

  void SendList() {
    std::vector<const Row*> listed;
    for (const Row& row : rows)
      if (deviceClass == 0 || row.deviceClass == kClasses[deviceClass]) listed.push_back(&row);
    std::sort(listed.begin(), listed.end(), [this](const Row* a, const Row* b) {
      return descending ? b->name < a->name : a->name < b->name;
    });
    UIReceiver(MsgProfileRow, 0, "", 0, kHandle);
    for (const Row* row : listed) UIReceiver(MsgProfileRow, 0, row->text.c_str(), 0, kHandle);
    UIReceiver(MsgProfileCounts, kProfiles, "", 1, kHandle);
    UIReceiver(MsgProfileCounts, static_cast<int64_t>(listed.size()), "", 2, kHandle);
  }
};

Library* gLibrary = nullptr;

int32_t CallApp(int32_t id, int64_t value, const char*, int64_t param, VoCommId target) {
  if (!gLibrary || target != kHandle) return 0;
  if (id == MsgUpdateProfileLists) gLibrary->SendList();
  if (id == MsgFilterDeviceClass) {
    gLibrary->deviceClass = static_cast<int>(param);
    gLibrary->SendList();
  }
  (void)value;
  return 0;
}

// The page in a window, bound as the main window binds it, its commands routed to the object.
struct Page {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Tavik", wxDefaultPosition, wxSize(1190, 850));
  wxPanel* panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  VowxProfileMgrObj* object = new VowxProfileMgrObj();

  Page() {
    ProfileMgrSplitterDialogFunc(panel, false, true);
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    frame->GetSizer()->Add(panel, 1, wxGROW);
    frame->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { object->OnCommand(event); });
    frame->Show();
    object->InitPanel(panel);
    object->SetCommId(kHandle);
    Settle();
  }
  ~Page() {
    frame->Destroy();
    Settle();
    object->Release();
  }
  // The list drawn, as the user sees it: the list lays its rows out when idle, then paints.
  void Draw() {
    wxTheApp->ProcessIdle();
    frame->Update();
  }
  static void Settle() {
    for (int i = 0; i < 5; ++i) {
      wxTheApp->ProcessPendingEvents();
      wxTheApp->Yield(true);
      wxTheApp->ProcessIdle();
    }
  }
  int Rows() const { return object->GetProfileList()->GetItemCount(); }
};

void BM_ListRows(benchmark::State& state) {
  Library library;
  gLibrary = &library;
  Page page;
  for (auto _ : state) {
    page.object->SendToApp(VoCommMessage(MsgUpdateProfileLists, kHandle));
    page.Draw();
  }
  state.counters["rows"] = page.Rows();
  gLibrary = nullptr;
}
BENCHMARK(BM_ListRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ListRowsSortedOtherwise(benchmark::State& state) {
  Library library;
  gLibrary = &library;
  Page page;
  page.object->SendToApp(VoCommMessage(MsgUpdateProfileLists, kHandle));
  for (auto _ : state) {
    library.descending = !library.descending;
    page.object->SendToApp(VoCommMessage(MsgUpdateProfileLists, kHandle));
    page.Draw();
  }
  state.counters["rows"] = page.Rows();
  gLibrary = nullptr;
}
BENCHMARK(BM_ListRowsSortedOtherwise)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The user picks a class: the choice's command goes out, the library answers with the class's rows.
void BM_FilterRowsByClass(benchmark::State& state) {
  Library library;
  gLibrary = &library;
  Page page;
  page.object->SendToApp(VoCommMessage(MsgUpdateProfileLists, kHandle));
  UIReceiver(MsgFilterDeviceClass, 0, "All Classes\nInput\nDisplay\nOutput\nColor Space", -5, kHandle);
  wxWindow* choice = page.panel->FindWindow(10023);
  int next = 0;
  for (auto _ : state) {
    next = next % 4 + 1;
    VowxControlAccess(choice).Select(next);
    wxCommandEvent event(wxEVT_CHOICE, 10023);
    event.SetEventObject(choice);
    event.SetInt(next);
    choice->GetEventHandler()->ProcessEvent(event);
    page.Draw();
  }
  state.counters["rows"] = page.Rows();
  gLibrary = nullptr;
}
BENCHMARK(BM_FilterRowsByClass)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    fprintf(stderr, "GuiBenchProfileMgr: no display, skipped\n");
    return 0;
  }
  wxTheApp->CallOnInit();
  // As the program does: the layouts' flag combinations keep their meaning without checks.
  wxSizerFlags::DisableConsistencyChecks();
  VoAppLibraryEntries entries;
  entries.callApp = &CallApp;
  BindAppLibraryEntries(entries);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  UnloadAppLibrary();
  wxEntryCleanup();
  return 0;
}
