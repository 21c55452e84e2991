// common/datdef.cpp: component-name tables and CMPNAM.
#include "common/datdef.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/messag.h"
#include "platform/fixed_text.h"

namespace wr {
namespace {

// Turns a result type and 1-based component numbers into short names by looking them up in
// constant tables. Both public functions go through tableOf, so the count reported for a type and
// the range check on its numbers come from the same table. A name's position is its component
// number, so inserting or reordering entries renumbers what callers get.
constexpr std::array<std::string_view, 6> kMotion{"X", "Y", "Z", "RX", "RY", "RZ"};
constexpr std::array<std::string_view, 6> kNodalForce{"FX", "FY", "FZ", "MX", "MY", "MZ"};
constexpr std::array<std::string_view, 19> kElementForce{
    "NXX", "NXY", "NXZ", "NYX", "NYY", "NYZ", "NZX", "NZY", "NZZ", "MXX",
    "MXY", "MXZ", "MYX", "MYY", "MYZ", "MZX", "MZY", "MZZ", "NXXE"};
constexpr std::array<std::string_view, 26> kStrain{
    "EPSXX",  "EPSYY",  "EPSZZ",  "GAMXY",  "GAMXZ",  "GAMYZ",  "EPSMX",  "EPSMY",  "EPSBYX",
    "EPSBZX", "EPSBXY", "EPSBZY", "EPSBXZ", "EPSBYZ", "GAMBXY", "GAMBXZ", "GAMBYX", "GAMBYZ",
    "GAMBZX", "GAMBZY", "GAMTXY", "GAMTXZ", "GAMTZY", "EPSRR",  "GAMRZ",  "HOOP"};
// Entries 1 to 26 run parallel to the strain table. COMP27 to COMP29 hold their places so that
// SIGEQU stays component 30 and SIGP1 to SIGP3 stay 31 to 33.
constexpr std::array<std::string_view, 33> kStress{
    "SIGXX",  "SIGYY",  "SIGZZ",  "TAUXY",  "TAUXZ",  "TAUYZ",  "SIGMX",  "SIGMY",  "SIGBYX",
    "SIGBZX", "SIGBXY", "SIGBZY", "SIGBXZ", "SIGBYZ", "TAUBXY", "TAUBXZ", "TAUBYX", "TAUBYZ",
    "TAUBZX", "TAUBZY", "TAUTXY", "TAUTXZ", "TAUTZY", "SIGRR",  "TAURZ",  "HOOP",   "COMP27",
    "COMP28", "COMP29", "SIGEQU", "SIGP1",  "SIGP2",  "SIGP3"};

// The spans view constants with static storage, so they stay valid after return; an unknown type
// gives an empty span, hence a count of 0.
std::span<const std::string_view> tableOf(int ityp) {
  switch (ityp) {
    case 1:
    case 2:
    case 3:
      return kMotion;
    case 4:
      return kStress;
    case 5:
      return kStrain;
    case 6:
      return kElementForce;
    case 7:
      return kNodalForce;
    default:
      return {};
  }
}

}  // namespace

int componentCount(int ityp) { return static_cast<int>(tableOf(ityp).size()); }

void CMPNAM(int ityp, int ncomp, std::span<const int> icomp, std::span<std::string> cname, int& istat) {
  istat = 0;
  if (ityp < 1 || ityp > 7) {
    MSGPUT("SPECIFIED RESULT TYPE: $$$$$$$$ IS UNKNOWN,");
    MSGFIN(ityp);
    MSGPUT("IT SHOULD BE IN THE REGION [1,$].");
    MSGFIN(7);
    MSGPUT("REPORTED BY ROUTINE \"CMPNAM\".");
    MSGUSE(3);
    istat = -1;
    return;
  }
  const std::span<const std::string_view> table = tableOf(ityp);
  const int count = static_cast<int>(table.size());
  // A zero or negative ncomp skips the loop and leaves istat at 0.
  const int n = std::min({ncomp, static_cast<int>(icomp.size()), static_cast<int>(cname.size())});
  for (int i = 0; i < n; ++i) {
    const int c = icomp[static_cast<std::size_t>(i)];
    std::string& out = cname[static_cast<std::size_t>(i)];
    if (c >= 1 && c <= count) {
      putText(FText(out), table[static_cast<std::size_t>(c - 1)]);
      continue;
    }
    // The substitute name is also cut to the element's length: number 34 in a four-character
    // element leaves "COMP".
    putText(FText(out), "COMP" + std::to_string(c));
    MSGPUT("DATDEF::CMPNAM WARNING: Comp. " + std::to_string(c) + ", result type " +
           std::to_string(ityp) + " is out of range [1," + std::to_string(count) + "].");
    // Reads the name back from the element, so the message shows it as stored, after any cut.
    MSGPUT("Dummy component name generated: " + std::string(trimmedView(out)));
    MSGUSE(1);
    istat = -2;
    return;
  }
}

}  // namespace wr
