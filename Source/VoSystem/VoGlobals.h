// The global parameter store: one key/value data base for the whole process, usable from
// any thread. Every call holds the store's mutex for its whole work.
#pragma once

#include "VoString.h"

// The value of key read as a bool; with storeDefault, a missing key is stored with the default.
bool GetGlobalBool(const VoString& key, bool defaultValue, bool storeDefault = false);
void SetGlobalInt(const VoString& key, int value);
void SetGlobalDouble(const VoString& key, double value);
// Replaces the store by an empty one; the very first store of the process gets the defaults.
void InitGlobals();
