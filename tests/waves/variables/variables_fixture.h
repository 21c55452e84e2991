// tests/waves/variables/variables_fixture.h: a results database with the
// tolerances, gravity and characteristic length set, a body data set "SHIP"
// current, and helpers that store and read transfer functions, specific
// points and matrices through the accessors.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <complex>
#include <string>
#include <string_view>
#include <vector>

#include "fatigue/fatigue_fixture.h"
#include "results/access/rsaccess.h"
#include "waves/variables/rvars.h"

namespace wr::test {

// One stored first-order case.
struct Tf {
  // The three run in parallel: entry k of each belongs to the same frequency.
  std::vector<float> frq, re, im;
  int status = 99;
};

class VariablesTest : public FatigueDbTest {
 protected:
  // The order matters: the database must exist before the constants are stored in it, and the body
  // data set before it can be made current.
  void SetUp() override {
    FatigueDbTest::SetUp();
    newResultsDatabase();
    int st = 0;
    DADFRC("TOLER DIR DEG", 0.005f, " ", st);
    DADFRC("TOLER FROUDE", 0.0005f, " ", st);
    DADFRC("TOLERANCE FR", 0.001f, " ", st);
    DADFRC("GRAVITY", 9.81f, " ", st);
    std::vector<float> lengths(50, 100.0f);
    DAPURA("CHAR LENGTH", 50, lengths, 1, st);
    const std::vector<int> speeds(50, 0);
    DAPUIA("FORWARD SPEED", 50, speeds, 1, st);
    ASSERT_EQ(st, 0);
    newBodyDataSet(2, "SHIP");
    RSSDIR(2, st);
    ASSERT_EQ(st, 0);
    // Cleared last, so that tests see no messages from the setup.
    messageLog() = MessageLog{};
  }
  // The results accessors keep state of their own, which is reset along with that of the base
  // class.
  void resetModules() override {
    FatigueDbTest::resetModules();
    resetResultsAccessForTest();
  }

  // Stores the heading of a variable; the tests call it before putTf adds cases under that name.
  // The text arguments are views of writable strings, hence the local copies at full width.
  static void makeTrc(std::string_view name, std::string_view type = "RIGID-MOTION",
                      float depth = 0.0f) {
    std::string t = padded(type, 16);
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 1, st = -9;
    RSTRCC("PUT", padded(name, 8), FText(t), TextArray(std::span<std::string>(text)), cpx, depth, st);
    ASSERT_EQ(st, 0);
  }
  static void putTf(std::string_view name, float dir, float fws, const std::vector<float>& f,
                    const std::vector<float>& re, const std::vector<float>& im) {
    std::vector<float> a = f, b = re, c = im;
    // The count comes from the frequencies alone, so re and im must be at least as long.
    int n = static_cast<int>(f.size()), st = -9;
    RSTRCP(padded(name, 8), dir, fws, n, a, b, c, st);
    ASSERT_EQ(st, 0);
  }
  // Reads one case into buffers of 1001 rows and cuts them to the count returned. A failed read
  // gives empty vectors and leaves the reason in status.
  static Tf getTf(std::string_view name, float dir, float fws = 0.0f) {
    Tf t;
    std::vector<float> f(1001), r(1001), i(1001);
    int n = 0;
    // Messages are turned off around the read so that probing for an absent case adds nothing to
    // the lines a test compares; they must be turned on again before returning.
    MSGLVL("OFF", 2);
    RSTRCD(padded(name, 8), dir, fws, n, f, r, i, t.status);
    MSGLVL("ON", 2);
    if (t.status != 0) n = 0;
    t.frq.assign(f.begin(), f.begin() + n);
    t.re.assign(r.begin(), r.begin() + n);
    t.im.assign(i.begin(), i.begin() + n);
    return t;
  }
  static std::string typeOf(std::string_view name) {
    std::string t(16, ' ');
    std::vector<std::string> text(3, std::string(72, ' '));
    int cpx = 0, st = 0;
    float dep = 0.0f;
    MSGLVL("OFF", 2);
    RSTRCC("GET", padded(name, 8), FText(t), TextArray(std::span<std::string>(text)), cpx, dep, st);
    MSGLVL("ON", 2);
    // The marker keeps an absent variable apart from one stored with a blank type.
    return st == 0 ? std::string(trimmedView(t)) : std::string("<none>");
  }
  static std::vector<float> directionsOf(std::string_view name) {
    std::vector<float> d(360), f(10);
    int nd = 0, nf = 0, st = 0;
    RSTRCW(padded(name, 8), nd, d, nf, f, st);
    // Cuts the 360 places to the directions found, or to none when the read fails.
    d.resize(static_cast<std::size_t>(st == 0 ? nd : 0));
    return d;
  }
  // Directions come back from radians: equal within 0.001 degree.
  static void expectDirections(std::string_view name, const std::vector<float>& expected) {
    const std::vector<float> got = directionsOf(name);
    // A fatal check, because the loop below indexes both lists by the same k. The comparison goes
    // by position, so the expected directions must be in stored order.
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], expected[k], 1e-3f) << name;
  }
  // A specific point of the common data set; the body stays current.
  static void makePoint(std::string_view name, std::array<float, 3> xyz) {
    int st = 0;
    // Set 1 is the common data set and 2 the body set made in SetUp, which is selected again at
    // the end.
    RSSDIR(1, st);
    DEFSPP(1, name, "point", xyz, st);
    ASSERT_EQ(st, 0);
    RSSDIR(2, st);
  }
  // The lines shown since the last call, joined, every run of blanks one.
  static std::string shownWords() {
    std::string all;
    for (const std::string& l : shownLines()) {
      // The added blank keeps the last word of a line from running into the next: "mirrored  onto"
      // and "  direction" give "mirrored onto direction " with one blank at the end.
      for (char c : l + " ")
        if (c != ' ' || (!all.empty() && all.back() != ' ')) all += c;
    }
    return all;
  }
  static std::vector<std::string> names(std::initializer_list<std::string_view> list) {
    std::vector<std::string> v;
    // Names are padded to the 8 characters used in the accessor calls, so SWAY gets four blanks.
    for (std::string_view n : list) v.push_back(padded(n, 8));
    return v;
  }
};

}  // namespace wr::test
