// Texts of the main window that need no toolkit: shortening a label into a width, the
// configuration-name rules, the application information line and the batch result text, and the
// memory of the last text per control.
#pragma once

#include <cstddef>
#include <functional>

#include "VoString.h"

// The text shortened with "..." at its end until it is narrower than width, measured with
// measure; as the window has always done, it ends one step shorter than the first form that fits.
// A text that even as "..." is too wide ends as "..."; a text of three bytes or less is kept.
VoString FitTextToWidth(const VoString& text, int width,
                        const std::function<int(const VoString&)>& measure);

// The characters a configuration name may not hold (they are not allowed in file names), and
// its longest length in characters.
constexpr const char* kConfigurationNameRefused = "<>:\"/\\|?*";
constexpr int kConfigurationNameMaxLength = 60;
// The characters a name field refuses (no file name may hold them where the files travel), and
// the most characters it takes.
constexpr const char* kFileNameRefused = "<>:\"/\\|?*";
constexpr int kFileNameMaxLength = 160;
// The most bytes of UTF-8 a name field takes: the longest name Linux file systems keep (255 bytes)
// less the ".icc" the library adds.
constexpr size_t kFileNameMaxBytes = 255 - 4;
// A name the library proposes for a name field, as the field takes a typed one: without the
// refused characters and control characters, then cut between characters to kFileNameMaxLength characters and
// kFileNameMaxBytes bytes.
VoString FitProposedFileName(const VoString& proposed);
// A path the library proposes for a destination field, as the field takes a typed one: without
// control characters; "/" and the characters a name refuses stay, for a path may hold them.
VoString FitProposedPath(const VoString& proposed);
// The name offered for a configuration: the last " (edited)", then the last " (imported)" taken out.
VoString CleanConfigurationName(const VoString& proposed);

// Name, " v", version, optionally " build " and the build number, then "; " and the copyright.
VoString GetAppInfoText(bool withBuild);

// The batch result text with "{{PROFILE}}", "{{FAILED}}" and "{{SUCCESS}}" translated.
VoString TranslateBatchResultText(const VoString& text);

// Whether the text differs from the one remembered for the key (a key never seen remembers the
// empty text); when it does, it is remembered. One memory for the whole program.
bool HasTextChanged(int key, const VoString& text);
