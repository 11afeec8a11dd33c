#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <climits>
#include <string>

#include "VoGraphRecorder.h"
#include "VoGraphScript.h"
#include "VoScriptReader.h"

namespace {

// A 200 x 100 chart; runs script words straight after a paint of an empty script, so each
// test sees only the calls its own words make.
struct Chart {
  VoGraphScript g;
  VoGraphRecorder rec;
  Chart(int w = 200, int h = 100) { g.SetPixelBox(w, h); }
  std::vector<std::string> Run(const std::string& words) {
    rec.calls.clear();
    g.Run(rec, words);
    return rec.calls;
  }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(ScriptReader, WordsQuotesAndNumbers) {
  VoScriptReader in("a\tb\r\n\"x y\\\" z\"tail  c", true);
  EXPECT_EQ(in.WordsLeft(), 5u);
  EXPECT_EQ(in.Next(), "a");
  EXPECT_EQ(in.Next(), "b");
  EXPECT_EQ(in.Next(), "\"x y\\\" z\"");
  EXPECT_EQ(in.Next(), "tail");
  EXPECT_EQ(in.Next(), "c");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.Next(), "");
  EXPECT_EQ(in.Real(), 0.0);  // nothing left reads 0

  // Without quoting a quote is an ordinary character.
  VoScriptReader plain("\"a b\"", false);
  EXPECT_EQ(plain.WordsLeft(), 2u);

  struct {
    const char* word;
    double real;
    double comma;
    int integer;
  } cases[] = {
      {"1.5", 1.5, 1.5, 1},       {"-2", -2, -2, -2},          {"1e-3", 1e-3, 1e-3, 1},
      {"2,5", 2, 2.5, 2},         {"abc", 0, 0, 0},            {"2.7", 2.7, 2.7, 2},
      {"+7", 7, 7, 7},            {"nan", 0, 0, 0},            {"-", 0, 0, 0},
      {"99999999999", 99999999999.0, 99999999999.0, INT_MAX},
      {"-99999999999", -99999999999.0, -99999999999.0, INT_MIN},
      {"1e999", HUGE_VAL, HUGE_VAL, 1},  {"-1e999x", -HUGE_VAL, -HUGE_VAL, -1},
      {"1.5e-999", 0, 0, 1},             {"+-3", 0, 0, 0},
      {"3,5e2", 3, 350, 3},              {".5", 0.5, 0.5, 0},
      {"12abc", 12, 12, 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VoScriptReader::ParseReal(c.word, false), c.real) << c.word;
    EXPECT_EQ(VoScriptReader::ParseReal(c.word, true), c.comma) << c.word;
    EXPECT_EQ(VoScriptReader::ParseInt(c.word), c.integer) << c.word;
  }
}

TEST(GraphScript, DataToPixelMapping) {
  VoGraphScript g;
  g.SetPixelBox(200, 100);
  EXPECT_EQ(g.X(0), 0);
  EXPECT_EQ(g.X(1), 200);
  EXPECT_EQ(g.X(0.5), 100);
  EXPECT_EQ(g.Y(0), 100);  // data y grows upward
  EXPECT_EQ(g.Y(1), 0);
  EXPECT_EQ(g.Y(0.25), 75);
  // Clicks: the top-left pixel of a 0..1 chart is data (0, 1).
  EXPECT_EQ(g.DataX(0), 0.0);
  EXPECT_EQ(g.DataY(0), 1.0);
  EXPECT_DOUBLE_EQ(g.DataX(50), 0.25);

  g.SetRange(-120, -120, 120, 120);
  EXPECT_EQ(g.X(0), 100);
  EXPECT_EQ(g.Y(0), 50);
  EXPECT_DOUBLE_EQ(g.DataX(150), 60);

  // A zero-width range maps that axis to pixel 0; a zero-size box maps clicks to 0.
  g.SetRange(3, 0, 3, 1);
  EXPECT_EQ(g.X(7), 0);
  VoGraphScript empty;
  empty.SetPixelBox(0, 0);
  EXPECT_EQ(empty.DataX(10), 0.0);
  EXPECT_EQ(empty.DataY(10), 0.0);

  // Out-of-range values are clamped before they become pixels.
  g.SetRange(0, 0, 1e-300, 1);
  EXPECT_EQ(g.X(1e300), 4000000);
  EXPECT_EQ(g.X(-DBL_MAX), -4000000);
  EXPECT_EQ(VoGraphScript::ToPixel(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(VoGraphScript::ToPixel(std::numeric_limits<double>::infinity()), 4000000);
}

TEST(GraphScript, DrawingCommands) {
  Chart c;
  EXPECT_EQ(c.Run("m 0 0 l 1 1 l 1 0"), (Calls{"line 0 100 200 0", "line 200 0 200 100"}));
  EXPECT_EQ(c.g.GetCurrentX(), 1.0);
  EXPECT_EQ(c.Run("f 0.25 0.75 0.5 0.25"), (Calls{"rect 50 25 50 50"}));
  EXPECT_EQ(c.Run("ps 3 p 0.5 0.5"), (Calls{"ellipse 97 47 7 7"}));
  EXPECT_EQ(c.Run("r 0 0 10 10 l 5 5"), (Calls{"line 10 95 100 50"}));
  EXPECT_EQ(c.Run("r 0 0 1 1 poly 3 0 0 1 0 0.5 1"), (Calls{"poly 3 0,100 200,100 100,0"}));
  EXPECT_EQ(c.Run("poly 0 m 0.5 0.5 l 1 1"), (Calls{"line 100 50 200 0"}));  // 0 reads no pairs
  EXPECT_EQ(c.Run("poly -4 m 0 0"), Calls{});
  EXPECT_EQ(c.Run("clip 0.5 0.5 1 1"), (Calls{"clip 0 100 200 -100"}));  // integer arguments
  EXPECT_EQ(c.Run("unclip e 5 lw 3"), (Calls{"unclip", "pen 3"}));
}

TEST(GraphScript, ColoursAndFonts) {
  Chart c;
  EXPECT_EQ(c.Run("c 300 20 -1"), (Calls{"colour 44 20 255 255"}));  // low eight bits
  EXPECT_EQ(c.Run("o 128"), (Calls{"colour 44 20 255 128"}));
  EXPECT_EQ(c.Run("bc 1 2 3 bo 4 gridbc 5 6 7 gridbo 8"), Calls{});  // stored only
  EXPECT_EQ(c.g.GetBackgroundColour(), (VoRGBA{1, 2, 3, 4}));
  EXPECT_EQ(c.g.GetGridBackgroundColour(), (VoRGBA{5, 6, 7, 8}));
  EXPECT_EQ(c.Run("fs 12 fw 92 fs 0 fs -3 fw 91 fw -1 ft fw 5"),
            (Calls{"font 12 normal 44 20 255 128", "font 12 bold 44 20 255 128",
                   "font 6 bold 44 20 255 128", "font 6 bold 44 20 255 128",
                   "font 6 light 44 20 255 128", "font 6 light 44 20 255 128",
                   "font 6 light 44 20 255 128", "font 6 normal 44 20 255 128"}));
}

TEST(GraphScript, TextPlacement) {
  Chart c;  // recorder: 5 pixels a character, 10 high; "abcd" is 20 x 10
  struct {
    const char* words;
    const char* call;
  } cases[] = {
      {"al 0 3 t abcd 0.5 0.5", "text \"abcd\" 100 40 0.0000"},   // sits on the point
      {"al 0 0 t abcd 0.5 0.5", "text \"abcd\" 100 50 0.0000"},   // hangs below
      {"al 1 2 t abcd 0.5 0.5", "text \"abcd\" 80 45 0.0000"},    // right, middle
      {"al 2 0 t abcd 0.5 0.5", "text \"abcd\" 90 50 0.0000"},    // centred
      {"al 7 9 t abcd 0.5 0.5", "text \"abcd\" 100 50 0.0000"},   // unknown alignments
      {"rot 90 al 1 3 t abcd 0.5 0.5", "text \"abcd\" 90 70 1.5708"},
      {"rot 90 al 2 2 t abcd 0.5 0.5", "text \"abcd\" 95 60 1.5708"},
      {"rot 45 al 0 0 t abcd 0.5 0.5", "text \"abcd\" 100 50 0.7854"},
      {"rot 0 al 0 0 t \"two words\" 0 1", "text \"two words\" 0 0 0.0000"},
      {"t \"a \\\" quote\" 0 1", "text \"a \\\" quote\" 0 0 0.0000"},
  };
  for (const auto& t : cases) EXPECT_EQ(c.Run(t.words), Calls{t.call}) << t.words;
  // A text wholly outside the chart is not drawn; one reaching into it is.
  EXPECT_EQ(c.Run("rot 0 al 0 0 t abcd 5 5"), Calls{});
  EXPECT_EQ(c.Run("rot 90 al 0 0 t abcd -1 0.5"), Calls{});
  EXPECT_EQ(c.Run("rot 0 al 0 0 t abcd -0.05 0.5"), Calls{"text \"abcd\" -9 50 0.0000"});
}

TEST(GraphScript, CommentsUnknownWordsAndMissingArguments) {
  Chart c;
  // A comment runs to the end of its line only, also when the comment word ends the line.
  EXPECT_EQ(c.Run("# l 1 1\nm 0 0 l 1 1"), (Calls{"line 0 100 200 0"}));
  EXPECT_EQ(c.Run("#\nl 0 0"), (Calls{"line 200 0 0 100"}));
  EXPECT_EQ(c.Run("#note\r\nl 1 1"), (Calls{"line 0 100 200 0"}));
  EXPECT_EQ(c.Run("m 0 0 # l 1 1"), Calls{});
  // Unknown words are skipped alone; their would-be arguments are then read as commands.
  EXPECT_EQ(c.Run("show L 5 m 0 0 l 1 1"), (Calls{"line 0 100 200 0"}));
  // A word that is no number reads 0, and so do missing words at the end.
  EXPECT_EQ(c.Run("m 1 1 l x 1"), (Calls{"line 200 0 0 0"}));
  EXPECT_EQ(c.Run("m 1 1 l"), (Calls{"line 200 0 0 100"}));
  EXPECT_EQ(c.Run("c 7"), (Calls{"colour 7 0 0 255"}));
  EXPECT_EQ(c.Run("grid off"), Calls{});
  EXPECT_FALSE(c.g.IsGridShown());
  EXPECT_EQ(c.Run("grid on"), Calls{});
  EXPECT_TRUE(c.g.IsGridShown());
}

TEST(GraphScript, PolyCountIsBoundedByTheScript) {
  Chart c;
  // A huge count reads only as many points as words are left, the missing ones as 0.
  Calls calls = c.Run("poly 2000000000 1 1 0 1 0");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "poly 5 200,0 0,0 0,100 0,100 0,100");
}

TEST(GraphScript, GridOnAHalfEmptyRange) {
  // Range -5..5 without a grid range: the grid covers the upper-right quarter, step 0.1.
  Chart c;
  c.g.ShowGrid(true);
  c.Run("r -5 -5 5 5 clear");
  const VoGraphScript::Range& g = c.g.GetGridRange();
  EXPECT_EQ(g.x0, 0);
  EXPECT_EQ(g.y0, 0);
  EXPECT_EQ(g.x1, 5);
  EXPECT_EQ(g.y1, 5);
  const Calls rects = c.rec.Calls("rect");
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0], "rect 0 0 200 100");    // background
  EXPECT_EQ(rects[1], "rect 100 0 100 50");   // grid background, the upper-right quarter
  // 49 lines an axis plus the four lines of the quarter's frame.
  EXPECT_EQ(c.rec.Calls("line").size(), 49u * 2 + 4);
  EXPECT_EQ(c.rec.Calls("line").back(), "line 200 50 100 50");
}

TEST(GraphScript, GridSteps) {
  struct {
    const char* range;
    size_t lines;  // both axes, with the window outline
  } cases[] = {
      {"r 0 0 1 1", 9 + 9 + 4},
      {"r 0 0 100 100", 9 + 9 + 4},
      {"r 0 0 5 50", 4 + 49 + 4},  // decades 0 and 1 differ by one: step 1 on both axes
  };
  for (const auto& t : cases) {
    Chart c;
    c.Run(std::string(t.range) + " clear");
    EXPECT_EQ(c.rec.Calls("line").size(), t.lines) << t.range;
  }
  // Grey 64 at zero, 128 every tenth line, 192 between, with the drawing colour's alpha.
  Chart c;
  c.Run("o 100 r -1 -1 2 2 gridrange -1 -1 2 2 clear");
  const Calls colours = c.rec.Calls("colour");
  auto count = [&](const char* s) { return std::count(colours.begin(), colours.end(), s); };
  EXPECT_EQ(count("colour 64 64 64 100"), 2);
  EXPECT_EQ(count("colour 128 128 128 100"), 2);
  EXPECT_EQ(count("colour 192 192 192 100"), 2 * 27);
}

TEST(GraphScript, GridStaysBoundedOnExtremeRanges) {
  const char* scripts[] = {
      "r 1e300 0 1.0000001e300 1 clear",  "r -1e308 -1e308 1e308 1e308 clear",
      "r 1e17 1e17 1.00000000000001e17 2e17 clear", "r 0 0 1e-320 1e-320 clear",
      "r 0 0 inf 1 clear", "gridrange 0 0 -inf inf clear",
  };
  for (const char* s : scripts) {
    Chart c;
    c.Run(s);
    EXPECT_LT(c.rec.calls.size(), 2100u) << s;
  }
}

TEST(GraphScript, PaintResetsAndKeepsState) {
  VoGraphScript g;
  g.SetPixelBox(200, 100);
  VoGraphRecorder rec;
  g.ShowGrid(false);
  g.Paint(rec, "c 10 20 30 lw 2 r 0 0 10 10 ps 5 bc 1 1 1");
  // What the run left stays: range for clicks, stored colours, pen width.
  EXPECT_EQ(g.GetRange().x1, 10);
  EXPECT_EQ(g.GetDrawColour(), (VoRGBA{10, 20, 30, 255}));
  rec.calls.clear();
  g.Paint(rec, "p 0.5 0.5 o 9");
  // The next paint clears with the old background and pen, then resets range and point size.
  EXPECT_EQ(rec.calls, (Calls{"font 6 normal 0 0 0 255", "pen 2", "colour 0 0 0 255",
                              "colour 1 1 1 255", "rect 0 0 200 100", "colour 0 0 0 255",
                              "ellipse 98 48 5 5", "colour 10 20 30 9"}));
}

TEST(GraphScript, BackgroundImage) {
  Chart c;
  c.g.ShowGrid(true);
  c.g.SetImage(0.5, 1, 80, 40);
  c.Run("clear");
  // With an image the grid draws no grid background.
  EXPECT_EQ(c.rec.Calls("rect"), (Calls{"rect 0 0 200 100"}));
  EXPECT_EQ(c.rec.Calls("image"), (Calls{"image 100 0 80 40"}));
  c.g.ResizeImage(-80, 10);
  c.Run("clear");
  EXPECT_TRUE(c.rec.Calls("image").empty());  // a drawn size of 0 draws nothing
  c.g.RemoveImage();
  EXPECT_FALSE(c.g.HasImage());
}

TEST(GraphScript, ResumeGivesANewCanvasWhatTheLastRunLeft) {
  Chart c;
  VoGraphRecorder later;
  c.Run("c 255 0 0 lw 4 fs 9 fw 92 c 1 2 3 clip 0 0 1 1");
  c.g.Resume(later);
  EXPECT_EQ(later.calls, (Calls{"pen 4", "colour 1 2 3 255", "font 9 bold 1 2 3 255",
                                "clip 0 100 200 -100"}));

  // A paint starts unclipped and black; "ft" gives text the stored colour, not the pen's.
  c.g.ShowGrid(false);
  c.g.BeginPaint(c.rec);
  c.Run("ft");
  later.calls.clear();
  c.g.Resume(later);
  EXPECT_EQ(later.calls, (Calls{"pen 4", "colour 0 0 0 255", "font 6 normal 1 2 3 255"}));
  c.Run("clip 0 0 1 1 unclip");
  later.calls.clear();
  c.g.Resume(later);
  EXPECT_EQ(later.calls.size(), 3u) << "no clip after unclip";
}

TEST(GraphScript, ALimitStopsAtACommandAndTheRestDrawsOn) {
  const std::string script = "m 0 0 l 1 1 \"# t\" c 1 2 3 # l 5 5\n t \"a b\" 0.5 0.5 l 0 1";
  Chart whole, parts;
  const Calls all = whole.Run(script);
  Calls drawn;
  size_t at = 0;
  for (size_t limit : {1, 7, 9, 30}) {
    parts.rec.calls.clear();
    const std::string_view rest = std::string_view(script).substr(at);
    const size_t stop = parts.g.Run(parts.rec, rest, limit);
    ASSERT_LE(stop, rest.size());
    drawn.insert(drawn.end(), parts.rec.calls.begin(), parts.rec.calls.end());
    at += stop;
  }
  parts.rec.calls.clear();
  EXPECT_EQ(parts.g.Run(parts.rec, std::string_view(script).substr(at)), script.size() - at);
  drawn.insert(drawn.end(), parts.rec.calls.begin(), parts.rec.calls.end());
  EXPECT_EQ(drawn, all);
  EXPECT_EQ(all.size(), 4u);  // two lines, the colour, the text
  EXPECT_EQ(Chart().g.Run(whole.rec, "m 0 0 l 1 1", 1), 6u) << "where the second command starts";
}
