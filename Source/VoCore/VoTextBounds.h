// Bounds on library texts that both sides of the message interface keep to.
#pragma once

#include <cstdint>

// A field showing a whole document (the viewer's dumps, the globals text) shows this much of one
// library text, and a profile's hex dump is at most this long: the hex dump of the largest tags
// of real printer profiles fits. A multi-line field
// without wrapping lays out a megabyte of short lines in well under half a second.
constexpr int32_t kMaxShownTextBytes = int32_t(4) << 20;
