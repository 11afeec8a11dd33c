// What every layout builder shares, whether its layouts belong to the framework (the profile
// manager's, the viewer's) or to the program's pages.
//
// Every builder creates its controls as children of the parent it is given, arranges them in a
// sizer tree and returns the top sizer (never null). With setSizer the top sizer becomes the
// parent's sizer (replacing and deleting an old one) and, with fit as well, the parent gets its
// size hints from it; without setSizer the caller owns the sizer and fit is ignored.
#pragma once

#include <wx/bookctrl.h>
#include <wx/sizer.h>
#include <wx/window.h>

// VoFinishLayout, the end every builder shares.
#include "VowxUIHelpers.h"

// A nested page of a book or notebook: a borderless panel in the book, filled by the builder
// (fit false, setSizer true) and added unselected under its caption. Returns the panel.
wxWindow* VoAddLayoutPage(wxBookCtrlBase* book, const wxString& caption,
                          wxSizer* (*builder)(wxWindow*, bool, bool));

// The same for a page that may hold more than the book shows: a borderless scrolled window, with a
// scroll bar in sight that tells there is more below or beside, rather than squeezing its controls
// below their size (which GTK reports) or cutting the last off. Returns the scrolled window.
wxWindow* VoAddScrolledLayoutPage(wxBookCtrlBase* book, const wxString& caption,
                                  wxSizer* (*builder)(wxWindow*, bool, bool));

// Lays a group out again after its controls were shown, hidden or changed. In a scrolled page
// the whole page is laid out, from where it is scrolled to, and scrolls as far as it now reaches.
void VoLayoutSizer(wxSizer* sizer);

// Lays out the window and every window inside it that has a sizer of its own, outer first; a
// scrolled window's area grows or shrinks to its contents. After texts change under a built layout
// (a language's captions), the windows whose size stays would keep their controls at the old
// sizes: under GTK a check or radio button then gets less than its caption needs.
void VoLayOutNested(wxWindow* window);

// The width a notebook needs to show all its tabs side by side, where GTK would otherwise give
// them scroll arrows and hide those beyond; at least what its pages need. 0 where the toolkit does
// not tell.
int VoNotebookTabsWidth(wxWindow* notebook);

// Places a window that the caller created before the build (a banner, a header, a picture pane),
// found by id among parent's descendants. A missing one is the caller's fault: a debug assertion
// naming the builder, and its place stays empty. Returns the window or null.
wxWindow* VoAddPreparedWindow(wxSizer* sizer, wxWindow* parent, int id, const char* builder,
                              int proportion, int flags, int border);

// Published sizers: groups that the owning window reaches as a whole (captions of static boxes,
// showing, enabling and re-laying out a group). Each points into the tree of the page built last
// and is null before the first build and once that page's window is destroyed. Builders set them
// with VoPublishSizer.
void VoPublishSizer(wxSizer*& slot, wxSizer* sizer, wxWindow* page);
