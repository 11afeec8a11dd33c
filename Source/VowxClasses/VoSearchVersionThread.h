// VoSearchVersionThread: brackets the update check's progress window. The download itself runs
// on the UI thread; the thread body has nothing to do.
#pragma once

#include "VoString.h"
#include "VoThread.h"

class VowxSearchProgressDialog;

class VoSearchVersionThread : public VoThread {
public:
  VO_DECLARE_CLASS(VoSearchVersionThread, VoThread)

  explicit VoSearchVersionThread(const VoString& url);
  ~VoSearchVersionThread() override;

  // Shows the progress window (painted at once), then starts the thread.
  void Start() override;
  // Hides the progress window, then asks the thread to stop.
  void Stop() override;
  void Run() override {}

  const VoString& GetURL() const { return url; }
  VowxSearchProgressDialog* GetProgressDialog() const { return progress; }

private:
  VoString url;
  VowxSearchProgressDialog* progress = nullptr;
};
