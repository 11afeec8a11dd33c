// Ids of the task messages the main window exchanges with the library. The framework's own ids
// are in VowxMessageIds.h; MsgElementState (3) and MsgOpenProfileSearch (42) come with the
// profile search dialog.
#pragma once

#include "VowxSearchProfileDialog.h"

enum TavikMessageId : int {
  MsgOpenFile = 6,
  MsgRefMatchEntry = 2004,
  MsgRefMatchSelect = 2005,
  MsgTaskFilePath = 3015,
  MsgLinearisationGraphScript = 3019,
  MsgEditChart = 3023,
  MsgEditLinkTask = 4040,
  MsgPrinterTask = 4120,
  MsgPrinterMeasurementFile = 4123,
  MsgOutputOption = 4146,
  MsgIlluminant = 4151,
  MsgBlackGenerationView = 4154,
  MsgDeviceLinkTask = 4230,
  MsgSourceProfile = 4231,
  MsgDestinationProfile = 4233,
  MsgCorrectionProfile = 4234,
  MsgOptimiserTask = 4270,
  MsgOptimiserPatchData = 4284,
  MsgInkSavingTask = 4280,
  MsgInkSavingPreview = 4283,
  MsgOpenGlobals = 4650,
  MsgLinearisationTask = 4720,
  MsgLinearisationData = 4721,
  MsgOpenICCViewer = 4985,
  MsgProfileMgrTask = 5300,
  MsgProfileSelect = 5303,
  MsgRefMatch = 5477,
  MsgChooseMeasurementCondition = 5900,
  MsgBatchTask = 6100,
  MsgBatchJob = 6101,
  MsgBatchResultText = 6107,
  MsgLanguageChanged = 9038,
  MsgUpdaterTask = 9180,
  MsgUpdaterRefresh = 9181,
  MsgTaskPageShown = 12151,
  MsgUpdateProfileLists = 12152,
  MsgColorMatchTask = 12300,
};
