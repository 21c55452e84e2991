// ui/framework/menu/menu_lex.cpp: the scanner of the menu-description
// language and its layout variables.
#include "ui/framework/menu/menu_lex.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unordered_map>

#include "common/text_helpers.h"
#include "platform/fixed_text.h"

namespace wr {

namespace {

bool isLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

std::vector<VkKeyword> makeKeywords() {
  std::vector<VkKeyword> k = {
      {"AttDialogBox", VkKwClass::Item, kVkAttDialogBox, 0},
      {"DefineList", VkKwClass::DefineList, kVkDefineList, 0},
      {"DialogBox", VkKwClass::Item, kVkDialogBox, 0},
      {"Dirname", VkKwClass::Item, kVkInputField, kVkDirname},
      {"Double", VkKwClass::Item, kVkInputField, kVkDouble},
      {"Filename", VkKwClass::Item, kVkInputField, kVkFilename},
      {"FinalButtons", VkKwClass::Item, kVkFinalButtons, 0},
      {"FixedMenu", VkKwClass::Item, kVkFixedmenu, 0},
      {"Integer", VkKwClass::Item, kVkInputField, kVkInteger},
      {"Label", VkKwClass::Item, kVkLabel, 0},
      {"ListBox", VkKwClass::Item, kVkListBox, 0},
      {"MListBox", VkKwClass::Item, kVkMListBox, 0},
      {"Matrix", VkKwClass::Item, kVkMatrix, 0},
      {"MenuBar", VkKwClass::MenuBar, kVkMenuBar, 0},
      {"MenuButton", VkKwClass::Item, kVkMenuButton, 0},
      {"Name", VkKwClass::Item, kVkInputField, kVkName},
      {"OptionButton", VkKwClass::Item, kVkOptionButton, 0},
      {"OptionMenu", VkKwClass::Item, kVkOptionMenu, 0},
      {"PFListBox", VkKwClass::Item, kVkPFListBox, 0},
      {"PopUp", VkKwClass::PopUp, kVkMenuBar, 0},
      {"PullDownMenu", VkKwClass::Item, kVkPullDown, 0},
      {"PushButton", VkKwClass::Item, kVkPushButton, 0},
      {"RadioBox", VkKwClass::Item, kVkRadioBox, 0},
      {"RadioButton", VkKwClass::Item, kVkRadioButton, 0},
      {"Real", VkKwClass::Item, kVkInputField, kVkReal},
      {"Selection", VkKwClass::Item, kVkSelection, 0},
      {"Separator", VkKwClass::Item, kVkSeparator, 0},
      {"OmbraDbs", VkKwClass::OmbraDbs, kVkOmbraDbs, 0},
      {"OmbraJnl", VkKwClass::OmbraJnl, kVkOmbraJnl, 0},
      {"Slider", VkKwClass::Item, kVkSlider, 0},
      {"Text", VkKwClass::Item, kVkInputField, kVkTextType},
      {"TextEdit", VkKwClass::Item, kVkTextEdit, 0},
      {"ToggleButton", VkKwClass::Item, kVkToggleButton, 0},
      {"ToolBar", VkKwClass::ToolBar, kVkToolBar, 0},
      {"RefCopy", VkKwClass::RefCopy, 0, 0},
      {"RefJump", VkKwClass::RefJump, 0, 0},
  };
  for (int code = 0; code < kVkAttrCount; ++code) {
    switch (code) {
      case kVkAttrJump:
      case kVkAttrChoice:
      case kVkAttrValidity:
      case kVkAttrValue:
        continue;
      default:
        k.push_back({vkAttrKeyword(code), VkKwClass::Attribute, code, 0});
    }
  }
  std::sort(k.begin(), k.end(), [](const VkKeyword& a, const VkKeyword& b) { return a.word < b.word; });
  return k;
}

[[noreturn]] void emptyString(int line) {
  menuHooks().err("SCAN:Character constant cannot be empty.Line " + std::to_string(line) + "\n");
  ENDPRG(1);
}

}  // namespace

const std::vector<VkKeyword>& vkMenuKeywords() {
  static const std::vector<VkKeyword> k = makeKeywords();
  return k;
}

bool vkSameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

namespace {

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = upperAscii(c);
  return u;
}

// The keywords upper-cased and sorted, for the lookup that ignores case.
struct UpperKeyword {
  std::string upper;
  std::string_view word;
};
const std::vector<UpperKeyword>& upperKeywords() {
  static const std::vector<UpperKeyword> u = [] {
    std::vector<UpperKeyword> v;
    for (const auto& k : vkMenuKeywords()) v.push_back({upper(k.word), k.word});
    std::sort(v.begin(), v.end(), [](const UpperKeyword& a, const UpperKeyword& b) { return a.upper < b.upper; });
    return v;
  }();
  return u;
}

}  // namespace

// ---------------------------------------------------------------- variables

int VkLayoutVars::find(std::string_view name) {
  presetOnce();
  const std::string key = upper(name);
  for (std::size_t i = 0; i < vars_.size(); ++i) {
    if (vars_[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

int VkLayoutVars::create(std::string_view name, double value) {
  presetOnce();
  if (static_cast<int>(vars_.size()) >= kMax) return -1;
  vars_.push_back({std::string(name), upper(name), value});
  return static_cast<int>(vars_.size()) - 1;
}

void VkLayoutVars::presetOnce() {
  if (preset_) return;
  preset_ = true;
  const VkMenuHooks& h = menuHooks();
  // Computed in single precision, as the window layer's metrics are.
  const float w = h.charWidth, lh = h.lineHeight, m = h.labelMargin, f = h.labelFactor;
  const float hlb = 2.0f * m / lh + 6.0f * f + 1.0f;
  const std::pair<const char*, float> presets[] = {
      {"iop", 0.0f},           {"hop", 1.1f},         {"hpb", 1.1f},
      {"hlb", hlb},            {"hpf", hlb + 1.3f},   {"hmx", hlb + 1.0f + 2.2f},
      {"ytb", 0.5f},           {"wtb", 26.02f / w},   {"htb", 23.02f / lh + 0.3f},
      {"btm", 0.5f},           {"ybt", 0.2f},         {"xAC", 26.0f},
      {"xOA", 40.0f},
  };
  for (const auto& [n, v] : presets) vars_.push_back({n, upper(n), static_cast<double>(v)});
}

// ---------------------------------------------------------------- scanner

void VkMenuLexer::next(VkToken& tok) {
  tok.kind = VkTok::End;
  tok.text.clear();
  tok.number = 0;
  tok.integer = 0;
  tok.index = 0;
  tok.keyword = nullptr;
  for (;;) {
    const int c = src_.get();
    if (c < 0) {
      tok.kind = VkTok::End;
      return;
    }
    if (bound_) {
      if (isDigit(c)) {
        number(c, tok, true);
        return;
      }
      if (c == '.') {
        const int d = src_.get();
        src_.unget(d);
        if (isDigit(d)) {
          number(c, tok, true);
          return;
        }
        continue;
      }
      switch (c) {
        case ':': tok.kind = VkTok::Colon; return;
        case '+': tok.kind = VkTok::Plus; return;
        case '-': tok.kind = VkTok::Minus; return;
        case ']': bound_ = false; tok.kind = VkTok::HighAtMost; return;
        case '>': bound_ = false; tok.kind = VkTok::HighLess; return;
        case '*': bound_ = false; tok.kind = VkTok::HighNone; return;
        default: continue;  // not a token in a bound
      }
    }
    if (isLetter(c)) {
      identifier(c, tok);
      return;
    }
    if (isDigit(c)) {
      number(c, tok, false);
      return;
    }
    switch (c) {
      case '.': {
        const int d = src_.get();
        src_.unget(d);
        if (isDigit(d)) {
          number(c, tok, false);
          return;
        }
        continue;
      }
      case '"': string(tok); return;
      case '%': {
        int d = 0;
        while ((d = src_.get()) >= 0 && d != '\n') {
        }
        continue;
      }
      case '#':
        if (include()) {
          tok.kind = VkTok::Include;
          return;
        }
        continue;
      case ':': tok.kind = VkTok::Colon; return;
      case '{': tok.kind = VkTok::LBrace; return;
      case '}': tok.kind = VkTok::RBrace; return;
      case '(': tok.kind = VkTok::LParen; return;
      case ')': tok.kind = VkTok::RParen; return;
      case ',': tok.kind = VkTok::Comma; return;
      case '=': tok.kind = VkTok::Equals; return;
      case '+': tok.kind = VkTok::Plus; return;
      case '-': tok.kind = VkTok::Minus; return;
      case '[': bound_ = true; tok.kind = VkTok::LowAtLeast; return;
      case '<': bound_ = true; tok.kind = VkTok::LowGreater; return;
      case '*': bound_ = true; tok.kind = VkTok::LowNone; return;
      default: continue;  // blanks, tabs, newlines and characters no rule takes
    }
  }
}

void VkMenuLexer::identifier(int c, VkToken& tok) {
  std::string word(1, static_cast<char>(c));
  int d = 0;
  while (isLetter(d = src_.get()) || isDigit(d)) word.push_back(static_cast<char>(d));
  src_.unget(d);
  note_.clear();
  static const std::unordered_map<std::string_view, const VkKeyword*> exact = [] {
    std::unordered_map<std::string_view, const VkKeyword*> m;
    for (const auto& k : vkMenuKeywords()) m.emplace(k.word, &k);
    return m;
  }();
  if (const auto it = exact.find(word); it != exact.end()) {
    vars_.presetOnce();
    tok.kind = VkTok::Keyword;
    tok.keyword = it->second;
    tok.text = word;
    return;
  }
  const std::string key = upper(word);
  const auto& uk = upperKeywords();
  const auto u = std::lower_bound(uk.begin(), uk.end(), key,
                                  [](const UpperKeyword& k, const std::string& w) { return k.upper < w; });
  if (u != uk.end() && u->upper == key) {
    note_ = "NOTE: " + word + " looks like " + std::string(u->word) + ", but uses different case.\n";
  }
  const int v = vars_.find(word);
  if (v >= 0) {
    tok.kind = VkTok::Variable;
    tok.index = v;
    tok.text = word;
    return;
  }
  tok.kind = VkTok::Name;
  tok.text = std::move(word);
}

void VkMenuLexer::number(int c, VkToken& tok, bool allReal) {
  std::string s(1, static_cast<char>(c));
  bool real = c == '.';
  int d = 0;
  while (isDigit(d = src_.get())) s.push_back(static_cast<char>(d));
  if (d == '.' && !real) {
    real = true;
    s.push_back('.');
    while (isDigit(d = src_.get())) s.push_back(static_cast<char>(d));
  }
  if (d == 'e' || d == 'E') {
    const int sign = src_.get();
    const int first = (sign == '+' || sign == '-') ? src_.get() : sign;
    if (isDigit(first)) {
      real = true;
      s.push_back('e');
      if (first != sign) s.push_back(static_cast<char>(sign));
      s.push_back(static_cast<char>(first));
      while (isDigit(d = src_.get())) s.push_back(static_cast<char>(d));
    } else {
      // Not an exponent: give back what was read after the number.
      src_.unget(first);
      if (first != sign) src_.unget(sign);
    }
  }
  src_.unget(d);
  tok.number = std::strtod(s.c_str(), nullptr);
  if (real || allReal) {
    tok.kind = VkTok::Real;
    return;
  }
  tok.kind = VkTok::Integer;
  tok.integer = tok.number > static_cast<double>(INT_MAX) ? INT_MAX : static_cast<long long>(tok.number);
}

void VkMenuLexer::string(VkToken& tok) {
  std::string text;
  std::size_t lastQuote = std::string::npos;
  for (;;) {
    const int c = src_.get();
    if (c == '"') {
      const int d = src_.get();
      if (d == '"') {
        lastQuote = text.size();
        text.push_back('"');
        continue;
      }
      src_.unget(d);
      break;
    }
    if (c == '\n' || c < 0) {
      // An unterminated string ends at the line: cut back to its last quote.
      text.resize(lastQuote == std::string::npos ? 0 : lastQuote);
      break;
    }
    text.push_back(static_cast<char>(c));
  }
  if (text.empty()) emptyString(src_.line());
  tok.kind = VkTok::String;
  tok.text = std::move(text);
}

bool VkMenuLexer::include() {
  static constexpr std::string_view kLower = "include", kUpper = "INCLUDE";
  std::vector<int> read;
  bool lower = true, upper = true;
  for (std::size_t i = 0; i < kLower.size(); ++i) {
    const int c = src_.get();
    read.push_back(c);
    lower = lower && c == kLower[i];
    upper = upper && c == kUpper[i];
    if (!lower && !upper) {
      // Not the directive: "#" alone is skipped and the rest read again.
      for (std::size_t j = read.size(); j-- > 0;) src_.unget(read[j]);
      return false;
    }
  }
  return true;
}

}  // namespace wr
