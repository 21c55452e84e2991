// tests/ui/framework/menu/menu_support.h: a fixture that parses
// descriptions through the recording builder with every hook of the
// language captured: messages, the streams, files held in memory, the
// environment and the start-up arguments.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "support/test_support.h"
#include "ui/framework/menu/menu_hooks.h"
#include "ui/framework/menu/menu_parse.h"
#include "ui/framework/menu/menu_record.h"

namespace wr::test {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMenuHooksForTest();
    VkMenuHooks h;
    h.errorBox = [this](std::string_view title, std::string_view text) {
      boxes += std::string(title) + ": " + std::string(text);
    };
    h.beep = [this](int hz, int ms) { beeps += std::to_string(hz) + "/" + std::to_string(ms) + " "; };
    h.out = [this](std::string_view t) { out += t; };
    h.err = [this](std::string_view t) { err += t; };
    h.open = [this](const std::string& path) -> std::unique_ptr<VkMenuStream> {
      opened += path + "\n";
      const auto it = files.find(path);
      return it == files.end() ? nullptr : vkMenuTextStream(it->second);
    };
    h.sameFile = [](const std::string& a, const std::string& b) { return a == b; };
    h.env = [this](std::string_view name) -> std::optional<std::string> {
      const auto it = env.find(std::string(name));
      return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    h.argGet = [this](std::string_view name) -> std::optional<std::string> {
      const auto it = args.find(std::string(name));
      return it == args.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    installMenuHooks(h);
  }
  void TearDown() override { resetMenuHooksForTest(); }

  // Parses the text as the file "test.mnu"; the exit code when the parse
  // ended the program.
  std::optional<int> parse(const std::string& text) {
    return exitCodeOf([&] { menuBar = vkMenuParseText(rec.mainWindow(), rec, text, "test.mnu"); });
  }
  // The whole parse as the program runs it (MENUFILE or the built-in text).
  std::optional<int> parseAsProgram() {
    return exitCodeOf([&] { menuBar = VkMenuParse(rec.mainWindow(), rec); });
  }

  VkMenuRecorder rec;
  VkMenuItem* menuBar = nullptr;
  std::map<std::string, std::string> files, env, args;
  std::string boxes, beeps, out, err, opened;
};

}  // namespace wr::test
