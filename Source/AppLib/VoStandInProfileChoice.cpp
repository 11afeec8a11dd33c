#include "VoStandInProfileChoice.h"

#include "VoStandInTask.h"

void VoStandInProfileChoice::Fill(VoStandInTaskHost& host, VoCommId handle,
                                  const VoStandInProfileList& profiles) {
  entries = profiles;
  for (const VoStandInProfile& file : dropped) {
    bool listed = false;
    for (const VoStandInProfile& entry : entries) listed = listed || entry.path == file.path;
    if (!listed) entries.push_back(file);
  }
  // -1 empties the list; a text for index 0 of the edit-link choices stands for "Unknown".
  host.Send(messageId, handle, -1, 0, VoString());
  if (!leading.IsEmpty()) host.Send(messageId, handle, 0, 0, leading);
  for (size_t i = 0; i < entries.size(); ++i)
    host.Send(messageId, handle, static_cast<int64_t>(i) + Offset(),
              static_cast<int64_t>(entries[i].colorSpace), entries[i].name);
  int32_t keep = entries.empty() && leading.IsEmpty() ? -2 : Offset() ? -1 : 0;
  for (size_t i = 0; i < entries.size(); ++i)
    if (IsChosen(entries[i])) keep = static_cast<int32_t>(i);
  if (keep > -2) Select(host, handle, keep);
}

void VoStandInProfileChoice::Select(VoStandInTaskHost& host, VoCommId handle, int32_t index) {
  selected = index;
  if (index >= 0) {
    selectedPath = entries[index].path;
    selectedName = entries[index].name;
  }
  // An empty text selects the item; the value names the colour space the page shows beside it.
  host.Send(messageId, handle, index + Offset(),
            index >= 0 ? static_cast<int64_t>(entries[index].colorSpace) : 0, VoString());
}

const VoStandInProfile* VoStandInProfileChoice::Take(VoStandInTaskHost& host, VoCommId handle,
                                                     int64_t param, const VoString& text) {
  if (param == -1 && !text.IsEmpty()) {
    VoStandInProfile profile;
    if (!VoStandInProfileFolders::Read(text.GetCString(), &profile)) {
      VoStandInTask::SendStatus(host, handle, VoStandInTask::kKindError,
                                "\"" + text + "\" is no ICC profile that can be read.");
      return nullptr;
    }
    dropped.push_back(profile);
    selectedPath = profile.path;
    selectedName = profile.name;
    Fill(host, handle, VoStandInProfileList(entries.begin(), entries.end()));
    return GetSelected();
  }
  int64_t index = param - Offset();
  if (param < 0 || index >= static_cast<int64_t>(entries.size())) return nullptr;
  if (index < 0) selectedPath = selectedName = VoString();
  // Confirmed back, so that the page shows the colour space of the new choice.
  Select(host, handle, static_cast<int32_t>(index));
  return GetSelected();
}

bool VoStandInProfileChoice::IsChosen(const VoStandInProfile& entry) const {
  // A sample entry has no file: its name is all that tells it from the others.
  if (!selectedPath.IsEmpty()) return entry.path == selectedPath;
  return !selectedName.IsEmpty() && entry.path.IsEmpty() && entry.name == selectedName;
}

const VoStandInProfile* VoStandInProfileChoice::GetSelected() const {
  return selected >= 0 && selected < static_cast<int32_t>(entries.size()) ? &entries[selected]
                                                                          : nullptr;
}
