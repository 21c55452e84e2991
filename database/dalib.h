// database/dalib.h: the named-settings store: single settings (integer,
// real, double precision, text) and array settings (integer, real, text)
// kept by key in DS tables of the store's directory, and the program's
// default settings.
//
// A single setting is a record of DIC, DRC, DDC or DCC (key of 16
// characters, initial value DEF, current value CUR, reset flag RES); an
// array setting a record of DIA, DRA or DCA (key of 24 characters, a
// dynamic array ARR of values numbered from 1). DDA is defined but holds
// nothing. Keys from callers are cut or blank-padded to 16 (24) characters
// and their letters a to z upper-cased, so they are case-insensitive.
//
// A single setting's key of more than 16 characters (trailing blanks not
// counted) is kept apart from every other key that begins with the same 16
// characters ("RAINFLOW NOF STEPS" and "RAINFLOW NOF STEPS TIME"): it is
// stored as its first 13 characters, upper-cased, followed by three
// lower-case letters made from the whole key (kDaKeyTagLength). No key of
// 16 characters or fewer can take that form, since stored keys hold no
// lower-case letters. A long key whose stored form is not in the table is
// looked up cut at 16 characters, the form in which files written before
// kept it, so that such files read (and change) their settings as before.
// Array keys (24 characters) are cut as they are.
//
// Every public routine except DASDIR, DADCTB, DADLWC and DARSRE switches
// the current DS directory to the store's directory (DASDIR "DA") and back
// (DASDIR "RESET") before it returns, so callers may work in any data set.
//
// State block: the store block (store's directory and the switch state,
// the table and field ids resolved in the store's directory, a cache of
// the record addresses of single-setting keys), reset by
// resetDalibForTest(); DASDIR "INSTALL" and DADCTB forget the ids and the
// cache (a new or reopened database).
// Units: none of its own (DAINCD records the database unit as a setting).
// Statuses: 0 done; DASDIR -1 (store not installed), -2 (unknown option);
// the defines and puts return the status of the record creation, or -1
// when the store's tables are not in the name dictionary of its directory
// (a get or change then reports the key as missing); array
// gets -1 (no such key) or the number of values that did not fit; DARSRE
// -1 (not a value table). Missing keys of single settings are reported
// through the message module (severity -1) and change nothing.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "database/dsx.h"
#include "platform/fixed_text.h"

namespace wr {

// Key lengths of single and array settings; text values are 80 characters.
inline constexpr int kDaKeyLength = 16;
// The letters that end the stored form of a longer single-setting key.
inline constexpr int kDaKeyTagLength = 3;
inline constexpr int kDaArrayKeyLength = 24;
inline constexpr int kDaTextLength = 80;

// The word that resets every setting of a table whose reset flag is 1.
inline constexpr std::string_view kDaResetAll = "**** RESET ****";

// ---- tables and directory switch ----

// Defines the eight settings tables in the current directory; status 0.
void DADCTB(int& status);
// option "INSTALL": value (in) is the store's directory (when it is the
// current one, its file unit is kept as the store's; else the unit of the
// directory current at each switch is used); forgets the ids and addresses
// kept. "DA": saves the current directory and switches to the store's,
// value (out) = 0, or -1 when none is installed (nothing switched); a
// second "DA" before "RESET" does nothing. "RESET": back to the directory
// saved (none saved: the store's stays current), value = 0. Any other
// option (exact, case-sensitive): value = -2.
void DASDIR(std::string_view option, int& value);

// ---- single settings ----

// Defines the setting if its key is new: DEF = CUR = value, RES = 1 when
// reset is "RESET" (exactly), else 0. An existing key is left as it is
// (status 0). status: 0, or the status of the record creation.
void DADFIC(std::string_view key, int value, std::string_view reset, int& status);
void DADFRC(std::string_view key, float value, std::string_view reset, int& status);
void DADFDC(std::string_view key, double value, std::string_view reset, int& status);
// value cut or blank-padded to 80 characters.
void DADFTC(std::string_view key, std::string_view value, std::string_view reset, int& status);

// The current value; a missing key is reported and value keeps what it
// held. A text is cut or blank-padded to value's length.
void DAGEIC(std::string_view key, int& value);
void DAGERC(std::string_view key, float& value);
void DAGEDC(std::string_view key, double& value);
void DAGETC(std::string_view key, FText value);
// The current value, or `otherwise` where the key is missing (reported).
inline int daInt(std::string_view key, int otherwise) {
  DAGEIC(key, otherwise);
  return otherwise;
}
inline float daReal(std::string_view key, float otherwise) {
  DAGERC(key, otherwise);
  return otherwise;
}

// Sets the current value; a missing key is reported and nothing is stored.
void DACHIC(std::string_view key, int value);
void DACHRC(std::string_view key, float value);
void DACHDC(std::string_view key, double value);
void DACHTC(std::string_view key, std::string_view value);

// Resets one setting (CUR = DEF, whatever its reset flag) or, with the word
// "**** RESET ****", every setting of the table whose reset flag is 1.
// There is no reset of double-precision settings.
void DARSIC(std::string_view key);
void DARSRC(std::string_view key);
void DARSTC(std::string_view key);

// Per-record routine of the reset walk (DSLOOP): operation 1 start, 2 one
// record of a value table (CUR = DEF when RES is 1), 3 end. A table that
// is none of DIC, DRC, DDC, DCC leaves "DARSRE called with illegal table
// number: ..." in the message buffer and gives status -1.
void DARSRE(int& operation, int& idtab, int& iarec, int& status);

// True when the table of the type code ("IC", "RC", "DC", "TC", "IA",
// "RA", "DA", "TA"; exact) holds the key; false for any other code.
bool DAEXKY(std::string_view type, std::string_view key);

// Deletes every record of the table whose KEY field (idfld) matches the
// pattern ("*" any run, "&" one character; letter case ignored), with its
// dynamic-array values. Works in the current directory: it is called only
// by routines that have switched to the store's directory.
void DADLWC(std::string_view pattern, int idtab, int idfld);

// ---- array settings ----

// Reads up to count values (count <= 0: all) from position start (<= 0:
// 1) into values[0..]; capacity is the number of elements the caller
// offers (bounded by values.size()). count (out) = values delivered.
// status: 0, -1 no such key (count 0, values untouched), or the number of
// values that did not fit.
void DAGEIA(std::string_view key, int capacity, int start, int& count, std::span<int> values,
            int& status);
void DAGERA(std::string_view key, int capacity, int start, int& count, std::span<float> values,
            int& status);
// Text elements of values.length() characters (database/dsx.h TextArray:
// one buffer of elements or a span of std::string); the elements read are
// blanked first.
void DAGETA(std::string_view key, int capacity, int start, int& count, TextArray values,
            int& status);

// Writes values[0..count-1] from position start (<= 0: append); a new key
// is created first. Positions past the last value are appended without a
// gap. status: 0, or the status of the record creation for a new key.
void DAPUIA(std::string_view key, int count, std::span<const int> values, int start, int& status);
void DAPURA(std::string_view key, int count, std::span<const float> values, int start,
            int& status);
// Text elements are stored with values.length() characters each; values
// are only read.
void DAPUTA(std::string_view key, int count, TextArray values, int start, int& status);

// Deletes the array setting of that key, or every one matching the pattern
// ("*", "&"); a missing key is no error.
void DADLIA(std::string_view pattern);
void DADLRA(std::string_view pattern);
void DADLTA(std::string_view pattern);

// ---- default settings ----

// Defines the program's default settings (define-if-new) for a new
// database: presentation, file-name (prefix and model name), unit and
// identification settings (program name, version, release date), texts
// cut or blank-padded to 80 characters. unused is not read; dbuni is the
// database unit. status: 0, or the status of the first definition that
// failed (the definitions before it stay).
void DAINCD(std::string_view prefix, std::string_view model, std::string_view program,
            std::string_view version, std::string_view date, int unused, int dbuni, int& status);

// Counts the settings changed while it lives: the single settings whose
// current value differs from the one they held when first changed (one set
// back does not count), and each array put or deleted. The newest one
// alive counts.
class DaChangeCount {
 public:
  DaChangeCount();
  ~DaChangeCount();
  DaChangeCount(const DaChangeCount&) = delete;
  DaChangeCount& operator=(const DaChangeCount&) = delete;
  int changed() const;
  struct Counted;

 private:
  std::unique_ptr<Counted> counted_;
  Counted* outer_;
};

// For tests: the store block back to program start (nothing installed).
void resetDalibForTest();

}  // namespace wr
