/*
 * Makes the progress window once; Start and Stop merely show and hide it. The destructor uses
 * Destroy because wxWidgets deletes top-level windows only after their pending events.
 */
#include "VoSearchVersionThread.h"

#include "VoLanguage.h"
#include "VowxSearchProgressDialog.h"

VoSearchVersionThread::VoSearchVersionThread(const VoString& url_) : url(url_) {
  progress = new VowxSearchProgressDialog(
      VoLanguage::Instance()->GetString("Searching for update ...", "Searching for update ..."));
}

VoSearchVersionThread::~VoSearchVersionThread() {
  if (progress) progress->Destroy();
}

void VoSearchVersionThread::Start() {
  progress->CentreOnScreen();
  progress->Show();
  progress->Update();
  VoThread::Start();
}

void VoSearchVersionThread::Stop() {
  progress->Hide();
  VoThread::Stop();
}
