// database/dialogs/dabridge.cpp: the dialog bridges between fields and
// settings.
#include "database/dialogs/dabridge.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "common/txtlib.h"
#include "database/dalib.h"
#include "ui/framework/base/binding.h"

namespace wr {
namespace {

using Text80 = std::array<char, kDaTextLength>;

// Text settings are fixed-length and padded with blanks, so an empty one is all blanks rather than
// NUL characters.
Text80 blank80() {
  Text80 t;
  t.fill(' ');
  return t;
}

// The last values passed through the bridges, kept between calls and shared by all fields. The put
// bridges do not clear a member before reading a setting into it, so the getter starts with
// whatever the previous call left there. Only altText is blanked before each use.
struct BridgeState {
  int logical = 0;  // DAPLOG
  int integer = 0;  // DAPINT
  float real = 0;   // DAPREA
  double dbl = 0;   // DAPDBL
  Text80 text = blank80();     // DAPTXT
  int altStored = 0;           // DAPALT
  Text80 altText = blank80();  // DAGALT
};

BridgeState& state() {
  static BridgeState s;
  return s;
}

bool present(std::string_view ident) { return XSTEST("IDENT", ident) != 0; }

// A put bridge: put(xs) reads the setting and puts it into the field.
template <class Put>
void putBridge(std::string_view ident, int& status, Put put) {
  // An absent field ends the call before put runs, so the setting is not even read.
  if (!present(ident)) {
    status = -1;
    return;
  }
  int xs = 0;
  // put has to set xs only on failure: left at 0, it counts as success. DAPALT relies on this when
  // it puts nothing and sets its own status afterwards.
  put(xs);
  status = xs == 0 ? 0 : 2;
}

// A put bridge of a number: the setting read into last, then put.
template <class T>
void putScalar(std::string_view ident, std::string_view key, int& status, T& last,
               void (*get)(std::string_view, T&), void (*put)(std::string_view, T, int&)) {
  // T is deduced from last and from both function pointers, so a getter or putter of another type
  // does not compile.
  putBridge(ident, status, [&](int& xs) {
    get(key, last);
    put(ident, last, xs);
  });
}

// The bridge status of a get's read: 0 read (the setting is then stored),
// 1 no value, 2 any other failure.
int readStatus(int xs) {
  if (xs == 0) return 0;
  return xs == 1 ? 1 : 2;
}

// A get bridge: the field read by read(st) into the cleared value, stored by
// store() when the read succeeded.
template <class Read, class Store>
void getBridge(std::string_view ident, int& status, Read read, Store store) {
  if (!present(ident)) {
    status = -1;
    return;
  }
  int xs = 0;
  read(xs);
  // The status is set before store() runs and not touched afterwards, so a store can replace the 0
  // with a code of its own, as DAGPTH does with 4 and DAGALT with 3. After a failed read the
  // setting keeps its old value.
  status = readStatus(xs);
  if (status == 0) store();
}

// Only reports; the status is left to the caller.
void reportLongPath(std::string_view ident, std::string_view key, int length) {
  MSGPUT("The path in field " + std::string(trimmedView(ident)) + " has " + std::to_string(length) +
         " characters; its setting holds at most " + std::to_string(kDaTextLength) + ".");
  MSGPUT("Setting " + std::string(trimmedView(key)) + " is not changed.");
  MSGUSE(2);
}

}  // namespace

void DAPLOG(std::string_view ident, std::string_view key, int& status) {
  putBridge(ident, status, [&](int& xs) {
    int& v = state().logical;
    DAGEIC(key, v);
    // Only a stored 1 switches the field on; a stored 2, for example, shows as off.
    XSPLOG(ident, v == 1 ? 1 : 0, xs);
  });
}

void DAPINT(std::string_view ident, std::string_view key, int& status) {
  putScalar(ident, key, status, state().integer, &DAGEIC, &XSPINT);
}

void DAPREA(std::string_view ident, std::string_view key, int& status) {
  putScalar(ident, key, status, state().real, &DAGERC, &XSPREA);
}

void DAPDBL(std::string_view ident, std::string_view key, int& status) {
  putScalar(ident, key, status, state().dbl, &DAGEDC, &XSPDBL);
}

void DAPTXT(std::string_view ident, std::string_view key, int& status) {
  putBridge(ident, status, [&](int& xs) {
    Text80& v = state().text;
    DAGETC(key, FText(v));
    XSPTXT(ident, view(v), xs);
  });
}

void DAPALT(std::string_view ident, std::string_view key, int shift, int count,
            std::span<const std::string_view> alternatives, int& status) {
  // Bounds the index check and the listing below by both the given count and the span's real size.
  const int n = std::min(count, static_cast<int>(alternatives.size()));
  bool inRange = true;
  putBridge(ident, status, [&](int& xs) {
    int& stored = state().altStored;
    DAGEIC(key, stored);
    // Stored index plus shift gives the 1-based alternative: with shift 1, a stored 0 picks
    // alternatives[0]. DAGALT subtracts the same shift when storing, so both calls for a setting
    // need the same one.
    const int number = stored + shift;
    inRange = number >= 1 && number <= n;
    if (inRange) {
      XSPALT(ident, alternatives[static_cast<std::size_t>(number - 1)], xs);
      return;
    }
    MSGPUT("Alternative index out of range in DAPALT");
    MSGPUT(" KEY:");
    MSGAPT(1, key);
    MSGAPT(5, "IALT:");
    MSGAPI(1, number);
    MSGAPT(5, "Stored index:");
    MSGAPI(1, stored);
    MSGAPT(5, "Shift:");
    MSGAPI(1, shift);
    MSGPUT("Alternatives:");
    MSGUSE(2);
    for (int i = 0; i < n; ++i) {
      MSGPUT("     " + std::string(alternatives[static_cast<std::size_t>(i)]));
      MSGUSE(0);
    }
  });
  // Set after putBridge, which has just written 0 because xs stayed 0. For an absent field inRange
  // is still true and the -1 stands.
  if (!inRange) status = 3;
}

void DAGLOG(std::string_view ident, std::string_view key, bool& value, int& status) {
  value = false;
  getBridge(
      ident, status,
      [&](int& xs) {
        // Starts at 0 so that a read that sets nothing yields false.
        int flag = 0;
        XSGLOG(ident, flag, xs);
        value = flag != 0;
      },
      [&] { DACHIC(key, value ? 1 : 0); });
}

void DAGINT(std::string_view ident, std::string_view key, int& value, int& status) {
  value = 0;
  getBridge(ident, status, [&](int& xs) { XSGINT(ident, value, xs); }, [&] { DACHIC(key, value); });
}

void DAGREA(std::string_view ident, std::string_view key, float& value, int& status) {
  value = 0;
  getBridge(ident, status, [&](int& xs) { XSGREA(ident, value, xs); }, [&] { DACHRC(key, value); });
}

void DAGDBL(std::string_view ident, std::string_view key, double& value, int& status) {
  value = 0;
  getBridge(ident, status, [&](int& xs) { XSGDBL(ident, value, xs); }, [&] { DACHDC(key, value); });
}

void DAGTXT(std::string_view ident, std::string_view key, FText value, int& status) {
  putText(value, "");
  getBridge(
      ident, status,
      [&](int& xs) {
        XSGTXT(ident, value, xs);
        // Without this readStatus would turn -4 into 2 and the shortened text would not be stored.
        if (xs == -4) xs = 0;  // cut to the caller's length, reported by the binding
      },
      [&] { DACHTC(key, view(value)); });
}

void DAGPTH(std::string_view ident, std::string_view key, FText value, int& status) {
  putText(value, "");
  int count = 0;
  int length = 0;
  int xs = 0;
  XSGSIZ(ident, count, length, xs);
  // Sized from the field's own length, and at least kDaTextLength, so that an overlong path
  // arrives whole and can be refused instead of being cut unnoticed.
  std::string text(static_cast<std::size_t>(std::max(length, kDaTextLength)), ' ');
  getBridge(
      ident, status, [&](int& st) { XSGTXT(ident, FText(text), st); },
      [&] {
        const int used = TRMLEN(text);
        // Measured without trailing blanks, so padding does not count against the limit. A refused
        // path leaves value blank and the setting unchanged.
        if (used > kDaTextLength) {
          reportLongPath(ident, key, used);
          status = 4;
          return;
        }
        putText(value, text);
        // Stores text, not value, so a short caller's buffer does not shorten the setting.
        // Anything beyond kDaTextLength is blank here.
        DACHTC(key, text);
      });
}

void DAGALT(std::string_view ident, std::string_view key, int shift, int count,
            std::span<const std::string_view> alternatives, int& index, int& status) {
  BridgeState& s = state();
  // Clears the previous call's answer, which could otherwise be matched again.
  s.altText = blank80();
  index = 0;
  getBridge(
      ident, status, [&](int& xs) { XSGALT(ident, FText(s.altText), xs); },
      [&] {
        index = TXFIND(trimmedView(view(s.altText)), alternatives, count);
        if (index > 0) {
          // The reverse of DAPALT: index 3 with shift 1 is stored as 2. The caller still receives
          // the unshifted index 3.
          DACHIC(key, index - shift);
        } else {
          // The field's text matches no alternative: the read itself succeeded, but nothing is
          // stored.
          status = 3;
        }
      });
}

void resetDabridgeForTest() { state() = BridgeState{}; }

}  // namespace wr
