// tests/common/iostxt_test.cpp: the I/O error text table and the operating-system message form.
#include "common/iostxt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the text IOSTXT writes for an I/O error number: a line of its table, or the
// operating-system form for numbers without one. The helper hands over a buffer of n question
// marks and returns all of it, so a position IOSTXT fails to write shows up in the comparison.
// Expected texts are blank-filled to the same length by pad.
std::string iostxt(int ierr, std::size_t n) {
  std::string text(n, '?');
  wr::IOSTXT(ierr, text);
  return text;
}

std::string pad(const std::string& s, std::size_t n) { return wr::padded(s, n); }

// A table line is the number right-aligned in six columns, a colon and the text, so 21 is preceded
// by four blanks.
TEST(Iostxt, TableLines) {
  struct Case {
    int ierr;
    const char* line;
  };
  const Case cases[] = {
      {21, "    21:DUPLICATE FILE SPECIFICATIONS"},
      {27, "    27:TOO MANY RECORDS IN I/O STATEMEMT"},
      {29, "    29:FILE NOT FOUND"},
      {36, "    36:ATTEMPT TO ACCESS NON-EXISTENT RECORD"},
      {48, "    48:INVALID ARGUMENT TO I/O RUN-TIME LIBRARY"},
      {57, "    57:FIND ERROR"},
      {59, "    59:LIST-DIRECTED I/O SYNTAX ERROR"},
      {64, "    64:INPUT CONVERSION ERROR"},
      {66, "    66:OUTPUT STATEMENT OVERFLOWS RECORD"},
      {68, "    68:VARIABLE FORMAT EXPRESSION VALUE ERROR"},
      {600, "   600:ACCESS NOT ALLOWED"},
      {601, "   601:FILE ALREADY EXISTS"},
      {603, "   603:TOO MANY OPEN FILES"},
      {605, "   605:ILLEGAL STRUCTURE FOR UNFORMATTED FILE"},
      {607, "   607:FILE READ-ONLY OR LOCKED AGAINST WRITING"},
      {608, "   608:NO SPACE LEFT ON DEVICE"},
      {612, "   612:FILE NOT OPEN FOR READING OR FILE LOCKED"},
      {613, "   613:END OF FILE ENCOUNTERED"},
      {616, "   616:INVALID NUMBER IN INPUT"},
  };
  for (const auto& c : cases) EXPECT_EQ(iostxt(c.ierr, 80), pad(c.line, 80)) << c.ierr;
  // Cut at the caller's length.
  EXPECT_EQ(iostxt(29, 10), "    29:FIL");
}

// The heading has 29 characters, a blank follows and the number takes six columns, so 36 is the
// shortest text that holds the number. At 35 it is left out altogether instead of being cut, which
// could pass for another number.
TEST(Iostxt, NumbersWithoutALineGiveTheOperatingSystemForm) {
  const std::string head = "OPERATING SYSTEM MESSAGE NO.:";
  EXPECT_EQ(iostxt(999, 40), head + " " + "   999" + "    ");
  EXPECT_EQ(iostxt(999, 30), head + " ");
  EXPECT_EQ(iostxt(999, 35), pad(head, 35));  // too short for the number
  EXPECT_EQ(iostxt(999, 36), head + "    999");
  EXPECT_EQ(iostxt(999, 20), head.substr(0, 20));
  // The gaps of the table, the numbers next to it, end of file and a number
  // too wide for six columns.
  for (int n : {0, 20, 58, 65, 69, 599, 604, 606, 609, 610, 611, 614, 615, 617}) {
    // All numbers of the list have at most three digits, so "%6d" writes six characters and the
    // closing null, within the eight.
    char num[8];
    std::snprintf(num, sizeof num, "%6d", n);
    EXPECT_EQ(iostxt(n, 40), pad(head + " " + num, 40)) << n;
  }
  EXPECT_EQ(iostxt(-1, 40), pad(head + " " + "    -1", 40));
  // Seven digits do not fit in six columns, and the field is filled with asterisks, as Fortran
  // does for an integer field that overflows.
  EXPECT_EQ(iostxt(1234567, 40), pad(head + " " + "******", 40));
}

}  // namespace
