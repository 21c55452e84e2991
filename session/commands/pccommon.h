// session/commands/pccommon.h: what the command callbacks share: the work
// arrays PCWORK, the guard that makes the data set current on entry current
// again on every way out, name lists of a table put into a dialog field,
// and the reading of action codes.
//
// State block: PCWORK (allocated on first use; nothing in it outlives one
// call of a callback). Units: RSDBUN through the data-set routines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_text.h"

namespace wr::pc {

// Room of each work array.
inline constexpr int kWorkRoom = 99999;

struct Work {
  std::vector<float> reals;
  std::vector<int> ints;
  std::vector<std::string> names;  // texts of 72 characters
};
// The work arrays (each kWorkRoom long; names blank-padded to 72).
Work& PCWORK();

// Remembers the current data set; makes it current again when destroyed.
class KeepDataSet {
 public:
  KeepDataSet();
  ~KeepDataSet();
  KeepDataSet(const KeepDataSet&) = delete;
  KeepDataSet& operator=(const KeepDataSet&) = delete;
  int remembered() const { return dir_; }
  // The data set made current since stays current.
  void keepNew() { dir_ = 0; }
  // Makes directory dir current (1 the common data set).
  static void select(int dir);

 private:
  int dir_ = 0;
};

// The action code without trailing blanks.
std::string actionOf(FText action);
// Characters from (1-based) of the code, count of them, blank-padded when
// the code is shorter.
std::string part(std::string_view code, std::size_t from, std::size_t count);
bool endsWith(std::string_view code, std::string_view tail);
bool contains(std::string_view code, std::string_view piece);

// Lists the names of the table field ("TAB.FLD") with the type filter in
// data set dir (0 the current one) into PCWORK().names; the count.
int listNames(std::string_view field, std::string_view filter, int dir = 0);
// Puts the first count names of PCWORK().names under key; its status.
int putNames(std::string_view key, int count);

// "No <what> exist" / "No <what> has been selected" as one message line.
void noneExist(std::string_view what, int severity);
void noneSelected(std::string_view what, int severity);

// The state the callbacks keep between calls (DELETE's last outcome,
// CHANGE's shown objects, the Froude list) back to program start.
void resetDeleteState();
void resetChangeState();
void resetSelectionState();

// The body of a matrix dialog: with several bodies ("MULTIPLE BODY" 1)
// the "Body" field (72) resolved against the register: a pair of bodies
// gives its pair code (its matrices are in the common data set), one body
// its name and its data set made current. Otherwise blank (the current
// data set). False (status 1) when the field cannot be read or names no
// registered body, reported with "Cannot find body specification:" when
// report is set.
bool matrixBody(bool multiple, std::string& body, bool report, int& status);
// The same for a body specification given as text.
bool matrixBodyOf(std::string_view text, std::string& body, bool report, int& status);

// The fields of a specific point: "Name" (8), "Descr" (72), "XCoor",
// "YCoor", "ZCoor"; the status of the first read that failed.
struct PointFields {
  std::string name = std::string(8, ' ');
  std::string text = std::string(72, ' ');
  float xyz[3] = {0.0f, 0.0f, 0.0f};
};
int readPoint(PointFields& p);

// The current data set's number (0 when none).
int currentDataSet();

}  // namespace wr::pc
