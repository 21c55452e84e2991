// database/daadm.h: the session administration record: the table ADM of a
// database, one record per session that opened it (session number,
// application name and versions, user, access and exit date, title).
//
// DADADM defines the table when a database is created; DACADM writes and
// reads its records in the current directory (it does no directory switch;
// the session start calls it while directory 1 is current). A record is
// created with the exit date "*** NOT CLOSED ***", which only "EXIT"
// replaces.
//
// The record of a new session ("ENTER") carries this program's own name and
// version, from its version record VERSION_0 (common/versions.h); the data
// structure version and title are copied from the latest record.
//
// State block: none (the ids are looked up in the current directory's name
// dictionary at every call). Units: none.
// Statuses of DACADM: 0 done; -1 the name dictionary of the current
// directory does not know the table ADM; -2 "INIT" on a table that holds
// records; -3 "CHANGE", "ENTER", "LAST" or "EXIT" on a table without
// records; -4 any other action. A status other than 0 changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_text.h"

namespace wr {

// The exit date of a record whose session has not closed the database.
inline constexpr std::string_view kAdmNotClosed = "*** NOT CLOSED ***";

// Defines the table ADM and its nine fields in the current directory;
// status 0.
void DADADM(int& status);

// action (exact): "INIT" first record from the arguments; "CHANGE" next
// record from the arguments; "ENTER" next record for a new session: the
// latest record's data-structure version and title are copied, the name
// and version are this program's own (VERSION_0; copied as well when no
// version record is installed under that name); the arguments receive the latest
// record's name, version, data-structure version and title; "LAST" the
// latest record's values into the arguments, nothing written; "EXIT" the
// latest record's exit date becomes this call's date and time.
// name, version and title are in/out texts at the caller's lengths.
void DACADM(std::string_view action, FText name, FText version, int& dbv, FText title,
            int& status);

// One record as stored (for tests and listings), texts at their field
// lengths.
struct AdmRecord {
  int inx = 0;
  int dbv = 0;
  std::string apn, apv, usr, dta, dte, ttl;
};

// The records of ADM in the current directory in the order of creation;
// status 0, or -1 when the name dictionary does not know the table ADM.
void admRecords(std::vector<AdmRecord>& records, int& status);

}  // namespace wr
