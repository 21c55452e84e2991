// tests/print/print_fixture.h: the print modules' tests run in a folder of
// their own with the page layer and the extended print module as at
// program start, the framework's services replaced by fakes: start-up
// arguments from a table, the screen's print window recorded line by line,
// the page reply taken from a list of answers (1 go on, 2 stop), the
// message queue recorded.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/banner.h"
#include "common/files.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "print/destinations.h"
#include "print/inquiry.h"
#include "print/page.h"
#include "print/printing.h"
#include "print/tables.h"
#include "support/common_support.h"
#include "support/test_support.h"

namespace wr::test {

struct PrintFakes {
  std::map<std::string, std::string> arguments;
  std::vector<std::string> screen;  // lines appended to the print window
  std::vector<int> answers;         // page replies still to give (then 1)
  int pageCalls = 0;
};
inline PrintFakes& fakes() {
  static PrintFakes f;
  return f;
}

inline void fakeGart(std::string_view name, FText value, int& status) {
  const auto it = fakes().arguments.find(std::string(trimmedView(name)));
  status = it == fakes().arguments.end() ? 1 : 0;
  if (status == 0) putText(value, it->second);
}
inline void fakeGari(std::string_view name, int& value, int& status) {
  const auto it = fakes().arguments.find(std::string(trimmedView(name)));
  status = it == fakes().arguments.end() ? 1 : 0;
  if (status == 0) value = std::stoi(it->second);
}
inline void fakePrwl(std::string_view line) { fakes().screen.emplace_back(trimmedView(line)); }
inline int fakePage() {
  ++fakes().pageCalls;
  if (fakes().answers.empty()) return 1;
  const int a = fakes().answers.front();
  fakes().answers.erase(fakes().answers.begin());
  return a;
}

class PrintModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rio::resetUnits();
    resetStopActions();
    resetTextHelpersForTest();
    resetFilesForTest();
    resetBannerForTest();
    resetMessagForTest();
    resetPageLayerForTest();
    resetDururuForTest();
    saved_ = aiServices();
    fakes() = PrintFakes{};
    AiServices s;
    s.gart = fakeGart;
    s.gari = fakeGari;
    s.prwl = fakePrwl;
    s.page = fakePage;
    installRecordingQueue(s);
    startMessages();
  }
  void TearDown() override {
    rio::resetUnits();
    installAiServices(saved_);
  }

  // The session start's part of the print modules: the page layer, the
  // module, the identification and the three destinations.
  static void startPrinting(int bannerLines = 0) {
    INIOPT();
    int st = 0;
    PTINIT(7, st);
    ASSERT_EQ(st, 0);
    const std::vector<std::string> further{"Test run of the print modules"};
    PTPRID("OMBRA", "WAVEREST", "Statistics of Wave-Induced Responses", "6.9-02", "", "", "19-FEB-2020",
           bannerLines, further, st);
    ASSERT_EQ(st, 0);
    int slot = 0;
    PTDDEF("FILE", 4, kPtFileType, slot, st);
    ASSERT_EQ(st, 0);
    PTDDEF("SCREEN", 6, kPtScreenType, slot, st);
    ASSERT_EQ(st, 0);
    PTDDEF("CSVFILE", kPtCsvUnit, kPtCsvType, slot, st);
    ASSERT_EQ(st, 0);
  }

  // Makes the destination current with its file (files) and its size.
  static int select(std::string_view name, const std::string& file = "", int lines = 0, int chars = 0) {
    int slot = 0, st = 0;
    PTDSEL(name, slot, st);
    EXPECT_EQ(st, 0);
    if (!file.empty()) {
      PTDFIL(name, " ", file, st);
      EXPECT_EQ(st, 0);
    }
    PTDSIZ(slot, lines, chars, st);
    EXPECT_EQ(st, 0);
    return slot;
  }

  // A new definition of the table of that name, as the print commands
  // start one: an existing table of the name is deleted first.
  static int newTable(std::string_view name) {
    int slot = 0, st = 0;
    bool exists = false;
    PTTDEF(name, 3, slot, exists, st);
    if (exists) {
      PTTDEL(name, st);
      PTTDEF(name, 3, slot, exists, st);
    }
    EXPECT_EQ(st, 0);
    return slot;
  }

  // A column: PTCDEF and, when width > 0, PTCFMT.
  static void column(int slot, int n, std::string_view heading, std::string_view description,
                     std::string_view format, int width = 0, int decimals = 0) {
    int st = 0;
    PTCDEF(slot, 1, n, heading, description, format, st);
    ASSERT_EQ(st, 0) << n;
    if (width > 0) {
      PTCFMT(slot, 1, n, width, decimals, st);
      ASSERT_EQ(st, 0) << n;
    }
  }

  // Everything shown as messages so far, one line each.
  static std::string messages() {
    std::string all;
    for (const ShownMessage& m : gShown) {
      for (const std::string& l : m.lines) all += l + "\n";
    }
    for (const std::string& l : gQueued) all += l + "\n";
    return all;
  }

  // The records of a file written on a unit (the unit closed first).
  static std::vector<std::string> records(const std::string& file, int unit) {
    rio::close(unit);
    return splitLines(readFile(file));
  }

  TempDir dir_;
  AiServices saved_;
};

}  // namespace wr::test
