// VoStandInColorMatchTask: the stand-in's colour match of one image. It takes the image the
// user chose (by the file dialog or a drop, 12301), shows its path, size and embedded profile,
// fills the two profile choices, keeps the intent and the embed choice, and plays the match:
// Start (12302) returns at once, the progress (12310) advances on the library's ticks, and the
// match ends by itself at 1000 or when the user stops it (12309). The page's controls follow the
// element states (3) it sends. It answers the preview requests to its handle with a picture of
// the image's shape, once an image is loaded. No image is converted or written.
#pragma once

#include "VoStandInImageFile.h"
#include "VoStandInProfileChoice.h"
#include "VoStandInTask.h"

class VoStandInColorMatchTask : public VoStandInTask {
public:
  static constexpr int32_t kMsgElementState = 3;
  static constexpr int32_t kMsgColorMatchTask = 12300;
  static constexpr int32_t kMsgImage = 12301;
  static constexpr int32_t kMsgStart = 12302;
  static constexpr int32_t kMsgEmbedded = 12303;
  static constexpr int32_t kMsgProfile1 = 12304;
  static constexpr int32_t kMsgProfile2 = 12305;
  static constexpr int32_t kMsgIntent = 12306;
  static constexpr int32_t kElementEmbed = 12307;
  static constexpr int32_t kElementStart = 12308;
  static constexpr int32_t kMsgStop = 12309;  // also the element Stop
  static constexpr int32_t kMsgProgress = 12310;
  static constexpr int32_t kMsgEmbed = 12312;
  static constexpr int32_t kMsgImageSize = 4962;
  // The progress runs from 0 to 1000 in steps of this size, one a tick (five seconds in all).
  static constexpr int32_t kProgressStep = 50;
  static constexpr int32_t kProgressEnd = 1000;

  VoStandInColorMatchTask() : VoStandInTask(kMsgColorMatchTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override;
  void OnTick(int64_t tick, VoCommId handle, VoStandInTaskHost& host) override;
  bool RendersPictures() const override { return true; }
  bool GetPicture(VoStandInImage::Size* size) const override;

  bool IsRunning() const { return running; }
  int32_t GetProgress() const { return progress; }
  bool HasImage() const { return image.format != VoStandInImageFile::Format::None; }
  // The ICC intent (0-3) or 10 for black-point compensation.
  int32_t GetIntent() const { return intent; }
  bool GetEmbed() const { return embed; }

private:
  void LoadImage(VoStandInTaskHost& host, VoCommId handle, const VoString& path);
  void Start(VoStandInTaskHost& host, VoCommId handle);
  void Stop(VoStandInTaskHost& host, VoCommId handle);
  void Finish(VoStandInTaskHost& host, VoCommId handle);
  // The state of every control of the page that the library decides.
  void SendPageState(VoStandInTaskHost& host, VoCommId handle);
  static void SendElement(VoStandInTaskHost& host, VoCommId handle, int32_t element, bool on);
  static void SendInfo(VoStandInTaskHost& host, VoCommId handle, const VoString& text);
  // What is missing before a match can start; empty when nothing is.
  VoString Missing() const;
  VoString ImageName() const;

  VoStandInProfileChoice first{kMsgProfile1};
  VoStandInProfileChoice second{kMsgProfile2, "None"};
  VoStandInImageFile image;
  VoString imagePath;
  int32_t intent = 0;
  bool embed = false;
  bool running = false;
  int32_t progress = 0;
};
