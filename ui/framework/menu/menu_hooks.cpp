// ui/framework/menu/menu_hooks.cpp: default hooks of the menu-description
// language and its run-wide flags.
#include "ui/framework/menu/menu_hooks.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/ai_services.h"
#include "platform/fixed_text.h"
#include "platform/os_services.h"

namespace wr {

namespace {

class FileStream final : public VkMenuStream {
 public:
  explicit FileStream(std::FILE* f) : f_(f) {}
  ~FileStream() override { std::fclose(f_); }
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  bool readPiece(std::string& line) override {
    line.clear();
    int c = 0;
    while (line.size() < kVkMenuPiece && (c = std::getc(f_)) != EOF) {
      line.push_back(static_cast<char>(c));
      if (c == '\n') break;
    }
    return !line.empty();
  }

 private:
  std::FILE* f_;
};

class TextStream final : public VkMenuStream {
 public:
  explicit TextStream(std::string text) : text_(std::move(text)) {}
  bool readPiece(std::string& line) override {
    line.clear();
    while (line.size() < kVkMenuPiece && pos_ < text_.size()) {
      const char c = text_[pos_++];
      line.push_back(c);
      if (c == '\n') break;
    }
    return !line.empty();
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

std::optional<std::string> argFromAiServices(std::string_view name) {
  std::string value(1024, ' ');
  int status = 1;
  AIGART(name, FText(value), status);
  if (status != 0) return std::nullopt;
  return std::string(trimmedView(value));
}

std::optional<std::string> envFromOs(std::string_view name) {
  std::string value(4096, ' ');
  int m = static_cast<int>(value.size());
  OSGENV(name, FText(value), m);
  if (m <= 0) return std::nullopt;
  return std::string(trimmedView(std::string_view(value).substr(0, static_cast<std::size_t>(m))));
}

VkMenuHooks defaultHooks() {
  VkMenuHooks h;
  h.argGet = argFromAiServices;
  h.errorBox = [](std::string_view, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  };
  h.beep = [](int, int) {};
  h.out = [](std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  };
  h.err = [](std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  };
  h.open = vkOpenMenuFile;
  h.sameFile = vkSameMenuFile;
  h.env = envFromOs;
  return h;
}

struct MenuState {
  VkMenuHooks hooks = defaultHooks();
  bool helpKeys = false;
  bool helpCallbacks = false;
};

MenuState& state() {
  static MenuState s;
  return s;
}

}  // namespace

VkMenuHooks& menuHooks() { return state().hooks; }

void installMenuHooks(const VkMenuHooks& hooks) {
  VkMenuHooks& h = state().hooks;
  if (hooks.argGet) h.argGet = hooks.argGet;
  if (hooks.errorBox) h.errorBox = hooks.errorBox;
  if (hooks.beep) h.beep = hooks.beep;
  if (hooks.out) h.out = hooks.out;
  if (hooks.err) h.err = hooks.err;
  if (hooks.open) h.open = hooks.open;
  if (hooks.sameFile) h.sameFile = hooks.sameFile;
  if (hooks.env) h.env = hooks.env;
  h.charWidth = hooks.charWidth;
  h.lineHeight = hooks.lineHeight;
  h.labelMargin = hooks.labelMargin;
  h.labelFactor = hooks.labelFactor;
}

std::unique_ptr<VkMenuStream> vkOpenMenuFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return nullptr;
  return std::make_unique<FileStream>(f);
}

bool vkSameMenuFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  const bool same = std::filesystem::equivalent(a, b, ec);
  return ec ? a == b : same;
}

std::unique_ptr<VkMenuStream> vkMenuTextStream(std::string text) {
  return std::make_unique<TextStream>(std::move(text));
}

bool vkMenuHelpKeysPresent() { return state().helpKeys; }
bool vkMenuHelpCallbacksPresent() { return state().helpCallbacks; }
void vkMenuNoteHelpKey() { state().helpKeys = true; }
void vkMenuNoteHelpCallback() { state().helpCallbacks = true; }

void resetMenuHooksForTest() { state() = MenuState{}; }

}  // namespace wr
