// app/startup.cpp: the program's start: registration, identification and
// the session start's first step.
#include "app/startup.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "common/banner.h"
#include "common/callit.h"
#include "common/files.h"
#include "common/messag.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "common/versions.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/entry.h"

namespace wr {
namespace {

// The folder of the running program ("" when it cannot be found).
std::string programDirectory(char** argv) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv != nullptr && argv[0] != nullptr) {
    ec.clear();
    exe = std::filesystem::absolute(argv[0], ec);
  }
  return ec ? std::string() : exe.parent_path().string();
}

// The session start's update step: the start-up parameters, the program's
// name, the message log on the standard output unit, the input file, and
// the start banner "SHORT".
void startSession() {
  recordStartupParameters();
  int input = 5;
  int output = 6;
  STDUNT(2, input, output);
  VersionRecord program;
  readVersionRecord("VERSION_0", program);
  PRGNAM("PUT", FText(program.key));
  OPNLOG(program.key, output);
  OPNINP(program.key, input);
  PRGBAN(output, program.key, program.title, program.version, program.impupd, program.notes,
         program.date, "SHORT");
}

// Stand-in of the journal-and-database callback until the session
// subsystem registers its own.
void initiateStandIn(FText action, int& status) {
  status = 0;
  if (trimmedView(view(action)) == "Initiate+Upd") startSession();
}

void putField(std::string_view ident, std::string_view text, std::size_t length) {
  int status = 0;
  XSPTXT(ident, padded(text, length), status);
}

// A text field, or its undefined marker when the text is blank.
void putOrUndefine(std::string_view ident, std::string_view text) {
  int status = 0;
  if (trimmedView(text).empty()) {
    AIUNDF(ident, status);
  } else {
    XSPTXT(ident, text, status);
  }
}

}  // namespace

void VRSBAN(int flag, AiRoutine versionRoutine) {
  VersionRecord r;
  reinterpret_cast<VersionRoutine>(versionRoutine)(FText(r.key), FText(r.title), FText(r.version),
                                                   FText(r.impupd), FText(r.notes), FText(r.date));
  putField("Module", r.key, 20);
  putOrUndefine("Subtitle", std::string_view(r.title).substr(0, 80));
  putField("Version ID", r.version, 20);
  putField("Version Date", r.date, 20);
  putOrUndefine("Impl Update", r.impupd);
  if (flag != 0) return;
  std::string installation(25, ' '), computer(25, ' '), opsys(25, ' ');
  int host = 0;
  bool upper = false;
  HSTINF(FText(installation), FText(computer), FText(opsys), host, upper);
  std::string date(11, ' '), time(8, ' '), user(20, ' ');
  DATTXT(FText(date));
  TIMTXT(FText(time));
  USRNAM(FText(user));
  putField("Access Time", date + " " + time, 20);
  putField("Computer", computer, 25);
  putField("Oper System", opsys, 25);
  putField("Installation", installation, 25);
  int status = 0;
  XSPINT("CPU Id", host, status);
  putField("User Name", user, 20);
}

void REGCBK() {
  int nstars = 5;
  int mstaru = 2;
  MSGINI(6, nstars, mstaru);
  MSGDSU(2);
  registerVersionRoutines();
  AIRGCB(1, asAiRoutine(&initiateStandIn), "PCINIT");
  vkSetIdentificationRoutine(&VRSBAN);
}

int runProgram(int argc, char** argv) {
  loadInstallationSettings(programDirectory(argv));
  return VkMain(argc, argv, &REGCBK);
}

}  // namespace wr
