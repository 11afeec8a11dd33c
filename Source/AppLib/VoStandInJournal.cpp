#include "VoStandInJournal.h"

#include <cinttypes>

#include "VoSystem.h"

VoStandInJournal::~VoStandInJournal() { Close(); }

void VoStandInJournal::Open(const std::string& path) {
  Close();
  if (!path.empty()) file = fopen(path.c_str(), "ae");
}

void VoStandInJournal::Close() {
  if (file) fclose(file);
  file = nullptr;
}

std::string VoStandInJournal::Escape(const char* text) {
  std::string out;
  for (const char* c = text ? text : ""; *c; ++c) {
    switch (*c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += *c;
    }
  }
  return out;
}

// Each line is flushed at once so that a journal of a program that crashed is complete.
void VoStandInJournal::WriteLine(const std::string& line) {
  if (!file) return;
  std::string stamped = std::to_string(GetMilliseconds());
  stamped += '\t';
  stamped += line;
  stamped += '\n';
  fwrite(stamped.data(), 1, stamped.size(), file);
  fflush(file);
}

void VoStandInJournal::WriteEvent(const char* kind, const char* detail, const char* more) {
  // Escaping a megabyte for no journal would count as the program's time in a storm.
  if (!file) return;
  std::string line = kind;
  for (const char* field : {detail, more}) {
    if (!field) continue;
    line += '\t';
    line += Escape(field);
  }
  WriteLine(line);
}

void VoStandInJournal::WriteMessage(const char* kind, int32_t id, intptr_t target, int64_t param,
                                    int64_t value, const char* text) {
  if (!file) return;
  char numbers[128];
  snprintf(numbers, sizeof numbers, "\t%" PRId32 "\t%" PRIdPTR "\t%" PRId64 "\t%" PRId64 "\t", id,
           target, param, value);
  WriteLine(kind + std::string(numbers) + Escape(text));
}
