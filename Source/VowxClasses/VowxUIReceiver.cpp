/*
 * Keeps anything a handler throws from crossing the C boundary into the calling library: each
 * exception is logged with the message id.
 */
#include "VowxUIReceiver.h"

#include <exception>

#include "VoDebug.h"
#include "VoError.h"

extern "C" int32_t UIReceiver(int32_t id, int64_t value, const char* text, int64_t param,
                              VoCommId target) {
  try {
    VoCommObject::Broadcast(VoCommMessage(id, target, param, VoString(text), value));
  } catch (const VoError& e) {
    DebugPrint(3, "UIReceiver: message %d: error %d \"%s\" in a handler", id, e.code,
               e.GetMessage());
  } catch (const std::exception& e) {
    DebugPrint(3, "UIReceiver: message %d: exception \"%s\" in a handler", id, e.what());
  } catch (...) {
    // Needed for types outside VoError and std::exception, which would otherwise leave this
    // function.
    DebugPrint(3, "UIReceiver: message %d: unknown exception in a handler", id);
  }
  return 0;
}
