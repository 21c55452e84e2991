// common/iostxt.cpp: the I/O error text table and its look-up.
#include "common/iostxt.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace wr {
namespace {

// One table row. The text is a view of a string literal, which lives as long as the program, so
// rows need no ownership.
struct IoText {
  int number;
  std::string_view text;
};

// The table: numbers 21 to 68 are the record layer's own errors, 600 to
// 616 the system-level reasons it reports. Kept in ascending order.
constexpr IoText kTable[] = {
    {21, "DUPLICATE FILE SPECIFICATIONS"},
    {22, "INPUT RECORD TOO LONG"},
    {23, "BACKSPACE ERROR"},
    {24, "END-OF-FILE DURING READ"},
    {25, "RECORD NUMBER OUTSIDE RANGE"},
    {26, "OPEN OR DEFINE FILE REQUIRED"},
    {27, "TOO MANY RECORDS IN I/O STATEMEMT"},
    {28, "CLOSE ERROR"},
    {29, "FILE NOT FOUND"},
    {30, "OPEN FAILURE"},
    {31, "MIXED FILE ACCESS MODE"},
    {32, "INVALID LOGICAL UNIT NUMBER"},
    {33, "ENDFILE ERROR"},
    {34, "UNIT ALREADY OPEN"},
    {35, "SEGMENTED RECORD FORMAT ERROR"},
    {36, "ATTEMPT TO ACCESS NON-EXISTENT RECORD"},
    {37, "INCONSISTENT RECORD LENGTH"},
    {38, "ERROR DURING WRITE"},
    {39, "ERROR DURING READ"},
    {40, "RECURSIVE I/O OPERATION"},
    {41, "INSUFFICIENT VIRTUAL MEMORY"},
    {42, "NO SUCH DEVICE"},
    {43, "FILE NAME SPECIFICATION ERROR"},
    {44, "INCONSISTENT RECORD TYPE"},
    {45, "KEYWORD VALUE ERROR IN OPEN STATEMENT"},
    {46, "INCONSISTENT OPEN/CLOSE PARAMETERS"},
    {47, "WRITE TO READONLY FILE"},
    {48, "INVALID ARGUMENT TO I/O RUN-TIME LIBRARY"},
    {49, "INVALID KEY SPECIFICATION"},
    {50, "INCONSISTENT KEY CHANGE OR DUPLICATE KEY"},
    {51, "INCONSISTENT FILE ORGANIZATION"},
    {52, "SPECIFIED RECORD LOCKED"},
    {53, "NO CURRENT RECORD"},
    {54, "REWRITE ERROR"},
    {55, "DELETE ERROR"},
    {56, "UNLOCK ERROR"},
    {57, "FIND ERROR"},
    {59, "LIST-DIRECTED I/O SYNTAX ERROR"},
    {60, "INFINITE FORMAT LOOP"},
    {61, "FORMAT/VARIABLE-TYPE MISMATCH"},
    {62, "SYNTAX ERROR IN FORMAT"},
    {63, "OUTPUT CONVERSION ERROR"},
    {64, "INPUT CONVERSION ERROR"},
    {66, "OUTPUT STATEMENT OVERFLOWS RECORD"},
    {67, "INPUT STATEMENT REQUIRES TOO MUCH DATA"},
    {68, "VARIABLE FORMAT EXPRESSION VALUE ERROR"},
    {600, "ACCESS NOT ALLOWED"},
    {601, "FILE ALREADY EXISTS"},
    {602, "FILE NOT FOUND"},
    {603, "TOO MANY OPEN FILES"},
    {605, "ILLEGAL STRUCTURE FOR UNFORMATTED FILE"},
    {607, "FILE READ-ONLY OR LOCKED AGAINST WRITING"},
    {608, "NO SPACE LEFT ON DEVICE"},
    {612, "FILE NOT OPEN FOR READING OR FILE LOCKED"},
    {613, "END OF FILE ENCOUNTERED"},
    {616, "INVALID NUMBER IN INPUT"},
};
// Catches a row added or dropped by accident; the count has to be changed along with the table. It
// does not check the ascending order, on which the search in IOSTXT depends.
static_assert(std::size(kTable) == 56);

// The number as an I6 edit writes it: right-aligned, asterisks when it
// does not fit.
std::string sixDigits(int n) {
  char buf[16];
  int len = std::snprintf(buf, sizeof buf, "%6d", n);
  // The format pads to at least 6 characters, so any other length means a longer number: -12345
  // just fits, 1234567 and -123456 become asterisks.
  if (len != 6) return "******";
  return std::string(buf, 6);
}

}  // namespace

void IOSTXT(int ierr, FText text) {
  putText(text, "");
  const auto it = std::lower_bound(std::begin(kTable), std::end(kTable), ierr,
                                   [](const IoText& e, int n) { return e.number < n; });
  // The search returns the first row not below ierr, which may belong to another number: 58 lands
  // on the row of 59. Hence the test for equality, made only after the end of the table is ruled
  // out, as for 700.
  if (it != std::end(kTable) && it->number == ierr) {
    std::string line = sixDigits(ierr);
    line += ':';
    // Number 29 gives "    29:FILE NOT FOUND", with the blanks of the six-digit field in front.
    line += it->text;
    putText(text, line);
    return;
  }
  std::string line = "OPERATING SYSTEM MESSAGE NO.:";
  // The phrase has 29 characters, one blank makes 30 and the number fills 31 to 36. A shorter text
  // gets the phrase alone instead of a number cut off in the middle.
  if (text.size() >= 36) {
    line.resize(30, ' ');
    line += sixDigits(ierr);
  }
  putText(text, line);
}

std::string ioReason(int ierr, std::string_view system) {
  // A reason supplied by the caller takes precedence and is returned unaltered; ierr is then not
  // looked up.
  if (!system.empty()) return std::string(system);
  // 80 characters exceed the 36 that IOSTXT wants, so an unlisted number shows up in the result.
  std::string text(80, ' ');
  IOSTXT(ierr, FText(text));
  // t only refers to text, a local string, so the result must be copied out at the return. The
  // loop drops the padding of the number field: 29 ends as "29:FILE NOT FOUND".
  std::string_view t = trimmedView(text);
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  return std::string(t);
}

}  // namespace wr
