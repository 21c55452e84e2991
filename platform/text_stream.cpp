// platform/text_stream.cpp: a text file held open for writing.
#include "platform/text_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_control.h"

namespace wr {
namespace {

// The error of a name that is not a regular file (no errno of its own).
constexpr int kNotRegular = -1;

}  // namespace

bool TextStream::failed(bool ok) {
  if (!ok) error_ = errno != 0 ? errno : EIO;
  return ok;
}

bool TextStream::open(const std::string& path, bool append) {
  (void)close();
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  // Only a regular file: a pipe would hold the open until a reader comes.
  // The open does not wait, and what it opened is looked at before use.
  if (notRegularFile(path)) {
    error_ = kNotRegular;
    return false;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : O_TRUNC), 0666);
  if (!failed(fd >= 0)) return false;
  struct stat sb;
  if (::fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode)) {
    ::close(fd);
    error_ = kNotRegular;
    return false;
  }
  (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // At the end, as the stream's position tells where a text began.
  if (append) (void)::lseek(fd, 0, SEEK_END);
  file_ = ::fdopen(fd, append ? "a" : "w");
  if (!failed(file_ != nullptr)) {
    ::close(fd);
    return false;
  }
  path_ = path;
  return true;
}

bool TextStream::write(std::string_view text) {
  return file_ && failed(std::fwrite(text.data(), 1, text.size(), file_) == text.size());
}

bool TextStream::flush() { return file_ && failed(std::fflush(file_) == 0); }

bool TextStream::append(std::string_view text) {
  if (!file_ || !flush()) return false;
  const off_t before = ::ftello(file_);
  if (write(text) && flush()) return true;
  // What reached the file of the text is taken back: the stream is closed
  // (whatever it still holds goes with it), the file cut back to where it
  // ended, and opened again for appending. A device or pipe keeps what it
  // took.
  const int saved = error_;
  const std::string path = path_;
  std::fclose(file_);
  file_ = nullptr;
  if (before >= 0) (void)::truncate(path.c_str(), before);
  file_ = std::fopen(path.c_str(), "a");
  if (file_ == nullptr) path_.clear();
  error_ = saved;
  return false;
}

bool TextStream::close() {
  bool ok = true;
  if (file_) ok = failed(std::fclose(file_) == 0);
  file_ = nullptr;
  path_.clear();
  return ok;
}

std::string TextStream::failureText() const {
  if (error_ == kNotRegular) return std::string(kNotRegularFileText);
  return error_ == 0 ? std::string() : std::string(std::strerror(error_));
}

}  // namespace wr
