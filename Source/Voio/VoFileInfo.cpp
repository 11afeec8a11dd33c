/*
 * Resets a directory entry by assigning a default one, inherited path included.
 */
#include "VoFileInfo.h"

void VoFileInfo::Reset() { *this = VoFileInfo(); }
