// tests/platform/os_services_test.cpp: user, host, system texts, host number, environment, rename, pid.
#include "platform/os_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/test_support.h"

namespace {

// Checks the system services that give a text together with a length, and those that give a number
// or a status. For the texts, n is the room on entry and the number of characters given on return,
// with the rest of the caller's text blanked. Buffers start full of 'x' so that a character left
// untouched shows, and given cuts out the part that counts. Tests with files use relative names
// inside a temporary folder.
std::string given(const std::string& buf, int n) { return buf.substr(0, static_cast<std::size_t>(n)); }

bool allDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// "<name> <major>.<minor> [<patch>]"
bool versionShape(const std::string& s) {
  // Each search starts where the one before ended, and a start of npos gives npos again, so one
  // check after the three is enough. In "Linux 6.8 [0]" the places are 5, 7 and 9, which leaves 6,
  // 8 and 0 as the digit groups.
  const auto sp = s.find(' ');
  const auto dot = s.find('.', sp);
  const auto open = s.find(" [", dot);
  if (sp == 0 || sp == std::string::npos || dot == std::string::npos || open == std::string::npos ||
      s.back() != ']') {
    return false;
  }
  return allDigits(s.substr(sp + 1, dot - sp - 1)) && allDigits(s.substr(dot + 1, open - dot - 1)) &&
         allDigits(s.substr(open + 2, s.size() - open - 3));
}

TEST(OsServices, UserAndHostFitTheRoomAndArePadded) {
  std::string user(40, 'x');
  int n = 40;
  wr::OSUSER(user, n);
  ASSERT_GE(n, 1);
  EXPECT_LE(n, 40);
  EXPECT_EQ(user.substr(static_cast<std::size_t>(n)), std::string(40 - static_cast<std::size_t>(n), ' '));
  const std::string full = given(user, n);

  // Room 4 in a text of 10: the name is cut to 4, and the blanks must reach the end of the text,
  // not just the end of the room.
  std::string small(10, 'x');
  int four = 4;
  wr::OSUSER(small, four);
  EXPECT_EQ(four, std::min(n, 4));
  EXPECT_EQ(given(small, four), full.substr(0, static_cast<std::size_t>(four)));
  EXPECT_EQ(small.substr(static_cast<std::size_t>(four)), std::string(10 - static_cast<std::size_t>(four), ' '));

  // Room larger than the caller's text: the text's length bounds it.
  std::string tiny(2, 'x');
  int big = 80;
  wr::OSUSER(tiny, big);
  EXPECT_LE(big, 2);

  std::string host(80, 'x');
  int h = 80;
  wr::OSHOST(host, h);
  EXPECT_GE(h, 1);
  // The host name is cut at 49 characters even with room for 80, so the system's own name is cut
  // the same way below.
  EXPECT_LE(h, 49);
  char expected[256] = {};
  // One byte is held back so that the zeroed array still ends the name if gethostname fills the
  // rest.
  ASSERT_EQ(gethostname(expected, sizeof expected - 1), 0);
  EXPECT_EQ(given(host, h), std::string(expected).substr(0, 49));
}

TEST(OsServices, CpuTypeIsDecimalDigits) {
  std::string t(20, 'x');
  int n = 20;
  wr::OSCPUT(t, n);
  ASSERT_GE(n, 1);
  EXPECT_TRUE(allDigits(given(t, n)));
#if defined(__x86_64__)
  EXPECT_EQ(given(t, n), "8664");
#endif
}

TEST(OsServices, VersionTextShape) {
  std::string t(60, 'x');
  int n = 60;
  wr::OSVERS(t, n);
  EXPECT_TRUE(versionShape(given(t, n))) << t;
  // Tests the check itself: a minor number of "x" is not digits.
  EXPECT_FALSE(versionShape("Linux 6.x [0]"));
#if defined(__linux__)
  EXPECT_EQ(t.substr(0, 6), "Linux ");
#endif
  std::string cut(60, 'x');
  int five = 5;
  wr::OSVERS(cut, five);
  EXPECT_EQ(five, 5);
  EXPECT_EQ(given(cut, 5), t.substr(0, 5));
}

TEST(OsServices, HostNumberIsNonNegativeAndStable) {
  const int list[] = {-1};
  // Starting below zero shows a call that leaves its result unset.
  int a = -5, b = -5;
  wr::OSHSID(a, list);
  wr::OSHSID(b, list);
  EXPECT_GE(a, 0);
  EXPECT_EQ(a, b);
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The folder is laid out like /sys/class/net, one folder for each adapter with its address in a
// file. The steps build on one another: first adapters that give no number, then a virtual one,
// then a physical one that must win over it.
TEST(OsServices, HostNumberFromTheAdapterAddress) {
  namespace fs = std::filesystem;
  wr::test::TempDir dir;
  EXPECT_EQ(wr::hostNumberFrom(dir.file("net")), 0);  // no adapters
  fs::create_directories("net/lo");
  writeFile("net/lo/address", "00:00:00:00:00:00\n");
  fs::create_directories("net/aaa0");
  writeFile("net/aaa0/address", "00:00:00:00:00:00\n");  // no hardware address
  fs::create_directories("net/ib0");
  writeFile("net/ib0/address", "80:00:02:08:fe:80:00:00:00:00\n");  // not six bytes
  EXPECT_EQ(wr::hostNumberFrom(dir.file("net")), 0);

  // b2..b5 = 0x12 0x34 0x56 0x78: (0x12 + 256*0x34) * 65536 + (0x56 + 256*0x78).
  fs::create_directories("net/veth1");
  writeFile("net/veth1/address", "02:fc:12:34:56:78\n");
  // The first two bytes, 02 and fc, do not enter. The upper half is 0x3412 and the lower half
  // 0x7856.
  EXPECT_EQ(wr::hostNumberFrom(dir.file("net")), 0x34127856);
  // The top bit is cleared.
  writeFile("net/veth1/address", "02:fc:00:f0:ff:ff\n");
  // 00 f0 gives 0xF000 for the upper half and ff ff gives 0xFFFF, so 0xF000FFFF becomes 0x7000FFFF
  // and the result is not negative.
  EXPECT_EQ(wr::hostNumberFrom(dir.file("net")), 0x70000000 | 0xFFFF);
  // A physical adapter (one with a device) is preferred over a virtual one.
  fs::create_directories("net/zeth0/device");
  // The name sorts after veth1, so a choice by name order alone would not pick it. Bytes 01 00 02
  // 00 give 0x0001 and 0x0002.
  writeFile("net/zeth0/address", "00:11:01:00:02:00\n");
  EXPECT_EQ(wr::hostNumberFrom(dir.file("net")), 0x00010002);
}

TEST(OsServices, EnvironmentVariables) {
  wr::test::EnvGuard var("WR_OSGENV_TEST");
  ASSERT_EQ(var.set("value-of-test"), 0);
  std::string v(20, 'x');
  int m = 20;
  wr::OSGENV("WR_OSGENV_TEST", v, m);
  EXPECT_EQ(m, 13);
  EXPECT_EQ(v, "value-of-test       ");

  std::string s(20, 'x');
  int five = 5;
  wr::OSGENV("WR_OSGENV_TEST", s, five);
  EXPECT_EQ(five, 5);
  EXPECT_EQ(s, "value               ");

  wr::test::EnvGuard unset("WR_OSGENV_UNSET");
  unset.unset();
  int u = 20;
  // v still holds the value read above, so the blanks show that an unset variable wipes the old
  // text.
  wr::OSGENV("WR_OSGENV_UNSET", v, u);
  EXPECT_EQ(u, 0);
  EXPECT_EQ(v, std::string(20, ' '));

  // A name of 80 characters finds nothing although the variable is set; 79 is the longest that is
  // looked up, as the second half shows.
  const std::string longName(80, 'N');
  wr::test::EnvGuard longVar(longName);
  ASSERT_EQ(longVar.set("x"), 0);
  int l = 20;
  wr::OSGENV(longName, v, l);
  EXPECT_EQ(l, 0);
  int ok = 20;
  const std::string name79(79, 'M');
  wr::test::EnvGuard var79(name79);
  ASSERT_EQ(var79.set("y"), 0);
  wr::OSGENV(name79, v, ok);
  EXPECT_EQ(ok, 1);
}

// The statuses are 0 for done, 1 when the old file is not there, -1 when the rename itself fails
// and -2 for a name of more than 255 characters. The start value 99 is none of them.
TEST(OsServices, RenameStatuses) {
  wr::test::TempDir dir;
  int status = 99;
  wr::OSRNAM("missing.txt", "other.txt", status);
  EXPECT_EQ(status, 1);

  writeFile("a.txt", "AAA");
  wr::OSRNAM("a.txt", "b.txt", status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(std::ifstream("a.txt").good());
  EXPECT_EQ(wr::test::readFile("b.txt"), "AAA");

  // Onto an existing file: it is replaced.
  writeFile("c.txt", "CCC");
  wr::OSRNAM("c.txt", "b.txt", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(wr::test::readFile("b.txt"), "CCC");

  // Onto itself: the file stays.
  wr::OSRNAM("b.txt", "b.txt", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(wr::test::readFile("b.txt"), "CCC");

  // The rename itself fails: the old file stays where it was.
  wr::OSRNAM("b.txt", "no-such-dir/b.txt", status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(wr::test::readFile("b.txt"), "CCC");

  const std::string name255(255, 'n'), name256(256, 'n');
  wr::OSRNAM(name256, "b.txt", status);
  EXPECT_EQ(status, -2);
  // The limit holds for the new name as well as the old.
  wr::OSRNAM("b.txt", name256, status);
  EXPECT_EQ(status, -2);
  wr::OSRNAM(name255, "b.txt", status);  // accepted length, but missing
  EXPECT_EQ(status, 1);
}

TEST(OsServices, ProcessId) {
  int pid = -1;
  wr::OSGPID(pid);
  EXPECT_GE(pid, 0);
  // The mask keeps the low 31 bits, so the number fits an int and cannot be negative.
  EXPECT_EQ(pid, static_cast<int>(getpid() & 0x7FFFFFFF));
}

TEST(OsServices, NoRoomGivesNothingAndABlankText) {
  wr::test::EnvGuard var("WR_OSGENV_ROOM");
  ASSERT_EQ(var.set("value"), 0);
  struct Case {
    const char* what;
    // A common shape for calls with different arguments; the one for OSGENV carries its variable
    // name along.
    std::function<void(wr::FText, int&)> call;
  };
  const Case cases[] = {
      {"OSUSER", [](wr::FText t, int& n) { wr::OSUSER(t, n); }},
      {"OSHOST", [](wr::FText t, int& n) { wr::OSHOST(t, n); }},
      {"OSCPUT", [](wr::FText t, int& n) { wr::OSCPUT(t, n); }},
      {"OSVERS", [](wr::FText t, int& n) { wr::OSVERS(t, n); }},
      {"OSGENV", [](wr::FText t, int& n) { wr::OSGENV("WR_OSGENV_ROOM", t, n); }},
  };
  for (const auto& c : cases) {
    // A negative room counts as none, and n must come back as 0, not as the -3 passed in.
    for (int room : {0, -3}) {
      std::string t(8, 'x');
      int n = room;
      c.call(t, n);
      EXPECT_EQ(n, 0) << c.what << " room " << room;
      EXPECT_EQ(t, std::string(8, ' ')) << c.what << " room " << room;
    }
  }
}

TEST(OsServices, EnvironmentValueBoundsAndOddNames) {
  wr::test::EnvGuard var("WR_OSGENV_ODD");
  ASSERT_EQ(var.set("abcdefgh"), 0);
  std::string v(3, 'x');
  int m = 20;  // more room than the caller's text holds
  wr::OSGENV("WR_OSGENV_ODD", v, m);
  EXPECT_EQ(m, 3);
  EXPECT_EQ(v, "abc");

  // A variable set to nothing cannot be told from an unset one here: both give length 0 and
  // blanks.
  ASSERT_EQ(var.set(""), 0);  // set but empty
  std::string e(5, 'x');
  int me = 5;
  wr::OSGENV("WR_OSGENV_ODD", e, me);
  EXPECT_EQ(me, 0);
  EXPECT_EQ(e, "     ");

  ASSERT_EQ(var.set("zz"), 0);
  // The length 15 keeps the zero byte and the X in the string. A lookup that stopped at the zero
  // byte would find the variable and give "zz".
  for (const std::string& name : {std::string("WR_OSGENV_ODD\0X", 15), std::string(), std::string("WR_OSGENV_ODD ")}) {
    std::string w(5, 'x');
    int mw = 5;
    wr::OSGENV(name, w, mw);  // the name is used as given: no match
    EXPECT_EQ(mw, 0) << name.size();
    EXPECT_EQ(w, "     ");
  }
}

TEST(OsServices, RenameFailuresKeepTheOldFile) {
  wr::test::TempDir dir;
  writeFile("a.txt", "AAA");
  std::filesystem::create_directory("folder");
  struct Case {
    const char* what;
    std::string from, to;
    int expected;
  };
  // A name that is empty or holds a zero byte counts as a missing file on the old side (1) and as
  // a failed rename on the new side (-1). Cut at its zero byte, the last old name would be the
  // existing a.txt.
  const Case cases[] = {
      {"new name empty", "a.txt", "", -1},
      {"new name with NUL", "a.txt", std::string("b\0c", 3), -1},
      {"onto a folder", "a.txt", "folder", -1},
      {"old name empty", "", "b.txt", 1},
      {"old name with NUL", std::string("a.txt\0x", 7), "b.txt", 1},
  };
  // The cases share one a.txt, so each must leave it in place for the next.
  for (const auto& c : cases) {
    int status = 99;
    wr::OSRNAM(c.from, c.to, status);
    EXPECT_EQ(status, c.expected) << c.what;
    EXPECT_EQ(wr::test::readFile("a.txt"), "AAA") << c.what;
    EXPECT_FALSE(std::filesystem::exists("b.txt")) << c.what;
  }
  // 255 characters is within the limit on the new side too.
  const std::string name255(255, 'n');
  int status = 99;
  // Comes last because it succeeds and moves a.txt away.
  wr::OSRNAM("a.txt", name255, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(wr::test::readFile(name255), "AAA");
}

}  // namespace
