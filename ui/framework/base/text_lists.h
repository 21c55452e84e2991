// ui/framework/base/text_lists.h: arrays and doubly linked lists of
// framework texts: finding, choosing by abbreviation, marking by wildcard or
// number, natural sorting, fixed columns, and the conversion of arrays of
// fixed-length fields.
//
// A text array is a VkTextVec (its entries may be none); it is made,
// copied and released as a vector. A text list is a chain of VkTextNode
// reached through any of its nodes: its head has no previous node, its end
// no next node; an empty list is a null node. Each node owns its text; the
// caller releases a list with VkTextListFree (VkTextListHolder does that).
// When storage runs out an operation that makes a node gives null and the
// list stays as it was.
//
// State block: none. Units: none. Statuses: see each operation.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/framework/base/strings.h"

namespace wr {

using VkTextVec = std::vector<VkText>;

// ---- text arrays ----
int VkStrVecMaxLen(std::span<const VkText> texts);              // none entries skipped
int VkStrVecIndex(VkTextIn text, std::span<const VkText> texts);    // first exactly equal; -1
int VkStrVecIndexIC(VkTextIn text, std::span<const VkText> texts);  // the same ignoring case
// Index chosen by abbreviation (VkStrAbbrevMatch): a full match wins, a
// second full match is ambiguous; else exactly one abbreviation. -1
// ambiguous, -2 none.
int VkStrVecChoose(std::span<const VkText> texts, VkTextIn word);
// marks[i] = 1 when entry i matches (as many marks as both spans hold);
// gives the number of matches; 0 and all marks 0 for a none pattern.
int VkStrVecWildMarks(VkTextIn pattern, std::span<const VkText> texts, std::span<int> marks, int exact);
// marks[i] = 1 when entry i reads as a double (a real) equal to the number;
// 0 and all marks 0 when the number does not read.
int VkStrVecDoubleMarks(VkTextIn number, std::span<const VkText> texts, std::span<int> marks);
int VkStrVecRealMarks(VkTextIn number, std::span<const VkText> texts, std::span<int> marks);
// Sorts in place, ascending by VkStrNaturalCmp (a shell sort with the gaps
// 2^(k+1) - 1, ..., 3, 1, k the integer part of log2 n).
void VkStrVecSort(std::span<VkText> texts);
// Columns of one line: column i is widths[i] characters starting at the sum
// of widths[k] + gap over the earlier columns (the line padded with blanks).
VkTextVec VkStrSplitCols(VkTextIn line, std::span<const int> widths, int gap);
// One line of the columns; none entries leave blanks, a text longer than
// its column is cut to it.
VkText VkStrJoinCols(std::span<const VkText> texts, std::span<const int> widths, int gap);
// Fixed-length fields (each field's size is its length) to texts and back.
VkTextVec VkStrVecFromFixed(std::span<const std::string> fields);
// Writes text i into field i (VkStrToFixed); gives the number of texts cut.
int VkStrVecToFixed(std::span<const VkText> texts, std::span<std::string> fields);

// ---- text lists ----
struct VkTextNode {
  VkTextNode* next = nullptr;
  VkTextNode* prev = nullptr;
  VkText text;
};

VkTextNode* VkTextListNew(VkTextIn text);                    // one node with a copy
VkTextNode* VkTextListNewEmpty();                            // one node without text
// A new node holding a copy, linked after (before) the node, or alone for
// a null node; gives the new node.
VkTextNode* VkTextListInsert(VkTextNode* node, VkTextIn text);
VkTextNode* VkTextListInsertBefore(VkTextNode* node, VkTextIn text);
// Appends a copy at the end unless VkTextListFind finds the text; gives the
// head (the new node for an empty list).
VkTextNode* VkTextListAddUnique(VkTextNode* head, VkTextIn text, int exact, int& added);
VkTextNode* VkTextListCopy(const VkTextNode* node);          // from the node to the end
VkTextVec VkTextListToVec(const VkTextNode* node);           // copies, from the node to the end
int VkTextListCount(const VkTextNode* node);                 // nodes from the node to the end
VkTextNode* VkTextListFirst(VkTextNode* node);
VkTextNode* VkTextListLast(VkTextNode* node);
// The text of the node n steps after (n > 0) or before (n < 0); none past
// either end.
VkTextIn VkTextListAt(const VkTextNode* node, int n);
// First node from the node on whose text equals the text (exact 1: exactly,
// else ignoring case); null when none; the node itself when the node or the
// text is none.
VkTextNode* VkTextListFind(VkTextNode* node, VkTextIn text, int exact);
// First node from the node on whose text contains the pattern, with the
// offset; null and -1 when none; the node and -1 when either is none.
VkTextNode* VkTextListFindSub(VkTextNode* node, VkTextIn pattern, int exact, int& position);
// Index (from the node) chosen by abbreviation, as VkStrVecChoose.
int VkTextListChoose(const VkTextNode* node, VkTextIn word);
// One mark per node from the node on (as many as marks holds); the count.
int VkTextListWildMarks(VkTextIn pattern, const VkTextNode* node, std::span<int> marks, int exact);
// Unlinks and frees the first node VkTextListFind finds; gives the head,
// or the next node when the head itself went.
VkTextNode* VkTextListRemove(VkTextNode* head, VkTextIn text, int exact, int& removed);
void VkTextListRemoveNode(VkTextNode* node);                 // unlinks and frees one node
// Frees the node and every node after it; the node before becomes the end.
void VkTextListFree(VkTextNode* node);

// Owns a list by its head.
struct VkTextListDeleter {
  void operator()(VkTextNode* node) const { VkTextListFree(VkTextListFirst(node)); }
};
using VkTextListHolder = std::unique_ptr<VkTextNode, VkTextListDeleter>;

}  // namespace wr
