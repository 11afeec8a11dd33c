// Help opener, downloads against a local server, version comparison, image previews, menus by
// path and the built-in icons.
#include <string>
#include <vector>

#include "VoAppLibrary.h"
#include "VoCommObject.h"
#include "VoError.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VoSystem.h"
#include "VoTestHttpServer.h"
#include "VowxIconBitmaps.h"
#include "VowxImagePreview.h"
#include "VowxMenuTools.h"
#include "VowxUIHelpers.h"
#include "VowxOnlineTools.h"

namespace {

// Replaces the system's opener, so tests collect addresses and start no browser. The lambda holds
// this, so the destructor has to remove it before the vector goes away.
struct OpenedLinks {
  OpenedLinks() {
    SetShellOpener([this](const char* target, VoOpenKind) {
      opened.push_back(target);
      return true;
    });
  }
  ~OpenedLinks() { SetShellOpener({}); }
  std::vector<std::string> opened;
};

// Deletes the language object first, so that strings of an earlier call cannot answer for topics
// missing from the new text.
void UseStrings(const char* text) {
  VoLanguage::DeleteInstance();
  VoLanguage::Instance()->AddStringDB(text, true);
  VoLanguage::Instance()->ChooseLanguage("eng");
}

// A page name is wrapped, so profiles gets the prefix in front and .html behind, while a text that
// is already a web address is opened unchanged.
TEST(HelpTest, TopicsBecomeAddressesWithPrefixAndPostfix) {
  OpenedLinks links;
  UseStrings(
      "HelpPrefix =\n{\n\teng = \"https://help.example/en/\"\n}\n"
      "HelpPostfix =\n{\n\teng = .html\n}\n"
      "TopicPage =\n{\n\teng = profiles\n}\n"
      "TopicUrl =\n{\n\teng = \"http://other.example/page\"\n}\n");
  ShowHelp("TopicPage", "", false);
  ShowHelp("TopicUrl", "", false);
  // A topic without a string falls back to the second one; if that is missing too, nothing is
  // opened, so four calls give three addresses.
  ShowHelp("NoSuchTopic", "TopicPage", false);
  ShowHelp("NoSuchTopic", "AlsoMissing", false);
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://help.example/en/profiles.html",
                                                     "http://other.example/page",
                                                     "https://help.example/en/profiles.html"}));

  // %EMPTY% stands for an empty string, so the path is opened with nothing added in front or
  // behind.
  UseStrings(
      "HelpPrefix =\n{\n\teng = \"%EMPTY%\"\n}\n"
      "HelpPostfix =\n{\n\teng = \"%EMPTY%\"\n}\n"
      "TopicPage =\n{\n\teng = \"/usr/share/doc/tavik/profiles.pdf\"\n}\n");
  links.opened.clear();
  ShowHelp("TopicPage", "", false);
  EXPECT_EQ(links.opened, std::vector<std::string>{"/usr/share/doc/tavik/profiles.pdf"});
  VoLanguage::DeleteInstance();
}

TEST(HelpTest, CtrlWithPromptShowsTheAddressAndCancelStops) {
  OpenedLinks links;
  UseStrings("TopicUrl =\n{\n\teng = \"http://other.example/page\"\n}\n");
  // Pretends that Ctrl is held. The function is global, like the language, so both are reset at
  // the end to keep later tests unaffected.
  SetKeyStateFunc([](VoModifierKey key) { return key == VoModifierKey::Control; });
  VoSeenMessageBox seen;
  wxTEST_DIALOG(ShowHelp("TopicUrl", "", true), VoExpectMessageBox(wxID_CANCEL, &seen));
  EXPECT_TRUE(links.opened.empty());
  EXPECT_EQ(seen.message, "TopicUrl\nhttp://other.example/page");
  wxTEST_DIALOG(ShowHelp("TopicUrl", "", true), VoExpectMessageBox(wxID_OK));
  EXPECT_EQ(links.opened.size(), 1u);
  SetKeyStateFunc({});
  VoLanguage::DeleteInstance();
}

// The whole scheme must be http or https, in either case of letters: HTTPS passes, httpx does not.
TEST(OnlineToolsTest, OnlyWebLinksPass) {
  struct Case {
    const char* address;
    bool web;
  } cases[] = {{"http://a.example/x", true},   {"HTTPS://a.example", true},
               {"file:///etc/passwd", false},  {"javascript:alert(1)", false},
               {"mailto:a@b.example", false},  {"/bin/sh", false},
               {"httpx://a", false},           {"", false}};
  for (const Case& c : cases) EXPECT_EQ(IsWebLink(c.address), c.web) << c.address;
}

TEST(OnlineToolsTest, VersionComparison) {
  struct Case {
    const char* version;
    const char* build;
    const char* remote;
    const char* remoteBuild;
    bool newer;
  } cases[] = {
      {"5.0", "100", "5.0.1", "1", true},      // 5.0.0.100 against 5.0.1.1
      {"5.0.1", "100", "5.0.1", "100", false},
      {"5.0.1", "100", "5.0.1", "101", true},
      {"5.2", "1", "5.1.9", "999", false},
      {"5.0", "100", "0", "0", false},          // a file without "Version"
      {"5.1.2.7", "", "5.1.2", "8", true},      // build from the fourth field
      {"5.1.2-7", "", "5.1.2", "6", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsNewerVersion(c.version, c.build, c.remote, c.remoteBuild), c.newer)
        << c.version << " " << c.build << " / " << c.remote << " " << c.remoteBuild;
}

class DownloadTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, but TearDown() still restores the
    // timeout, which outlives the fixture.
    ASSERT_TRUE(server.IsRunning());
    SetDownloadTimeout(2);
  }
  void TearDown() override { SetDownloadTimeout(5); }

  // Turns the exception into a return value: the error's code, or 0 when the download succeeds, in
  // which case the message is left as it was.
  int ErrorCode(const std::string& url, std::string* message = nullptr) {
    try {
      DownloadURL(url.c_str());
    } catch (const VoError& error) {
      if (message) *message = error.GetMessage();
      return error.code;
    }
    return 0;
  }
  VoTestHttpServer server;
};

TEST_F(DownloadTest, ReadsTheWholeText) {
  std::string body = "Version =\n{\n\teng = 5.1\n}\n";
  body += std::string(20000, 'x');  // more than one read
  server.Set("/file.vdb", {200, body});
  server.Set("/empty.vdb", {200, ""});
  EXPECT_EQ(std::string(DownloadURL((server.BaseUrl() + "file.vdb").c_str()).GetCString()), body);
  EXPECT_TRUE(DownloadURL((server.BaseUrl() + "empty.vdb").c_str()).IsEmpty());
}

TEST_F(DownloadTest, FailuresRaiseNoData) {
  std::string message;
  // Each says why in the user's words: no such file, no server there. (A name that cannot be found
  // would need a name server, which a test does not ask.)
  const struct {
    std::string url;
    const char* why;
  } kUnread[] = {
      {server.BaseUrl() + "missing.vdb", "The server has no such file."},
      {"http://127.0.0.1:1/file.vdb",
       "The server could not be reached: there may be no network connection, or the address cannot be reached from "
       "here."},
  };
  // The second address uses port 1 of this machine, where normally no server listens, so the
  // connection fails without leaving the computer.
  for (const auto& unread : kUnread) {
    EXPECT_EQ(ErrorCode(unread.url, &message), ErrNoData) << unread.url;
    EXPECT_EQ(message, unread.why) << unread.url;
  }
  EXPECT_EQ(ErrorCode("nonsense", &message), ErrNoData);
  EXPECT_EQ(message.rfind("URL error! ", 0), 0u) << message;
  // Ten bytes over the limit make the download fail as a whole; no shortened text is returned.
  server.Set("/huge.vdb", {200, std::string(kMaxDownloadBytes + 10, 'x')});
  EXPECT_EQ(ErrorCode(server.BaseUrl() + "huge.vdb"), ErrNoData) << "bounded";
}

TEST_F(DownloadTest, ASilentServerEndsWithinTheTimeout) {
  server.Set("/silent.vdb", {200, "", true});
  const int64_t start = GetMilliseconds();
  std::string message;
  EXPECT_EQ(ErrorCode(server.BaseUrl() + "silent.vdb", &message), ErrNoData);
  const int64_t spent = GetMilliseconds() - start;
  EXPECT_LT(spent, 10000) << "a dead server must not hang the caller";
  EXPECT_EQ(message, "The server did not answer in time.");
}

// The fake library answers a preview request inside the call, as the real one does.
struct PreviewLibrary {
  // callApp captures nothing and finds its object through the static pointer, so only one
  // PreviewLibrary may exist at a time. The reply is broadcast before callApp returns, with the
  // width ahead of the pixel text and the height after it.
  PreviewLibrary() {
    current = this;
    VoAppLibraryEntries entries;
    entries.callApp = [](int32_t id, int64_t, const char* text, int64_t param, VoCommId target) {
      current->requests.push_back(std::string(text ? text : "") + "@" + std::to_string(param));
      if (id == MsgImagePreview) {
        // Errors raised by the receiver are noted here and go no further, so a test can tell an
        // error from a quiet refusal.
        try {
          VoCommObject::Broadcast(VoCommMessage(MsgImagePreview, target, current->width,
                                                current->hex.c_str(), current->height));
        } catch (const VoError& error) {
          current->errors.push_back(error.code);
        }
      }
      return 0;
    };
    BindAppLibraryEntries(entries);
  }
  ~PreviewLibrary() {
    UnloadAppLibrary();
    current = nullptr;
  }
  static inline PreviewLibrary* current = nullptr;
  int64_t width = 0;
  int64_t height = 0;
  std::string hex;
  std::vector<std::string> requests;
  std::vector<int> errors;
};

TEST(ImagePreviewTest, TakesTheLibrarysRgbImage) {
  PreviewLibrary library;
  VowxImagePreview preview(4711);
  library.width = 2;
  library.height = 2;
  // Six hex digits per pixel, row by row and in either case: FF0000, 00ff00, 0000FF, 808080. Two
  // by two pixels need 2 * 2 * 6 = 24 digits.
  library.hex = "FF000000ff000000FF808080";
  wxImage image = preview.GetPreviewImage("/tmp/picture.tif", 64);
  EXPECT_EQ(library.requests, std::vector<std::string>{"/tmp/picture.tif@64"});
  ASSERT_TRUE(image.IsOk());
  EXPECT_EQ(image.GetWidth(), 2);
  EXPECT_EQ(image.GetHeight(), 2);
  EXPECT_EQ(image.GetRed(0, 0), 255);
  EXPECT_EQ(image.GetGreen(1, 0), 255);
  EXPECT_EQ(image.GetBlue(0, 1), 255);
  EXPECT_EQ(image.GetRed(1, 1), 128);
}

// For 2 x 2 the text must have exactly 24 digits, so 22 and 26 are refused. The products must not
// wrap: 65536 * 65536 is 0 in 32 bits and would agree with the empty text. For 9000 x 1 the 54000
// digits are right, so it is the side that is refused.
TEST(ImagePreviewTest, RefusesAnswersThatDoNotFit) {
  PreviewLibrary library;
  VowxImagePreview preview(4711);
  struct Case {
    int64_t width, height;
    std::string hex;
  } cases[] = {
      {2, 2, std::string(22, '0')},                   // too short
      {2, 2, std::string(26, '0')},                   // too long
      {-2, -2, std::string(24, '0')},                 // negative sizes multiply to a positive one
      {0, 5, ""},
      {int64_t(1) << 32, 1, ""},                      // 32-bit wrap to 0
      {65536, 65536, ""},                             // wraps to 0 in 32 bits
      {9000, 1, std::string(54000, '0')},             // a side above the limit
  };
  for (const Case& c : cases) {
    library.width = c.width;
    library.height = c.height;
    library.hex = c.hex;
    EXPECT_FALSE(preview.GetPreviewImage("x", 64).IsOk()) << c.width << " x " << c.height;
  }
  EXPECT_TRUE(library.errors.empty());
}

TEST(ImagePreviewTest, MalformedHexRaisesSyntaxAndKeepsTheImage) {
  PreviewLibrary library;
  VowxImagePreview preview(4711);
  library.width = 1;
  library.height = 1;
  // Six characters are the right length for one pixel, so the size check passes and the G is what
  // fails.
  library.hex = "0000GG";
  EXPECT_FALSE(preview.GetPreviewImage("x", 64).IsOk());
  EXPECT_EQ(library.errors, std::vector<int>{ErrSyntax});
  // Messages to another comm id or of another id change nothing.
  VoCommObject::Broadcast(VoCommMessage(MsgImagePreview, 99, 1, "000000", 1));
  VoCommObject::Broadcast(VoCommMessage(2015, 4711, 1, "000000", 1));
  EXPECT_FALSE(preview.GetImage().IsOk());
}

TEST(MenuToolsTest, ItemsByPath) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "menus");
  wxMenuBar* bar = new wxMenuBar;
  bar->Append(new wxMenu, "File");
  frame->SetMenuBar(bar);

  // A path without a slash goes to the Tools menu, which is created here as the bar has only File.
  AddMenuItemByPath(bar, 12001, "Export", -1, "help");
  ASSERT_EQ(bar->GetMenuCount(), 2u);
  EXPECT_EQ(bar->GetMenuLabelText(1), "Tools");
  EXPECT_EQ(bar->GetMenu(1)->FindItem(12001)->GetItemLabel(), "Export");
  EXPECT_EQ(bar->GetMenu(1)->FindItem(12001)->GetHelp(), "help");

  AddMenuItemByPath(bar, 12002, "File/Reports/Gamut/As text", -1, "");
  wxMenu* file = bar->GetMenu(0);
  wxMenuItem* reports = file->FindItem(file->FindItem("Reports"));
  ASSERT_NE(reports, nullptr);
  ASSERT_NE(reports->GetSubMenu(), nullptr);
  // FindItem() by id also searches nested menus, so the item is found below Gamut.
  EXPECT_NE(reports->GetSubMenu()->FindItem(12002), nullptr);
  AddMenuItemByPath(bar, 12003, "File/Reports/Gamut/As image", -1, "");
  EXPECT_EQ(file->GetMenuItemCount(), 1u) << "existing submenus are reused";

  AddMenuItemByPath(bar, 0, "File/-", -1, "");
  // A last part of "-" makes a separator; position 0 is taken by Reports.
  EXPECT_TRUE(file->FindItemByPosition(1)->IsSeparator());
  EXPECT_EQ(FindOrCreateMenu(bar, "Tools/Export"), nullptr) << "a plain item is no submenu";
  int code = 0;
  try {
    AddMenuItemByPath(bar, 12004, "/Nothing", -1, "");
  } catch (const VoError& error) {
    code = error.code;
  }
  EXPECT_EQ(code, ErrIndex);

  // A library path of thousands of parts adds nothing; a megabyte label is cut.
  std::string deep = "Deep";
  for (int i = 0; i < 5000; ++i) deep += "/x";
  // The path has 5001 parts and is rejected before its first menu is created, so not even Deep is
  // left on the bar.
  AddMenuItemByPath(bar, 12005, deep.c_str(), -1, "");
  EXPECT_EQ(bar->FindItem(12005), nullptr);
  EXPECT_EQ(bar->FindMenu("Deep"), wxNOT_FOUND);
  AddMenuItemByPath(bar, 12006, ("File/" + std::string(1 << 20, 'w')).c_str(), -1, "");
  ASSERT_NE(bar->FindItem(12006), nullptr);
  EXPECT_EQ(bar->FindItem(12006)->GetItemLabel().size(), static_cast<size_t>(kMaxLabelBytes));
  frame->Destroy();
  VoPumpEvents();
}

TEST(IconBitmapsTest, SizesAndAliases) {
  struct Case {
    int index, width, height;
  } cases[] = {{0, 8, 16}, {1, 16, 16}, {2, 16, 16}, {4, 16, 16}, {12, 16, 16}, {13, 16, 16},
               {14, 16, 16}, {15, 16, 16}, {17, 32, 32}, {20, 16, 16}, {10095, 32, 32}};
  for (const Case& c : cases) {
    wxBitmap bitmap = IconBitmapsFunc(c.index);
    ASSERT_TRUE(bitmap.IsOk()) << c.index;
    EXPECT_EQ(bitmap.GetWidth(), c.width) << c.index;
    EXPECT_EQ(bitmap.GetHeight(), c.height) << c.index;
  }
  EXPECT_FALSE(IconBitmapsFunc(21).IsOk());
  EXPECT_FALSE(IconBitmapsFunc(-1).IsOk());
  EXPECT_TRUE(IconBitmapsFunc(3).ConvertToImage().HasAlpha());
  EXPECT_NE(IconBitmapsFunc(14).GetMask(), nullptr);
  wxImage a = IconBitmapsFunc(17).ConvertToImage(), b = IconBitmapsFunc(10095).ConvertToImage();
  // Both numbers give the same picture: 32 * 32 pixels with 3 colour bytes each are compared, and
  // GetData() holds no alpha.
  EXPECT_EQ(memcmp(a.GetData(), b.GetData(), 32 * 32 * 3), 0);
}

}  // namespace
