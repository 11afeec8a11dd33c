// The windows below a root by id, each id mapped to the window a search by id from the root
// finds first (the root, then its children depth first, in order; other top-level windows are
// not searched). One walk serves many look-ups where a search per id would walk the tree each time.
#pragma once

#include <wx/window.h>

#include <unordered_map>

class VowxWindowIndex {
public:
  explicit VowxWindowIndex(wxWindow* root);
  // The window of the id; null for none.
  wxWindow* Find(int id) const;

private:
  void Add(wxWindow* window);
  std::unordered_map<int, wxWindow*> windows;
};
