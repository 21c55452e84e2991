// tests/platform/case_names_test.cpp: a file found by its name ignoring
// case: the exact name wins, one file in another case is taken, two or
// more are all given (sorted), none gives nothing; folders do not count,
// and the folder part of the name is used as given.
#include "platform/case_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* what;
  std::vector<std::string> files;    // made in the folder "run/"
  std::vector<std::string> folders;  // made in "run/" as well
  std::string asked;
  std::vector<std::string> found;
};

class CaseNames : public ::testing::TestWithParam<Case> {};

TEST_P(CaseNames, GivesTheFilesTheNameStandsFor) {
  const test::TempDir dir;
  const Case& c = GetParam();
  fs::create_directory("run");
  for (const std::string& f : c.files) std::ofstream("run/" + f) << "x\n";
  for (const std::string& f : c.folders) fs::create_directory("run/" + f);
  EXPECT_EQ(osFilesIgnoringCase(c.asked), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaseNames,
    ::testing::Values(
        Case{"ExactNameWins", {"SYN.GDF", "SYN.gdf"}, {}, "run/SYN.GDF", {"run/SYN.GDF"}},
        Case{"OneInAnotherCase", {"SYN.gdf", "SYN.fpt"}, {}, "run/SYN.GDF", {"run/SYN.gdf"}},
        Case{"WholeNameInAnotherCase", {"box.oif"}, {}, "run/BOX.OIF", {"run/box.oif"}},
        Case{"TwoInAnotherCase", {"box.Oif", "box.oif", "box.OIN"}, {}, "run/box.OIF", {"run/box.Oif", "run/box.oif"}},
        Case{"None", {"box.oin", "box.oif2", "xbox.oif"}, {}, "run/box.OIF", {}},
        Case{"AFolderIsNoFile", {"SYN.gdf"}, {"syn.GDF"}, "run/SYN.GDF", {"run/SYN.gdf"}},
        Case{"OnlyAFolder", {}, {"syn.gdf"}, "run/SYN.GDF", {}},
        Case{"TheFolderPartIsNotCaseFolded", {"SYN.gdf"}, {}, "RUN/SYN.GDF", {}},
        Case{"NoSuchFolder", {}, {}, "nowhere/SYN.GDF", {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(CaseNamesInTheCurrentFolder, AreGivenWithoutAFolder) {
  const test::TempDir dir;
  std::ofstream("rm3.gdf") << "x\n";
  EXPECT_EQ(osFilesIgnoringCase("rm3.GDF"), std::vector<std::string>{"rm3.gdf"});
  EXPECT_EQ(osFilesIgnoringCase(""), std::vector<std::string>{});
}

}  // namespace
}  // namespace wr
