// ui/framework/items/list_items.cpp: PFListBox and TextEdit.
#include "ui/framework/items/list_items.h"

#include <algorithm>

#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/buttons.h"
#include "ui/framework/items/input_field.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/lists.h"

namespace wr {
namespace {

// Moves names, values and text lines between the data buffer and two kinds of item, and edits them
// token by token in line mode. The constructors put the buffer functions into the items' operation
// slots; the attribute methods try the item's own fields first, then the list part where there is
// one, then the common attributes that a mask allows. In line mode each call takes one token and
// answers refused, more or done, and the item's current index keeps the place between calls. The
// word, prompt and journal functions read that same state, so they have to follow the rules of the
// input functions.
constexpr VkAttrMask kListPartShown = vkMask({kVkAttrHeight, kVkAttrNoLabel, kVkAttrPosInp});
constexpr VkAttrMask kPFListBox =
    vkMask({kVkAttrActTxt, kVkAttrAppDef, kVkAttrCbkFil, kVkAttrCbkHlp, kVkAttrDefault, kVkAttrIdent,
            kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState, kVkAttrJnlNewline, kVkAttrPosLab, kVkAttrPrompt,
            kVkAttrSelect, kVkAttrValidate, kVkAttrValidity});
constexpr VkAttrMask kTextEdit =
    vkMask({kVkAttrActTxt, kVkAttrAppDef, kVkAttrCbkHlp, kVkAttrDefault, kVkAttrIdent, kVkAttrIfAppState,
            kVkAttrIfFlag, kVkAttrIfState, kVkAttrInit, kVkAttrJnlNewline, kVkAttrLastAsDef, kVkAttrPosLab,
            kVkAttrPrompt, kVkAttrValidate, kVkAttrValidity});

// Silent unless the trace level is above 0; flushed() below reports at any level.
void traced(const char* text, int kind) {
  if (VkAiTraceGet() <= 0) return;
  VkMsgAppend(text);
  VkMsgFlush(kind, nullptr);
}

void flushed(const char* text, int kind) {
  VkMsgAppend(text);
  VkMsgFlush(kind, nullptr);
}

// An empty text value is written as a quoted blank, so that the name before it in the journal
// still has a value word after it.
VkText quotedValue(const VkText& v, int valueType) {
  if (valueType == kVkTextType && VkStrEmpty(v) == 1) return std::string("' '");
  return VkStrQuoteIfBlank(v.value_or(""), '\'');
}

// ---- PFListBox ----

void pfNamesFromBuffer(VkMenuItem* item) {
  auto* p = static_cast<VkPFListBoxItem*>(item);
  // Without appDef the old values go, and every name gets a blank value below. With appDef the
  // values that pfValuesFromBuffer read stay, to be paired with the names.
  if (p->appDef == 0) p->values.clear();
  int status = 0;
  VkTextVec names = VkAiGetVecAsText(VkItemIdent(p), kVkTextType, status);
  // A missing key is no error: the names are then taken as they came back.
  if (status != 0 && status != kXsNoKey) {
    flushed("Error from PFListBoxVecAiToItem\n", kVkMsgWarning);
    p->names.clear();
    return;
  }
  // Names and values are paired by index, so 3 values against 2 names are refused and the names
  // emptied. An empty value vector passes, as it is filled below.
  if (!p->values.empty() && p->values.size() != names.size()) {
    VkMsgAppend("Error in PFListBox: " + std::string(VkItemLabel(p).view()) + ".     Ident: " +
                std::string(VkItemIdent(p).view()) + "\n");
    VkMsgAppend("All columns in a PFListBox must have same length");
    VkMsgFlush(kVkMsgError, nullptr);
    p->names.clear();
    return;
  }
  p->names = std::move(names);
  // Each name starts with six blanks as its value; pfValuesToBuffer counts such a value as blank.
  if (p->values.empty()) p->values.assign(p->names.size(), std::string(6, ' '));
}

void pfValuesFromBuffer(VkMenuItem* item) {
  auto* p = static_cast<VkPFListBoxItem*>(item);
  p->values.clear();
  // Values come from the buffer only when appDef is set. Otherwise they stay empty until the names
  // arrive and bring blank values with them.
  if (p->appDef == 0) return;
  int status = 0;
  VkTextVec v = VkAiGetVecAsText(VkItemIdent(p), p->valueType, status);
  if (status < 0) {
    traced("Error from PFListBoxAiToItem\n", kVkMsgWarning);
    return;
  }
  // A positive status leaves the values empty without a message; only a negative one is traced.
  if (status == 0) p->values = std::move(v);
}

void pfValuesToBuffer(VkMenuItem* item) {
  auto* p = static_cast<VkPFListBoxItem*>(item);
  // An empty vector counts as blank too, since all_of holds on an empty range. One value that is
  // not blank is enough to send the whole vector, its blank entries included.
  const bool blank = std::all_of(p->values.begin(), p->values.end(), [](const VkText& v) { return VkStrBlank(v) != 0 || !v; });
  const int status = blank ? VkAiSetUndefined(VkItemIdent(p)) : VkAiPutVecFromTexts(VkItemIdent(p), p->valueType, p->values);
  if (status != 0) traced("Error from PFListBoxItemToAi\n", kVkMsgWarning);
}

// ---- TextEdit ----

void textEditToBuffer(VkMenuItem* item) {
  auto* t = static_cast<VkTextEditItem*>(item);
  const int status = t->lines.empty() ? VkAiSetUndefined(VkItemIdent(t)) : VkAiPutTvc(VkItemIdent(t), t->lines);
  if (status != 0) flushed("Error from TextEditItemtoAi\n", kVkMsgWarning);
}

void textEditFromBuffer(VkMenuItem* item) {
  auto* t = static_cast<VkTextEditItem*>(item);
  VkTextVec lines;
  const int status = VkAiGetTvc(VkItemIdent(t), lines);
  if (status == 0) {
    t->lines = std::move(lines);
  } else if (status == kXsNoKey) {
    // A missing key means that there is no text: the lines go and, with appDef, the defaults as
    // well. On any other failure the old lines stay.
    t->lines.clear();
    if (t->appDef != 0) t->defaults.clear();
  } else {
    flushed("Error from TextEditAiToItem\n", kVkMsgWarning);
  }
}

}  // namespace

// ---------------------------------------------------------------- PFListBox

VkPFListBoxItem::VkPFListBoxItem() : VkMenuItem(kVkPFListBox) {
  ops.itemToAi = pfValuesToBuffer;
  ops.aiToItem = pfValuesFromBuffer;
  // The vector slot brings the names, while the plain slot above brings the values that belong to
  // them.
  ops.vecAiToItem = pfNamesFromBuffer;
  vkInstallWindowOps(this, true, true, true);
}

std::unique_ptr<VkMenuItem> VkPFListBoxItem::copyRecord() const {
  auto c = std::make_unique<VkPFListBoxItem>(*this);
  // The copied record still points at the original's list part filter and input field. Both are
  // replaced with copies made for the new item; otherwise two items would edit through one field.
  vkListPartCopy(c.get(), c->lp);
  c->field = vkCopyPart(field, c.get());
  c->current = -1;
  return c;
}

VkText VkPFListBoxItem::valueText() const {
  // The index counts from 1, so current 2 reads values[1]. Both -1 (no entry under way) and 0 (a
  // name being chosen) give a null text.
  if (current < 1 || current > static_cast<int>(values.size())) return {};
  const VkText& v = values[static_cast<std::size_t>(current - 1)];
  return VkStrBlank(v.value_or("")) == 1 ? VkText() : v;
}

// Bounds, length and width are only stored here. VkPFListBoxBuild hands them to the input field
// once, when it makes it, so they have to be set before that.
int VkPFListBoxItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrBounds: bounds = v.bounds; return 1;
    case kVkAttrLength: length = v.integer; return 1;
    case kVkAttrType: valueType = vkAttrInteger(v); return 1;
    case kVkAttrWidth: width = static_cast<std::int16_t>(v.integer); return 1;
    default:
      if (vkInMask(kListPartShown, v.code)) return vkListPartSet(this, lp, v);
      return vkSetCommonIn(this, kPFListBox, v);
  }
}

int VkPFListBoxItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrBounds:
      out.kind = kVkValBounds;
      out.bounds = &bounds;
      return 1;
    case kVkAttrLength: return vkOutInt(out, length);
    case kVkAttrType: return vkOutInt(out, valueType);
    case kVkAttrWidth: return vkOutInt(out, width);
    case kVkAttrValue: return vkOutMadeText(out, valueText());
    default:
      if (vkInMask(kListPartShown, code)) return vkListPartGet(lp, code, out);
      return vkGetCommonIn(this, kPFListBox, code, out);
  }
}

void VkPFListBoxBuild(VkMenuItem* item) {
  VkPFListBoxItem* p = vkPFListBox(item);
  if (p == nullptr || p->field != nullptr) return;
  VkMenuItem* f = VkMenuItemNewPart(p, kVkInputField, p->valueType);
  if (f == nullptr) return;
  if (!p->label.empty()) f->label = {p->label.front()};
  if (!p->prompt.empty()) f->prompt = {p->prompt.front()};
  const VkPair at = p->posLab ? *p->posLab : VkPair{1, 1};
  f->posLab = VkPair{at.column, at.line + static_cast<float>(p->lp.height) + 1};
  if (p->length > 0) VkMenuItemSetLength(f, p->length);
  if (p->width > 0) VkMenuItemSetWidth(f, p->width);
  f->appDef = 1;
  if (!p->bounds.empty()) VkMenuItemSetBounds(f, p->bounds);
  p->field = f;
}

// The current index drives the dialogue: -1 is not started, 0 waits for a name, and k from 1 up
// edits the value of name k. With select set, one name is chosen and its value entered; otherwise
// the input walks through all names, so three names take three accepted values.
int VkPFListBoxTtyInput(VkMenuItem* item, VkTtyToken& token) {
  VkPFListBoxItem* p = vkPFListBox(item);
  if (p == nullptr) return kVkTtyRefused;
  VkPFListBoxBuild(p);
  if (token.kind == kVkTokAbort || token.kind == kVkTokBack) {
    p->current = -1;
    return kVkTtyDone;
  }
  if (p->names.empty()) {
    VkMsgAppend("There is nothing to select.\n");
    return kVkTtyRefused;
  }
  // Ensures a value for each name before values[k] is read below; added ones are six blanks.
  if (p->values.size() != p->names.size()) p->values.resize(p->names.size(), std::string(6, ' '));
  if (p->current < 0) p->current = p->select != 0 ? 0 : 1;
  if (p->current == 0) {
    const std::string word = token.text.value_or(token.source.value_or(""));
    const int c = VkStrVecChoose(p->names, word);
    // -1 means that several names fit, any other negative number that none does. A hit counts from
    // 0, hence the 1 added below.
    if (c == -1) {
      VkMsgAppend("Ambiguous input: " + word + "\n");
      return kVkTtyRefused;
    }
    if (c < 0) {
      VkMsgAppend("Input: " + word + " does not match alternative list.\n");
      return kVkTtyRefused;
    }
    p->current = c + 1;
    return kVkTtyMore;
  }
  const std::size_t k = static_cast<std::size_t>(p->current - 1);
  // The one field serves all entries, so it has to be loaded with this entry's value before it
  // sees the token. While the field wants more input, the entry and its stored value stay as they
  // are.
  VkMenuItemSetValue(p->field, p->values[k]);
  p->field->defaults = {p->values[k]};
  const int status = VkFieldTtyInput(p->field, token);
  if (status != kVkTtyDone) return status;
  p->values[k] = VkMenuItemGetValue(p->field);
  if (p->select == 0 && p->current < static_cast<int>(p->names.size())) {
    ++p->current;
    return kVkTtyMore;
  }
  p->current = -1;
  return kVkTtyDone;
}

VkText VkPFListBoxWord(VkMenuItem* item) {
  VkPFListBoxItem* p = vkPFListBox(item);
  if (p == nullptr) return {};
  // Works out the entry that VkPFListBoxTtyInput would start with, but leaves the item unchanged,
  // so asking for a word does not begin an input.
  const int current = p->current < 0 ? (p->select != 0 ? 0 : 1) : p->current;
  if (current == 0) return VkPFListBoxPrompt(item);
  if (current > static_cast<int>(p->values.size())) return {};
  return p->values[static_cast<std::size_t>(current - 1)];
}

VkText VkPFListBoxPrompt(VkMenuItem* item) {
  VkPFListBoxItem* p = vkPFListBox(item);
  if (p == nullptr) return {};
  const int current = p->current < 0 ? (p->select != 0 ? 0 : 1) : p->current;
  // While a value is edited its name is the prompt; otherwise the item's own prompt serves, and
  // its label when there is none.
  if (current >= 1 && current <= static_cast<int>(p->names.size())) return p->names[static_cast<std::size_t>(current - 1)];
  if (!p->prompt.empty()) return p->prompt.front();
  return VkItemLabel(p).text();
}

VkTextVec VkPFListBoxJournalWords(VkMenuItem* item, int entry) {
  VkPFListBoxItem* p = vkPFListBox(item);
  VkTextVec words;
  if (p == nullptr) return words;
  for (std::size_t k = 0; k < p->names.size(); ++k) {
    if (entry != 0 && static_cast<int>(k) + 1 != entry) continue;
    words.push_back(VkTtyWord(p->names[k]));
    // A name without a value still gets a value word, so the words keep coming in pairs.
    words.push_back(quotedValue(k < p->values.size() ? p->values[k] : VkText(), p->valueType));
  }
  return words;
}

// ---------------------------------------------------------------- TextEdit

VkTextEditItem::VkTextEditItem() : VkMenuItem(kVkTextEdit) {
  ops.itemToAi = textEditToBuffer;
  ops.aiToItem = textEditFromBuffer;
  vkInstallWindowOps(this, true, true, false);
}

std::unique_ptr<VkMenuItem> VkTextEditItem::copyRecord() const {
  auto c = std::make_unique<VkTextEditItem>(*this);
  // The copy keeps the lines but not the input under way.
  c->opened = false;
  c->current = 0;
  return c;
}

int VkTextEditItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrHeight: height = v.integer; return 1;
    case kVkAttrLength: length = v.integer; return 1;
    case kVkAttrPosInp: vkSetPair(posInp, v.column, v.line); return 1;
    case kVkAttrWidth: width = static_cast<std::int16_t>(v.integer); return 1;
    // On this item the UpperCase code sets tokenLines, and getAttr reads the same field back.
    case kVkAttrUpperCase: tokenLines = v.integer; return 1;
    default: return vkSetCommonIn(this, kTextEdit, v);
  }
}

int VkTextEditItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrHeight: return vkOutInt(out, height);
    case kVkAttrLength: return vkOutInt(out, length);
    case kVkAttrPosInp: return vkOutPair(out, posInp);
    case kVkAttrWidth: return vkOutInt(out, width);
    case kVkAttrUpperCase: return vkOutInt(out, tokenLines);
    default: return vkGetCommonIn(this, kTextEdit, code, out);
  }
}

// Between calls, opened tells whether a "(" is in force and current which line comes next. A value
// without "(" replaces the whole text and ends the input; after "(" each value overwrites the line
// at current or is added at the end.
int VkTextEditTtyInput(VkMenuItem* item, VkTtyToken& token) {
  VkTextEditItem* t = vkTextEdit(item);
  if (t == nullptr) return kVkTtyRefused;
  const auto close = [t] {
    t->opened = false;
    t->current = 0;
    return kVkTtyDone;
  };
  switch (token.kind) {
    case kVkTokInteger:
    case kVkTokReal:
    case kVkTokQuoted:
    case kVkTokName:
    case kVkTokWord: {
      const VkText text = token.text ? token.text : token.source;
      if (!t->opened) {
        t->lines = {text};
        return close();
      }
      const std::size_t i = static_cast<std::size_t>(t->current);
      if (i >= t->lines.size()) {
        t->lines.push_back(text);
      } else {
        t->lines[i] = text;
      }
      ++t->current;
      return kVkTtyMore;
    }
    case kVkTokOpen:
      if (t->opened) {
        VkMsgAppend("Repeated use of text input start ignored: (\n");
        VkMsgFlush(kVkMsgInfo, nullptr);
      } else {
        t->opened = true;
        t->current = 0;
      }
      return kVkTtyMore;
    case kVkTokColon:
    case kVkTokSemicolon:
      // Each default token stands for the next word of the present text. With the lines A and B,
      // four of them give "(", 'A', 'B' and ")", and the source is rewritten to that word.
      if (!t->opened) {
        t->opened = true;
        t->current = 0;
        token.source = std::string("(");
        return kVkTtyMore;
      }
      if (t->current < static_cast<int>(t->lines.size())) {
        token.source = VkStrQuote(t->lines[static_cast<std::size_t>(t->current)].value_or(""), '\'');
        ++t->current;
        return kVkTtyMore;
      }
      token.source = std::string(")");
      return close();
    case kVkTokClose:
      if (!t->opened) {
        token.source = std::string("( )");
      } else {
        // Lines past the last one entered are cut off: X typed over A, B, C leaves just X. A ")"
        // with no "(" before it leaves the text as it was.
        t->lines.resize(std::min(t->lines.size(), static_cast<std::size_t>(t->current)));
      }
      return close();
    case kVkTokAbort:
    case kVkTokBack:
      // Lines already overwritten keep their new text; only the input state is reset.
      return close();
    default:
      VkMsgAppend(token.source.value_or("") + " is not a proper text value\n");
      return kVkTtyRefused;
  }
}

VkText VkTextEditWord(VkMenuItem* item) {
  VkTextEditItem* t = vkTextEdit(item);
  if (t == nullptr) return {};
  // Offers the word that a default token would stand for in VkTextEditTtyInput, so the two have to
  // change together.
  if (!t->opened) return std::string("(");
  if (t->current < static_cast<int>(t->lines.size())) {
    return VkStrQuote(t->lines[static_cast<std::size_t>(t->current)].value_or(""), '\'');
  }
  return std::string(")");
}

VkText VkTextEditPrompt(VkMenuItem* item) {
  VkTextEditItem* t = vkTextEdit(item);
  if (t == nullptr) return {};
  std::string p = "<TEXT>";
  // A length of 20 gives "<TEXT> not longer than 20 characters."
  if (t->length > 0) p += " not longer than " + std::to_string(t->length) + " characters";
  return p + ".";
}

void VkTextEditHelp(VkMenuItem* item) {
  if (vkTextEdit(item) == nullptr) return;
  VkHelpHeading("Text input");
  for (const char* l : {"A text must be enclosed in '' if it contains blank(s) or special", "characters.", "",
                        "If more than one line is input, the text input must be opened with",
                        "a left paranthesis: ( and closed with a right paranthesis: )"}) {
    VkHelpLine(l);
  }
}

VkTextVec VkTextEditJournalWords(VkMenuItem* item) {
  VkTextEditItem* t = vkTextEdit(item);
  VkTextVec words;
  if (t == nullptr) return words;
  // The parentheses are written for a text of one line or none as well, so the journal has one
  // form for all lengths.
  words.emplace_back("(");
  for (const VkText& l : t->lines) words.push_back(VkStrQuote(l.value_or(""), '\''));
  words.emplace_back(")");
  return words;
}

}  // namespace wr
