// results/access/rsaccess_internal.h: what the table accessors share: field
// handles resolved per data set, the find by name, the tolerances, the
// conversion of stored directions, and the in-memory index of the
// (direction, Froude number) cases of a control row.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/ds.h"
#include "database/dsx.h"
#include "platform/fixed_text.h"

namespace wr::rsacc {

inline constexpr int kNameLength = 8;
inline constexpr int kMaxCases = 360;       // direction scratch array
inline constexpr int kMaxIndexValues = 10000;  // Froude numbers and record addresses read

// Handles of the fields ("TAB.FLD") a routine uses, resolved again when
// the current data set differs from the one they were resolved for.
template <std::size_t N>
struct FieldSet {
  std::array<std::string_view, N> names;
  int dir = -1;
  bool known = false;
  int table = 0;
  std::array<int, N> ids{};
  std::array<int, N> tables{};
};
// Resolves the set for the current data set; false (after a message naming
// the routine and the field) when a field is not in its dictionary.
bool resolveFields(std::string_view routine, std::span<const std::string_view> names, int& dir,
                   bool& known, std::span<int> ids, std::span<int> tables);
template <std::size_t N>
bool resolve(std::string_view routine, FieldSet<N>& f) {
  return resolveFields(routine, f.names, f.dir, f.known, f.ids, f.tables);
}

// The record whose character key field holds name (blank-padded to
// width); JNOADR when none, also for a name with a non-blank character
// beyond width (it would otherwise find the row of its first characters).
int findByName(int idtab, int idfld, std::string_view name, std::size_t width = kNameLength);
// Whether name fits width; otherwise reports (kind, the name, severity 2)
// that nothing is stored, so that a cut name never lands on another row.
bool nameFits(std::string_view kind, std::string_view name, std::size_t width = kNameLength);
// Creates a row with DEDYRN and puts its name; JNOADR when it cannot.
int createNamedRow(int idtab, int idnam, std::string_view name, std::size_t width = kNameLength);

// The fields of a transfer-function control row: name, type, three lines
// of text, complex flag and depth.
struct ControlFields {
  int table, nam, typ, txt, cpx, dep;
};
// Gets or puts (op) the control data of the row named `name`. A get of a
// missing name calls `reportMissing` and gives status -1; a put creates the
// row, refusing a name longer than its width (status 2, after the message
// that names `kind`).
void moveControlData(int op, const ControlFields& f, std::string_view kind, std::string_view name,
                     void (*reportMissing)(std::string_view name), FText type, TextArray text,
                     int& complexFlag, float& depth, int& status);

// A real setting, default when it is missing (missing keys are reported by
// the store).
float tolerance(std::string_view key, float fallback);
float tolDir();
float tolFroude();
float tolFreq();

// The current data set, and selecting one (status of the database).
int currentDir();
void selectDir(int dir);
// Keeps the current data set and selects it again when it goes out of
// scope, on every path.
class DirGuard {
 public:
  DirGuard();
  ~DirGuard();
  DirGuard(const DirGuard&) = delete;
  DirGuard& operator=(const DirGuard&) = delete;

 private:
  int saved_;
};

// The (direction 1, direction 2, Froude number, record address) cases of a
// control row, held in storage order and indexed by direction 1, so that
// finding "the first case in storage order within the tolerances" costs a
// look-up instead of a scan. Directions are degrees as the accessors
// compute them from the stored radians. The index is checked against the
// row's record-address array on every use and read again when the row
// changed behind it.
struct CaseIndex {
  std::vector<float> d1, d2, fws;
  std::vector<int> addr;
  std::vector<std::pair<float, int>> byD1;  // (d1, position), sorted
  // First position (0-based) with |q1 - d1| <= tolD, (when pairOfDirs)
  // |q2 - d2| <= tolD and |qf - fws| <= tolF; -1 when none.
  int find(float q1, float q2, bool pairOfDirs, float qf, float tolD, float tolF) const;
  void append(float a1, float a2, float f, int address);
  int size() const { return static_cast<int>(addr.size()); }
  // The distinct Froude numbers in storage order, each case's merged into
  // the first one within tol; kept up to date over appends, built again
  // when tol changes.
  const std::vector<float>& distinctFroude(float tol);

 private:
  std::vector<float> distinct_;
  std::size_t distinctOf_ = 0;  // cases merged into distinct_
  float distinctTol_ = 0.0f;
};
// The fields of a control row that the index is made of: direction 1,
// direction 2 (0 when the row has one direction), Froude number, record
// address. countByAddresses: the number of cases is that of the record
// addresses (storing routines), else that of the Froude numbers.
struct CaseFields {
  int table = 0;
  int dir1 = 0;
  int dir2 = 0;
  int fws = 0;
  int tfd = 0;
};
CaseIndex& caseIndex(const CaseFields& f, int row, bool countByAddresses);
// Forgets every index (a test's fresh database).
void forgetCaseIndexes();

// Degrees of a stored direction, and the stored value of degrees.
float toDegrees(float radians);
float toRadians(float degrees);

// Appends one value to a real / integer dynamic array.
void appendReal(int idtab, int iarec, int idfld, float v);
void appendInt(int idtab, int iarec, int idfld, int v);
// Writes count values of a dynamic array: the replace action when the
// array held values, else a put from position 1.
void writeReals(int idtab, int iarec, int idfld, int action, int count,
                std::span<const float> values);

}  // namespace wr::rsacc

namespace wr::rsacc {
// The state blocks of the routine families, back to program start.
void resetTrcState();
void reset2tcState();
void resetMacState();
void resetPointState();
// Messages shared by the families.
void reportMissingCase(std::string_view kind, std::string_view name, float dir, float fws);
}  // namespace wr::rsacc
