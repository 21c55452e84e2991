// fuzz/support/scratch_folder.h: the scratch folder of a fuzz target whose
// reader writes files by plain names (a session's database, journal and
// message log, the database's dumps, the toolkit's scratch files): made
// once under the temporary folder (or on the memory file system, for a
// target that writes every input to a file), named after the target and
// the process, removed at the end. It is the working folder only inside an
// InScratch; the folder the target was started in (where libFuzzer writes
// its findings and relative corpus paths lead) is the working folder again
// when it goes.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/os_services.h"

namespace wr::fuzz {

class ScratchFolder {
 public:
  enum class Place { Temporary, Memory };
  explicit ScratchFolder(const std::string& target, Place place = Place::Temporary) {
    int pid = 0;
    OSGPID(pid);
    const bool memory = place == Place::Memory && std::filesystem::is_directory("/dev/shm");
    const std::filesystem::path base =
        memory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    dir_ = base / (target + "_" + std::to_string(pid));
    std::filesystem::create_directories(dir_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path file(const std::string& name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_;
};

// The scratch folder is the working folder while this lives.
class InScratch {
 public:
  explicit InScratch(const ScratchFolder& s) : home_(std::filesystem::current_path()) {
    std::filesystem::current_path(s.dir());
  }
  ~InScratch() {
    std::error_code ec;
    std::filesystem::current_path(home_, ec);
  }
  InScratch(const InScratch&) = delete;
  InScratch& operator=(const InScratch&) = delete;

 private:
  std::filesystem::path home_;
};

}  // namespace wr::fuzz
