// Drawer: a window that can draw its whole content into any device context (a printer, a
// memory bitmap), not only when it is painted.
#pragma once

class wxDC;

class Drawer {
public:
  virtual ~Drawer() = default;
  virtual void Draw(wxDC& dc) = 0;
  // Where the drawing starts in the context; both 0 unless a drawer says otherwise.
  virtual int GetOffset(int& x, int& y) = 0;
  virtual bool CanDraw() = 0;
};
