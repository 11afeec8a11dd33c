// VowxTextByteLimit: a one-line text field that takes no more bytes of UTF-8 than a file system
// takes in a name. The toolkit's own limit counts characters, and a name of 160 CJK characters is
// 480 bytes: more than any Linux file system keeps in one name.
#pragma once

#include <cstddef>
#include <string_view>

class wxTextCtrl;

class VowxTextByteLimit {
public:
  // How many bytes of what is put into a text of `have` bytes fit in maxBytes: all, or as many as
  // end between two characters.
  static size_t Fitting(std::string_view added, size_t have, size_t maxBytes);

  // From now on, whatever is put into the field (typed, pasted, from an input method) is cut as
  // Fitting says before the field takes it, as the toolkit's own limit cuts it; what stands
  // before and after the caret stays. A text the program sets is taken whole.
  static void Attach(wxTextCtrl* field, size_t maxBytes);
};
