// VowxPrefs: the preferences proxy. The library stores the user's preferences; this reads and
// writes them one key at a time through message 1013 (comm id -1).
#pragma once

#include "VowxData.h"

class VowxPrefs : public VowxData {
public:
  VO_DECLARE_CLASS(VowxPrefs, VowxData)

  VowxPrefs();
  ~VowxPrefs() override;

};
