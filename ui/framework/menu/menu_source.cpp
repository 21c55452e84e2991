// ui/framework/menu/menu_source.cpp: the character source of the
// menu-description language.
#include "ui/framework/menu/menu_source.h"

namespace wr {

void VkMenuSource::push(std::string path, std::unique_ptr<VkMenuStream> stream) {
  auto f = std::make_unique<File>();
  f->path = std::move(path);
  f->stream = std::move(stream);
  files_.push_back(std::move(f));
}

int VkMenuSource::get() {
  if (!pending_.empty()) {
    const int c = pending_.back();
    pending_.pop_back();
    return c;
  }
  for (;;) {
    if (pos_ < buffer_.size()) {
      const char c = buffer_[pos_++];
      if (c == '\n' && owner_ != nullptr) ++owner_->line;
      return static_cast<unsigned char>(c);
    }
    if (!files_.empty()) {
      File& top = *files_.back();
      if (top.stream->readPiece(buffer_)) {
        pos_ = 0;
        owner_ = &top;
        continue;
      }
      if (owner_ == &top) owner_ = nullptr;
      buffer_.clear();
      pos_ = 0;
      files_.pop_back();
      continue;
    }
    if (builtin_ == nullptr || builtin_[builtinLine_] == nullptr) return -1;
    const char* text = builtin_[builtinLine_];
    if (text[builtinPos_] != '\0') return static_cast<unsigned char>(text[builtinPos_++]);
    ++builtinLine_;
    builtinPos_ = 0;
    ++builtinNumber_;
    return '\n';
  }
}

int VkMenuSource::line() const { return files_.empty() ? builtinNumber_ : files_.back()->line; }

const std::string& VkMenuSource::path() const {
  static const std::string none;
  return files_.empty() ? none : files_.back()->path;
}

bool VkMenuSource::isOpen(const std::string& path) const {
  for (const auto& f : files_) {
    if (menuHooks().sameFile(f->path, path)) return true;
  }
  return false;
}

std::string VkMenuSource::includeChain() const {
  std::string s;
  for (std::size_t i = files_.size(); i-- > 1;) {
    s += "Included at line " + std::to_string(files_[i - 1]->line) + " in " + files_[i - 1]->path + "\n";
  }
  if (!files_.empty() && builtin_ != nullptr) {
    s += "Included at line " + std::to_string(builtinNumber_) + " in menu description (C source)\n";
  }
  return s;
}

}  // namespace wr
