// ui/framework/menu/menu_parse.h: the parser of the menu-description
// language: the grammar with the action of every rule, the checks made while
// an attribute is set (VkAttrSet), the table of legal parent and child types
// (LegalMenuChild), labelled sections with RefCopy and RefJump, include
// files, layout variables, and the fatal error report (VkMenuError).
//
// Every error of a description is fatal: it is shown (message box hook,
// standard output or error as the message says) and the program ends through
// ENDPRG with exit code 1. A jump reference that no later section resolves is
// an error too, and so is a description that includes itself.
//
// State: one parser per parse (references, variables, file stack), freed at
// its end; the run-wide help flags of menu_hooks.h. Units: none (files are
// read through the hooks).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <array>
#include <vector>

#include "ui/framework/menu/menu_builder.h"
#include "ui/framework/menu/menu_lex.h"

namespace wr {

// The whole parse into the builder under the main window (whose parent is
// the root): the file named by the start-up argument MENUFILE, or the
// built-in description when it is not given or cannot be opened. Gives the
// menu bar; a description without one ends the program (exit code 1, no
// message).
VkMenuItem* VkMenuParse(VkMenuItem* mainWindow, VkMenuBuilder& builder);
// The same on a description held in memory (read as the file "path"), or on
// a table of line texts ended by a null entry (read as the built-in text).
VkMenuItem* vkMenuParseText(VkMenuItem* mainWindow, VkMenuBuilder& builder, std::string text,
                            std::string path);
VkMenuItem* vkMenuParseLines(VkMenuItem* mainWindow, VkMenuBuilder& builder, const char* const* lines);

// 1 when an item of the child type may stand under an item of the parent
// type; else shows why (message box "Error in menu file", after a beep) and
// gives 0.
int LegalMenuChild(int parentType, int childType);

// Item type of the declaration while the attributes of a reference are read.
constexpr int kVkRefItemType = -99;

class VkMenuParser {
 public:
  VkMenuParser(VkMenuBuilder& builder, VkMenuItem* mainWindow, VkMenuSource& source);
  VkMenuParser(const VkMenuParser&) = delete;
  VkMenuParser& operator=(const VkMenuParser&) = delete;

  // Parses the whole description; gives the menu bar.
  VkMenuItem* parse();

  // VkAttrSet: applies one attribute to the item after checking its value
  // kind; declType is the declaration's item type (kVkRefItemType: store the
  // value on the current reference instead), declValueType its value type
  // for an input field. 1 done, 0 refused (the message has been shown).
  int VkAttrSet(const VkAttrValue& value, int declType, int declValueType, VkMenuItem* item);

  // VkMenuError: reports a fatal error of the description (text may be
  // empty: the location alone) and ends the program with exit code 1.
  [[noreturn]] void VkMenuError(std::string_view text);

 private:
  struct Ref {
    bool jump = false;
    std::string label;
    VkMenuItem* item = nullptr;   // the item the reference stands on
    VkMenuItem* place = nullptr;  // a copy's placeholder among its children
    int line = 0;
    std::vector<VkAttrValue> attrs;
    bool done = false;
  };

  const VkToken& peek(std::size_t k = 0);
  VkToken take();
  VkToken expect(VkTok kind);
  bool peekKeyword(VkKwClass cls, std::size_t k = 0);
  [[noreturn]] void syntaxError() { VkMenuError("syntax error"); }
  void deeper();

  void declaration();
  void menuHead();
  void block();
  void entry();
  void item();
  void reference();
  void section();
  void finishSection(const std::string& label, const std::vector<Ref*>& copies);
  void include();
  void assignment();
  void attributes();
  void attribute();
  std::vector<std::string> labelForm();
  double expression();
  double term();
  VkBound bound();

  // The first child of the type whose label equals the label ignoring case.
  VkMenuItem* childOf(VkMenuItem* parent, int type, std::string_view label) const;
  void countItems(long n);
  VkMenuItem* make(VkMenuItem* parent, int type, int valueType, const std::vector<std::string>& labels);
  VkMenuItem* wrapperFor(VkMenuItem* host, int copiedType, bool forCopy);
  void applyRefAttrs(const Ref& ref, int type, int valueType, VkMenuItem* item);
  void show(std::string_view text);
  bool isDefineListIdent(const std::string& ident) const;

  VkMenuBuilder& b_;
  VkMenuSource& src_;
  VkLayoutVars vars_;
  VkMenuLexer lex_;
  std::array<VkToken, 4> ring_;  // tokens read ahead
  std::size_t head_ = 0;
  std::size_t ahead_ = 0;
  int depth_ = 0;
  long items_ = 0;  // items made, copies included

  VkMenuItem* root_;
  VkMenuItem* main_;
  VkMenuItem* curParent_;
  VkMenuItem* curItem_ = nullptr;
  int curType_ = -1;
  int curValueType_ = 0;
  VkMenuItem* menuBar_ = nullptr;
  bool menuBarHasPrompt_ = false;

  bool inSection_ = false;
  VkMenuItem* sectionFirst_ = nullptr;
  VkMenuItem* sectionWrapper_ = nullptr;
  int sectionFirstType_ = -1;
  int sectionFirstValueType_ = 0;

  std::vector<std::unique_ptr<Ref>> refs_;
  Ref* curRef_ = nullptr;
  std::unordered_set<VkMenuItem*> wrappers_;
  std::unordered_map<VkMenuItem*, std::vector<std::string>> listIdents_;
};

}  // namespace wr
