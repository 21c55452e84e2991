// tests/database/dscheck_test.cpp: the table and field checks of every request, and
// the numbers they check in a JPARAM directory as its tables and fields are defined.
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

const std::string kPad(18, ' ');
const std::string kTableError = "%DS--------ERROR: TABLE description ERROR detected in ";
const std::string kFieldError = "%DS--------ERROR: FIELD description ERROR detected in ";
const std::string kFatal = "%DS--------FATAL: PROGRAMMING ERROR detected in ";
const std::string kInternal = "%DS--------FATAL: INTERNAL DS ERROR detected in ";

// The first n report lines captured (all of them when there are fewer),
// without the message module's six columns of severity stars.
std::vector<std::string> firstLines(std::size_t n) {
  std::vector<std::string> out;
  for (const std::string& l : capturedLines()) {
    if (out.size() == n) break;
    out.push_back(l.compare(0, 6, "      ") == 0 ? l.substr(6) : l);
  }
  return out;
}
std::vector<std::string> reportLines() { return firstLines(capturedLines().size()); }

// ---- DSICTB and DSICFL by request ----

// A directory of 16 tables and 48 fields: table 1 and field 1 defined
// (unless the case wants no table at all), table 2 and field 2 not.
class DsCheckTest : public DsCoreTest {
 protected:
  void prepare(bool withTable) {
    ASSERT_EQ(newDirectory(0, 1, 16, 48), 0);
    if (withTable) {
      ASSERT_EQ(table("ONE"), 1);
      ASSERT_EQ(field("ONE.A", JIVAR), 1);
    }
    capturedLines().clear();
  }
};

struct CheckCase {
  const char* name;
  bool field;      // DSICFL, else DSICTB
  bool withTable;  // table 1 and field 1 are defined
  int request, id;
  int status;      // returned status (fatal cases do not return)
  bool fatal;
  std::vector<std::string> lines;  // the report, all of it
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class DsCheckByRequest : public DsCheckTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(DsCheckByRequest, ReportsWhatIsAsked) {
  const CheckCase& c = GetParam();
  prepare(c.withTable);
  const int nedir = dsSlot(cNEDIR, 1);
  int st = 12345;
  const std::optional<int> code = exitCodeOf([&] {
    if (c.field) {
      DSICFL(c.request, c.id, st);
    } else {
      DSICTB(c.request, c.id, st);
    }
  });
  if (c.fatal) {
    EXPECT_EQ(code, 1);
    EXPECT_EQ(firstLines(c.lines.size()), c.lines);
    return;
  }
  ASSERT_FALSE(code.has_value());
  EXPECT_EQ(st, c.status);
  EXPECT_EQ(reportLines(), c.lines);
  // The check reports; counting the error is the caller's business.
  EXPECT_EQ(dsSlot(cNEDIR, 1), nedir);
}

const std::string kNoTable = "\"CALL DSTAB\" before \"CALL DSFLD\"";

const CheckCase kChecks[] = {
    // Tables.
    {"table_in_use", false, true, 1, 1, 0, false, {}},
    {"table_use_out_of_range", false, true, 1, 17, 0, true,
     {kFatal + "DSICTB", kPad + "IDTAB =       17 is out of range 1 to       16"}},
    {"table_use_undefined", false, true, 1, 2, 0, true,
     {kFatal + "DSICTB", kPad + "IDTAB =        2 is undefined"}},
    {"table_schema_out_of_range", false, true, 2, 0, -31, false,
     {kTableError + "DSICTB", kPad + "IDTAB =        0 is out of range 1 to       16"}},
    {"table_schema_undefined", false, true, 2, 2, -33, false,
     {kTableError + "DSICTB", kPad + "IDTAB =        2 is undefined"}},
    {"table_schema_defined", false, true, 2, 1, 0, false, {}},
    {"table_range_only_undefined", false, true, 3, 2, 0, false, {}},
    {"table_range_only_out_of_range", false, true, 3, 17, -31, false,
     {kTableError + "DSICTB", kPad + "IDTAB =       17 is out of range 1 to       16"}},
    {"table_to_define_in_use", false, true, 4, 1, -32, false,
     {kTableError + "DSICTB", kPad + "IDTAB =        1 has already been defined"}},
    {"table_to_define_free", false, true, 4, 2, 0, false, {}},
    {"table_unknown_request", false, true, 5, 1, 0, true,
     {kInternal + "DSICTB", kPad + "Incorrect computed goto branching or",
      kPad + "other error which should not occur"}},
    // Fields.
    {"field_in_use", true, true, 1, 1, 0, false, {}},
    {"field_use_out_of_range", true, true, 1, 49, 0, true,
     {kFatal + "DSICFL", kPad + "IDFLD =       49 is out of range 1 to       48"}},
    {"field_use_undefined", true, true, 1, 2, 0, true,
     {kFatal + "DSICFL", kPad + "IDFLD =        2 is undefined"}},
    {"field_schema_out_of_range", true, true, 2, 0, -55, false,
     {kFieldError + "DSICFL", kPad + "IDFLD =        0 is out of range 1 to       48"}},
    {"field_schema_undefined", true, true, 2, 2, -57, false,
     {kFieldError + "DSICFL", kPad + "IDFLD =        2 is undefined"}},
    {"field_range_only", true, true, 3, 2, 0, false, {}},
    {"field_range_only_no_table", true, false, 3, 2, -44, false,
     {kFieldError + "DSICFL", kPad + kNoTable}},
    {"field_to_define_in_use", true, true, 4, 1, -56, false,
     {kFieldError + "DSICFL", kPad + "IDFLD =        1 has already been defined"}},
    {"field_to_define_free", true, true, 4, 2, 0, false, {}},
    {"field_to_define_no_table", true, false, 4, 2, -44, false,
     {kFieldError + "DSICFL", kPad + kNoTable}},
    {"field_to_define_out_of_range", true, false, 4, 49, -55, false,
     {kFieldError + "DSICFL", kPad + "IDFLD =       49 is out of range 1 to       48"}},
    {"field_unknown_request", true, true, 0, 1, 0, true,
     {kInternal + "DSICFL", kPad + "Incorrect computed goto branching or"}},
};

INSTANTIATE_TEST_SUITE_P(Requests, DsCheckByRequest, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DsCheckTest, WithoutACurrentDirectoryEveryCheckEndsTheProgram) {
  const std::vector<std::string> tail{kPad + "No current DIRECTORY",
                                      kPad + "Use \"CALL DSDIRO\" or \"CALL DSDIRC\" first"};
  for (const char* routine : {"DSICTB", "DSICFL", "DSICAD"}) {
    capturedLines().clear();
    int st = 0;
    const std::string r = routine;
    EXPECT_EQ(exitCodeOf([&] {
                if (r == "DSICTB") DSICTB(4, 1, st);
                if (r == "DSICFL") DSICFL(4, 1, st);
                if (r == "DSICAD") DSICAD(1, 9, st);
              }),
              1)
        << r;
    std::vector<std::string> want{kFatal + r};
    want.insert(want.end(), tail.begin(), tail.end());
    EXPECT_EQ(firstLines(3), want) << r;
    resetDsForTest();
    DSINIT(51, 4, 4, 8, 5, 6, 6, 0);
  }
}

// ---- key requests: the finds check that the field is a key of the kind asked ----

// A number right-aligned in a field of 8, as the report writes it.
std::string n8(int v) {
  const std::string s = std::to_string(v);
  return std::string(8 - s.size(), ' ') + s;
}

struct KeyCase {
  const char* name;
  int request;  // 0 DSADIX, 1 DSKIN1, 2 DSKCH1, 3 DSKIA1
  char field;   // 'v' value, 'i' integer key, 'c' character key (8), 'a' array key (3),
                // 'o' a key of another table
  int keylen;   // characters or elements given
  const char* line1;  // first line after the header (numbers appended by the test)
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class DsKeyRequest : public DsCheckTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DsKeyRequest, StopsWhenTheFieldIsNotTheKey) {
  const KeyCase& c = GetParam();
  prepare(false);
  const int t = table("KEYS");
  const std::map<char, int> f{{'v', field("KEYS.VAL", JIVAR)},
                              {'i', field("KEYS.IKY", JIKEY)},
                              {'c', field("KEYS.CKY", JCKEY, JNONE, 8)},
                              {'a', field("KEYS.AKY", JIAKY, 3)}};
  table("OTHER");
  const int other = field("OTHER.KEY", JIKEY);
  const int id = c.field == 'o' ? other : f.at(c.field);
  newRecord(t);
  capturedLines().clear();
  const std::vector<int> key(static_cast<std::size_t>(c.keylen), 1);
  const std::string text(static_cast<std::size_t>(c.keylen), 'A');
  int ix = 0, r = 0;
  EXPECT_EQ(exitCodeOf([&] {
              switch (c.request) {
                case 0: DSADIX(t, id, JNONE, 1, r); break;
                case 1: DSKIN1(t, id, 1, ix, r); break;
                case 2: DSKCH1(t, id, text, ix, r); break;
                default: DSKIA1(t, id, JNONE, key, c.keylen, r, ix); break;
              }
            }),
            1);
  std::vector<std::string> want{kFatal + "DSICKY"};
  const std::string l1 = c.line1;
  if (l1.rfind("Length", 0) == 0) {
    // -96, -97: the lengths, then the table and the field.
    const bool chars = c.request == 2;
    want.push_back(kPad + l1 + n8(c.keylen) + (chars ? "" : " is"));
    want.push_back(kPad + (chars ? "is less than declared character KEY length = " + n8(8)
                                 : "less than declared integer KEY array length = " + n8(3)));
    want.push_back(kPad + "IDTAB = " + n8(t) + " and IDFLD = " + n8(id));
  } else if (c.field == 'o') {
    want.push_back(kPad + "IDFLD = " + n8(id) + " does not belong to IDTAB = " +
                   n8(t).substr(2));
  } else {
    want.push_back(kPad + "IDFLD = " + n8(id) + l1);
  }
  EXPECT_EQ(firstLines(want.size()), want);
}

const KeyCase kKeyCases[] = {
    {"not_a_key", 0, 'v', 0, " is not a KEY"},
    {"not_an_integer_key", 1, 'c', 0, " is not an integer KEY"},
    {"not_a_character_key", 2, 'i', 80, " is not a character KEY"},
    {"character_key_too_short", 2, 'c', 3, "Length of used character KEY variable = "},
    {"not_an_array_key", 3, 'i', 3, " is not an integer array KEY"},
    {"array_key_too_short", 3, 'a', 2, "Length of used integer KEY array = "},
    {"key_of_another_table", 1, 'o', 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DsKeyRequest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a JPARAM directory: the numbers given are checked by the opening code ----

// Definitions by number (a JPARAM directory chooses none).
int defineTable(int t, std::string_view name) {
  DSTAB(t, padded(name, 16), JINIT, padded("", 72));
  return t;
}
int defineField(int f, std::string_view name, int kind = JIVAR, int iktab = JNONE,
                int lblck = JNONE) {
  DSFLD(f, padded(name, 16), kind, iktab, lblck, JNONE, JNONE, padded("", 72));
  return f;
}

// Directory 1 of the file, stored with table 1 "TAB" and its field 1
// "TAB.A", both given by number; a directory of 8 tables and 16 fields.
class DsParamTest : public DsCoreTest {
 protected:
  void SetUp() override {
    DsCoreTest::SetUp();
    ASSERT_EQ(openNewFile(dir_.file("param.MOD")), 0);
    ASSERT_EQ(open(1, JNEWRW), 0);
    defineTab();
    ASSERT_EQ(dsSlot(cNEDIR, 1), 0);
    int st = 0;
    DSDIRS(9, 1, 1, st);
    ASSERT_EQ(st, 0);
  }
  static int open(int iddir, int code) {
    std::string text = padded("Parameter directory", 80);
    int mxtab = 8, mxfld = 16, msdir = 0, st = 0;
    DSDIRO(9, iddir, code, 0, JPARAM, FText(text), mxtab, mxfld, msdir, st);
    return st;
  }
  static void defineTab() {
    defineTable(1, "TAB");
    defineField(1, "TAB.A");
  }
};

struct ParamCase {
  const char* name;
  int code;       // JNEWRW: a new directory 2; JOLDRW, JOLDR: directory 1 again
  bool withTab;   // JNEWRW: TAB and TAB.A defined first
  void (*define)();
  std::vector<std::string> lines;  // the reports of the definition
  int nedir;                       // errors counted
};
void PrintTo(const ParamCase& c, std::ostream* os) { *os << c.name; }

class DsParamDefinition : public DsParamTest, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(DsParamDefinition, CountsEachErrorOnce) {
  const ParamCase& c = GetParam();
  const int iddir = c.code == JNEWRW ? 2 : 1;
  ASSERT_EQ(open(iddir, c.code), 0);
  if (c.withTab) defineTab();
  ASSERT_EQ(dsSlot(cNEDIR, 1), 0);
  capturedLines().clear();
  c.define();
  EXPECT_EQ(reportLines(), c.lines);
  EXPECT_EQ(dsSlot(cNEDIR, 1), c.nedir);
  // A directory with errors is released after its definitions.
  int st = 0;
  DSDIRU(9, iddir, 0, " ", st);
  EXPECT_EQ(st, c.nedir > 0 ? -60 : 0);
  EXPECT_EQ(dsW(cNODIR), c.nedir > 0 ? 0 : 1);
}

const ParamCase kParamCases[] = {
    // A new directory: every number given must be free.
    {"new_table_again", JNEWRW, true, [] { EXPECT_EQ(defineTable(1, "TAB"), 1); },
     {kTableError + "DSICTB", kPad + "IDTAB =        1 has already been defined"}, 1},
    {"new_table_out_of_range", JNEWRW, true, [] { defineTable(9, "BIG"); },
     {kTableError + "DSICTB", kPad + "IDTAB =        9 is out of range 1 to        8"}, 1},
    {"new_table_number_zero", JNEWRW, false, [] { EXPECT_EQ(defineTable(0, "TAB"), 0); },
     {kTableError + "DSICTB", kPad + "IDTAB =        0 is out of range 1 to        8"}, 1},
    {"new_field_again", JNEWRW, true, [] { defineField(1, "TAB.A"); },
     {kFieldError + "DSICFL", kPad + "IDFLD =        1 has already been defined"}, 1},
    {"new_field_out_of_range", JNEWRW, true, [] { defineField(17, "TAB.Z"); },
     {kFieldError + "DSICFL", kPad + "IDFLD =       17 is out of range 1 to       16"}, 1},
    {"new_field_before_any_table", JNEWRW, false,
     [] {
       defineField(1, "TAB.A");
       EXPECT_EQ(dsFld(1, fKDFLD), 0);
     },
     {kFieldError + "DSICFL", kPad + kNoTable}, 1},
    {"new_key_field", JNEWRW, true,
     [] {
       defineField(2, "TAB.K", JIKEY, 2, 4);
       EXPECT_EQ(dsFld(2, fIKTAB), 2);
       EXPECT_EQ(dsTab(2, tICODE), JIKEY);
     },
     {}, 0},
    {"new_key_field_out_of_range", JNEWRW, true,
     [] {
       defineField(17, "TAB.K", JIKEY, 2, 4);
       EXPECT_EQ(dsTab(2, tICODE), 0);
     },
     {kFieldError + "DSICFL", kPad + "IDFLD =       17 is out of range 1 to       16"}, 1},
    {"new_key_field_on_a_defined_table", JNEWRW, true,
     [] { defineField(2, "TAB.K", JIKEY, 1, 4); },
     {kTableError + "DSICTB", kPad + "IDTAB =        1 has already been defined",
      kTableError + "DSFLD", kPad + "IDTAB =        1 has already been defined"},
     2},
    // Opened to read: every number given must be defined.
    {"read_table_defined", JOLDR, false, [] { defineTable(1, "TAB"); }, {}, 0},
    {"read_table_undefined", JOLDR, false, [] { defineTable(2, "TWO"); },
     {kTableError + "DSICTB", kPad + "IDTAB =        2 is undefined"}, 1},
    {"read_field_undefined", JOLDR, false,
     [] {
       defineTable(1, "TAB");
       defineField(2, "TAB.B");
     },
     {kFieldError + "DSICFL", kPad + "IDFLD =        2 is undefined"}, 1},
    {"read_field_defined", JOLDR, false,
     [] {
       defineTable(1, "TAB");
       defineField(1, "TAB.A");
     },
     {}, 0},
    // Opened to change: the range only.
    {"change_table_new", JOLDRW, false,
     [] {
       defineTable(1, "TAB");
       EXPECT_EQ(defineTable(2, "TWO"), 2);
       EXPECT_EQ(defineField(2, "TWO.A"), 2);
     },
     {}, 0},
    {"change_table_out_of_range", JOLDRW, false, [] { defineTable(0, "TWO"); },
     {kTableError + "DSICTB", kPad + "IDTAB =        0 is out of range 1 to        8"}, 1},
    {"change_field_out_of_range", JOLDRW, false,
     [] {
       defineTable(1, "TAB");
       defineField(0, "TAB.B");
     },
     {kFieldError + "DSICFL", kPad + "IDFLD =        0 is out of range 1 to       16"}, 1},
};

INSTANTIATE_TEST_SUITE_P(Codes, DsParamDefinition, ::testing::ValuesIn(kParamCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr::test
