// ui/framework/entry.cpp: the program entry, VkInit, VkStart, the program
// identification and FileMenuCbk.
#include "ui/framework/entry.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "common/text_helpers.h"
#include "common/versions.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/base/services.h"
#include "ui/framework/base/text_files.h"
#include "ui/framework/base/window_layer.h"
#include "ui/framework/items/items.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/items/tree_builder.h"
#include "ui/framework/linemode/app_services.h"
#include "ui/framework/linemode/calculator.h"
#include "ui/framework/linemode/help.h"
#include "ui/framework/linemode/journal.h"
#include "ui/framework/linemode/process_talk.h"
#include "ui/framework/menu/menu_hooks.h"
#include "ui/framework/menu/menu_parse.h"
#include "ui/framework/tty/interpreter.h"

namespace wr {
namespace {

struct FrameworkEntry {
  VkText programName;
  VkIdentification ident;
  bool initialised = false;
  VkIdentRoutine identRoutine = nullptr;
};

FrameworkEntry& fe() {
  static FrameworkEntry f;
  return f;
}

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// One argument as it stands on the command line: a value after "=" that
// holds white space or "/" is quoted (with a quote it does not hold).
std::string quotedArgument(std::string_view a) {
  const std::size_t eq = a.find('=');
  if (a.empty() || a.front() != '/' || eq == std::string_view::npos) return std::string(a);
  const std::string_view value = a.substr(eq + 1);
  const bool needs = value.find('/') != std::string_view::npos ||
                     std::any_of(value.begin(), value.end(), isWhite);
  if (!needs || value.empty() || value.front() == '"' || value.front() == '\'') return std::string(a);
  const char q = value.find('"') == std::string_view::npos ? '"' : '\'';
  if (value.find(q) != std::string_view::npos) return std::string(a);
  return std::string(a.substr(0, eq + 1)) + q + std::string(value) + q;
}

// The help file: HELPFILE, else the program name (cut at ".exe" when it is
// longer than 7 characters) with ".hlp".
void findHelpFile() {
  int status = 0;
  const VkText given = VkArgGet("HELPFILE", status);
  if (status == 0 && VkHelpFileTry(given) != 0) return;
  VkText name = fe().programName;
  if (!name) return;
  if (name->size() > 7) {
    const int exe = VkStrFindIC(".exe", name);
    if (exe >= 0) name->resize(static_cast<std::size_t>(exe));
  }
  (void)VkHelpFileTry(*name + ".hlp");
}

// The framework's hook of flushed messages: the Message text window, when
// the window layer has one, echoes them.
void messageHook(int /*index*/, std::string_view text) { (void)windowLayer().WiMsgWinLine(text); }

// Interface mode and, in line mode, the parent process.
void chooseInterface() {
  int status = 0;
  const VkText iface = VkArgGet("INTERFACE", status);
  bool line = status == 0 && VkStrNEqualIC(iface, "LINE", 4);
  if (VkArgGiven("PARENT-NETADDR") == 1) line = true;
  // Without a window layer that can show windows (no desktop installed, or
  // no display), every start runs line mode.
  if (!windowLayer().hasWindows()) line = true;
  vkSetInterfaceMode(line ? VkInterfaceMode::Line : VkInterfaceMode::Window);
  (void)PrTlkSet("Parent");
  if (!line) return;
  int s1 = 0, s2 = 0, s3 = 0;
  const int address = VkArgGetInt("PARENT-NETADDR", s1);
  const VkText addressText = s1 == 0 ? VkArgGet("PARENT-NETADDR", s2) : VkText();
  const VkText node = s1 == 0 && s2 == 0 ? VkArgGet("PARENT-NODE", s3) : VkText();
  if (s1 != 0 || s2 != 0 || s3 != 0) return;
  // NETDBG is no known argument: only an argument of exactly that name counts.
  bool netdbg = false;
  for (const VkArgSlot& a : vkArgTable()) netdbg = netdbg || VkStrEqualIC(a.name, "NETDBG");
  (void)PrTlkSetInt("net-address", address);
  (void)PrTlkSetText("parent-node", node);
  if (netdbg) (void)PrTlkSetText("debug-file", VkStrCat(addressText, ".dbg"));
  vkSetParentConnected(true);
}

// The framework's entries at the end of the "File" menu (a new first menu
// when the description has none).
void addFileEntries(VkMenuItem* menuBar) {
  if (menuBar == nullptr) return;
  VkMenuItem* file = nullptr;
  for (VkMenuItem* c = menuBar->firstChild; c != nullptr && file == nullptr; c = c->next) {
    if (VkStrEqual(VkItemLabel(c), "File") == 1) file = c;
  }
  if (file != nullptr) {
    VkMenuItemNew(file, kVkSeparator, 0);
  } else {
    file = VkMenuItemNew(menuBar, kVkPullDown, 0);
    file->label = {std::string("File")};
    vkItemLinkFirst(menuBar, file);
  }
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&FileMenuCbk), "FileMenuCbk", 2);
  const auto button = [file](const char* label, const char* actTxt, const char* appState) {
    VkMenuItem* b = VkMenuItemNew(file, kVkMenuButton, 0);
    b->label = {std::string(label)};
    b->actTxt = std::string(actTxt);
    b->cbkAcc = std::string("FileMenuCbk");
    b->noLog = 1;
    b->graphics = 1;
    if (appState != nullptr) b->ifAppState = {std::string(appState)};
  };
  button("Select Printer...", "Fil+Pri+Set", nullptr);
  VkMenuItemNew(file, kVkSeparator, 0)->ifAppState = {std::string("NoLinemodeToolbar"),
                                                       std::string("NoClipboardToolbar")};
  button("Enable Command Line Input", "Fil+Linemode+On", "NoLinemodeToolbar");
  button("Show Clipboard Buttons", "Fil+Clipboard+On", "NoClipboardToolbar");
}

// The Help menu on the main menu item: its PullDown "Help" (added when it
// has none; a "Help" child of another type takes no entries) with the
// help's entries. "Overall" only when a help file was found and the item
// has help keys, or the item has its own help callback.
void addHelpMenu(VkMenuItem* menuBar) {
  if (menuBar == nullptr) return;
  VkHelpRegister();
  vkSetHelpMainItem(menuBar);
  vkSetHelpKeysOf([](const VkMenuItem* i) {
    std::vector<std::string> keys;
    for (const VkText& k : i->helpKey) {
      if (k) keys.push_back(*k);
    }
    return keys;
  });
  VkMenuItem* help = nullptr;
  for (VkMenuItem* c = menuBar->firstChild; c != nullptr && help == nullptr; c = c->next) {
    if (VkStrEqualIC(VkItemLabel(c), "Help") == 1) help = c;
  }
  if (help != nullptr && help->type != kVkPullDown) return;
  const bool overall = (vkHelpFilePath() && !menuBar->helpKey.empty()) || menuBar->cbkHlp;
  VkMenuItem* level1 = help;
  for (const VkHelpMenuEntry& e : vkHelpMenuEntries()) {
    if (e.level == 0) {
      if (help == nullptr) {
        help = VkMenuItemNew(menuBar, kVkPullDown, 0);
        help->label = {std::string(e.label)};
        help->actTxt = std::string(e.actTxt);
      }
      level1 = help;
      continue;
    }
    if (e.overallOnly && !overall) continue;
    VkMenuItem* parent = e.level == 1 ? help : level1;
    VkMenuItem* i = VkMenuItemNew(parent, e.pullDown ? kVkPullDown : kVkMenuButton, 0);
    i->label = {std::string(e.label)};
    i->actTxt = std::string(e.actTxt);
    if (e.prompt != nullptr) i->prompt = {std::string(e.prompt)};
    if (e.callback != nullptr) {
      i->cbkAcc = std::string(e.callback);
      i->noLog = 1;
    }
    if (e.level == 1) level1 = i;
  }
}

// The root and the main window, the menu description parsed into them
// (and the help file its program name gives tried), the Help menu and the
// File entries added, the condition names collected and the Debug menu
// found; gives the description's program name.
VkText buildTree(bool tryHelpFile) {
  VkMenuItem* root = VkItemInit(kVkRoot);
  VkMenuItem* mainWindow = VkItemInit(kVkMainWindow);
  VkItemLink(root, mainWindow);
  vkSetTreeRoot(root, mainWindow);
  VkItemTreeBuilder builder;
  VkMenuItem* menuBar = VkMenuParse(mainWindow, builder);
  builder.finish();
  vkSetMainMenuBar(menuBar);
  const VkText name = builder.programLabel().empty() ? VkText() : VkText(builder.programLabel());
  if (name && tryHelpFile) (void)VkHelpFileTry(*name + ".hlp");
  addHelpMenu(menuBar);
  addFileEntries(menuBar);
  VkConditionNamesInit();
  vkFindDebugMenu();
  return name;
}

// The identification the journal's header shows, read anew with the
// machine and user fields.
VkJnlIdentification journalIdentification() {
  VkProgramIdent(0);
  const VkIdentification& id = fe().ident;
  return {id.module, id.versionId, id.versionDate, id.installation, id.computer, id.operSystem, id.userName};
}

}  // namespace

const VkIdentification& vkProgramIdentification() { return fe().ident; }
void vkSetIdentificationRoutine(VkIdentRoutine routine) { fe().identRoutine = routine; }
VkText vkProgramName() { return fe().programName; }

std::string vkCommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (!argv[i]) continue;
    if (!line.empty()) line += ' ';
    line += quotedArgument(argv[i]);
  }
  return line;
}

int VkMain(int argc, char** argv, void (*registration)()) {
  installFrameworkServices();
  if (registration) registration();
  std::vector<VkText> vector{VkVersionText("Version_0", "PROGRAM")};
  if (argc > 1) vector.emplace_back(vkCommandLine(argc, argv));
  const int count = static_cast<int>(vector.size());
  windowLayer().WiTextSetInstance(0);
  VkArgParse(nullptr, count, vector);
  VkInit(count, vector);
  VkStart(count, vector);
}

void VkInit(int count, std::vector<VkText>& vector) {
  FrameworkEntry& f = fe();
  f.programName = vector.empty() ? VkText() : vector[0];
  installItemTreeHooks();
  installLineModeServices();
  VkJnlHooks jh = vkJournalHooks();
  jh.identification = &journalIdentification;
  jh.noLog = [](const VkMenuItem* item) { return item->noLog != 0; };
  installJournalHooks(jh);
  chooseInterface();
  VkCbkBuiltins();
  VkDebugRegister();
  VkProgramIdent(1);
  VkArgFileRead(f.ident.module);
  VkMsgInit(f.programName, 1);
  VkMsgSetHook(&messageHook);
  VkRealFormatSet(nullptr);
  VkDoubleFormatSet(nullptr);
  findHelpFile();
  VkCurStateSet("None", nullptr);
  VkAppFlagsSet({std::string("AlwaysActive")}, nullptr);
  if (VkText menuName = buildTree(!vector.empty()); menuName && !vector.empty()) vector[0] = menuName;
  installTtyHooks();
  // Line mode prints to the screen: its printed pages are prepared here.
  if (vkLineMode()) VkPrintInit(f.ident.title, 0);
  if (!vkLineMode()) windowLayer().WiStart(count, vector);
  f.initialised = true;
}

void VkStart(int /*count*/, std::span<const VkText> /*vector*/) {
  if (!fe().initialised) {
    vkWriteStdout("PROGRAMMING ERROR: VkInit has not been called before");
    vkWriteStdout(" VkStart.\n");
    ENDPRG(1);
  }
  if (vkLineMode()) {
    VkTtyStart();
  } else {
    windowLayer().WiMainLoop();
  }
  std::fputs("STARTUP ERROR: The event handler did not get control.\n", stderr);
  std::fflush(stderr);
  ENDPRG(1);
}

VkText VkVersionText(VkTextIn routine, VkTextIn key) {
  if (routine.null() || key.null() || !VkCbkFind(*routine)) return {};
  std::string field(255, ' ');
  GETVRS(*routine, *key, FText(field));
  return std::string(trimmedView(field));
}

void VkProgramIdent(int flag) {
  FrameworkEntry& f = fe();
  VkIdentification& id = f.ident;
  if (const AiRoutine version = VkCbkLookup("VERSION_0")) {
    VkAiClear();
    if (f.identRoutine) f.identRoutine(flag, version);
  } else if (const AiRoutine startup = VkCbkLookup("STARTUPINFO")) {
    VkAiClear();
    int status = 0;
    reinterpret_cast<void (*)(int&)>(startup)(status);
    if (status != 0) return;
  } else {
    id.title = f.programName;
    return;
  }
  const std::pair<const char*, VkText*> texts[] = {
      {"Module", &id.module},         {"Version ID", &id.versionId},   {"Version Date", &id.versionDate},
      {"Subtitle", &id.subtitle},     {"Impl Update", &id.implUpdate}, {"Access Time", &id.accessTime},
      {"Computer", &id.computer},     {"Oper System", &id.operSystem}, {"Installation", &id.installation},
      {"User Name", &id.userName}};
  for (const auto& [key, value] : texts) {
    const VkText type = VkAiKeyType(key);
    if (type == VkText("TXT")) {
      VkAiGetTxt(key, *value);
    } else if (type == VkText("UND")) {
      value->reset();
    }
  }
  if (VkAiKeyType("CPU Id") == VkText("INT")) VkAiGetInt("CPU Id", id.cpuId);
  if (!id.module) {
    id.title = f.programName;
  } else {
    id.title = id.versionId ? *id.module + "  " + *id.versionId : *id.module;
  }
}

void VkShowMainWindow() { windowLayer().WiShowMainWindow(); }

void FileMenuCbk(const char* text, int& status) {
  status = 0;
  const std::string_view code = text ? text : "";
  if (code == "Fil+Linemode+On+Acc") {
    VkAiClrAppState("NoLinemodeToolbar");
  } else if (code == "Fil+Clipboard+On+Acc") {
    VkAiClrAppState("NoClipboardToolbar");
  } else if (code == "Fil+Pri+Set+Acc") {
    windowLayer().WiSelectPrinter();
  }
}

void resetFrameworkEntryForTest() { fe() = FrameworkEntry{}; }

void resetFrameworkForTest() {
  resetFrameworkEntryForTest();
  resetArgumentsForTest();
  resetDataBuffersForTest();
  resetAppInterfaceForTest();
  resetCallbackRegistryForTest();
  resetMessageQueueForTest();
  resetWindowLayerForTest();
  resetEventsForTest();
  resetProgramExitForTest();
  resetStringsForTest();
  resetItemsForTest();
  resetMenuHooksForTest();
  resetJournalForTest();
  resetHelpForTest();
  resetProcessTalkForTest();
  resetCalculatorForTest();
  resetTtyForTest();
}

}  // namespace wr
