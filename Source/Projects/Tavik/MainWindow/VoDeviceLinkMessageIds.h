// Ids of the device-link and ink-saving tasks' messages. Ids both tasks share with the printer
// task (black start and width, the ink limits) are in VoPrinterMessageIds.h; 4257 comes with the
// custom-exceptions dialog.
#pragma once

#include "VoPrinterMessageIds.h"

enum DeviceLinkMessageId : int {
  MsgPreviewChoice = 4154,
  MsgProfileSize = 4235,
  MsgBlackStrategy = 4236,
  MsgDeviceLinkSave = 4238,
  MsgRenderingMode = 4241,
  MsgAdvancedRendering = 4242,
  MsgExceptions = 4243,
  MsgInkSaving = 4245,
  MsgBlackControl = 4248,
  MsgSettingsPreset = 4249,
  MsgProfileFormat = 4252,
  MsgExceptionRange = 4253,
  MsgSaveName = 4254,
  MsgCompensateTAC = 4255,
  MsgAdvancedPerceptual = 4256,
  MsgDeviceLinkPatchData = 4258,
  MsgDeviceLinkGraphScript = 4259,
  MsgMultiColorMode = 4260,
  MsgSharedSetting = 4261,
  MsgHighlights = 4262,
  MsgGrayBalance = 4263,
  MsgInkSavingMethod = 4281,
  MsgPreserveOptions = 4282,
  MsgTolerance = 4283,
};
