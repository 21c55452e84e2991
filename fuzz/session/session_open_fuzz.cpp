// fuzz/session/session_open_fuzz.cpp: the session start on a damaged old
// database. A new session makes the base database once, in a scratch
// folder of its own; each input is a list of patches of 5 bytes (a 32-bit offset,
// taken modulo the file's size, and the byte written there) applied to a
// copy of it, which PCINIT then opens as an old database ("Initiate+Acc")
// before File > Exit ends the session. A refusal or a database error ends
// the "program" (ProgramEnd); nothing may crash, hang or read outside the
// block.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "database/dspage.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/os_services.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "session/registration.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/services.h"

namespace {

using namespace wr;

void quietLine(int, int, std::string_view) {}
void quietPrint(int, std::string_view) {}
void quietBox(int, std::string_view) {}

// A run of the program up to its registration, its output going nowhere.
void newRun() {
  resetProgramForTest();
  // Durability is not what is tried here: syncs are skipped.
  DsFileOps ops = dsDefaultFileOps();
  ops.sync = [](int) { return 0; };
  dsSetFileOps(ops);
  installFrameworkServices();
  AiServices s = aiServices();
  s.msgo = quietLine;
  s.prtl = quietPrint;
  s.msgb = quietBox;
  installAiServices(s);
  REGCBK();
}

// One session on the database DB.MOD of the working folder.
void session(const char* status) {
  try {
    newRun();
    int st = 0;
    XSPTXT("Model", "DB", st);
    XSPALT("Status", status, st);
    XSPTXT("Device", "DUMMY", st);
    // The start, then its end as the framework makes it.
    if (VkCbkCallByName("PCINIT", "Initiate+Acc") == 0) vkStartDone();
    (void)VkCbkCallByName("PCEXIT", "Fil+Exit");
  } catch (const ProgramEnd&) {
  }
  rio::resetUnits();
}

// The scratch folder: every file of a session is made in it.
const fuzz::ScratchFolder& scratch() {
  static const fuzz::ScratchFolder s("wr_session_fuzz");
  return s;
}

// A session in the scratch folder.
void sessionInScratch(const char* status) {
  const fuzz::InScratch in(scratch());
  session(status);
}

// The base file, made by a new session in the scratch folder.
const std::vector<char>& base() {
  static const std::vector<char> bytes = [] {
    sessionInScratch("New");
    std::ifstream in(scratch().file("DB.MOD"), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<char> file = base();
  if (file.empty()) return 0;
  for (std::size_t i = 0; i + 5 <= size; i += 5) {
    std::uint32_t offset = 0;
    std::memcpy(&offset, data + i, 4);
    file[offset % file.size()] = static_cast<char>(data[i + 4]);
  }
  {
    std::ofstream out(scratch().file("DB.MOD"), std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
  }
  sessionInScratch("Old");
  std::error_code ec;
  std::filesystem::remove(scratch().file("DB.MOD.lck"), ec);
  return 0;
}
