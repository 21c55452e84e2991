// fuzz/ui/framework/menu/menu_parse_fuzz.cpp: arbitrary menu descriptions
// through the scanner and the parser into the recording builder. Includes
// find only the two small files held in memory here; every error of a
// description ends the parse through the program end, caught per input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/program_end.h"
#include "ui/framework/menu/menu_hooks.h"
#include "ui/framework/menu/menu_parse.h"
#include "ui/framework/menu/menu_record.h"

namespace {

void installQuietHooks() {
  wr::VkMenuHooks h;
  h.errorBox = [](std::string_view, std::string_view) {};
  h.out = [](std::string_view) {};
  h.err = [](std::string_view) {};
  h.env = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
  h.argGet = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
  h.sameFile = [](const std::string& a, const std::string& b) { return a == b; };
  h.open = [](const std::string& path) -> std::unique_ptr<wr::VkMenuStream> {
    if (path == "/part.mnu") return wr::vkMenuTextStream("MenuButton \"inc\" ActTxt \"I\"\n");
    if (path == "/loop.mnu") return wr::vkMenuTextStream("#include \"loop.mnu\"\n");
    return nullptr;
  };
  wr::installMenuHooks(h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wr::resetMenuHooksForTest();
  installQuietHooks();
  wr::VkMenuRecorder rec;
  try {
    wr::vkMenuParseText(rec.mainWindow(), rec, std::string(reinterpret_cast<const char*>(data), size), "fuzz.mnu");
    (void)rec.dump(true);
  } catch (const wr::ProgramEnd&) {
  }
  return 0;
}
