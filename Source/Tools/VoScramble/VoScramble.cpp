// VoScramble: scrambles a text file for shipping (language files, update texts) or turns a
// scrambled one back into plain text.
//   VoScramble scramble <in> <out>
//   VoScramble unscramble <in> <out>
#include <cstdio>
#include <cstring>

#include "VoError.h"
#include "VoFile.h"
#include "VoFileSpec.h"
#include "VoString.h"

namespace {

int Usage() {
  fprintf(stderr, "usage: VoScramble scramble|unscramble <input file> <output file>\n");
  return 2;
}

VoString ReadWhole(const char* path) {
  VoFileSpec spec;
  spec.SetPath(path);
  VoFile in(spec, 1);
  VoString text;
  in.ReadAllAsString(text, 0);
  return text;
}

void WriteWhole(const char* path, const VoString& text) {
  VoFileSpec spec;
  spec.SetPath(path);
  VoFile out(spec, 2);
  out.WriteString(text);
  out.Close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  bool scramble = strcmp(argv[1], "scramble") == 0;
  if (!scramble && strcmp(argv[1], "unscramble") != 0) return Usage();
  try {
    VoString text = ReadWhole(argv[2]);
    if (scramble) {
      VoString check = text;
      if (check.Unscramble()) {
        fprintf(stderr, "VoScramble: %s is scrambled already\n", argv[2]);
        return 1;
      }
      text.Scramble();
    } else if (!text.Unscramble()) {
      fprintf(stderr, "VoScramble: %s is not scrambled\n", argv[2]);
      return 1;
    }
    WriteWhole(argv[3], text);
  } catch (const VoError& error) {
    fprintf(stderr, "VoScramble: error %d %s\n", error.code, error.GetMessage());
    return 1;
  }
  return 0;
}
