// Bounds on library texts that both sides of the message interface keep to.
#pragma once

#include <cstdint>

// A field showing a whole document (the viewer's dumps, the globals text) shows this much of one
// library text, and a profile's hex dump is at most this long: the hex dump of the largest tags
// of real printer profiles fits. A multi-line field
// without wrapping lays out a megabyte of short lines in well under half a second.
constexpr int32_t kMaxShownTextBytes = int32_t(4) << 20;
// A label, list cell or one-line field shows this much of one library text (more is cut with
// "..."): the library need read no more of a text it sends to one.
constexpr int32_t kMaxLabelBytes = 4096;
// A multi-line field shows as many lines as its bytes hold of this length on average. A hex
// dump's lines are 70 bytes and more; GTK takes about 3 us a line of a text view.
constexpr int32_t kMinAverageLineBytes = 32;
