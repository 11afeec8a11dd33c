// The batch task: jobs appear in the list, run on the ticks with their progress and state, end
// with a report the user can have made and opened, and can be stopped and deleted. Nothing is
// computed: a job's run is its progress alone.
#include <algorithm>
#include <vector>

#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgBatchTask = 6100;
constexpr int32_t kMsgJob = 6101;
constexpr int32_t kMsgJobUpdate = 6102;
constexpr int32_t kMsgStop = 6103;
constexpr int32_t kMsgStart = 6104;
constexpr int32_t kMsgDelete = 6105;
constexpr int32_t kMsgJobDetails = 6106;
constexpr int32_t kMsgResultText = 6107;
constexpr int32_t kMsgAction = 6108;
constexpr int32_t kMsgElementState = 3;

// The jobs are there from the first tick, right after the batch context: the main window notes
// each job added in its information row, which the pages' own texts then replace.
constexpr int64_t kJobsAppearAt = 0;
// Tenths of a percent a running job advances each tick.
constexpr int32_t kProgressPerTick = 250;

// Unsigned, so that the result can be combined into the 32-bit action mask; the bit must lie in 0
// to 31.
constexpr uint32_t Bit(int bit) { return uint32_t{1} << bit; }

// Start takes a job from Waiting or Stopped to Running; a running job goes to Stopped by request
// or to Done on a tick. Done is final: such a job can only be acted on or deleted.
enum class State { Waiting, Running, Stopped, Done };

// The texts are not owned: they must outlive the job, as the string literals of the samples do. A
// line break in the name parts the title from its description.
struct Job {
  int32_t id;
  int icon;  // 0 printer profile, 1 device link, 2 ink saving
  const char* name;
  const char* space;
  State state = State::Waiting;
  // In tenths of a percent, 0 to 1000.
  int32_t progress = 0;
  bool reportMade = false;
  bool previewMade = false;
};

// Commands carry no job ids: the program first sends its selection, and start, stop, delete and
// actions then apply to the jobs selected last. Only ticks move a running job on.
class VoStandInBatchTask : public VoStandInTask {
public:
  VoStandInBatchTask() : VoStandInTask(kMsgBatchTask) {}

  // A job started between two ticks reports 250, 500 and 750 on the next three and is done on the
  // fourth.
  void OnTick(int64_t tick, VoCommId handle, VoStandInTaskHost& host) override {
    if (tick == kJobsAppearAt) AddSampleJobs(handle, host);
    bool changed = false;
    for (Job& job : jobs) {
      if (job.state != State::Running) continue;
      // The cap ends a job at exactly 1000 even if the step does not divide it evenly.
      job.progress = std::min<int32_t>(1000, job.progress + kProgressPerTick);
      changed = true;
      if (job.progress < 1000) {
        host.Send(kMsgJobDetails, handle, job.id, job.progress, "Calculating");
        continue;
      }
      job.state = State::Done;
      host.Send(kMsgJobDetails, handle, job.id, -2, "Finished\tReady for reports");
      host.Send(kMsgResultText, handle, -1, 0, VoString("{{PROFILE}} ") + job.name + ": {{SUCCESS}}");
    }
    // Sent once after the loop, and not at all while no job runs; a finished job changes which
    // buttons and actions apply.
    if (changed) SendStates(handle, host);
  }

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    switch (request.id) {
    case kMsgJob:
      // With -1 the text is the whole new selection, not an addition: "101 103" selects those two
      // and drops whatever was selected before. Ids of no present job are left out.
      if (request.param == -1) {
        selected.clear();
        std::vector<VoString> ids;
        request.text.Tokenize(ids, " ");
        for (const VoString& id : ids)
          if (Find(id.ToInt())) selected.push_back(id.ToInt());
        SendStates(request.target, host);
      }
      return;
    case kMsgStart: Start(request.target, host); return;
    case kMsgStop: Stop(request.target, host); return;
    case kMsgDelete: Delete(request.target, host); return;
    case kMsgAction: Act(static_cast<uint32_t>(request.param), request.target, host); return;
    default: return;
    }
  }

private:
  // The pointer goes into the vector and holds only until a job is added or erased.
  Job* Find(int32_t id) {
    auto found = std::find_if(jobs.begin(), jobs.end(), [id](const Job& job) { return job.id == id; });
    return found == jobs.end() ? nullptr : &*found;
  }
  std::vector<Job*> Selected() {
    std::vector<Job*> chosen;
    for (int32_t id : selected)
      if (Job* job = Find(id)) chosen.push_back(job);
    return chosen;
  }

  void AddSampleJobs(VoCommId handle, VoStandInTaskHost& host) {
    const Job samples[] = {{101, 0, "Coated offset FOGRA39\nPrinter profile from ECI2002R", "CMYK"},
                           {102, 1, "sRGB to Coated offset\nDevice link", "RGB > CMYK"},
                           {103, 2, "Coated offset, ink saving 20 %\nInk-saving link", "CMYK > CMYK"}};
    for (const Job& job : samples) {
      // An id must stay unique, as lookups and messages tell jobs apart by it alone.
      if (Find(job.id)) continue;
      jobs.push_back(job);
      host.Send(kMsgJob, handle, job.id, job.icon, job.name);
      host.Send(kMsgJobUpdate, handle, job.id, 1, job.space);
      host.Send(kMsgJobDetails, handle, job.id, 0, VoString());
    }
  }

  void Start(VoCommId handle, VoStandInTaskHost& host) {
    for (Job* job : Selected()) {
      if (job->state != State::Waiting && job->state != State::Stopped) continue;
      job->state = State::Running;
      // A stopped job starts over: halted at 500, it reports 250 on its first tick after the
      // restart.
      job->progress = 0;
      host.Send(kMsgJobDetails, handle, job->id, 1, "Starting");
    }
    SendStates(handle, host);
  }

  void Stop(VoCommId handle, VoStandInTaskHost& host) {
    for (Job* job : Selected()) {
      if (job->state != State::Running) continue;
      job->state = State::Stopped;
      host.Send(kMsgJobDetails, handle, job->id, -2, "Stopped");
    }
    SendStates(handle, host);
  }

  void Delete(VoCommId handle, VoStandInTaskHost& host) {
    // Ids are gathered first because erasing shifts the vector and would leave the selected
    // pointers on wrong jobs. Running jobs are kept, but lose their selection with the rest.
    std::vector<int32_t> gone;
    for (Job* job : Selected())
      if (job->state != State::Running) gone.push_back(job->id);
    for (int32_t id : gone) {
      jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [id](const Job& job) { return job.id == id; }), jobs.end());
      host.Send(kMsgDelete, handle, id, 0, VoString());
    }
    selected.clear();
    SendStates(handle, host);
  }

  // Each bit set is carried out for each finished job selected, so one request can do several
  // things. Bit 11 does nothing alone: it only turns the report of bit 1 or 4 from PDF to XML.
  void Act(uint32_t request, VoCommId handle, VoStandInTaskHost& host) {
    for (Job* job : Selected()) {
      if (job->state != State::Done) continue;
      const VoString name = job->name;
      const VoString title = name.GetToken(0, false, "\n");
      if (request & (Bit(1) | Bit(4))) {
        job->reportMade = true;
        SendStatus(host, handle, kKindInfo,
                   VoString(request & Bit(11) ? "XML" : "PDF") + " report of \"" + title + "\" made.");
      }
      if (request & (Bit(2) | Bit(5))) SendStatus(host, handle, kKindInfo, "Report of \"" + title + "\" opened.");
      if (request & Bit(7)) {
        job->previewMade = true;
        SendStatus(host, handle, kKindInfo, "Preview profile of \"" + title + "\" made.");
      }
      if (request & Bit(9)) SendStatus(host, handle, kKindInfo, "Device link of \"" + title + "\" calculated.");
      if (request & (Bit(15) | Bit(16))) SendStatus(host, handle, kKindInfo, "Profile of \"" + title + "\" shown.");
    }
    // A report just made adds its opening action to the mask, so the states must follow the loop.
    SendStates(handle, host);
  }

  // The buttons and the context menu follow the selected jobs.
  void SendStates(VoCommId handle, VoStandInTaskHost& host) {
    // A command is offered as soon as one selected job can take it: with a waiting and a running
    // job both start and stop are on, and each method skips the jobs that do not fit.
    bool canStart = false, canStop = false, canDelete = false;
    uint32_t mask = 0;
    for (Job* job : Selected()) {
      canStart |= job->state == State::Waiting || job->state == State::Stopped;
      canStop |= job->state == State::Running;
      canDelete |= job->state != State::Running;
      if (job->state != State::Done) continue;
      const bool printer = job->icon == 0;
      // A finished printer profile gives 1 + 64 + 32768 + 65536 = 98369, and 98373 once its report
      // is made. Several finished jobs merge their bits.
      mask |= printer ? Bit(0) | Bit(6) | Bit(15) | Bit(16) : Bit(3) | Bit(15);
      if (job->reportMade) mask |= printer ? Bit(2) : Bit(5);
      if (job->icon == 1) mask |= Bit(8);
    }
    VoString actions;
    if (canStart) actions += "eStartStr ";
    if (canStop) actions += "eStopStr ";
    if (canDelete) actions += "eDeleteStr";
    // The parameter names the command whose state is meant; the value and the text carry the same
    // on or off.
    host.Send(kMsgElementState, handle, kMsgStart, canStart, canStart ? "1" : "0");
    host.Send(kMsgElementState, handle, kMsgStop, canStop, canStop ? "1" : "0");
    host.Send(kMsgElementState, handle, kMsgDelete, canDelete, canDelete ? "1" : "0");
    host.Send(kMsgElementState, handle, kMsgAction, mask, actions);
  }

  std::vector<Job> jobs;
  // Ids rather than pointers, so the selection outlasts changes to the job list.
  std::vector<int32_t> selected;
};

}  // namespace

// The library calls this at each start, so jobs, progress and selection do not carry over from an
// earlier run.
std::unique_ptr<VoStandInTask> CreateStandInBatchTask() { return std::make_unique<VoStandInBatchTask>(); }
