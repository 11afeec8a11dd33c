// Patch data and marks texts as the library sends them: hex records decoded into a grid with a
// layout, then the same bytes read as a marks text, and the grid's arithmetic run over the result.
#include "VoError.h"
#include "VoPatchGrid.h"
#include "VoPatchMarks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) {
    return 0;
  }
  // The first two bytes choose the layout value and the style.
  const int layout = static_cast<int8_t>(data[0]) * (data[1] & 0x80 ? 1000 : 1);
  const int style = data[1] & 0x1FF;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  VoPatchGrid grid(style);
  try {
    grid.SetPatchData(text, layout);
  } catch (const VoError&) {
    // A refused layout leaves the grid as it was.
    if (grid.GetPatchCount() != 0) {
      __builtin_trap();
    }
  }
  for (int mode : {0, 1, 2}) {
    grid.SetStyle(grid.SetDisplayMode(mode));
    const VoPatchGrid::Window win{{320, 200}, {300, 180}};
    const VoPatchGrid::Size virt{300, 400};
    grid.UpdateScrolling(virt, win);
    for (int i = -1; i <= grid.GetPatchCount(); i += 1 + grid.GetPatchCount() / 8) {
      const auto r = grid.GetPatchRect(i, virt, win);
      const int hit = grid.HitTest({r.x, r.y}, virt, win, grid.GetPatchCount());
      if (hit >= grid.GetPatchCount()) {
        __builtin_trap();
      }
      VoPatchGrid::Point unit;
      grid.GetScrollTarget(i, virt, win, {0, 0}, {1, 20}, unit);
    }
    grid.GetLabels(virt, win);
  }

  VoPatchMarks marks;
  marks.Apply(text);
  marks.Apply(text.substr(text.size() / 2));
  if (marks.GetCount() > VoPatchMarks::MaxMarks) {
    __builtin_trap();
  }
  return 0;
}
