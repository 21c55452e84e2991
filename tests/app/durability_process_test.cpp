// tests/app/durability_process_test.cpp: a session's work kept when its
// process ends before the session does: killed outright at random moments
// of a command file (every command the journal lists as done is in the
// database, but at most the last), and ended by the signals of a closed
// terminal, a kill and an interrupt (the framework's exit: the database
// closed, the journal's closing lines, the exit code of the signal); a
// FILE READ whose work is not kept (a signal part-way, a kill, a full disc)
// leaves the database holding what it held before it, and says so last; a
// signal while a command file's loop is read, in line mode and on the
// desktop, leaves a journal that ends the loop, so that the next session's
// commands replay.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"

extern char** environ;

namespace wr::test {
namespace {

// The program started in line mode (or on the desktop, Qt's offscreen
// platform) with the arguments, its standard input a pipe held open (line
// mode waits there once its command file is done) and its output to
// "out.txt".
struct Started {
  pid_t pid = -1;
  int input = -1;  // the writing end of its standard input
};

// The desktop's environment: Qt's offscreen platform, and settings and
// runtime folders of the test's own (made here), as "NAME=value" words.
std::string desktopEnvironment() {
  namespace fs = std::filesystem;
  const std::string here = fs::current_path().string();
  fs::create_directories("config");
  fs::create_directories("runtime");
  fs::permissions("runtime", fs::perms::owner_all, fs::perm_options::replace);
  return "QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=" + here + "/config XDG_RUNTIME_DIR=" + here + "/runtime";
}

Started start(const std::string& arguments, bool desktop = false) {
  Started s;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return s;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<std::string> words{WR_PROGRAM};
  std::istringstream in(arguments);
  for (std::string w; in >> w;) words.push_back(w);
  if (!desktop) words.emplace_back("-L");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> settings;
  if (desktop) {
    std::istringstream words(desktopEnvironment());
    for (std::string w; words >> w;) settings.push_back(w);
  }
  std::vector<char*> envp;
  for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
  for (std::string& v : settings) envp.push_back(v.data());
  envp.push_back(nullptr);
  if (posix_spawn(&s.pid, WR_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0) s.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[0]);
  s.input = pipeEnds[1];
  return s;
}

// The exit status of the process (waitpid's).
int wait(const Started& s) {
  int status = 0;
  ::waitpid(s.pid, &status, 0);
  ::close(s.input);
  return status;
}

// Waits for the process and checks that the signal ended its session
// through the framework's exit: its exit code and its last words.
void expectEndedBySignal(const Started& s, int signal) {
  const int status = wait(s);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
  const std::string out = readFile("out.txt");
  EXPECT_TRUE(has(out, "ENDED BY SIGNAL  --  FORCED EXIT OF PROGRAM")) << out;
  EXPECT_TRUE(has(out, "Your WAVEREST session is terminated")) << out;
}

// Waits until out.txt holds the text (at most about ten seconds).
bool waitFor(const std::string& text) {
  for (int i = 0; i < 1000; ++i) {
    if (readFile("out.txt").find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class DurabilityProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }
};

TEST_F(DurabilityProcessTest, AKilledSessionKeepsEveryCommandItJournalledButTheLast) {
  {
    std::ofstream f("kill.cmd");
    for (int i = 1; i <= 300; ++i) f << "CREATE WAVE-SPECTRUM W" << i << " 'sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n";
  }
  // How long the whole file takes, to kill within it.
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(runProcess(std::string(WR_PROGRAM) + " /NAME=TIMED /STATUS=NEW /COMMAND-FILE=kill.cmd /FORCED-EXIT=ON -L",
                       "/dev/null")
                .code,
            0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long long> moment(0, whole.count());
  for (int trial = 0; trial < 6; ++trial) {
    for (const char* f : {"KILL.MOD", "KILL.MOD.new", "KILL.MOD.bak", "KILL.MOD.lck", "KILL.JNL"}) std::remove(f);
    // Half the sessions on a new database, half on one made before.
    const bool old = trial % 2 == 1;
    if (old) {
      ASSERT_EQ(runProcess(std::string(WR_PROGRAM) + " /NAME=KILL /STATUS=NEW /FORCED-EXIT=ON -L", "/dev/null").code, 0);
    }
    const long long at = moment(random);
    SCOPED_TRACE((old ? "old database, killed after " : "new database, killed after ") + std::to_string(at) + " us");
    const Started s = start(std::string("/NAME=KILL /STATUS=") + (old ? "OLD" : "NEW") + " /COMMAND-FILE=kill.cmd");
    ASSERT_GT(s.pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(at));
    ::kill(s.pid, SIGKILL);
    const int status = wait(s);
    ASSERT_TRUE(WIFSIGNALED(status) || WIFEXITED(status));
    const std::vector<std::string> done = journalledSpectra(readFile("KILL.JNL"));
    bool opened = false;
    const std::set<std::string> stored = storedSpectra("/NAME=KILL", done, opened);
    if (!opened) {
      // Killed before the new database had its first save.
      EXPECT_FALSE(old);
      EXPECT_LE(done.size(), 1u);
      continue;
    }
    for (std::size_t i = 0; i + 1 < done.size(); ++i) EXPECT_EQ(stored.count(done[i]), 1u) << done[i];
  }
}

TEST_F(DurabilityProcessTest, ASignalEndsTheSessionThroughTheFrameworksExit) {
  std::ofstream("set.cmd") << "SET TITLE 'signalled' ;\nCREATE SPECIFIC-POINT P1 'bow' 10 0 5\n";
  const int signals[] = {SIGTERM, SIGHUP, SIGINT};
  int row = 0;
  for (const int signal : signals) {
    SCOPED_TRACE(signal);
    const std::string name = "SIG" + std::to_string(++row);
    const Started s = start("/NAME=" + name + " /STATUS=NEW /COMMAND-FILE=set.cmd");
    ASSERT_GT(s.pid, 0);
    // The command file is done: the session waits for typed input.
    ASSERT_TRUE(waitFor("Closing input file: set.cmd")) << readFile("out.txt");
    ::kill(s.pid, signal);
    ASSERT_NO_FATAL_FAILURE(expectEndedBySignal(s, signal));
    const std::string journal = readFile(name + ".JNL");
    EXPECT_TRUE(has(journal, "CREATE SPECIFIC-POINT P1 'bow' 10 0 5\n%% \n%% Closed   : ")) << journal;
    // The database was closed: it opens without a repair and holds both.
    const ProcessRun back =
        runProcess(std::string(WR_SESSION_DRIVER) + " /NAME=" + name + " /STATUS=OLD -L -- point P1", "/dev/null");
    EXPECT_TRUE(has(back.out, "point P1: status 0, xyz 10 0 5")) << back.out;
    EXPECT_FALSE(has(back.out, "%DS")) << back.out;
  }
}

// The writing end of the named pipe once its reader has it open (at most
// about ten seconds); -1 when no reader came.
int readerOpened(const std::string& path) {
  for (int i = 0; i < 1000; ++i) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
      (void)::fcntl(fd, F_SETFL, 0);
      return fd;
    }
    if (errno != ENXIO) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

// Writes the text to the named pipe once its reader has it open (at most
// about ten seconds), until the reader closes it; false when no reader
// came.
bool feedPipe(const std::string& path, const std::string& text) {
  const int fd = readerOpened(path);
  if (fd < 0) return false;
  // A reader that stops early closes the pipe: the write fails, the test
  // goes on.
  const auto before = std::signal(SIGPIPE, SIG_IGN);
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  std::signal(SIGPIPE, before);
  return true;
}

// A signal while a command is still at work (a results file read from a
// pipe that has not delivered it yet): the command finishes or stops, the
// session ends through the framework's exit, and neither the database nor
// the journal holds that command; what the commands before saved stays.
TEST_F(DurabilityProcessTest, ASignalDuringACommandKeepsNothingOfThatCommand) {
  std::filesystem::create_directories("examples");
  ASSERT_EQ(::mkfifo("examples/box.OIF", 0644), 0);
  std::ofstream("read.cmd") << "SET TITLE 'before' ;\nFILE READ OIF-FORMATTED 'examples/' 'box'\n";
  const Started s = start("/NAME=LONG /STATUS=NEW /COMMAND-FILE=read.cmd");
  ASSERT_GT(s.pid, 0);
  ASSERT_TRUE(waitFor("FILE READ OIF-FORMATTED")) << readFile("out.txt");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(s.pid, SIGTERM);
  EXPECT_TRUE(feedPipe("examples/box.OIF", readFile(std::string(WR_SOURCE_DIR) + "/examples/box.OIF")));
  ASSERT_NO_FATAL_FAILURE(expectEndedBySignal(s, SIGTERM));
  const std::string journal = readFile("LONG.JNL");
  EXPECT_TRUE(has(journal, "SET TITLE 'before' ' ' ' ' ' '\n%% \n%% Closed   : ")) << journal;
  EXPECT_FALSE(has(journal, "FILE READ")) << journal;
  // Closed cleanly, with the title and without the file's bodies.
  const ProcessRun back = runProcess(std::string(WR_SESSION_DRIVER) + " /NAME=LONG /STATUS=OLD -L -- dump", "/dev/null");
  EXPECT_TRUE(has(back.out, "dump COMMON DCC 'TITLE USER 1' DCC.CUR = 'before'")) << back.out;
  EXPECT_FALSE(has(back.out, "BARGE")) << back.out;
  EXPECT_FALSE(has(back.out, "%DS")) << back.out;
}

// Every value the database of the bytes holds, as the session driver dumps
// it from a copy in the folder's "before".
std::vector<std::string> dumpOf(const std::string& folder, const std::string& bytes) {
  namespace fs = std::filesystem;
  fs::remove_all(folder + "/before");
  fs::create_directories(folder + "/before");
  std::ofstream(folder + "/before/R.MOD", std::ios::binary) << bytes;
  return databaseDump("/NAME=R", folder + "/before");
}

// The same results file reads into the folder's database R.MOD again, its
// bodies under their own names: the read before left no data set behind,
// on the file or in its register.
void expectReadsAgain(const std::string& folder) {
  std::ofstream(folder + "/again.cmd") << "FILE READ OIF-FORMATTED 'examples/' 'box'\n";
  const ProcessRun again = runProcess("cd '" + folder + "' && " + std::string(WR_PROGRAM) +
                                          " /NAME=R /STATUS=OLD /COMMAND-FILE=again.cmd /FORCED-EXIT=ON -L",
                                      "/dev/null");
  EXPECT_EQ(again.code, 0) << again.out;
  EXPECT_TRUE(has(again.out, "FILE READ:  2 bodies")) << again.out;
  EXPECT_TRUE(has(again.out, "Transferring data for body BOX\n")) << again.out;
  EXPECT_FALSE(has(again.out, "%DS")) << again.out;
}

// The folder's database R.MOD after a FILE READ whose work was not kept
// holds every value the database of the bytes before held (but the record
// of the session, whose start is saved), and reads the file again.
void expectHoldsWhatItHeld(const std::string& folder, const std::string& before) {
  const std::vector<std::string> saved = dumpOf(folder, before);
  EXPECT_FALSE(saved.empty());
  EXPECT_EQ(withoutSessionRecords(databaseDump("/NAME=R", folder)), withoutSessionRecords(saved));
  expectReadsAgain(folder);
}

// A FILE READ on a database that holds one wave spectrum, stopped as it
// runs: R.MOD and R.JNL as they were before it, and read.cmd, which waits
// at go.fifo until the test lets it go (the session's start written), so
// that the read's writes to the database are its own.
class FileReadNotKeptTest : public BoxProcessTest {
 protected:
  void prepareRead() {
    std::ofstream("w1.cmd") << "CREATE WAVE-SPECTRUM W1 'sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n";
    ASSERT_EQ(runProcess(std::string(WR_PROGRAM) + " /NAME=R /STATUS=NEW /COMMAND-FILE=w1.cmd /FORCED-EXIT=ON -L",
                         "/dev/null")
                  .code,
              0);
    before_ = readFile("R.MOD");
    journal_ = readFile("R.JNL");
    ASSERT_EQ(::mkfifo("go.fifo", 0644), 0);
    std::ofstream("read.cmd") << "!cat go.fifo\nFILE READ OIF-FORMATTED 'examples/' 'box'\n";
  }
  // A session on the database as it was before the read, in line mode on
  // read.cmd.
  Started startRead() {
    std::ofstream("R.MOD", std::ios::binary | std::ios::trunc) << before_;
    std::ofstream("R.JNL", std::ios::binary | std::ios::trunc) << journal_;
    return start("/NAME=R /STATUS=OLD /COMMAND-FILE=read.cmd");
  }
  std::string before_, journal_;
};

// The moments of a read at work: once it says it has transferred its first
// body (out.txt), and at its first write to the database (R.MOD).
struct Moment {
  const char* name;
  const char* watched;
  bool (*reached)();
};
const Moment kTransferring{"once it has transferred a body", "out.txt",
                           [] { return has(readFile("out.txt"), "Transfer of body data completed"); }};
const Moment kFirstWrite{"at its first write to the database", "R.MOD", [] { return true; }};
const Moment kLastBody{"once it has transferred its last body", "out.txt",
                       [] { return has(readFile("out.txt"), "Current body is now:"); }};

// The last word about a read that is not kept says so: after its success
// line, when it printed one, and before the session's end.
void expectSaidNotKept(const std::string& out) {
  const std::size_t end = out.find("ENDED BY SIGNAL");
  ASSERT_NE(end, std::string::npos) << out;
  const std::size_t success = out.rfind("FILE READ:  2 bodies", end);
  std::size_t said = std::string::npos;
  for (const char* notKept : {"None of the bodies the command read before is kept.", "Nothing the command read is kept.",
                              "The command is not kept: a signal ends the session."}) {
    const std::size_t at = out.rfind(notKept, end);
    if (at != std::string::npos && (said == std::string::npos || at > said)) said = at;
  }
  ASSERT_NE(said, std::string::npos) << out;
  if (success != std::string::npos) {
    EXPECT_GT(said, success) << out;
  }
}

// Lets the session that waits at go.fifo go on, and sends it the signal at
// the first change of the moment's file after that at which the moment is
// reached (within about ten seconds); false when it was not.
bool signalAt(const Started& s, const Moment& moment, int signal) {
  const int go = readerOpened("go.fifo");
  if (go < 0) return false;
  const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  const bool watching = watch >= 0 && ::inotify_add_watch(watch, moment.watched, IN_MODIFY) >= 0;
  ::close(go);
  bool reached = false;
  while (watching && !reached) {
    pollfd p{watch, POLLIN, 0};
    if (::poll(&p, 1, 10000) != 1) break;
    alignas(inotify_event) char events[4096];
    while (::read(watch, events, sizeof events) > 0) {
    }
    reached = moment.reached();
  }
  ::kill(s.pid, signal);
  if (watch >= 0) ::close(watch);
  return reached;
}

// At each moment, the attempt (which says whether its signal reached the
// read while the read was at work) up to ten times until one does: a quick
// read may be done before the signal comes (at its first write to the
// database, a third of the time or more with a fast build on a busy
// machine). A fatal failure ends it.
template <class Attempt>
void atEachMoment(std::initializer_list<Moment> moments, const char* never, Attempt attempt) {
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    bool landed = false;
    for (int n = 1; n <= 10 && !landed; ++n) {
      SCOPED_TRACE("attempt " + std::to_string(n));
      attempt(moment, landed);
      if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_TRUE(landed) << never;
  }
}

// A signal once the read has transferred a body, and once it has
// transferred its last: the session ends through the framework's exit,
// saying that the read is not kept (never its success last), and the file
// is as the last command left it, no larger.
TEST_F(FileReadNotKeptTest, ASignalPartWayLeavesTheFileAsItWasBeforeTheRead) {
  ASSERT_NO_FATAL_FAILURE(prepareRead());
  // The signal may come too late for a quick read to see it (the read is
  // then kept and journalled).
  atEachMoment({kTransferring, kLastBody}, "the signal never came while the read was at work",
               [&](const Moment& moment, bool& signalled) {
                 const Started s = startRead();
                 ASSERT_GT(s.pid, 0);
                 ASSERT_TRUE(signalAt(s, moment, SIGTERM)) << readFile("out.txt");
                 ASSERT_NO_FATAL_FAILURE(expectEndedBySignal(s, SIGTERM));
                 if (has(readFile("R.JNL"), "FILE READ")) return;
                 signalled = true;
                 expectSaidNotKept(readFile("out.txt"));
                 EXPECT_LE(std::filesystem::file_size("R.MOD"), before_.size());
                 expectHoldsWhatItHeld(".", before_);
               });
}

// A session killed outright once the read has transferred a body, and at
// its first write to the database (its commit): no close runs. The file
// reopens holding every value the last command saved, and the same file
// reads into it again under its own names.
TEST_F(FileReadNotKeptTest, AKillDuringAReadLeavesWhatTheLastCommandSaved) {
  ASSERT_NO_FATAL_FAILURE(prepareRead());
  // A kill that comes once the commit is complete leaves the read kept.
  atEachMoment({kTransferring, kFirstWrite}, "the kill never came before the read was saved",
               [&](const Moment& moment, bool& killed) {
                 const Started s = startRead();
                 ASSERT_GT(s.pid, 0);
                 ASSERT_TRUE(signalAt(s, moment, SIGKILL)) << readFile("out.txt");
                 const int status = wait(s);
                 ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
                 EXPECT_FALSE(has(readFile("out.txt"), "Your WAVEREST session is terminated"));
                 const std::vector<std::string> held = databaseDump("/NAME=R");
                 const auto read = [](const std::string& line) { return has(line, "dump COMMON SUP 'BOX'"); };
                 if (std::any_of(held.begin(), held.end(), read)) return;
                 killed = true;
                 EXPECT_FALSE(has(readFile("R.JNL"), "FILE READ"));
                 EXPECT_EQ(withoutSessionRecords(held), withoutSessionRecords(dumpOf(".", before_)));
                 expectReadsAgain(".");
               });
}

// A full disc (a private small tmpfs, filled once the session's start is
// saved but for room for the read's first directories): the read is
// refused, and the file is put back as the last save left it, the records
// the read took given back to the disc.
TEST_F(FileReadNotKeptTest, AReadRefusedOnAFullDiscLeavesTheFileAsItWasBeforeIt) {
  WR_SKIP_WITHOUT_PRIVATE_TMPFS();
  namespace fs = std::filesystem;
  fs::create_directories("disc/examples");
  fs::copy_file("examples/box.OIF", "disc/examples/box.OIF");
  std::ofstream("disc/read.cmd") << "!cp full/R.MOD before.MOD; dd if=/dev/zero of=full/fill bs=4k 2>/dev/null; "
                                    "truncate -s -240K full/fill\n"
                                    "FILE READ OIF-FORMATTED 'examples/' 'box'\n";
  const std::string program = std::string(WR_PROGRAM) + " /PREFIX=full/ /NAME=R /FORCED-EXIT=ON -L </dev/null";
  const ProcessRun r = runOnPrivateTmpfs("disc", {{"full", "size=4m"}},
                                       program + " /STATUS=NEW >/dev/null 2>&1; " + program +
                                           " /STATUS=OLD /COMMAND-FILE=read.cmd; code=$?; cp full/R.MOD R.MOD; exit $code");
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_EQ(missingInOrder(r.out, {"Transferring data for body", "** FILE READ OIF-FORMATTED 'examples/' 'box'",
                                   "was not saved: the database file full/R.MOD",
                                   "could not be written (No space left on device)."}),
            "")
      << r.out;
  const std::string before = readFile("disc/before.MOD");
  EXPECT_LE(fs::file_size("disc/R.MOD"), before.size());
  expectHoldsWhatItHeld("disc", before);
}

// A signal while a command file's loop is read, in line mode and on the
// desktop: the command file reads the box, makes wave spectra and then sets
// titles in a loop at SET (or reads results files in a loop at FILE, the
// second waiting at a named pipe, so that the signal comes while a command
// of the loop is at work). The session ends through the framework's exit,
// its journal ends the loop (an abandoned command of the loop too), and the
// next day's session (OLD) appends commands that its replay reads at the
// top command level: the replay of the whole journal gives the database
// value by value.
struct LoopMoment {
  const char* name;
  const char* file;  // the command file
  const char* row;   // the journal row after which the signal comes
  bool waits;        // the loop's next command reads examples/slow.OIF
};

class SignalInALoopTest : public BoxProcessTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {
 protected:
  void SetUp() override {
    BoxProcessTest::SetUp();
    std::ofstream titles("titles.cmd");
    titles << "FILE READ OIF-FORMATTED 'examples/' 'box'\n";
    for (int i = 1; i <= 20; ++i) titles << "CREATE WAVE-SPECTRUM W" << i << " 'sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n";
    titles << "SET LOOP TITLE 't1' ;\n";
    for (int i = 2; i <= 2000; ++i) titles << "TITLE 't" << i << "' ;\n";
    titles << "END\nSET COMPANY-NAME 'end'\n";
    std::ofstream("reads.cmd") << "FILE LOOP READ OIF-FORMATTED 'examples/' 'box'\n"
                                  "READ OIF-FORMATTED 'examples/' 'slow'\nEND\nSET COMPANY-NAME 'end'\n";
    std::ofstream("day2.cmd") << "SET TITLE 'day two' ;\n"
                                 "CREATE WAVE-SPECTRUM N1 'new' PIERSON-MOSKOWITZ SINGLE 3 9 ;\n";
    ASSERT_EQ(::mkfifo("examples/slow.OIF", 0644), 0);
  }
};

// Waits until the file holds the text (at most about ten seconds).
bool waitForIn(const std::string& file, const std::string& text) {
  for (int i = 0; i < 10000; ++i) {
    if (has(readFile(file), text)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST_P(SignalInALoopTest, TheJournalEndsTheLoopAndTheNextSessionReplays) {
  namespace fs = std::filesystem;
  const auto [desktop, signal] = GetParam();
  const LoopMoment moments[] = {
      {"once the loop's first command is journalled", "titles.cmd", "SET LOOP TITLE 't1'", false},
      {"amid the loop", "titles.cmd", "TITLE 't400'", false},
      {"while a command of the loop is at work", "reads.cmd", "FILE LOOP READ", true},
  };
  const std::string box = readFile("examples/box.OIF");
  for (const LoopMoment& m : moments) {
    SCOPED_TRACE(m.name);
    for (const char* f : {"D.MOD", "D.JNL", "D.JNL.bak", "WAVEREST.MLG"}) std::remove(f);
    fs::remove_all("replay");
    const Started s = start(std::string("/NAME=D /STATUS=NEW /COMMAND-FILE=") + m.file, desktop);
    ASSERT_GT(s.pid, 0);
    ASSERT_TRUE(waitForIn("D.JNL", m.row)) << readFile("out.txt") << readFile("WAVEREST.MLG");
    if (m.waits) {
      // The read has the pipe open: it is at work when the signal comes, and
      // then reads the box through it.
      const int slow = readerOpened("examples/slow.OIF");
      ASSERT_GE(slow, 0);
      ::kill(s.pid, signal);
      const auto before = std::signal(SIGPIPE, SIG_IGN);
      (void)!::write(slow, box.data(), box.size());
      ::close(slow);
      std::signal(SIGPIPE, before);
    } else {
      ::kill(s.pid, signal);
    }
    const int status = wait(s);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_TRUE(has(readFile("out.txt") + readFile("WAVEREST.MLG"), "ENDED BY SIGNAL"));
    const std::string day1 = readFile("D.JNL");
    const std::string commands = journalCommandLines(day1);
    // The loop was being read: its last command is not journalled.
    EXPECT_FALSE(has(commands, "SET COMPANY-NAME 'end'")) << commands;
    EXPECT_TRUE(commands.ends_with("' ' ' ' ' '\nEND\n") || commands.ends_with("'box'\nEND\n")) << commands;
    EXPECT_TRUE(day1.ends_with("%% \n") && has(day1, "%% Closed   : ")) << day1;
    // The next day's session and the replay in the same face (the desktop
    // stores its own display device).
    const std::string face = desktop ? desktopEnvironment() : "";
    const ProcessRun day2 = runProcess(face + " " + std::string(WR_PROGRAM) +
                                           " /NAME=D /STATUS=OLD /COMMAND-FILE=day2.cmd /FORCED-EXIT=ON" +
                                           (desktop ? "" : " -L"),
                                       "/dev/null");
    EXPECT_EQ(day2.code, 0) << day2.out;
    EXPECT_TRUE(has(journalCommandLines(readFile("D.JNL")),
                    "END\nSET TITLE 'day two' ' ' ' ' ' '\nCREATE WAVE-SPECTRUM N1 'new' PIERSON-MOSKOWITZ SINGLE 3 9\n"));
    fs::create_directories("replay/examples");
    fs::copy_file("examples/box.OIF", "replay/examples/box.OIF");
    const ProcessRun replay = replayJournal("D.JNL", "replay", "/NAME=D", face);
    EXPECT_EQ(replay.code, 0) << replay.out;
    EXPECT_FALSE(has(replay.out, "stopped at line")) << replay.out;
    const std::vector<std::string> held = withoutSessionRecords(databaseDump("/NAME=D"));
    EXPECT_TRUE(std::find(held.begin(), held.end(), "dump COMMON DCC 'TITLE USER 1' DCC.CUR = 'day two'") !=
                held.end());
    EXPECT_EQ(withoutSessionRecords(databaseDump("/NAME=D", "replay")), held);
  }
}

INSTANTIATE_TEST_SUITE_P(EachSignalInEachFace, SignalInALoopTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(SIGTERM, SIGHUP, SIGINT)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                           const int signal = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param) ? "Desktop" : "LineMode") +
                                  (signal == SIGTERM ? "Sigterm" : signal == SIGHUP ? "Sighup" : "Sigint");
                         });

}  // namespace
}  // namespace wr::test
