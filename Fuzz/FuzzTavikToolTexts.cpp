// The texts the library sends the batch and device-link updater pages: a job's name and state, the
// action text with its mask, a grid row. Whatever they hold, reading them never throws, a row's
// fields keep their places and a row number is taken only within its bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "VoBatchRules.h"
#include "VoLanguage.h"
#include "VoLinkUpdaterRules.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first eight bytes give the numbers that travel beside the text.
  int32_t numbers[2] = {};
  const size_t head = size < sizeof numbers ? size : sizeof numbers;
  memcpy(numbers, data, head);
  const VoString text(reinterpret_cast<const char*>(data + head), static_cast<int>(size - head));

  GetBatchNameText(text);
  GetBatchStateText(numbers[0], text);
  for (int code : GetBatchMenuEntries(text, static_cast<uint32_t>(numbers[1])))
    if (code != BatchMenuSeparator && !FindBatchAction(code)) abort();

  const VoUpdaterRow row = ReadUpdaterRow(text);
  // A field never holds a TAB: the fields are split at every one.
  if (row.oldPath.Find("\t") >= 0 || row.newPath.Find("\t") >= 0) abort();
  GetUpdaterCellTip(numbers[1] & 3, row.oldPath, row.messages);
  VoUpdaterRowMessages messages;
  const bool taken = messages.Set(numbers[0], row.messages);
  if (taken != VoUpdaterRowMessages::IsRowAllowed(numbers[0])) abort();
  if (messages.GetCount() > VoUpdaterRowMessages::kMaxRows) abort();
  // Translations record the keys they miss: each run starts without the last one's.
  VoLanguage::DeleteInstance();
  return 0;
}
