// tests/database/dialogs/set_menu.h: the Set menu of the built-in menu
// description as plain data: its entries and, for each page dialog, the
// action code of the dialog and its fields, so that the page tests can fill
// the buffer as the framework fills it from the dialog. Kept apart from the
// framework's buffer headers (the menu codes share names with them).
#pragma once

#include <string>
#include <vector>

namespace wr::test {

// A field of a dialog: its Ident, the kind of value the framework keeps
// for it ('L' toggle, 'I' integer, 'R' real, 'D' double, 'T' text or file
// name, 'O' option menu or radio box, 'B' list box), the labels of an
// option field's buttons, and its own ActTxt (a list box's).
struct MenuField {
  std::string ident;
  char kind = 'T';
  std::vector<std::string> options;
  std::string actTxt;
};

// A dialog of the Set menu: the action code without its event suffix
// ("Set+Dis", "Set+Gra+Xax"), the Ident of its menu entry, whether the
// entry carries Validate, its update and accept callbacks, its fields.
struct MenuDialog {
  std::string action;
  std::string ident;
  bool validate = false;
  std::string updateCallback;
  std::string acceptCallback;
  std::vector<MenuField> fields;
};

struct SetMenu {
  std::vector<std::string> entries;       // Idents of the Set menu's entries
  std::vector<std::string> graphEntries;  // of the Graph sub-menu's
  std::vector<MenuDialog> dialogs;
  std::string errors;  // what the parse said
};

SetMenu builtinSetMenu();

}  // namespace wr::test
