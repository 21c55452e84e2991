// ui/framework/base/app_interface.cpp: the framework's buffer, typed
// access by Ident, markers, values as texts and the flag and state requests.
#include "ui/framework/base/app_interface.h"

#include <algorithm>
#include <string>

#include "common/msgstw.h"
#include "ui/framework/base/message_queue.h"

namespace wr {
namespace {

// Process-wide switches behind the print and dump accessors at the end of the file. xsPrint
// decides in VkAiStatus which statuses are shown; bufferDump is only kept and handed back here.
struct AppInterface {
  int xsPrint = 0;
  int bufferDump = 0;
};

AppInterface& ai() {
  static AppInterface a;
  return a;
}

constexpr std::string_view kFrameworkBuffer = "Varnik";

// The three side keys of an Ident live in the same buffer as its value: Ident LENGTH has its
// marker under VkUndefined_LENGTH. The Ident is dereferenced, so callers rule out null first.
std::string undefinedKey(VkTextIn ident) { return "VkUndefined_" + std::string(*ident); }
std::string validityKey(VkTextIn ident) { return "VkValidate_" + std::string(*ident); }
std::string rowLimitKey(VkTextIn ident) { return "VkRowLimit_" + std::string(*ident); }

// Starts an operation: the framework's buffer, a clear status word.
void start() {
  // The status is cleared after the buffer is selected, so that VkAiStatus reports only what the
  // operation itself leaves behind.
  VkAiBegin();
  MSGSTC();
}

// Runs a buffer call on the framework's buffer and gives its status.
template <class F>
int call(F f) {
  start();
  f();
  return VkAiStatus();
}

// A typed write: the undefined marker goes first.
template <class F>
int put(VkTextIn ident, F f) {
  start();
  // The marker is removed before the write is tried, so it is gone even when the write then fails.
  // A null Ident has no marker key to build, so that step is skipped and the write alone gives the
  // status.
  if (!ident.null()) BfDelete(undefinedKey(ident));
  f();
  return VkAiStatus();
}

// The names of a request list; empty when it is missing or only marked
// undefined. Reads nothing that could fail.
VkTextVec requestList(std::string_view key) {
  const VkText type = BfKeyType(key);
  // A single text under the key is accepted as a list too, which is why storeRequestList clears
  // the key before it writes.
  if (!type || (*type != "TVC" && *type != "TXT")) return {};
  return BfGetTvc(key, 0, 0);
}

void storeRequestList(std::string_view key, const VkTextVec& names) {
  // An empty list is stored as no key at all, so taking out the last name removes the request key.
  if (names.empty()) {
    BfDelete(key);
    return;
  }
  BfDelete(undefinedKey(key));
  BfDelete(key);  // a TXT of that key would refuse the TVC
  BfPutTvc(key, names);
}

// Moves a name into one request list and out of the opposite one. With ClrAppFlag holding A and B,
// setting flag A adds A to SetAppFlag and leaves only B in ClrAppFlag. Blank and null names are
// ignored.
void request(VkTextIn name, std::string_view into, std::string_view outOf) {
  if (VkStrBlank(name) || name.null()) return;
  start();
  VkTextVec in = requestList(into);
  // A name already listed is not added twice, and the order of the list stays as it was.
  if (VkStrVecIndexIC(name, in) >= 0) return;
  in.push_back(name.text());
  storeRequestList(into, in);
  VkTextVec out = requestList(outOf);
  const int at = VkStrVecIndexIC(name, out);
  if (at >= 0) {
    out.erase(out.begin() + at);
    storeRequestList(outOf, out);
  }
  // There is no return value to carry a status, so whatever the buffer calls left is cleared.
  MSGSTC();
}

void illegalType(std::string_view routine, int type, VkTextIn ident) {
  VkMsgAppend(std::string(routine) + " called with illegal fieldtype:");
  VkMsgAppend(" " + std::to_string(type) + " and Ident ");
  VkMsgAppend(ident.null() ? std::string("NULL") : std::string(*ident));
  VkMsgAppend("\n");
  VkMsgFlush(kVkMsgError, nullptr);
}

// One text value of a Name, Filename or Dirname as VkAiGetValAsText gives it.
VkText nameLike(VkTextIn raw, int type, int& status) {
  const VkText t = VkStrTrim(raw);
  const std::string_view v = VkTextIn(t).view();
  if (type == kVkName) {
    // Only the status tells of a malformed Name; the trimmed text is still returned. An empty Name
    // comes back as no text, whereas an empty Filename or Dirname becomes one blank.
    if (!vkIsNameForm(v)) status = kXsNoConversion;
    return v.empty() ? VkText() : t;
  }
  return v.empty() ? VkText(" ") : t;
}

template <class T>
VkTextVec numbersAsTexts(const std::vector<T>& values, VkText (*toText)(T)) {
  VkTextVec texts;
  for (T v : values) texts.push_back(toText(v));
  return texts;
}

template <class T>
bool convertAll(std::span<const VkText> texts, int (*read)(VkTextIn, T&), std::vector<T>& out) {
  // Stops at the first text that cannot be read. Callers store the vector only on true, so a list
  // is converted as a whole or not stored.
  for (const VkText& t : texts) {
    T v{};
    if (!read(t, v)) return false;
    out.push_back(v);
  }
  return true;
}

}  // namespace

// Turns the pending message status into a return code, and decides on the way whether the message
// is shown. It closes each operation begun by start().
int VkAiStatus() {
  int code = 0, severity = 0;
  MSGSTG(code, severity);
  if (code == 0) {
    MSGSTC();
    return 0;
  }
  // With switch 0 only severity 2 is shown, with 1 severity 1 as well, and with 2 everything. A
  // missing key is tested first and shown only at 2, whatever its severity, since asking for an
  // absent Ident is an ordinary case.
  const int sw = ai().xsPrint;
  bool show;
  if (code == kBfNoKey) {
    show = sw == 2;
  } else if (severity == 1) {
    show = sw != 0;
  } else if (severity == 2) {
    show = true;
  } else {
    show = sw == 2;
  }
  MSGSTU(show ? 9 : -1);
  switch (code) {
    case kBfNoKey:
      // A missing key gets the framework's own code, the listed buffer codes pass through
      // unchanged, and the rest fold into kXsOther.
      return kXsNoKey;
    case kBfWrongType:
    case kBfBadIndex:
    case kBfTextCut:
    case kBfEntriesCut:
    case kBfNoMemory:
      return code;
    default:
      return kXsOther;
  }
}

void VkAiBegin() {
  // The exact setting is made only when the buffer is not found yet; the selection is repeated on
  // each call because another buffer may have been selected in between.
  if (!BfFindBuffer(kFrameworkBuffer)) {
    BfSelect(kFrameworkBuffer);
    BfSetExact(1);
  }
  BfSelect(kFrameworkBuffer);
}

void VkAiClear() {
  VkAiBegin();
  // Markers, validities, row limits and the flag and state requests share this buffer, so they go
  // together with the values.
  BfDeleteAll();
}

bool VkAiPresent(VkTextIn ident) {
  VkAiBegin();
  // An Ident marked undefined counts as present although it holds no value.
  return !ident.null() && (BfNumVal(ident) > 0 || BfNumVal(undefinedKey(ident)) > 0);
}

VkText VkAiKeyType(VkTextIn ident) {
  VkAiBegin();
  if (ident.null()) return {};
  // A stored value takes precedence over the marker; UND is reported only when the marker stands
  // alone.
  if (VkText t = BfKeyType(ident)) return t;
  if (BfNumVal(undefinedKey(ident)) > 0) return std::string("UND");
  return {};
}

int VkAiGetInt(VkTextIn ident, int& value) { return call([&] { BfGetInt(ident, value); }); }
int VkAiGetRea(VkTextIn ident, float& value) { return call([&] { BfGetRea(ident, value); }); }
int VkAiGetDbl(VkTextIn ident, double& value) { return call([&] { BfGetDbl(ident, value); }); }
int VkAiGetTxt(VkTextIn ident, VkText& text) { return call([&] { text = BfGetTxt(ident); }); }
int VkAiGetIvc(VkTextIn ident, std::vector<int>& v) { return call([&] { v = BfGetIvc(ident, 0, 0); }); }
int VkAiGetRvc(VkTextIn ident, std::vector<float>& v) { return call([&] { v = BfGetRvc(ident, 0, 0); }); }
int VkAiGetDvc(VkTextIn ident, std::vector<double>& v) { return call([&] { v = BfGetDvc(ident, 0, 0); }); }
int VkAiGetTvc(VkTextIn ident, VkTextVec& v) { return call([&] { v = BfGetTvc(ident, 0, 0); }); }

int VkAiGetLog(VkTextIn ident, int& flag) {
  int v = 0;
  const int status = VkAiGetInt(ident, v);
  flag = v != 0 ? 1 : 0;
  return status;
}

int VkAiPutInt(VkTextIn ident, int value) { return put(ident, [&] { BfPutInt(ident, value); }); }
int VkAiPutRea(VkTextIn ident, float value) { return put(ident, [&] { BfPutRea(ident, value); }); }
int VkAiPutDbl(VkTextIn ident, double value) { return put(ident, [&] { BfPutDbl(ident, value); }); }
int VkAiPutTxt(VkTextIn ident, VkTextIn text) { return put(ident, [&] { BfPutTxt(ident, text); }); }
int VkAiPutIvc(VkTextIn ident, std::span<const int> v) { return put(ident, [&] { BfPutIvc(ident, v); }); }
int VkAiPutRvc(VkTextIn ident, std::span<const float> v) { return put(ident, [&] { BfPutRvc(ident, v); }); }
int VkAiPutDvc(VkTextIn ident, std::span<const double> v) { return put(ident, [&] { BfPutDvc(ident, v); }); }
int VkAiPutTvc(VkTextIn ident, std::span<const VkText> v) { return put(ident, [&] { BfPutTvc(ident, v); }); }
// Flags are stored as integers 0 or 1, so a flag of -3 is stored as 1.
int VkAiPutLog(VkTextIn ident, int flag) { return VkAiPutInt(ident, flag != 0 ? 1 : 0); }

int VkAiDelete(VkTextIn ident) {
  VkAiBegin();
  // The test looks at the value key alone, not at the marker. Validity and row limit entries stay
  // in place after a delete.
  if (ident.null() || !BfKeyType(ident)) return kXsNoKey;
  BfDelete(ident);
  BfDelete(undefinedKey(ident));
  return 0;
}

void VkAiDefined(VkTextIn ident) {
  VkAiBegin();
  if (!ident.null()) BfDelete(undefinedKey(ident));
}

// Replaces the value by a marker. The 0 stored has no meaning of its own: VkAiPresent and
// VkAiKeyType look only at whether the marker has an entry.
int VkAiSetUndefined(VkTextIn ident) {
  if (ident.null()) return kXsMissingArgument;
  return call([&] {
    BfDelete(ident);
    BfDelete(undefinedKey(ident));  // a marker of another type would refuse the put
    BfPutInt(undefinedKey(ident), 0);
  });
}

int VkAiSetValidity(VkTextIn ident, int value) {
  if (ident.null()) return kXsMissingArgument;
  return call([&] { BfPutInt(validityKey(ident), value); });
}

int VkAiValidity(VkTextIn ident) {
  VkAiBegin();
  if (ident.null()) return 0;
  const std::string key = validityKey(ident);
  // The type is checked before reading, so a missing or differently typed entry leads to the
  // default instead of a failed read. The default is -1 for an Ident that is present and 0 for one
  // that is not.
  if (BfKeyType(key) == VkText("INT")) {
    int v = 0;
    BfGetInt(key, v);
    return v;
  }
  return VkAiPresent(ident) ? -1 : 0;
}

int VkAiSetRowLimit(VkTextIn ident, int rows) {
  if (ident.null()) return kXsMissingArgument;
  // Negative limits are raised to 0 (-5 is stored as 0), which keeps -1 free for VkAiRowLimit to
  // mean that no limit is set.
  return call([&] { BfPutInt(rowLimitKey(ident), std::max(rows, 0)); });
}

int VkAiRowLimit(VkTextIn ident) {
  VkAiBegin();
  if (ident.null()) return -1;
  const std::string key = rowLimitKey(ident);
  if (BfKeyType(key) != VkText("INT")) return -1;
  int v = 0;
  BfGetInt(key, v);
  return v;
}

VkText VkAiGetValAsText(VkTextIn ident, int type, int& status) {
  VkText text;
  switch (type) {
    case kVkInteger: {
      int v = 0;
      status = VkAiGetInt(ident, v);
      if (status == 0) text = VkIntToText(v);
      break;
    }
    case kVkReal: {
      float v = 0;
      status = VkAiGetRea(ident, v);
      if (status == 0) text = VkRealToText(v);
      break;
    }
    case kVkDouble: {
      double v = 0;
      status = VkAiGetDbl(ident, v);
      if (status == 0) text = VkDoubleToText(v);
      break;
    }
    case kVkName:
    case kVkFilename:
    case kVkDirname:
      status = VkAiGetTxt(ident, text);
      // The status may change from 0 to kXsNoConversion here while the text is still handed back.
      if (status == 0) text = nameLike(text, type, status);
      break;
    case kVkTextType:
      status = VkAiGetTxt(ident, text);
      break;
    default:
      status = kXsIllegalType;
      illegalType("VkAiGetValAsText", type, ident);
      return {};
  }
  // Only lack of memory drops the text; with another status, such as a cut text, the caller gets
  // what was read.
  if (status == kBfNoMemory) return {};
  return text;
}

VkTextVec VkAiGetVecAsText(VkTextIn ident, int type, int& status) {
  if (ident.null()) {
    status = kXsMissingArgument;
    return {};
  }
  VkTextVec texts;
  switch (type) {
    case kVkInteger: {
      std::vector<int> v;
      status = VkAiGetIvc(ident, v);
      // Converted whatever the status, so the entries that were read reach the caller along with
      // the code.
      texts = numbersAsTexts<int>(v, VkIntToText);
      break;
    }
    case kVkReal: {
      std::vector<float> v;
      status = VkAiGetRvc(ident, v);
      texts = numbersAsTexts<float>(v, VkRealToText);
      break;
    }
    case kVkDouble: {
      std::vector<double> v;
      status = VkAiGetDvc(ident, v);
      texts = numbersAsTexts<double>(v, VkDoubleToText);
      break;
    }
    case kVkName:
    case kVkFilename:
    case kVkDirname:
      status = VkAiGetTvc(ident, texts);
      // One malformed Name sets the status for the whole vector; later good ones do not reset it.
      for (VkText& t : texts) t = nameLike(t, type, status);
      break;
    case kVkTextType:
      status = VkAiGetTvc(ident, texts);
      break;
    default:
      status = kXsIllegalType;
      illegalType("VkAiGetVecAsText", type, ident);
      return {};
  }
  if (status == kBfNoMemory) return {};
  return texts;
}

// The text is converted or checked before anything is written, so a refused text leaves the stored
// value and its undefined marker as they were.
int VkAiPutValFromText(VkTextIn ident, int type, VkTextIn text) {
  if (ident.null() || text.null()) return kXsMissingArgument;
  switch (type) {
    case kVkInteger: {
      int v = 0;
      return VkTextToInt(text, v) ? VkAiPutInt(ident, v) : kXsNoConversion;
    }
    case kVkReal: {
      float v = 0;
      return VkTextToReal(text, v) ? VkAiPutRea(ident, v) : kXsNoConversion;
    }
    case kVkDouble: {
      double v = 0;
      return VkTextToDouble(text, v) ? VkAiPutDbl(ident, v) : kXsNoConversion;
    }
    case kVkName:
      return vkIsNameForm(*text) ? VkAiPutTxt(ident, text) : kXsNoConversion;
    case kVkFilename:
    case kVkDirname:
    case kVkTextType:
      return VkAiPutTxt(ident, text);
    default:
      return kXsIllegalType;
  }
}

int VkAiPutVecFromTexts(VkTextIn ident, int type, std::span<const VkText> texts) {
  if (ident.null()) return kXsMissingArgument;
  // A range test, so the type constants must stay contiguous from kVkInteger to kVkTextType. The
  // default branch below relies on it: only Filename, Dirname and plain text get there.
  if (type < kVkInteger || type > kVkTextType) return kXsIllegalType;
  // No texts means nothing to do: the stored value stays and the status is 0. One empty or blank
  // text, by contrast, marks the Ident undefined; two blank texts go on to the conversion of their
  // type.
  if (texts.empty()) return 0;
  if (texts.size() == 1 && (VkStrEmpty(texts[0]) || VkStrBlank(texts[0]))) return VkAiSetUndefined(ident);
  switch (type) {
    case kVkInteger: {
      std::vector<int> v;
      return convertAll<int>(texts, VkTextToInt, v) ? VkAiPutIvc(ident, v) : kXsNoConversion;
    }
    case kVkReal: {
      std::vector<float> v;
      return convertAll<float>(texts, VkTextToReal, v) ? VkAiPutRvc(ident, v) : kXsNoConversion;
    }
    case kVkDouble: {
      std::vector<double> v;
      return convertAll<double>(texts, VkTextToDouble, v) ? VkAiPutDvc(ident, v) : kXsNoConversion;
    }
    case kVkName:
      for (const VkText& t : texts) {
        if (!vkIsNameForm(VkTextIn(t).view())) return kXsNoConversion;
      }
      return VkAiPutTvc(ident, texts);
    default:
      return VkAiPutTvc(ident, texts);
  }
}

void VkAiSetAppFlag(VkTextIn name) { request(name, "SetAppFlag", "ClrAppFlag"); }
void VkAiClrAppFlag(VkTextIn name) { request(name, "ClrAppFlag", "SetAppFlag"); }
void VkAiSetAppState(VkTextIn name) { request(name, "SetAppState", "ClrAppState"); }
void VkAiClrAppState(VkTextIn name) { request(name, "ClrAppState", "SetAppState"); }

bool vkIsNameForm(std::string_view t) {
  auto alnum = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  if (t.empty()) return true;
  if (!alnum(t[0])) return false;
  return std::all_of(t.begin() + 1, t.end(), [&](char c) { return alnum(c) || c == '_' || c == '-'; });
}

int vkXsPrintSwitch() { return ai().xsPrint; }
void vkSetXsPrintSwitch(int value) { ai().xsPrint = value; }
int vkBufferDumpSwitch() { return ai().bufferDump; }
void vkSetBufferDumpSwitch(int value) { ai().bufferDump = value; }

// Sets both switches back to 0; the buffer and its keys are not touched.
void resetAppInterfaceForTest() { ai() = AppInterface{}; }

}  // namespace wr
