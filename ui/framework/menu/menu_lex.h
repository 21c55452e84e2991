// ui/framework/menu/menu_lex.h: the scanner of the menu-description language
// (VkMenuLex with its automaton Vkzlook), its keyword table and the layout
// variables that identifiers are looked up among.
//
// Modes: normal, string, comment, bound (after "[", "<" or "*": numbers are
// REAL tokens, ":", "+", "-" as usual, "]", ">", "*" close the bound and
// every other character is skipped). A character that no rule takes is
// skipped. An identifier is a keyword (exact case), else a layout variable
// (case ignored), else a NAME; when it equals a keyword only when case is
// ignored, the note text says so until the next identifier.
//
// State: one scanner and one variable table per parse, owned by the parser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/menu/menu_codes.h"
#include "ui/framework/menu/menu_source.h"

namespace wr {

enum class VkTok {
  End,
  Name,      // text
  Variable,  // index
  Keyword,   // keyword
  Integer,   // integer (and number)
  Real,      // number
  String,    // text
  Include,
  Colon,
  LBrace,
  RBrace,
  LParen,
  RParen,
  Comma,
  Equals,
  Plus,
  Minus,
  LowAtLeast,  // "["
  LowGreater,  // "<"
  LowNone,     // "*" opening a bound
  HighAtMost,  // "]"
  HighLess,    // ">"
  HighNone,    // "*" closing a bound
};

// What a keyword declares.
enum class VkKwClass {
  Item,       // an item type (code, value type for an input field)
  MenuBar,
  PopUp,
  ToolBar,
  DefineList,
  OmbraDbs,
  OmbraJnl,
  RefCopy,
  RefJump,
  Attribute,  // code
};

struct VkKeyword {
  std::string_view word;
  VkKwClass cls;
  int code;       // item type or attribute code
  int valueType;  // for an input field, else 0
};

// The 88 keywords sorted by their bytes (searched with exact case).
const std::vector<VkKeyword>& vkMenuKeywords();

// Whether two texts are equal when the letters a to z are compared ignoring
// case, as the language compares labels, variables and type names.
bool vkSameIgnoringCase(std::string_view a, std::string_view b);

struct VkToken {
  VkTok kind = VkTok::End;
  std::string text;
  double number = 0;
  long long integer = 0;  // saturated at the limits of int
  int index = 0;
  const VkKeyword* keyword = nullptr;
};

// Layout variables: at most 200 names with double values in creation order,
// preset on first use from the window layer's dialog metrics.
class VkLayoutVars {
 public:
  static constexpr int kMax = 200;
  // Index of the variable (case ignored), -1 when there is none.
  int find(std::string_view name);
  // A new variable: its index, -1 when 200 exist already.
  int create(std::string_view name, double value);
  double value(int i) const { return vars_[static_cast<std::size_t>(i)].value; }
  void set(int i, double v) { vars_[static_cast<std::size_t>(i)].value = v; }
  const std::string& name(int i) const { return vars_[static_cast<std::size_t>(i)].name; }
  void presetOnce();

 private:
  struct Var {
    std::string name;
    std::string key;  // the name upper-cased
    double value;
  };
  std::vector<Var> vars_;
  bool preset_ = false;
};

class VkMenuLexer {
 public:
  VkMenuLexer(VkMenuSource& source, VkLayoutVars& vars) : src_(source), vars_(vars) {}
  // The next token (Vkzlook): fills tok.
  void next(VkToken& tok);
  // The pending note ("NOTE: x looks like X, but uses different case.\n").
  const std::string& note() const { return note_; }

 private:
  void identifier(int c, VkToken& tok);
  void number(int c, VkToken& tok, bool allReal);
  void string(VkToken& tok);
  bool include();

  VkMenuSource& src_;
  VkLayoutVars& vars_;
  bool bound_ = false;
  std::string note_;
};

}  // namespace wr
