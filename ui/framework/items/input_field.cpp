// ui/framework/items/input_field.cpp: input fields.
#include "ui/framework/items/input_field.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/lists.h"

namespace wr {
namespace {

constexpr double kIntLimit = 2147483647.0;
constexpr double kRealLimit = 3.4028234663852886e38;
constexpr double kDoubleLimit = 1.7976931348623157e308;

constexpr VkAttrMask kFieldCommon =
    vkMask({kVkAttrActTxt, kVkAttrAppDef, kVkAttrCbkAcc, kVkAttrCbkEch, kVkAttrCbkHlp, kVkAttrCbkPck, kVkAttrCbkUpd,
            kVkAttrDefault, kVkAttrHelpKey, kVkAttrIdent, kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState,
            kVkAttrInit, kVkAttrJnlNewline, kVkAttrLastAsDef, kVkAttrPosLab, kVkAttrPrompt, kVkAttrSelect,
            kVkAttrUpdateList, kVkAttrValidate, kVkAttrValidity});

bool numeric(int vt) { return vt >= kVkInteger && vt <= kVkDouble; }

int bounded(double v, const VkBound* b) {
  if (b == nullptr) return 1;
  if ((b->lowKind == kVkBoundGreater && v <= b->low) || (b->lowKind == kVkBoundAtLeast && v < b->low)) return -1;
  if ((b->highKind == kVkBoundLess && v >= b->high) || (b->highKind == kVkBoundAtMost && v > b->high)) return -2;
  return 1;
}

std::string label(const VkMenuItem* f) { return std::string(VkItemLabel(f).view()); }

VkInputFieldItem* fieldOf(VkMenuItem* item) { return vkField(item); }

const VkBound* boundOf(const VkInputFieldItem* f) { return f->bound ? &*f->bound : nullptr; }

// Whether a value equals an entry of a NotFromList list.
bool listHolds(int vt, const VkTextVec& entries, VkTextIn value) {
  if (vt == kVkInteger || vt == kVkName) {
    for (const VkText& e : entries) {
      if (VkWildMatch(value, e, 0) == 1) return true;
    }
    return false;
  }
  if (vt == kVkReal || vt == kVkDouble) {
    std::vector<int> marks(entries.size(), 0);
    return (vt == kVkReal ? VkStrVecRealMarks(value, entries, marks) : VkStrVecDoubleMarks(value, entries, marks)) > 0;
  }
  return VkStrVecIndexIC(value, entries) >= 0;
}

void fillLists(VkInputFieldItem* f) {
  if (f->listsFilled != 0) return;
  f->listsFilled = 1;
  VkListsFillNeeded(1, nullptr, f->notFromList);
}

std::string formLine(const VkInputFieldItem* f) {
  std::string s;
  const std::string len = " not longer than " + std::to_string(f->length) + " characters";
  switch (f->valueType) {
    case kVkInteger: s = "<WHOLE NUMBER>"; break;
    case kVkReal:
    case kVkDouble: s = "<NUMERICAL VALUE>"; break;
    case kVkName: s = "<NAME>" + len; break;
    case kVkFilename: s = "<FILE NAME>" + len; break;
    case kVkDirname: s = "<DIRECTORY NAME>" + len; break;
    default: s = "<TEXT>" + len; break;
  }
  if (f->bound) s += VkBoundsText(*f->bound).value_or("");
  return s + ".";
}

std::string gText(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

void fieldItemToAi(VkMenuItem* item) {
  auto* f = static_cast<VkInputFieldItem*>(item);
  const VkTextIn ident = VkItemIdent(f);
  int status = 0;
  if (!f->value) {
    status = VkAiSetUndefined(ident);
  } else {
    status = VkAiPutValFromText(ident, f->valueType, f->value);
    if (status == kXsMissingArgument || status == kXsNoConversion) VkAiSetUndefined(ident);
  }
  if (status != 0) {
    VkMsgAppend("Error from FieldItemtoAi\n");
    VkMsgFlush(kVkMsgWarning, nullptr);
  }
}

void fieldAiToItem(VkMenuItem* item) {
  auto* f = static_cast<VkInputFieldItem*>(item);
  int status = 0;
  VkText v = VkAiGetValAsText(VkItemIdent(f), f->valueType, status);
  if (status == 0) {
    if (f->valueType <= kVkName && v) v = VkStrTrim(v);
    if (f->upperCase != 0) v = VkStrUpper(v);
    f->value = v;
    if (f->appDef != 0) f->defaults = {v};
  } else if (status == kXsNoKey) {
    f->value.reset();
    if (f->appDef != 0) f->defaults.clear();
  } else {
    VkMsgAppend("Error from FieldAiToItem\n");
    VkMsgFlush(kVkMsgWarning, nullptr);
  }
}

}  // namespace

// ---------------------------------------------------------------- the record

VkInputFieldItem::VkInputFieldItem(int vt) : VkMenuItem(kVkInputField), valueType(vt) {
  ops.itemToAi = fieldItemToAi;
  ops.aiToItem = fieldAiToItem;
  vkInstallWindowOps(this, true, true, false);
}

std::unique_ptr<VkMenuItem> VkInputFieldItem::copyRecord() const {
  auto c = std::make_unique<VkInputFieldItem>(*this);
  c->topLabel.reset();
  return c;
}

int VkInputFieldItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrBounds:
      if (!numeric(valueType)) return 0;
      if (v.bounds.empty()) {
        bound.reset();
      } else {
        bound = v.bounds.front();
      }
      boundChain = bound ? std::vector<VkBound>{*bound} : std::vector<VkBound>{};
      return 1;
    case kVkAttrLength: length = v.integer; return 1;
    case kVkAttrNotFromList:
      for (const std::string& n : v.list) notFromList.emplace_back(n);
      return 1;
    case kVkAttrPosInp: vkSetPair(posInp, v.column, v.line); return 1;
    case kVkAttrTopLabel: topLabel = v.text; return 1;
    case kVkAttrType: filters = vkTextsOf(v.list); return 1;
    case kVkAttrUpperCase: upperCase = v.integer; return 1;
    case kVkAttrValue: value = v.text; return 1;
    case kVkAttrWidth: width = static_cast<std::int16_t>(v.integer); return 1;
    default: return vkSetCommonIn(this, kFieldCommon, v);
  }
}

int VkInputFieldItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrBounds:
      if (!numeric(valueType)) return 0;
      out.kind = kVkValBounds;
      out.bounds = &boundChain;
      return 1;
    case kVkAttrLength: return vkOutInt(out, length);
    case kVkAttrNotFromList: return vkOutList(out, notFromList);
    case kVkAttrPosInp: return vkOutPair(out, posInp);
    case kVkAttrTopLabel: return vkOutText(out, topLabel);
    case kVkAttrType: return vkOutList(out, filters);
    case kVkAttrUpperCase: return vkOutInt(out, upperCase);
    case kVkAttrValue: return vkOutText(out, value);
    case kVkAttrWidth: return vkOutInt(out, width);
    default: return vkGetCommonIn(this, kFieldCommon, code, out);
  }
}

// ---------------------------------------------------------------- checks

VkText VkBoundsText(const VkBound& b) {
  if (b.lowKind == kVkBoundNone && b.highKind == kVkBoundNone) return {};
  std::string s;
  if (b.lowKind != kVkBoundNone) {
    s += b.lowKind == kVkBoundGreater ? " > " : " >= ";
    s += VkDoubleToText(b.low).value_or("");
    if (b.highKind != kVkBoundNone) s += " and";
  }
  if (b.highKind != kVkBoundNone) {
    s += b.highKind == kVkBoundLess ? " < " : " <= ";
    s += VkDoubleToText(b.high).value_or("");
  }
  return s;
}

int VkCheckDouble(VkTextIn text, const VkBound* bound) {
  double v = 0;
  if (VkTextToDouble(text, v) != 1 || !(std::fabs(v) < kDoubleLimit)) return 0;
  return bounded(v, bound);
}

int VkCheckReal(VkTextIn text, const VkBound* bound) {
  double v = 0;
  if (VkTextToDouble(text, v) != 1 || std::fabs(v) > kRealLimit) return 0;
  return bounded(v, bound);
}

int VkCheckInteger(VkTextIn text, const VkBound* bound) {
  double v = 0;
  if (VkTextToDouble(text, v) != 1 || v != std::trunc(v) || std::fabs(v) > kIntLimit) return 0;
  return bounded(v, bound);
}

int VkCheckName(VkTextIn text) {
  const std::string_view t = text.view();
  if (text.null() || t.empty()) return 0;
  const auto alnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
  if (!alnum(t.front())) return 0;
  for (char c : t.substr(1)) {
    if (!alnum(c) && c != '_' && c != '-') return 0;
  }
  return 1;
}

int VkFieldCheckInput(VkMenuItem* item, VkTextIn text) {
  VkInputFieldItem* f = fieldOf(item);
  if (f == nullptr) return -9;
  int code = 1;
  const int length = VkStrLen(text);
  switch (f->valueType) {
    case kVkInteger: code = VkCheckInteger(text, boundOf(f)); break;
    case kVkReal: code = VkCheckReal(text, boundOf(f)); break;
    case kVkDouble: code = VkCheckDouble(text, boundOf(f)); break;
    case kVkName: code = VkCheckName(text) == 1 ? (length > f->length ? -3 : 1) : 0; break;
    case kVkFilename:
    case kVkDirname:
    case kVkTextType: code = length > f->length ? -3 : 1; break;
    default: return -9;
  }
  if (code != 1 || f->notFromList.empty()) return code;
  fillLists(f);
  for (std::size_t k = 0; k < f->notFromList.size(); ++k) {
    const VkTextVec* entries = VkListValues(VkListFind(f->notFromList[k]));
    if (entries != nullptr && !entries->empty() && listHolds(f->valueType, *entries, text)) {
      return -101 - static_cast<int>(k);
    }
  }
  return 1;
}

namespace {
bool isPath(const VkInputFieldItem* f) { return f->valueType == kVkFilename || f->valueType == kVkDirname; }
}  // namespace

void VkFieldInputError(VkMenuItem* item, VkText& text, int code) {
  VkInputFieldItem* f = fieldOf(item);
  if (f == nullptr) return;
  if (f->valueType == kVkTextType && code != -3) return;
  const std::string l = label(f);
  const std::string t = text.value_or("");
  if (VkStrBlank(text) == 1 || !text) {
    if (!l.empty()) {
      VkMsgAppend("No input to: " + l + ".\n");
    } else {
      VkMsgAppend("No input. ");
      VkFieldFormText(f);
    }
    return;
  }
  std::string m = l.empty() ? std::string() : l + ": ";
  if (code == -3 && isPath(f)) {
    // A path cut short names another file: refused, never cut.
    m += t + " is too long. It must have at most " + std::to_string(f->length) + " characters.\n";
  } else if (code == -3) {
    const VkText cut = std::string(t, 0, cutLength(t, static_cast<std::size_t>(std::max(f->length, 0))));
    m += t + " has been truncated to " + cut.value_or("") + " (" + std::to_string(f->length) + " characters)\n";
    text = cut;
  } else if (code == -1 || code == -2) {
    m += t + (code == -2 ? " is too large." : " is too small.");
    if (f->bound) {
      if (const VkText b = VkBoundsText(*f->bound)) m += " It must be" + *b;
    }
    m += ".\n";
  } else if (code == 0) {
    static const char* kKind[] = {"", "whole number.\n", "numerical value.\n", "numerical value.\n", "name.\n",
                                  "file name.\n", "directory name.\n", ""};
    m += t + " is not a " + (f->valueType >= 1 && f->valueType <= 6 ? kKind[f->valueType] : "");
  } else if (code <= -101) {
    const std::size_t k = static_cast<std::size_t>(-101 - code);
    const VkMenuItem* list = k < f->notFromList.size() ? VkListFind(f->notFromList[k]) : nullptr;
    m += t + " matches " + (f->valueType == kVkName ? "the name of " : "") + "an existing " + label(list) + ".\n";
  }
  VkMsgAppend(m);
}

void VkFieldFormText(VkMenuItem* item) {
  if (VkInputFieldItem* f = fieldOf(item)) VkHelpLine(formLine(f));
}

void VkFieldHelp(int heading, int closing, VkMenuItem* item) {
  VkInputFieldItem* f = fieldOf(item);
  if (f == nullptr) return;
  fillLists(f);
  VkMsgNewlines(1);
  const auto head = [heading](const char* text) {
    if (heading == 1) VkHelpHeading(text);
  };
  const auto lines = [](std::initializer_list<const char*> ls) {
    for (const char* l : ls) VkHelpLine(l);
  };
  const VkBound* b = boundOf(f);
  const bool low = b != nullptr && b->lowKind != kVkBoundNone;
  const bool high = b != nullptr && b->highKind != kVkBoundNone;
  const auto boundLine = [&] {
    if (b != nullptr && (low || high)) VkHelpLine("The number must be " + VkBoundsText(*b).value_or("") + ".");
  };
  switch (f->valueType) {
    case kVkInteger:
      head("Input of a whole number");
      lines({"A whole number can be entered in any format, as long as it transforms",
             "to a whole number. Programming expressions can also be used.",
             "Examples:    1000    1.0    2.1e3    $ 2.0**15 $", ""});
      boundLine();
      if (!low) VkHelpLine("The smallest acceptable whole number is: -2147483647");
      if (!high) VkHelpLine("The largest acceptable whole number is:   2147483647");
      break;
    case kVkReal:
    case kVkDouble: {
      const bool real = f->valueType == kVkReal;
      head(real ? "Single precision numerical input" : "Double precision numerical input");
      VkHelpLine(real ? "A single precision numerical value can be entered in free format."
                      : "A double precision numerical value can be entered in free format.");
      lines({"Programming expressions can also be used.",
             "Examples:     1000    1.055    2.1e-3    $ exp(3.2)*4.2 $", ""});
      boundLine();
      const double limit = real ? kRealLimit : kDoubleLimit;
      const std::string kind = real ? "single" : "double";
      if (!low) VkHelpLine("The smallest acceptable " + kind + " precision value is: " + gText("%g", -limit));
      if (!high) VkHelpLine("The largest acceptable " + kind + " precision value is:   " + gText("%g", limit));
      break;
    }
    case kVkName:
      head("Input of a name");
      lines({"A name must start with a letter or digit (a-zA-Z0-9) and other",
             "characters must be letters (a-zA-Z), underscores (_), hyphens (-)", "or digits (0-9)."});
      break;
    case kVkFilename:
      if (heading == 1) {
        head("Input of a file name");
        VkHelpLine("A file name cannot contain any embedded blank space or tab character");
        break;
      }
      [[fallthrough]];
    case kVkDirname:
      head("Input of a directory name");
      VkHelpLine("A file name cannot contain any embedded blank space or tab character");
      break;
    default:
      head("Text input");
      lines({"A text must be enclosed in '' if it contains blank(s) or special", "characters."});
      break;
  }
  bool first = true;
  for (const VkText& n : f->notFromList) {
    const VkTextVec* entries = VkListValues(VkListFind(n));
    if (entries == nullptr || entries->empty()) continue;
    if (first) {
      VkHelpLine("");
      VkHelpLine("It cannot be any of:");
      first = false;
    }
    std::vector<std::string> cols;
    for (const VkText& e : VkNamesList(nullptr, *entries, nullptr, false)) cols.push_back(e.value_or(""));
    VkMsgColumns(cols);
  }
  if (closing == 1) VkHelpHeading(nullptr);
}

int VkFieldTtyInput(VkMenuItem* item, VkTtyToken& token) {
  VkInputFieldItem* f = fieldOf(item);
  if (f == nullptr) return kVkTtyRefused;
  switch (token.kind) {
    case kVkTokInteger:
    case kVkTokReal:
    case kVkTokQuoted:
    case kVkTokName:
    case kVkTokWord: {
      VkText text = token.text ? token.text : token.source;
      VkText typed = token.source ? token.source : text;
      if (f->upperCase != 0) {
        text = VkStrUpper(text);
        typed = VkStrUpper(typed);
        token.text = text;
        token.source = typed;
      }
      int code = VkFieldCheckInput(f, text);
      if (code == -3 && !isPath(f)) {
        // Cut to Length with its warning, then checked like any other text.
        VkFieldInputError(f, text, code);
        VkMsgFlush(kVkMsgWarning, nullptr);
        // The journal records the stored text, in the form line mode
        // reads back as that one value.
        code = VkFieldCheckInput(f, text);
        typed = vkStrLineValue(text);
        token.text = text;
        token.source = typed;
      }
      if (code != 1) {
        VkFieldInputError(f, typed, code);
        return kVkTtyRefused;
      }
      f->value = text;
      return kVkTtyDone;
    }
    case kVkTokColon:
    case kVkTokSemicolon: {
      if (!(f->appDef != 0 || (f->lastAsDef != 0 && f->value))) {
        if (f->defaults.empty()) return kVkTtyMore;
        f->value = f->defaults.front();
      }
      // The journal records the value taken, in the form line mode reads
      // back as that one value.
      const VkText& v = f->value;
      if ((f->valueType == kVkFilename || f->valueType == kVkDirname) && VkStrBlank(v.value_or("")) == 1) {
        token.source = std::string("' '");
      } else if (f->valueType == kVkTextType || v) {
        token.source = vkStrLineValue(v.value_or(""));
      } else {
        token.source = v;
      }
      return kVkTtyDone;
    }
    case kVkTokAbort:
    case kVkTokBack:
      return kVkTtyDone;
    default: {
      VkText typed = token.source;
      VkFieldInputError(f, typed, 0);
      return kVkTtyRefused;
    }
  }
}

void VkFieldGraphicsPick(VkMenuItem* item, VkTextIn text) {
  VkInputFieldItem* f = fieldOf(item);
  if (f == nullptr) return;
  const int code = VkFieldCheckInput(f, text);
  if (code != 1) {
    VkText t = text.text();
    VkFieldInputError(f, t, code);
    VkMsgFlush(kVkMsgWarning, nullptr);
    return;
  }
  f->value = f->upperCase != 0 ? VkStrUpper(text) : text.text();
  if (f->appDef != 0) f->defaults = {f->value};
  vkItemCall(f, &VkItemOps::showValue);
}

}  // namespace wr
