// tests/commands/present/print/prints_fixture.h: the result prints' tests: a
// results database with the body data set "SHIP" (directory 2, current)
// and the settings the prints read, the print modules started as the
// session start starts them with the print file "prints.LIS" current, and
// readers of what was printed: the records after the program banner with
// the date and time of the page headings masked, the rows of a table by
// its head, the numbers of a row.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/present/print/prints.h"
#include "commands/present/stored_results.h"
#include "print/destinations.h"
#include "print/page.h"
#include "print/printing.h"
#include "print/tables.h"
#include "results/access/rslongterm.h"
#include "stats/response/response_fixture.h"
#include "waves/abscissa.h"

namespace wr::test {

// The print window and the page replies of the screen (1 go on, 2 stop).
struct ScreenFake {
  std::vector<std::string> lines;
  std::vector<int> answers;
};
inline ScreenFake& screen() {
  static ScreenFake s;
  return s;
}
inline void screenLine(std::string_view line) { screen().lines.emplace_back(trimmedView(line)); }
inline int screenPage() {
  if (screen().answers.empty()) return 1;
  const int a = screen().answers.front();
  screen().answers.erase(screen().answers.begin());
  return a;
}

class PrintsTest : public ResponseDbTest {
 protected:
  static constexpr int kFileUnit = 4;

  void SetUp() override {
    ResponseDbTest::SetUp();
    screen() = ScreenFake{};
    AiServices s = aiServices();
    s.prwl = screenLine;
    s.page = screenPage;
    installAiServices(s);
    int st = 0;
    for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
             {"PRINT ORIENT", 2}, {"MULTIPLE BODY", 0}, {"ABSCISSA AXIS", 1}, {"ORDINATE UNITS", 1}})
      DADFIC(key, value, " ", st);
    DADFRC("GRAVITY", 9.81f, " ", st);
    DADFTC("VERSION ID", "6.9-02", " ", st);
    DACHTC("BODY NAME", "SHIP");
    setReturnPeriods({1.0f, 100.0f});
    DAPUIA("SPEED_REDUCT", 1, std::vector<int>{0}, 1, st);
    INIOPT();
    PTINIT(7, st);
    ASSERT_EQ(st, 0);
    PTPRID("OMBRA", "WAVEREST", "Statistics of Wave-Induced Responses", "6.9-02", "", "", "19-FEB-2020", 0, {},
           st);
    ASSERT_EQ(st, 0);
    int slot = 0;
    PTDDEF("FILE", kFileUnit, kPtFileType, slot, st);
    PTDDEF("SCREEN", 6, kPtScreenType, slot, st);
    PTDDEF("CSVFILE", kPtCsvUnit, kPtCsvType, slot, st);
    ASSERT_EQ(st, 0);
    useFile("FILE", "prints");
    takeShown();
  }
  void TearDown() override {
    rio::resetUnits();
    ResponseDbTest::TearDown();
  }
  void resetModules() override {
    ResponseDbTest::resetModules();
    resetPageLayerForTest();
    resetDururuForTest();
    resetPrintsForTest();
    resetAbscissaForTest();
    resetLongTermAccessForTest();
  }

  // Makes the destination current: a file destination with the file.
  static void useFile(std::string_view destination, const std::string& file, int chars = 0) {
    int slot = 0, st = 0;
    PTDSEL(destination, slot, st);
    ASSERT_EQ(st, 0);
    if (!file.empty()) {
      PTDFIL(destination, " ", file, st);
      ASSERT_EQ(st, 0);
    }
    if (chars > 0) {
      PTDSIZ(slot, 0, chars, st);
      ASSERT_EQ(st, 0);
    }
  }
  static void setInt(std::string_view key, int value) { DACHIC(key, value); }
  static void setReturnPeriods(const std::vector<float>& years) {
    std::vector<float> v(years);
    v.resize(5, 0.0f);
    int st = 0;
    DAPURA("RETURN PERIOD", 5, v, 1, st);
  }

  // The records of the print file after the program banner, the date and
  // time of each page heading masked.
  static std::vector<std::string> printed(const std::string& file = "prints.LIS", int unit = kFileUnit) {
    rio::close(unit);
    std::vector<std::string> out;
    bool seen = false;
    const std::regex stamp(R"(^ DATE: \d\d-[A-Z]{3}-\d{4} TIME: \d\d:\d\d:\d\d)");
    for (const std::string& r : splitLines(readFile(file))) {
      seen = seen || r == "\f";
      if (!seen) continue;
      out.push_back(std::regex_search(r, stamp) ? " DATE: ##-###-#### TIME: ##:##:##" + r.substr(33) : r);
    }
    return out;
  }
  static std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }
  static bool has(const std::vector<std::string>& lines, std::string_view text) {
    return joined(lines).find(text) != std::string::npos;
  }
  // The rows under the first column heads that begin with `head` (the line
  // before a line of dashes) up to the first line that is not a row.
  static std::vector<std::string> rowsUnder(const std::vector<std::string>& lines, std::string_view head,
                                            std::size_t from = 0) {
    std::vector<std::string> rows;
    std::size_t i = from;
    const auto text = [](const std::string& l) {
      const std::string_view t = trimmedView(l);
      return t.substr(std::min(t.size(), t.find_first_not_of(' ')));
    };
    for (; i + 1 < lines.size(); ++i)
      if (text(lines[i]).starts_with(head) && text(lines[i + 1]).starts_with("---")) break;
    // An empty row may open the rows.
    for (i += 2; i < lines.size() && text(lines[i]).empty(); ++i) {
    }
    for (; i < lines.size(); ++i) {
      const std::string_view t = text(lines[i]);
      if (t.empty() || t.starts_with("-") || t == "\f" || t.starts_with("Maximum")) break;
      rows.push_back(lines[i]);
    }
    return rows;
  }
  // The numbers of a row, texts left out.
  static std::vector<double> numbers(const std::string& row) {
    std::istringstream in(row);
    std::vector<double> v;
    std::string w;
    while (in >> w) {
      char* end = nullptr;
      const double x = std::strtod(w.c_str(), &end);
      if (end != w.c_str() && *end == '\0') v.push_back(x);
    }
    return v;
  }
  static std::vector<std::string> golden(const std::string& name) {
    return splitLines(readFile(std::string(WR_FIXTURES) + "/present/print/" + name));
  }
  static void expectLines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i)
      EXPECT_EQ(i < got.size() ? got[i] : "<none>", i < want.size() ? want[i] : "<none>") << "line " << i + 1;
  }

  // ---- result objects ----

  // A numbered function (prefix "IRS", "IRC" or "ISR") of the current data
  // set with its text, parameters and curve.
  static void numbered(std::string_view prefix, int number, std::string_view type, std::string_view text,
                       std::vector<float> par, const std::vector<float>& x = {}, const std::vector<float>& y = {}) {
    storeNumbered(prefix, number, type, {std::string(text)}, std::move(par), x, y);
  }
  // A response spectrum of moments m0, m2, m4 (m1 from m0 and m2) whose
  // period and bandwidth follow from them, with its text.
  static void responseSpectrum(int number, float m0, float m2, float m4, std::string_view text) {
    const float tz = m2 > 0.0f ? 2.0f * 3.1415927f * std::sqrt(m0 / m2) : 0.0f;
    const float eps = m4 > 0.0f ? std::sqrt(1.0f - m2 * m2 / (m0 * m4)) : -1.0f;
    numbered("IRS", number, "RES-SPC-AUTO", text,
             {0.0f, m0, std::sqrt(m0 * m2), m2, m4, 4.0f * std::sqrt(m0), tz, eps, 50.0f, 0.0f});
  }

  // A long-term response record.
  static void longTerm(std::string_view name, std::string_view type, float dir, float fws,
                       const std::vector<float>& prob, const std::vector<float>& values, const std::vector<float>& par) {
    storeLongTerm(name, type, {"Long term " + std::string(name), "", ""}, dir, fws, prob, values, par);
  }
};

}  // namespace wr::test
