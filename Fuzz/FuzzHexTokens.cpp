// Hex payloads and tokenised payloads come from the application library: untrusted text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "VoError.h"
#include "VoString.h"
#include "VoFuzzNoCaches.h"

namespace {

void CheckHex(const VoString& text) {
  int count = 0;
  try {
    count = text.GetHexByteCount();
  } catch (const VoError&) {
    if (text.GetLength() % 2 == 0) abort();
    return;
  }
  std::vector<uint8_t> bytes(size_t(count) + 1);
  int decoded = -1;
  try {
    text.HexToBytes(bytes.data(), &decoded, count);
  } catch (const VoError& e) {
    if (e.code != ErrSyntax) abort();
    return;
  }
  if (decoded != count) abort();
  // Whatever decodes must encode back to the same digits, in upper case.
  VoString again;
  again.AssignHex(bytes.data(), count);
  if (again.CompareNoCase(text) != 0 && count > 0) abort();
  if (text.FromHex().ToHex() != again) abort();
}

void CheckTokens(const VoString& text, const VoString& delimiters, bool quoted) {
  int pos = 0;
  int length = text.GetLength();
  for (int calls = 0; pos < length; ++calls) {
    int before = pos;
    VoString token = text.GetNextToken(&pos, quoted, delimiters);
    if (pos <= before || pos > length || token.GetLength() > pos - before) abort();
    if (calls > length) abort();
  }
  std::vector<VoString> out;
  text.Tokenize(out, delimiters);
  if (int(out.size()) > length) abort();
  text.Split(out, ',');
  (void)text.CountTokens(quoted, delimiters);
  (void)text.GetToken(3, quoted, delimiters);
  (void)text.Unquote();
  if (text.Quote().Unquote() != text && text.FindChar('\0') < 0) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  VoString text(reinterpret_cast<const char*>(data), int(size));
  CheckHex(text);
  // The first byte, when present, picks a delimiter set and the quoted mode for the rest.
  VoString delimiters;
  bool quoted = false;
  if (size > 0) {
    static const char* sets[] = {"", ",", " ,;", "\t", "\"", "\\"};
    delimiters = sets[data[0] % 6];
    quoted = data[0] & 0x80;
    text = VoString(reinterpret_cast<const char*>(data + 1), int(size - 1));
  }
  CheckTokens(text, delimiters, quoted);
  return 0;
}
