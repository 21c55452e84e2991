// tests/graphics/drivers/hpgl2/hp2_fixture.h: the HP-GL/2 driver fed with
// picture code; every file a test writes is rendered by hp2xx when the
// test ends and must go through without an error.
#pragma once

#include <filesystem>
#include <memory>

#include "graphics/drivers/driver_harness.h"
#include "graphics/drivers/hpgl2/hpgl2.h"

namespace wr::test {

inline constexpr char kEsc = 27;

// The points of an encoded polyline's pairs (7-bit mode) decoded from the
// bytes after "PE7" up to its ";", relative to the start; a pen-up pair is
// marked.
struct PePair {
  long long dx, dy;
  bool penUp;
};
inline std::vector<PePair> decodePe(std::string_view pe) {
  std::vector<PePair> pairs;
  std::vector<long long> values;
  bool up = false, nextUp = false;
  long long value = 0, weight = 1;
  for (char ch : pe) {
    const int b = static_cast<unsigned char>(ch);
    if (b == '<') {
      nextUp = true;
      continue;
    }
    if (b >= 63 && b <= 94) {
      value += (b - 63) * weight;
      weight *= 32;
      continue;
    }
    if (b < 95 || b > 126) break;
    value += (b - 95) * weight;
    values.push_back(value % 2 == 0 ? value / 2 : -(value / 2));
    value = 0;
    weight = 1;
    if (values.size() == 1) {
      up = nextUp;
      nextUp = false;
    } else {
      pairs.push_back({values[0], values[1], up});
      values.clear();
    }
  }
  return pairs;
}

class Hp2Test : public ::testing::Test {
 protected:
  void TearDown() override {
    harness_.reset();
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      if (entry.path().extension() != ".HPG2") continue;
      const ProgramOutput r = runWithInput("hp2xx -q -m svg -f /dev/null '" + entry.path().string() + "'", "");
      EXPECT_EQ(r.code, 0) << entry.path() << "\n" << r.out;
      EXPECT_EQ(r.out.find("rror"), std::string::npos) << entry.path() << "\n" << r.out;
    }
  }

  // Opens a new plot file with option words 2 on (default: the PCL job,
  // paper code 0, colour mode 1).
  DriverHarness& open(std::vector<int> options = {0, 0, 0, 1}, const std::string& name = "plot.HPG2") {
    harness_ = std::make_unique<DriverHarness>(kHpgl2Driver, kHpgl2Device);
    harness_->open(dir_.file(name), std::move(options));
    opened_ = h().contents().size();
    return *harness_;
  }
  DriverHarness& h() { return *harness_; }

  // Begins picture 1 with a window that makes one window unit one plotter
  // unit (m units a side).
  void beginInPlotterUnits(float m = 7800) {
    h().reals(picCommand(4, 11, 6), {m, m / 2, m, m / 2, 1, 0.5f});
    h().command(picCommand(10, 1));
  }
  // Ends the picture and the job and gives what was written after the open.
  std::string finish() {
    h().command(picCommand(10, 0));
    h().command(picCommand(8, 4, 255));
    h().closeFile();
    return h().contents().substr(opened_);
  }
  // What was written after the open so far (written out: after a flush).
  std::string since() {
    h().control(7);
    return h().contents().substr(opened_);
  }

  TempDir dir_;
  std::unique_ptr<DriverHarness> harness_;
  std::size_t opened_ = 0;
};

}  // namespace wr::test
