// tests/session/commands/listroom_test.cpp: an object that the lists of
// its kind could no longer offer is refused when it is created. Each list
// is filled to its room with rows written straight into the database (the
// module's lists hold 1000 names, the one of spreading functions 999 after
// its "NONE", the command lists 99999), then the CREATE of one more is
// served with the subsystems' own routines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands_fixture.h"
#include "fatigue/efaccess.h"
#include "fatigue/wstat.h"
#include "session/wiring.h"

namespace wr::test {
namespace {

struct RoomCase {
  const char* name;
  int dir;                 // data set of the rows and of the command
  const char* table;
  const char* type;        // of the rows written
  bool byType;             // only rows of that type count (else every row)
  int room;
  const char* objects;     // as the refusal names them
  const char* object;
  const char* callback;
  const char* action;
  std::function<void()> dialog;
};
void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class ListRoomTest : public CommandsTest, public ::testing::WithParamInterface<RoomCase> {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    installSubsystemRoutines();
  }
  static int rows(const std::string& table) {
    int idtab = 0, idnam = 0, kind = 0, st = 0, n = 0;
    DEDIGT(table + ".NAM", idtab, idnam, kind, st);
    DSNREC(idtab, n);
    return n;
  }
  // count rows "R0000001", "R0000002", ... of the type, written straight
  // into the table (FUN and WST rows with a parameter array of one value).
  static void add(const std::string& table, const std::string& type, int count) {
    static int next = 0;
    int idtab = 0, idnam = 0, idtyp = 0, idpar = 0, kind = 0, st = 0;
    DEDIGT(table + ".NAM", idtab, idnam, kind, st);
    if (!type.empty()) DEDIGT(table + ".TYP", idtab, idtyp, kind, st);
    const bool sized = table == "FUN" || table == "WST";
    if (sized) DEDIGT(table + ".PAR", idtab, idpar, kind, st);
    ASSERT_EQ(st, 0) << table;
    const int one = 1;
    for (int i = 0; i < count; ++i) {
      int iarec = JNOADR;
      if (sized)
        DEDYRV(idtab, 1, std::span<const int>(&one, 1), std::span<const int>(&idpar, 1), iarec, st);
      else
        DEDYRN(idtab, iarec, st);
      ASSERT_EQ(st, 0);
      const std::string n = std::to_string(++next);
      std::string name = "R" + std::string(7 - n.size(), '0') + n, t = type;
      int nchar = 8;
      DSXC1(JPUT, idtab, iarec, idnam, FText(name), nchar);
      nchar = static_cast<int>(t.size());
      if (!t.empty()) DSXC1(JPUT, idtab, iarec, idtyp, FText(t), nchar);
    }
  }
  int serve(const RoomCase& c) {
    VkAiClear();
    c.dialog();
    return call(c.callback, c.action);
  }
};

TEST_P(ListRoomTest, OneBeyondTheRoomIsRefusedAndNothingIsStored) {
  const RoomCase& c = GetParam();
  select(c.dir);
  if (c.byType) {
    ASSERT_FALSE(EFEXIS(std::string(c.table) + ".NAM", c.type, " ")) << "rows of the kind at start";
    // Rows of another kind in the same table do not count.
    addRow(c.table, "OTHER", "WAV-SHA-OTHER");
  }
  add(c.table, c.type, c.room - (c.byType ? 0 : rows(c.table)));
  const int before = rows(c.table);
  sessionLines().clear();
  EXPECT_EQ(serve(c), 1);
  const std::string n = std::to_string(c.room);
  EXPECT_TRUE(said("The list of " + std::string(c.objects) + " holds at most " + n + " names"))
      << allLines();
  EXPECT_TRUE(said("and " + n + " exist: the " + std::string(c.object) + " is not created"))
      << allLines();
  EXPECT_EQ(rows(c.table), before);
  EXPECT_FALSE(EFEXIS(std::string(c.table) + ".NAM", " ", "NEW"));
  EXPECT_EQ(currentDirectory(), c.dir);
}

void texts(std::initializer_list<std::pair<const char*, const char*>> fields) {
  for (auto [ident, text] : fields) {
    int st = 0;
    XSPTXT(ident, text, st);
  }
}

const RoomCase kCases[] = {
    {"WaveSpectrum", 1, "FUN", "WAV-SPC-PM", true, 1000, "wave spectra", "wave spectrum", "PCCREF",
     "Cre+WSP+Acc",
     [] {
       texts({{"SpcTyp", "Pierson Moskowitz"}, {"PSFR", "Single"}, {"Name", "NEW"}, {"Descr", "d"}});
       int st = 0;
       XSPREA("PHs", 2.0f, st);
       XSPREA("PTz", 6.0f, st);
     }},
    {"WaveStatistics", 1, "WST", "SCATTER", false, 1000, "wave statistics", "wave statistics", "EFCCRE",
     "Cre+WSt+Acc", [] { texts({{"Name", "NEW"}, {"Descr", "d"}, {"Type", "Scatter Diagram"}}); }},
    {"SpreadingFunction", 1, "FUN", "WAV-SPR-COS", true, 999, "wave spreading functions",
     "wave spreading function", "EFCCRE", "Cre+WSF+Acc",
     [] {
       texts({{"Name", "NEW"}, {"Descr", "d"}, {"Type", "Cosine Power"}});
       int st = 0;
       XSPINT("Power", 2, st);
     }},
    {"EarthquakeDamping", 1, "FUN", "EQU-DMP-CON", true, 1000, "earthquake damping functions",
     "earthquake damping function", "EFCCRE", "Cre+EqD+Acc",
     [] {
       texts({{"Name", "NEW"}, {"Descr", "d"}, {"Type", "Constant"}});
       int st = 0;
       XSPREA("Coeff", 0.05f, st);
     }},
    {"EarthquakeSpectrum", 1, "FUN", "EQU-SPC-ACC", true, 1000, "earthquake spectra",
     "earthquake spectrum", "EFCCRE", "Cre+EqS+Acc",
     [] { texts({{"Name", "NEW"}, {"Descr", "d"}, {"Type", "Acceleration"}}); }},
    {"SnCurve", 1, "SNC", "USER", false, 1000, "SN curves", "SN curve", "EFCCRE", "Cre+SNC+Acc",
     [] { texts({{"Name", "NEW"}, {"Curvtype", "User"}}); }},
    {"SpecificPoint", 1, "SPP", "", false, 99999, "specific points", "specific point", "PCCREF",
     "Cre+SPP+Acc",
     [] {
       texts({{"Name", "NEW"}, {"Descr", "d"}});
       int st = 0;
       for (const char* f : {"XCoor", "YCoor", "ZCoor"}) XSPREA(f, 1.0f, st);
     }},
    {"SpeedCurve", 1, "SPD", "", false, 99999, "speed-reduction curves", "speed-reduction curve",
     "PCCREF", "Cre+SPR+Acc",
     [] {
       texts({{"Name", "NEW"}, {"Descr", "d"}});
       int st = 0, put = 0;
       const std::vector<float> hs{1.0f, 4.0f}, fr{0.2f, 0.1f};
       XSPRVC("UHs", hs, 2, put, st);
       XSPRVC("UFro", fr, 2, put, st);
     }},
    {"ResponseVariable", 2, "TRC", "RES-VAR-USER", false, 99999, "response variables",
     "response variable", "PCCREF", "Cre+RVa+Acc",
     [] {
       texts({{"Order", "1st Order"}, {"Name", "NEW"}, {"Descr", "d"}, {"RType", "User Specified"}});
     }},
    {"SecondOrderVariable", 2, "2TC", "MOTION-DIF", false, 99999, "second order response variables",
     "second order response variable", "PCCREF", "Cre+RVa+Acc",
     [] {
       texts({{"Order", "2nd Order Diff"}, {"Name", "NEW"}, {"Descr", "d"},
              {"RType", "Combined Motion"}});
     }},
    {"Workability", 2, "WAC", "", false, 99999, "workability analyses", "workability analysis", "PCCREF",
     "Cre+Wor+Acc", [] { texts({{"Name", "NEW"}, {"Descr", "d"}}); }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ListRoomTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One below the room the object is made, and then the next is refused.
class ListRoomEdgeTest : public ListRoomTest {};

TEST_F(ListRoomEdgeTest, TheLastNameTheListHoldsIsCreated) {
  select(1);
  for (const RoomCase* c : {&kCases[2], &kCases[3]}) {
    add("FUN", c->type, c->room - 1);
    sessionLines().clear();
    EXPECT_EQ(serve(*c), 0) << c->name << "\n" << allLines();
    EXPECT_TRUE(hasRow("FUN", "NEW")) << c->name;
    VkAiClear();
    c->dialog();
    putText("Name", "NEW2");
    EXPECT_EQ(call(c->callback, c->action), 1) << c->name;
    EXPECT_FALSE(hasRow("FUN", "NEW2")) << c->name;
    wsDeleteFunction(padded("NEW", 8));
  }
}

}  // namespace
}  // namespace wr::test
