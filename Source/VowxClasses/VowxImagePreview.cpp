#include "VowxImagePreview.h"

#include <cstdlib>

#include "VoError.h"


VowxImagePreview::VowxImagePreview(VoCommId commId) : VoCommObject(commId) {}

VowxImagePreview::~VowxImagePreview() = default;

wxImage VowxImagePreview::GetPreviewImage(const VoString& request, int size) {
  image = wxImage();
  SendToApp(VoCommMessage(MsgImagePreview, GetCommId(), size, request, 0));
  return image.IsOk() ? image.Copy() : wxImage();
}

void VowxImagePreview::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() != MsgImagePreview) return;
  // Sizes in 64 bits: a width and height read as 32-bit numbers could multiply past the range
  // and match a short text.
  const int64_t width = message.GetParam64();
  const int64_t height = message.GetValue64();
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return;
  const int64_t bytes = width * height * 3;
  const VoString text = message.GetText();
  if (text.GetLength() / 2 != bytes) return;

  unsigned char* pixels = static_cast<unsigned char*>(malloc(static_cast<size_t>(bytes)));
  if (!pixels) VO_THROW(ErrOutOfMemory);
  try {
    text.HexToBytes(pixels, nullptr, static_cast<int>(bytes));
  } catch (...) {
    free(pixels);
    throw;
  }
  // The image takes over the buffer and frees it with free().
  image = wxImage(static_cast<int>(width), static_cast<int>(height), pixels, false);
}
