// VowxScreenCapture: the pixels the screen shows, for the test command channel's pictures. A
// window's own surface is no good there: where no compositor keeps it, the part of a window that
// another covers reads back black, and the toolkit's screen device context keeps handing back
// its first picture.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

// The area (screen coordinates) as the screen shows it now, cut to the screen; an invalid image
// where the display is no X server or the area lies off the screen.
wxImage CaptureScreenArea(const wxRect& area);
