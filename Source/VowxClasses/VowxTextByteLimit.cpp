#include "VowxTextByteLimit.h"

#include <dlfcn.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>

size_t VowxTextByteLimit::Fitting(std::string_view added, size_t have, size_t maxBytes) {
  size_t room = std::min(added.size(), maxBytes > have ? maxBytes - have : 0);
  // Back to the start of the character the bound falls in.
  while (room > 0 && room < added.size() && (static_cast<unsigned char>(added[room]) & 0xC0) == 0x80) --room;
  return room;
}

#ifdef __WXGTK__
namespace {

// GTK, reached as the rest of the framework reaches it: its headers are no part of the build.
using EntryText = const char* (*)(void*);
using InsertText = void (*)(void*, const char*, int, int*);
using StopEmission = void (*)(void*, const char*);
using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void (*)(void*, void*), int);

struct Gtk {
  EntryText entryText = reinterpret_cast<EntryText>(dlsym(RTLD_DEFAULT, "gtk_entry_get_text"));
  InsertText insertText = reinterpret_cast<InsertText>(dlsym(RTLD_DEFAULT, "gtk_editable_insert_text"));
  StopEmission stopEmission = reinterpret_cast<StopEmission>(dlsym(RTLD_DEFAULT, "g_signal_stop_emission_by_name"));
  Connect connect = reinterpret_cast<Connect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
  bool IsComplete() const { return entryText && insertText && stopEmission && connect; }
};

const Gtk& GetGtk() {
  static const Gtk gtk;
  return gtk;
}

// The field's own insertion of the part that fits comes back through the handler.
thread_local bool inserting = false;

// GtkEditable's "insert-text": the text to go in at the position, before it does.
void OnInsertText(void* editable, const char* text, int length, int* position, void* maxBytes) {
  if (inserting) return;
  const Gtk& gtk = GetGtk();
  const std::string_view added(text, length < 0 ? strlen(text) : static_cast<size_t>(length));
  const size_t have = strlen(gtk.entryText(editable));
  const size_t fitting = VowxTextByteLimit::Fitting(added, have, reinterpret_cast<size_t>(maxBytes));
  if (fitting == added.size()) return;
  if (fitting > 0) {
    inserting = true;
    gtk.insertText(editable, text, static_cast<int>(fitting), position);
    inserting = false;
  }
  gtk.stopEmission(editable, "insert-text");
}

}  // namespace

void VowxTextByteLimit::Attach(wxTextCtrl* field, size_t maxBytes) {
  const Gtk& gtk = GetGtk();
  if (!field || field->IsMultiLine() || !field->GetHandle() || !gtk.IsComplete()) return;
  gtk.connect(field->GetHandle(), "insert-text", reinterpret_cast<void (*)()>(&OnInsertText),
              reinterpret_cast<void*>(maxBytes), nullptr, 0);
}
#else
void VowxTextByteLimit::Attach(wxTextCtrl*, size_t) {}
#endif
