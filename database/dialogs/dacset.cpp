// database/dialogs/dacset.cpp: DAREGC, DACSET and the steps the pages are
// made of.
#include "database/dialogs/dacset.h"

#include <array>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/callit.h"
#include "common/messag.h"
#include "common/txtlib.h"
#include "database/dalib.h"
#include "database/dialogs/dabridge.h"
#include "database/dialogs/dacset_pages.h"
#include "ui/framework/base/binding.h"

namespace wr {
namespace {

// A menu entry: its Ident and its validity setting.
struct Entry {
  std::string_view ident;
  std::string_view key;
};

constexpr std::array<Entry, 7> kSetMenu{{{"CmpNam", "VLD SET CMPNAM"},
                                         {"Disp", "VLD SET DISPLAY"},
                                         {"Draw", "VLD SET DRAWING"},
                                         {"Graph", "VLD SET GRAPH"},
                                         {"Plot", "VLD SET PLOT"},
                                         {"Print", "VLD SET PRINT"},
                                         {"Title", "VLD SET TITLE"}}};

constexpr std::array<Entry, 6> kGraphMenu{{{"Hist", "VLD SET GRA HIS"},
                                           {"Line", "VLD SET GRA LIN"},
                                           {"Pie", "VLD SET GRA PIE"},
                                           {"XAxis", "VLD SET GRA X"},
                                           {"YAxis", "VLD SET GRA Y"},
                                           {"ZAxis", "VLD SET GRA Z"}}};

using Page = void (*)(std::string_view, int&);

struct PageCode {
  std::string_view code;
  Page page;
};

// Characters 5 to 7 of the action code, then 5 to 11 for the graph pages.
constexpr std::array<PageCode, 2> kFirstPages{{{"Dis", &DACSDI}, {"Dra", &DACSDR}}};
constexpr std::array<PageCode, 6> kGraphPages{{{"Gra+His", &DACSGH},
                                               {"Gra+LOp", &DACSGL},
                                               {"Gra+Pie", &DACSGP},
                                               {"Gra+Xax", &DACSGX},
                                               {"Gra+Yax", &DACSGY},
                                               {"Gra+Zax", &DACSGZ}}};
constexpr std::array<PageCode, 4> kLastPages{
    {{"Plo", &DACSPL}, {"Pri", &DACSPR}, {"Cmp", &DACSTX}, {"Tit", &DACSTX}}};

// The validity of each entry the buffer holds, from its setting; 1 when a
// validity cannot be stored (the entries after it are not visited).
template <std::size_t N>
int validities(const std::array<Entry, N>& entries) {
  for (const Entry& e : entries) {
    if (!dacset::holds(e.ident)) continue;
    int validity = 0;  // not offered when the setting is missing
    DAGEIC(e.key, validity);
    int status = 0;
    AIVALD(e.ident, validity, status);
    if (status != 0) return 1;
  }
  return 0;
}

template <std::size_t N>
Page pageOf(const std::array<PageCode, N>& pages, std::string_view code) {
  for (const PageCode& p : pages) {
    if (p.code == code) return p.page;
  }
  return nullptr;
}

// DACSET as the registry calls it (convention 1).
void dacsetCallback(FText action, int& istat) { DACSET(view(action), istat); }

}  // namespace

void DAREGC() { AIRGCB(1, asAiRoutine(&dacsetCallback), "DACSET"); }

void DACSET(std::string_view action, int& istat) {
  istat = 0;
  const std::string_view a = trimmedView(action);
  if (a == "Set+Upd") {
    istat = validities(kSetMenu);
    return;
  }
  if (a == "Set+Gra+Upd") {
    istat = validities(kGraphMenu);
    return;
  }
  const std::string p = padded(a, 11);
  Page page = pageOf(kFirstPages, std::string_view(p).substr(4, 3));
  if (!page) page = pageOf(kGraphPages, std::string_view(p).substr(4, 7));
  if (!page) page = pageOf(kLastPages, std::string_view(p).substr(4, 3));
  if (page) {
    page(action, istat);
    return;
  }
  dacset::reportIllegal("DACSET", action);
  istat = 1;
}

void resetSetCommandForTest() {
  dacset::resetGraphPagesForTest();
  dacset::resetPrintPageForTest();
}

namespace dacset {

void reportIllegal(std::string_view routine, std::string_view action) {
  MSGPUT("Callback to S/R " + std::string(routine) + " is illegal. Action code:");
  MSGPUT(trimmedView(action));
  MSGUSE(5);
}

bool holds(std::string_view ident) { return XSTEST("IDENT", ident) != 0; }

void runPage(std::string_view routine, std::string_view action, int& istat,
             std::initializer_list<Event> events) {
  istat = 0;
  const std::string_view a = trimmedView(action);
  for (const Event& e : events) {
    if (a == e.code) {
      // The settings a refused accept stored before its failing step stay
      // (nothing is rolled back): the framework is told how many.
      const DaChangeCount changes;
      istat = e.run();
      if (istat != 0) AIKEPT(changes.changed());
      return;
    }
  }
  reportIllegal(routine, action);
}

int put(const Field& f) {
  int status = 0;
  switch (f.kind) {
    case Kind::Toggle: DAPLOG(f.ident, f.key, status); break;
    case Kind::Integer: DAPINT(f.ident, f.key, status); break;
    case Kind::Real: DAPREA(f.ident, f.key, status); break;
    case Kind::Double: DAPDBL(f.ident, f.key, status); break;
    case Kind::Text:
    case Kind::Path: DAPTXT(f.ident, f.key, status); break;
    case Kind::Option:
      DAPALT(f.ident, f.key, f.options->shift, static_cast<int>(f.options->list.size()),
             f.options->list, status);
      break;
  }
  return status;
}

namespace {

// A get bridge of a number or toggle into a value of its own.
template <class T>
int takeInto(void (*bridge)(std::string_view, std::string_view, T&, int&), const Field& f) {
  T v{};
  int status = 0;
  bridge(f.ident, f.key, v, status);
  return status;
}

}  // namespace

int take(const Field& f, int* index) {
  int status = 0;
  int position = 0;
  std::array<char, kDaTextLength> text;
  switch (f.kind) {
    case Kind::Toggle: status = takeInto(&DAGLOG, f); break;
    case Kind::Integer: status = takeInto(&DAGINT, f); break;
    case Kind::Real: status = takeInto(&DAGREA, f); break;
    case Kind::Double: status = takeInto(&DAGDBL, f); break;
    case Kind::Text: DAGTXT(f.ident, f.key, FText(text), status); break;
    case Kind::Path: DAGPTH(f.ident, f.key, FText(text), status); break;
    case Kind::Option:
      DAGALT(f.ident, f.key, f.options->shift, static_cast<int>(f.options->list.size()),
             f.options->list, position, status);
      break;
  }
  if (index) *index = position;
  return status;
}

int putAll(std::initializer_list<Field> fields) {
  for (const Field& f : fields) {
    if (put(f) >= 1) return 1;
  }
  return 0;
}

int takeAll(std::initializer_list<Field> fields) {
  for (const Field& f : fields) {
    if (take(f) >= 1) return 1;
  }
  return 0;
}

namespace {

// A device list of the graphics device lists: names at the field's name
// length, numbers, count and the list's status.
struct DeviceList {
  std::vector<std::string> names;
  std::vector<int> numbers;
  int n = 0;
  int istat = 0;
};

DeviceList deviceList(const DeviceField& d, std::size_t nameLength) {
  DeviceList l;
  l.names.assign(static_cast<std::size_t>(d.room), std::string(nameLength, ' '));
  l.numbers.assign(static_cast<std::size_t>(d.room), 0);
  GRDVCE(d.listKeyword, l.names, l.numbers, d.room, l.n, l.istat);
  return l;
}

constexpr std::size_t kDeviceNameLength = 20;

}  // namespace

namespace {

// The name of a device number offered in this session ("UNKNOWN" where it
// is none) and whether it is offered.
bool offeredName(int number, std::string& name) {
  std::array<std::string, 1> names{std::string(kDeviceNameLength, ' ')};
  std::array<int, 1> numbers{number};
  int n = 0;
  int istat = 0;
  GRDVCE("DEVICE-NAME", names, numbers, 1, n, istat);
  name = names[0];
  return istat > 0;
}

// The device drawn on in place of the stored one: the default device when
// the stored one is a device of the tables that this session does not
// offer; 0 when there is none.
int standInFor(const DeviceField& d, int stored) {
  std::string name;
  if (!d.standsIn || deviceTableName(stored).empty() || offeredName(stored, name)) return 0;
  std::array<std::string, 1> names{std::string(kDeviceNameLength, ' ')};
  std::array<int, 1> numbers{0};
  int n = 0;
  int istat = 0;
  GRDVCE(d.defaultKeyword, names, numbers, 1, n, istat);
  return istat == 0 && numbers[0] != stored ? numbers[0] : 0;
}

// A device the page cannot take: why, with severity 2; status 1.
int refuseDevice(const DeviceField& d, std::string_view name) {
  const std::string what(d.what);
  MSGPUT(name.empty() ? "No " + what + " is chosen:"
                      : "The " + what + " " + std::string(name) + " is not offered here:");
  MSGPUT("choose one of the " + what + "s listed");
  MSGUSE(2);
  return 1;
}

}  // namespace

int putDevice(const DeviceField& d) {
  if (!holds(d.ident)) return 0;
  int stored = 0;
  DAGEIC(d.key, stored);
  const int standIn = standInFor(d, stored);
  std::string name;
  (void)offeredName(standIn != 0 ? standIn : stored, name);
  int status = 0;
  XSPTXT(d.ident, name, status);
  return status == 0 ? 0 : 1;
}

int fillDevices(const DeviceField& d) {
  const DeviceList l = deviceList(d, kDeviceNameLength);
  if (l.istat < 0) return 1;
  int transferred = 0;
  int status = 0;
  XSPTVC(d.ident, l.names, l.n, transferred, status);
  if (status == -3) {
    MSGPUT(d.availableLine);
    MSGPUT(d.transferredLine);
    MSGFIN(l.n);
    MSGFIN(transferred);
    MSGUSE(2);
  }
  return 0;
}

int takeDevice(const DeviceField& d) {
  if (!holds(d.ident)) return 0;
  std::string name(static_cast<std::size_t>(d.nameLength), ' ');
  int status = 0;
  XSGTXT(d.ident, FText(name), status);
  if (status != 0) return refuseDevice(d, "");
  DeviceList l = deviceList(d, kDeviceNameLength);
  if (l.istat < 0) return 1;
  const int k = TXFIND(trimmedView(name), l.names, l.n);
  if (k <= 0) return refuseDevice(d, trimmedView(name));
  std::array<int, 1> number{l.numbers[static_cast<std::size_t>(k - 1)]};
  int stored = 0;
  DAGEIC(d.key, stored);
  // The stand-in chosen: the session draws on it already, and the stored
  // device stays for the sessions that offer it.
  if (number[0] != standInFor(d, stored)) DACHIC(d.key, number[0]);
  std::array<std::string, 1> shown{std::string(kDeviceNameLength, ' ')};
  int n = 0;
  GRDVCE(d.defaultKeyword, shown, number, 1, n, status);
  return 0;
}

}  // namespace dacset
}  // namespace wr
