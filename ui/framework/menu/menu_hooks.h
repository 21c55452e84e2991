// ui/framework/menu/menu_hooks.h: the services the menu-description language
// takes from the layers around it, as hooks that the framework installs:
// start-up arguments (MENUFILE), the error message box with its beep, the
// window layer's dialog metrics, and the description files themselves.
// Until something is installed the defaults serve: MENUFILE through AIGART,
// message boxes and the streams on standard output and error, no beep, the
// metrics 7, 21, 3 and 0.6, files read from disk.
//
// State block: the installed hooks and the run-wide flags that the parse
// leaves (help keys and help callbacks present); resetMenuHooksForTest().
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wr {

// An open description file read in pieces of a line: at most 199 characters
// up to and including the newline, as a line buffer of 200 characters gives.
class VkMenuStream {
 public:
  virtual ~VkMenuStream() = default;
  // The next piece into line; false at the end of the file.
  virtual bool readPiece(std::string& line) = 0;
};
constexpr std::size_t kVkMenuPiece = 199;

struct VkMenuHooks {
  // Text of a start-up argument, nothing when it is not given.
  std::function<std::optional<std::string>(std::string_view name)> argGet;
  // Shows a message box with the error icon (the text ends in a newline).
  std::function<void(std::string_view title, std::string_view text)> errorBox;
  // A beep of the frequency in Hz for the milliseconds.
  std::function<void(int hz, int ms)> beep;
  // Standard output and standard error of the program.
  std::function<void(std::string_view text)> out;
  std::function<void(std::string_view text)> err;
  // Opens a description file for reading (the path as given); nullptr when
  // it cannot be opened.
  std::function<std::unique_ptr<VkMenuStream>(const std::string& path)> open;
  // Whether two opened paths are the same file.
  std::function<bool(const std::string& a, const std::string& b)> sameFile;
  // Value of an environment variable, nothing when it is not set.
  std::function<std::optional<std::string>(std::string_view name)> env;
  // The window layer's dialog metrics: character width and line height in
  // pixels, label margin in pixels, label-height factor.
  float charWidth = 7;
  float lineHeight = 21;
  float labelMargin = 3;
  float labelFactor = 0.6f;
};

// The hooks in force (the defaults until installed).
VkMenuHooks& menuHooks();
// Installs hooks; members left empty keep the defaults.
void installMenuHooks(const VkMenuHooks& hooks);

// The default file hooks (disk files), for those that wrap them.
std::unique_ptr<VkMenuStream> vkOpenMenuFile(const std::string& path);
bool vkSameMenuFile(const std::string& a, const std::string& b);
// A stream over a text held in memory.
std::unique_ptr<VkMenuStream> vkMenuTextStream(std::string text);

// Run-wide flags left by the parse: a HelpKey or a CbkHlp attribute was used.
bool vkMenuHelpKeysPresent();
bool vkMenuHelpCallbacksPresent();
void vkMenuNoteHelpKey();
void vkMenuNoteHelpCallback();

// For tests: the default hooks and clear flags, as at program start.
void resetMenuHooksForTest();

}  // namespace wr
