// tests/session/menu_callbacks_test.cpp: every callback that the built-in
// menu description names is registered once the program has registered and
// the framework has installed its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "session_fixture.h"
#include "ui/framework/base/events.h"
#include "ui/framework/menu/builtin_menu.h"
#include "ui/framework/menu/menu_codes.h"
#include "ui/framework/menu/menu_parse.h"
#include "ui/framework/menu/menu_record.h"

namespace wr::test {
namespace {

class MenuCallbacksTest : public SessionTest {};

TEST_F(MenuCallbacksTest, EveryCallbackTheBuiltInMenuNamesIsRegistered) {
  // As the framework's start registers its own.
  VkCbkBuiltins();
  VkDebugRegister();
  VkMenuRecorder rec;
  ASSERT_NE(vkMenuParseLines(rec.mainWindow(), rec, kVkBuiltinMenu), nullptr);
  std::set<std::string> names;
  std::vector<VkMenuItem*> pending{rec.root()};
  while (!pending.empty()) {
    VkMenuItem* item = pending.back();
    pending.pop_back();
    for (int code = kVkAttrCbkAcc; code <= kVkAttrCbkUpd; ++code) {
      if (const VkAttrValue* v = rec.attrib(item, code); v != nullptr && !v->text.empty())
        names.insert(v->text);
    }
    for (VkMenuItem* c = rec.firstChild(item); c != nullptr; c = rec.nextSibling(c))
      pending.push_back(c);
  }
  EXPECT_GE(names.size(), 24u);
  EXPECT_TRUE(names.count("PCINIT") && names.count("PCEXIT") && names.count("DACSET") &&
              names.count("EFCLST"));
  for (const std::string& name : names)
    EXPECT_NE(VkCbkFind(name), nullptr) << name << " is not registered";
}

}  // namespace
}  // namespace wr::test
