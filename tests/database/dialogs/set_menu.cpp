// tests/database/dialogs/set_menu.cpp: the Set menu read from the built-in
// menu description through the recording builder.
#include "set_menu.h"

#include "ui/framework/menu/builtin_menu.h"
#include "ui/framework/menu/menu_hooks.h"
#include "ui/framework/menu/menu_parse.h"
#include "ui/framework/menu/menu_record.h"

namespace wr::test {
namespace {

// Walks the recorded menu tree and copies the Set menu into plain data. builtinSetMenu parses the
// built-in description into a recorder and hands each pull-down labelled "Set" to menu, which
// collects entry Idents, follows sub-menus and turns each dialog box into a MenuDialog through
// fields and acceptCallback. Reader only refers to the recorder, so it must not outlive it; the
// result holds copies and may. Errors raised by the parse end up in the result as text.
struct Reader {
  VkMenuRecorder& rec;

  std::string text(VkMenuItem* item, int code) const {
    const VkAttrValue* v = rec.attrib(item, code);
    if (!v) return {};
    if (v->kind == kVkValList) return v->list.empty() ? std::string() : v->list.front();  // an Ident
    return v->text;
  }
  // Gives the direct children in menu order, which the entry lists and option labels keep.
  std::vector<VkMenuItem*> children(VkMenuItem* item) const {
    std::vector<VkMenuItem*> c;
    for (VkMenuItem* i = rec.firstChild(item); i != nullptr; i = rec.nextSibling(i)) c.push_back(i);
    return c;
  }

  // The fields with an Ident under the item, in tree order.
  void fields(VkMenuItem* item, std::vector<MenuField>& out) const {
    for (VkMenuItem* c : children(item)) {
      const std::string ident = text(c, kVkAttrIdent);
      const int type = rec.type(c);
      if (!ident.empty()) {
        MenuField f{ident, 'T', {}, text(c, kVkAttrActTxt)};
        if (type == kVkToggleButton) {
          f.kind = 'L';
        } else if (type == kVkInputField) {
          const int vt = rec.valueType(c);
          // An input field of another value type counts as text.
          f.kind = vt == kVkInteger ? 'I' : vt == kVkReal ? 'R' : vt == kVkDouble ? 'D' : 'T';
        } else if (type == kVkOptionMenu || type == kVkRadioBox) {
          f.kind = 'O';
          for (VkMenuItem* b : children(c)) {
            // Other children, such as a label, are no choices and are skipped.
            if (rec.type(b) == kVkOptionButton || rec.type(b) == kVkRadioButton) f.options.push_back(rec.label(b));
          }
        } else if (type == kVkListBox) {
          f.kind = 'B';
        }
        out.push_back(f);
      }
      // Descends whether or not the item had an Ident, so fields inside unnamed containers are
      // found too.
      fields(c, out);
    }
  }

  std::string acceptCallback(VkMenuItem* dialog) const {
    for (VkMenuItem* c : children(dialog)) {
      if (rec.type(c) == kVkFinalButtons) return text(c, kVkAttrCbkAcc);
    }
    return {};
  }

  // The entries of a pull-down menu; the dialogs reached from them.
  void menu(VkMenuItem* pullDown, const std::string& action, std::vector<std::string>& entries,
            SetMenu& out) const {
    for (VkMenuItem* c : children(pullDown)) {
      VkMenuItem* item = c;
      // A push button may only wrap the sub-menu or dialog it opens; the Ident and action text are
      // then read from that child.
      if (rec.type(c) == kVkPushButton && rec.firstChild(c)) item = rec.firstChild(c);
      entries.push_back(text(item, kVkAttrIdent));
      if (rec.type(item) == kVkPullDown) {
        // Action texts are joined without a separator, so each brings its own plus: "Set", "+Gra"
        // and "+Xax" give "Set+Gra+Xax". Entries of a nested pull-down go to graphEntries,
        // whatever its label.
        menu(item, action + text(item, kVkAttrActTxt), out.graphEntries, out);
      } else if (rec.type(item) == kVkDialogBox) {
        MenuDialog d{action + text(item, kVkAttrActTxt), text(item, kVkAttrIdent),
                     rec.attrib(item, kVkAttrValidate) != nullptr, text(item, kVkAttrCbkUpd),
                     acceptCallback(item), {}};
        fields(item, d.fields);
        out.dialogs.push_back(d);
      }
    }
  }
};

}  // namespace

SetMenu builtinSetMenu() {
  resetMenuHooksForTest();
  SetMenu out;
  VkMenuHooks h;
  // The hooks append to the local result by reference, so they must be removed before it goes out
  // of scope.
  h.errorBox = [&](std::string_view title, std::string_view t) { out.errors += std::string(title) + ": " + std::string(t); };
  h.err = [&](std::string_view t) { out.errors += t; };
  installMenuHooks(h);
  VkMenuRecorder rec;
  VkMenuItem* bar = vkMenuParseLines(rec.mainWindow(), rec, kVkBuiltinMenu);
  const Reader r{rec};
  for (VkMenuItem* c : r.children(bar)) {
    if (rec.type(c) == kVkPullDown && rec.label(c) == "Set") r.menu(c, r.text(c, kVkAttrActTxt), out.entries, out);
  }
  resetMenuHooksForTest();
  return out;
}

}  // namespace wr::test
