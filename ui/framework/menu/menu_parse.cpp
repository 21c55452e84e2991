// ui/framework/menu/menu_parse.cpp: the parser of the menu-description
// language.
#include "ui/framework/menu/menu_parse.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "common/text_helpers.h"
#include "platform/fixed_text.h"
#include "ui/framework/menu/builtin_menu.h"

namespace wr {

namespace {

// Attributes written on a RefCopy wait in its Ref until the section is built; the 21st on one
// reference is refused.
constexpr int kMaxRefAttrs = 20;
// One limit for nested blocks and nested expression terms together, as both recurse on the native
// stack. Level 500 is accepted, level 501 ends the parse.
constexpr int kMaxDepth = 500;
// Has to be checked before VkAttrSet fills valueTypes by index.
constexpr int kMaxTypes = 10;
// Items a description may make, copies included: far above any real menu,
// low enough that sections copied into copies cannot exhaust the memory.
constexpr long kMaxItems = 200000;

bool oneOf(int v, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

// The parent types under which a child type may stand; nullptr for the
// types that stand under nothing.
const std::vector<int>* legalParents(int child) {
  static const std::vector<int> dialog = {kVkFixedmenu, kVkMenuBar,      kVkMenuButton,
                                          kVkOptionButton, kVkPullDown, kVkPushButton};
  static const std::vector<int> attDialog = {kVkOptionButton, kVkPushButton};
  static const std::vector<int> menu = {kVkFixedmenu, kVkMenuBar, kVkPullDown};
  static const std::vector<int> mainWindow = {kVkMainWindow};
  static const std::vector<int> optionMenu = {kVkOptionMenu};
  static const std::vector<int> pushButton = {kVkAttDialogBox, kVkDialogBox, kVkLabel,     kVkOptionButton,
                                              kVkPullDown,     kVkRadioButton, kVkSelection, kVkToolBar};
  static const std::vector<int> radioBox = {kVkRadioBox};
  static const std::vector<int> separator = {kVkAttDialogBox, kVkDialogBox,    kVkFixedmenu,  kVkLabel,
                                             kVkOptionButton, kVkPullDown,     kVkRadioButton, kVkSelection};
  static const std::vector<int> root = {kVkRoot};
  static const std::vector<int> field = {kVkAttDialogBox, kVkDialogBox,   kVkLabel,
                                         kVkOptionButton, kVkRadioButton, kVkSelection};
  // The lookup runs from child to parents: kVkPullDown yields the menu list, which holds
  // kVkMenuBar, so a pull-down may stand in a menu bar. A new item type needs a case here, or
  // LegalMenuChild reports it as unknown.
  switch (child) {
    case kVkAttDialogBox: return &attDialog;
    case kVkDialogBox: return &dialog;
    case kVkFixedmenu:
    case kVkMenuButton:
    case kVkPullDown: return &menu;
    case kVkMenuBar:
    case kVkToolBar: return &mainWindow;
    case kVkOptionButton: return &optionMenu;
    case kVkPushButton: return &pushButton;
    case kVkRadioButton: return &radioBox;
    case kVkSeparator: return &separator;
    case kVkOmbraDbs:
    case kVkOmbraJnl: return &root;
    case kVkFinalButtons:
    case kVkInputField:
    case kVkLabel:
    case kVkListBox:
    case kVkMatrix:
    case kVkMListBox:
    case kVkOptionMenu:
    case kVkPFListBox:
    case kVkRadioBox:
    case kVkSelection:
    case kVkSlider:
    case kVkTextEdit:
    case kVkToggleButton: return &field;
    default: return nullptr;
  }
}

// Shows the message and returns. Stopping the parse is left to VkMenuError, so a caller that only
// shows an error must also report failure to its own caller.
void showError(std::string_view text) {
  menuHooks().beep(440, 100);
  menuHooks().errorBox("Error in menu file", text);
}

// An input field is named by its value type in messages, every other item by its item type.
std::string declName(int type, int valueType) {
  return std::string(type == kVkInputField ? VkValueTypeName(valueType) : VkItemTypeName(type));
}

// Matches without regard to case and returns 0 for an unknown word, so no value type in the table
// may have the code 0.
int valueTypeOf(std::string_view word) {
  static const std::pair<std::string_view, int> kTypes[] = {
      {"NAME", kVkName}, {"DIRNAME", kVkDirname}, {"FILENAME", kVkFilename}, {"INTEGER", kVkInteger},
      {"REAL", kVkReal}, {"DOUBLE", kVkDouble},   {"TEXT", kVkTextType}};
  for (const auto& [name, type] : kTypes) {
    if (vkSameIgnoringCase(word, name)) return type;
  }
  return 0;
}

}  // namespace

// Returns 1 silently when the pair is allowed; otherwise shows the reason and returns 0. Callers
// then pass an empty text to VkMenuError, so that the reason is not shown twice.
int LegalMenuChild(int parentType, int childType) {
  const std::vector<int>* parents = legalParents(childType);
  std::string text;
  if (parents == nullptr) {
    text = "Unknown menuitem: " + std::string(VkItemTypeName(childType)) + "  Number: " +
           std::to_string(childType) + "\n" + "identified in routine: LegalMenuChild\n";
  } else if (std::find(parents->begin(), parents->end(), parentType) != parents->end()) {
    return 1;
  }
  // Appended, not assigned: for an unknown child type the box shows both the type number and the
  // refused parent.
  text += std::string(VkItemTypeName(childType)) + " cannot be a child of: " +
          std::string(VkItemTypeName(parentType)) + "\n";
  showError(text);
  return 0;
}

// ---------------------------------------------------------------- entries

VkMenuItem* VkMenuParse(VkMenuItem* mainWindow, VkMenuBuilder& builder) {
  // A MENUFILE argument that is absent, empty or names a file that cannot be opened leads to the
  // built-in description without any message.
  const VkMenuHooks& h = menuHooks();
  const std::optional<std::string> file = h.argGet("MENUFILE");
  if (file && !file->empty()) {
    if (auto stream = h.open(*file)) {
      VkMenuSource source(nullptr);
      source.push(*file, std::move(stream));
      // The parser is a temporary, so layout variables and pending references end with this call.
      // What is returned is the menu bar made through the builder.
      return VkMenuParser(builder, mainWindow, source).parse();
    }
  }
  return vkMenuParseLines(mainWindow, builder, kVkBuiltinMenu);
}

// The path only names the text for the source, which hands it to error messages; nothing is opened
// under it here.
VkMenuItem* vkMenuParseText(VkMenuItem* mainWindow, VkMenuBuilder& builder, std::string text,
                            std::string path) {
  VkMenuSource source(nullptr);
  source.push(std::move(path), vkMenuTextStream(std::move(text)));
  return VkMenuParser(builder, mainWindow, source).parse();
}

VkMenuItem* vkMenuParseLines(VkMenuItem* mainWindow, VkMenuBuilder& builder, const char* const* lines) {
  VkMenuSource source(lines);
  return VkMenuParser(builder, mainWindow, source).parse();
}

// ---------------------------------------------------------------- parser

VkMenuParser::VkMenuParser(VkMenuBuilder& builder, VkMenuItem* mainWindow, VkMenuSource& source)
    : b_(builder),
      src_(source),
      lex_(source, vars_),
      root_(builder.parent(mainWindow)),
      main_(mainWindow),
      curParent_(mainWindow) {}

// Returns the token k places ahead and scans just as many as are missing. k must stay below the
// ring size, or a token not yet taken would be overwritten. The reference points into the ring, so
// it must not be used once take() has moved that token out.
const VkToken& VkMenuParser::peek(std::size_t k) {
  while (ahead_ <= k) {
    lex_.next(ring_[(head_ + ahead_) % ring_.size()]);
    ++ahead_;
  }
  return ring_[(head_ + k) % ring_.size()];
}

VkToken VkMenuParser::take() {
  // Makes sure the ring holds a token, so take() also works without an earlier peek().
  peek();
  VkToken t = std::move(ring_[head_]);
  head_ = (head_ + 1) % ring_.size();
  --ahead_;
  return t;
}

// Callers use the returned token without testing it, so they rely on syntaxError not coming back.
VkToken VkMenuParser::expect(VkTok kind) {
  if (peek().kind != kind) syntaxError();
  return take();
}

bool VkMenuParser::peekKeyword(VkKwClass cls, std::size_t k) {
  const VkToken& t = peek(k);
  // The keyword pointer is read only after the kind is known, because it may be null in other
  // tokens.
  return t.kind == VkTok::Keyword && t.keyword->cls == cls;
}

// Each call needs a matching --depth_ on the way out; block() and term() do this themselves. Error
// paths skip it because they do not resume the parse.
void VkMenuParser::deeper() {
  if (++depth_ > kMaxDepth) VkMenuError("yacc stack overflow");
}

// Builds one message from the scanner's note on letter case, the text and the position, shows it
// and ends the program. The text is empty when the cause has been shown already. Code after a call
// assumes that it does not return. The line is only near the error, as the scanner may have read
// ahead.
void VkMenuParser::VkMenuError(std::string_view text) {
  std::string msg = lex_.note();
  if (!text.empty()) msg += std::string(text) + "\n";
  msg += "Error near line " + std::to_string(src_.line());
  if (src_.inFile()) {
    msg += " in " + src_.path() + "\n" + src_.includeChain();
  } else if (src_.readsBuiltin()) {
    msg += " in menu description (C source)\n";
  } else {
    msg += "\n";
  }
  showError(msg);
  ENDPRG(1);
}

void VkMenuParser::show(std::string_view text) { showError(text); }

// Expects a program label and a colon, at most one journal item, then declarations up to the end
// of the input. References are resolved as their sections are met; what is left of the jumps is
// judged at the end.
VkMenuItem* VkMenuParser::parse() {
  const VkToken label = expect(VkTok::Name);
  b_.setProgramLabel(label.text);
  expect(VkTok::Colon);
  if (peekKeyword(VkKwClass::OmbraDbs) || peekKeyword(VkKwClass::OmbraJnl)) {
    const VkToken t = take();
    const int type = t.keyword->code;
    b_.setJournalKind(type == kVkOmbraDbs ? 1 : 0);
    // Made under the parent of the main window. make() does no legality check, and the item
    // becomes the target of the attributes that follow.
    curItem_ = make(root_, type, 0, {});
    curType_ = type;
    curValueType_ = 0;
    attributes();
  }
  // At least one declaration is required: when the input ends right after the head, declaration()
  // meets the End token and reports a syntax error.
  do {
    declaration();
  } while (peek().kind != VkTok::End);

  // A jump is resolved only by a section that follows it, so one still open here names either no
  // section or one that stood before the jump.
  for (const auto& r : refs_) {
    if (r->jump && !r->done) {
      VkMenuError("There is no section after RefJump to: " + r->label + " at approx. line number " +
                  std::to_string(r->line) + "\n");
    }
  }
  if (menuBar_ == nullptr) ENDPRG(1);
  return menuBar_;
}

void VkMenuParser::declaration() {
  const VkToken& t = peek();
  if (t.kind == VkTok::Keyword) {
    switch (t.keyword->cls) {
      case VkKwClass::MenuBar:
      case VkKwClass::PopUp:
        menuHead();
        block();
        return;
      case VkKwClass::DefineList: {
        take();
        const VkToken s = expect(VkTok::String);
        curItem_ = make(root_, kVkDefineList, 0, {s.text});
        curType_ = kVkDefineList;
        curValueType_ = 0;
        attributes();
        return;
      }
      case VkKwClass::ToolBar: {
        take();
        const VkToken s = expect(VkTok::String);
        // A tool bar with the same label is opened again instead of made twice, so several
        // declarations can add to it.
        VkMenuItem* found = childOf(main_, kVkToolBar, s.text);
        curItem_ = found != nullptr ? found : make(main_, kVkToolBar, 0, {s.text});
        curType_ = kVkToolBar;
        curValueType_ = 0;
        attributes();
        block();
        return;
      }
      default:
        syntaxError();
    }
  }
  if (t.kind == VkTok::Include) {
    include();
  } else if (t.kind == VkTok::Name && peek(1).kind == VkTok::Colon) {
    section();
  } else if (t.kind == VkTok::Name || t.kind == VkTok::Variable) {
    assignment();
  } else {
    syntaxError();
  }
}

void VkMenuParser::menuHead() {
  const VkToken head = take();
  if (head.keyword->cls == VkKwClass::MenuBar) {
    // There is one menu bar per parse. A later MenuBar reopens it and moves the current parent
    // back beside it, wherever the parser stood before.
    if (menuBar_ != nullptr) {
      curItem_ = menuBar_;
      curParent_ = b_.parent(menuBar_);
    } else {
      if (!LegalMenuChild(b_.type(curParent_), kVkMenuBar)) VkMenuError("");
      menuBar_ = make(curParent_, kVkMenuBar, 0, {});
      curItem_ = menuBar_;
    }
    curType_ = kVkMenuBar;
  } else {
    // PopUp creates nothing: its attributes go to the current item.
    curType_ = curItem_ != nullptr ? b_.type(curItem_) : kVkMenuBar;
  }
  curValueType_ = 0;
  if (peek().kind == VkTok::String) {
    const VkToken s = take();
    // The string after PopUp also becomes the label of the menu bar, if there is one; without a
    // menu bar it is dropped.
    if (menuBar_ != nullptr) {
      b_.setLabel(menuBar_, {s.text});
      // The default prompt is given once and only if none was set before, so a second labelled
      // MenuBar keeps an earlier prompt. Attributes are read after this and can still replace the
      // default.
      if (!menuBarHasPrompt_) {
        VkAttrValue prompt;
        prompt.code = kVkAttrPrompt;
        prompt.kind = kVkValList;
        prompt.list = {"# "};
        b_.setAttrib(menuBar_, prompt);
        menuBarHasPrompt_ = true;
      }
    }
  }
  attributes();
}

// Reads the entries between braces as children of the current item, then steps back to the parent.
// An empty pair of braces is a syntax error.
void VkMenuParser::block() {
  expect(VkTok::LBrace);
  deeper();
  if (curItem_ != nullptr) curParent_ = curItem_;
  if (peek().kind == VkTok::RBrace) syntaxError();
  while (peek().kind != VkTok::RBrace) entry();
  take();
  // The wrapper made for a dialog is left together with the dialog.
  if (VkMenuItem* up = b_.parent(curParent_); up != nullptr) {
    // For a dialog written in a menu bar the tree is bar, wrapper button, dialog. Closing the
    // dialog goes up to the wrapper, finds it in wrappers_ and goes on to the bar; otherwise the
    // next entry would land inside the wrapper.
    curParent_ = up;
    if (wrappers_.count(up) != 0) {
      if (VkMenuItem* above = b_.parent(up); above != nullptr) curParent_ = above;
    }
  }
  --depth_;
}

void VkMenuParser::entry() {
  const VkToken& t = peek();
  switch (t.kind) {
    // item() stops after the attributes, so the braces following an item arrive here as an entry
    // of their own. block() then uses curItem_, the item just made or found, as the parent.
    case VkTok::LBrace:
      block();
      return;
    case VkTok::Include:
      include();
      return;
    case VkTok::Name:
    case VkTok::Variable:
      assignment();
      return;
    case VkTok::Keyword:
      switch (t.keyword->cls) {
        case VkKwClass::Item:
          item();
          return;
        case VkKwClass::RefCopy:
        case VkKwClass::RefJump:
          reference();
          return;
        default:
          break;
      }
      break;
    default:
      break;
  }
  syntaxError();
}

// Looks at direct children only and returns the first of the given type whose label matches with
// case ignored.
VkMenuItem* VkMenuParser::childOf(VkMenuItem* parent, int type, std::string_view label) const {
  for (VkMenuItem* c = b_.firstChild(parent); c != nullptr; c = b_.nextSibling(c)) {
    if (b_.type(c) == type && vkSameIgnoringCase(b_.label(c), label)) return c;
  }
  return nullptr;
}

// Counts items, placeholders and copies over the whole parse. make() counts before creating; a
// copied tree is counted afterwards, when its size is known.
void VkMenuParser::countItems(long n) {
  items_ += n;
  if (items_ > kMaxItems) VkMenuError("Too many menu items. At most " + std::to_string(kMaxItems) + " are allowed.");
}

// Never returns null to its callers. It does not ask LegalMenuChild, so a caller placing an item
// written in the description must do that first.
VkMenuItem* VkMenuParser::make(VkMenuItem* parent, int type, int valueType,
                               const std::vector<std::string>& labels) {
  countItems(1);
  VkMenuItem* item = b_.newItem(parent, type, valueType, labels);
  if (item == nullptr) VkMenuError("");
  return item;
}

void VkMenuParser::item() {
  const VkToken t = take();
  const VkKeyword& kw = *t.keyword;
  const int type = kw.code;
  const int valueType = kw.valueType;
  std::vector<std::string> labels;
  // The label is optional to the grammar; whether the type demands or forbids one is decided
  // below.
  if (peek().kind == VkTok::String || peek().kind == VkTok::LParen) labels = labelForm();

  if (type == kVkFixedmenu || type == kVkSlider) {
    VkMenuError("The menu item " + std::string(kw.word) + " is not yet implemented");
  }
  const std::string name = declName(type, valueType);
  if (oneOf(type, {kVkAttDialogBox, kVkFinalButtons, kVkSeparator})) {
    if (!labels.empty()) VkMenuError(name + " cannot have a label.\n");
  } else if (type != kVkMenuBar && labels.empty()) {
    VkMenuError(name + " must have a label.\n");
  }
  curType_ = type;
  curValueType_ = valueType;
  // A pull-down already present under this parent is extended, not repeated. labels.front() relies
  // on the check above that a label was given.
  if (type == kVkPullDown) {
    if (VkMenuItem* found = childOf(curParent_, kVkPullDown, labels.front()); found != nullptr) {
      curItem_ = found;
      attributes();
      return;
    }
  }
  // Tests the parent as written, before any wrapper exists. That is why dialogs list menu bars and
  // pull-downs among their parents although a button is put in between.
  if (!LegalMenuChild(b_.type(curParent_), type)) VkMenuError("");
  VkMenuItem* parent = curParent_;
  VkMenuItem* wrapper = nullptr;
  // A dialog needs a button to open it. Directly in a menu bar it gets a menu button, in a
  // pull-down a push button; under an option or push button it stands without a wrapper.
  if (type == kVkDialogBox &&
      !oneOf(b_.type(curParent_), {kVkMenuButton, kVkOptionButton, kVkPushButton, kVkRadioButton})) {
    wrapper = make(curParent_, b_.type(curParent_) == kVkMenuBar ? kVkMenuButton : kVkPushButton, 0, {});
    wrappers_.insert(wrapper);
    parent = wrapper;
  }
  curItem_ = make(parent, type, valueType, labels);
  // The first item made in a section is the one that other references copy and that jumps lead to.
  // Its written type is kept for the attributes waiting on the references.
  if (inSection_ && sectionFirst_ == nullptr) {
    sectionFirst_ = curItem_;
    sectionWrapper_ = wrapper;
    sectionFirstType_ = type;
    sectionFirstValueType_ = valueType;
  }
  attributes();
}

// Makes the button that a copied dialog needs under this host, or returns nullptr when none is
// needed. With forCopy the host may be a button that reference() already made: a menu button then
// gets no second wrapper, while an option menu gets an option button.
VkMenuItem* VkMenuParser::wrapperFor(VkMenuItem* host, int copiedType, bool forCopy) {
  if (copiedType != kVkDialogBox) return nullptr;
  const int ht = b_.type(host);
  // Stands for no wrapper, so item type codes must not be negative.
  int wt = -1;
  if (forCopy && ht == kVkOptionMenu) {
    wt = kVkOptionButton;
  } else if (ht == kVkMenuBar) {
    wt = kVkMenuButton;
  } else if (!oneOf(ht, {kVkOptionButton, kVkPushButton, kVkRadioButton}) && (!forCopy || ht != kVkMenuButton)) {
    wt = kVkPushButton;
  }
  return wt < 0 ? nullptr : make(host, wt, 0, {});
}

// Records a RefCopy or RefJump for a section that comes later. A jump only remembers its button; a
// copy also reserves its position among its siblings and collects attributes.
void VkMenuParser::reference() {
  const VkToken head = take();
  const VkToken typeTok = take();
  if (typeTok.kind != VkTok::Keyword || typeTok.keyword->cls != VkKwClass::Item) syntaxError();
  const VkToken label = expect(VkTok::Name);
  auto ref = std::make_unique<Ref>();
  ref->label = label.text;
  ref->line = src_.line();
  if (head.keyword->cls == VkKwClass::RefJump) {
    const int pt = b_.type(curParent_);
    if (!oneOf(pt, {kVkOptionButton, kVkPushButton, kVkRadioButton})) {
      menuHooks().out("Cannot set a RefJump on a menuitem of type: " + std::string(VkItemTypeName(pt)) + "\n");
      VkMenuError("");
    }
    ref->jump = true;
    ref->item = curParent_;
    refs_.push_back(std::move(ref));
    return;
  }
  VkMenuItem* wrapper = wrapperFor(curParent_, typeTok.keyword->code, false);
  ref->item = wrapper != nullptr ? wrapper : curParent_;
  countItems(1);
  // The placeholder keeps the position until finishSection puts the real item there, however many
  // siblings are added meanwhile.
  ref->place = b_.newPlaceholder(ref->item);
  // The raw pointer stays valid after the move into refs_, because only the owning pointer moves
  // and not the Ref itself.
  curRef_ = ref.get();
  refs_.push_back(std::move(ref));
  const int savedType = curType_;
  // Under this type VkAttrSet stores the attributes in curRef_ instead of setting them on an item.
  // The former type and the null pointer must be restored afterwards.
  curType_ = kVkRefItemType;
  attributes();
  curType_ = savedType;
  curRef_ = nullptr;
}

void VkMenuParser::section() {
  const VkToken label = take();
  take();  // ':'
  // Collected before the block is read, so a RefCopy inside the section is not among them. The
  // first entry is the place where the section is really built.
  std::vector<Ref*> copies;
  for (const auto& r : refs_) {
    if (!r->jump && !r->done && r->label == label.text) copies.push_back(r.get());
  }
  if (copies.empty()) VkMenuError("There is no RefCopy to: " + label.text + "\n");
  inSection_ = true;
  sectionFirst_ = nullptr;
  sectionWrapper_ = nullptr;
  // block() takes curItem_ as the parent, so the section grows directly under the item of its
  // first RefCopy.
  curItem_ = copies.front()->item;
  block();
  inSection_ = false;
  finishSection(label.text, copies);
}

// Replays the attributes kept on a reference, now checked against the type of the section's first
// item. A refusal ends the parse.
void VkMenuParser::applyRefAttrs(const Ref& ref, int type, int valueType, VkMenuItem* item) {
  for (const VkAttrValue& a : ref.attrs) {
    if (!VkAttrSet(a, type, valueType, item)) {
      menuHooks().err("Cannot set attribute from Ref: " + ref.label + " at approx. line number " +
                      std::to_string(ref.line) + "\n");
      VkMenuError("");
    }
  }
}

// With three RefCopies to one label, the section already stands at the first, and the loop copies
// its tree to the second and third. Then placeholders give way to the items, reference attributes
// are set and waiting jumps are connected.
void VkMenuParser::finishSection(const std::string& label, const std::vector<Ref*>& copies) {
  VkMenuItem* first = sectionFirst_;
  // Null when the section made no item, for example when it held only assignments; there is then
  // nothing to copy or place.
  if (first != nullptr) {
    for (std::size_t i = 1; i < copies.size(); ++i) {
      Ref& r = *copies[i];
      VkMenuItem* wrapper = wrapperFor(r.item, sectionFirstType_, true);
      std::unordered_map<VkMenuItem*, VkMenuItem*> copied;
      // The callback notes the copy of each original, so that references into the old tree can be
      // moved to the new one.
      VkMenuItem* copy = b_.copyTree(first, wrapper != nullptr ? wrapper : r.item,
                                     [&copied](VkMenuItem* o, VkMenuItem* c) { copied[o] = c; });
      if (copy == nullptr) VkMenuError("");
      countItems(static_cast<long>(copied.size()));
      // References inside the copied section are honoured in the copy too.
      const std::size_t n = refs_.size();
      // The bound is fixed beforehand because the loop appends to refs_; the new duplicates must
      // not be visited again for this copy. p refers to the Ref itself and so survives growth of
      // the vector.
      for (std::size_t k = 0; k < n; ++k) {
        const Ref& p = *refs_[k];
        const auto it = copied.find(p.item);
        // Only open references whose item lies inside the copied tree are repeated. Each duplicate
        // is bound to the copied item and placeholder and is resolved by its own later section.
        if (p.done || it == copied.end()) continue;
        auto dup = std::make_unique<Ref>(p);
        dup->item = it->second;
        if (p.place != nullptr) {
          const auto pl = copied.find(p.place);
          dup->place = pl != copied.end() ? pl->second : nullptr;
        }
        refs_.push_back(std::move(dup));
      }
      applyRefAttrs(r, sectionFirstType_, sectionFirstValueType_, copy);
      b_.place(r.place, wrapper != nullptr ? wrapper : copy);
    }
    b_.place(copies.front()->place, sectionWrapper_ != nullptr ? sectionWrapper_ : first);
    // Set only after all copies are made; earlier, the attributes of the first reference would
    // have gone into the tree that the others are copied from.
    applyRefAttrs(*copies.front(), sectionFirstType_, sectionFirstValueType_, first);
  }
  for (Ref* r : copies) r->done = true;
  // Runs after copying, so jumps repeated inside copies are found too. All of them lead to the
  // section built first, not to a copy, and only a dialog can be their target.
  for (const auto& r : refs_) {
    if (!r->jump || r->done || r->label != label) continue;
    if (first == nullptr || sectionFirstType_ != kVkDialogBox) VkMenuError("RefJump can only refer to a DialogBox");
    b_.setJump(r->item, first);
    r->done = true;
  }
  sectionFirst_ = nullptr;
  sectionWrapper_ = nullptr;
}

void VkMenuParser::include() {
  take();
  const VkToken name = expect(VkTok::String);
  const VkMenuHooks& h = menuHooks();
  // An unset variable counts as empty, so its candidate becomes a path starting with a slash.
  const auto envOf = [&h](std::string_view var) { return h.env(var).value_or(""); };
  const std::string candidates[] = {envOf("OMBRA_WRK") + "/" + name.text,
                                    envOf("OMBRA_MAIN") + "/inc/" + name.text,
                                    envOf("OMBRA_OFF") + "/inc/" + name.text};
  std::unique_ptr<VkMenuStream> stream;
  std::string path;
  // The first candidate that opens wins, in the order work, main, office directory as listed
  // above. path keeps that candidate for the test and the push below.
  for (const std::string& c : candidates) {
    path = c;
    if ((stream = h.open(c)) != nullptr) break;
  }
  if (stream == nullptr) VkMenuError("Cannot open menu file: " + name.text);
  // Must be asked before the push, since afterwards the path would count as open in any case.
  if (src_.isOpen(path)) VkMenuError("Menu file includes itself: " + name.text);
  // The next token comes from the included text. The ring is empty here; a token read past the
  // name would be handled before that text.
  src_.push(path, std::move(stream));
}

// The value is worked out before a new name is created, so a variable cannot appear in its own
// first assignment.
void VkMenuParser::assignment() {
  const VkToken target = take();
  expect(VkTok::Equals);
  const double v = expression();
  if (target.kind == VkTok::Variable) {
    vars_.set(target.index, v);
    return;
  }
  if (target.kind != VkTok::Name) syntaxError();
  const int index = vars_.create(target.text, v);
  if (index < 0) VkMenuError("Too many variables. Cannot create " + target.text + "\n");
  // A token read ahead before the variable existed names it all the same.
  for (std::size_t k = 0; k < ahead_; ++k) {
    VkToken& t = ring_[(head_ + k) % ring_.size()];
    if (t.kind == VkTok::Name && vkSameIgnoringCase(t.text, target.text)) {
      t.kind = VkTok::Variable;
      t.index = index;
    }
  }
}

// ---------------------------------------------------------------- values

std::vector<std::string> VkMenuParser::labelForm() {
  std::vector<std::string> texts;
  if (peek().kind == VkTok::String) {
    texts.push_back(take().text);
    return texts;
  }
  // Either form yields at least one text, which lets item() use labels.front().
  expect(VkTok::LParen);
  texts.push_back(expect(VkTok::String).text);
  while (peek().kind == VkTok::Comma) {
    take();
    texts.push_back(expect(VkTok::String).text);
  }
  expect(VkTok::RParen);
  return texts;
}

// Works from left to right: 10 - 3 - 2 gives 7, then 5. One token past the last term is read to
// see that the sum ends.
double VkMenuParser::expression() {
  double v = term();
  while (peek().kind == VkTok::Plus || peek().kind == VkTok::Minus) {
    const bool plus = take().kind == VkTok::Plus;
    const double r = term();
    v = plus ? v + r : v - r;
  }
  return v;
}

// A sign belongs to the next term only: for -2 + 5 this returns -2 and expression() adds 5, giving
// 3. Numbers and variables return at once because they did not enter a deeper level.
double VkMenuParser::term() {
  const VkToken t = take();
  double v = 0;
  switch (t.kind) {
    case VkTok::Integer:
    case VkTok::Real:
      return t.number;
    case VkTok::Variable:
      return vars_.value(t.index);
    case VkTok::LParen:
      deeper();
      v = expression();
      expect(VkTok::RParen);
      break;
    case VkTok::Minus:
      deeper();
      v = -term();
      break;
    case VkTok::Plus:
      deeper();
      v = term();
      break;
    default:
      syntaxError();
  }
  --depth_;
  return v;
}

// "[1:5>" gives low 1 with kVkBoundAtLeast and high 5 with kVkBoundLess, so 1 belongs to the range
// and 5 does not. A "*" leaves that side at its defaults.
VkBound VkMenuParser::bound() {
  VkBound b;
  const VkToken low = take();
  switch (low.kind) {
    case VkTok::LowAtLeast:
      b.lowKind = kVkBoundAtLeast;
      b.low = expression();
      break;
    case VkTok::LowGreater:
      b.lowKind = kVkBoundGreater;
      b.low = expression();
      break;
    case VkTok::LowNone:
      break;
    default:
      syntaxError();
  }
  expect(VkTok::Colon);
  if (peek().kind == VkTok::HighNone) {
    take();
    return b;
  }
  b.high = expression();
  // The kind of the upper limit is known only from the closing sign, after its value has been
  // read.
  const VkToken high = take();
  if (high.kind == VkTok::HighAtMost) {
    b.highKind = kVkBoundAtMost;
  } else if (high.kind == VkTok::HighLess) {
    b.highKind = kVkBoundLess;
  } else {
    syntaxError();
  }
  return b;
}

void VkMenuParser::attributes() {
  while (peekKeyword(VkKwClass::Attribute)) attribute();
}

void VkMenuParser::attribute() {
  const int code = take().keyword->code;
  VkAttrValue v;
  v.code = code;
  v.kind = vkAttrWrittenKind(code);
  // A switch takes no argument; writing the keyword turns it on.
  if (vkAttrIsSwitch(code)) {
    v.integer = 1;
  } else {
    switch (v.kind) {
      case kVkValText:
        v.text = expect(VkTok::String).text;
        break;
      case kVkValList:
        v.list = labelForm();
        break;
      case kVkValInteger: {
        // Only a plain integer is accepted. A minus is a token of its own, so a negative value is
        // a syntax error here.
        const long long n = expect(VkTok::Integer).integer;
        v.integer = static_cast<int>(std::min<long long>(n, INT_MAX));
        break;
      }
      case kVkValPair: {
        expect(VkTok::LParen);
        v.column = static_cast<float>(expression());
        expect(VkTok::Comma);
        v.line = static_cast<float>(expression());
        expect(VkTok::RParen);
        break;
      }
      case kVkValBounds:
        // Several bounds need parentheses and commas, while a single one may stand bare.
        if (peek().kind == VkTok::LParen) {
          take();
          v.bounds.push_back(bound());
          while (peek().kind == VkTok::Comma) {
            take();
            v.bounds.push_back(bound());
          }
          expect(VkTok::RParen);
        } else {
          v.bounds.push_back(bound());
        }
        break;
      case kVkValName:
        v.text = expect(VkTok::Name).text;
        break;
      default:
        syntaxError();
    }
  }
  // curType_ decides the target: the current item, or the open reference while reference() reads
  // its attributes.
  if (!VkAttrSet(v, curType_, curValueType_, curItem_)) VkMenuError("");
}

// ---------------------------------------------------------------- VkAttrSet

bool VkMenuParser::isDefineListIdent(const std::string& ident) const {
  // Knows only lists declared earlier in the description and compares with exact case.
  for (const auto& [item, idents] : listIdents_) {
    if (std::find(idents.begin(), idents.end(), ident) != idents.end()) return true;
  }
  return false;
}

// Returns 1 when the attribute was stored or set, and 0 after reporting why not; ending the parse
// is up to the caller. declType is the type as declared, used for checks and messages, and can
// differ from the item's own type.
int VkMenuParser::VkAttrSet(const VkAttrValue& value, int declType, int declValueType, VkMenuItem* item) {
  if (declType == kVkRefItemType) {
    if (curRef_ == nullptr) return 0;
    if (static_cast<int>(curRef_->attrs.size()) >= kMaxRefAttrs) {
      menuHooks().err("Too many attributes on Ref: " + curRef_->label + "\n" + "Only " +
                      std::to_string(kMaxRefAttrs) + " attributes allowed.\n");
      return 0;
    }
    curRef_->attrs.push_back(value);
    return 1;
  }
  const int code = value.code;
  const std::string_view name = vkAttrMessageName(code);
  const auto cannotText = [&] {
    return "The " + std::string(name) + " attribute cannot be used with " + declName(declType, declValueType) + "\n";
  };
  const auto argErrorText = [&] {
    return "Error in the argument for the " + std::string(name) + " attribute in " +
           declName(declType, declValueType) + " declaration\n";
  };
  // These codes cannot be set from a description. Validity is still written further down, directly
  // through the builder.
  if (oneOf(code, {kVkAttrJump, kVkAttrChoice, kVkAttrValidity, kVkAttrValue}) || code < 0 || code >= kVkAttrCount) {
    show("The attribute: " + std::string(name) + ", number: " + std::to_string(code) + " has not been implemented in VkAttrSet\n");
    return 0;
  }
  // Happens when attributes come before any item, such as after a PopUp at the very start.
  if (item == nullptr) {
    show(cannotText());
    return 0;
  }
  if (vkAttrIsSwitch(code)) {
    VkAttrValue on;
    on.code = code;
    on.kind = kVkValInteger;
    on.integer = 1;
    if (!b_.setAttrib(item, on)) {
      show(cannotText());
      return 0;
    }
    // Turning validation on also sets the validity to -1. It goes straight to the builder because
    // VkAttrSet refuses that code.
    if (code == kVkAttrValidate) {
      VkAttrValue valid;
      valid.code = kVkAttrValidity;
      valid.kind = kVkValInteger;
      valid.integer = -1;
      b_.setAttrib(item, valid);
    }
    return 1;
  }
  // The value goes on as given, except for Type, which may become value types.
  VkAttrValue types;
  // Points to the caller's value or to types, which is declared at this level so that it still
  // exists when setAttrib reads it.
  const VkAttrValue* given = &value;
  const VkAttrValue& v = value;
  if (v.kind != vkAttrWrittenKind(code)) {
    show(argErrorText());
    return 0;
  }
  switch (code) {
    case kVkAttrHelpKey:
      vkMenuNoteHelpKey();
      break;
    case kVkAttrCbkHlp:
      vkMenuNoteHelpCallback();
      break;
    case kVkAttrList:
    case kVkAttrNotFromList:
    case kVkAttrUpdateList: {
      // All unknown idents are gathered first, so one message names every one of them.
      std::string missing;
      for (const std::string& ident : v.list) {
        if (!isDefineListIdent(ident)) missing += "There is no List with Ident: " + ident + "\n";
      }
      if (!missing.empty()) {
        show(missing + argErrorText());
        return 0;
      }
      break;
    }
    case kVkAttrType:
      // For a file name field the texts are passed on unchanged, without the limit or the
      // translation into value types.
      if (declType == kVkInputField && declValueType == kVkFilename) break;
      if (static_cast<int>(v.list.size()) > kMaxTypes) {
        show("Too many arguments to Type attribute" + std::string(". Max allowed: ") + std::to_string(kMaxTypes) + "\n");
        return 0;
      } else {
        std::string illegal;
        types = value;
        types.kind = kVkValValueTypes;
        // Entries beyond the written ones stay text: NAME and REAL give kVkName, kVkReal, then
        // kVkTextType in the rest.
        types.valueTypes.fill(kVkTextType);
        for (std::size_t i = 0; i < v.list.size(); ++i) {
          const int t = valueTypeOf(v.list[i]);
          if (t == 0) illegal += "Illegal type specification: " + v.list[i] + "\n";
          types.valueTypes[i] = t;
        }
        given = &types;
        if (!illegal.empty()) {
          show(illegal);
          return 0;
        }
      }
      break;
    default:
      break;
  }
  if (!b_.setAttrib(item, *given)) {
    show(cannotText());
    return 0;
  }
  // Recorded only once the builder has accepted the idents; from here on List, NotFromList and
  // UpdateList may name them.
  if (code == kVkAttrIdent && b_.type(item) == kVkDefineList) listIdents_[item] = v.list;
  // Keeps menuHead() from replacing a written prompt with the default when the menu bar is opened
  // again.
  if (code == kVkAttrPrompt && item == menuBar_) menuBarHasPrompt_ = true;
  return 1;
}

}  // namespace wr
