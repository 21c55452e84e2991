// tests/app/display_process_test.cpp: DISPLAY in line mode on the boxes of
// examples/box.OIF, each graph into a plot file of its own, once as SVG and
// once as PostScript: the barge's heave (amplitude against angular
// frequency, period, wave length and frequency of encounter; phase and
// amplitude; real and imaginary parts), its long-term response, an element
// of its added mass, its response spectrum and short-term response, and the
// surface of a second-order force of the box. Every SVG file is validated by
// xmllint against the SVG 1.1 DTD and drawn by rsvg-convert, every
// PostScript file drawn by Ghostscript inside its own bounding box (which
// holds all of its ink). The curves are read back from
// the SVG files: their points, mapped back to data through the labels of
// the axes, are checked against the stored values read through the session
// driver, T = 2 pi / w, lambda = 2 pi g / w^2 (deep water) and
// w_e = w + w^2 U cos(beta) / g, and against the box model's added mass.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"
#include "tools/box/box_model.h"

namespace wr::test {
namespace {

namespace bx = wr::box;
constexpr double kPi = 3.14159265358979;
constexpr double kG = 9.81;

using Point = std::pair<double, double>;

// ---- reading an SVG plot file ----

struct SvgText {
  double x = 0, y = 0;
  bool rotated = false;
  std::string anchor, text;
};
// One picture of the file (a display): its texts and the polylines of its
// paths (each move starts one).
struct SvgPicture {
  std::vector<SvgText> texts;
  std::vector<std::vector<Point>> lines;
  bool has(const std::string& text) const {
    return std::any_of(texts.begin(), texts.end(), [&](const SvgText& t) { return t.text == text; });
  }
};

// The polylines of a path's data: M, m, L, l, H, h, V, v and Z.
void readPath(const std::string& d, std::vector<std::vector<Point>>& lines) {
  std::istringstream in(d);
  char command = 'M';
  double x = 0, y = 0;
  Point start{0, 0};
  auto number = [&in](double& v) {
    in >> std::ws;
    const int c = in.peek();
    if (c == EOF || std::isalpha(c)) return false;
    return static_cast<bool>(in >> v);
  };
  while (in >> std::ws && in.peek() != EOF) {
    if (std::isalpha(in.peek())) in >> command;
    double a = 0, b = 0;
    switch (command) {
      case 'M':
      case 'm':
        if (!number(a) || !number(b)) return;
        x = command == 'm' ? x + a : a;
        y = command == 'm' ? y + b : b;
        lines.push_back({{x, y}});
        start = {x, y};
        command = command == 'm' ? 'l' : 'L';
        break;
      case 'L':
      case 'l':
        if (!number(a) || !number(b)) return;
        x = command == 'l' ? x + a : a;
        y = command == 'l' ? y + b : b;
        lines.back().push_back({x, y});
        break;
      case 'H':
      case 'h':
        if (!number(a)) return;
        x = command == 'h' ? x + a : a;
        lines.back().push_back({x, y});
        break;
      case 'V':
      case 'v':
        if (!number(a)) return;
        y = command == 'v' ? y + a : a;
        lines.back().push_back({x, y});
        break;
      case 'Z':
      case 'z':
        lines.back().push_back(start);
        std::tie(x, y) = start;
        command = 'M';
        break;
      default: return;
    }
  }
}

std::vector<SvgPicture> readSvg(const std::string& file) {
  const std::string svg = readFile(file);
  std::vector<SvgPicture> pictures;
  static const std::regex group(R"re(<g id="\d+")re");
  static const std::regex text(
      R"re(<g transform="translate\((-?[\d.]+),(-?[\d.]+)\)( rotate\(-90\))?" >\s*<text ([^>]*)>\s*([^<]*?)\s*</text>)re");
  static const std::regex anchor(R"re(text-anchor="(\w+)")re");
  static const std::regex path(R"re(<path [^>]*\bd="([^"]*)")re");
  std::vector<std::size_t> starts;
  for (std::sregex_iterator it(svg.begin(), svg.end(), group), end; it != end; ++it)
    starts.push_back(static_cast<std::size_t>(it->position()));
  starts.push_back(svg.size());
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
    const std::string part = svg.substr(starts[k], starts[k + 1] - starts[k]);
    SvgPicture p;
    for (std::sregex_iterator it(part.begin(), part.end(), text), end; it != end; ++it) {
      SvgText t{std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3].matched, "", (*it)[5]};
      std::smatch a;
      const std::string attributes = (*it)[4];
      if (std::regex_search(attributes, a, anchor)) t.anchor = a[1];
      p.texts.push_back(t);
    }
    for (std::sregex_iterator it(part.begin(), part.end(), path), end; it != end; ++it) {
      // A long line goes on in the next path, from the point it stopped at.
      std::vector<std::vector<Point>> lines;
      readPath((*it)[1], lines);
      if (!p.lines.empty() && !lines.empty() && p.lines.back().back() == lines.front().front()) {
        p.lines.back().insert(p.lines.back().end(), lines.front().begin() + 1, lines.front().end());
        lines.erase(lines.begin());
      }
      p.lines.insert(p.lines.end(), lines.begin(), lines.end());
    }
    pictures.push_back(p);
  }
  return pictures;
}

// The picture of a file that holds the text (the first when several do).
SvgPicture pictureWith(const std::string& file, const std::string& text) {
  for (const SvgPicture& p : readSvg(file))
    if (p.has(text)) return p;
  ADD_FAILURE() << file << " has no picture with " << text;
  return {};
}

bool isNumber(const std::string& s, double& v) {
  std::istringstream in(s);
  return static_cast<bool>(in >> v) && (in >> std::ws).eof();
}

// The map of one axis from data to the file: position = a value + b, fitted
// to the numeric labels of the axis (x: upright, y: turned).
struct AxisMap {
  double a = 0, b = 0, low = 0, high = 0;
  double data(double position) const { return (position - b) / a; }
};
AxisMap axisOf(const SvgPicture& p, bool y) {
  std::vector<Point> labels;  // value, position
  for (const SvgText& t : p.texts) {
    double v = 0;
    if (t.rotated == y && t.anchor == "middle" && isNumber(t.text, v)) labels.push_back({v, y ? t.y : t.x});
  }
  AxisMap m;
  if (labels.size() < 2) {
    ADD_FAILURE() << "no labels of the " << (y ? "Y" : "X") << " axis";
    return m;
  }
  double sv = 0, sp = 0, svv = 0, svp = 0;
  for (const auto& [v, pos] : labels) {
    sv += v;
    sp += pos;
    svv += v * v;
    svp += v * pos;
  }
  const double n = static_cast<double>(labels.size());
  m.a = (n * svp - sv * sp) / (n * svv - sv * sv);
  m.b = (sp - m.a * sv) / n;
  const auto [lo, hi] = std::minmax_element(labels.begin(), labels.end());
  m.low = lo->first;
  m.high = hi->first;
  return m;
}

// The curves of n points of a picture, as data (in the order drawn).
std::vector<std::vector<Point>> curvesOf(const SvgPicture& p, std::size_t n) {
  const AxisMap x = axisOf(p, false), y = axisOf(p, true);
  std::vector<std::vector<Point>> out;
  for (const auto& line : p.lines) {
    if (line.size() != n) continue;
    std::vector<Point> c;
    for (const auto& [px, py] : line) c.push_back({x.data(px), y.data(py)});
    out.push_back(c);
  }
  return out;
}

// The points of a curve agree with the expected ones, both sorted by x,
// within a fraction of the axes' label ranges.
void expectCurve(std::vector<Point> got, std::vector<Point> want, const SvgPicture& p) {
  ASSERT_EQ(got.size(), want.size());
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  const AxisMap x = axisOf(p, false), y = axisOf(p, true);
  const double dx = 0.003 * (x.high - x.low), dy = 0.003 * (y.high - y.low);
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, want[i].first, dx) << i;
    EXPECT_NEAR(got[i].second, want[i].second, dy) << i;
  }
}

class DisplayProcessTest : public BoxProcessTest {
 protected:
  static ProgramOutput session(const std::string& lines, bool fresh) {
    {
      std::ofstream f("run.cmd", std::ios::binary | std::ios::trunc);
      f << lines;
    }
    return runWithInput(std::string(WR_PROGRAM) + " /NAME=PLOTS /STATUS=" + (fresh ? "NEW" : "OLD") +
                            " /COMMAND-FILE=run.cmd /FORCED-EXIT=ON -L",
                        "");
  }
  static std::string driver(const std::string& actions) {
    return runWithInput(std::string(WR_SESSION_DRIVER) + " /NAME=PLOTS /STATUS=OLD -L -- " + actions, "").out;
  }
  // The values after ", word " in the line of the driver's output that
  // starts with head.
  static std::vector<double> numbers(const std::string& out, const std::string& head, const std::string& word) {
    return numbersAfter(lineHolding(out, head), ", " + word + " ");
  }
  struct Case {
    std::vector<double> w;
    std::vector<std::complex<double>> h;
  };
  static Case heave(double froude) {
    std::ostringstream a;
    a << "variable BARGE HEAVE 0 " << froude;
    const std::string out = driver(a.str()), head = "variable BARGE HEAVE: status 0";
    Case c;
    c.w = numbers(out, head, "freq");
    const auto re = numbers(out, head, "re"), im = numbers(out, head, "im");
    EXPECT_EQ(c.w.size(), static_cast<std::size_t>(bx::kFrequencies)) << out;
    for (std::size_t i = 0; i < c.w.size() && i < re.size() && i < im.size(); ++i) c.h.push_back({re[i], im[i]});
    return c;
  }
  // The graphs of the displays, each into the plot file of its name.
  static std::string displays(const std::string& format) {
    return "SET PLOT FORMAT " + format +
           " ;\n"
           "SET DISPLAY DESTINATION FILE ;\n"
           "SET PLOT FILE : RVW ;\n"
           "DEFINE PRESENTATION-OPTION ABSCISSA-AXIS ANGULAR-FREQUENCY\n"
           "DEFINE PRESENTATION-OPTION RESPONSE-VARIABLE ORDINATE-VALUES AMPLITUDE\n"
           "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n"
           "SET PLOT FILE : RVT ;\n"
           "DEFINE PRESENTATION-OPTION ABSCISSA-AXIS PERIOD\n"
           "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n"
           "SET PLOT FILE : RVL ;\n"
           "DEFINE PRESENTATION-OPTION ABSCISSA-AXIS WAVE-LENGTH\n"
           "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n"
           "SET PLOT FILE : RVE ;\n"
           "DEFINE PRESENTATION-OPTION ABSCISSA-AXIS ENCOUNTER-FREQUENCY\n"
           "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0.164873 )\n"
           "SET PLOT FILE : RVP ;\n"
           "DEFINE PRESENTATION-OPTION ABSCISSA-AXIS ANGULAR-FREQUENCY\n"
           "DEFINE PRESENTATION-OPTION RESPONSE-VARIABLE ORDINATE-VALUES PHASE-AMPLITUDE\n"
           "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n"
           "SET PLOT FILE : RVR ;\n"
           "DEFINE PRESENTATION-OPTION ABSCISSA-AXIS WAVE-LENGTH\n"
           "DEFINE PRESENTATION-OPTION RESPONSE-VARIABLE ORDINATE-VALUES REAL-IMAGINARY\n"
           "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n"
           "DEFINE PRESENTATION-OPTION RESPONSE-VARIABLE ORDINATE-VALUES AMPLITUDE\n"
           "DEFINE PRESENTATION-OPTION ABSCISSA-AXIS ANGULAR-FREQUENCY\n"
           "SET PLOT FILE : LTR ;\n"
           "DISPLAY LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE ) LOG-Q ( 0 ) ( 0 )\n"
           "SET PLOT FILE : MAT ;\n"
           "DISPLAY MATRIX ADDED-MASS ( BARGE ) ( 33 )\n"
           "SET PLOT FILE : RSP ;\n"
           "DISPLAY RESPONSE-SPECTRUM ( 1 )\n"
           "SET PLOT FILE : STR ;\n"
           "DISPLAY SHORT-TERM-RESPONSE ( 1 )\n"
           "SELECT DATA-SET BOX\n"
           "SET PLOT FILE : SRF ;\n"
           "DISPLAY RESPONSE-VARIABLE SECOND-ORDER SURFACE FRCDIF3 0 0\n"
           "SELECT DATA-SET BARGE\n";
  }
  static inline const std::vector<std::string> kFiles{"RVW", "RVT", "RVL", "RVE", "RVP", "RVR",
                                                       "LTR", "MAT", "RSP", "STR", "SRF"};
};

TEST_F(DisplayProcessTest, EachDisplayIsAPlotFileWhoseCurvesAreTheStoredValues) {
  const ProgramOutput setUp = session(
      "FILE READ OIF-FORMATTED 'examples/' 'box'\n"
      "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
      "CREATE RESPONSE-SPECTRUM ( HEAVE ) ( 0 ) ( WS1 ) NONE\n"
      "CREATE SHORT-TERM-RESPONSE ( HEAVE ) ( 0 ) WS 1 1 NONE\n"
      "ASSIGN WAVE-STATISTICS 0 HLX-NA\n"
      "ASSIGN WAVE-DIRECTION-PROBABILITY 0 1.0\n"
      "CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE ) ( 0 )\n"
      // Texts as texts in the plot files, so that the labels can be read.
      "SET DRAWING CHARACTER-TYPE HARDWARE ;\n",
      true);
  ASSERT_EQ(setUp.code, 0) << setUp.out;
  for (const std::string format : {"SVG", "POSTSCRIPT"}) {
    const ProgramOutput r = session(displays(format), false);
    ASSERT_EQ(r.code, 0) << r.out;
    // (One short-term response is one point: its axes are widened, with a
    // warning.)
    expectNoErrorLines(r.out, "SET PLOT FORMAT", "**");
    // Nothing refused: every display was journalled.
    EXPECT_EQ(missingInOrder(journalCommandLines(readFile("PLOTS.JNL")),
                             {"DISPLAY RESPONSE-VARIABLE", "DISPLAY LONG-TERM-RESPONSE", "DISPLAY MATRIX",
                              "DISPLAY RESPONSE-SPECTRUM", "DISPLAY SHORT-TERM-RESPONSE",
                              "DISPLAY RESPONSE-VARIABLE SECOND-ORDER SURFACE"}),
              "");
  }

  // The standard tools open every file.
  for (const std::string& name : kFiles) {
    SCOPED_TRACE(name);
    const std::string svg = name + ".svg", ps = name + ".PS";
    ASSERT_TRUE(std::filesystem::exists(svg));
    ASSERT_TRUE(std::filesystem::exists(ps));
    EXPECT_EQ(svgValidityFindings(svg), std::vector<std::string>{});
    const ProgramOutput rendered = runWithInput("rsvg-convert -o '" + name + ".png' '" + svg + "'", "");
    EXPECT_EQ(rendered.code, 0) << rendered.out;
    const ProgramOutput gs = runWithInput("gs -dSAFER -dBATCH -dNOPAUSE -q -sDEVICE=bbox '" + ps + "'", "");
    EXPECT_EQ(gs.code, 0) << gs.out;
    EXPECT_FALSE(has(gs.out, "Error")) << gs.out;
    const std::vector<double> inked =
        numbersAfter(lineHolding(gs.out, "%%HiResBoundingBox:"), "%%HiResBoundingBox:");
    // The file's own box is in its trailer.
    const std::string eps = readFile(ps);
    const std::vector<double> own = numbersAfter(eps.substr(eps.rfind("%%BoundingBox:")), "%%BoundingBox:");
    ASSERT_EQ(inked.size(), 4u) << gs.out;
    ASSERT_EQ(own.size(), 4u);
    // The box holds all the ink (rounded outward to whole points, half the
    // widest line beyond the lines' middles) and little more.
    EXPECT_GE(inked[0], own[0]);
    EXPECT_GE(inked[1], own[1]);
    EXPECT_LE(inked[2], own[2]);
    EXPECT_LE(inked[3], own[3]);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(inked[static_cast<std::size_t>(k)], own[static_cast<std::size_t>(k)], 2.5) << k;
  }

  // The heave against its abscissas: amplitudes of the stored values.
  const Case head = heave(0), moving = heave(0.164873);
  ASSERT_EQ(head.h.size(), head.w.size());
  const double speed = 0.164873 * std::sqrt(kG * 60.0);  // the barge's characteristic length
  struct Abscissa {
    std::string file;
    double (*x)(double w, double u);
    bool moving;
  };
  for (const Abscissa& a : std::vector<Abscissa>{
           {"RVW", [](double w, double) { return w; }, false},
           {"RVT", [](double w, double) { return 2 * kPi / w; }, false},
           {"RVL", [](double w, double) { return 2 * kPi * kG / (w * w); }, false},
           {"RVE", [](double w, double u) { return w + w * w * u * std::cos(0.0) / kG; }, true}}) {
    SCOPED_TRACE(a.file);
    const SvgPicture graph = pictureWith(a.file + ".svg", "Amplitude of Response Variable");
    const Case& c = a.moving ? moving : head;
    std::vector<Point> want;
    for (std::size_t i = 0; i < c.w.size(); ++i) want.push_back({a.x(c.w[i], speed), std::abs(c.h[i])});
    const auto curves = curvesOf(graph, want.size());
    ASSERT_EQ(curves.size(), 1u);
    expectCurve(curves[0], want, graph);
  }

  // Phase above amplitude: two graphs, the phase in degrees.
  {
    const SvgPicture lower = pictureWith("RVP.svg", "Amplitude"), upper = pictureWith("RVP.svg", "Phase");
    EXPECT_TRUE(upper.has("Phase and Amplitude of Response Variable: HEAVE"));
    std::vector<Point> amplitude, phase;
    for (std::size_t i = 0; i < head.w.size(); ++i) {
      amplitude.push_back({head.w[i], std::abs(head.h[i])});
      phase.push_back({head.w[i], std::arg(head.h[i]) * 180 / kPi});
    }
    ASSERT_EQ(curvesOf(lower, amplitude.size()).size(), 1u);
    expectCurve(curvesOf(lower, amplitude.size())[0], amplitude, lower);
    ASSERT_EQ(curvesOf(upper, phase.size()).size(), 1u);
    expectCurve(curvesOf(upper, phase.size())[0], phase, upper);
    // The phase graph lies above the amplitude graph.
    EXPECT_LT(axisOf(upper, true).b, axisOf(lower, true).b);
  }

  // Real and imaginary parts against the wave length.
  {
    const SvgPicture graph = pictureWith("RVR.svg", "Real part");
    std::vector<Point> re, im;
    for (std::size_t i = 0; i < head.w.size(); ++i) {
      const double l = 2 * kPi * kG / (head.w[i] * head.w[i]);
      re.push_back({l, head.h[i].real()});
      im.push_back({l, head.h[i].imag()});
    }
    const auto curves = curvesOf(graph, re.size());
    ASSERT_EQ(curves.size(), 2u);
    expectCurve(curves[0], re, graph);
    expectCurve(curves[1], im, graph);
    EXPECT_TRUE(graph.has("Imaginary part"));
  }

  // The long-term response at its levels.
  {
    const std::string out = driver("longterm BARGE HEAVE 0 0"), line = "longterm BARGE HEAVE: status 0";
    const auto prob = numbers(out, line, "prob"), values = numbers(out, line, "values");
    ASSERT_FALSE(prob.empty()) << out;
    ASSERT_EQ(prob.size(), values.size());
    std::vector<Point> want;
    for (std::size_t i = 0; i < prob.size(); ++i) want.push_back({prob[i], values[i]});
    const SvgPicture graph = pictureWith("LTR.svg", "Long Term Response");
    const auto curves = curvesOf(graph, want.size());
    ASSERT_FALSE(curves.empty());
    expectCurve(curves[0], want, graph);
  }

  // The barge's added mass in heave: the box model's.
  {
    std::vector<Point> want;
    for (const float w : bx::kFrequency) want.push_back({w, bx::addedMass(2, 3, 3, w)});
    const SvgPicture graph = pictureWith("MAT.svg", "(3,3) BARGE");
    const auto curves = curvesOf(graph, want.size());
    ASSERT_EQ(curves.size(), 1u);
    expectCurve(curves[0], want, graph);
  }

  // The response spectrum: every one of its points.
  {
    const std::string out = driver("result BARGE IRS 1");
    const auto x = numbersAfter(lineHolding(out, "result x "), "result x "),
               y = numbersAfter(lineHolding(out, "result y "), "result y ");
    ASSERT_GT(x.size(), 100u) << out;
    ASSERT_EQ(x.size(), y.size());
    std::vector<Point> want;
    for (std::size_t i = 0; i < x.size(); ++i) want.push_back({x[i], y[i]});
    const SvgPicture graph = pictureWith("RSP.svg", "Response Spectrum");
    const auto curves = curvesOf(graph, want.size());
    ASSERT_EQ(curves.size(), 1u);
    expectCurve(curves[0], want, graph);
  }

  // The short-term response and the surface: their titles in the graphs.
  pictureWith("STR.svg", "Short Term Response");
  const SvgPicture surface = pictureWith("SRF.svg", "Amplitude of Second order Response Variable");
  EXPECT_TRUE(surface.has("FRCDIF3  Dir1=0.0  Dir2=0.0"));
  EXPECT_GT(surface.lines.size(), 50u);
}

// Two displays into one plot file name as SVG: each picture is a document
// of its own, the second in the next file of the series, and the user is
// told every file opened and closed.
TEST_F(DisplayProcessTest, TwoSvgDisplaysUnderOneNameAreTwoNamedFiles) {
  const ProgramOutput r = session(
      "FILE READ OIF-FORMATTED 'examples/' 'box'\n"
      "SET DRAWING CHARACTER-TYPE HARDWARE ;\n"
      "SET PLOT FORMAT SVG ;\n"
      "SET DISPLAY DESTINATION FILE ;\n"
      "SET PLOT FILE : TWO ;\n"
      "DEFINE PRESENTATION-OPTION RESPONSE-VARIABLE ORDINATE-VALUES AMPLITUDE\n"
      "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n"
      "DEFINE PRESENTATION-OPTION RESPONSE-VARIABLE ORDINATE-VALUES PHASE-AMPLITUDE\n"
      "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n",
      true);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(missingInOrder(r.out, {"Opened plot file: TWO.svg", "Closed plot file: TWO.svg",
                                   "Opened plot file: TWP.svg", "Closed plot file: TWP.svg"}),
            "")
      << r.out;
  for (const std::string name : {"TWO", "TWP"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(svgValidityFindings(name + ".svg"), std::vector<std::string>{});
    const ProgramOutput rendered = runWithInput("rsvg-convert -o '" + name + ".png' '" + name + ".svg'", "");
    EXPECT_EQ(rendered.code, 0) << rendered.out;
  }
  // The amplitude alone first, then phase and amplitude.
  const std::vector<SvgPicture> first = readSvg("TWO.svg");
  EXPECT_TRUE(std::none_of(first.begin(), first.end(), [](const SvgPicture& p) { return p.has("Phase"); }));
  pictureWith("TWO.svg", "Amplitude of Response Variable");
  pictureWith("TWP.svg", "Phase");
}

// Typed axis limits the graphics cannot hold (beyond the real range, or a
// range wider than it) refuse the display with one message naming the axis
// and its limits; the plot file opened for it alone is removed; the session
// goes on, draws the next display, and ends normally with its journal
// closed.
TEST_F(DisplayProcessTest, AxisLimitsBeyondTheRealRangeRefuseTheDisplayAndTheSessionGoesOn) {
  for (const std::string limits : {"1 1E39", "-1E39 1", "-3.4E38 3.4E38"}) {
    SCOPED_TRACE(limits);
    for (const char* f : {"LIM.JNL", "LIM.MOD", "BAD.svg", "GOOD.svg"}) std::filesystem::remove(f);
    const ProgramOutput r = runWithInput(std::string(WR_PROGRAM) + " /NAME=LIM /STATUS=NEW -L",
                                         "FILE READ OIF-FORMATTED 'examples/' 'box'\n"
                                         "SET DRAWING CHARACTER-TYPE HARDWARE ;\n"
                                         "SET PLOT FORMAT SVG ;\n"
                                         "SET DISPLAY DESTINATION FILE ;\n"
                                         "SET PLOT FILE : BAD ;\n"
                                         "SET GRAPH YAXIS-ATTRIBUTES LIMITS FIXED " +
                                             limits +
                                             " ;\n"
                                             "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n"
                                             "SET PLOT FILE : GOOD ;\n"
                                             "SET GRAPH YAXIS-ATTRIBUTES LIMITS FIXED 0 2 ;\n"
                                             "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(has(r.out, "The graph could not be drawn: its Y axis from")) << r.out;
    EXPECT_EQ(occurrences(r.out, "Graphics status"), 1u) << r.out;
    EXPECT_TRUE(has(r.out, "Removed plot file: BAD.svg")) << r.out;
    EXPECT_FALSE(std::filesystem::exists("BAD.svg"));
    EXPECT_FALSE(has(r.out, "PROGRAMMING ERROR")) << r.out;
    EXPECT_FALSE(has(r.out, "terminate called")) << r.out;
    EXPECT_FALSE(std::filesystem::exists("dsdump.dmp"));
    const std::string journal = readFile("LIM.JNL");
    EXPECT_TRUE(has(journal, "%% Closed")) << journal;
    // The refused display is not journalled, the one after it is.
    const std::string lines = journalCommandLines(journal);
    EXPECT_EQ(missingInOrder(lines, {"LIMITS FIXED " + limits, "LIMITS FIXED 0 2", "DISPLAY RESPONSE-VARIABLE"}),
              "")
        << lines;
    EXPECT_EQ(lines.find("DISPLAY RESPONSE"), lines.rfind("DISPLAY RESPONSE")) << lines;
    // The next display is drawn: its amplitude curve, its labels 0 to 2.
    const SvgPicture good = pictureWith("GOOD.svg", "Amplitude of Response Variable");
    EXPECT_EQ(curvesOf(good, static_cast<std::size_t>(bx::kFrequencies)).size(), 1u);
    EXPECT_TRUE(good.has("2.0")) << readFile("GOOD.svg");
  }
}

// A display the graphics refuse adds nothing to a plot file, as the
// program writes PostScript, SVG, the neutral plot file and HP-GL for a
// pen plotter. Its own file (the first drawing into
// it, or the next file of a series of one-picture files) is removed, and
// the next display of the series takes its name; a file with earlier pages
// ends as the same session without the refused display writes it (but for
// its date), opened by its standard tool (the neutral file, of the
// program's own format, compared byte for byte). Each refusal is said once, with
// the axis and its limits, and is not journalled; the session ends with
// exit code 0.
TEST_F(DisplayProcessTest, ARefusedDisplayLeavesNothingInItsPlotFile) {
  struct Kind {
    std::string format, extension;
  };
  const std::string good = "SET GRAPH YAXIS-ATTRIBUTES LIMITS FIXED 0 2 ;\n"
                           "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n",
                    bad = "SET GRAPH YAXIS-ATTRIBUTES LIMITS FIXED 1 1E39 ;\n"
                          "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n";
  // The lines of a file but its date.
  const auto undated = [](const std::string& file) {
    std::string out;
    for (const std::string& l : splitLines(readFile(file)))
      if (!has(l, "CreationDate")) out += l + "\n";
    return out;
  };
  for (const Kind& k : {Kind{"POSTSCRIPT", ".PS"}, Kind{"SVG", ".svg"}, Kind{"OMBRA-NEUTRAL", ".PLO"},
                        Kind{"HPGL-7550", ".HP70"}}) {
    SCOPED_TRACE(k.format);
    std::array<ProgramOutput, 2> runs;
    for (const bool refused : {true, false}) {
      for (const char* f : {"REF.JNL", "REF.MOD"}) std::filesystem::remove(f);
      runs[refused ? 0 : 1] = runWithInput(
          std::string(WR_PROGRAM) + " /NAME=REF /STATUS=NEW -L",
          "FILE READ OIF-FORMATTED 'examples/' 'box'\n"
          "SET DRAWING CHARACTER-TYPE HARDWARE ;\n"
          "SET PLOT FORMAT " + k.format + " ;\n"
          "SET DISPLAY DESTINATION FILE ;\n" +
              (refused ? "SET PLOT FILE : ALONE ;\n" + bad + "SET PLOT FILE : WITH ;\n" + good + bad + good
                       : "SET PLOT FILE : WITHOUT ;\n" + good + good));
      if (refused) {
        const ProgramOutput& r = runs[0];
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(occurrences(r.out, "The graph could not be drawn: its Y axis from 1.0 to Infinity"), 2u) << r.out;
        EXPECT_EQ(occurrences(r.out, "Graphics status"), 2u) << r.out;
        EXPECT_TRUE(has(r.out, "Removed plot file: ALONE" + k.extension)) << r.out;
        EXPECT_FALSE(std::filesystem::exists("ALONE" + k.extension));
        const std::string lines = journalCommandLines(readFile("REF.JNL"));
        EXPECT_EQ(occurrences(lines, "DISPLAY RESPONSE-VARIABLE"), 2u) << lines;
      }
    }
    EXPECT_EQ(runs[1].code, 0) << runs[1].out;
    // The pictures of the file (or of its series) with and without the
    // refused display between them.
    const std::vector<std::pair<std::string, std::string>> files =
        k.extension == ".svg" ? std::vector<std::pair<std::string, std::string>>{{"WITH.svg", "WITHOUT.svg"},
                                                                                 {"WITI.svg", "WITHOUU.svg"}}
                              : std::vector<std::pair<std::string, std::string>>{{"WITH" + k.extension,
                                                                                  "WITHOUT" + k.extension}};
    for (const auto& [with, without] : files) {
      SCOPED_TRACE(with);
      ASSERT_TRUE(std::filesystem::exists(with));
      EXPECT_TRUE(undated(with) == undated(without));
      EXPECT_TRUE(k.extension == ".PS" || readFile(with) == readFile(without));
      if (k.extension == ".PLO") {
        // The file begins with its start item (0, unit, 6), also after the
        // file removed before it.
        const std::string bytes = readFile(with);
        ASSERT_GT(bytes.size(), 16u);
        std::array<float, 3> start{};
        std::memcpy(start.data(), bytes.data() + 4, sizeof start);
        EXPECT_EQ(start[0], 0.0f);
        EXPECT_EQ(start[2], 6.0f);
      } else if (k.extension == ".HP70") {
        // (hp2xx's PNG output takes one page; its SVG output reads them all.)
        const ProgramOutput hp = runWithInput("timeout 60 hp2xx -q -m svg -f '" + with + ".svg' '" + with + "' 2>&1", "");
        EXPECT_EQ(hp.code, 0) << hp.out;
        EXPECT_FALSE(has(hp.out, "rror")) << hp.out;
      } else if (k.extension == ".PS") {
        const ProgramOutput gs = runWithInput("gs -dSAFER -dBATCH -dNOPAUSE -q -sDEVICE=bbox '" + with + "'", "");
        EXPECT_EQ(gs.code, 0) << gs.out;
        EXPECT_EQ(occurrences(gs.out, "%%HiResBoundingBox:"), 2u) << gs.out;  // two pages
      } else {
        EXPECT_EQ(svgValidityFindings(with), std::vector<std::string>{});
        const ProgramOutput rendered = runWithInput("rsvg-convert -o '" + with + ".png' '" + with + "'", "");
        EXPECT_EQ(rendered.code, 0) << rendered.out;
      }
    }
    EXPECT_FALSE(std::filesystem::exists("WITJ.svg"));
  }
}

}  // namespace
}  // namespace wr::test
