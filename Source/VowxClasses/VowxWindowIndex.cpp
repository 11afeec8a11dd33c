/*
 * Fills the map once, at construction; emplace keeps the first window met for an id, and later
 * window changes are not followed.
 */
#include "VowxWindowIndex.h"

VowxWindowIndex::VowxWindowIndex(wxWindow* root) {
  if (root) Add(root);
}

wxWindow* VowxWindowIndex::Find(int id) const {
  const auto found = windows.find(id);
  return found == windows.end() ? nullptr : found->second;
}

void VowxWindowIndex::Add(wxWindow* window) {
  windows.emplace(window->GetId(), window);
  for (wxWindow* child : window->GetChildren())
    if (!child->IsTopLevel()) Add(child);
}
