#include "VoFileLink.h"

#include "VoError.h"
#include "VoFile.h"

VoFileSpec VoFileLink::GetTarget() {
  bool read = false;
  if (target.IsEmpty()) {
    int dot = path.ReverseFindChar('.');
    bool isLink = dot >= 0 && path.Mid(dot + 1) == "link";
    VoFileSpec linkSpec(isLink ? path : path + ".link");
    if (FileExists(linkSpec)) {
      try {
        VoFile file(linkSpec, VoFile::ModeRead);
        VoString text;
        file.ReadAllAsString(text, 0);
        int pos = 0;
        VoString token = text.GetNextToken(&pos, true, VoString("\n\r"));
        // A quoted name stands for the name inside the quotes.
        if (token.GetLength() >= 2 && token.GetCString()[0] == '"') token = token.Unquote();
        target = token;
        read = true;
      } catch (const VoError&) {
        // An unreadable link file counts as no link.
      }
    }
  }
  if (!target.IsEmpty() || read) return VoFileSpec(target);
  return *this;
}
