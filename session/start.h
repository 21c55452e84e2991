// session/start.h: the start of a session: PCINIT, the callback of the
// journal-and-database item ("Initiate"), with RSSTUP, its first step, and
// RSCHDB, the check that an old database is one of this program's.
//
// "Initiate+Upd" runs the program's start-up steps: the start-up
// parameters, the program's name, the message log and the input file, the
// start banner and the installation identity. "Initiate+Acc" reads the
// start-up dialog ("Prefix", "Model", "Status", "Device"), opens or creates
// the database file prefix + model + ".MOD" on unit 9, gives a new database
// its tables, settings, register row and built-in data or opens every data
// set of an old one, then sets up the distribution library, the print
// destinations, the display device and the drawing library. A step that
// fails is reported with its routine's name and status and ends the session
// (RSTERM, exit code 1). A database that another session holds, or that
// this program's schema does not describe, is refused so, and left as it
// is. An old database is written to only once the whole start has read it
// as sound (RSSTDN, after the framework filled its lists): one refused on
// the way, its own fatal report included, stays byte for byte as it was.
//
// State block: PCSTAT (below), one per run; resetSessionStartForTest().
// Units: screen and message unit 6, database unit 9 (RSDBUN), plot unit
// 18, scratch results-interface unit 14; units 10, 11 and 12 go to the
// interface-file toolkit.
// Statuses: PCINIT 0 done, 1 an illegal action code, -1 (never seen: the
// session ends) after a failed step; RSSTUP 0 or the failing step's
// status; RSCHDB 0, 1 not a database of this program, 2 another data
// structure version, 3 a table of the schema missing.
#pragma once

#include <string>

#include "platform/fixed_text.h"

namespace wr {

// The state block of the session start.
struct PcStat {
  // The program's version record, filled from VERSION_0 on every call.
  std::string name = std::string(11, ' ');
  std::string title = std::string(72, ' ');
  std::string version = std::string(11, ' ');
  std::string update = std::string(11, ' ');
  std::string notes = std::string(72, ' ');
  std::string date = std::string(11, ' ');
  // The routine about to be called, shown when it fails.
  std::string step = std::string(6, ' ');
  int openCode = 0;  // JNEW or JOLD
  // The start-up dialog's values.
  std::string prefix = std::string(32, ' ');
  std::string model = std::string(32, ' ');
  std::string status = std::string(3, ' ');
  std::string device = std::string(15, ' ');
  std::string fileName = std::string(72, ' ');
  std::string directoryText = std::string(72, ' ');
  std::string graphicsDevice = std::string(15, ' ');
  int screenUnit = 0;
  int databaseUnit = 0;
  int plotUnit = 0;
  int scratchUnit = 0;
};
const PcStat& PCSTAT();

// The data structure version this program writes into a new database's
// administration record, and the only one it opens.
inline constexpr int kSchemaVersion = 1;

void PCINIT(FText action, int& status);
// The start is complete (the framework's start-done routine): the opening
// of an old database is made final (its open count written; step "DSDBFO",
// a failure ends the session as a failed step of PCINIT does), and what the
// start changed in it is saved (RSSTSV).
void RSSTDN();

// The journal is open with its header written (the journal's hook, after
// PCINIT): "OLD journal file opened" for an old database, else "NEW
// journal file created", then " " (severity 0): said only once it is true.
void PCJOPN();

// Sets the units, starts the database in memory (step "DSINIT") and the
// interface-file toolkit (step "PLEXAN"), installs the name sorter of the
// data-set lists and sets the application states "EquSolv", "SecStat",
// "TimeDom" and "Fatigue". program, date and version are not used by the
// steps built here.
void RSSTUP(std::string_view program, std::string_view date, std::string_view version,
            int& screenUnit, int& databaseUnit, int& plotUnit, int& scratchUnit, FText step,
            int& status);

// With directory 1 of an old database current and its name dictionary set
// up: whether the administration record names this program and its data
// structure version, and whether the dictionary knows the register of data
// sets and the settings tables. Reports why a database is refused
// (severity 0); writes nothing.
void RSCHDB(int& status);

// Makes the data set that "BODY NAME" names current, else the common one
// (the setting then names it): its name in body (16 characters) and the
// status of the switch.
void selectNamedDataSet(std::string& body, int& status);

// For tests: the state block as at program start.
void resetSessionStartForTest();

}  // namespace wr
