// VoTestCommand: one line of the test-only command channel (VowxTestCommandChannel), read by a
// plain function so that the grammar is tested without a display. One command a line:
//   show <page> [<flags>]   the main window shows page 0-21 with the page flags (default 0)
//   turn <page>             only the page book turns to page 0-21, without the window's page
//                           flow: what a page switch costs the toolkit alone, for the benchmark
//   click <id>              a command event for the control or menu id, as a click sends it
//   select <id> <index>     the item of a choice or the row of a list, as a user's choice of it
//   screenshot <path>       a PNG picture of the window the commands act on, with what floats above it
//   screenshot-dialog <path> a PNG picture of the dialog in front: the modal one open, else the
//                           newest shown (the splash screen)
//   hover <id>              the pointer moves over the middle of the control
//   report <id>             writes the control's text, items and state to the channel's log
//   locate <id> [<item>]    writes where the control lies on the screen, or one of its items:
//                           a list's or grid's row, a notebook's tab, a row of a dropped-down list
//   locate <id> list        writes where a combo box's dropped-down list lies, with its row count
//   select <id> <index>     chooses the item of a choice, combo box or list, as a user does
//   drop <id> <path>        drops the file on the control, as a file manager does
//   type <id> <text>        puts the text (the rest of the line) into a text field or a spin
//                           control's field, as typing does
//   key <id> <key>          presses a key in the control, where a user's key goes (a profile
//                           box's list while it is dropped down): Up, Down, Return, Escape, Back,
//                           Space or one printable character
//   set <id> <value>        sets a check box, radio button, radio box, slider or spin control and
//                           sends its event, or shows the notebook's tab of that index
//   window [<name>]         the later commands act on the top-level window of that name (the
//                           profile viewer is "ViewICCDlg"), which comes to the front; without a
//                           name, on the main window
//   activate                the window the commands act on is activated, as when the user comes
//                           back to it from another program
//   focus                   writes which control has the keyboard focus, for the Tab order tests
//   controls                writes the controls shown in the window the commands act on
//   gettext <domain> <text> writes the text as the process's message catalogue of that domain
//                           gives it, as the toolkit's own texts (GTK's "gtk30") are looked up
//   wait <ticks>            lets that many ticks pass before the next command
//   pause hold|end          hold: a pause in typing into a profile box begun from now on lasts
//                           until "pause end", which ends the running ones as their time had come
//                           (what a key pressed within the pause does, whatever the test's pace)
//   quit                    closes the main window, which ends the program
// While a modal dialog is open, a control id is looked up in it first. As for a user, click,
// select, set, type and drop reach only a control that is shown and enabled.
// Blank lines and lines beginning with "#" are skipped.
#pragma once

#include <cstdint>

#include "VoString.h"

struct VoTestCommand {
  enum Kind { None, Invalid, Show, Click, Screenshot, Report, Wait, Quit, Select, Drop, Type, Set, ScreenshotDialog, Hover,
              Window, Turn, Key, Activate, Locate, Focus, Controls, Gettext, Pause };
  static constexpr int kPageCount = 22;
  static constexpr int kMaxWaitTicks = 2400;  // ten minutes of ticks
  static constexpr int32_t kDroppedList = -2;  // the item of "locate <id> list"

  Kind kind = None;
  int32_t number = 0;  // the page, control id or ticks
  int32_t flags = 0;   // the page flags of show, the item of select and locate (-1: none), the value of set
  VoString path;       // the file of the screenshots and of drop, the text of type, the window's name,
                       // the key's name, the text of gettext, hold or end of pause
  VoString domain;     // the message domain of gettext
  VoString error;      // why an Invalid line is not a command
};

VoTestCommand ParseTestCommand(const VoString& line);
