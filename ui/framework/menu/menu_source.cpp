// ui/framework/menu/menu_source.cpp: the character source of the
// menu-description language.
#include "ui/framework/menu/menu_source.h"

namespace wr {

// Delivers the description one character at a time from three places in fixed order: characters
// given back, the buffered piece of a file, then the next piece of the innermost file or, with no
// file left, the built-in table. The inline get serves the simple cases and getSlow handles
// newlines, refills and changes of source. While builtinText_ is set, it holds the true built-in
// position and builtinPos_ already stands at the line's end, so push and unget must convert it
// back before clearing it.
void VkMenuSource::push(std::string path, std::unique_ptr<VkMenuStream> stream) {
  if (builtinText_ != nullptr) {
    // Keep the built-in position: what follows on the line is read after the file.
    builtinPos_ = static_cast<std::size_t>(builtinText_ - builtin_[builtinLine_]);
    builtinText_ = nullptr;
  }
  auto f = std::make_unique<File>();
  f->path = std::move(path);
  f->stream = std::move(stream);
  // Taken before the new file joins the stack, as line() reports the innermost entry.
  f->includedAt = line();
  files_.push_back(std::move(f));
}

void VkMenuSource::unget(int c) {
  if (builtinText_ != nullptr) {
    builtinPos_ = static_cast<std::size_t>(builtinText_ - builtin_[builtinLine_]);
    builtinText_ = nullptr;
  }
  // Undoes the count of the newline; getSlow adds it again on rereading, through the counter saved
  // with the character.
  if (c == '\n' && lastLine_ != nullptr) --*lastLine_;
  pending_.push_back({c, lastLine_});
}

int VkMenuSource::getSlow() {
  builtinText_ = nullptr;
  if (!pending_.empty()) {
    const Pending p = pending_.back();
    pending_.pop_back();
    lastLine_ = p.line;
    if (p.c == '\n' && p.line != nullptr) ++*p.line;
    return p.c;
  }
  lastLine_ = nullptr;
  for (;;) {
    if (pos_ < buffer_.size()) {
      const char c = buffer_[pos_++];
      if (owner_ != nullptr) {
        lastLine_ = &owner_->line;
        if (c == '\n') ++owner_->line;
      }
      return static_cast<unsigned char>(c);
    }
    if (!files_.empty() && !ended_) {
      File& top = *files_.back();
      if (top.stream->readPiece(buffer_)) {
        pos_ = 0;
        owner_ = &top;
        continue;
      }
      buffer_.clear();
      pos_ = 0;
      // The outermost file stays for the report of an error at the end.
      if (files_.size() == 1 && builtin_ == nullptr) {
        ended_ = true;
        return -1;
      }
      // The pop frees this file, so owner_ must not keep pointing at it. After an empty file,
      // owner_ may still name the file below and stays.
      if (owner_ == &top) owner_ = nullptr;
      files_.pop_back();
      continue;
    }
    if (builtin_ == nullptr || builtin_[builtinLine_] == nullptr) return -1;
    const char* text = builtin_[builtinLine_];
    lastLine_ = &builtinNumber_;
    if (text[builtinPos_] != '\0') {
      const int c = static_cast<unsigned char>(text[builtinPos_++]);
      if (pending_.empty()) {
        // Fast path for the rest of the line; builtinPos_ catches up at its end.
        builtinText_ = text + builtinPos_;
        builtinPos_ = std::string_view(text).size();
      }
      return c;
    }
    ++builtinLine_;
    builtinPos_ = 0;
    ++builtinNumber_;
    // Table entries carry no newline of their own; one is supplied after each, and the null entry
    // then gives -1.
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
  // Stops at index 1, since each step names the file below: with a, b, c open it reports b, then
  // a.
  for (std::size_t i = files_.size(); i-- > 1;) {
    s += "Included at line " + std::to_string(files_[i]->includedAt) + " in " + files_[i - 1]->path + "\n";
  }
  if (!files_.empty() && builtin_ != nullptr) {
    s += "Included at line " + std::to_string(files_.front()->includedAt) + " in menu description (C source)\n";
  }
  return s;
}

}  // namespace wr
