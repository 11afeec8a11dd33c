// Links to the outside: help topics opened in the shell and the download and comparison of the
// update check's version file.
#pragma once

#include <wx/wx.h>

#include "VoString.h"

// Opens a help topic. A topic (else the fallback) key is translated; a translation without
// "://" is a page name that "HelpPrefix" and "HelpPostfix" turn into an address ("%EMPTY%"
// there stands for nothing). With prompt set and Ctrl held the address is shown first and
// Cancel stops. Where no program takes the address the user is told why, with the address.
void ShowHelp(const VoString& topic, const VoString& fallback, bool prompt);

// True for an address the program may hand to the shell from downloaded text: http and https.
bool IsWebLink(const VoString& address);

// Downloads the text at an http address. ErrNoData with a translated message that says why when
// the address is bad, the server's name is not found, the server cannot be reached, answers
// with an error, does not answer within the time-out or sends more than kMaxDownloadBytes. A
// stream that is not readable gives "".
VoString DownloadURL(const VoString& url);

constexpr int kMaxDownloadBytes = 1 << 20;
// Seconds a download may take in all (a connection, each wait for data and the whole transfer
// are bounded by it), so that a dead server cannot hang the program. Default 5.
void SetDownloadTimeout(int seconds);
int GetDownloadTimeout();

// Compares a running version (build: when empty, the fourth field of the version) with the
// version file's "Version" and "Build"; true when the file names a newer one.
bool IsNewerVersion(const VoString& version, const VoString& build, const VoString& remoteVersion,
                    const VoString& remoteBuild);

// The error detail the update check's error page shows (kept for the process's life).
VoString GetUpdateErrorText();
void SetUpdateErrorText(const VoString& text);
