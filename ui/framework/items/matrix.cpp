// ui/framework/items/matrix.cpp: matrix items.
#include "ui/framework/items/matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/items/buttons.h"
#include "ui/framework/items/input_field.h"
#include "ui/framework/items/item_parts.h"
#include "ui/framework/items/lists.h"
#include "ui/framework/items/menu_tree.h"

namespace wr {
namespace {

// Keeps a table of rows that the user edits in line mode and that is exchanged with the
// application one variable per column. Cells are stored by column, so a row is the same index
// taken across the columns. VkMatrixTtyInput receives one token at a time and picks a handler from
// the typing state kept in the item; finished values pass through valueTaken, which sends a
// complete row to applyRow, or to matchPosition when it names a target row. The word list,
// default, prompt and help functions read that same state, so a change to it must be carried
// through them too. VkMatrixBuild must have made the column fields before this state is used,
// which built() sees to.
constexpr VkAttrMask kListPartShown = vkMask({kVkAttrHeight, kVkAttrNoLabel, kVkAttrPosInp});
// setAttr and getAttr try their own cases first, then kListPartShown, and hand what is left to the
// common handler together with this mask.
constexpr VkAttrMask kMatrixCommon =
    vkMask({kVkAttrActTxt, kVkAttrAppDef, kVkAttrCbkAcc, kVkAttrCbkHlp, kVkAttrDefault, kVkAttrIdent,
            kVkAttrIfAppState, kVkAttrIfFlag, kVkAttrIfState, kVkAttrJnlNewline, kVkAttrPosLab, kVkAttrPrompt,
            kVkAttrValidate, kVkAttrValidity});

// Action words in the order they are matched, with their codes.
const VkTextVec kActionWords = {std::string("EXCLUDE"), std::string("INCLUDE"), std::string("INSERT-BEFORE"),
                                std::string("ONLY"),    std::string("OVERWRITE"), std::string("LIST")};
// Runs parallel to kActionWords: chooseAction uses one index for both, so their orders must stay
// in step. The -1 of LIST never becomes an action, because chooseAction returns before it reads
// this table for that word.
constexpr int kActionCodes[] = {kVkMatExclude, kVkMatInclude, kVkMatInsert, kVkMatOnly, kVkMatOverwrite, -1};
constexpr int kListWord = 5;   // index of LIST
// Equals the number of entries in kActionWords, because firstValue appends GROUP to a copy of that
// list. Adding an action word moves this index.
constexpr int kGroupWord = 6;  // index of GROUP when it is offered

// Indexed by the action code, so the order here must follow the codes; kShown in VkMatrixPrompt
// depends on the same order. The text for an insert is INSERT, a leading part of the typed word
// INSERT-BEFORE.
const char* upperName(int a) {
  static const char* k[] = {"INITIAL", "EXCLUDE", "INCLUDE", "INSERT", "ONLY", "OVERWRITE"};
  return a >= 0 && a <= 5 ? k[a] : "???????";
}

// The format must consume exactly one double. Text longer than 63 characters is cut off by
// snprintf.
std::string gText(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// Builds the column fields on first use. Zero columns means "not built yet", so an item whose
// build gives no columns is tried again at the next call. Returns null when vkMatrix gives null.
VkMatrixItem* built(VkMenuItem* item) {
  VkMatrixItem* m = vkMatrix(item);
  if (m != nullptr && m->columns == 0) VkMatrixBuild(m);
  return m;
}

// True while an action word is required and none is chosen. valueTaken clears the action after a
// single row, so the next specification has to choose again.
bool mustChoose(const VkMatrixItem* m) { return m->action == kVkMatNone && m->required != 0; }
// The chosen action wins over the default. The result is kVkMatNone when there is neither, and
// applyRow then changes nothing.
int inForce(const VkMatrixItem* m) { return m->action != kVkMatNone ? m->action : m->defaultAction; }
// Phases 1, 2 and 3 wait for FROM, TO and STEP. Phase 4 exists only while the values are being
// expanded and doesn't count as open.
bool groupOpen(const VkMatrixItem* m) { return m->groupPhase >= 1 && m->groupPhase <= 3; }

// Puts the typing state back to its start and leaves the rows as they are. The boundary and
// separated marks are not touched here, because VkMatrixTtyInput sets both anew for each token it
// handles.
void reset(VkMatrixItem* m) {
  m->single = 1;
  m->action = kVkMatNone;
  // current is a 1-based row number; 0 stands for no row, which makes an insertion go to the
  // bottom.
  m->current = 0;
  m->colIndex = 0;
  m->groupPhase = 0;
  m->position = 0;
}

VkText columnLabel(const VkMatrixItem* m, int c) { return VkItemLabel(m->cols[static_cast<std::size_t>(c)].field).text(); }

// Reads what the column fields hold at this moment, so it is a proper row only once the last
// column has been given its value.
VkTextVec currentValues(const VkMatrixItem* m) {
  VkTextVec row;
  for (int c = 0; c < m->columns; ++c) row.push_back(VkMenuItemGetValue(m->cols[static_cast<std::size_t>(c)].field));
  return row;
}

// r is 0-based and must be a valid row, since nothing is checked here; vkMatrixRow does the range
// check and the conversion from 1-based numbers.
VkTextVec rowOf(const VkMatrixItem* m, int r) {
  VkTextVec row;
  for (int c = 0; c < m->columns; ++c) row.push_back(m->cols[static_cast<std::size_t>(c)].cells[static_cast<std::size_t>(r)]);
  return row;
}

// Removes the same 0-based index from every column in use, which keeps the columns equally long.
// Adjusting m->current is left to the caller.
void eraseRow(VkMatrixItem* m, int r) {
  for (int c = 0; c < m->columns; ++c) {
    VkTextVec& cells = m->cols[static_cast<std::size_t>(c)].cells;
    cells.erase(cells.begin() + r);
  }
}

void clearRows(VkMatrixItem* m) {
  for (VkMatrixColumn& c : m->cols) c.cells.clear();
}

// Whether a cell matches a typed value of its column.
bool cellMatches(int valueType, const VkText& cell, const VkText& value) {
  // Tested before the value types, so a pattern also works on a numeric column, where it is
  // compared with the cell's text.
  if (VkStrHasWild(value)) return VkWildMatch(value, cell, 0) == 1;
  // The mark functions work on a whole list, so the cell is wrapped in a list of one and a result
  // of 1 means that it matched. Integer columns don't come this way and are compared as text
  // below.
  std::vector<int> mark(1, 0);
  const VkTextVec one{cell};
  if (valueType == kVkReal) return VkStrVecRealMarks(value, one, mark) == 1;
  if (valueType == kVkDouble) return VkStrVecDoubleMarks(value, one, mark) == 1;
  return VkStrAbbrevMatch(cell, value) == -1;
}

// Gives 0-based row numbers in ascending order, which applyRow needs for erasing. A row counts
// when all its columns match, and values must hold at least one entry per column.
std::vector<int> matchingRows(const VkMatrixItem* m, const VkTextVec& values) {
  std::vector<int> rows;
  for (int r = 0; r < m->rows(); ++r) {
    bool all = true;
    for (int c = 0; c < m->columns && all; ++c) {
      const VkMatrixColumn& col = m->cols[static_cast<std::size_t>(c)];
      all = cellMatches(col.valueType, col.cells[static_cast<std::size_t>(r)], values[static_cast<std::size_t>(c)]);
    }
    if (all) rows.push_back(r);
  }
  return rows;
}

std::string valuesText(const VkTextVec& values) {
  std::string s;
  for (const VkText& v : values) s += "   " + v.value_or("");
  return s;
}

// Finds the target row of an insert or overwrite. With rows A, B and C, the value B gives the list
// {1}, so current becomes 2. With no match or several, position stays set and the next values are
// again read as a target.
int matchPosition(VkMatrixItem* m, const VkTextVec& values) {
  const std::vector<int> rows = matchingRows(m, values);
  if (rows.size() == 1) {
    m->current = rows.front() + 1;
    m->position = 0;
    return kVkTtyMore;
  }
  VkMsgAppend(std::string(rows.empty() ? "Cannot match:" : "Ambiguous match:") + valuesText(values) + "\n");
  VkMsgFlush(kVkMsgWarning, nullptr);
  return kVkTtyRefused;
}

// A row that would add one beyond the application's limit is refused.
bool roomForRow(VkMatrixItem* m) {
  // A limit of 0 or less means no limit. With a limit of 5, the fifth row is accepted and the
  // sixth refused.
  if (m->limit <= 0 || m->rows() < m->limit) return true;
  VkMsgAppend("The list takes at most " + std::to_string(m->limit) + " rows: the row is refused.\n");
  return false;
}

// Carries out the action in force on one complete row. A refusal comes only from the row limit; an
// exclusion that matches nothing still counts as done.
int applyRow(VkMatrixItem* m, const VkTextVec& values) {
  const int act = inForce(m);
  // Decided before anything changes. Overwriting an existing row doesn't add one, and ONLY empties
  // the matrix first, so neither is held to the limit.
  const bool adds = act == kVkMatInclude || act == kVkMatInsert ||
                    (act == kVkMatOverwrite && (m->current == 0 || m->current > m->rows()));
  if (adds && !roomForRow(m)) return kVkTtyRefused;
  switch (act) {
    case kVkMatExclude: {
      const std::vector<int> rows = matchingRows(m, values);
      // Erases from the bottom up, so the row numbers still to be handled stay valid.
      for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        eraseRow(m, *it);
        // Keeps current in line with the rows that moved up. With current 3 and rows 1 and 4
        // erased, row 4 has no effect and row 1 lowers current to 2.
        if (m->current > 0 && *it + 1 <= m->current) --m->current;
      }
      break;
    }
    case kVkMatInclude:
      // With current 0 the row is appended at the bottom. That is the usual case, since choosing
      // INCLUDE sets current to 0.
      VkMatrixInsertRow(m, m->current, values);
      if (m->current > 0) ++m->current;
      break;
    case kVkMatInsert:
      VkMatrixInsertRow(m, m->current, values);
      // The target row moved down by one, so current follows it and later rows keep the order they
      // were typed in. Inserting X and then Y before row 2 puts X at 2 and Y at 3, with the old
      // row 2 now at 4.
      if (m->current > 0) ++m->current;
      break;
    case kVkMatOnly:
      clearRows(m);
      VkMatrixInsertRow(m, 0, values);
      // Goes on as INCLUDE, because otherwise the next row inside the parentheses would clear the
      // one just stored.
      m->action = kVkMatInclude;
      m->current = 0;
      break;
    case kVkMatOverwrite:
      // Without a valid target there is nothing to overwrite, so the row is appended. Position 0
      // makes VkMatrixInsertRow add it at the bottom.
      if (m->current == 0 || m->current > m->rows()) {
        VkMatrixInsertRow(m, 0, values);
        m->current = 0;
      } else {
        for (int c = 0; c < m->columns; ++c) {
          m->cols[static_cast<std::size_t>(c)].cells[static_cast<std::size_t>(m->current - 1)] =
              values[static_cast<std::size_t>(c)];
        }
        // Moves on to the next row, so a series of rows overwrites downwards. With 3 rows and a
        // start at 2, rows 2 and 3 are replaced; current then becomes 4, past the end, and further
        // rows are included at the bottom.
        ++m->current;
        if (m->current > m->rows()) {
          m->current = 0;
          m->action = kVkMatInclude;
        }
      }
      break;
    default:
      break;
  }
  return kVkTtyMore;
}

// word is an index into kActionWords, already checked by the caller to be 0 or more and not GROUP.
int chooseAction(VkMatrixItem* m, int word, VkTtyToken& token) {
  if (word == kListWord) {
    // LIST is a question, not an action: the action and any pending target stay as they were, and
    // the token's text and source are emptied.
    VkMatrixList(m);
    token.text = std::string();
    token.source = std::string();
    return kVkTtyMore;
  }
  // Kept so that a refused insert or overwrite can give back the action that was in force.
  const int before = m->action;
  m->action = kActionCodes[word];
  // Replaces what was typed by the full word, so an abbreviation is not what the token carries on.
  token.source = kActionWords[static_cast<std::size_t>(word)];
  m->position = 0;
  if (m->action == kVkMatInclude) m->current = 0;
  if (m->action == kVkMatOnly) m->current = 1;
  if (m->action == kVkMatInsert || m->action == kVkMatOverwrite) {
    // Both actions need an existing row as their target, which an empty matrix cannot offer.
    if (m->rows() == 0) {
      VkMsgAppend("Cannot select a value, there is none available.\n");
      m->action = before;
      return kVkTtyRefused;
    }
    // The next value or values name the target row; the new row is typed after that.
    m->position = 1;
  }
  return kVkTtyMore;
}

// Makes the default action the chosen one and journals its word. Callers do this before rowBegins,
// so the word comes ahead of the separator pushed there. Nothing happens when an action is already
// chosen or there is no default.
void bringInDefault(VkMatrixItem* m) {
  if (m->action != kVkMatNone || m->defaultAction == kVkMatNone) return;
  m->action = m->defaultAction;
  vkJnlPush(kVkTokWord, upperName(m->action), m);
}

// Inside parentheses a begun row (or GROUP) starts at a value boundary of
// its own, back to which "<<<" drops it from the journal: the rows before
// it, stored, stay journalled.
void rowBegins(VkMatrixItem* m, bool group) {
  // A one-column row is complete with its single value, so outside a GROUP it needs no separator
  // of its own. The separated mark prevents a second separator when VkMatrixTtyInput has already
  // pushed one for this token.
  if (m->single == 0 && !m->separated && (group || m->columns >= 2)) vkJnlPushSeparator(m);
  m->separated = true;
}

// Applies each value of the interval as a row of its own. GROUP is accepted only with a single
// column, so a one-entry row is complete.
int expandGroup(VkMatrixItem* m) {
  const bool integer = m->cols[0].valueType == kVkInteger;
  for (double v : vkGroupValues(m->from, m->to, m->step)) {
    const VkText text = integer ? VkIntToText(static_cast<int>(v)) : VkDoubleToText(v);
    // Ends at the first value refused for lack of room, so the limit is reported once. With a
    // limit of 5 and 3 rows held, including 1 to 4 in steps of 1 stores 1 and 2, and stops at 3.
    if (applyRow(m, {text}) == kVkTtyRefused && m->limit > 0 && m->rows() >= m->limit) break;
  }
  m->groupPhase = 0;
  if (m->single == 1) {
    m->action = kVkMatNone;
    return kVkTtyDone;
  }
  // Asks VkMatrixTtyInput for a journal separator before the next token, unless that token ends
  // the input.
  m->boundary = 1;
  return kVkTtyMore;
}

// Every value of a GROUP is checked by the column's field as a typed one.
bool groupValuesFit(VkMatrixItem* m) {
  const std::vector<double> values = vkGroupValues(m->from, m->to, m->step);
  // groupNumber has already turned down a step of 0, so an empty result here means too many
  // values.
  if (values.empty()) {
    VkMsgAppend("The group STEP value: " + gText("%g", m->step) + " gives more than " +
                std::to_string(kVkGroupMaxValues) + " values\n");
    return false;
  }
  VkMenuItem* f = m->cols[0].field;
  for (double v : values) {
    // A value with a fraction keeps it in the text even for an integer column, so the field checks
    // 1.5 itself and not a shortened 1.
    VkText text = m->cols[0].valueType == kVkInteger && v == std::trunc(v) ? VkIntToText(static_cast<int>(v))
                                                                           : VkDoubleToText(v);
    // The whole interval is checked before expandGroup stores anything, so one unfit value leaves
    // the rows as they were. Code 1 means accepted.
    const int code = VkFieldCheckInput(f, text);
    if (code != 1) {
      VkFieldInputError(f, text, code);
      return false;
    }
  }
  return true;
}

// Takes the numbers of a GROUP in the order FROM, TO, STEP. A refusal leaves groupPhase alone, so
// the same number can be typed again.
int groupNumber(VkMatrixItem* m, const VkTtyToken& token) {
  const double v = token.kind == kVkTokInteger ? token.integer : token.real;
  switch (m->groupPhase) {
    case 1:
      m->from = v;
      m->groupPhase = 2;
      return kVkTtyMore;
    case 2:
      // Equal ends would make the product tested for STEP zero, and no step could then be
      // accepted.
      if (v == m->from) {
        VkMsgAppend("The group TO value: " + gText("%g", v) + " must be different from the group  FROM value: " +
                    gText("%g", m->from) + "\n");
        return kVkTtyRefused;
      }
      m->to = v;
      m->groupPhase = 3;
      return kVkTtyMore;
    default:
      // The step must point from FROM towards TO. From 10 to 1, a step of 2 gives -9 * 2 = -18 and
      // is refused, while -3 gives 27 and passes. A step of 0 is refused as well.
      if ((m->to - m->from) * v <= 0) {
        VkMsgAppend("The group STEP value: " + gText("%g", v) + " will create an infinite number of values\n");
        VkMsgAppend("Group FROM: " + gText("%g", m->from) + "    Group TO: " + gText("%g", m->to) + "\n");
        return kVkTtyRefused;
      }
      m->step = v;
      if (!groupValuesFit(m)) return kVkTtyRefused;
      // Closes the group while its values are applied; expandGroup sets the phase back to 0 when
      // it is finished.
      m->groupPhase = 4;
      return expandGroup(m);
  }
}

// A value taken for the current column; completes the row when it is the last.
int valueTaken(VkMatrixItem* m) {
  // The first value of a row opens it in the journal. The default action comes first, then the
  // separator, then the line break used for rows of several columns inside parentheses.
  if (m->colIndex == 0) {
    // A value that names a target row belongs to an action already chosen, so no default is
    // brought in for it.
    if (m->position == 0) bringInDefault(m);
    rowBegins(m, false);
    if (m->columns >= 2 && m->single == 0) vkJnlPush(kVkJnlLineBreak, nullptr, m);
  }
  ++m->colIndex;
  if (m->colIndex < m->columns) return kVkTtyMore;
  const VkTextVec row = currentValues(m);
  // Cleared before the row is used, so a refused row also starts again at its first column.
  m->colIndex = 0;
  const bool position = m->position != 0;
  const int result = position ? matchPosition(m, row) : applyRow(m, row);
  // Outside parentheses one applied row ends the input and drops the action. After a target match
  // the input goes on, because the row itself is still to be typed; after a refusal the action
  // stays for another try.
  if (!position && result != kVkTtyRefused && m->single == 1) {
    m->action = kVkMatNone;
    return kVkTtyDone;
  }
  if (result == kVkTtyMore) m->boundary = 1;
  return result;
}

VkMenuItem* fieldAt(VkMatrixItem* m) { return m->cols[static_cast<std::size_t>(m->colIndex)].field; }

// The column's field reads and checks the token. Only kVkTtyDone means that it now holds a value;
// other results go back to the caller unchanged.
int throughField(VkMatrixItem* m, VkTtyToken& token) {
  const int status = VkFieldTtyInput(fieldAt(m), token);
  return status == kVkTtyDone ? valueTaken(m) : status;
}

// A later value of a row, or a quoted, wildcard or text-less token.
int laterValue(VkMatrixItem* m, VkTtyToken& token) {
  const VkText text = token.text;
  VkMatrixColumn& col = m->cols[static_cast<std::size_t>(m->colIndex)];
  if (m->position != 0) {
    if (VkStrHasWild(text)) {
      // A pattern for a target is accepted when it fits some cell of this column. Whether one row
      // fits in all columns is settled later by matchPosition.
      const bool any = std::any_of(col.cells.begin(), col.cells.end(),
                                   [&](const VkText& c) { return VkWildMatch(text, c, 0) == 1; });
      if (any) {
        VkMenuItemSetValue(col.field, text);
        return valueTaken(m);
      }
    } else {
      const int status = VkFieldTtyInput(col.field, token);
      if (status != kVkTtyDone) return status;
      // Only -2 (nothing found) is refused here. A value that fits several cells passes, and
      // matchPosition decides once the row is complete.
      if (VkStrVecChoose(col.cells, VkMenuItemGetValue(col.field)) != -2) return valueTaken(m);
    }
    VkMsgAppend(token.source.value_or("") + " does not match anything.\n");
    return kVkTtyRefused;
  }
  // An exclusion may use a pattern, which is put straight into the field without the field's own
  // input check. For the other actions a pattern goes through the field like an ordinary value.
  if (inForce(m) == kVkMatExclude && VkStrHasWild(text)) {
    VkMenuItemSetValue(col.field, text);
    return valueTaken(m);
  }
  return throughField(m, token);
}

// Handles a token at the start of a row. The order of the tests decides its meaning: parentheses,
// then a target cell that fits exactly, then action words, then an ordinary value.
int firstValue(VkMatrixItem* m, VkTtyToken& token) {
  const std::string text = token.text.value_or("");
  if (text == "(" || token.kind == kVkTokOpen) {
    if (m->single == 0) {
      VkMsgAppend("Repeated use of selection start ignored: (\n");
      VkMsgFlush(kVkMsgInfo, nullptr);
      return kVkTtyMore;
    }
    // A list can be opened only while no action is chosen. A default action doesn't stand in the
    // way, as it is brought in with the first value.
    if (m->action == kVkMatNone) {
      m->single = 0;
      return kVkTtyMore;
    }
    VkMsgAppend("Paranthesis cannot be set after first input.\n");
    return kVkTtyRefused;
  }
  // "( )" is the text VkMatrixTtyInput supplies when a colon or semicolon ends input outside
  // parentheses. Rows already stored are kept.
  if (text == ")" || text == "( )" || token.kind == kVkTokClose) {
    m->action = kVkMatNone;
    m->groupPhase = 0;
    m->single = 1;
    return kVkTtyDone;
  }
  if (m->position != 0) {
    const VkMatrixColumn& col = m->cols[0];
    const int c = VkStrVecChoose(col.cells, text);
    // A target cell is tried before the action words, so a cell whose text is LIST can still be
    // picked. A looser fit waits until after the action words.
    if (c >= 0 && VkStrAbbrevMatch(col.cells[static_cast<std::size_t>(c)], text) == -1) {
      VkMenuItemSetValue(col.field, col.cells[static_cast<std::size_t>(c)]);
      return valueTaken(m);
    }
  }
  VkTextVec words = kActionWords;
  // An interval gives one number per row, so it needs a single column, and it cannot name a target
  // row.
  const bool group = m->columns == 1 && m->position == 0;
  if (group) words.emplace_back("GROUP");
  const int w = VkStrVecChoose(words, text);
  if (w == -1) {
    VkMsgAppend("Ambiguous input: " + text + "\n");
    return kVkTtyRefused;
  }
  // Enters the group phases without storing anything. The default action is brought in first, so
  // expandGroup has an action to apply.
  if (w == kGroupWord) {
    m->groupPhase = 1;
    token.source = std::string("GROUP");
    bringInDefault(m);
    rowBegins(m, true);
    return kVkTtyMore;
  }
  // Action words are accepted before any row, so the action can change in the middle of a list.
  if (w >= 0) return chooseAction(m, w, token);
  if (m->position != 0) {
    if (VkStrVecChoose(m->cols[0].cells, text) == -2) {
      VkMsgAppend("Cannot understand: " + token.source.value_or(text) + ".\n");
      return kVkTtyRefused;
    }
    // Stores the text as typed, not the cell it fits; matchPosition looks for the row afterwards.
    VkMenuItemSetValue(m->cols[0].field, text);
    return valueTaken(m);
  }
  return throughField(m, token);
}

// Writes the columns one after another and stops at the first failure, with the earlier columns
// already written. The message appears only when tracing is on.
void matrixItemToAi(VkMenuItem* item) {
  VkMatrixItem* m = built(item);
  for (int c = 0; c < m->columns; ++c) {
    const VkMatrixColumn& col = m->cols[static_cast<std::size_t>(c)];
    const VkTextIn ident = m->ident[static_cast<std::size_t>(c)];
    // An empty column makes the application's variable undefined; no empty vector is written.
    const int status = col.cells.empty() ? VkAiSetUndefined(ident) : VkAiPutVecFromTexts(ident, col.valueType, col.cells);
    if (status != 0) {
      if (VkAiTraceGet() > 0) {
        VkMsgAppend("Error from MatrixItemToAi, column " + std::to_string(c + 1) + "\n");
        VkMsgFlush(kVkMsgWarning, nullptr);
      }
      return;
    }
  }
}

// The rows are cleared first, so each early return below leaves the matrix empty.
void matrixAiToItem(VkMenuItem* item) {
  VkMatrixItem* m = built(item);
  clearRows(m);
  // A row limit the application put for a column holds until it puts another.
  int limit = -1;
  for (int c = 0; c < m->columns; ++c) {
    const int l = VkAiRowLimit(m->ident[static_cast<std::size_t>(c)]);
    // The smallest positive limit wins. A 0 counts only while no column has given a positive one:
    // 0, 20 and 5 give 5, and so do 5 and 0. Negative results are ignored, and if nothing else
    // comes the old limit stays.
    if (l > 0) limit = limit > 0 ? std::min(limit, l) : l;
    else if (l == 0 && limit < 0) limit = 0;
  }
  if (limit >= 0) m->limit = limit;
  // The row limit is taken over even when the values themselves are not to be read.
  if (m->appDef == 0) return;
  // Read into a temporary first, so the columns are filled together or not at all.
  std::array<VkTextVec, kVkMatrixMaxColumns> read;
  for (int c = 0; c < m->columns; ++c) {
    int status = 0;
    read[static_cast<std::size_t>(c)] =
        VkAiGetVecAsText(m->ident[static_cast<std::size_t>(c)], m->cols[static_cast<std::size_t>(c)].valueType, status);
    // A missing variable leaves the matrix empty without a message.
    if (status == kXsNoKey) return;
    if (status != 0) {
      if (VkAiTraceGet() > 0) {
        VkMsgAppend("Error from MatrixAiToItem, column " + std::to_string(c + 1) + "\n");
        VkMsgFlush(kVkMsgError, nullptr);
      }
      return;
    }
    // Rows exist only as equal indexes across the columns, so each column must be as long as the
    // first.
    if (read[static_cast<std::size_t>(c)].size() != read[0].size()) {
      VkMsgAppend("Error in Matrix: " + columnLabel(m, c).value_or("") + ".     Ident: " +
                  m->ident[static_cast<std::size_t>(c)].value_or("") + "\n");
      VkMsgAppend("All columns in a matrix must have same length");
      VkMsgFlush(kVkMsgError, nullptr);
      return;
    }
  }
  for (int c = 0; c < m->columns; ++c) m->cols[static_cast<std::size_t>(c)].cells = std::move(read[static_cast<std::size_t>(c)]);
}

// Column widths of the journal and the listing.
std::vector<int> widths(const VkMatrixItem* m, bool withLabels) {
  std::vector<int> w;
  for (int c = 0; c < m->columns; ++c) {
    const VkMatrixColumn& col = m->cols[static_cast<std::size_t>(c)];
    // A column without cells gets a width of 6. Text columns get 2 more for the quotes cellWord
    // may add, so a longest cell of 5 characters gives 7.
    int width = col.cells.empty() ? 6 : VkStrVecMaxLen(col.cells);
    if (col.valueType == kVkTextType) width += 2;
    if (withLabels) width = std::max(width, VkStrLen(columnLabel(m, c)));
    w.push_back(width);
  }
  return w;
}

// One line of columns without its trailing blanks.
std::string joined(const VkTextVec& cells, const std::vector<int>& w) {
  std::string line = VkStrJoinCols(cells, w, 3).value_or("");
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

VkText cellWord(const VkMatrixColumn& col, const VkText& cell) {
  // An empty text cell is written as a quoted blank, so its column still shows a word instead of
  // disappearing among the spaces.
  if (col.valueType == kVkTextType && VkStrEmpty(cell) == 1) return std::string("' '");
  return VkStrQuoteIfBlank(cell.value_or(""), '\'');
}

}  // namespace

// ---------------------------------------------------------------- the record

VkMatrixItem::VkMatrixItem() : VkMenuItem(kVkMatrix) {
  // Columns whose type is never set are text columns.
  types.fill(kVkTextType);
  ops.itemToAi = matrixItemToAi;
  ops.aiToItem = matrixAiToItem;
  vkInstallWindowOps(this, true, true, true);
}

std::unique_ptr<VkMenuItem> VkMatrixItem::copyRecord() const {
  // The copied record still points at the original's fields until the loop below gives it fields
  // of its own.
  auto c = std::make_unique<VkMatrixItem>(*this);
  vkListPartCopy(c.get(), c->lp);
  for (VkMatrixColumn& col : c->cols) col.field = vkCopyPart(col.field, c.get());
  // The copy must not start in the middle of a row or list being typed into the original.
  reset(c.get());
  return c;
}

int VkMatrixItem::setAttr(const VkAttrValue& v) {
  switch (v.code) {
    case kVkAttrAction:
      return vkSetActionWords(v.list,
                              {{"ONLY", kVkMatOnly},
                               {"INCLUDE", kVkMatInclude},
                               {"EXCLUDE", kVkMatExclude},
                               {"INSERT", kVkMatInsert},
                               {"OVERWRITE", kVkMatOverwrite}},
                              kVkMatNone, defaultAction, required);
    // Bounds, length, width and types are only stored here. VkMatrixBuild hands them to the
    // fields, so a change made after the build doesn't reach fields that already exist.
    case kVkAttrBounds: bounds = v.bounds; return 1;
    case kVkAttrLength: length = v.integer; return 1;
    case kVkAttrWidth: width = v.integer; return 1;
    case kVkAttrType:
      // A list of types covers several columns, while a single integer sets the first column's
      // type alone.
      if (v.kind == kVkValValueTypes) {
        std::copy(v.valueTypes.begin(), v.valueTypes.end(), types.begin());
      } else {
        types[0] = v.integer;
      }
      return 1;
    default:
      if (vkInMask(kListPartShown, v.code)) return vkListPartSet(this, lp, v);
      return vkSetCommonIn(this, kMatrixCommon, v);
  }
}

int VkMatrixItem::getAttr(int code, VkAttrOut& out) {
  switch (code) {
    case kVkAttrBounds:
      out.kind = kVkValBounds;
      // Hands out a pointer to the member itself, so it is valid only as long as the item is and
      // shows later changes.
      out.bounds = &bounds;
      return 1;
    case kVkAttrLength: return vkOutInt(out, length);
    case kVkAttrWidth: return vkOutInt(out, width);
    // Reports the type of the first column only, even when the columns differ.
    case kVkAttrType: return vkOutInt(out, types[0]);
    default:
      if (vkInMask(kListPartShown, code)) return vkListPartGet(lp, code, out);
      return vkGetCommonIn(this, kMatrixCommon, code, out);
  }
}

// ---------------------------------------------------------------- building

void VkMatrixBuild(VkMenuItem* item) {
  VkMatrixItem* m = vkMatrix(item);
  // Built once: an item that already has columns is left alone.
  if (m == nullptr || m->columns != 0) return;
  const int idents = static_cast<int>(m->ident.size());
  const int labels = static_cast<int>(m->label.size());
  bool report = false;
  // The first label belongs to the box, so 3 idents need 4 labels. A mismatch is reported, and the
  // columns that do pair up are still made.
  if (idents != labels - 1) {
    VkMsgAppend("The number of Idents and Labels do not match in Matrix\n");
    VkMsgAppend("The first Label identifies is assigned to the box itself\n");
    VkMsgAppend("The remaining Labels must match Idents one for one\n");
    report = true;
  }
  if (std::min(idents, labels - 1) > kVkMatrixMaxColumns) {
    VkMsgAppend("Too many columns in Matrix.\n");
    VkMsgAppend("The maximal number of columns in a Matrix is: " + std::to_string(kVkMatrixMaxColumns) + "\n");
    report = true;
  }
  // Prompts are optional, but their number must fit. Dropping a wrong set keeps prompt[c] below
  // within range.
  if (!m->prompt.empty() && static_cast<int>(m->prompt.size()) != idents) {
    VkMsgAppend("Illegal number of Prompts in Matrix. ");
    VkMsgAppend("The number of Prompts and Idents must be equal.\n");
    VkMsgAppend("The Prompts are ignored.\n");
    char buf[40];
    for (std::size_t i = 0; i < m->prompt.size(); ++i) {
      std::snprintf(buf, sizeof buf, "Prompt %2d :   ", static_cast<int>(i));
      VkMsgAppend(buf + m->prompt[i].value_or("") + "\n");
    }
    m->prompt.clear();
    report = true;
  }
  if (report) {
    char buf[40];
    for (std::size_t i = 0; i < m->ident.size(); ++i) {
      std::snprintf(buf, sizeof buf, "Ident  %2d :   ", static_cast<int>(i));
      VkMsgAppend(buf + m->ident[i].value_or("") + "\n");
    }
    for (std::size_t i = 0; i < m->label.size(); ++i) {
      std::snprintf(buf, sizeof buf, "Label  %2d :   ", static_cast<int>(i));
      VkMsgAppend(buf + m->label[i].value_or("") + "\n");
    }
    VkMsgFlush(kVkMsgError, VkItemDialog(m));
  }
  // The smallest of the three counts, never below 0. With 3 idents and 3 labels there are 2
  // columns; with no labels at all, labels - 1 is -1 and the result is 0.
  const int n = std::max(0, std::min({idents, labels - 1, kVkMatrixMaxColumns}));
  int longest = 0;
  // c + 1 skips the label of the box. The longest column label decides where the input parts
  // begin.
  for (int c = 0; c < n; ++c) longest = std::max(longest, VkStrLen(m->label[static_cast<std::size_t>(c + 1)]));
  const VkPair at = m->posLab ? *m->posLab : VkPair{1, 1};
  for (int c = 0; c < n; ++c) {
    VkMatrixColumn& col = m->cols[static_cast<std::size_t>(c)];
    col.valueType = m->types[static_cast<std::size_t>(c)];
    VkMenuItem* f = VkMenuItemNewPart(m, kVkInputField, col.valueType);
    f->label = {m->label[static_cast<std::size_t>(c + 1)]};
    if (!m->prompt.empty()) f->prompt = {m->prompt[static_cast<std::size_t>(c)]};
    const float line = at.line + static_cast<float>(m->lp.height) + 1 + static_cast<float>(c);
    f->posLab = VkPair{at.column, line};
    // All input parts start at the same place, 3 beyond the longest label, so they line up.
    VkMenuItemSetPos(f, kVkAttrPosInp, at.column + 3 + static_cast<float>(longest), line);
    if (m->length > 0) VkMenuItemSetLength(f, m->length);
    if (m->width > 0) VkMenuItemSetWidth(f, m->width);
    // There may be fewer bounds than columns; the remaining fields are given none.
    if (static_cast<std::size_t>(c) < m->bounds.size()) {
      VkMenuItemSetBounds(f, {m->bounds[static_cast<std::size_t>(c)]});
    }
    col.field = f;
  }
  // Set last, because a nonzero count is what marks the item as built.
  m->columns = n;
}

// Inserts before a 1-based position; a position outside the rows appends. With 3 rows, position 2
// gives index 1, while 0 and 4 both give index 3. Neither the row limit nor m->current is looked
// after here; applyRow does both.
void VkMatrixInsertRow(VkMenuItem* item, int position, const VkTextVec& row) {
  VkMatrixItem* m = built(item);
  if (m == nullptr) return;
  const int rows = m->rows();
  // Worked out once before the loop, so the columns all insert at the same index while they grow.
  const int at = position >= 1 && position <= rows ? position - 1 : rows;
  for (int c = 0; c < m->columns; ++c) {
    VkTextVec& cells = m->cols[static_cast<std::size_t>(c)].cells;
    // Room for 100 rows more at least, and at least as many again as held,
    // so that rows appended one by one cost linear time.
    if (cells.size() == cells.capacity()) cells.reserve(cells.size() + std::max<std::size_t>(100, cells.size()));
    // A row shorter than the number of columns is filled up with null cells, which keeps the
    // columns equally long. Surplus values are ignored.
    cells.insert(cells.begin() + at, static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : VkText());
  }
}

VkTextVec vkMatrixRow(VkMenuItem* item, int row) {
  VkMatrixItem* m = built(item);
  // Rows are numbered from 1 here; a number out of range gives an empty list.
  if (m == nullptr || row < 1 || row > m->rows()) return {};
  return rowOf(m, row - 1);
}

int vkMatrixRows(VkMenuItem* item) {
  VkMatrixItem* m = built(item);
  return m != nullptr ? m->rows() : 0;
}

// ---------------------------------------------------------------- line mode

int VkMatrixTtyInput(VkMenuItem* item, VkTtyToken& token) {
  // Handles one token. The order of the steps matters: ending tokens come first, so they work in
  // every state, then a required action, then an open GROUP, and only then values.
  VkMatrixItem* m = built(item);
  if (m == nullptr) return kVkTtyRefused;
  if (m->columns == 0) {
    VkMsgAppend("Cannot understand: " + token.source.value_or("") + ".\n");
    return kVkTtyRefused;
  }
  // A value boundary before the next row of a list (not before its end).
  const bool ending = token.kind == kVkTokClose || token.kind == kVkTokColon || token.kind == kVkTokSemicolon ||
                      token.kind == kVkTokAbort || token.kind == kVkTokBack;
  m->separated = m->boundary != 0 && !ending;
  if (m->separated) vkJnlPushSeparator(m);
  // A boundary is used up by one token, whether or not a separator was pushed for it.
  m->boundary = 0;
  if (token.kind == kVkTokColon || token.kind == kVkTokSemicolon) {
    // Where an action is required, a colon or semicolon accepts the default and the input goes on.
    // With ONLY as default, the action becomes ONLY and the token's source reads ONLY.
    if (mustChoose(m) && m->defaultAction != kVkMatNone) {
      m->action = m->defaultAction;
      token.source = std::string(upperName(m->action));
      // Insert and overwrite ask for a target row only when there are rows. In an empty matrix the
      // values typed next are the row itself.
      if (m->action == kVkMatInsert || m->action == kVkMatOverwrite) m->position = m->rows() > 0 ? 1 : 0;
      return kVkTtyMore;
    }
    // Between rows, a colon or semicolon is turned into the closing text that firstValue
    // understands. In the middle of a row it is left as it is.
    if (m->colIndex == 0) {
      token.text = std::string(m->single == 1 ? "( )" : ")");
      token.source = token.text;
    }
  }
  if (token.kind == kVkTokAbort) {
    // Ends the input and forgets the unfinished part; rows already applied stay.
    reset(m);
    return kVkTtyDone;
  }
  if (token.kind == kVkTokBack) {
    // Inside parentheses, going back from a begun row, target or GROUP drops just that part from
    // the journal and stays in the list. In other cases it leaves the item.
    if (m->single == 0 && (m->colIndex > 0 || m->position != 0 || groupOpen(m))) {
      vkJnlDrop(kVkJnlDropRow);
      m->colIndex = 0;
      m->groupPhase = 0;
      m->position = 0;
      token.kind = kVkTokEnd;
      return kVkTtyMore;
    }
    reset(m);
    return kVkTtyDone;
  }
  // Parenthesis tokens are given a fixed text, so the tests below don't depend on what the token
  // carries.
  const std::string text = token.kind == kVkTokOpen ? "(" : token.kind == kVkTokClose ? ")" : token.text.value_or("");
  if (mustChoose(m)) {
    if (text == "(") {
      if (m->single == 0) {
        VkMsgAppend("Repeated use of selection start ignored: (\n");
        VkMsgFlush(kVkMsgInfo, nullptr);
      }
      m->single = 0;
      return kVkTtyMore;
    }
    // Until the required action is chosen, only "(" and the words of kActionWords are understood;
    // GROUP is not among them.
    const int w = VkStrVecChoose(kActionWords, text);
    if (w == -1) {
      VkMsgAppend("Ambiguous input: " + text + "\n");
      return kVkTtyRefused;
    }
    if (w < 0) {
      VkMsgAppend("Cannot understand: " + token.source.value_or(text) + ".\n");
      return kVkTtyRefused;
    }
    return chooseAction(m, w, token);
  }
  // An open GROUP takes only numbers. Other tokens are refused without losing the numbers already
  // given.
  if (groupOpen(m)) {
    if (token.kind != kVkTokInteger && token.kind != kVkTokReal) {
      VkMsgAppend("Cannot understand: " + token.source.value_or(text) + ".");
      VkMsgAppend(" Please finish the group specification.\n");
      return kVkTtyRefused;
    }
    return groupNumber(m, token);
  }
  const bool plain = token.kind == kVkTokInteger || token.kind == kVkTokReal || token.kind == kVkTokName ||
                     token.kind == kVkTokWord || token.kind == kVkTokOpen || token.kind == kVkTokClose ||
                     token.kind == kVkTokColon || token.kind == kVkTokSemicolon;
  // Only plain tokens can be action words. A token of another kind, or one with wildcards, goes to
  // laterValue and is taken as a value even at the start of a row.
  if (m->colIndex == 0 && plain && token.text && !VkStrHasWild(text)) return firstValue(m, token);
  if (m->colIndex == 0 && (token.kind == kVkTokOpen || token.kind == kVkTokClose)) return firstValue(m, token);
  return laterValue(m, token);
}

VkTextVec VkMatrixWords(VkMenuItem* item) {
  VkMatrixItem* m = built(item);
  if (m == nullptr || m->columns == 0) return {};
  // While a target is being named, the words are the cells of the current column.
  if (m->position != 0) return m->cols[static_cast<std::size_t>(m->colIndex)].cells;
  if (m->colIndex > 0 || groupOpen(m)) return {};
  VkTextVec w;
  // Offered only while firstValue would accept it: once an action is chosen, an opening
  // parenthesis is refused.
  if (m->action == kVkMatNone && m->single == 1) w.emplace_back("(");
  if (m->single == 0) w.emplace_back(")");
  for (const char* a : {"EXCLUDE", "INCLUDE", "INSERT-BEFORE", "OVERWRITE", "ONLY"}) w.emplace_back(a);
  if (m->columns == 1 && !mustChoose(m)) w.emplace_back("GROUP");
  w.emplace_back("LIST");
  return w;
}

VkText VkMatrixDefault(VkMenuItem* item) {
  VkMatrixItem* m = built(item);
  if (m == nullptr) return {};
  // Fits what VkMatrixTtyInput does with a colon or semicolon: it puts in the default action, if
  // there is one.
  if (mustChoose(m)) return m->defaultAction != kVkMatNone ? VkText(upperName(m->defaultAction)) : VkText();
  if (m->position != 0 || m->colIndex > 0 || groupOpen(m)) return {};
  // An empty matrix outside parentheses has no default, so ending without a value is not
  // suggested.
  if (m->rows() == 0 && m->single == 1) return {};
  return std::string(")");
}

VkText VkMatrixPrompt(VkMenuItem* item) {
  VkMatrixItem* m = built(item);
  if (m == nullptr || m->columns == 0) return VkItemLabel(item).text();
  VkMenuItem* f = fieldAt(m);
  // The field's own prompt is used when it has one, otherwise its label.
  std::string p = !f->prompt.empty() ? f->prompt.front().value_or("") : std::string(VkItemLabel(f).view());
  if (mustChoose(m)) {
    p += " (Select Action";
  } else if (m->position != 0) {
    p += m->action == kVkMatInsert ? " (Insert Before" : " (Overwrite at";
  } else {
    static const char* kShown[] = {"", " (Exclude", " (Include", " (Insert", " (Only", " (Overwrite"};
    const int a = inForce(m);
    if (a >= 1 && a <= 5) p += kShown[a];
  }
  static const char* kGroup[] = {"", " (Group From))", " (Group To))", " (Group Step))"};
  // The texts added above leave their parenthesis open, and it is closed here. A label Size gives
  // "Size (Include)", or "Size (Include (Group From))" while a GROUP waits for its first number.
  p += groupOpen(m) ? kGroup[m->groupPhase] : ")";
  return p;
}

void VkMatrixList(VkMenuItem* item) {
  VkMatrixItem* m = built(item);
  if (m == nullptr) return;
  if (m->rows() == 0) {
    VkMsgAppend("No values have been entered.\n");
    VkMsgFlush(kVkMsgInfo, nullptr);
    return;
  }
  // The labels take part in the widths here, so the headings stand above their cells; the journal
  // leaves them out.
  const std::vector<int> w = widths(m, true);
  VkTextVec labels;
  for (int c = 0; c < m->columns; ++c) labels.push_back(columnLabel(m, c));
  VkMsgAppend(joined(labels, w) + "\n");
  for (int r = 0; r < m->rows(); ++r) {
    VkTextVec cells;
    for (int c = 0; c < m->columns; ++c) {
      const VkMatrixColumn& col = m->cols[static_cast<std::size_t>(c)];
      cells.push_back(cellWord(col, col.cells[static_cast<std::size_t>(r)]));
    }
    VkMsgAppend(joined(cells, w) + "\n");
  }
  VkMsgFlush(kVkMsgInfo, nullptr);
}

VkTextVec VkMatrixJournalWords(VkMenuItem* item) {
  VkMatrixItem* m = built(item);
  VkTextVec words;
  if (m == nullptr) return words;
  words.emplace_back("(");
  // The content is journalled as one list that begins with ONLY. When it is read back, the first
  // row clears the matrix and applyRow then goes on including the rest.
  words.emplace_back("ONLY");
  const std::vector<int> w = widths(m, false);
  for (int r = 0; r < m->rows(); ++r) {
    VkTextVec cells;
    for (int c = 0; c < m->columns; ++c) {
      const VkMatrixColumn& col = m->cols[static_cast<std::size_t>(c)];
      cells.push_back(cellWord(col, col.cells[static_cast<std::size_t>(r)]));
    }
    // Each row becomes a single word of the result, with its cells padded to the column widths.
    words.emplace_back(joined(cells, w));
  }
  words.emplace_back(")");
  return words;
}

void VkMatrixTtyHelp(VkMenuItem* item) {
  VkMatrixItem* m = built(item);
  if (m == nullptr) return;
  VkHelpHeading(m->columns == 1 ? std::string("Matrix with 1 column")
                                : "Matrix with " + std::to_string(m->columns) + " columns");
  VkHelpLine("A matrix has a fixed number of columns and any number of rows.");
  VkMsgNewlines(1);
  VkHelpLine("The row(s) may be entered/changed in a single specification, or in a");
  VkHelpLine("series of single specifications enclosed in paranthesis: ( ).");
  if (m->columns == 1) {
    VkHelpLine("A single specification is a single value or an interval of numerical");
    VkHelpLine("values specified as: GROUP <from> <to> <step>. Wildcards may be used");
    VkHelpLine("when selecting values from the matrix.");
  } else {
    VkHelpLine("A single specification consists of one value for each column.");
    VkHelpLine("Wildcards may be used when selecting values from the matrix.");
  }
  VkMsgNewlines(1);
  VkHelpLine("A single specification may be prefixed by one of the following:");
  VkMsgNewlines(1);
  for (const char* l : {"   EXCLUDE                 Exclude the next value(s).",
                        "   INCLUDE                 Include the next value(s) after the last.",
                        "   INSERT-BEFORE <value>   Insert the next value(s) before <value>.",
                        "   OVERWRITE     <value>   Start overwriting values from <value>.",
                        "   ONLY                    Clear the contents and start including.",
                        "   LIST                    List the contents of the matrix."}) {
    VkHelpLine(l);
  }
  VkMsgNewlines(1);
  VkHelpLine("An INCLUDE, EXCLUDE, INSERT or OVERWRITE option stays in effect until");
  VkHelpLine("changed by another of these options.");
  VkHelpSubheading("Current state");
  if (mustChoose(m)) {
    VkHelpLine("One of the following actions must be selected:");
    VkHelpLine("     INCLUDE  EXCLUDE  ONLY  INSERT-BEFORE  OVERWRITE  LIST");
  } else {
    std::string line = "You are currently specyfing a value to ";
    bool showRow = false;
    if (m->position != 0) {
      line += m->action == kVkMatInsert ? "insert before." : "be overwritten.";
    } else {
      switch (inForce(m)) {
        case kVkMatExclude: line += "be excluded."; break;
        case kVkMatInclude: line += "be included at the bottom."; break;
        case kVkMatInsert: line += "be included before:"; showRow = true; break;
        case kVkMatOnly: line += "include as the only value."; break;
        case kVkMatOverwrite: line += "overwrite:"; showRow = true; break;
        default: break;
      }
    }
    VkHelpLine(line);
    // current may be 0 or past the end, for instance with an action taken from the default, and
    // there is then no row to show.
    if (showRow && m->current >= 1 && m->current <= m->rows()) {
      std::string cells;
      for (const VkText& c : rowOf(m, m->current - 1)) cells += (cells.empty() ? "" : "   ") + c.value_or("");
      VkHelpLine(cells);
    }
    // The field's own help describes a new value, so it is left out while a target row is being
    // named.
    if (m->position == 0) VkFieldHelp(0, 0, fieldAt(m));
  }
  VkHelpHeading(nullptr);
}

void VkMatrixShowChoices(VkMenuItem* item, VkTextIn typed) {
  VkMatrixItem* m = built(item);
  if (m == nullptr || m->columns == 0) return;
  const std::string label = columnLabel(m, m->colIndex).value_or("");
  if (mustChoose(m)) {
    VkHelpLine(m->single == 1 ? "Please type ( or select between the actions:" : "Please select between the actions:");
    VkHelpLine("     INCLUDE  EXCLUDE  ONLY  INSERT-BEFORE  OVERWRITE  LIST");
  } else if (groupOpen(m)) {
    static const char* kStart[] = {"", "Please specify the starting ", "Please specify the last ", "Please specify the "};
    static const char* kEnd[] = {"", "value in the group (<FROM> <to> <step>).", "value in the group (<from> <TO> <step>).",
                                 "step in the group (<from> <to> <STEP>)."};
    const int t = m->cols[0].valueType;
    VkHelpLine(std::string(kStart[m->groupPhase]) + (t == kVkInteger || t == kVkName ? "integer " : "numerical ") +
               kEnd[m->groupPhase]);
  } else if (m->position != 0) {
    VkHelpLine("Please specify " + label + " of value to " +
               (m->action == kVkMatInsert ? "insert before." : "be overwritten."));
  } else {
    // Action words are shown only at the start of a row, where firstValue accepts them.
    if (m->colIndex == 0) {
      if (typed.null() || VkStrEmpty(typed)) {
        VkHelpLine("Select between:");
        std::vector<std::string> names = {"EXCLUDE", "INCLUDE", "INSERT-BEFORE", "OVERWRITE", "ONLY", "LIST"};
        if (m->action == kVkMatNone && m->single == 1) names.emplace_back("(");
        if (m->single == 0) names.emplace_back(")");
        VkMsgColumns(names);
      } else {
        static const std::pair<const char*, const char*> kOptions[] = {
            {"EXCLUDE", "   EXCLUDE                 Exclude the next value(s)."},
            {"INCLUDE", "   INCLUDE                 Include the next value(s) after the last."},
            {"INSERT-BEFORE", "   INSERT-BEFORE <value>   Insert the next value(s) before <value>."},
            {"OVERWRITE", "   OVERWRITE     <value>   Start overwriting values from <value>."},
            {"ONLY", "   ONLY                    Clear the contents and start including."},
            {"LIST", "   LIST                    List the contents of the matrix."}};
        for (const auto& [word, line] : kOptions) {
          // With something typed, only the options that match it are explained.
          if (VkNameMatch(word, typed) == 1) VkHelpLine(line);
        }
      }
    }
    std::string cells;
    // Stays empty when there is no current row, so the lines for inserting and overwriting then
    // end after the colon.
    if (m->current >= 1 && m->current <= m->rows()) {
      for (const VkText& c : rowOf(m, m->current - 1)) cells += "   " + c.value_or("");
    }
    switch (inForce(m)) {
      case kVkMatExclude: VkHelpLine("Specify " + label + " of value to exclude."); break;
      case kVkMatInclude: VkHelpLine("Including at the bottom."); break;
      case kVkMatInsert: VkHelpLine("Inserting before:" + cells); break;
      case kVkMatOverwrite: VkHelpLine("Overwriting:" + cells); break;
      case kVkMatOnly: VkHelpLine("Include only the specified row."); break;
      default: VkHelpLine("No help for this case."); break;
    }
    // The field's own choices finish this case, and the return skips the flush that closes the
    // others.
    VkItemTtyShowChoices(fieldAt(m), typed);
    return;
  }
  VkMsgFlush(kVkMsgInfo, nullptr);
}

}  // namespace wr
