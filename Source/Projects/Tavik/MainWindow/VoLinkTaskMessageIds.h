// Ids of the edit-link and linearisation tasks' messages, beside those the task pages share
// (VoTavikMessageIds.h, VoPrinterMessageIds.h; the settings presets, save name, size and format
// in VoDeviceLinkMessageIds.h). The profile manager's ids (which also name 3011) are not for the
// same files.
#pragma once

#include "VoDeviceLinkMessageIds.h"

enum EditLinkMessageId : int {
  MsgViewData = 3011,
  MsgViewCompareData = 3021,
  MsgViewData3 = 3029,
  MsgEditLinkSave = 4041,
  MsgEditLinkProfileSize = 4044,
  MsgEditLinkProfileFormat = 4045,
  MsgEditLinkExceptions = 4046,
  MsgEditLinkExceptionRange = 4047,
  MsgEditLinkSaveName = 4049,
  MsgEditLinkSource = 4050,
  MsgEditLinkDestination = 4051,
};

enum LinearisationMessageId : int {
  MsgLinearisationCompareData = 4722,
  MsgLinearisationPatchData = 4723,
  MsgLinearisationOptions = 4725,
  MsgLinearisationSave = 4728,
};
