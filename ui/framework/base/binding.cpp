// ui/framework/base/binding.cpp: the XS binding routines, the BF routines
// with fixed-length texts and the binding library's services.
#include "ui/framework/base/binding.h"

#include <algorithm>
#include <array>

#include "common/messag.h"
#include "common/msgstw.h"
#include "common/versions.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/strings.h"
#include "ui/framework/base/text_lists.h"

namespace wr {
namespace {

// A fixed-length key or value as a framework text.
VkText key(std::string_view fixed) { return VkStrFromFixed(fixed); }

// Room for a get of at most max values: the whole span when max is 0 or
// below or more than it holds.
template <class T>
std::span<T> upTo(std::span<T> values, int max) {
  if (max <= 0 || static_cast<std::size_t>(max) > values.size()) return values;
  return values.first(static_cast<std::size_t>(max));
}

// The first count values of a put (none for a count of 0 or below, never
// more than the span holds).
template <class T>
std::span<const T> firstN(std::span<const T> values, int count) {
  // The count is raised to 0 before the cast, because a negative one would turn into a huge size
  // and let the whole span through.
  return values.first(std::min(static_cast<std::size_t>(std::max(count, 0)), values.size()));
}

// Puts the message line first and then the status under the buffer routine's name. In an XS call
// VkAiStatus later turns that status into the caller's -4 and shows or drops the line.
void textCut(std::string_view op, std::string_view k, std::string_view text, std::size_t length) {
  std::string line = k.empty() ? std::string() : std::string(k) + ": ";
  line += "\"" + std::string(text) + "\" truncated to " + std::to_string(length) + " characters";
  MSGPUT(line);
  MSGSTS("DATABUF", op, kBfTextCut, 2);
}

// Copies a text result into the field; -4 when it was cut.
void textResult(std::string_view op, std::string_view k, const VkText& text, FText field) {
  if (VkStrToFixed(text, field)) textCut(op, k, *text, field.size());
}

// Copies as many values as both sides hold and reports that number; elements of the span beyond it
// keep what they had.
template <class T>
void copyValues(const std::vector<T>& got, std::span<T> values, int& count) {
  const std::size_t n = std::min(got.size(), values.size());
  std::copy_n(got.begin(), n, values.begin());
  count = static_cast<int>(n);
}

// The status of a binding call; the undefined marker goes on success.
void finishPut(std::string_view ident, int& status) {
  // The marker goes only after a put that worked, so a failed put leaves an undefined field
  // undefined. Reading the status also clears it, so a caller that needs MSGSTE must ask before
  // this point.
  status = VkAiStatus();
  if (status == 0) VkAiDefined(key(ident));
}

// Has to come before the buffer call: it selects the framework's buffer and resets the message
// status, so that what MSGSTE and VkAiStatus report afterwards belongs to this call.
void startCall() {
  VkAiBegin();
  MSGSTC();
}

// A vector get that may leave values behind; name: "XSGIVC", ...; kind:
// "INT", "REA", "TXT".
template <class Get>
void vectorGet(std::string_view name, std::string_view kind, std::string_view ident, int capacity,
               std::size_t room, int& count, int& status, Get get) {
  // Shared frame of XSGIVC, XSGRVC and XSGTVC: it asks for the stored number, fetches through get
  // and compares the two. With 10 values stored and a capacity of 4, count becomes 4 and a message
  // with status kBfEntriesCut follows.
  startCall();
  count = 0;
  const int stored = BFGNVL(ident);
  if (!MSGSTE()) {
    const int cap = capacity <= 0 ? 0 : std::min(capacity, static_cast<int>(room));
    // A capacity of 0 or below fetches nothing. The BFG routines take a max of 0 as the whole
    // span, so they must not be called with it; stored values are still reported as left behind.
    if (cap > 0) get(cap);
    // A status raised by the fetch itself is kept and not overwritten by this one.
    if (stored > count && !MSGSTE()) {
      MSGPUT("ERROR from " + std::string(name) + ":");
      MSGAPT(1, std::string(kind) + " vector with key");
      MSGAPT(1, VkTextIn(key(ident)).view());
      MSGAPT(1, "truncated from");
      MSGAPI(1, stored);
      MSGAPT(1, "values (stored) to");
      MSGAPI(1, count);
      MSGAPT(1, "values (fetched).");
      MSGSTS("VARNIK", name, kBfEntriesCut, 2);
    }
  }
  status = VkAiStatus();
}

// A vector put of the first count values; countPut 0 when it failed.
template <class T>
void vectorPut(std::string_view ident, std::span<const T> values, int count, int& countPut, int& status,
               void (*put)(std::string_view, int, std::span<const T>)) {
  startCall();
  const auto v = firstN(values, count);
  put(ident, static_cast<int>(v.size()), v);
  // Settled before finishPut, whose VkAiStatus call clears the status that MSGSTE looks at.
  countPut = MSGSTE() ? 0 : static_cast<int>(v.size());
  finishPut(ident, status);
}

// The spelling must match exactly, case included; XSPTVC stores texts under another spelling as an
// ordinary vector.
bool isRequestKey(std::string_view k) {
  return k == "SetAppFlag" || k == "ClrAppFlag" || k == "SetAppState" || k == "ClrAppState";
}

std::string upper80(std::string_view s) {
  // XSPTVC cuts flag and state names at the same 80 characters, so a longer name given to both is
  // cut alike.
  std::string r(s.substr(0, std::min<std::size_t>(s.size(), 80)));
  std::transform(r.begin(), r.end(), r.begin(), upperAscii);
  return std::string(trimmedView(r));
}

bool listHolds(std::string_view list, std::string_view name) {
  VkTextVec names;
  VkAiGetTvc(list, names);
  return std::any_of(names.begin(), names.end(), [&](const VkText& n) { return VkStrEqualIC(n, name); });
}

}  // namespace

// ------------------------------------------------------- binding routines

void XSGINT(std::string_view ident, int& value, int& status) { status = VkAiGetInt(key(ident), value); }
void XSGREA(std::string_view ident, float& value, int& status) { status = VkAiGetRea(key(ident), value); }
void XSGDBL(std::string_view ident, double& value, int& status) { status = VkAiGetDbl(key(ident), value); }

// Goes through BFGTXT and not VkAiGetTxt, because the fixed-length field is what can cut the text,
// and BFGTXT raises the status for that. After a failed get the field is blank.
void XSGTXT(std::string_view ident, FText text, int& status) {
  startCall();
  BFGTXT(ident, text);
  status = VkAiStatus();
}

// An ALT value has no entry type of its own: it is read as a TXT entry, and XSTEST treats it the
// same way.
void XSGALT(std::string_view ident, FText text, int& status) { XSGTXT(ident, text, status); }

void XSGLOG(std::string_view ident, int& flag, int& status) {
  int v = 0;
  status = VkAiGetInt(key(ident), v);
  // True is -1 here, not the 1 of VkAiGetLog. A failed get also gives 0, so only the status tells
  // a missing flag from a false one.
  flag = status == 0 && v != 0 ? -1 : 0;
}

void XSGTV1(std::string_view ident, int index, FText text, int& status) {
  startCall();
  BFGTV1(ident, index, text);
  status = VkAiStatus();
}

// The span's own size limits the get as well, so a capacity above it does no harm; the 1 passed on
// starts at the first value.
void XSGIVC(std::string_view ident, int capacity, std::span<int> values, int& count, int& status) {
  vectorGet("XSGIVC", "INT", ident, capacity, values.size(), count, status,
            [&](int cap) { BFGIVC(ident, cap, 1, values, count); });
}

void XSGRVC(std::string_view ident, int capacity, std::span<float> values, int& count, int& status) {
  vectorGet("XSGRVC", "REA", ident, capacity, values.size(), count, status,
            [&](int cap) { BFGRVC(ident, cap, 1, values, count); });
}

// Two kinds of cut can occur: values left behind, found by vectorGet, and texts longer than their
// fields, found by BFGTVC. Both raise kBfEntriesCut.
void XSGTVC(std::string_view ident, int capacity, std::span<std::string> texts, int& count, int& status) {
  vectorGet("XSGTVC", "TXT", ident, capacity, texts.size(), count, status,
            [&](int cap) { BFGTVC(ident, cap, 1, texts, count); });
}

// The status comes from the count alone, not from the message status: an entry without values is
// reported like a missing one, with length 0.
void XSGSIZ(std::string_view ident, int& count, int& length, int& status) {
  VkAiBegin();
  const VkText k = key(ident);
  count = BfNumVal(k);
  length = count > 0 ? BfMaxTextLen(k) : 0;
  status = count > 0 ? 0 : kXsNoKey;
}

// The scalar puts share this order: startCall, the buffer call, finishPut.
void XSPINT(std::string_view ident, int value, int& status) {
  startCall();
  BFPINT(ident, value);
  finishPut(ident, status);
}

void XSPREA(std::string_view ident, float value, int& status) {
  startCall();
  BFPREA(ident, value);
  finishPut(ident, status);
}

void XSPDBL(std::string_view ident, double value, int& status) {
  startCall();
  BFPDBL(ident, value);
  finishPut(ident, status);
}

void XSPTXT(std::string_view ident, std::string_view text, int& status) {
  startCall();
  BFPTXT(ident, text);
  finishPut(ident, status);
}

void XSPALT(std::string_view ident, std::string_view text, int& status) { XSPTXT(ident, text, status); }

// Only the lowest bit counts: -1, the true of XSGLOG, stores 1, while 2 stores 0.
void XSPLOG(std::string_view ident, int flag, int& status) { XSPINT(ident, (flag & 1) != 0 ? 1 : 0, status); }

void XSPIVC(std::string_view ident, std::span<const int> values, int count, int& countPut, int& status) {
  vectorPut(ident, values, count, countPut, status, BFPIVC);
}

void XSPRVC(std::string_view ident, std::span<const float> values, int count, int& countPut, int& status) {
  vectorPut(ident, values, count, countPut, status, BFPRVC);
}

// One entry with two jobs. Under the four request keys the names are handed on one by one, which
// keeps the rule of one list per name; a plain write would bypass it. Under another key the texts
// are written as a vector.
void XSPTVC(std::string_view ident, std::span<const std::string> texts, int count, int& countPut,
            int& status) {
  const std::string_view k = trimmedView(ident);
  const auto t = firstN(texts, count);
  const std::size_t n = t.size();
  if (isRequestKey(k)) {
    for (std::size_t i = 0; i < n; ++i) {
      const VkText name = VkStrFromFixed(t[i].substr(0, std::min<std::size_t>(t[i].size(), 80)));
      if (k == "SetAppFlag") VkAiSetAppFlag(name);
      else if (k == "ClrAppFlag") VkAiClrAppFlag(name);
      else if (k == "SetAppState") VkAiSetAppState(name);
      else VkAiClrAppState(name);
    }
    // The request calls return nothing, so this path reports every name as put with status 0, even
    // a blank one that had no effect.
    countPut = static_cast<int>(n);
    status = 0;
    return;
  }
  startCall();
  BFPTVC(ident, static_cast<int>(n), t);
  countPut = MSGSTE() ? 0 : static_cast<int>(n);
  finishPut(ident, status);
}

// Answers -1 for true and 0 for false. The word picks the test: the ending of the argument, a flag
// or state looked up in a list, or the entry type of the Ident.
int XSTEST(std::string_view word, std::string_view argument) {
  // The padding makes three leading characters available even for a one-letter word.
  std::string w = padded(word, 8);
  std::transform(w.begin(), w.end(), w.begin(), upperAscii);
  const std::string_view w3 = std::string_view(w).substr(0, 3);
  const std::string_view wt = trimmedView(w);
  if (w3 == "ACC" || w3 == "FIL" || w3 == "PCK" || w3 == "UPD") {
    const std::string_view a = trimmedView(argument);
    if (a.size() < 3) return 0;
    // Just the last three characters count, in either case: the word FIL is true for "open_fil"
    // but false for "open_file", which ends in "ILE".
    std::string last(a.substr(a.size() - 3));
    std::transform(last.begin(), last.end(), last.begin(), upperAscii);
    return last == w3 ? -1 : 0;
  }
  if (wt == "FLAG" || wt == "APPSTATE") {
    // Looks in CurAppFlag or CurAppState, not in the request lists that XSPTVC feeds.
    return listHolds(wt == "FLAG" ? "CurAppFlag" : "CurAppState", upper80(argument)) ? -1 : 0;
  }
  const VkText type = VkAiKeyType(key(argument));
  const std::string_view t = VkTextIn(type).view();
  // A field with only the undefined marker has type "UND" and so still counts as an ident.
  if (wt == "IDENT") return !t.empty() ? -1 : 0;
  if (wt == "TEXT" || wt == "TXT" || wt == "ALT") return t == "TXT" ? -1 : 0;
  if (wt == "LOG" || wt == "INT") return t == "INT" ? -1 : 0;
  // Other words go by their first three letters: REAL matches a REA entry, and UND a field with
  // only the undefined marker.
  return !t.empty() && t == w3 ? -1 : 0;
}

// ------------------------------------------------ other services

void AIUNDF(std::string_view ident, int& status) { status = VkAiSetUndefined(key(ident)); }
void AIDEFD(std::string_view ident) { VkAiDefined(key(ident)); }
void AIVALD(std::string_view ident, int value, int& status) { status = VkAiSetValidity(key(ident), value); }
void XSPLIM(std::string_view ident, int count, int& status) { status = VkAiSetRowLimit(key(ident), count); }
int AINTRY(int levels) { return VkAiPutInt("XS New Try", levels); }

// The date is derived from __DATE__, the day this file was compiled.
void frameworkVersion(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  fillVersionRecord("VARNIKB", "OMBRA User Interface Environment", "3.3-15", releaseDateOf(__DATE__), key,
                    title, version, impupd, notes, date);
}

// ------------------------------------------------------- buffer routines

void BFGINT(std::string_view k, int& value) { BfGetInt(key(k), value); }
void BFGREA(std::string_view k, float& value) { BfGetRea(key(k), value); }
void BFGDBL(std::string_view k, double& value) { BfGetDbl(key(k), value); }

void BFGTXT(std::string_view k, FText text) {
  const VkText t = BfGetTxt(key(k));
  // Blanked whatever the status, so that no old text is left in the field after a failed get.
  putText(text, "");
  if (bfLastStatus() == 0) textResult("BFGTXT", trimmedView(k), t, text);
}

void BFGTV1(std::string_view k, int index, FText text) {
  // Callers count from 1 and the buffer from 0: index 1 asks for element 0.
  const VkText t = BfGetTv1(key(k), index - 1);
  putText(text, "");
  if (bfLastStatus() == 0) textResult("BFGTV1", trimmedView(k), t, text);
}

void BFGIVC(std::string_view k, int max, int first, std::span<int> values, int& count) {
  const auto room = upTo(values, max);
  // With first 3 and room for 5, the buffer is asked for up to 5 values from position 2.
  copyValues(BfGetIvc(key(k), static_cast<int>(room.size()), first - 1), room, count);
}

void BFGRVC(std::string_view k, int max, int first, std::span<float> values, int& count) {
  const auto room = upTo(values, max);
  copyValues(BfGetRvc(key(k), static_cast<int>(room.size()), first - 1), room, count);
}

void BFGTVC(std::string_view k, int max, int first, std::span<std::string> texts, int& count) {
  const auto room = upTo(texts, max);
  count = 0;
  // The message below reads the field length from the first element, so a get without room has to
  // stop here.
  if (room.empty()) return;
  const VkTextVec got = BfGetTvc(key(k), static_cast<int>(room.size()), first - 1);
  const int cut = VkStrVecToFixed(got, room);
  count = static_cast<int>(std::min(got.size(), room.size()));
  if (cut > 0) {
    const std::string_view kt = trimmedView(k);
    // The length shown is that of the first field. With 3 texts cut in 16-character fields under
    // KEY the line reads "KEY: 3 entries truncated to 16 characters".
    MSGPUT((kt.empty() ? std::string() : std::string(kt) + ": ") + std::to_string(cut) +
           " entries truncated to " + std::to_string(room.front().size()) + " characters");
    MSGSTS("DATABUF", "BFGTVC", kBfEntriesCut, 2);
  }
}

// The BFP routines leave the choice of buffer and the undefined marker alone; the XSP routines add
// both around them.
void BFPINT(std::string_view k, int value) { BfPutInt(key(k), value); }
void BFPREA(std::string_view k, float value) { BfPutRea(key(k), value); }
void BFPDBL(std::string_view k, double value) { BfPutDbl(key(k), value); }
void BFPTXT(std::string_view k, std::string_view text) { BfPutTxt(key(k), VkStrFromFixed(text)); }

void BFPIVC(std::string_view k, int count, std::span<const int> values) { BfPutIvc(key(k), firstN(values, count)); }
void BFPRVC(std::string_view k, int count, std::span<const float> values) { BfPutRvc(key(k), firstN(values, count)); }

void BFPTVC(std::string_view k, int count, std::span<const std::string> texts) {
  BfPutTvc(key(k), VkStrVecFromFixed(firstN(texts, count)));
}

int BFGNVL(std::string_view k) { return BfNumVal(key(k)); }
int BFGTLN(std::string_view k) { return BfMaxTextLen(key(k)); }

}  // namespace wr
