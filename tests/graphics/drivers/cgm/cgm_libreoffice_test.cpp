// tests/graphics/drivers/cgm/cgm_libreoffice_test.cpp: binary metafiles
// written by the driver (from fixed streams and through the kernel's own
// routines) are first read unaltered by the test's own reader of the binary
// encoding (every element one of the standard's, the header as written),
// then converted to PDF by LibreOffice in one run; the PDFs hold the texts
// drawn (pdftotext) and ink where the drawing put it (pdftoppm).
//
// What the test changes before converting: LibreOffice refuses a metafile
// whose MAXIMUM COLOUR INDEX is 32767, as the header declares it (the
// standard allows any value of the colour index precision), so the copies
// given to LibreOffice have that one value set to 255; nothing else is
// changed. It also stops at an element whose parameters come in partitions
// (the partitioned polygon comes last and is checked by the test's own
// reader in the drawing tests), takes its own colours for the indices
// whatever the COLOUR TABLE says (index 1 is white there: these drawings
// draw in colours 2 to 4), draws no POLYMARKER, and refuses a file with a
// text whose CHARACTER ORIENTATION is turned off the horizontal: no drawing
// here has one (rotated texts are checked by the readers of the three
// encodings).
#include <cmath>
#include <filesystem>
#include <fstream>

#include "cgm_support.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "platform/os_system.h"

namespace wr::test {
namespace {

// A place of the plot (VDC) that must show ink, or must not.
struct Spot {
  double x, y;
  bool ink;
};

struct Drawing {
  std::string name;
  std::vector<std::string> texts;
  std::vector<Spot> spots;
};

// A grey page of a PGM file.
struct Page {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  int at(int x, int y) const { return px[static_cast<std::size_t>(y * w + x)]; }
};

Page readPgm(const std::string& path) {
  Page p;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int max = 0;
  in >> magic >> p.w >> p.h >> max;
  in.get();
  p.px.resize(static_cast<std::size_t>(p.w * p.h));
  in.read(reinterpret_cast<char*>(p.px.data()), static_cast<std::streamsize>(p.px.size()));
  if (magic != "P5" || !in) p.w = p.h = 0;
  return p;
}

// The file read unaltered: every element one of the standard's, from BEGIN
// METAFILE to END METAFILE, and the header's MAXIMUM COLOUR INDEX 32767.
void expectMetafile(const std::string& f) {
  const std::vector<BinElement> elements = binaryElements(f);
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(isoNameOf(elements.front()), "BEGIN METAFILE");
  EXPECT_EQ(isoNameOf(elements.back()), "END METAFILE");
  int maxima = 0;
  for (const BinElement& e : elements) {
    EXPECT_NE(isoNameOf(e), "?") << e.cls << " " << e.id << " at " << e.offset;
    if (isoNameOf(e) != "MAXIMUM COLOUR INDEX") continue;
    ++maxima;
    ASSERT_EQ(e.params.size(), 2u);
    EXPECT_EQ(be16(e.params, 0), 32767);
  }
  EXPECT_EQ(maxima, 1);
}

// The copy for LibreOffice: MAXIMUM COLOUR INDEX set to 255 (see above).
std::string forLibreOffice(std::string f) {
  for (const BinElement& e : binaryElements(f)) {
    if (e.cls == 1 && e.id == 9) {
      f[e.offset + 2] = 0;
      f[e.offset + 3] = static_cast<char>(255);
    }
  }
  return f;
}

// Non-metric plots 2.0 by 1.0 on a white background (wider than the slide
// the import places them on, so that they fit it whole); every drawing
// gets a frame just inside the plot, whose ink on the page gives the scale.
constexpr float kW = 2.0f;
constexpr float kIn = 0.02f;
const Options kPlot{.variant = 3, .width = 200, .height = 100, .scheme = 1};

Stream frame() {
  return {colourIndex(4), move(kIn, kIn), draw(kW - kIn, kIn), draw(kW - kIn, 1 - kIn), draw(kIn, 1 - kIn), draw(kIn, kIn)};
}

Stream textAt(float x, float y, const std::string& t, float height) {
  return {inlineCmd(8, 12, 2), inlineCmd(8, 13, 0), realCmd(4, 7, {0.7f, 0.5f}), move(x, y),
          point(9, x, y + 2 * height), point(5, x + 0.7f * 2 * height * static_cast<float>(t.size()), y),
          textCmd(t)};
}

Stream filled(int style, float x0, float y0, float x1, float y1) {
  return {inlineCmd(8, 11, style), move(x0, y0), draw(x1, y0), draw(x1, y1), draw(x0, y1), draw(x0, y0),
          inlineCmd(8, 11, 0)};
}

class CgmLibreOffice : public CgmTest {
 protected:
  // Reads the file as written, then writes the copy for LibreOffice.
  void write(const std::string& name, const std::string& bytes) {
    SCOPED_TRACE(name);
    expectMetafile(bytes);
    std::ofstream(dir_.file("lo/" + name), std::ios::binary) << forLibreOffice(bytes);
  }
};

TEST_F(CgmLibreOffice, ConvertsEveryBinaryFileWithItsMaximumColourIndexSetTo255) {
  std::filesystem::create_directories(dir_.file("lo"));
  std::vector<Drawing> drawings;

  // lines in colours, widths and types, markers and texts
  write("lines.cgm", run(kPlot, joined({frame(),
                                        {colourIndex(2), inlineCmd(8, 2, 255), move(0.2f, 0.2f), draw(1.6f, 0.2f)},
                                        {colourIndex(4), inlineCmd(8, 1, 3), move(0.2f, 0.8f), draw(1.6f, 0.8f)},
                                        {realCmd(4, 6, {0.03f}), move(0.9f, 0.5f), inlineCmd(8, 0, 4)},
                                        textAt(0.6f, 0.4f, "SIGNIFICANT HEIGHT", 0.03f)})));
  drawings.push_back({"lines", {"SIGNIFICANT HEIGHT"}, {{0.9, 0.2, true}, {0.9, 0.65, false}, {0.3, 0.2, true}}});

  // fills: solid, built-in pattern, user pattern, hatch; a circle, a cell row
  std::vector<int> cells{600, 400};
  for (int k = 0; k < 40; ++k) cells.push_back(k % 2 ? 2 : 4);
  write("fills.cgm",
        run(kPlot, joined({frame(), {colourIndex(3)}, filled(1, 0.1f, 0.1f, 0.5f, 0.5f), filled(131, 0.6f, 0.1f, 1.0f, 0.5f),
                           {intCmd(11, 2, {3, 2, 2, 1, 0, 0, 1})}, filled(3, 1.1f, 0.1f, 1.5f, 0.5f),
                           {inlineCmd(12, 1, 1)}, filled(130, 0.1f, 0.6f, 0.5f, 0.9f),
                           {colourIndex(2), move(1.0f, 0.75f), point(9, 0.85f, 0.75f), point(5, 1.0f, 0.75f),
                            inlineCmd(8, 8, 0)},
                           {intCmd(11, 6, cells)}, textAt(1.2f, 0.8f, "FILLS", 0.03f)})));
  drawings.push_back({"fills", {"FILLS"}, {{0.3, 0.3, true}, {0.55, 0.3, false}, {0.85, 0.75, false},
                                           {0.70, 0.75, true}}});

  // texts in two sizes and an arc
  write("texts.cgm",
        run(kPlot, joined({frame(), textAt(0.6f, 0.2f, "RESPONSE", 0.06f),
                           textAt(0.6f, 0.5f, "Wave \"period\"", 0.03f),
                           {inlineCmd(8, 1, 1), move(1.5f, 0.5f), point(9, 1.3f, 0.5f), point(5, 1.3f, 0.7f),
                            inlineCmd(8, 9, 0)}})));
  drawings.push_back({"texts", {"RESPONSE", "Wave \"period\""}, {{1.5, 0.5, true}, {1.3, 0.5, false}}});

  // a metric plot of two pictures
  const Options metric{.variant = 3, .metric = 1, .width = 32, .height = 18, .scheme = 1};
  write("metric.cgm", run(metric, [] {
          Stream s = joined({{move(0.1f, 0.1f), draw(1.7f, 0.9f)}, textAt(0.6f, 0.5f, "FIRST PICTURE", 0.03f)});
          s.push_back(newPicture(0));
          const Stream second = joined({textAt(0.6f, 0.5f, "SECOND PICTURE", 0.03f)});
          s.insert(s.end(), second.begin(), second.end());
          return s;
        }()));
  drawings.push_back({"metric", {"FIRST PICTURE", "SECOND PICTURE"}, {}});

  // a polygon of 5000 vertices, partitioned, after a frame and a text
  Stream big = joined({frame(), textAt(1.3f, 0.1f, "PARTITIONED", 0.03f)});
  big.pop_back();
  big.insert(big.end(), {colourIndex(3), inlineCmd(8, 11, 1), move(0.9f, 0.5f)});
  for (int k = 1; k <= 5000; ++k) {
    const double a = 2 * M_PI * k / 5000;
    big.push_back(draw(static_cast<float>(0.9 + 0.3 * std::cos(a)), static_cast<float>(0.5 + 0.3 * std::sin(a))));
  }
  big.insert(big.end(), {inlineCmd(8, 11, 0), endSequence()});
  write("partitioned.cgm", run(kPlot, big));
  drawings.push_back({"partitioned", {"PARTITIONED"}, {{kIn, 0.5, true}, {1.5, 0.5, false}}});

  // through the kernel: a device opened with its options, a picture of a
  // polyline, a filled polygon, markers and a text
  {
    resetCgmDriverForTest();
    registerCgmDriver();
    const int fd = OPNFIL(1, dir_.file("kernel.cgm"));
    ASSERT_GE(fd, 0);
    const std::array<int, 8> options{fd, 0, 3, 0, 0, 200, 100, 1};
    ASSERT_EQ(NITOPT(options, 8), 0);
    ASSERT_EQ(NITDEV(335), 0);
    ASSERT_EQ(SOFCHA(0), 0);
    ASSERT_EQ(BGNPIC(1), 0);
    const std::array<float, 4> win{0, kW, 0, 1};
    ASSERT_EQ(WINDW(win), 0);
    COTIND(4);
    LINE(kIn, kIn, 0);
    LINE(kW - kIn, kIn, 1);
    LINE(kW - kIn, 1 - kIn, 1);
    LINE(kIn, 1 - kIn, 1);
    LINE(kIn, kIn, 1);
    LINE(0.1f, 0.1f, 0);
    LINE(1.6f, 0.1f, 1);
    LINE(1.6f, 0.9f, 1);
    const std::array<float, 3> px{0.2f, 0.6f, 0.6f}, py{0.3f, 0.3f, 0.7f};
    COTIND(2);
    POLY(px, py, 3, 1);
    COTIND(4);
    LINE(1.2f, 0.5f, 0);
    MARKER(2);
    CSIZES(0.03f, 0.05f);
    LINE(0.9f, 0.8f, 0);
    CHARC("KERNEL TEXT");
    ASSERT_EQ(ENDPIC(), 0);
    ASSERT_EQ(RLSDEV(335), 0);
    EXPECT_EQ(CIOCLF(fd), 0);
    write("kernel.cgm", readFile(dir_.file("kernel.cgm")));
    drawings.push_back({"kernel", {"KERNEL TEXT"}, {{0.5, 0.4, true}, {0.3, 0.6, false}}});
  }

  std::string command = "soffice -env:UserInstallation=file://" + dir_.file("profile") +
                        " --headless --convert-to pdf --outdir '" + dir_.file("lo") + "'";
  for (const Drawing& d : drawings) command += " '" + dir_.file("lo/" + d.name + ".cgm") + "'";
  const ProgramOutput conv = runWithInput(command, "");
  ASSERT_EQ(conv.code, 0) << conv.out;

  for (const Drawing& d : drawings) {
    SCOPED_TRACE(d.name);
    const std::string pdf = dir_.file("lo/" + d.name + ".pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << conv.out;
    const ProgramOutput text = runWithInput("pdftotext -layout '" + pdf + "' -", "");
    ASSERT_EQ(text.code, 0) << text.out;
    for (const std::string& t : d.texts) EXPECT_NE(text.out.find(t), std::string::npos) << t << "\n" << text.out;
    if (d.spots.empty()) continue;
    const ProgramOutput png = runWithInput("pdftoppm -gray -r 100 -f 1 -l 1 '" + pdf + "' lo/" + d.name, "");
    ASSERT_EQ(png.code, 0) << png.out;
    const Page page = readPgm(dir_.file("lo/" + d.name + "-1.pgm"));
    ASSERT_GT(page.w, 0);
    // the frame's ink: the plot's border on the page
    int x0 = page.w, x1 = -1, y0 = page.h, y1 = -1;
    for (int y = 0; y < page.h; ++y)
      for (int x = 0; x < page.w; ++x)
        if (page.at(x, y) < 230) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    ASSERT_GT(x1, x0);
    for (const Spot& s : d.spots) {
      const int x = x0 + static_cast<int>(std::lround((s.x - kIn) / (kW - 2 * kIn) * (x1 - x0)));
      const int y = y1 - static_cast<int>(std::lround((s.y - kIn) / (1 - 2 * kIn) * (y1 - y0)));
      int darkest = 255;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) darkest = std::min(darkest, page.at(x + dx, y + dy));
      if (s.ink) {
        EXPECT_LT(darkest, 230) << "no ink at " << s.x << ", " << s.y;
      } else {
        EXPECT_GT(darkest, 245) << "ink at " << s.x << ", " << s.y;
      }
    }
  }
}

}  // namespace
}  // namespace wr::test
