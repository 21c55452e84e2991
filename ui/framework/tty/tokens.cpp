// ui/framework/tty/tokens.cpp: the line-mode tokenizer.
#include "ui/framework/tty/tokens.h"

#include <algorithm>
#include <string>

#include "ui/framework/base/strings.h"

namespace wr {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

VkTtyToken rest(int kind, std::string_view text, std::size_t from, std::size_t& cursor, std::size_t skip) {
  VkTtyToken t;
  t.kind = kind;
  t.source = std::string(text.substr(from));
  t.text = std::string(text.substr(from + skip));
  cursor = text.size();
  return t;
}

}  // namespace

VkTtyToken VkTtyNextToken(std::string_view text, std::size_t& cursor, bool& missingQuote) {
  missingQuote = false;
  while (cursor < text.size() && isSpace(text[cursor])) ++cursor;
  if (cursor >= text.size()) {
    cursor = text.size();
    return VkTtyToken{};
  }
  const std::size_t from = cursor;
  const char c = text[from];
  if (c == '!') return rest(kVkTokShell, text, from, cursor, 1);
  if (c == '%') return rest(kVkTokComment, text, from, cursor, 1);
  if (c == '$') {
    const std::size_t close = text.find('$', from + 1);
    VkTtyToken t;
    t.kind = kVkTokCalc;
    const std::size_t end = close == std::string_view::npos ? text.size() : close;
    t.text = std::string(text.substr(from + 1, end - from - 1));
    cursor = close == std::string_view::npos ? text.size() : close + 1;
    t.source = std::string(text.substr(from, cursor - from));
    return t;
  }
  if (c == '\'') {
    std::string value;
    std::size_t i = from + 1;
    bool closed = false;
    while (i < text.size()) {
      if (text[i] == '\'') {
        if (i + 1 < text.size() && text[i + 1] == '\'') {
          value += '\'';
          i += 2;
          continue;
        }
        closed = true;
        ++i;
        break;
      }
      value += text[i++];
    }
    VkTtyToken t;
    t.kind = kVkTokQuoted;
    if (!closed) missingQuote = true;
    // '' alone stands for one blank.
    t.text = value.empty() && closed ? std::string(" ") : value;
    t.source = std::string(text.substr(from, i - from)) + (closed ? "" : "'");
    cursor = i;
    return t;
  }
  if (c == '(' || c == ')' || c == ':' || c == ';') {
    cursor = from + 1;
    return VkTtyWordToken(text.substr(from, 1));
  }
  if (c == '#' || c == '@') {
    // "#" and "@" need no blank after them; the special words that begin
    // with "@" ("@?", "@..") stay whole.
    std::size_t end = from;
    while (end < text.size() && !isSpace(text[end])) ++end;
    const std::string_view word = text.substr(from, end - from);
    if (c == '@' && (word == "@?" || word == "@..")) {
      cursor = end;
      return VkTtyWordToken(word);
    }
    cursor = from + 1;
    VkTtyToken t;
    t.kind = c == '#' ? kVkTokInsert : kVkTokFile;
    t.text = std::string(1, c);
    t.source = std::string(1, c);
    return t;
  }
  std::size_t end = from;
  while (end < text.size() && !isSpace(text[end])) ++end;
  // A ")" that ends a word is left for the next token.
  while (end > from + 1 && text[end - 1] == ')') --end;
  cursor = end;
  return VkTtyWordToken(text.substr(from, end - from));
}

std::vector<VkTtyToken> vkTtySplitLine(std::string_view line) {
  std::vector<VkTtyToken> tokens;
  std::size_t cursor = 0;
  bool missing = false;
  for (;;) {
    VkTtyToken t = VkTtyNextToken(line, cursor, missing);
    if (t.kind == kVkTokEnd) break;
    tokens.push_back(std::move(t));
  }
  return tokens;
}

int vkTtyLoopsLeftOpen(std::string_view text) {
  int open = 0;
  std::string line;  // a line, with the lines it continues
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    std::string_view part = text.substr(from, end - from);
    from = end + 1;
    if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
    if (!part.empty() && part.back() == '\\') {
      line += part.substr(0, part.size() - 1);
      continue;
    }
    line += part;
    // A quick look before the line is split: only a line that holds the
    // word in some case can hold LOOP or END.
    if (VkStrFindIC("LOOP", line) >= 0 || VkStrFindIC("END", line) >= 0) {
      for (const VkTtyToken& t : vkTtySplitLine(line)) {
        if (t.kind == kVkTokLoop) ++open;
        if (t.kind == kVkTokEndLoop && --open < 0) return 0;
      }
    }
    line.clear();
  }
  return open;
}

}  // namespace wr
