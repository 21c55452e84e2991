// platform/text_stream.cpp: a text file held open for writing.
#include "platform/text_stream.h"

namespace wr {

bool TextStream::open(const std::string& path, bool append) {
  close();
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  file_ = std::fopen(path.c_str(), append ? "a" : "w");
  if (file_) path_ = path;
  return file_ != nullptr;
}

bool TextStream::write(std::string_view text) {
  return file_ && std::fwrite(text.data(), 1, text.size(), file_) == text.size();
}

bool TextStream::flush() { return file_ && std::fflush(file_) == 0; }

void TextStream::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  path_.clear();
}

}  // namespace wr
