// Ids of the printer-profiling task's messages, and of the device-link ink limits that share the
// black-generation group's rules.
#pragma once

#include "VoTavikMessageIds.h"

// Names the numbers that tie a text or value to its meaning, so that handlers need not spell them
// out. Each number is written out, not counted, so adding or moving a name shifts no other. The
// enum is unscoped with type int, so a name passes as a plain int. GetConfigurationTarget uses
// 4142 as a bare number.
enum PrinterMessageId : int {
  MsgMeasure = 2008,
  MsgTaskInfoText = 3012,
  MsgPrinterClearMeasurement = 4121,
  MsgPrinterCompareData = 4122,
  MsgPrinterPatchData = 4124,
  MsgBlackGeneration = 4125,
  MsgBlackStart = 4126,
  MsgBlackWidth = 4127,
  MsgPrinterBlackPoint = 4128,
  MsgPrinterSave = 4137,
  MsgPrinterPreset = 4142,
  MsgPrinterProfileSize = 4143,
  MsgPrinterProfileFormat = 4144,
  MsgPrinterRendering = 4145,
  MsgPrinterCheckOption = 4147,
  MsgPrinterSaveName = 4148,
  MsgPrinterRenderingOption = 4149,
  MsgPrinterOption = 4150,
  MsgPrinterMaxInk = 4152,
  MsgPrinterMaxBlackInk = 4153,
  MsgPrinterGraphScript = 4155,
  MsgFirstPrintedTone = 4156,
  MsgSeparationMode = 4157,
  MsgPrinterGrayBalance = 4158,
  MsgPrinterMaxBlack = 4159,
  MsgInkLimitLock = 4244,
  MsgTotalInkLimit = 4250,
  MsgBlackInkLimit = 4251,
  MsgRefMatchPercent = 5463,
  MsgGrayBalanceChart = 5474,
  MsgGamutScript = 11143,
};
