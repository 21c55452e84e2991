// tests/graphics/drivers/driver_harness.h: a plot-file driver fed straight
// with fixed picture-code streams: its entry is called with a driver buffer
// and a control block filled as the kernel fills them, and the plot file it
// writes is read back. Also the standard tools that open the files
// (Ghostscript, hp2xx) and a PNG reader for pixel checks.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/kernel/driver.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "platform/os_system.h"
#include "support/test_support.h"

namespace wr::test {

class DriverHarness {
 public:
  DriverHarness(const GraphicsDriver& driver, int external) : driver_(driver), external_(external) {}
  ~DriverHarness() {
    if (fd_ >= 0) CIOCLF(fd_);
  }
  DriverHarness(const DriverHarness&) = delete;
  DriverHarness& operator=(const DriverHarness&) = delete;

  // Opens the plot file and the device: option word 1 is the file's
  // descriptor, the words given are option words 2 on. The control
  // block's answers stay readable through ctl().
  void open(const std::string& path, std::vector<int> options = {}) {
    path_ = path;
    std::vector<int> name(path.begin(), path.end());
    fd_ = OSOPNW(name, static_cast<int>(name.size()));
    ASSERT_GE(fd_, 0) << path;
    openOn(fd_, options);
  }
  // The open on a descriptor of the caller's.
  void openOn(int descriptor, const std::vector<int>& options) {
    ctl_ = DevCtl{};
    ctl_.control() = 16 * 256 + 64;
    ctl_.p(1) = 0;
    ctl_.p(3) = external_ * 256 + 2;
    ctl_.p(7) = descriptor;
    for (std::size_t k = 0; k < options.size() && k < 9; ++k) ctl_.p(8 + static_cast<int>(k)) = options[k];
    driver_.control(driver_, buf_, ctl_);
  }
  // A control function (its number) with the parameters p1, p2, ...
  DevCtl& control(int function, std::initializer_list<int> params = {}) {
    ctl_ = DevCtl{};
    ctl_.control() = static_cast<int>(params.size()) * 256 + 64 + function;
    int k = 1;
    for (int p : params) ctl_.p(k++) = p;
    driver_.control(driver_, buf_, ctl_);
    return ctl_;
  }
  // The integers and reals of a describe answer.
  std::pair<std::vector<int>, std::vector<float>> describe(int ints, int reals) {
    buf_ = DrvBuf{};
    for (int i = 1; i <= DrvBuf::kWords; ++i) buf_.word[static_cast<std::size_t>(i)] = -7;
    control(1, {ints, 1, reals, DrvBuf::kRealBase + 1});
    std::vector<int> is;
    for (int i = 1; i <= DrvBuf::kRealBase; ++i) is.push_back(buf_.word[static_cast<std::size_t>(i)]);
    std::vector<float> rs;
    for (int k = 1; k <= 40; ++k) rs.push_back(buf_.answerReal(k));
    return {is, rs};
  }

  // A command with integer arguments.
  void command(int word, std::initializer_list<int> ints = {}) { command(word, std::vector<int>(ints)); }
  void command(int word, const std::vector<int>& ints) {
    buf_.count() = static_cast<int>(ints.size()) + 1;
    buf_.command() = word;
    int i = 2;
    for (int v : ints) buf_.word[static_cast<std::size_t>(i++)] = v;
    run();
  }
  // A command with real arguments.
  void reals(int word, std::initializer_list<float> values) {
    buf_.count() = static_cast<int>(values.size()) + 1;
    buf_.command() = word;
    int i = 2;
    for (float v : values) buf_.setReal(i++, v);
    run();
  }
  // Points: class 5 carries x, y, z without a count in its word.
  void point(int type, float x, float y) {
    buf_.count() = 4;
    buf_.command() = picCommand(pic::kPoint, type);
    buf_.setReal(2, x);
    buf_.setReal(3, y);
    buf_.setReal(4, 0);
    run();
  }
  void move(float x, float y) { point(1, x, y); }
  void draw(float x, float y) { point(3, x, y); }
  // A text command: the character codes two per word, the first of a pair
  // in bits 8 to 15.
  void text(std::string_view s) {
    const int n = static_cast<int>(s.size());
    buf_.count() = (n + 1) / 2 + 1;
    buf_.command() = picCommand(pic::kText, pic::kHardwareText, n);
    for (int i = 0; i < n; ++i) {
      int& w = buf_.word[static_cast<std::size_t>(2 + i / 2)];
      const int c = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
      w = (i % 2 == 0) ? c << 8 : w | c;
    }
    run();
  }
  void run() {
    buf_.status = -1;
    driver_.command(driver_, buf_, ctl_);
    EXPECT_EQ(buf_.status, 0);
  }

  // The file as written so far (what the driver has written out).
  std::string contents() const { return readFile(path_); }
  const std::string& path() const { return path_; }
  int descriptor() const { return fd_; }
  void closeFile() {
    if (fd_ >= 0) {
      EXPECT_EQ(CIOCLF(fd_), 0);
    }
    fd_ = -1;
  }

  DrvBuf& buf() { return buf_; }
  DevCtl& ctl() { return ctl_; }

 private:
  const GraphicsDriver& driver_;
  int external_;
  int fd_ = -1;
  std::string path_;
  DrvBuf buf_;
  DevCtl ctl_;
};

// Counts the times a text occurs.
inline int occurrences(const std::string& s, std::string_view what) {
  int n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// ---- Ghostscript ----
struct Box {
  double llx = 0, lly = 0, urx = 0, ury = 0;
};

// The boxes of the pages as Ghostscript's bbox device measures them
// (nothing when Ghostscript failed; its output goes to the test log).
inline std::optional<std::vector<Box>> ghostscriptBoxes(const std::string& path) {
  const ProgramOutput r =
      runWithInput("gs -dSAFER -dBATCH -dNOPAUSE -q -sDEVICE=bbox '" + path + "'", "");
  if (r.code != 0 || r.out.find("Error") != std::string::npos) {
    ADD_FAILURE() << "Ghostscript failed on " << path << ":\n" << r.out;
    return std::nullopt;
  }
  std::vector<Box> boxes;
  static const std::regex hires(R"(%%HiResBoundingBox: (\S+) (\S+) (\S+) (\S+))");
  for (std::sregex_iterator it(r.out.begin(), r.out.end(), hires), end; it != end; ++it) {
    boxes.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return boxes;
}

// The file's own %%BoundingBox from its trailer.
inline std::optional<Box> trailerBox(const std::string& eps) {
  static const std::regex box(R"(\n%%BoundingBox: (-?\d+) (-?\d+) (-?\d+) (-?\d+) \n)");
  std::smatch m;
  if (!std::regex_search(eps, m, box)) return std::nullopt;
  return Box{std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

// An RGB image read from a PNG file.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // 3 bytes a pixel, rows from the top
  std::array<int, 3> at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
  bool ink(int x, int y) const {
    const auto p = at(x, y);
    return p[0] + p[1] + p[2] < 3 * 200;
  }
};

inline std::optional<Image> readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  Image out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return std::nullopt;
  return out;
}

// Renders a page (the first unless told) of a PostScript file as a PNG on
// an A4 page at the resolution (dots per inch).
inline std::optional<Image> renderPage(const std::string& path, int dpi, int page = 1) {
  const std::string png = path + "." + std::to_string(page) + ".png";
  const std::string p = std::to_string(page);
  const ProgramOutput r = runWithInput("gs -dSAFER -dBATCH -dNOPAUSE -q -sDEVICE=png16m -sPAPERSIZE=a4 -r" +
                                           std::to_string(dpi) + " -dFirstPage=" + p + " -dLastPage=" + p +
                                           " -sOutputFile='" + png + "' '" + path + "'",
                                       "");
  if (r.code != 0) {
    ADD_FAILURE() << "Ghostscript failed on " << path << ":\n" << r.out;
    return std::nullopt;
  }
  return readPng(png);
}

// ---- a page taken back ----
// Through the kernel, on a device opened (NITDEV) on its plot file: a first
// page; then, when takeBack, a mark (MRKDEV), a page of more lines than a
// plot file's output buffer holds (so that part of it reached the file)
// and a triangle filled with a pattern, and the output taken back to the
// mark (BAKDEV); then a last page with the same pattern (whose definition
// the device must be sent again), and the device released. done: the answers of MRKDEV and
// BAKDEV.
inline void drawPagesTakingOneBack(int device, bool takeBack, std::array<int, 2>& done) {
  const float window[] = {0, 10, 0, 10}, viewport[] = {0, 1, 0, 1};
  const auto page = [&](int points, int lineType, float lift, bool hatched) {
    EXPECT_EQ(WINDW(window), 0);
    EXPECT_EQ(VPORT(viewport), 0);
    EXPECT_EQ(BGNPIC(1), 0);
    for (int i = 0; i < points; ++i) {
      const float x = 0.5f + 9.0f * static_cast<float>(i) / static_cast<float>(points);
      EXPECT_EQ(LINE(x, lift + 4 + 3 * std::sin(3.0f * x), i == 0 ? 0 : lineType), 0);
    }
    const float fx[] = {6, 9, 7.5f}, fy[] = {0.5f, 0.5f, 1.8f};
    if (hatched) {
      EXPECT_EQ(POLY(fx, fy, 3, 4), 0);
    }
    EXPECT_EQ(ENDPIC(), 0);
  };
  page(20, 1, 0, false);
  if (takeBack) {
    EXPECT_EQ(MRKDEV(done[0]), 0);
    EXPECT_EQ(CLRDEV(device, 0), 0);
    page(6000, 2, 1, true);
    EXPECT_EQ(BAKDEV(done[1]), 0);
  }
  EXPECT_EQ(CLRDEV(device, 0), 0);
  page(20, 2, 2, true);
  EXPECT_EQ(RLSDEV(device), 0);
}
// The plot files of drawPagesTakingOneBack without and with the page taken
// back: open(path) opens the device on a new plot file of that path and
// gives its descriptor (-1 when it could not).
template <class Open>
std::array<std::string, 2> pagesWithoutAndWithOneTakenBack(int device, const std::string& plain,
                                                            const std::string& back, Open open) {
  std::array<std::string, 2> files;
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    const std::string& path = taken ? back : plain;
    const int fd = open(path);
    EXPECT_GE(fd, 0) << path;
    if (fd < 0) continue;
    std::array<int, 2> done{};
    drawPagesTakingOneBack(device, taken, done);
    EXPECT_EQ(CIOCLF(fd), 0);
    if (taken) {
      EXPECT_EQ(done, (std::array<int, 2>{1, 1}));
    }
    files[taken ? 1 : 0] = readFile(path);
  }
  return files;
}

// ---- hp2xx ----
// The SVG that hp2xx makes of an HP-GL/2 file, drawn at true size over the
// plotter-unit range 0 to x1 by 0 to y1 (nothing when hp2xx failed).
inline std::optional<std::string> hp2xxSvg(const std::string& path, int x1, int y1) {
  const std::string svg = path + ".svg";
  const ProgramOutput r = runWithInput("hp2xx -t -x 0 -X " + std::to_string(x1) + " -y 0 -Y " +
                                           std::to_string(y1) + " -m svg -f '" + svg + "' '" + path + "'",
                                       "");
  if (r.code != 0) {
    ADD_FAILURE() << "hp2xx failed on " << path << ":\n" << r.out;
    return std::nullopt;
  }
  return readFile(svg);
}

// The polylines of an SVG from hp2xxSvg in plotter units (y upward, over 0
// to y1); hp2xx cuts long polylines into paths of ten segments, which are
// joined again where one starts at the end of the one before.
inline std::vector<std::vector<std::pair<double, double>>> hp2xxPolylines(const std::string& svg, int y1) {
  std::vector<std::vector<std::pair<double, double>>> lines;
  static const std::regex path(R"x(<path d="([^"]*)")x"), point(R"([ML] (-?[0-9.]+), (-?[0-9.]+))");
  for (std::sregex_iterator p(svg.begin(), svg.end(), path), end; p != end; ++p) {
    const std::string d = (*p)[1];
    std::vector<std::pair<double, double>> points;
    for (std::sregex_iterator it(d.begin(), d.end(), point); it != end; ++it) {
      points.emplace_back(std::stod((*it)[1]) * 25.4 / 72 * 40, y1 - std::stod((*it)[2]) * 25.4 / 72 * 40);
    }
    if (points.empty()) continue;
    if (!lines.empty() && points.size() > 1 && std::abs(lines.back().back().first - points[0].first) < 0.01 &&
        std::abs(lines.back().back().second - points[0].second) < 0.01) {
      lines.back().insert(lines.back().end(), points.begin() + 1, points.end());
    } else {
      lines.push_back(points);
    }
  }
  return lines;
}

}  // namespace wr::test
