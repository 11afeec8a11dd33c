/*
 * Checks what a VoError records when it is built, what becomes the process's last error, and who
 * owns the texts. The constructor shortens the source path and, except for a cancel or code 0,
 * stores the error where GetLast finds it. Tests that read GetLast therefore first create an error
 * of their own to compare with.
 */
#include <gtest/gtest.h>

#include "VoDebug.h"
#include "VoError.h"

TEST(VoError, RecordsTheReducedSourceName) {
  // The folders go, and so does a leading Vo or VO, but not vO. In the second case, where a folder
  // begins with Vo too, the file name keeps its prefix.
  struct Case {
    const char* path;
    const char* stored;
  } cases[] = {
      {"C:\\src\\core\\VoString", "String"},
      {"../../Source/VoData/VoArray", "VoArray"},
      {"vOice", "vOice"},
      {"VOX", "X"},
      {"/a/b/VoDataBase.cpp", "DataBase.cpp"},
      {"plain.cpp", "plain.cpp"},
  };
  for (const Case& c : cases) {
    VoError e(ErrGeneral, nullptr, c.path, 12, VoErrorNoLog);
    EXPECT_STREQ(e.GetFile(), c.stored) << c.path;
  }
}

TEST(VoError, ConstructionStoresTheLastErrorUnlessCancel) {
  VoError first(ErrIndex, "first", "VoTest.cpp", 7, VoErrorNoLog);
  EXPECT_EQ(VoError::GetLast().code, ErrIndex);
  EXPECT_STREQ(VoError::GetLast().GetMessage(), "first");

  VoError cancel(VoCancel, "stop", nullptr, 0, 0);
  EXPECT_EQ(VoError::GetLast().code, ErrIndex) << "a cancel is never stored";

  VoError none(0);
  EXPECT_EQ(VoError::GetLast().code, ErrIndex) << "code 0 is neither printed nor stored";
}

TEST(VoError, ThrowSystemErrorComposesItsMessage) {
  try {
    ThrowSystemError(5, "GetCurrentDirectory", VoErrorNoLog);
    FAIL();
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, ErrSystem);
    EXPECT_STREQ(e.GetMessage(), "System error: 5 GetCurrentDirectory");
    EXPECT_EQ(e.message != nullptr, true);
    // ThrowSystemError is given no source file, so the pointer stays null.
    EXPECT_EQ(e.file, nullptr);
  }
  try {
    ThrowSystemError(5, "", VoErrorNoLog);
    FAIL() << "nothing was thrown";
  } catch (const VoError& e) {
    EXPECT_STREQ(e.GetMessage(), "System error: 5");
    EXPECT_EQ(VoError::GetLast().code, ErrSystem);
  }
}

TEST(VoError, CopiesOwnTheirTexts) {
  // The original lives on the heap so that it can be deleted before the copies are read. Shared
  // text pointers would dangle by then.
  auto* original = new VoError(ErrSyntax, "bad hex", "VoString.cpp", 3, VoErrorNoLog);
  VoError copy(*original);
  VoError assigned;
  assigned = *original;
  delete original;
  EXPECT_STREQ(copy.GetMessage(), "bad hex");
  EXPECT_STREQ(copy.GetFile(), "String.cpp");
  EXPECT_STREQ(assigned.GetMessage(), "bad hex");
  VoError& self = assigned;
  // Source and destination are the same object here, so freeing the old texts before copying them
  // would lose the message.
  assigned = self;
  EXPECT_STREQ(assigned.GetMessage(), "bad hex");
  VoError empty;
  EXPECT_EQ(empty.code, 0);
  EXPECT_EQ(empty.message, nullptr);
}
