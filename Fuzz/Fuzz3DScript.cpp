// The 3D drawing script from the library, with includes answered from the input itself, so
// that include chains and self-inclusion are explored without touching the file system.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Vo3DRecorder.h"
#include "Vo3DScript.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  Vo3DRecorder gl;
  gl.keepVertices = false;
  Vo3DScript runner(gl);
  runner.SetFileReader([&script](const std::string& path, size_t maxBytes, std::string* text) {
    if (path.empty() || path[0] != 's') return false;  // "s..." names the input itself
    if (script.size() > maxBytes) return false;
    *text = script;
    return true;
  });
  runner.SetFieldOfViewHandler([](float) {});
  runner.Run(script);
  return 0;
}
