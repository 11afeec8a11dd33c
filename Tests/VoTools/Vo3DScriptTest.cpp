#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "Vo3DRecorder.h"
#include "Vo3DScript.h"

namespace {

using Calls = std::vector<std::string>;

// Runs a script with in-memory files; the calls after the run's initial colour.
struct Scene {
  Vo3DRecorder rec;
  Vo3DScript script{rec};
  std::map<std::string, std::string> files;
  float fov = 0;
  Scene() {
    script.SetFileReader([this](const std::string& path, size_t, std::string* text) {
      auto it = files.find(path);
      if (it == files.end()) return false;
      *text = it->second;
      return true;
    });
    script.SetFieldOfViewHandler([this](float a) { fov = a; });
  }
  Calls Run(const std::string& text) {
    rec.calls.clear();
    script.Run(text);
    EXPECT_EQ(rec.calls.front(), "color4 0 0 0 1");  // every run starts black
    return Calls(rec.calls.begin() + 1, rec.calls.end());
  }
};

}  // namespace

TEST(Script3D, OneLetterCommands) {
  Scene s;
  EXPECT_EQ(s.Run("m 1 2 3 l 0,25 0 0"),
            (Calls{"begin lines", "vertex 1 2 3", "vertex 0.25 0 0", "end"}));
  // Ranges 0..1 put the unit cube of the patch records into the view's cube.
  EXPECT_EQ(s.Run("r 0 0 0 1 1 1 p 1 0 0.5"), (Calls{"begin points", "vertex 0.5 -0.5 0", "end"}));
  EXPECT_EQ(s.Run("o 128"), Calls{});  // alpha waits for the next colour
  EXPECT_EQ(s.Run("o 127,5 c 255 0 51"), (Calls{"color4 1 0 0.2 0.5"}));
  EXPECT_EQ(s.Run("t 255 0 0 0 0 0  0 255 0 1 0 0  0 0 255 0 1 0 l 0 0 0"),
            (Calls{"begin triangles", "color4 1 0 0 1", "vertex 0 0 0", "color4 0 1 0 1",
                   "vertex 1 0 0", "color4 0 0 1 1", "vertex 0 1 0", "end", "begin lines",
                   "vertex 0 1 0", "vertex 0 0 0", "end"}));
  EXPECT_EQ(s.Run("q 0 0 0 1 1 1  0 0 0 2 2 2  0 0 0 3 3 3  0 0 0 4 4 4").size(), 10u);
  s.Run("z 30");
  EXPECT_EQ(s.fov, 30.0f);
  // An axis with equal bounds maps to the centre.
  EXPECT_EQ(s.Run("r 1 0 0 1 1 1 p 7 1 1"), (Calls{"begin points", "vertex 0 0.5 0.5", "end"}));
}

TEST(Script3D, GlWords) {
  Scene s;
  EXPECT_EQ(s.Run("glClear glLoadIdentity glTranslate 2,5 -1 x glRotate 90 0 0 1 glColor 1 0,5 2"),
            (Calls{"clear", "identity", "translate 2 -1 0", "rotate 90 0 0 1", "color3 1 0 2"}));
  EXPECT_EQ(s.Run("glBeginQuads glVertex 1 2 3 glEnd glBeginLines glEnd glBeginPoints glBeginTriangles glEnd"),
            (Calls{"begin quads", "vertex 1 2 3", "end", "begin lines", "end", "begin points",
                   "begin triangles", "end"}));
  // A batch left open is closed, so it cannot swallow the frame and points recorded after it.
  EXPECT_EQ(s.Run("glBeginPoints glVertex 1 1 1"), (Calls{"begin points", "vertex 1 1 1", "end"}));
}

TEST(Script3D, CommentsUnknownWordsAndMissingArguments) {
  Scene s;
  EXPECT_EQ(s.Run("#\nc 255 0 0"), (Calls{"color4 1 0 0 1"}));
  EXPECT_EQ(s.Run("# c 255 0 0\r\np 0 0 0 # p 1 1 1"), (Calls{"begin points", "vertex 0 0 0", "end"}));
  EXPECT_EQ(s.Run("P GLCLEAR glFoo 5 C p"), (Calls{"begin points", "vertex 0 0 0", "end"}));
  EXPECT_EQ(s.Run("m 1 1 1 l x 1"), (Calls{"begin lines", "vertex 1 1 1", "vertex 0 1 0", "end"}));
  EXPECT_EQ(s.Run("\"c\" 255 0 0"), Calls{});  // no quoting in this language
}

TEST(Script3D, IncludesRunWithTheirOwnState) {
  Scene s;
  s.files["a.txt"] = "r 0 0 0 1 1 1 c 0 255 0 p 1 1 1";
  EXPECT_EQ(s.Run("r 0 0 0 2 2 2 c 255 0 0 x a.txt p 2 2 2 x missing.txt m 0 0 0"),
            (Calls{"color4 1 0 0 1", "color4 0 0 0 1", "color4 0 1 0 1", "begin points",
                   "vertex 0.5 0.5 0.5", "end", "begin points", "vertex 0.5 0.5 0.5", "end"}));
}

TEST(Script3D, IncludesAreBounded) {
  Scene s;
  s.files["self.txt"] = "p 0 0 0 x self.txt";
  s.Run("x self.txt");
  EXPECT_EQ(s.rec.Count("begin points"), static_cast<size_t>(Vo3DScript::kMaxDepth));

  // A file that includes itself several times would multiply by every level.
  s.files["fan.txt"] = "p 0 0 0 x fan.txt x fan.txt x fan.txt x fan.txt";
  s.Run("x fan.txt");
  EXPECT_EQ(s.rec.Count("begin points"), static_cast<size_t>(Vo3DScript::kMaxIncludes));
}

TEST(Script3D, ReadsOnlyRegularFilesWithinTheLimit) {
  char dir[] = "/tmp/vo3dscriptXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string file = std::string(dir) + "/s.txt", fifo = std::string(dir) + "/pipe";
  std::ofstream(file) << "p 1 1 1";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

  std::string text;
  EXPECT_TRUE(Vo3DScript::ReadFile(file, 100, &text));
  EXPECT_EQ(text, "p 1 1 1");
  EXPECT_FALSE(Vo3DScript::ReadFile(file, 6, &text));  // larger than the limit
  EXPECT_FALSE(Vo3DScript::ReadFile(dir, 100, &text));
  EXPECT_FALSE(Vo3DScript::ReadFile(fifo, 100, &text));  // and does not block
  EXPECT_FALSE(Vo3DScript::ReadFile("/dev/zero", 100, &text));
  EXPECT_FALSE(Vo3DScript::ReadFile(std::string(dir) + "/none", 100, &text));

  // Through the script, with the default reader.
  Vo3DRecorder rec;
  Vo3DScript script(rec);
  script.Run("x " + file + " x " + fifo);
  EXPECT_EQ(rec.Count("vertex 1 1 1"), 1u);

  unlink(file.c_str());
  unlink(fifo.c_str());
  rmdir(dir);
}
