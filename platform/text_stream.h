// platform/text_stream.h: a text file held open for writing over a session
// (the journal, the process-talk debug log): created anew or appended to,
// written in pieces, flushed on request, closed when the object goes away.
//
// State: the open file of each object. Units: none (not a numbered unit,
// so that no unit number the application uses can close it).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace wr {

class TextStream {
 public:
  TextStream() = default;
  ~TextStream() { close(); }
  TextStream(const TextStream&) = delete;
  TextStream& operator=(const TextStream&) = delete;

  // Opens the file, created anew (append false) or appended to (created
  // when missing); closes what was open first. false when it cannot be
  // opened, and at once for a name that is not a regular file (a pipe, a
  // device: failureText "not a regular file").
  bool open(const std::string& path, bool append);
  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  // Writes the text as it is; false when the write fails.
  bool write(std::string_view text);
  bool flush();
  // Writes the text and flushes it; when that fails the file is cut back
  // to where it ended before, so that it never ends in a part of the text.
  bool append(std::string_view text);
  // false when what was held could not be written at the close.
  bool close();
  // The system's reason of the last failed open, write, flush or close
  // ("No space left on device"); empty when none failed.
  std::string failureText() const;

 private:
  bool failed(bool ok);
  std::FILE* file_ = nullptr;
  std::string path_;
  int error_ = 0;
};

}  // namespace wr
