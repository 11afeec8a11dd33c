/*
 * Checks the stream classes against real files and memory: the file stream's opening modes,
 * seeking and closing, the buffer's growth and position rules, and the refusals a stream gets when
 * it implements writing alone. Streams are created through Make, which hands the creator's
 * reference to a VoRef, and mostly read through Read, which returns just the bytes delivered. Many
 * tests build on the position left by the previous call, so their steps cannot be reordered
 * freely.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "VoBuffer.h"
#include "VoError.h"
#include "VoFile.h"
#include "VoStreamImplemented.h"
#include "VoioTestSupport.h"

namespace {

// Holds a new stream object with its creator's reference.
template <class T>
VoRef<T> Make(T* object) {
  VoRef<T> ref;
  ref.Attach(object);
  return ref;
}

// Returns fewer than n bytes when the stream ends early: the string is cut to the count the stream
// reports, which starts at 0.
std::string Read(VoStream& s, uint64_t n) {
  std::string out(n, '\0');
  uint64_t got = 0;
  s.Read(out.data(), n, &got);
  out.resize(got);
  return out;
}

}  // namespace

class VoFileTest : public ScratchTest {};

TEST_F(VoFileTest, ReadWriteSeekAndSize) {
  VoFileSpec spec(Path("data.bin").c_str());
  {
    auto f = Make(new VoFile(spec, VoFile::ModeWrite));
    // Constructing the stream does not open the file; the first write does, as the second IsOpen
    // check shows.
    EXPECT_FALSE(f->IsOpen());
    *f << VoString("abc") << "def" << int32_t(-42);
    EXPECT_TRUE(f->IsOpen());
    EXPECT_EQ(f->GetSize(), 9u);
  }
  // Read after the block has ended, when the writer's VoRef is gone and its bytes must have
  // reached the disk.
  EXPECT_EQ(ReadBytes(Path("data.bin")), "abcdef-42");

  auto f = Make(new VoFile(spec, VoFile::ModeRead));
  EXPECT_EQ(Read(*f, 3), "abc");
  EXPECT_EQ(f->Tell(), 3u);
  // From the end the offset counts backwards: 2 from the end of 9 bytes is position 7, where "42"
  // starts. That read ends at 9, so the next seek of -4 lands on 5, the "f".
  f->Seek(2, VoSeekFromEnd);
  EXPECT_EQ(Read(*f, 100), "42");
  f->Seek(-4, VoSeekCurrent);
  EXPECT_EQ(Read(*f, 1), "f");
  f->Seek(0, VoSeekFromEnd);
  EXPECT_EQ(f->Tell(), 9u);
  // 7 is none of the three seek origins.
  EXPECT_VO_ERROR(f->Seek(0, 7), ErrBadArgument);
  EXPECT_VO_ERROR(f->Write("x", 1), ErrFileWrite);
  EXPECT_VO_ERROR(f->Read(nullptr, 1), ErrBadArgument);
  EXPECT_STREQ(f->GetName().GetCString(), ("VoFile\t" + Path("data.bin")).c_str());
  EXPECT_TRUE(f->Cast("VoStream") && f->Cast("VoFile") && !f->Cast("VoBuffer"));
}

TEST_F(VoFileTest, MissingFilesAndClosedFiles) {
  auto missing = Make(new VoFile(VoFileSpec(Path("missing").c_str()), VoFile::ModeRead));
  char c;
  EXPECT_VO_ERROR(missing->Read(&c, 1), ErrFileNotOpen);
  EXPECT_VO_ERROR(missing->Tell(), ErrFileNotOpen);

  WriteBytes(Path("present"), "x");
  auto none = Make(new VoFile(VoFileSpec(Path("present").c_str()), VoFile::ModeNone));
  EXPECT_VO_ERROR(none->Read(&c, 1), ErrFileNotOpen);
  EXPECT_FALSE(none->IsOpen());

  auto unnamed = Make(new VoFile(VoFileSpec(), VoFile::ModeRead));
  EXPECT_VO_ERROR(unnamed->Read(&c, 1), ErrFileNameEmpty);
  auto quiet = Make(new VoFile(VoFileSpec(), VoFile::ModeNone));
  quiet->Open(VoFile::ModeRead, false, false);
  EXPECT_EQ(quiet->GetOpenMode(), VoFile::ModeNone);  // not stored for an empty name

  auto closing = Make(new VoFile(VoFileSpec(Path("present").c_str()), VoFile::ModeRead));
  EXPECT_EQ(Read(*closing, 1), "x");
  closing->Close();
  EXPECT_EQ(closing->GetOpenMode(), VoFile::ModeNone);
  EXPECT_VO_ERROR(closing->Read(&c, 1), ErrFileNotOpen);
}

TEST_F(VoFileTest, CloseReportsBytesThatCouldNotBeWritten) {
  // The device takes the open and the buffered write, and refuses the flush.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  auto f = Make(new VoFile(VoFileSpec("/dev/full"), VoFile::ModeWrite));
  f->WriteString("settings");
  EXPECT_VO_ERROR(f->Close(), ErrFileWrite);
  // A failed flush must still leave the stream closed, with its mode reset, so that the error is
  // not met again on a file thought to be open.
  EXPECT_FALSE(f->IsOpen());
  EXPECT_EQ(f->GetOpenMode(), VoFile::ModeNone);
}

// Linux lets a folder be opened read-only and fails at the read, so the first case expects the
// stream itself to turn the folder down at opening.
TEST_F(VoFileTest, FoldersNeverOpenAsFiles) {
  auto f = Make(new VoFile(VoFileSpec(dir.c_str()), VoFile::ModeRead));
  char c;
  EXPECT_VO_ERROR(f->Read(&c, 1), ErrFileNotOpen);
  auto u = Make(new VoFile(VoFileSpec(dir.c_str()), VoFile::ModeUpdate));
  EXPECT_VO_ERROR(u->Write("x", 1), ErrFileNotOpen);
}

TEST_F(VoFileTest, UpdateModeCreatesButNeverTruncates) {
  VoFileSpec spec(Path("update.bin").c_str());
  {
    auto created = Make(new VoFile(spec, VoFile::ModeUpdate));
    EXPECT_EQ(created->GetSize(), 0u);
    EXPECT_TRUE(std::filesystem::exists(Path("update.bin")));
  }
  WriteBytes(Path("update.bin"), "0123456789");
  {
    auto f = Make(new VoFile(spec, VoFile::ModeUpdate));
    // The read ends at 2, "ab" replaces the bytes at 2 and 3, and the next read starts at 4,
    // giving "45". The size stays 10 because nothing is written past the end.
    EXPECT_EQ(Read(*f, 2), "01");
    f->WriteString("ab");  // straight after a read: the stream must switch direction soundly
    EXPECT_EQ(Read(*f, 2), "45");
    EXPECT_EQ(f->GetSize(), 10u);
  }
  EXPECT_EQ(ReadBytes(Path("update.bin")), "01ab456789");

  // A file that cannot be opened for update stays untouched.
  chmod(Path("update.bin").c_str(), 0444);
  // Root may write whatever the permission bits say, so the refusal can only be seen as another
  // user.
  if (geteuid() != 0) {
    auto ro = Make(new VoFile(spec, VoFile::ModeUpdate));
    EXPECT_VO_ERROR(ro->Tell(), ErrFileNotOpen);
    EXPECT_EQ(ReadBytes(Path("update.bin")), "01ab456789");
  }
}

TEST_F(VoFileTest, ReadAllHonoursPositionAndLimit) {
  // The length is given because the content holds a zero byte, at which a plain C string would
  // end.
  WriteBytes(Path("all.bin"), std::string("ab\0cdef", 7));
  auto f = Make(new VoFile(VoFileSpec(Path("all.bin").c_str()), VoFile::ModeRead));
  f->Seek(3, VoSeekStart);
  VoArray<char> bytes;
  // Seven bytes less the three skipped leaves four, below the limit of 10. Further down, a limit
  // of 0 means no limit and brings all seven, while 2 cuts the text to "ab".
  f->ReadAllAsBytes(bytes, 10);
  ASSERT_EQ(bytes.GetCount(), 4);
  EXPECT_EQ(std::string(bytes.GetData(), 4), "cdef");
  f->Seek(0, VoSeekStart);
  VoString text;
  f->ReadAllAsString(text, 0);
  ASSERT_EQ(text.GetLength(), 7);
  EXPECT_EQ(std::string(text.GetCString(), 7), std::string("ab\0cdef", 7));
  f->Seek(0, VoSeekStart);
  f->ReadAllAsString(text, 2);
  EXPECT_STREQ(text.GetCString(), "ab");
}

TEST(VoBuffer, GrowsByHalfItsNeedUpToTheLimit) {
  auto b = Make(new VoBuffer);
  b->Write("0123456789", 10);
  // Ten bytes needed plus half of that, 5, makes 15.
  EXPECT_EQ(b->GetCapacity(), 15u);
  EXPECT_EQ(b->GetSize(), 10u);
  b->SetGrowLimit(4);
  b->Write("abcdef", 6);
  // The need is now 16 and half of it would be 8, but the limit allows 4 extra: 20.
  EXPECT_EQ(b->GetCapacity(), 20u);
  EXPECT_STREQ(b->ToString().GetCString(), "0123456789abcdef");
  EXPECT_EQ(b->ToBytes().GetCount(), 16);
}

TEST(VoBuffer, FixedModeRefusesToGrow) {
  auto b = Make(new VoBuffer);
  b->SetMode(VoBuffer::ModeFixed);
  EXPECT_EQ(b->GetCapacity(), 256u);
  b->SetSize(4);
  b->Write("abcd", 4);
  b->Seek(1, VoSeekStart);
  b->Write("XY", 2);
  // After "XY" the position is 3, so two more bytes would end at 5, past the size of 4. The
  // refused write must not leave a partial change: the "d" at 3 is still there.
  EXPECT_VO_ERROR(b->Write("zz", 2), ErrOverflow);
  EXPECT_STREQ(b->ToString().GetCString(), "aXYd");
}

TEST(VoBuffer, SeekBeyondTheEnd) {
  auto b = Make(new VoBuffer);
  b->Write("abc", 3);
  b->Seek(5, VoSeekCurrent);
  // The position may pass the end, 3 + 5 = 8, without changing the size. A read there yields
  // nothing, and only the write at 8 makes the size 9.
  EXPECT_EQ(b->Tell(), 8u);
  EXPECT_EQ(Read(*b, 4), "");
  b->Write("z", 1);
  EXPECT_EQ(b->GetSize(), 9u);
  // The gap reads as zeros.
  b->Seek(0, VoSeekStart);
  EXPECT_EQ(Read(*b, 9), std::string("abc\0\0\0\0\0z", 9));
}

TEST(VoBuffer, AWriteFarOutKeepsTheContent) {
  auto b = Make(new VoBuffer);
  // With the largest limit the extra half is not cut down, so the sum below can really exceed 64
  // bits.
  b->SetGrowLimit(UINT64_MAX);
  b->Write("abcdef", 6);
  // A write ending at e would ask for a block of e + e / 2 bytes, 2^64 + 3: wrapped, 3 bytes.
  b->Seek(INT64_MAX, VoSeekStart);
  // Two steps, since one signed 64-bit offset cannot reach this far: INT64_MAX plus this value is
  // the position checked next.
  b->Seek(3074457345618258605LL, VoSeekCurrent);
  EXPECT_EQ(b->Tell(), 12297829382473034412ULL);
  EXPECT_VO_ERROR(b->Write("z", 1), ErrOverflow);
  EXPECT_EQ(b->GetSize(), 6u);
  EXPECT_STREQ(b->ToString().GetCString(), "abcdef");
}

TEST(VoBuffer, SeekRulesAndReads) {
  auto b = Make(new VoBuffer);
  b->Write("hello", 5);
  b->Seek(2, VoSeekFromEnd);
  EXPECT_EQ(Read(*b, 10), "lo");
  // After the read the position is 5. Each refused seek must leave it there, which the later step
  // of -5 proves by arriving at 0 with 5 bytes remaining.
  EXPECT_VO_ERROR(b->Seek(-1, VoSeekStart), ErrBadArgument);
  EXPECT_VO_ERROR(b->Seek(6, VoSeekFromEnd), ErrBadArgument);
  EXPECT_VO_ERROR(b->Seek(-1, VoSeekFromEnd), ErrBadArgument);
  EXPECT_VO_ERROR(b->Seek(-6, VoSeekCurrent), ErrBadArgument);
  EXPECT_VO_ERROR(b->Seek(0, 3), ErrBadArgument);
  b->Seek(-5, VoSeekCurrent);
  EXPECT_EQ(b->GetRemaining(), 5u);
  // Starts at a wrong value so that the check shows the count was really written.
  uint64_t got = 9;
  b->Read(nullptr, 2, &got);  // skips without copying
  EXPECT_EQ(got, 2u);
  EXPECT_EQ(b->Tell(), 2u);
  b->SetSize(1);
  // Shrinking to 1 byte pulls the position back from 2 to the new end.
  EXPECT_EQ(b->Tell(), 1u);
  b->Reserve(0);
  EXPECT_EQ(b->GetSize(), 0u);
  b->Reset();
  EXPECT_EQ(b->GetCapacity(), 256u);
  b->FreeData();
  EXPECT_EQ(b->GetCapacity(), 0u);
  EXPECT_EQ(b->GetData(), nullptr);
  EXPECT_STREQ(b->GetName().GetCString(), "VoStream");
  EXPECT_STREQ(b->ClassName(), "VoBuffer");
  EXPECT_TRUE(b->Cast("VoStream") && b->Cast("VoBuffer") && b->CanSeek());
}

namespace {

// A write-only stream on the defaults.
class LineSink : public VoStreamImplemented {
public:
  // The only method overridden; the << operators of the base must arrive here as text, the integer
  // in decimal. The count pointer is optional, hence the null check.
  void Write(const void* bytes, uint64_t count, uint64_t* written) override {
    text.append(static_cast<const char*>(bytes), count);
    if (written) *written = count;
  }
  std::string text;
};

}  // namespace

TEST(VoStreamImplemented, DefaultsRefuseReadingAndSeeking) {
  auto s = Make(new LineSink);
  *s << "n=" << int32_t(7);
  EXPECT_EQ(s->text, "n=7");
  char c;
  EXPECT_VO_ERROR(s->Read(&c, 1), ErrGeneral);
  EXPECT_VO_ERROR(s->Tell(), ErrGeneral);
  EXPECT_FALSE(s->CanSeek());
  EXPECT_STREQ(s->GetName().GetCString(), "VoStream");
  EXPECT_STREQ(s->ClassName(), "VoStream");
  EXPECT_TRUE(s->Cast("VoStream"));
}
