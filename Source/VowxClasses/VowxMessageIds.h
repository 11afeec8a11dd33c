// Ids of the framework messages the UI framework exchanges with the library.
#pragma once

enum VowxMessageId : int {
  MsgIdleTick = 0,
  MsgClose = 12,
  MsgInfo = 1000,
  MsgAlert = 1001,
  MsgError = 1002,
  MsgAskYesNo = 1003,
  MsgAskOkCancel = 1004,
  MsgApplyGeometry = 1005,
  MsgReply = 1006,
  MsgAskSaveFile = 1007,
  MsgAskOpenFile = 1008,
  MsgAskOpenFiles = 1009,
  MsgPrefsCommitted = 1012,
  MsgPreference = 1013,
  MsgTranslate = 1014,
  MsgAskChoice = 1015,
  MsgMessageOfKind = 1017,
  MsgAskYesNoDefaultNo = 1022,
  MsgCloseRequest = 1101,
  MsgSetTitle = 1103,
  MsgWindowText = 1111,
  MsgTextCommand = 1112,
  MsgWindowCommand = 1115,
};
