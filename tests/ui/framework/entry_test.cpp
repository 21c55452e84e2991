// tests/ui/framework/entry_test.cpp: the program entry, VkInit (interface
// mode, parent process, identification and title, argument file) and
// VkStart, the version texts, the File-menu callback and the command line.
#include "ui/framework/entry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/callit.h"
#include "common/messag.h"
#include "common/msgstw.h"
#include "common/versions.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/common_support.h"
#include "support/test_support.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/base/services.h"
#include "ui/framework/base/window_layer.h"
#include "ui/framework/items/menu_tree.h"

namespace wr {
namespace {

// A window layer that has windows, as the desktop interface's will.
class DesktopStandIn : public HeadlessWindowLayer {
 public:
  bool hasWindows() const override { return true; }
};

std::vector<std::string> gCalls;

void initiate(FText action, int& status) {
  gCalls.push_back(std::string(trimmedView(view(action))));
  status = 0;
}

// An identification routine that puts what it is told.
VkText gModule, gVersion;
void identify(int flag, AiRoutine) {
  gCalls.push_back("identify " + std::to_string(flag));
  if (gModule) VkAiPutTxt("Module", gModule);
  if (gVersion) VkAiPutTxt("Version ID", gVersion);
  VkAiSetUndefined("Subtitle");
}

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = aiServices();
    reset();
    gCalls.clear();
    gModule = "WAVEREST";
    gVersion = "6.9-02";
  }
  void TearDown() override {
    reset();
    installAiServices(saved_);
  }
  void reset() {
    resetFrameworkForTest();
    resetMessagForTest();
    resetMsgstwForTest();
    resetCallitForTest();
    resetStopActions();
    rio::resetUnits();
    installFrameworkServices();
  }
  // Parses the command line and runs VkInit; the argument vector after it.
  std::vector<VkText> init(const std::string& line, bool windows = true) {
    if (windows) installWindowLayer(&desktop_);
    std::vector<VkText> vector = {VkText("waverest"), VkText(line)};
    testing::internal::CaptureStdout();
    VkArgParse(nullptr, 2, vector);
    VkInit(2, vector);
    out_ = testing::internal::GetCapturedStdout();
    return vector;
  }
  DesktopStandIn desktop_;
  AiServices saved_;
  std::string out_;
  test::TempDir dir_;
};

TEST_F(EntryTest, TheInterfaceModeFollowsTheArguments) {
  struct Case {
    const char* line;
    VkInterfaceMode mode;
  } cases[] = {
      {"/INTERFACE=LINE", VkInterfaceMode::Line},      {"/INTERFACE=L", VkInterfaceMode::Line},
      {"/INTERFACE=linemode", VkInterfaceMode::Line},  {"-L", VkInterfaceMode::Line},
      {"-LINE", VkInterfaceMode::Line},                {"/INTERFACE=WINDOWS", VkInterfaceMode::Window},
      {"/INTERFACE=PICK", VkInterfaceMode::Window},    {"", VkInterfaceMode::Window},
      {"/PARENT-NETADDR=5 /INTERFACE=WINDOWS", VkInterfaceMode::Line},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    reset();
    desktop_.calls.clear();
    init(c.line);
    EXPECT_EQ(vkInterfaceMode(), c.mode);
    const bool started = !desktop_.calls.empty() && desktop_.calls.back().rfind("WiStart 2 WAVEREST", 0) == 0;
    EXPECT_EQ(started, c.mode == VkInterfaceMode::Window);
  }
}

TEST_F(EntryTest, WithoutAWindowLayerWithWindowsEveryStartRunsLineMode) {
  init("/INTERFACE=WINDOWS", false);
  EXPECT_EQ(vkInterfaceMode(), VkInterfaceMode::Line);
}

TEST_F(EntryTest, AParentProcessIsConnectedOnlyWithAnAddressAndANode) {
  init("/PARENT-NETADDR=5");
  EXPECT_FALSE(vkParentConnected());
  reset();
  init("/PARENT-NETADDR=5 /PARENT-NODE=host /NETDBG");
  EXPECT_TRUE(vkParentConnected());
}

TEST_F(EntryTest, TheTitleIsTheNameTwoBlanksAndTheVersion) {
  registerVersionRoutines();
  vkSetIdentificationRoutine(&identify);
  init("");
  const VkIdentification& id = vkProgramIdentification();
  EXPECT_EQ(id.title, VkText("WAVEREST  6.9-02"));
  EXPECT_EQ(id.subtitle, VkText());  // marked undefined
  EXPECT_EQ(gCalls, std::vector<std::string>{"identify 1"});
  // Without a version: the module alone.
  reset();
  registerVersionRoutines();
  vkSetIdentificationRoutine(&identify);
  gVersion.reset();
  init("");
  EXPECT_EQ(vkProgramIdentification().title, VkText("WAVEREST"));
  // Without an identification: the program name.
  reset();
  init("");
  EXPECT_EQ(vkProgramIdentification().title, VkText("waverest"));
  EXPECT_EQ(vkProgramName(), VkText("waverest"));
}

TEST_F(EntryTest, TheArgumentFileIsReadForTheProgramsModule) {
  registerVersionRoutines();
  vkSetIdentificationRoutine(&identify);
  const std::string file = dir_.file("args.txt");
  {
    std::ofstream f(file);
    f << "[WAVEREST]\n/STATUS=OLD\n[OTHER]\n/NAME=x\n";
  }
  init("/ARGFILE=\"" + file + "\"");
  int status = 0;
  EXPECT_EQ(VkArgGet("STATUS", status), VkText("OLD"));
  EXPECT_EQ(VkArgGiven("NAME"), 0);
}

TEST_F(EntryTest, VkInitRegistersTheFrameworksCallbacks) {
  init("");
  for (const char* name : {"CBKMsgErr", "CBKMsgOK", "CBKDumErr", "CBKDumOK", "VkDebugVisCbk", "VkDebugCbkCbk",
                           "FileMenuCbk"}) {
    EXPECT_NE(VkCbkLookup(name), nullptr) << name;
    EXPECT_EQ(VkCbkFind(name)->convention, 2) << name;
  }
  EXPECT_EQ(desktop_.calls.front(), "WiMsgInit waverest 1");
}

TEST_F(EntryTest, VkStartWithoutVkInitEndsWithExitCodeOne) {
  testing::internal::CaptureStdout();
  const auto code = test::exitCodeOf([] { VkStart(1, std::vector<VkText>{VkText("waverest")}); });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "PROGRAMMING ERROR: VkInit has not been called before VkStart.\n");
}

TEST_F(EntryTest, LineModeRunsTheStartDialogsUpdateAndEndsThroughTheExit) {
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&initiate), "PCINIT", 1);
  const std::vector<VkText> vector = init("-L", false);
  const auto code = test::exitCodeOf([&] { VkStart(2, vector); });
  EXPECT_EQ(code, 0);
  // Without arguments the start-up questions are asked; the input ends.
  EXPECT_EQ(gCalls, std::vector<std::string>{"Initiate+Upd"});
  EXPECT_EQ(headlessWindowLayer().calls.back(), "WiShutdown");
}

TEST_F(EntryTest, AWindowLoopThatReturnsIsAStartupError) {
  init("");
  testing::internal::CaptureStderr();
  const auto code = test::exitCodeOf([] { VkStart(1, std::vector<VkText>{VkText("waverest")}); });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "STARTUP ERROR: The event handler did not get control.\n");
  EXPECT_EQ(desktop_.calls.back(), "WiMainLoop");
}

TEST_F(EntryTest, VersionTexts) {
  registerVersionRoutines();
  EXPECT_EQ(VkVersionText("Version_0", "PROGRAM"), VkText("WAVEREST"));
  EXPECT_EQ(VkVersionText("VERSION_0", "VERSION"), VkText("6.9-02"));
  EXPECT_EQ(VkVersionText("VERSION_1", "PROGRAM"), VkText("VARNIKB"));
  EXPECT_EQ(VkVersionText("VERSION_77", "PROGRAM"), VkText());
  EXPECT_EQ(VkVersionText(nullptr, "PROGRAM"), VkText());
  EXPECT_EQ(VkVersionText("VERSION_0", nullptr), VkText());
}

TEST_F(EntryTest, TheFileMenuCallback) {
  int status = 9;
  FileMenuCbk("Fil+Linemode+On+Acc", status);
  EXPECT_EQ(status, 0);
  FileMenuCbk("Fil+Clipboard+On+Acc", status);
  VkTextVec cleared;
  VkAiGetTvc("ClrAppState", cleared);
  EXPECT_EQ(cleared, (VkTextVec{VkText("NoLinemodeToolbar"), VkText("NoClipboardToolbar")}));
  FileMenuCbk("Fil+Pri+Set+Acc", status);
  FileMenuCbk("Other", status);
  FileMenuCbk(nullptr, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(headlessWindowLayer().calls, std::vector<std::string>{"WiSelectPrinter"});
}

TEST_F(EntryTest, TheCommandLineKeepsEachValueWhole) {
  std::vector<std::string> args = {"waverest", "/NAME=a b", "/ARGFILE=/x/y.txt", "-L", "/N=\"q r\"", "pos", "/Q"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  EXPECT_EQ(vkCommandLine(static_cast<int>(argv.size()), argv.data()),
            "/NAME=\"a b\" /ARGFILE=\"/x/y.txt\" -L /N=\"q r\" pos /Q");
  std::string both = "/T=it's \"x\"";
  char* one[] = {args[0].data(), both.data()};
  EXPECT_EQ(vkCommandLine(2, one), both);  // holds both quotes: left as it is
}

// The labels of a menu's children ("-" for a Separator).
std::vector<std::string> childLabels(VkMenuItem* menu) {
  std::vector<std::string> out;
  for (VkMenuItem* c = menu->firstChild; c != nullptr; c = c->next) {
    out.push_back(c->type == kVkSeparator ? "-" : std::string(VkItemLabel(c).view()));
  }
  return out;
}

TEST_F(EntryTest, VkInitBuildsTheTreeOfTheBuiltInDescriptionWithTheFileEntries) {
  init("-L");
  VkMenuItem* bar = vkMainMenuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->parent, vkTreeMainWindow());
  EXPECT_EQ(vkTreeMainWindow()->parent, vkTreeRoot());
  VkMenuItem* file = VkItemFindChild(bar, "File", 1);
  ASSERT_NE(file, nullptr);
  std::vector<std::string> labels = childLabels(file);
  ASSERT_GE(labels.size(), 5u);
  labels.erase(labels.begin(), labels.end() - 5);
  EXPECT_EQ(labels, (std::vector<std::string>{"-", "Select Printer...", "-", "Enable Command Line Input",
                                              "Show Clipboard Buttons"}));
  EXPECT_EQ(file->firstChild->type, kVkPullDown);  // the description's own entries come first
  EXPECT_NE(VkCbkFind("FileMenuCbk"), nullptr);
  ASSERT_NE(vkDebugMenu(), nullptr);
  EXPECT_EQ(VkItemLabel(vkDebugMenu()).text(), VkText("Debug"));
  // The menu bar's SetState has made its state current; AlwaysActive is set.
  EXPECT_EQ(vkCurState().text(), VkText("Freq"));
  EXPECT_EQ(vkAppFlags(), VkTextVec{std::string("AlwaysActive")});
}

TEST_F(EntryTest, ADescriptionWithoutAFileMenuGetsOneFirst) {
  {
    std::ofstream f(dir_.file("mine.mnu"));
    f << "MINE: MenuBar { PullDownMenu \"Edit\" { MenuButton \"Undo\" } }\n";
  }
  const std::vector<VkText> vector = init("-L /MENUFILE=\"" + dir_.file("mine.mnu") + "\"");
  EXPECT_EQ(vector[0], VkText("MINE"));
  EXPECT_EQ(childLabels(vkMainMenuBar()), (std::vector<std::string>{"File", "Edit", "Help"}));
  EXPECT_EQ(childLabels(vkMainMenuBar()->firstChild),
            (std::vector<std::string>{"Select Printer...", "-", "Enable Command Line Input", "Show Clipboard Buttons"}));
  VkMenuItem* printer = vkMainMenuBar()->firstChild->firstChild;
  EXPECT_EQ(printer->actTxt, VkText("Fil+Pri+Set"));
  EXPECT_EQ(printer->cbkAcc, VkText("FileMenuCbk"));
  EXPECT_EQ(printer->noLog, 1);
  EXPECT_EQ(printer->graphics, 1);
  EXPECT_EQ(printer->next->ifAppState, (VkTextVec{std::string("NoLinemodeToolbar"), std::string("NoClipboardToolbar")}));
}

TEST_F(EntryTest, TheHelpMenuIsAddedOrFilledOnTheMenuBar) {
  struct Case {
    const char* description;
    std::vector<std::string> bar;       // the menu bar's children
    std::vector<std::string> help;      // the Help PullDown's children (none: no Help PullDown)
  } cases[] = {
      // Added last, without "Overall" (no help file, no help keys or callback).
      {"A: MenuBar { PullDownMenu \"Edit\" { MenuButton \"Undo\" } }",
       {"File", "Edit", "Help"},
       {"About Help", "Command Input File", "Line Mode", "Programming Mode"}},
      // The description's own Help PullDown takes the entries after its own.
      {"A: MenuBar { PullDownMenu \"help\" { MenuButton \"Mine\" } }",
       {"File", "help"},
       {"Mine", "About Help", "Command Input File", "Line Mode", "Programming Mode"}},
      // A "Help" that is no PullDown takes no entries.
      {"A: MenuBar { MenuButton \"Help\" }", {"File", "Help"}, {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    const std::string name = "help" + std::to_string(n++) + ".mnu";
    {
      std::ofstream f(dir_.file(name));
      f << c.description << "\n";
    }
    reset();
    init("-L /MENUFILE=\"" + dir_.file(name) + "\"");
    ASSERT_NE(vkMainMenuBar(), nullptr) << out_;
    EXPECT_EQ(childLabels(vkMainMenuBar()), c.bar);
    VkMenuItem* help = nullptr;
    for (VkMenuItem* i = vkMainMenuBar()->firstChild; i != nullptr; i = i->next) {
      if (VkStrEqualIC(VkItemLabel(i), "Help") == 1) help = i;
    }
    ASSERT_NE(help, nullptr);
    if (c.help.empty()) {
      EXPECT_EQ(help->firstChild, nullptr);
      continue;
    }
    EXPECT_EQ(childLabels(help), c.help);
    VkMenuItem* line = VkItemFindChild(help, "Line Mode", 1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->type, kVkPullDown);
    EXPECT_EQ(line->prompt, VkTextVec{std::string("Line Mode Help")});
    EXPECT_EQ(childLabels(line), (std::vector<std::string>{"Commands", "Defaults", "Selecting", "Other facilities"}));
    VkMenuItem* about = VkItemFindChild(help, "About Help", 1);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->actTxt, VkText("+Abo"));
    EXPECT_EQ(about->cbkAcc, VkText("HelpAboutCbk"));
    EXPECT_EQ(about->noLog, 1);
    EXPECT_NE(VkCbkFind("HelpAboutCbk"), nullptr);
  }
}

TEST_F(EntryTest, TheEntryRegistersParsesInitialisesAndStarts) {
  static bool registered = false;
  registered = false;
  std::vector<std::string> args = {"waverest", "-L", "/NAME=s 1"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  const auto code = test::exitCodeOf([&] {
    VkMain(static_cast<int>(argv.size()), argv.data(), [] {
      test::startMessages();
      registerVersionRoutines();
      AIRGCB(1, reinterpret_cast<AiRoutine>(&initiate), "PCINIT");
      registered = true;
    });
  });
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(registered);
  // Line mode answers the start-up dialog from the arguments (the missing
  // prefix and status by their defaults) and accepts it.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Initiate+Upd", "Initiate+Acc"}));
  int status = 0;
  EXPECT_EQ(VkArgGet("NAME", status), VkText("s 1"));
  EXPECT_EQ(VkArgGet("EXECUTABLE", status), VkText("WAVEREST"));
  EXPECT_EQ(vkInterfaceMode(), VkInterfaceMode::Line);
}

}  // namespace
}  // namespace wr
