/*
 * Binds the proxy to its preference message and unregisters it on destruction.
 */
#include "VowxPrefs.h"

#include "VowxMessageIds.h"

VowxPrefs::VowxPrefs() : VowxData(VoCommId(-1), MsgPreference) {}

VowxPrefs::~VowxPrefs() { Unregister(this); }
