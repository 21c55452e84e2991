// ui/framework/menu/menu_source.h: the character source of the
// menu-description language (VkMenuGetChar): the stack of open description
// files, innermost first, over the built-in text.
//
// Files are read in pieces of a line into one buffer that serves all files,
// so the characters after an include directive on a line of a file are read
// before the included text; the built-in text keeps its own position, so
// there they are read after it. Each file counts its own lines; the line of
// a newline goes to the file (or built-in text) it came from.
//
// State: one source per parse, owned by the parser. Units: none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/menu/menu_hooks.h"

namespace wr {

class VkMenuSource {
 public:
  // builtin: the table of line texts ended by a null entry, or nullptr for
  // no built-in text (the parse then reads files only).
  explicit VkMenuSource(const char* const* builtin) : builtin_(builtin) {}

  // Pushes an open file; its line number starts at 1.
  void push(std::string path, std::unique_ptr<VkMenuStream> stream);
  // The next character, or -1 at the end of the text.
  int get() {
    if (pending_.empty() && pos_ < buffer_.size() && buffer_[pos_] != '\n') {
      lastLine_ = owner_ != nullptr ? &owner_->line : nullptr;
      return static_cast<unsigned char>(buffer_[pos_++]);
    }
    if (pending_.empty() && builtinText_ != nullptr && *builtinText_ != '\0') {
      lastLine_ = &builtinNumber_;
      return static_cast<unsigned char>(*builtinText_++);
    }
    return getSlow();
  }
  // Gives back the character just read; the last given back is read first.
  void unget(int c);

  // Whether a file is being read; the innermost file's path and line; the
  // line of the built-in text.
  bool inFile() const { return !files_.empty(); }
  int line() const;
  const std::string& path() const;
  bool readsBuiltin() const { return builtin_ != nullptr; }
  // Whether the path is the same file as one on the stack.
  bool isOpen(const std::string& path) const;
  // "Included at line N in path" for each file below the innermost one.
  std::string includeChain() const;

 private:
  int getSlow();
  struct File {
    std::string path;
    std::unique_ptr<VkMenuStream> stream;
    int line = 1;
    int includedAt = 0;  // line of the directive in the file (or text) below
  };
  const char* const* builtin_;
  std::size_t builtinLine_ = 0;  // index of the current line of the table
  std::size_t builtinPos_ = 0;   // position in it
  const char* builtinText_ = nullptr;  // the rest of the current line while no file is open
  int builtinNumber_ = 1;
  std::vector<std::unique_ptr<File>> files_;  // innermost last
  std::string buffer_;
  std::size_t pos_ = 0;
  File* owner_ = nullptr;        // the file whose characters are in the buffer
  int* lastLine_ = nullptr;      // the line counter of the last character read
  bool ended_ = false;           // the outermost file (read without built-in text) ended
  struct Pending {
    int c;
    int* line;
  };
  std::vector<Pending> pending_;  // characters given back
};

}  // namespace wr
