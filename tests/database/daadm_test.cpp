// tests/database/daadm_test.cpp: the session administration record: new,
// continued and unclosed sessions.
#include "database/daadm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dalib_fixture.h"
#include "database/ds_internal.h"

namespace wr {
namespace {

class DaadmTest : public test::SettingsStoreTest {
 protected:
  // The texts have the fixed widths the calls expect, 11, 11 and 72, padded with blanks. They are
  // outputs as well as inputs, because "ENTER" and "LAST" write the latest record's values into
  // them.
  struct Args {
    std::string name = padded("", 11);
    std::string version = padded("", 11);
    std::string title = padded("", 72);
    int dbv = 0;
  };
  // The status starts at 99, a value no test expects, so an action that forgets to set it is
  // noticed.
  static int call(std::string_view action, Args& a) {
    int st = 99;
    DACADM(action, FText(a.name), FText(a.version), a.dbv, FText(a.title), st);
    return st;
  }
  static Args args(std::string_view name, std::string_view version, int dbv,
                   std::string_view title) {
    Args a;
    a.name = padded(name, 11);
    a.version = padded(version, 11);
    a.dbv = dbv;
    a.title = padded(title, 72);
    return a;
  }
  static std::vector<AdmRecord> records() {
    std::vector<AdmRecord> r;
    int st = 0;
    admRecords(r, st);
    EXPECT_EQ(st, 0);
    return r;
  }
  // The program's own name and version as its version record gives them.
  static std::string own(char item, std::size_t length) {
    // The item is read at 20 characters and then padded again to the asked length, so it can be
    // compared with the 16-character record fields.
    std::string t(20, ' ');
    GETVRS("VERSION_0", std::string(1, item), FText(t));
    return padded(trimmedView(t), length);
  }
};

// Unpacks the 18 words of a descriptor text, four characters to a word, which fills the 72
// characters exactly. The trailing padding is then removed.
std::string descriptorText(int word) {
  std::string s(72, ' ');
  dsUnpackAt(FText(s), word, 18);
  return std::string(trimmedView(s));
}

TEST_F(DaadmTest, TheTableAndItsNineFieldsAreDefined) {
  newDatabase();
  int tab = 0;
  int f = 0;
  int kind = 0;
  int st = 0;
  DEDIGT("ADM", tab, f, kind, st);
  ASSERT_EQ(st, 0);
  // A table's descriptor starts at the table area's offset plus its number times the descriptor
  // size, and the text sits at a fixed place inside it. Field descriptors are addressed in the
  // same way further down.
  EXPECT_EQ(descriptorText(dsW(ds::cOFTAB) + ds::kWwtab * tab + ds::tTEXT),
            "Data Base Administration");
  EXPECT_EQ(dsTab(tab, ds::tINIST), JINIT);
  struct Field {
    const char* name;
    int kind, lblck, lsfld;
    const char* text;
  };
  // Only the two key fields have a block length, and only the character fields have a text length.
  // The name and version fields hold 16 characters although the call arguments have 11, so stored
  // values carry extra blanks.
  const Field fields[] = {
      {"ADM.INX", JIKEY, 100, JNONE, "Session index"},
      {"ADM.APN", JCKEY, 100, 16, "Application name"},
      {"ADM.DBV", JIVAR, JNONE, JNONE, "Application data structure version"},
      {"ADM.APV", JCVAF, JNONE, 16, "Application version identification"},
      {"ADM.DSV", JCVAF, JNONE, 16, "Version id of file handling system (DS)"},
      {"ADM.USR", JCVAF, JNONE, 72, "User names"},
      {"ADM.DTA", JCVAF, JNONE, 24, "Database access date"},
      {"ADM.DTE", JCVAF, JNONE, 24, "Database exit date"},
      {"ADM.TTL", JCVAF, JNONE, 72, "Database title"},
  };
  int previous = 0;
  for (const Field& e : fields) {
    SCOPED_TRACE(e.name);
    int ftab = 0;
    DEDIGT(e.name, ftab, f, kind, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(ftab, tab);
    EXPECT_GT(f, previous);  // in this order
    previous = f;
    EXPECT_EQ(dsFld(f, ds::fKDFLD), e.kind);
    EXPECT_EQ(dsFld(f, ds::fLBLCK), e.lblck);
    EXPECT_EQ(dsFld(f, ds::fLAFLD), JNONE);
    EXPECT_EQ(dsFld(f, ds::fLSFLD), e.lsfld);
    EXPECT_EQ(descriptorText(dsW(ds::cOFFLD) + ds::kWwfld * f + ds::fTEXT), e.text);
  }
}

// A new database: "INIT" as the session start makes it (in the fixture).
TEST_F(DaadmTest, InitWritesTheFirstRecordNotClosed) {
  newDatabase();
  const auto r = records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].inx, 1);
  EXPECT_EQ(r[0].dbv, 1);
  EXPECT_EQ(r[0].apn, padded("WAVEREST", 16));
  EXPECT_EQ(r[0].apv, padded("1.0-00", 16));
  EXPECT_EQ(r[0].ttl, padded("NONE", 72));
  EXPECT_EQ(r[0].dte, padded("*** NOT CLOSED ***", 24));
  // Date, blank, time: "dd-MMM-yyyy hh:mm:ss".
  EXPECT_EQ(r[0].dta[2], '-');
  EXPECT_EQ(r[0].dta[11], ' ');
  EXPECT_EQ(r[0].dta[14], ':');
  // The date and time take 20 of the field's 24 characters; the rest is blank.
  EXPECT_EQ(r[0].dta.substr(20), "    ");
  Args a = args("OTHER", "2", 2, "T");
  // "INIT" works only on an empty table. The fixture has already made the first record, so a
  // second call gives -2 and adds nothing.
  EXPECT_EQ(call("INIT", a), -2);
  EXPECT_EQ(records().size(), 1u);
}

TEST_F(DaadmTest, EnterOfANewSessionNamesThisProgram) {
  newDatabase("TEST.MOD", true);
  // The database was made by an older program: change its record.
  Args old = args("OLDPROG", "0.9-01", 3, "A TITLE");
  // "CHANGE" adds a record instead of rewriting the first. With the one from "INIT" and the one
  // "ENTER" adds, that makes the three records checked below.
  ASSERT_EQ(call("CHANGE", old), 0);
  Args a = args("IGNORED", "IGNORED", 7, "IGNORED");
  ASSERT_EQ(call("ENTER", a), 0);
  // The arguments receive the latest record's values ...
  EXPECT_EQ(a.name, padded("OLDPROG", 11));
  EXPECT_EQ(a.version, padded("0.9-01", 11));
  EXPECT_EQ(a.dbv, 3);
  EXPECT_EQ(a.title, padded("A TITLE", 72));
  // ... and the new session's record carries this program's name and
  // version, with the data-structure version and title kept.
  const auto r = records();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[2].inx, 3);
  EXPECT_EQ(r[2].apn, own('P', 16));
  EXPECT_EQ(r[2].apv, own('V', 16));
  // A version record that is not found reads as blanks, and two blank texts would pass the
  // comparisons above. This check rules that out.
  EXPECT_NE(trimmedView(r[2].apn), "");
  EXPECT_EQ(r[2].dbv, 3);
  EXPECT_EQ(r[2].ttl, padded("A TITLE", 72));
  EXPECT_EQ(r[2].dte, padded("*** NOT CLOSED ***", 24));
}

// "EXIT" fills in the exit date of the latest record only. The first record was never closed and
// keeps its "not closed" mark after "CHANGE" has added the second.
TEST_F(DaadmTest, ChangeLastAndExit) {
  newDatabase();
  Args c = args("NEWNAME", "5.0", 4, "SECOND");
  ASSERT_EQ(call("CHANGE", c), 0);
  EXPECT_EQ(c.name, padded("NEWNAME", 11));  // unchanged
  // The arguments start with values that are stored nowhere, so whatever "LAST" returns must have
  // come from the record.
  Args l = args("X", "X", 0, "X");
  ASSERT_EQ(call("LAST", l), 0);
  EXPECT_EQ(l.name, padded("NEWNAME", 11));
  EXPECT_EQ(l.version, padded("5.0", 11));
  EXPECT_EQ(l.dbv, 4);
  EXPECT_EQ(l.title, padded("SECOND", 72));
  ASSERT_EQ(call("EXIT", l), 0);
  const auto r = records();
  ASSERT_EQ(r.size(), 2u);  // LAST and EXIT create nothing
  EXPECT_EQ(r[1].inx, 2);
  EXPECT_EQ(r[0].dte, padded("*** NOT CLOSED ***", 24));
  EXPECT_EQ(r[1].dte[2], '-');
  EXPECT_EQ(r[1].dte[6], '-');
  EXPECT_EQ(r[1].dte[11], ' ');
  EXPECT_EQ(r[1].dte[14], ':');
  EXPECT_EQ(r[1].dte[17], ':');
  EXPECT_NE(r[1].dte, padded("*** NOT CLOSED ***", 24));
}

TEST_F(DaadmTest, StatusesOfBadCalls) {
  newDatabase("TEST.MOD", true);
  Args a;
  // Action names must match exactly, including letter case: "enter" is as unknown as "QUIT".
  EXPECT_EQ(call("enter", a), -4);
  EXPECT_EQ(call("QUIT", a), -4);
  // A directory without the table.
  openBody();
  // Both names are valid, so -1 reports the absent table, unlike the -4 for an unknown action.
  EXPECT_EQ(call("INIT", a), -1);
  EXPECT_EQ(call("LAST", a), -1);
}

TEST_F(DaadmTest, ActionsOnAnEmptyTable) {
  newFile("EMPTY.MOD");
  int st = 0;
  // Defines the table without putting a record in it, which separates "no table" (-1) from "table
  // without records" (-3).
  DADADM(st);
  EXPECT_EQ(st, 0);
  DEDCID(st);
  Args a = args("N", "V", 1, "T");
  for (const char* action : {"CHANGE", "ENTER", "LAST", "EXIT"}) EXPECT_EQ(call(action, a), -3);
  // A failed action must leave the caller's arguments as they were.
  EXPECT_EQ(a.name, padded("N", 11));
  EXPECT_TRUE(records().empty());
}

// Each reopening adds a record, and "EXIT" closes just the one for its own session. Record 1 is
// never closed, record 2 is, and record 3 is open at the end. A later session does not repair an
// earlier one left open, so the mark remains as a trace of it.
TEST_F(DaadmTest, UnclosedAndClosedSessionsOverReopens) {
  newDatabase();
  closeDatabase(/*newRun=*/true);  // the session ended without "EXIT"
  reopenDatabase();                // "ENTER"
  Args a;
  ASSERT_EQ(call("EXIT", a), 0);
  closeDatabase(true);
  reopenDatabase();
  const auto r = records();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].dte, padded("*** NOT CLOSED ***", 24));
  EXPECT_NE(r[1].dte, padded("*** NOT CLOSED ***", 24));
  EXPECT_EQ(r[2].dte, padded("*** NOT CLOSED ***", 24));
  EXPECT_EQ(r[2].inx, 3);
  // The title comes from record 1 through record 2, since "ENTER" copies it from the latest record
  // each time.
  EXPECT_EQ(r[2].ttl, padded("NONE", 72));
}

}  // namespace
}  // namespace wr
