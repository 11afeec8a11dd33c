/*
 * Plays a colour match from two kinds of input: messages set up the image, profiles, intent and
 * embed choice, and library ticks move a started match forward. Start only sets the running flag
 * and resets the progress; each OnTick adds a step until Finish or Stop clears the flag. While it
 * is set, a new image, profile, intent or embed choice is refused. SendPageState works out the
 * controls from the members, so members must be changed before it is called.
 */
#include "VoStandInColorMatchTask.h"

#include <algorithm>

namespace {

constexpr int32_t kBlackPointIntent = 10;

// Doubles as the test for a valid intent: HandleMessage refuses a value that gets null here, so 4
// to 9 cannot reach the intent member and Finish can add the name to its text unchecked.
const char* IntentName(int32_t intent) {
  switch (intent) {
  case 0: return "perceptual";
  case 1: return "relative colorimetric";
  case 2: return "saturation";
  case 3: return "absolute colorimetric";
  case kBlackPointIntent: return "black-point compensation";
  default: return nullptr;
  }
}

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInColorMatchTask() {
  return std::make_unique<VoStandInColorMatchTask>();
}

void VoStandInColorMatchTask::HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) {
  const VoCommId handle = request.target;
  switch (request.id) {
  case kMsgUpdateProfileLists: {
    size_t found = 0;
    VoStandInProfileList devices = Choose(host.ReadProfiles(), IsDevice, DeviceSamples(), &found);
    // Both choices get the same list. The page state follows them because Start and embedding
    // depend on what each choice has selected.
    first.Fill(host, handle, devices);
    second.Fill(host, handle, devices);
    SendPageState(host, handle);
    return;
  }
  case kMsgImage: LoadImage(host, handle, request.text); return;
  case kMsgStart: Start(host, handle); return;
  case kMsgStop: Stop(host, handle); return;
  case kMsgProfile1:
  case kMsgProfile2:
    // The choices are fixed while a match runs.
    if (running) break;
    if (request.id == kMsgProfile1) {
      first.Take(host, handle, request.param, request.text);
    } else if (request.param == -1 && request.text.IsEmpty()) {
      // The program sends the leading "None" as -1.
      second.Take(host, handle, 0, VoString());
    } else {
      second.Take(host, handle, request.param, request.text);
    }
    break;
  case kMsgIntent:
    // The range is tested on the full parameter before the cast, so a larger number cannot be cut
    // down to a valid intent. 7 passes the range but has no name, so it is refused too.
    if (!running && request.param >= 0 && request.param <= kBlackPointIntent &&
        IntentName(static_cast<int32_t>(request.param)))
      intent = static_cast<int32_t>(request.param);
    break;
  case kMsgEmbed:
    // Only the lowest bit counts: 3 turns embedding on, 2 turns it off.
    if (!running) embed = (request.param & 1) != 0;
    break;
  default: return;
  }
  // A choice refused is put back as it was.
  SendPageState(host, handle);
}

void VoStandInColorMatchTask::LoadImage(VoStandInTaskHost& host, VoCommId handle, const VoString& path) {
  if (running) {
    SendInfo(host, handle, "A colour match is running: the image stays until it ends.");
    return;
  }
  // The file is read into a local object first, so a failed load leaves the image, path and
  // progress already held untouched.
  VoStandInImageFile file;
  VoString error;
  if (path.IsEmpty() || !file.Load(path.GetCString(), &error)) {
    SendStatus(host, handle, kKindError, "\"" + path + "\" cannot be matched: " + error);
    return;
  }
  image = std::move(file);
  imagePath = path;
  progress = 0;
  host.Send(kMsgImage, handle, 0, 0, imagePath);
  VoString embedded = image.profileDamaged ? "Damaged profile" : "None";
  // Profile bytes that give no description count as damaged, just like a profile the loader
  // flagged; "None" is left for an image with neither.
  if (!image.profile.empty()) {
    embedded = VoStandInImageFile::DescribeProfile(image.profile);
    if (embedded.IsEmpty()) embedded = "Damaged profile";
  }
  host.Send(kMsgEmbedded, handle, 0, 0, embedded);
  host.Send(kMsgProgress, handle, 0, 0, VoString());
  VoString info;
  info.Format("%s: %s image of %u x %u pixels.", ImageName().GetCString(),
              VoStandInImageFile::FormatName(image.format), image.width, image.height);
  SendInfo(host, handle, info);
  SendPageState(host, handle);
  // The old preview goes; the program then asks for the new one at its preview's size.
  host.Send(kMsgImageSize, handle, 0, 0, "-1 -1");
}

// Names only the first gap, in the order image, profile 1, profile 2. Start shows this text and
// SendPageState enables the Start button by the same test, so the two cannot disagree.
VoString VoStandInColorMatchTask::Missing() const {
  if (!HasImage()) return "Load the image to match first.";
  if (!first.GetSelected()) return "Choose the image's profile (profile 1) first.";
  if (!second.GetSelected()) return "Choose the profile to match to (profile 2) first.";
  return VoString();
}

VoString VoStandInColorMatchTask::ImageName() const {
  // A path without a slash is returned whole; "/a/b.tif" gives "b.tif".
  const int slash = imagePath.ReverseFindChar('/');
  return slash >= 0 ? imagePath.Mid(slash + 1) : imagePath;
}

void VoStandInColorMatchTask::Start(VoStandInTaskHost& host, VoCommId handle) {
  if (running) return;
  const VoString missing = Missing();
  if (!missing.IsEmpty()) {
    SendInfo(host, handle, missing);
    SendPageState(host, handle);
    return;
  }
  // Set before the page state is sent, which then locks the choices and turns Stop on.
  running = true;
  progress = 0;
  SendPageState(host, handle);
  host.Send(kMsgProgress, handle, 0, 0, VoString());
  SendInfo(host, handle, "Matching " + ImageName() + " from " + first.GetSelected()->name + " to " +
                             second.GetSelected()->name + "...");
}

void VoStandInColorMatchTask::Stop(VoStandInTaskHost& host, VoCommId handle) {
  if (!running) return;
  running = false;
  VoString info;
  // Progress counts in thousandths, so 350 reads as 35%. It keeps its value after a stop, until
  // the next start or image resets it.
  info.Format("The colour match was stopped at %d%%; no image was written.", progress / 10);
  SendPageState(host, handle);
  SendInfo(host, handle, info);
}

void VoStandInColorMatchTask::Finish(VoStandInTaskHost& host, VoCommId handle) {
  // Cleared first, so that the page state sent next unlocks the choices and offers Start again.
  running = false;
  SendPageState(host, handle);
  VoString info = "Matched " + ImageName() + " to " + second.GetSelected()->name + " (" + IntentName(intent) +
                  (embed ? ", profile embedded" : "") + "). The stand-in library writes no image.";
  SendInfo(host, handle, info);
}

void VoStandInColorMatchTask::OnTick(int64_t, VoCommId handle, VoStandInTaskHost& host) {
  if (!running) return;
  // Twenty steps of 50 reach the end; the cap keeps the progress from passing it if the step size
  // changes.
  progress = std::min(progress + kProgressStep, kProgressEnd);
  // Kept for comparison after the send: a stop during it clears the running flag, and a stop with
  // a new start puts the progress back to 0. In both cases Finish must not follow from this tick.
  const int32_t now = progress;
  host.Send(kMsgProgress, handle, now, 0, VoString());
  // The program repaints while it takes the progress, and the user may stop the match then.
  if (!running || now != progress || now < kProgressEnd) return;
  Finish(host, handle);
}

bool VoStandInColorMatchTask::GetPicture(VoStandInImage::Size* size) const {
  // Without an image the size is left unwritten, so the caller may read it only after true.
  if (!HasImage()) return false;
  // Of the image's shape, never larger than a picture the program takes.
  *size = VoStandInImage::FitInside(
      {static_cast<int32_t>(image.width), static_cast<int32_t>(image.height)},
      {VoStandInImage::kMaxSide, VoStandInImage::kMaxSide});
  return true;
}

void VoStandInColorMatchTask::SendPageState(VoStandInTaskHost& host, VoCommId handle) {
  host.Send(kMsgIntent, handle, intent, 0, VoString());
  host.Send(kMsgEmbed, handle, embed ? 1 : 0, 0, VoString());
  for (int32_t element : {kMsgProfile1, kMsgProfile2, kMsgIntent}) SendElement(host, handle, element, !running);
  // Only a target profile can be embedded.
  SendElement(host, handle, kElementEmbed, !running && second.GetSelected());
  if (running) {
    SendElement(host, handle, kMsgStop, true);
  } else if (Missing().IsEmpty()) {
    SendElement(host, handle, kElementStart, true);
  } else {
    // Start off leaves the button disabled but labelled Stop; Stop off labels it Start again.
    SendElement(host, handle, kElementStart, false);
    SendElement(host, handle, kMsgStop, false);
  }
}

void VoStandInColorMatchTask::SendElement(VoStandInTaskHost& host, VoCommId handle, int32_t element, bool on) {
  // The parameter names the control and the text carries its state, so one message number serves
  // them all.
  host.Send(kMsgElementState, handle, element, 0, on ? "1" : "0");
}

void VoStandInColorMatchTask::SendInfo(VoStandInTaskHost& host, VoCommId handle, const VoString& text) {
  host.Send(kMsgInfo, handle, 0, 0, text);
}
