// common/strpar.h: the start-up parameter store, the installation identities
// and the identity of the user, computer, program and run mode.
//
// STRPAR keeps up to 100 pairs of a name and a value (90 characters each),
// names compared exactly without trailing blanks. IDTTAB keeps up to 2000
// lines of 70 characters of installation settings, read by name with
// IDLOOK: a value line is a name, blanks and value words (lines beginning
// with a blank continue the values); a tail line is a name, a colon and a
// text. A value IDLOOK does not find reads as ",".
//
// Where the values come from (done once at start-up by the program):
// - Installation settings: the text file named by the environment variable
//   WAVEREST_INSTALLATION; else "waverest-installation.txt" beside the
//   program; else the built-in lines (kBuiltinInstallationLines). Each line
//   of the file is one table line (a final carriage return dropped).
// - Start-up parameters OUTNAME, INPNAME, INPFILE and BATCH: the start-up
//   argument of that name (/OUTNAME=file, ...) when given and not blank;
//   otherwise not recorded (blank).
//
// State block: the identity block (STRPAR, IDTTAB and the values computed
// once per run: user, computer, processor, system, host number,
// installation text, letter-case flag, program name, batch flag), reset by
// resetStrparForTest().
// Units: none. Statuses: none; missing data reads as blank, "," or 0.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_text.h"

namespace wr {

inline constexpr int kMaxParameters = 100;
inline constexpr int kParameterLength = 90;
inline constexpr int kMaxIdentityLines = 2000;
inline constexpr int kIdentityLineLength = 70;

// "PUT" records value (its first 90 characters) under name, replacing the
// value of a name already recorded; a new name beyond 100 is dropped.
// "GET" blanks value and copies the recorded value into it. Any other op
// does nothing.
void PARSTO(std::string_view op, std::string_view name, FText value);

// Reads IDTTAB. op "GET": the value words of the line named name (and of
// its continuation lines); "GET-TAIL": the text after "name:"; "IDENTS":
// the first words of every line beginning with name. At most
// min(n, values.size()) values are given, each blank-padded or cut to its
// own string's length; nfound = number found; every value left blank
// becomes ",".
void IDLOOK(std::string_view op, std::string_view name, std::span<std::string> values, int n,
            int& nfound);
// The k-th blank-separated word of line (the name is word 0); blank when
// there is none. Only op "GET" does anything.
void WRDGET(std::string_view op, std::string_view line, int k, FText value);

// Installation text (INSTALLATION name + " " + computer name, 50
// characters), processor text, operating-system text, host number and
// letter-case flag, computed once.
void HSTINF(FText installation, FText processor, FText opsys, int& hostnum, bool& uppercase);
// Login name of the user (20 characters, blank when unknown).
void USRNAM(FText text);
// Computer name (80 characters).
void NODNAM(FText text);
// Processor type as decimal text (50 characters).
void CPUTXT(FText text);
// Operating-system version text (50 characters).
void OSVTXT(FText text);
// Host number, non-negative; year x 100 + month when the platform has none.
void HSTNUM(int& n);
// True when the identity LETTER-CASE is UPPER.
bool LETCAS();
// Account name: the platform has none, so always blank.
void ACCNAM(FText text);
// User name, account name and batch flag in one call.
void SESSID(FText user, FText account, bool& batch);
// True in batch or line mode (start-up arguments RUN-MODE=BATCH, BATCH=ON,
// INTERFACE=LINE, INTER=LINE, or the start-up parameter BATCH=ON); kept for
// the run.
bool RUNMOD();
// option beginning with "P"/"p": records name (20 characters) as the
// program's name unless it is blank; otherwise copies the recorded name
// into name.
void PRGNAM(std::string_view option, FText name);
// Value of the environment variable (name without trailing blanks), cut to
// value's length and at most 255 characters; blank when not set or when the
// name has more than 79 characters.
void ENVVAR(std::string_view name, FText value);
// Memory size for the named buffer from the MSIZE identities; 0 when none.
void MEMSIZ(std::string_view buffer, int& size);

// ---- start-up (not routines of the system) ----
// The settings used when no installation settings file is found.
extern const std::vector<std::string> kBuiltinInstallationLines;
// Fills IDTTAB with the lines (each cut to 70 characters, at most 2000).
void installIdentities(const std::vector<std::string>& lines);
// Reads an installation settings file into IDTTAB; false (IDTTAB unchanged)
// when it cannot be read.
bool readInstallationSettings(const std::string& path);
// The start-up's fill of IDTTAB from the sources listed above; programDir
// is the folder of the program ("" when not known). Returns the file read,
// or "" when the built-in lines were used.
std::string loadInstallationSettings(const std::string& programDir);
// Records the start-up parameters from the sources listed above.
void recordStartupParameters();

// For tests: empty STRPAR and IDTTAB, forget every computed value.
void resetStrparForTest();

}  // namespace wr
