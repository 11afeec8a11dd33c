// The device-link updater task: the printer profiles of the machine as old and new profiles, the
// device links found for the old one (made up: the stand-in has no links to search), their
// updated names after the naming options and the template, and a run that updates one checked
// link each tick. Nothing is written.
#include "VoStandInUpdaterTask.h"

#include <algorithm>
#include <vector>

#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgUpdaterTask = 9180;
constexpr int32_t kMsgRefresh = 9181;
constexpr int32_t kMsgTemplate = 9183;
constexpr int32_t kMsgItem = 9184;

enum Item { Run = 1, OldProfile = 2, NewProfile = 3, Naming = 5, Template = 6, RowCheck = 7, StartEnabled = 8, Info = 9 };
enum Naming : uint32_t { CreateNew = 1, Overwrite = 2, Copy = 4 };

// The templates the choice offers: its entry and the template it stands for.
const std::pair<const char*, const char*> kTemplates[] = {
    {"Suffix", "$NAME_updated"}, {"New profile", "$NAME_$NEW"}, {"Dated", "$NAME_2026"}};
constexpr const char* kDefaultTemplate = "$NAME_updated";
// The sources of the links the stand-in "finds" for an old profile.
const char* const kLinkPartners[] = {"sRGB", "ISO Coated v2"};
constexpr const char* kLinkFolder = "/DeviceLinks/";

struct Link {
  VoString name;  // without extension
  bool checked = true;
};

VoString WithoutExtension(const VoString& name) {
  for (const char* extension : {".icc", ".icm"}) {
    const int at = name.GetLength() - 4;
    if (at > 0 && name.Mid(at).CompareNoCase(extension) == 0) return name.Left(at);
  }
  return name;
}

class VoStandInUpdaterTask : public VoStandInTask {
public:
  VoStandInUpdaterTask() : VoStandInTask(kMsgUpdaterTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    const VoCommId handle = request.target;
    if (request.id == kMsgUpdateProfileLists || (request.id == kMsgRefresh && request.value == 0)) {
      SendLists(handle, host);
    } else if (request.id == kMsgRefresh && request.value == 1) {
      SendRows(handle, host);
    } else if (request.id == kMsgTemplate && request.value == 1) {
      // The chosen entry's template goes into the template field, and names the links.
      const size_t index = static_cast<size_t>(request.param);
      if (request.param < 0 || index >= std::size(kTemplates)) return;
      templateText = kTemplates[index].second;
      host.Send(kMsgTemplate, handle, -2, 1, VoString(kTemplates[index].first) + "\t" + templateText);
      SendRows(handle, host);
    } else if (request.id == kMsgItem) {
      HandleItem(static_cast<int>(request.param), request.text, handle, host);
    }
  }

  void OnTick(int64_t, VoCommId handle, VoStandInTaskHost& host) override {
    if (!running) return;
    while (next < links.size() && !links[next].checked) ++next;
    if (next >= links.size()) {
      running = false;
      VoString done;
      done.Format("%zu profile(s) updated", updated);
      SendItem(host, handle, Info, done);
      SendItem(host, handle, Run, "0");
      SendStatus(host, handle, kKindInfo, done);
      return;
    }
    ++updated;
    SendItem(host, handle, Info, "Updated " + links[next].name + ".icc");
    ++next;
  }

private:
  static void SendItem(VoStandInTaskHost& host, VoCommId handle, int item, const VoString& text) {
    host.Send(kMsgItem, handle, item, 0, text);
  }

  // Refilled lists show what this task holds: the old profile (the first entry, which the list
  // shows, until the user picks another), the new one or none, the template and the naming.
  void SendLists(VoCommId handle, VoStandInTaskHost& host) {
    size_t found = 0;
    profiles = Choose(host.ReadProfiles(), IsPrinter, PrinterSamples(), &found);
    if (!IsListed(newProfile)) newProfile = VoString();
    if (!IsListed(oldProfile)) {
      oldProfile = profiles.empty() ? VoString() : profiles[0].name;
      FindLinks();
    }
    host.Send(kMsgRefresh, handle, -1, 0, VoString());
    host.Send(kMsgRefresh, handle, -1, 2, VoString());
    for (size_t i = 0; i < profiles.size(); ++i) {
      host.Send(kMsgRefresh, handle, static_cast<int64_t>(i), 0, profiles[i].name);
      host.Send(kMsgRefresh, handle, static_cast<int64_t>(i), 2, profiles[i].name);
    }
    if (!oldProfile.IsEmpty()) SendItem(host, handle, OldProfile, oldProfile);
    if (newProfile.IsEmpty())
      host.Send(kMsgRefresh, handle, -1, 2, "<EMPTY_SELECTION>");
    else
      SendItem(host, handle, NewProfile, newProfile);
    host.Send(kMsgTemplate, handle, -5, 1, TemplateNames());
    for (size_t i = 0; i < std::size(kTemplates); ++i)
      if (templateText == kTemplates[i].second) host.Send(kMsgTemplate, handle, static_cast<int64_t>(i), 1, VoString());
    SendItem(host, handle, Template, templateText);
    host.Send(kMsgTemplate, handle, -1, 0, VoString());
    host.Send(kMsgTemplate, handle, 0, 0, "$NAME: the link's name");
    host.Send(kMsgTemplate, handle, 1, 0, "$NEW: the new profile's name");
    host.Send(kMsgTemplate, handle, -2, 0, VoString());
    SendItem(host, handle, Naming, VoString().Format("%u", naming));
    SendRows(handle, host);
    SendListStatus(host, handle, found, "printer profile");
  }

  bool IsListed(const VoString& name) const {
    return !name.IsEmpty() &&
           std::any_of(profiles.begin(), profiles.end(), [&](const VoStandInProfile& p) { return p.name == name; });
  }

  static VoString TemplateNames() {
    VoString names;
    for (const auto& entry : kTemplates) names += VoString(names.IsEmpty() ? "" : "\n") + entry.first;
    return names;
  }

  void HandleItem(int item, const VoString& text, VoCommId handle, VoStandInTaskHost& host) {
    switch (item) {
    case Run:
      running = text.ToInt() == 1 && CanStart();
      next = 0;
      updated = 0;
      SendItem(host, handle, Run, running ? "1" : "0");
      return;
    case OldProfile:
    case NewProfile: {
      const int index = text.ToInt();
      const VoString name = index >= 0 && index < static_cast<int>(profiles.size()) ? profiles[index].name : VoString();
      (item == OldProfile ? oldProfile : newProfile) = name;
      if (item == OldProfile) FindLinks();
      SendRows(handle, host);
      return;
    }
    case Naming:
      naming = static_cast<uint32_t>(text.ToInt());
      SendRows(handle, host);
      return;
    case Template:
      templateText = text;
      SendRows(handle, host);
      return;
    case RowCheck: {
      const int row = text.GetToken(0, false, "\t").ToInt();
      if (row >= 0 && row < static_cast<int>(links.size())) links[row].checked = text.GetToken(1, false, "\t").ToBool();
      // A check can make two links' names clash or part them: the rows are told again where they
      // stand, so the page keeps its selection.
      SendRows(handle, host, false);
      return;
    }
    default: return;
    }
  }

  void FindLinks() {
    links.clear();
    if (oldProfile.IsEmpty()) return;
    const VoString old = WithoutExtension(oldProfile);
    for (const char* partner : kLinkPartners) links.push_back({VoString(partner) + " to " + old});
  }

  bool CanStart() const {
    return !running && !newProfile.IsEmpty() && !HasClash() &&
           std::any_of(links.begin(), links.end(), [](const Link& link) { return link.checked; });
  }

  // For each link, the other link whose name its update would take, or -1.
  std::vector<int> Clashes() const {
    std::vector<VoStandInUpdaterName> names;
    for (const Link& link : links) names.push_back({link.name + ".icc", UpdatedName(link) + ".icc", link.checked});
    return FindUpdaterNameClashes(names);
  }
  bool HasClash() const {
    const std::vector<int> clashes = Clashes();
    return std::any_of(clashes.begin(), clashes.end(), [](int other) { return other >= 0; });
  }

  VoString UpdatedName(const Link& link) const {
    if (!(naming & CreateNew)) return link.name;
    const VoString pattern = templateText.IsEmpty() ? VoString(kDefaultTemplate) : templateText;
    return pattern.Replace("$NAME", link.name).Replace("$NEW", WithoutExtension(newProfile));
  }

  // The rows, after the list is cleared (refill) or each in its place, then whether a run can
  // start and the information line: a name two links would share is refused there and on
  // their rows before anything is written.
  void SendRows(VoCommId handle, VoStandInTaskHost& host, bool refill = true) {
    if (refill) host.Send(kMsgRefresh, handle, -1, 1, VoString());
    const std::vector<int> clashes = Clashes();
    VoString refusal;
    for (size_t row = 0; row < links.size(); ++row) {
      const Link& link = links[row];
      const VoString updated = UpdatedName(link) + ".icc";
      VoString text = VoString(link.checked ? "1" : "0") + "\t" + kLinkFolder + link.name + ".icc\t" + kLinkFolder +
                      updated + "\t";
      if (clashes[row] >= 0) {
        const VoString why = "\"" + updated + "\" would be written over another link: choose a template with $NAME.";
        text += why;
        if (refusal.IsEmpty()) refusal = why;
      } else if (newProfile.IsEmpty()) {
        text += "Choose the new profile.";
      } else if (!(naming & CreateNew) && !(naming & Copy)) {
        text += "The link is overwritten without a copy.";
      }
      host.Send(kMsgRefresh, handle, static_cast<int64_t>(row), 1, text);
    }
    if (!refusal.IsEmpty()) {
      SendItem(host, handle, Info, refusal);
    } else if (!oldProfile.IsEmpty() && (refill || shownRefusal)) {
      VoString found;
      found.Format("%zu device link(s) use %s", links.size(), oldProfile.GetCString());
      SendItem(host, handle, Info, found);
    }
    shownRefusal = !refusal.IsEmpty();
    SendItem(host, handle, StartEnabled, CanStart() ? "1" : "0");
  }

  VoStandInProfileList profiles;
  VoString oldProfile, newProfile, templateText;
  uint32_t naming = CreateNew;
  std::vector<Link> links;
  bool running = false;
  // The information line tells why no run can start.
  bool shownRefusal = false;
  size_t next = 0, updated = 0;
};

}  // namespace

std::vector<int> FindUpdaterNameClashes(const std::vector<VoStandInUpdaterName>& links) {
  std::vector<int> clashes(links.size(), -1);
  for (size_t i = 0; i < links.size(); ++i) {
    if (!links[i].checked || links[i].updated == links[i].current) continue;
    for (size_t j = 0; j < links.size() && clashes[i] < 0; ++j) {
      if (j == i) continue;
      // Byte for byte, as the file system tells names apart.
      if (links[i].updated == links[j].current || (links[j].checked && links[i].updated == links[j].updated))
        clashes[i] = static_cast<int>(j);
    }
  }
  return clashes;
}

std::unique_ptr<VoStandInTask> CreateStandInUpdaterTask() { return std::make_unique<VoStandInUpdaterTask>(); }
