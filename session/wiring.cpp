// session/wiring.cpp: the routine table's members for the subsystems built.
#include "session/wiring.h"

#include "commands/present/display/displays.h"
#include "commands/present/print/prints.h"
#include "common/callit.h"
#include "drawing/drawing.h"
#include "fatigue/efdisplay.h"
#include "fatigue/efprints.h"
#include "graphics/drivers/cgm/cgm.h"
#include "graphics/drivers/cmdfile/command_file.h"
#include "graphics/drivers/hpgl2/hpgl2.h"
#include "graphics/drivers/hpgl/hpgl.h"
#include "graphics/drivers/memory/memory_recorder.h"
#include "graphics/drivers/neutral/neutral.h"
#include "graphics/drivers/svg/svg.h"
#include "graphics/kernel/kernel.h"
#include "graphics/drivers/postscript/postscript.h"
#include "session/commands/pcroutines.h"
#include "ui/framework/base/window_layer.h"
#include "stats/longterm/ltcmds.h"
#include "stats/response/response.h"
#include "ui/windows/printer/printer.h"
#include "ui/windows/screen/screen.h"
#include "waves/objects/wsobjects.h"
#include "waves/variables/rvars.h"
#include "wamit/wamit.h"

namespace wr {

void installSubsystemRoutines() {
  PcRoutines& r = pcRoutines();
  // the CGM driver in the graphics kernel's table
  registerCgmDriver();
  // wave spectra
  r.CRWGAM = &CRWGAM;
  r.CRWJON = &CRWJON;
  r.CRWPMO = &CRWPMO;
  r.CRWUSR = &CRWUSR;
  r.CRWTOR = &CRWTOR;
  r.CRWOCH = &CRWOCH;
  r.CRWU2D = &CRWU2D;
  r.CRWISS = &CRWISS;
  r.CHWFIL = &CHWFIL;
  r.CHWGAM = &CHWGAM;
  r.CHWJON = &CHWJON;
  r.CHWPMO = &CHWPMO;
  r.CHWUSR = &CHWUSR;
  r.CHWTOR = &CHWTOR;
  r.CHWOCH = &CHWOCH;
  r.CHWU2D = &CHWU2D;
  r.CHWISS = &CHWISS;
  // response variables, specific points, equation solver
  r.CRERVA = &CRERVA;
  r.DEFSPP = &DEFSPP;
  r.MIRRVA = &MIRRVA;
  r.CHRVAL = &CHRVAL;
  r.RUNEQS = &RUNEQS;
  // response statistics
  r.CRERSP = &CRERSP;
  r.CRESTR = &CRESTR;
  r.CRESPD = &CRESPD;
  r.CRELTF = &CRELTF;
  r.CRELTR = &CRELTR;
  r.CREWOR = &CREWOR;
  // result prints
  r.PRTLFW = &PRTLFW;
  r.PRTLFR = &PRTLFR;
  r.PRTLTR = &PRTLTR;
  r.PRTMAT = &PRTMAT;
  r.PRTRSP = &PRTRSP;
  r.PRTRV1 = &PRTRV1;
  r.PRTRV2 = &PRTRV2;
  r.PRT2ST = &PRT2ST;
  r.PRTSTF = &PRTSTF;
  r.PRTSTR = &PRTSTR;
  r.PRTSTS = &PRTSTS;
  r.PRTWOR = &PRTWOR;
  r.PRTMRP = &PRTMRP;
  r.PRTSPP = &PRTSPP;
  r.PRTSCC = &PRTSCC;
  r.PRTSPC = &PRTSPC;
  r.PRTLIM = &PRTLIM;
  r.PRTDAT = &PRTDAT;
  r.PRTOVV = &PRTOVV;
  // result displays
  r.DISRVA = &DISRVA;
  r.DISLTP = &DISLTP;
  r.DISLTD = &DISLTD;
  r.DISLTS = &DISLTS;
  r.DISMAT = &DISMAT;
  r.DISRSP = &DISRSP;
  r.DISSTR = &DISSTR;
  r.DISSPD = &DISSPD;
  r.DISRVC = &DISRVC;
  r.DISRV2 = &DISRV2;
  r.DISSFD = &DISSFD;
  r.DISSPP = &DISSPP;
  // environment and fatigue module
  r.EFPRSP = &EFPRSP;
  r.EFCPLO = &EFCPLO;
  // the drawing library
  r.DWKCUR = &DWKCUR;
  r.DWKVEC = &DWKVEC;
  r.DWIDIS = &DWIDIS;
  r.DWSSET = &DWSSET;
  r.DWBDRW = &DWBDRW;
  r.DWBDIS = &DWBDIS;
  r.DWOGAD = [](std::string_view operation, std::string_view adjustment) {
    std::string word = padded(adjustment, 6);
    DWOGAD(operation, FText(word));
  };
  r.DWEDIS = &DWEDIS;
  r.DWEDRW = &DWEDRW;
  // the conversion of WAMIT output for FILE READ
  installWamit();
  // the plot-file drivers in the graphics kernel's table
  registerPostscriptDriver();
  registerHpgl2Driver();
  // the recorder of the default device
  registerMemoryRecorder();
  // the screen's graphics windows and the printer
  registerScreenDriver();
  registerPrinterDriver();
  // what the printer printed into and why it failed, for the plot's messages
  dwSetDeviceOutput([](int device, std::string& output, std::string& reason) {
    if (device % 100 != kPrinterDevice) return;
    const WiPrintOutput printed = printerOutput();
    output = printed.target;
    reason = printed.failure;
  });
  // the plot-file drivers: the neutral plot file, the command file
  registerNeutralDriver();
  registerCommandFileRecorder();
  registerSvgDriver();
  registerHpglDrivers();
  // the device lists offer the devices whose driver answers the kernel's probe
  installDriverProbe([](int device, int& status) {
    (void)INQDRV(device, status);
    // The screen device draws only into the windows of the desktop face.
    constexpr int kScreenDevice = 72;
    if (device == kScreenDevice && status == 1 && !windowLayer().hasWindows()) status = -1;
    // The printer prints through the desktop's windows: not in line mode.
    if (device == kPrinterDevice && status == 1 && (vkLineMode() || !windowLayer().hasWindows())) status = -1;
  });
}

}  // namespace wr
