// tests/common/strpar_test.cpp: start-up parameters, installation
// identities, identity values, run mode, program name, environment
// variables and memory sizes.
#include "common/strpar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "support/test_support.h"

namespace wr {
namespace {

// Runs the start-up parameters, identity lines and the lookups built on them against a replaced
// argument service, so the real command line plays no part. Tests fill this map or call
// installIdentities, then ask through PARSTO, IDLOOK, RUNMOD, HSTINF or MEMSIZ. The code under
// test keeps its tables and some first answers between calls. That is why the fixture resets it
// around each test, and why some tests reset it again halfway.
std::map<std::string, std::string> arguments;
// Stands in for the argument service: status 0 with the value filled in when the name is in the
// map, status 1 with the value left alone when it is not. Names must match exactly.
void fakeArgument(std::string_view name, FText value, int& status) {
  auto it = arguments.find(std::string(name));
  if (it == arguments.end()) {
    status = 1;
    return;
  }
  putText(value, it->second);
  status = 0;
}

using test::EnvGuard;

class StrparTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = aiServices();
    // Starts from a default table, not from the saved one, and sets the argument service alone.
    AiServices s;
    s.gart = fakeArgument;
    installAiServices(s);
    arguments.clear();
    resetStrparForTest();
  }
  void TearDown() override {
    resetStrparForTest();
    installAiServices(saved_);
  }
  AiServices saved_;
};

// PARSTO takes the same writable text for both directions, so the value is copied into a local
// string first.
void put(std::string_view name, std::string_view value) {
  std::string v(value);
  PARSTO("PUT", name, FText(v));
}
// The text starts as question marks, so a blank result shows that PARSTO really wrote it.
std::string get(std::string_view name, std::size_t length = kParameterLength) {
  std::string v(length, '?');
  PARSTO("GET", name, FText(v));
  return v;
}

TEST_F(StrparTest, ParstoRecordsReplacesAndReadsBlankWhenAbsent) {
  EXPECT_EQ(get("OUTNAME"), std::string(90, ' '));
  put("OUTNAME", "a.log");
  put("OUTNAME  ", "b.log");  // trailing blanks of the name do not count
  EXPECT_EQ(get("OUTNAME", 8), "b.log   ");
  EXPECT_EQ(get("outname", 8), "        ");  // names are compared exactly
  // 95 characters are stored as 90, so a read into 100 ends in ten blanks, while a shorter text
  // just gets the start.
  put("LONG", std::string(95, 'v'));
  EXPECT_EQ(get("LONG", 100), std::string(90, 'v') + std::string(10, ' '));
  EXPECT_EQ(get("LONG", 3), "vvv");
  std::string untouched = "keep";
  // An operation other than PUT or GET neither changes the text nor removes the entry.
  PARSTO("DEL", "OUTNAME", FText(untouched));
  EXPECT_EQ(untouched, "keep");
  EXPECT_EQ(get("OUTNAME", 5), "b.log");
}

TEST_F(StrparTest, ParstoDropsNewNamesBeyondOneHundred) {
  for (int i = 1; i <= kMaxParameters; ++i) put("P" + std::to_string(i), "v" + std::to_string(i));
  put("P101", "lost");
  EXPECT_EQ(get("P101", 4), "    ");
  put("P100", "new");  // an existing name is still replaced
  EXPECT_EQ(get("P100", 4), "new ");
  EXPECT_EQ(get("P1", 4), "v1  ");
}

// Asks for n values and strips the blank padding, so expected lists can be written as plain words.
// The count found comes back through nfound.
std::vector<std::string> look(std::string_view op, std::string_view name, int n, int& nfound,
                              std::size_t length = 20) {
  std::vector<std::string> v(static_cast<std::size_t>(n), std::string(length, '?'));
  IDLOOK(op, name, v, n, nfound);
  for (auto& s : v) s = std::string(trimmedView(s));
  return v;
}

TEST_F(StrparTest, IdlookGetValueWordsAndCommasForTheMissing) {
  // For GET the name must be a whole word: "INSTALLATIONX" and "INSTALLATION:A" are passed over
  // and the third line answers.
  installIdentities({"INSTALLATIONX A", "INSTALLATION:A", "INSTALLATION HARBOUR LAB", "OTHER 1"});
  int nfound = -1;
  EXPECT_EQ(look("GET", "INSTALLATION", 2, nfound), (std::vector<std::string>{"HARBOUR", "LAB"}));
  EXPECT_EQ(nfound, 2);
  EXPECT_EQ(look("GET", "INSTALLATION", 1, nfound), (std::vector<std::string>{"HARBOUR"}));
  EXPECT_EQ(look("GET", "OTHER", 3, nfound), (std::vector<std::string>{"1", ",", ","}));
  EXPECT_EQ(nfound, 1);
  EXPECT_EQ(look("GET", "MISSING", 2, nfound), (std::vector<std::string>{",", ","}));
  EXPECT_EQ(nfound, 0);
  // An unknown operation answers as if nothing had been found.
  EXPECT_EQ(look("FIND", "OTHER", 1, nfound), (std::vector<std::string>{","}));
  EXPECT_EQ(nfound, 0);

  installIdentities({"INSTALLATIONX A", "INSTALLATION:A"});
  EXPECT_EQ(look("GET", "INSTALLATION", 1, nfound), (std::vector<std::string>{","}));
  EXPECT_EQ(look("GET-TAIL", "INSTALLATION", 1, nfound), (std::vector<std::string>{"A"}));
  EXPECT_EQ(nfound, 1);
}

TEST_F(StrparTest, IdlookGetFollowsContinuationLines) {
  // A line that starts with a blank continues the one before. MSIZE gathers 1 + 2 + 1 = 4 words
  // and stops at NEXT, so the final "X" is not counted and the fifth value is a comma.
  installIdentities({"MSIZE 100", " NODE7=200   NODE8=300", "  NODE9=400", "NEXT 5", " X"});
  int nfound = -1;
  EXPECT_EQ(look("GET", "MSIZE", 5, nfound),
            (std::vector<std::string>{"100", "NODE7=200", "NODE8=300", "NODE9=400", ","}));
  EXPECT_EQ(nfound, 4);
  EXPECT_EQ(look("GET", "MSIZE", 2, nfound), (std::vector<std::string>{"100", "NODE7=200"}));
  EXPECT_EQ(nfound, 2);
}

TEST_F(StrparTest, IdlookGetTail) {
  // The first matching line wins. With a blank after the colon the whole rest comes back, leading
  // blank included; in the next case, with none, just the first word does.
  installIdentities({"TITLE: Harbour lab", "TITLE:HARBOUR LAB"});
  int nfound = -1;
  std::vector<std::string> v(1, std::string(30, '?'));
  IDLOOK("GET-TAIL", "TITLE", v, 1, nfound);
  EXPECT_EQ(v[0], padded(" Harbour lab", 30));
  EXPECT_EQ(nfound, 1);

  installIdentities({"TITLE:HARBOUR LAB"});
  EXPECT_EQ(look("GET-TAIL", "TITLE", 1, nfound), (std::vector<std::string>{"HARBOUR"}));

  // A colon in the last of the 70 columns is passed over.
  const std::string name69(69, 'N');
  // 69 letters put the colon in column 70.
  installIdentities({name69 + ":", name69 + ":"});
  EXPECT_EQ(look("GET-TAIL", name69, 1, nfound), (std::vector<std::string>{","}));
  EXPECT_EQ(nfound, 0);
}

TEST_F(StrparTest, IdlookIdentsListsNamesByPrefix) {
  // The prefix must stand at the start of the name and includes the dash, so "MSIZE" and "XMSIZE-"
  // are left out. A name without a value is still listed, in line order.
  installIdentities({"MSIZE-WAVEREST 1", "MSIZE 2", "MSIZE-OTHER-DHSBUF 3", "XMSIZE- 4", "MSIZE-LAST"});
  int nfound = -1;
  EXPECT_EQ(look("IDENTS", "MSIZE-", 5, nfound),
            (std::vector<std::string>{"MSIZE-WAVEREST", "MSIZE-OTHER-DHSBUF", "MSIZE-LAST", ",", ","}));
  EXPECT_EQ(nfound, 3);
  EXPECT_EQ(look("IDENTS", "MSIZE-", 2, nfound),
            (std::vector<std::string>{"MSIZE-WAVEREST", "MSIZE-OTHER-DHSBUF"}));
  EXPECT_EQ(nfound, 2);
}

TEST_F(StrparTest, WrdgetWords) {
  std::string v(8, '?');
  WRDGET("GET", "NAME  one two", 2, FText(v));
  EXPECT_EQ(v, "two     ");
  WRDGET("GET", "NAME  one two", 3, FText(v));
  EXPECT_EQ(v, "        ");
  // Word 0 is the name itself; a number past the last word, as above, gives blanks.
  WRDGET("GET", "NAME  one two", 0, FText(v));
  EXPECT_EQ(v, "NAME    ");
  WRDGET("GET", "  cont", 1, FText(v));  // a continuation line: k = 1 is its first word
  EXPECT_EQ(v, "cont    ");
}

TEST_F(StrparTest, InstallationLinesAreCutTo70AndLimitedTo2000) {
  std::vector<std::string> lines(2001, "L 1");
  // "WIDE " takes 5 of the 70 columns, which leaves 65 of the 80 letters.
  lines[0] = "WIDE " + std::string(80, 'w');
  // Index 2000 is the 2001st line, one beyond the limit, so LAST is not found.
  lines[2000] = "LAST 9";
  installIdentities(lines);
  int nfound = -1;
  std::vector<std::string> v(1, std::string(80, ' '));
  IDLOOK("GET", "WIDE", v, 1, nfound);
  EXPECT_EQ(trimmedView(v[0]).size(), 65u);
  EXPECT_EQ(look("GET", "LAST", 1, nfound), (std::vector<std::string>{","}));
}

TEST_F(StrparTest, InstallationSettingsFromFileOrBuiltIn) {
  test::TempDir dir;
  EnvGuard env("WAVEREST_INSTALLATION");
  {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is read. The CR before each line end must not become part of the value.
    std::ofstream(dir.file("site.txt")) << "INSTALLATION HARBOUR\r\nLETTER-CASE UPPER\r\n";
  }
  env.set(dir.file("site.txt"));
  EXPECT_EQ(loadInstallationSettings(""), dir.file("site.txt"));
  int nfound = -1;
  EXPECT_EQ(look("GET", "INSTALLATION", 1, nfound), (std::vector<std::string>{"HARBOUR"}));
  EXPECT_TRUE(LETCAS());

  // Beside the program when the variable names no readable file.
  resetStrparForTest();
  env.set(dir.file("missing.txt"));
  { std::ofstream(dir.file("waverest-installation.txt")) << "INSTALLATION BESIDE\n"; }
  EXPECT_EQ(loadInstallationSettings(dir.path().string()), dir.file("waverest-installation.txt"));
  EXPECT_EQ(look("GET", "INSTALLATION", 1, nfound), (std::vector<std::string>{"BESIDE"}));

  // Built-in lines otherwise.
  resetStrparForTest();
  env.unset();
  // An empty result means that no file was used.
  EXPECT_EQ(loadInstallationSettings((dir.path() / "nowhere").string()), "");
  EXPECT_EQ(look("GET", "INSTALLATION", 1, nfound), (std::vector<std::string>{"LOCAL"}));
  EXPECT_FALSE(LETCAS());
}

TEST_F(StrparTest, HstinfJoinsInstallationAndComputerOnce) {
  std::string node(80, ' ');
  NODNAM(FText(node));
  const std::string nodeName(trimmedView(node));
  std::string inst(60, '?'), cpu(50, '?'), os(50, '?');
  int host = -1;
  bool upper = true;
  HSTINF(FText(inst), FText(cpu), FText(os), host, upper);  // no INSTALLATION identity
  // With no identity the installation part is the comma that IDLOOK also gives for a missing word,
  // then a blank and the node name. The joined text is held to 50 characters, so a text of 60 ends
  // in ten blanks.
  EXPECT_EQ(inst, padded(", " + nodeName, 60).substr(0, 50) + std::string(10, ' '));
  EXPECT_FALSE(upper);
  EXPECT_GE(host, 0);
  EXPECT_NE(trimmedView(cpu), "");

  installIdentities({"INSTALLATION HARBOUR LAB", "LETTER-CASE UPPER"});
  HSTINF(FText(inst), FText(cpu), FText(os), host, upper);  // kept from the first call
  EXPECT_EQ(trimmedView(inst), ", " + nodeName.substr(0, 48));
  // Without this reset HSTINF would go on giving its first answer, and the new identities would
  // not show.
  resetStrparForTest();
  installIdentities({"INSTALLATION HARBOUR LAB", "LETTER-CASE UPPER"});
  std::string shortText(10, '?');
  HSTINF(FText(shortText), FText(cpu), FText(os), host, upper);
  // Just the first word of the identity is used: "HARBOUR " fills eight places and leaves two for
  // the node name.
  EXPECT_EQ(shortText, ("HARBOUR " + nodeName + "          ").substr(0, 10));
  EXPECT_TRUE(upper);
}

TEST_F(StrparTest, RunmodFromArgumentsOrTheBatchParameter) {
  EXPECT_FALSE(RUNMOD());
  struct Case {
    std::string name, value;
    bool batch;
  };
  // Case does not matter in the value and "INTER" serves for INTERFACE, but the value must match
  // in full: "LINEX" is not "LINE".
  for (const Case& c : std::vector<Case>{{"INTERFACE", "line", true},
                                         {"INTER", "Line", true},
                                         {"RUN-MODE", "batch", true},
                                         {"BATCH", "on", true},
                                         {"INTERFACE", "WINDOWS", false},
                                         {"INTERFACE", "LINEX", false}}) {
    // RUNMOD keeps its first answer, so each case needs a fresh start.
    resetStrparForTest();
    arguments = {{c.name, c.value}};
    EXPECT_EQ(RUNMOD(), c.batch) << c.name << "=" << c.value;
  }
  resetStrparForTest();
  // With no arguments left, the recorded BATCH parameter decides.
  arguments.clear();
  put("BATCH", "On");
  EXPECT_TRUE(RUNMOD());
  put("BATCH", "OFF");
  EXPECT_TRUE(RUNMOD());  // kept for the run
}

TEST_F(StrparTest, PrgnamRecordsUnlessBlank) {
  std::string name(20, '?');
  PRGNAM("GET", FText(name));
  EXPECT_EQ(name, std::string(20, ' '));
  std::string in = "WAVEREST";
  PRGNAM("put", FText(in));
  std::string blank = "   ";
  // A blank name must not wipe out the one recorded before.
  PRGNAM("PUT", FText(blank));
  std::string out(10, '?');
  PRGNAM("G", FText(out));
  EXPECT_EQ(out, "WAVEREST  ");
}

TEST_F(StrparTest, EnvvarCutsAndBlanks) {
  EnvGuard env("WR_STRPAR_TEST_VAR");
  env.set("some value here");
  std::string v(10, '?');
  ENVVAR("WR_STRPAR_TEST_VAR   ", FText(v));
  EXPECT_EQ(v, "some value");
  env.unset();
  ENVVAR("WR_STRPAR_TEST_VAR", FText(v));
  EXPECT_EQ(v, std::string(10, ' '));
  // A name of 80 characters gives blanks even though the variable is set.
  std::string longName(80, 'X');
  EnvGuard env2(longName.c_str());
  env2.set("x");
  ENVVAR(longName, FText(v));
  EXPECT_EQ(v, std::string(10, ' '));
  EnvGuard env3("WR_STRPAR_TEST_LONG");
  // Values are cut at 255 characters, so a text of 300 ends in 45 blanks.
  env3.set(std::string(300, 'a'));
  std::string big(300, '?');
  ENVVAR("WR_STRPAR_TEST_LONG", FText(big));
  EXPECT_EQ(big, std::string(255, 'a') + std::string(45, ' '));
}

TEST_F(StrparTest, MemsizFromTheMostSpecificKey) {
  std::string node(80, ' ');
  NODNAM(FText(node));
  // The node's entry in an identity line is matched here by at most the first 20 characters of its
  // name.
  const std::string me(trimmedView(std::string_view(node).substr(0, 20)));
  std::string prog = "WAVEREST";
  PRGNAM("PUT", FText(prog));
  int size = -1;
  MEMSIZ("DHSBUF", size);
  EXPECT_EQ(size, 0);

  // Keys are tried from program and buffer, through program, to plain MSIZE. Within a line
  // "node=size" for this node beats the plain size, so 8000000 is taken over 2000000.
  installIdentities({"MSIZE 1000", "MSIZE-WAVEREST 2000000 " + me + "=8000000 OTHER=5"});
  MEMSIZ("DHSBUF", size);
  EXPECT_EQ(size, 8000000);
  installIdentities({"MSIZE 1000", "MSIZE-WAVEREST 2000000 OTHERNODE=8000000"});
  MEMSIZ("DHSBUF", size);
  EXPECT_EQ(size, 2000000);
  installIdentities({"MSIZE-WAVEREST-DHSBUF 30", "MSIZE-WAVEREST 20", "MSIZE 10"});
  MEMSIZ("DHSBUF  ", size);
  EXPECT_EQ(size, 30);
  MEMSIZ("   ", size);  // a blank buffer name skips the first key
  EXPECT_EQ(size, 20);
  // "big" fails, there is no MSIZE-WAVEREST line, and plain MSIZE answers. Its continuation line
  // names this node, so 11 beats 10.
  installIdentities({"MSIZE-WAVEREST-DHSBUF big", "MSIZE 10", " " + me + "=11"});
  MEMSIZ("DHSBUF", size);  // not an integer: on to the next key
  EXPECT_EQ(size, 11);
}

TEST_F(StrparTest, StartupParametersComeFromTheArgumentsOnly) {
  // The environment is not read for them: an old WAVEREST_INPNAME is ignored.
  EnvGuard inp("WAVEREST_INPNAME");
  inp.set("env.cmd");
  // A blank argument and an absent one both read back as blanks.
  arguments = {{"OUTNAME", "arg.log"}, {"INPFILE", "  "}};
  recordStartupParameters();
  EXPECT_EQ(get("OUTNAME", 8), "arg.log ");
  EXPECT_EQ(get("INPNAME", 8), "        ");
  EXPECT_EQ(get("INPFILE", 2), "  ");
  EXPECT_EQ(get("BATCH", 2), "  ");
}

TEST_F(StrparTest, SessidAndAccnam) {
  std::string user(20, '?'), account(8, '?');
  // Starts as true so that the false expected below must have been written by SESSID.
  bool batch = true;
  SESSID(FText(user), FText(account), batch);
  EXPECT_EQ(account, std::string(8, ' '));
  EXPECT_FALSE(batch);
  std::string again(20, '?');
  USRNAM(FText(again));
  EXPECT_EQ(user, again);
}

}  // namespace
}  // namespace wr
