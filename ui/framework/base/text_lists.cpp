// ui/framework/base/text_lists.cpp: text arrays and text lists.
#include "ui/framework/base/text_lists.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace wr {
namespace {

// The choice among alternatives, fed one alternative at a time.
class Chooser {
 public:
  void offer(VkTextIn name, int index) {
    if (name.null()) return;
    const int m = VkStrAbbrevMatch(name, word_);
    if (m == -1) {
      full_ = full_ == kNone ? index : kAmbiguous;
    } else if (m != 0) {
      part_ = part_ == kNone ? index : kAmbiguous;
    }
  }
  int result() const { return full_ != kNone ? full_ : part_; }
  explicit Chooser(VkTextIn word) : word_(word) {}

 private:
  static constexpr int kNone = -2;
  static constexpr int kAmbiguous = -1;
  VkTextIn word_;
  int full_ = kNone;
  int part_ = kNone;
};

template <class Read, class Equal>
int numberMarks(VkTextIn number, std::span<const VkText> texts, std::span<int> marks, Read read,
                Equal equal) {
  const std::size_t n = std::min(texts.size(), marks.size());
  std::fill_n(marks.begin(), n, 0);
  auto asked = read(number);
  if (!asked) return 0;
  int count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    auto v = read(texts[i]);
    if (v && equal(*v, *asked)) marks[i] = 1, ++count;
  }
  return count;
}

std::optional<double> readDouble(VkTextIn t) {
  double v = 0;
  return VkTextToDouble(t, v) ? std::optional<double>(v) : std::nullopt;
}
std::optional<float> readReal(VkTextIn t) {
  float v = 0;
  return VkTextToReal(t, v) ? std::optional<float>(v) : std::nullopt;
}

// A new node holding a copy of the text, or null when storage runs out.
VkTextNode* newNode(VkTextIn text) {
  try {
    auto* node = new VkTextNode;
    node->text = text.text();
    return node;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

bool textsEqual(VkTextIn a, VkTextIn b, int exact) {
  return exact == 1 ? VkStrEqual(a, b) != 0 : VkStrEqualIC(a, b) != 0;
}

}  // namespace

// ------------------------------------------------------------ text arrays

int VkStrVecMaxLen(std::span<const VkText> texts) {
  int n = 0;
  for (const VkText& t : texts) n = std::max(n, VkStrLen(t));
  return n;
}

int VkStrVecIndex(VkTextIn text, std::span<const VkText> texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (VkStrEqual(text, texts[i])) return static_cast<int>(i);
  }
  return -1;
}

int VkStrVecIndexIC(VkTextIn text, std::span<const VkText> texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (VkStrEqualIC(text, texts[i])) return static_cast<int>(i);
  }
  return -1;
}

int VkStrVecChoose(std::span<const VkText> texts, VkTextIn word) {
  Chooser c(word);
  for (std::size_t i = 0; i < texts.size(); ++i) c.offer(texts[i], static_cast<int>(i));
  return c.result();
}

int VkStrVecWildMarks(VkTextIn pattern, std::span<const VkText> texts, std::span<int> marks, int exact) {
  const std::size_t n = std::min(texts.size(), marks.size());
  int count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    marks[i] = pattern.null() ? 0 : VkWildMatch(pattern, texts[i], exact);
    count += marks[i];
  }
  return count;
}

int VkStrVecDoubleMarks(VkTextIn number, std::span<const VkText> texts, std::span<int> marks) {
  return numberMarks(number, texts, marks, readDouble, [](double a, double b) { return a == b; });
}

int VkStrVecRealMarks(VkTextIn number, std::span<const VkText> texts, std::span<int> marks) {
  return numberMarks(number, texts, marks, readReal, [](float a, float b) { return a == b; });
}

void VkStrVecSort(std::span<VkText> texts) {
  const std::size_t n = texts.size();
  if (n < 2) return;
  const int k = static_cast<int>(std::floor(std::log2(static_cast<double>(n)) + 1e-5));
  for (std::size_t gap = (std::size_t{1} << (k + 1)) - 1; gap >= 1; gap = (gap + 1) / 2 - 1) {
    for (std::size_t i = gap; i < n; ++i) {
      for (std::size_t j = i; j >= gap && VkStrNaturalCmp(texts[j], texts[j - gap]) == -1; j -= gap) {
        std::swap(texts[j], texts[j - gap]);
      }
    }
  }
}

VkTextVec VkStrSplitCols(VkTextIn line, std::span<const int> widths, int gap) {
  gap = std::max(gap, 0);
  std::size_t total = widths.size() * static_cast<std::size_t>(gap);
  for (int w : widths) total += static_cast<std::size_t>(std::max(w, 0));
  const std::string padded = wr::padded(*line, total);
  VkTextVec cols;
  std::size_t at = 0;
  for (int w : widths) {
    const auto width = static_cast<std::size_t>(std::max(w, 0));
    cols.emplace_back(padded.substr(at, width));
    at += width + static_cast<std::size_t>(gap);
  }
  return cols;
}

VkText VkStrJoinCols(std::span<const VkText> texts, std::span<const int> widths, int gap) {
  gap = std::max(gap, 0);
  std::string line;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (i > 0) line.append(static_cast<std::size_t>(gap), ' ');
    const auto width = static_cast<std::size_t>(std::max(widths[i], 0));
    const std::string_view t = i < texts.size() ? VkTextIn(texts[i]).view() : std::string_view();
    line += wr::padded(t, width);
  }
  return line;
}

VkTextVec VkStrVecFromFixed(std::span<const std::string> fields) {
  VkTextVec texts;
  texts.reserve(fields.size());
  for (const std::string& f : fields) texts.push_back(VkStrFromFixed(f));
  return texts;
}

int VkStrVecToFixed(std::span<const VkText> texts, std::span<std::string> fields) {
  int cut = 0;
  const std::size_t n = std::min(texts.size(), fields.size());
  for (std::size_t i = 0; i < n; ++i) cut += VkStrToFixed(texts[i], FText(fields[i]));
  return cut;
}

// ------------------------------------------------------------- text lists

VkTextNode* VkTextListNew(VkTextIn text) { return newNode(text); }

VkTextNode* VkTextListNewEmpty() { return newNode(nullptr); }

VkTextNode* VkTextListInsert(VkTextNode* node, VkTextIn text) {
  VkTextNode* n = newNode(text);
  if (!n || !node) return n;
  n->prev = node;
  n->next = node->next;
  if (node->next) node->next->prev = n;
  node->next = n;
  return n;
}

VkTextNode* VkTextListInsertBefore(VkTextNode* node, VkTextIn text) {
  VkTextNode* n = newNode(text);
  if (!n || !node) return n;
  n->next = node;
  n->prev = node->prev;
  if (node->prev) node->prev->next = n;
  node->prev = n;
  return n;
}

VkTextNode* VkTextListAddUnique(VkTextNode* head, VkTextIn text, int exact, int& added) {
  added = 0;
  if (head && VkTextListFind(head, text, exact)) return head;
  VkTextNode* n = VkTextListInsert(VkTextListLast(head), text);
  if (!n) return head;
  added = 1;
  return head ? head : n;
}

VkTextNode* VkTextListCopy(const VkTextNode* node) {
  VkTextNode* first = nullptr;
  VkTextNode* last = nullptr;
  for (; node; node = node->next) {
    VkTextNode* n = VkTextListInsert(last, node->text);
    if (!n) {
      VkTextListFree(first);
      return nullptr;
    }
    if (!first) first = n;
    last = n;
  }
  return first;
}

VkTextVec VkTextListToVec(const VkTextNode* node) {
  VkTextVec texts;
  for (; node; node = node->next) texts.push_back(node->text);
  return texts;
}

int VkTextListCount(const VkTextNode* node) {
  int n = 0;
  for (; node; node = node->next) ++n;
  return n;
}

VkTextNode* VkTextListFirst(VkTextNode* node) {
  while (node && node->prev) node = node->prev;
  return node;
}

VkTextNode* VkTextListLast(VkTextNode* node) {
  while (node && node->next) node = node->next;
  return node;
}

VkTextIn VkTextListAt(const VkTextNode* node, int n) {
  for (; node && n > 0; --n) node = node->next;
  for (; node && n < 0; ++n) node = node->prev;
  return node ? VkTextIn(node->text) : VkTextIn();
}

VkTextNode* VkTextListFind(VkTextNode* node, VkTextIn text, int exact) {
  if (!node || text.null()) return node;
  for (; node; node = node->next) {
    if (textsEqual(node->text, text, exact)) return node;
  }
  return nullptr;
}

VkTextNode* VkTextListFindSub(VkTextNode* node, VkTextIn pattern, int exact, int& position) {
  position = -1;
  if (!node || pattern.null()) return node;
  for (; node; node = node->next) {
    const int at = exact == 1 ? VkStrFind(pattern, node->text) : VkStrFindIC(pattern, node->text);
    if (at >= 0) {
      position = at;
      return node;
    }
  }
  return nullptr;
}

int VkTextListChoose(const VkTextNode* node, VkTextIn word) {
  Chooser c(word);
  for (int i = 0; node; node = node->next, ++i) c.offer(node->text, i);
  return c.result();
}

int VkTextListWildMarks(VkTextIn pattern, const VkTextNode* node, std::span<int> marks, int exact) {
  int count = 0;
  for (std::size_t i = 0; node && i < marks.size(); node = node->next, ++i) {
    marks[i] = pattern.null() ? 0 : VkWildMatch(pattern, node->text, exact);
    count += marks[i];
  }
  return count;
}

VkTextNode* VkTextListRemove(VkTextNode* head, VkTextIn text, int exact, int& removed) {
  removed = 0;
  if (!head || text.null()) return head;
  VkTextNode* found = VkTextListFind(head, text, exact);
  if (!found) return head;
  VkTextNode* next = found->next;
  VkTextListRemoveNode(found);
  removed = 1;
  return found == head ? next : head;
}

void VkTextListRemoveNode(VkTextNode* node) {
  if (!node) return;
  if (node->prev) node->prev->next = node->next;
  if (node->next) node->next->prev = node->prev;
  delete node;
}

void VkTextListFree(VkTextNode* node) {
  if (!node) return;
  if (node->prev) node->prev->next = nullptr;
  while (node) {
    VkTextNode* next = node->next;
    delete node;
    node = next;
  }
}

}  // namespace wr
