// tests/app/file_case_process_test.cpp: FILE READ of input files named on a
// file system that ignores case, run as a process from a command file. A
// file missing by its exact name (prefix + name + ".OIF", ".GDF") is the
// one file of its folder with that name in another case, and the database
// holds what the exactly named file gives (compared value by value with a
// run read by the exact names); every message names the file as it was
// found, not as typed. Where two files have the name, the read is refused
// naming both, the command file stops and nothing is journalled.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

namespace fs = std::filesystem;

const fs::path kBox = fs::path(WR_SOURCE_DIR) / "examples" / "box.OIF";
const fs::path kSynthetic = fs::path(WR_FIXTURES) / "wamit" / "synthetic";

struct CaseRead {
  std::string label;
  std::string command;
  std::vector<std::pair<fs::path, std::string>> files;  // copied into run/
  std::vector<std::string> said;                        // in this order
  bool refused = false;
  std::uintmax_t cutTo = 0;  // the copies cut to this many bytes (0: whole)
};

class FileCaseProcessTest : public ::testing::TestWithParam<CaseRead> {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }
};

// FILE READ by the command in the folder, on a new database, from a
// command file that goes on with a SELECT.
// A program run in the folder (the test's folder current again after it).
ProgramOutput runIn(const std::string& folder, const std::string& command) {
  const fs::path back = fs::current_path();
  fs::current_path(folder);
  ProgramOutput out = runWithInput(command, "");
  fs::current_path(back);
  return out;
}

ProgramOutput readIn(const std::string& folder, const std::string& command) {
  std::ofstream(folder + "/read.cmd") << command << "\nSELECT DATA-SET COMMON\n";
  return runIn(folder, std::string(WR_PROGRAM) + " /NAME=CASE /STATUS=NEW /COMMAND-FILE=read.cmd /FORCED-EXIT=ON -L");
}

// What the database of the folder holds, as the session driver dumps it,
// the administration rows (with their access times) left out.
std::string dump(const std::string& folder) {
  std::string held;
  for (const std::string& line :
       splitLines(runIn(folder, std::string(WR_SESSION_DRIVER) + " /NAME=CASE /STATUS=OLD -L -- dump").out))
    if (line.rfind("dump ", 0) == 0 && line.find(" ADM ") == std::string::npos) held += line + "\n";
  return held;
}

// The files of the synthetic run, SYN.GDF under the name given.
std::vector<std::pair<fs::path, std::string>> syntheticRun(const std::string& geometry) {
  std::vector<std::pair<fs::path, std::string>> files;
  for (const auto& e : fs::directory_iterator(kSynthetic)) {
    const std::string name = e.path().filename().string();
    files.emplace_back(e.path(), name == "SYN.GDF" ? geometry : name);
  }
  return files;
}

TEST_P(FileCaseProcessTest, ReadsTheOneFileOfTheNameOrRefuses) {
  const CaseRead& c = GetParam();
  for (const std::string folder : {"exact", "case"}) fs::create_directories(folder + "/run");
  for (const auto& [from, to] : c.files) {
    fs::copy_file(from, "case/run/" + to);
    if (c.cutTo > 0) fs::resize_file("case/run/" + to, c.cutTo);
  }
  const ProgramOutput r = readIn("case", c.command);
  EXPECT_EQ(missingInOrder(r.out, c.said), "") << r.out;
  const std::string journal = journalCommandLines(readFile("case/CASE.JNL"));
  if (c.refused) {
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_TRUE(has(r.out, "Command input stopped at line 1 of read.cmd")) << r.out;
    EXPECT_FALSE(has(journal, "FILE READ")) << journal;
    EXPECT_FALSE(has(dump("case"), " TRC ")) << "a body was stored";
    return;
  }
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_FALSE(has(r.out, "Default values for gravity and characteristic length used.")) << r.out;
  EXPECT_EQ(missingInOrder(journal, {"FILE READ", "SELECT DATA-SET COMMON"}), "") << journal;
  // The same run read by the exact names holds the same database.
  for (const auto& [from, to] : c.files) fs::copy_file(from, "exact/run/" + from.filename().string());
  const ProgramOutput exact = readIn("exact", c.command);
  ASSERT_EQ(exact.code, 0) << exact.out;
  const std::string held = dump("case");
  EXPECT_TRUE(has(held, " TRC 'FORCE3' TRC.DIR")) << held;
  EXPECT_TRUE(held == dump("exact")) << "the databases differ";
}

// Every file of the synthetic run in lower case.
std::vector<std::pair<fs::path, std::string>> lowerCaseRun() {
  std::vector<std::pair<fs::path, std::string>> files = syntheticRun("SYN.GDF");
  for (auto& [from, to] : files)
    for (char& c : to) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return files;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileCaseProcessTest,
    ::testing::Values(
        CaseRead{"ResultsFileInLowerCase", "FILE READ OIF-FORMATTED 'run/' 'box'", {{kBox, "box.oif"}},
                 {"Transferring data for body", "Current body is now: BARGE", "records read from", "run/box.oif\n"}},
        CaseRead{"ResultsFileInLowerCaseCutShort",
                 "FILE READ OIF-FORMATTED 'run/' 'BOX'",
                 {{kBox, "box.oif"}},
                 {"** The Result Interface File cannot be read to its end", "run/box.oif\n", "At line "},
                 true,
                 20000},
        CaseRead{"TwoResultsFiles",
                 "FILE READ OIF-FORMATTED 'run/' 'box'",
                 {{kBox, "box.oif"}, {kBox, "box.Oif"}},
                 {"** Cannot choose the file to read: there is no file", "run/box.OIF",
                  "and 2 files have its name in another case:", "  run/box.Oif", "  run/box.oif",
                  "Rename all but one of them."},
                 true},
        CaseRead{"WamitGeometryInLowerCase", "FILE READ WAMIT-RESULTS 'run/' 'SYN'", syntheticRun("SYN.gdf"),
                 {"Gravity and characteristic length read from WAMIT files.", "records read from run/SYN\n"}},
        CaseRead{"WamitRunInLowerCase", "FILE READ WAMIT-RESULTS 'run/' 'SYN'", lowerCaseRun(),
                 {"Gravity and characteristic length read from WAMIT files.", "records read from run/syn\n"}},
        CaseRead{"TwoWamitGeometryFiles",
                 "FILE READ WAMIT-RESULTS 'run/' 'SYN'",
                 [] {
                   auto files = syntheticRun("SYN.gdf");
                   files.emplace_back(kSynthetic / "SYN.GDF", "syn.GDF");
                   return files;
                 }(),
                 {"** Cannot choose the file to read: there is no file", "run/SYN.GDF", "  run/SYN.gdf",
                  "  run/syn.GDF"},
                 true}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace wr::test
