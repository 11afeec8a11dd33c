/*
 * Opens help pages, downloads texts and compares version numbers. Messages for the user go through
 * Translate, so each has an English default beside its key. Help failures end in a message box,
 * while download failures are thrown as VoError for the caller to report. The download timeout and
 * the update error text are kept for the whole process.
 */
#include "VowxOnlineTools.h"

#include <wx/protocol/http.h>
#include <wx/url.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "VoError.h"
#include "VoLanguage.h"
#include "VoSystem.h"
#include "VoVersion.h"
#include "VowxUIHelpers.h"

namespace {

// In seconds; SetDownloadTimeout keeps it between 1 and 600.
int gDownloadTimeout = 5;

VoString& UpdateErrorText() {
  // Made at first use and never deleted, so it stays valid even while static objects are destroyed
  // at exit.
  static VoString* text = new VoString;
  return *text;
}

VoString Translate(const char* key, const char* defaultText, bool record = true) {
  return VoLanguage::Instance()->GetString(key, defaultText, record);
}

[[noreturn]] void ThrowDownloadError(const VoString& message) {
  throw VoError(ErrNoData, message.GetCString(), __FILE__, __LINE__);
}

// Fields of a version text, split at "." and "-", padded with ".0" to at least three.
VoString PadVersion(VoString text) {
  // "2" becomes "2.0.0" and "2.1" becomes "2.1.0"; three fields or more stay as they are.
  for (int i = 0; i < 3 && text.CountTokens(false, ".-") <= 2; ++i) text += ".0";
  return text;
}

// Why the opener could not take the address (its error number; 0: it said no more), and where
// the help is, so that the user can open it another way.
VoString HelpNotOpenedText(int error, const VoString& address) {
  VoString why;
  if (error == ENOENT)
    why = Translate("HelpOpenerMissingErr", "No program to open web pages is installed (\"xdg-open\" was not found).");
  else if (error != 0)
    why = Translate("HelpOpenerFailedErr", "The program that opens web pages (\"xdg-open\") could not be started: %1.")
              .Replace("%1", strerror(error));
  else
    why = Translate("HelpOpenerRefusedErr", "No program took the address.");
  return Translate("HelpNotOpenedErr", "The help could not be opened.") + " " + why + " " +
         Translate("HelpAddressText", "The help is at %1").Replace("%1", address);
}

// Why the download gave no stream, as far as the address and the protocol tell.
VoString StreamErrorText(wxURL& address) {
  const wxProtocol& protocol = address.GetProtocol();
  if (address.GetError() == wxURL_NOHOST)
    return Translate("OnlineToolHostErr",
                     "The server's name could not be found: there may be no network connection.");
  if (address.GetError() == wxURL_CONNERR || protocol.GetError() == wxPROTO_CONNERR ||
      protocol.GetError() == wxPROTO_NETERR)
    return Translate("OnlineToolConnectErr",
                     "The server could not be reached: there may be no network connection, or the address "
                     "cannot be reached from here.");
  if (protocol.GetError() == wxPROTO_NOFILE)
    return Translate("OnlineToolNoFileErr", "The server has no such file.");
  return Translate("OnlineToolStreamErr", "The server sent no data.");
}

}  // namespace

void ShowHelp(const VoString& topic, const VoString& fallback, bool prompt) {
  VoLanguage* language = VoLanguage::Instance();
  VoString info = topic;
  if (!fallback.IsEmpty()) info += VoString("\n") + fallback;

  VoString address;
  // Topic and fallback are keys of the language's texts, and the text found is the address; the
  // fallback is looked up only when the topic gives none.
  if (!topic.IsEmpty()) address = language->GetString(topic, VoString(), false);
  if (address.IsEmpty()) address = language->GetString(fallback, VoString(), false);
  // An address without "://" is only the middle part: with the prefix "P/" and the postfix
  // ".html", "intro" becomes "P/intro.html". The text "%EMPTY%" counts as an empty prefix or
  // postfix.
  if (!address.IsEmpty() && address.Find("://") < 0) {
    VoString prefix = language->GetString("HelpPrefix", VoString(), true);
    VoString postfix = language->GetString("HelpPostfix", VoString(), true);
    if (prefix == "%EMPTY%") prefix = VoString();
    if (postfix == "%EMPTY%") postfix = VoString();
    address = prefix + address + postfix;
  }
  if (!address.IsEmpty()) info += VoString("\n") + address;

  // Asked before the check for an empty address, so holding Ctrl shows the keys even of a topic
  // that leads nowhere.
  if (prompt && IsKeyDown(kKeyCtrl) &&
      ShowMessageDialog(nullptr, info, VoString(), wxOK | wxCANCEL) == wxID_CANCEL)
    return;
  if (address.IsEmpty()) return;
  int error = 0;
  // An exception counts as a refusal: the message below then uses whatever error number was set,
  // or 0.
  try {
    if (CallShellOpener(address.GetCString(), VoOpenKind::Url, &error)) return;
  } catch (...) {
  }
  ShowMessageDialog(nullptr, HelpNotOpenedText(error, address), Translate("Error", "Error"), wxOK | wxICON_ERROR);
}

bool IsWebLink(const VoString& address) {
  // Only a copy is trimmed; the caller's address keeps its blanks.
  VoString text = address.Trim(" \t\r\n");
  return text.Left(7).CompareNoCase("http://") == 0 || text.Left(8).CompareNoCase("https://") == 0;
}

void SetDownloadTimeout(int seconds) { gDownloadTimeout = std::clamp(seconds, 1, 600); }
int GetDownloadTimeout() { return gDownloadTimeout; }

VoString DownloadURL(const VoString& url) {
  const int64_t start = GetMilliseconds();
  // The limit covers the whole download, 5000 ms for 5 seconds. The protocol's own timeout bounds
  // single waits, which a server sending a little at a time would never exceed.
  const int64_t limit = static_cast<int64_t>(gDownloadTimeout) * 1000;
  auto timedOut = [&] { return GetMilliseconds() - start >= limit; };
  auto timeoutError = [] {
    ThrowDownloadError(Translate("OnlineToolTimeoutErr", "The server did not answer in time."));
  };

  wxURL address(ToWxString(url));
  if (address.GetError() != wxURL_NOERR) {
    VoString number;
    number.Format("%d", static_cast<int>(address.GetError()));
    // The translation is not used as a format: it comes from a language file.
    ThrowDownloadError(Translate("OnlineToolURLErr", "URL error! %d").Replace("%d", number));
  }
  wxProtocol& protocol = address.GetProtocol();
  // Must come before GetInputStream, which already connects and sends the request.
  protocol.SetTimeout(gDownloadTimeout);

  std::unique_ptr<wxInputStream> in(address.GetInputStream());
  if (!in) {
    // Once the limit has passed, a missing stream is reported as a timeout, whatever error the
    // protocol holds.
    if (timedOut()) timeoutError();
    ThrowDownloadError(StreamErrorText(address));
  }
  if (!in->IsOk()) return VoString();

  std::string body;
  char chunk[4096];
  while (!in->Eof()) {
    in->Read(chunk, sizeof chunk);
    size_t count = in->LastRead();
    body.append(chunk, count);
    if (body.size() > static_cast<size_t>(kMaxDownloadBytes))
      ThrowDownloadError(Translate("OnlineToolSizeErr", "The answer of the server is too large."));
    // An empty read ends the loop only with a stream error; otherwise reading goes on until the
    // end of the stream or the time limit.
    if (count == 0 && in->GetLastError() != wxSTREAM_NO_ERROR) break;
    if (timedOut()) timeoutError();
  }
  return VoString(body.data(), static_cast<int>(body.size()));
}

bool IsNewerVersion(const VoString& version, const VoString& build, const VoString& remoteVersion,
                    const VoString& remoteBuild) {
  VoString localBuild = build.IsEmpty() ? version.GetToken(3, false, ".-") : build;
  VoVersion local(PadVersion(version) + "." + localBuild);
  VoVersion remote(PadVersion(remoteVersion) + "." + remoteBuild);
  return local < remote;
}

VoString GetUpdateErrorText() { return UpdateErrorText(); }
void SetUpdateErrorText(const VoString& text) { UpdateErrorText() = text; }
