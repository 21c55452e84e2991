// common/machcon.cpp: machine-constant tables and SETERR's error records.
#include "common/machcon.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/text_helpers.h"
#include "platform/record_io.h"

namespace wr {
namespace {

// Bit patterns of the double- and single-precision tables.
constexpr std::uint64_t kD1mach[5] = {0x00100000000F383CULL, 0x7FEFFFFFFFBE12CAULL,
                                      0x3CA0000000000002ULL, 0x3CB0000000000002ULL,
                                      0x3FD34413509F79FFULL};
constexpr std::uint32_t kR1mach[5] = {0x00800001U, 0x7F000000U, 0x33800000U, 0x34000000U,
                                      0x3E9A2099U};
// Index i reads position i - 1, so I1MACH(4) gives the fourth value, 6, the unit SETERR writes on.
constexpr int kI1mach[16] = {5,  6,  7,   6,    32, 4,  2,   31, 2147483647,
                             2,  24, -127, 127, 56, -127, 127};

constexpr std::size_t kMessageWidth = 72;

// The write status is dropped, so a failed record does not keep the caller from reaching ENDPRG.
void put(int unit, std::string_view line) { (void)rio::writeLine(unit, line); }

// " ERROR " + number in four columns + " IN ", then the message under it.
void writeMessage(int unit, int nerr, const std::string& message) {
  char num[16];
  // The number must fill exactly four columns, because the message record is indented by that
  // width: 9999 and -999 still fit, 10000 becomes "****".
  if (nerr > 9999 || nerr < -999) {
    std::snprintf(num, sizeof num, "****");
  } else {
    std::snprintf(num, sizeof num, "%4d", nerr);
  }
  put(unit, std::string(" ERROR ") + num + " IN ");
  // The record above is 7 + 4 + 4 = 15 characters, and "+" with 14 blanks is 15 too, so the
  // message starts in column 16, just past " IN ".
  put(unit, "+" + std::string(14, ' ') + message);
}

void writeFollowsBlock(int unit, std::string_view head) {
  put(unit, head);
  put(unit, "");
  put(unit, " THE CURRENT ERROR MESSAGE FOLLOWS");
  put(unit, "");
  put(unit, "");
  put(unit, "");
}

}  // namespace

double D1MACH(int i) {
  if (i < 1 || i > 5) return 0.0;
  return std::bit_cast<double>(kD1mach[i - 1]);
}

float RMACHC(int i) {
  if (i < 1 || i > 5) return 0.0f;
  return std::bit_cast<float>(kR1mach[i - 1]);
}

int I1MACH(int i) {
  if (i < 1 || i > 16) {
    put(6, "1ERROR    1 IN I1MACH - I OUT OF BOUNDS");
    ENDPRG(1);
  }
  return kI1mach[i - 1];
}

void SETERR(std::string_view message, int length, int nerr, int iopt) {
  const int unit = I1MACH(4);
  // Tested before anything else; length is not used after this, so the text written depends on
  // message alone.
  if (length <= 0) {
    put(unit, "ERROR    1 IN SETERR - MESSAGE LENGTH NOT POSITIVE.");
    ENDPRG(kNumericalErrorExit);
  }
  const std::string text = padded(message, kMessageWidth);
  // These misuses only add a heading; the caller's error still follows it. With nerr 0 and a bad
  // iopt together, only the ERROR 2 heading appears.
  if (nerr == 0) {
    writeFollowsBlock(unit, "ERROR    2 IN SETERR - CANNOT HAVE NERR=0");
  } else if (iopt != 1 && iopt != 2) {
    writeFollowsBlock(unit, "ERROR    4 IN SETERR - BAD VALUE FOR IOPT");
  }
  writeMessage(unit, nerr, text);
  // No recovery mode: a recoverable error ends the program as a fatal one.
  ENDPRG(kNumericalErrorExit);
}

}  // namespace wr
