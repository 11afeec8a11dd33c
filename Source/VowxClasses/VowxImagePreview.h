// VowxImagePreview: asks the application library for a small RGB preview of a file (2014) and
// receives it, while the request is still running, as hex text.
#pragma once

#include <wx/image.h>

#include "VoCommObject.h"

constexpr int MsgImagePreview = 2014;

class VowxImagePreview : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxImagePreview, VoCommObject)

  // Larger sides are refused: a preview is small, and the size comes from the library.
  static constexpr int64_t kMaxSide = 8192;

  explicit VowxImagePreview(VoCommId commId);
  ~VowxImagePreview() override;

  // The library's preview for the request text (usually a path) at the wanted size; an empty
  // image when it sent nothing usable.
  wxImage GetPreviewImage(const VoString& request, int size);
  const wxImage& GetImage() const { return image; }

  // 2014: width in param, height in value, w * h * 3 bytes of RGB rows as hex. Answers of
  // another length, or with a side below 1 or above kMaxSide, are dropped; malformed hex raises
  // ErrSyntax and keeps the previous image.
  void HandleMessage(const VoCommMessage& message) override;

private:
  wxImage image;
};
