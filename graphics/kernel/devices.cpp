// graphics/kernel/devices.cpp: opening, selecting, clearing and releasing
// devices, the driver probe, device options and description, device
// windows, the services drivers call at their open, and pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "graphics/kernel/gstate.h"
#include "platform/os_system.h"

namespace wr {

using gk::g;
namespace rno = gk::rno;

namespace {

// Keeps several devices open in the slots of g.slot, one of them current, and carries the device
// calls to their drivers through the shared control block g.ctl and buffer g.buf. openDevice fills
// a free slot and keeps the driver's replies there; G1CURD decides which slot later calls reach.
// Options gather in g.text1, g.text2 and the names before an open, and NITDEV clears them after
// it. BGNPIC and ENDPIC bracket the output, while opening, selecting, clearing and releasing are
// for the time between pictures. Replies come back in the parameters that carried the request, so
// they must be read before the next control call.
constexpr std::array<int, 8> kDefaultColourCodes{100, 0, 60, 30, 20, 50, 10, 40};

// The number of device styles a capability field gives: field + 2, or 127
// for the fields 0 and 15.
int styleCount(int field) { return (field == 0 || field == 15) ? 127 : field + 2; }

// The slot (1 to 4) holding a device type with this external number; 0 none.
int slotOfExternal(int ext) {
  // Slots count from 1, since g.curSlot 0 means no device; type 0 marks a free slot.
  for (int s = 1; s <= gk::kSlots; ++s) {
    const int type = g.slot[static_cast<std::size_t>(s)].type;
    if (type != 0 && deviceExternalNumber(type) == ext) return s;
  }
  return 0;
}

// Opens the device in the first free slot and makes it current; a device
// that cannot be opened is refused and the device current before stays
// current.
void openDevice(int device) {
  // 312 is external number 12, variant 3.
  const int ext = device % 100;
  const int variant = device / 100;
  const int type = deviceTypeOf(ext);
  if (type == 0) {
    gk::g1Report(133, device);
    return;
  }
  int free = 0;
  for (int s = 1; s <= gk::kSlots; ++s) {
    const int held = g.slot[static_cast<std::size_t>(s)].type;
    // The search goes on after a free slot is found, because the type may be held by a later one;
    // a type can be open only once, whatever the variant.
    if (held == type) {
      gk::g1Report(133, device);
      return;
    }
    if (held == 0 && free == 0) free = s;
  }
  if (free == 0) {
    gk::g1Report(133, device);
    return;
  }

  const int previous = g.curExt;
  gk::DeviceSlot& slot = g.slot[static_cast<std::size_t>(free)];
  slot = gk::DeviceSlot{};
  // Must be set before G1CURD, which finds the slot by the external number of its type.
  slot.type = type;
  gk::G1CURD(device);
  gk::G1DRSW(drvop::kStart);

  DevCtl& c = g.ctl;
  for (int k = 1; k <= 16; ++k) c.p(k) = 0;
  // Variant and slot share one word: variant 3 in slot 2 gives 3 + 4096 = 4099.
  c.p(1) = variant + (free - 1) * 4096;
  c.address = OSADDR(&g.chainHead);
  c.p(3) = ext * 256 + 2;
  // The first ten option words travel in p7 to p16.
  for (int k = 0; k < 10; ++k) c.p(7 + k) = static_cast<int>(g.text1[static_cast<std::size_t>(k)]);
  gk::G1DCTL(16, ctl::kOpen);
  // Saved now, as the status request reuses the block.
  const int kind = c.p(4), reply2 = c.p(5), caps = c.p(6);

  c.p(1) = 0;
  gk::G1DCTL(1, ctl::kStatus);
  const int answer = c.p(1);
  if (answer != 0) {
    // The last digit tells how serious the answer is: 133 ends in 3, so the slot is freed and the
    // previous device comes back before the report. With a last digit below 3 the answer is
    // reported and the device stays open.
    if (answer % 10 >= 3) {
      slot = gk::DeviceSlot{};
      gk::G1CURD(previous);
      gk::g1Report(answer, device);
      return;
    }
    G1ERR(answer, device);
  }
  slot.kind = kind;
  slot.reply2 = reply2;
  // External number 1 gets a colour table and no other capability, whatever its driver replied.
  slot.caps = ext == 1 ? 1 : caps;
  // Two fields of four bits, from bit 7 and bit 11; a field of 6 means 8 styles.
  slot.patternStyles = styleCount((slot.caps >> 7) & 15);
  slot.hatchStyles = styleCount((slot.caps >> 11) & 15);
  slot.window = 1;
  // Codes for the colour indices 0 to 7, used when the device has no colour table, until COTRGB or
  // COTHLS changes them.
  slot.colourCodes = kDefaultColourCodes;
}

}  // namespace

namespace gk {

void G1CURD(int device) {
  // -1 leaves no device current; callers pass it when they restore a state in which none was.
  if (device == -1) {
    g.curSlot = 0;
    g.curType = 0;
    g.curExt = -1;
    return;
  }
  if (device == g.curExt) return;
  g.err.argument = 1;
  device = G1RANG(device, 0, 9999);
  const int ext = device % 100;
  const int s = slotOfExternal(ext);
  // A device that is not open is reported, and the current one stays as it was.
  if (s == 0) {
    g1Report(133, device);
    return;
  }
  g.curSlot = s;
  g.curType = g.slot[static_cast<std::size_t>(s)].type;
  g.curExt = ext;
}

void G1CLRD(int mode) { G1EMT1(pic::kControl, pic::kClear, mode); }

void G1DDSC(std::span<int> ints, int ni, std::span<float> reals, int nr) {
  g.err.argument = 2;
  ni = G1RANG(ni, 0, 80);
  g.err.argument = 4;
  nr = G1RANG(nr, 0, 40);
  // Presets for a driver that answers less than asked: integers 0, reals 1.
  for (int i = 1; i <= ni; ++i) g.buf.word[static_cast<std::size_t>(i)] = 0;
  for (int k = 1; k <= nr; ++k) g.buf.setAnswerReal(k, 1.0f);
  // Number and first word of the integers, then the same for the reals.
  g.ctl.p(1) = ni;
  g.ctl.p(2) = 1;
  g.ctl.p(3) = nr;
  g.ctl.p(4) = DrvBuf::kRealBase + 1;
  G1DCTL(4, ctl::kDescribe);
  // A seventh real still at its preset of 1 takes the value of the fifth.
  if (nr > 6 && g.buf.answerReal(7) > 0.99f) g.buf.setAnswerReal(7, g.buf.answerReal(5));
  // The caller's span may be shorter than the number asked for.
  const int nio = std::min(ni, static_cast<int>(ints.size()));
  for (int i = 0; i < nio; ++i) ints[static_cast<std::size_t>(i)] = g.buf.word[static_cast<std::size_t>(i + 1)];
  const int nro = std::min(nr, static_cast<int>(reals.size()));
  for (int k = 0; k < nro; ++k) reals[static_cast<std::size_t>(k)] = g.buf.answerReal(k + 1);
}

void clearDeviceOptions() {
  g.text1.fill(0);
  g.text2.fill(0);
  // The name texts may stay, because G1DOPT takes just nameLen characters of them.
  g.nameLen.fill(0);
  g.parentWindow = 0;
}

void endPicture() {
  G1EMT0(pic::kPicture, 0);
  g.picture = 0;
  // -1 is the state between pictures; BGNPIC sets it to 0.
  g.outputDropped = -1;
  g.attrWords = {0, 0, 0, 1};
  g.attrReals[0] = 0.5f;
  for (int k = 1; k <= 6; ++k) g.ctl.p(k) = 0;
  G1DCTL(6, ctl::kRecordArea);
}

}  // namespace gk

int NITDEV(int device) {
  if (!G1ENTR(rno::NITDEV, entry::kNoPicture)) return g.callStatus;
  g.err.argument = 1;
  device = G1RANG(device, 0, 9999);
  openDevice(device);
  // The options serve a single open and are dropped even if it was refused.
  gk::clearDeviceOptions();
  return g.callStatus;
}

int SELDEV(int device) {
  if (!G1ENTR(rno::SELDEV, entry::kNoPicture)) return g.callStatus;
  g.err.argument = 1;
  gk::G1CURD(G1RANG(device, 0, 9999));
  return g.callStatus;
}

int CLRDEV(int device, int mode) {
  if (!G1ENTR(rno::CLRDEV, entry::kNoPicture)) return g.callStatus;
  g.err.argument = 1;
  device = G1RANG(device, 0, 9999);
  // The device is made current only for the clear, then the earlier one returns.
  const int remembered = g.curExt;
  gk::G1CURD(device);
  // Without this check the clear would go to the device that was current before.
  if (g1Refused(g.callStatus)) return g.callStatus;
  g.err.argument = 2;
  gk::G1CLRD(G1RANG(mode, 0, 255));
  gk::G1CURD(remembered);
  return g.callStatus;
}

int RLSDEV(int device) {
  if (!G1ENTR(rno::RLSDEV, entry::kNoPicture)) return g.callStatus;
  const int remembered = g.curExt;
  g.err.argument = 1;
  device = G1RANG(device, 0, 9999);
  gk::G1CURD(device);
  if (g1Refused(g.callStatus)) return g.callStatus;
  gk::G1CLRD(255);
  // The final clear writes the end of a plot file: only the status asked
  // after it tells whether the file is complete.
  g.ctl.p(1) = 0;
  gk::G1DCTL(1, ctl::kStatus);
  // Kept in a local because the end call below is handed the same control block.
  const int answer = g.ctl.p(1);
  gk::G1DRSW(drvop::kEnd);
  const int ext = g.curExt;
  // Must come before g.curSlot is set to 0, as it empties the slot that is still current.
  gk::currentSlot() = gk::DeviceSlot{};
  g.curSlot = 0;
  g.curType = 0;
  g.curExt = -1;
  // If the released device was itself the current one, none is current afterwards.
  if (ext != remembered) gk::G1CURD(remembered);
  if (answer != 0) gk::g1Report(answer, device);  // released all the same
  return g.callStatus;
}

int INQDST(int& answer) {
  answer = 0;
  if (!G1ENTR(rno::INQDST, entry::kDeviceNoPicture)) return g.callStatus;
  g.ctl.p(1) = 0;
  gk::G1DCTL(1, ctl::kStatus);
  answer = g.ctl.p(1);
  return g.callStatus;
}

namespace {

// The parameter starts at 0 and only an answer of 1 counts as done, so a driver that ignores the
// function reports failure.
int markOrTakeBack(int routine, int function, int& done) {
  done = 0;
  if (!G1ENTR(routine, entry::kDeviceNoPicture)) return g.callStatus;
  g.ctl.p(1) = 0;
  gk::G1DCTL(1, function);
  done = g.ctl.p(1) == 1 ? 1 : 0;
  return g.callStatus;
}

}  // namespace

int MRKDEV(int& done) { return markOrTakeBack(rno::MRKDEV, ctl::kMark, done); }

int BAKDEV(int& done) {
  markOrTakeBack(rno::BAKDEV, ctl::kTakeBack, done);
  // done is 0 after a refused call too, so the slot is touched only when a device is current.
  if (done == 1) {
    // Fill definitions sent since the mark are gone from the device: they
    // are sent again when used (the other attributes are sent anew with
    // every picture).
    gk::DeviceSlot& slot = gk::currentSlot();
    slot.hatchSent.fill(false);
    slot.patternSent.fill(false);
  }
  return g.callStatus;
}

// Gives -2 for an unknown number, 1 when the driver answers and -1 when it does not; a refused
// call leaves result alone.
int INQDRV(int externalNumber, int& result) {
  if (!G1ENTR(rno::INQDRV, entry::kNoPicture)) return g.callStatus;
  const int type = deviceTypeOf(externalNumber);
  if (type == 0) {
    result = -2;
    return g.callStatus;
  }
  const int saved = g.curType;
  // The driver is reached through g.curType, so the type is exchanged for the probe and put back;
  // no slot is needed.
  g.curType = type;
  g.buf.count() = 1;
  g.buf.command() = 0;
  gk::G1DRSW(drvop::kCommand);
  // A driver that is present leaves the zero command word as it is.
  result = g.buf.command() == 0 ? 1 : -1;
  g.curType = saved;
  return g.callStatus;
}

int NITOPT(std::span<const int> words, int n) {
  if (!G1ENTR(rno::NITOPT, entry::kNone)) return g.callStatus;
  g.err.argument = 2;
  n = G1RANG(n, 0, 10);
  n = std::min(n, static_cast<int>(words.size()));
  for (int k = 0; k < 10; ++k) {
    // The words after n are set to 0, so older options do not linger; DEVOPT leaves the words it
    // is not given.
    g.text1[static_cast<std::size_t>(k)] = k < n ? words[static_cast<std::size_t>(k)] : 0;
  }
  return g.callStatus;
}

namespace {

template <class T, std::size_t N>
void setWords(std::array<T, N>& to, std::span<const int> from, int count) {
  // A positive count sets that many words from the start, a negative one a single word: -3 puts
  // from[0] into word 3. Zero changes nothing. The caller must keep the count within the array.
  if (count > 0) {
    const int n = std::min(count, static_cast<int>(from.size()));
    for (int k = 0; k < n; ++k) to[static_cast<std::size_t>(k)] = from[static_cast<std::size_t>(k)];
  } else if (count < 0 && !from.empty()) {
    to[static_cast<std::size_t>(-count - 1)] = from[0];
  }
}

void setName(int k, std::string_view name) {
  std::string_view t = name.substr(0, static_cast<std::size_t>(G1LEN(name)));
  // At most 40 characters are kept, and nameLen must always match what is stored.
  t = t.substr(0, std::min<std::size_t>(t.size(), 40));
  g.names[static_cast<std::size_t>(k)] = std::string(t);
  g.nameLen[static_cast<std::size_t>(k)] = static_cast<int>(t.size());
}

}  // namespace

int DEVOPT(std::span<const int> text1, int count1, std::span<const int> text2, int count2,
           std::span<const std::string_view> names, int count3) {
  if (!G1ENTR(rno::DEVOPT, entry::kNone)) return g.callStatus;
  g.err.argument = 2;
  count1 = G1RANG(count1, -20, 20);
  g.err.argument = 4;
  count2 = G1RANG(count2, -20, 20);
  g.err.argument = 6;
  count3 = G1RANG(count3, -10, 10);
  setWords(g.text1, text1, count1);
  setWords(g.text2, text2, count2);
  if (count3 > 0) {
    const int n = std::min(count3, static_cast<int>(names.size()));
    for (int k = 0; k < n; ++k) setName(k, names[static_cast<std::size_t>(k)]);
  } else if (count3 < 0 && !names.empty()) {
    setName(-count3 - 1, names[0]);
  }
  return g.callStatus;
}

void setDeviceOptionHandle(int word, std::int64_t handle) {
  // Handles are wider than the int words of DEVOPT, hence a separate way in; other word numbers
  // are ignored.
  if (word >= 1 && word <= 20) g.text1[static_cast<std::size_t>(word - 1)] = handle;
}

std::int64_t deviceOptionHandle(int word) {
  return (word >= 1 && word <= 20) ? g.text1[static_cast<std::size_t>(word - 1)] : 0;
}

// Held until clearDeviceOptions, so it has to be set before the open it is meant for.
void G1SPWN(std::int64_t handle) { g.parentWindow = handle; }
void G1GPWN(std::int64_t& handle) { handle = g.parentWindow; }

void G1DOPT(std::span<int> text1, int count1, std::span<int> text2, int count2,
            std::span<int> lengths, FText names, int elementLength, int count3) {
  const int n1 = std::min({count1, 20, static_cast<int>(text1.size())});
  for (int k = 0; k < n1; ++k) text1[static_cast<std::size_t>(k)] = static_cast<int>(g.text1[static_cast<std::size_t>(k)]);
  const int n2 = std::min({count2, 20, static_cast<int>(text2.size())});
  for (int k = 0; k < n2; ++k) text2[static_cast<std::size_t>(k)] = g.text2[static_cast<std::size_t>(k)];
  const int n3 = std::min({count3, 10, static_cast<int>(lengths.size())});
  for (int k = 0; k < n3; ++k) {
    lengths[static_cast<std::size_t>(k)] = g.nameLen[static_cast<std::size_t>(k)];
    // names is one flat text of equal elements: with a length of 10, the third name begins at 20.
    const std::size_t at = static_cast<std::size_t>(k) * static_cast<std::size_t>(std::max(elementLength, 0));
    // The length is already reported, even when there is no room for the name itself.
    if (elementLength <= 0 || at >= names.size()) continue;
    const std::size_t len = std::min(static_cast<std::size_t>(elementLength), names.size() - at);
    const std::string& name = g.names[static_cast<std::size_t>(k)];
    putText(names.subspan(at, len), std::string_view(name).substr(0, static_cast<std::size_t>(g.nameLen[static_cast<std::size_t>(k)])));
  }
}

int OPNFIL(int kind, std::string_view name) {
  G1ENTR(rno::OPNFIL, entry::kNone);
  // For these kinds nothing is opened: the name becomes the first option name, and 99 tells the
  // caller so.
  if (kind == 3 || kind == 8) {
    setName(0, name);
    return 99;
  }
  // The name ends at the first blank or after 120 characters.
  std::size_t n = name.find(' ');
  if (n == std::string_view::npos) n = name.size();
  n = std::min<std::size_t>(n, 120);
  std::vector<int> words(n);
  // Through unsigned char, so that codes from 128 up do not turn negative.
  for (std::size_t i = 0; i < n; ++i) words[i] = static_cast<unsigned char>(name[i]);
  return OSOPNW(words, static_cast<int>(n));
}

// Steps the last character before the extension through 0 to 9, A to Z and a to z: with an
// extension length of 4, "plot9.svg" becomes "plotA.svg". After z it returns to 0 without a carry,
// so the names repeat after 62 steps.
bool stepSeriesName(std::string& name, std::size_t extensionLength) {
  // With nothing before the extension there is no character to step.
  if (name.size() <= extensionLength) return false;
  char& c = name[name.size() - extensionLength - 1];
  const char next = static_cast<char>(c + 1);
  if (next > 'z') {
    c = '0';
  } else if (next > 'Z' && next < 'a') {
    c = 'a';
  } else if (next > '9' && next < 'A') {
    c = 'A';
  } else {
    c = next;
  }
  return true;
}

void G1HDTX(int kind, FText text, int& length) {
  std::string s;
  if (kind == 1) {
    s = "OMBRA(VIMB-F)";
  } else if (kind >= 3 && kind <= 5) {
    std::array<int, 24> chars{};
    int n = 0;
    OSDATE(kind, chars, n);
    for (int i = 0; i < n; ++i) s += static_cast<char>(chars[static_cast<std::size_t>(i)]);
  }
  // An unknown kind or an empty date gives "?", so the text is never empty.
  if (s.empty()) s = "?";
  putText(text, s);
  length = static_cast<int>(std::min(s.size(), text.size()));
}

int SOFCHA(int on) {
  if (!G1ENTR(rno::SOFCHA, entry::kNone)) return g.callStatus;
  g.err.argument = 1;
  g.softText = G1RANG(on, 0, 1) == 1;
  return g.callStatus;
}

int DATDEV(std::span<int> ints, int ni, std::span<float> reals, int nr) {
  if (!G1ENTR(rno::DATDEV, entry::kDevice)) return g.callStatus;
  gk::G1DDSC(ints, ni, reals, nr);
  return g.callStatus;
}

int SELDWI(int window) {
  if (!G1ENTR(rno::SELDWI, entry::kDeviceNoPicture)) return g.callStatus;
  gk::G1EMT1(pic::kDeviceWindow, pic::kSelectWindow, window);
  g.ctl.p(1) = 0;
  gk::G1DCTL(1, ctl::kStatus);
  const int answer = g.ctl.p(1);
  // The slot notes the window only once the device has accepted it.
  if (answer == 0) {
    gk::currentSlot().window = window;
  } else {
    g.err.argument = 1;
    gk::g1Report(answer, window);
  }
  return g.callStatus;
}

// ---- pictures ----

int BGNPIC(int picture) {
  if (!G1ENTR(rno::BGNPIC, entry::kDeviceNoPicture)) return g.callStatus;
  g.err.argument = 1;
  picture = G1RANG(picture, 1, 268435455);
  // A device that records every picture itself has nothing here to record
  // into: refused before anything is sent.
  if (gk::currentSlot().kind == 1) return gk::g1Report(53, picture);
  g.picture = picture;
  g.abandoned = 0;
  // A viewport or window set earlier goes out again, ahead of the picture's own start; dimension 0
  // means there is none.
  if (g.vportDim > 0) gk::G1EMTR(pic::kAttribute, pic::kViewport, g.vportGeom, 6);
  if (g.windowDim > 0) gk::G1EMTR(pic::kAttribute, pic::kWindow, g.windowGeom, 6);
  for (int k = 1; k <= 6; ++k) g.ctl.p(k) = 0;
  gk::G1DCTL(6, ctl::kRecordArea);
  gk::G1EMT0(pic::kPicture, picture);
  if (g1Refused(g.callStatus)) return g.callStatus;
  // The picture starts from known attributes: the flags mark font, text body, justification and
  // marker size as still to be sent.
  g.devLineType = 1;
  g.penUp = true;
  g.fontNew = g.bodyNew = g.justNew = true;
  g.markerSizeNew = true;
  g.colourIndex = 1;
  g.outputDropped = 0;
  g.attrReals[1] = 1.0f;
  const gk::DeviceSlot& slot = gk::currentSlot();
  // Index 1 has code 0 by default and then nothing is sent; a redefined code must be, as the
  // picture starts with index 1.
  if ((slot.caps & 1) == 0 && slot.colourCodes[1] != 0) {
    gk::G1EMT1(pic::kControl, pic::kColourCode, slot.colourCodes[1]);
  }
  g.curPoint = {0, 0, 0};
  if (g.modelActive) {
    // The origin (0, 0, 0, 1) carried through the model transformation, which is the last four
    // elements of the matrix.
    g.prevPoint = {g.model[12], g.model[13], g.model[14], g.model[15]};
  } else {
    g.prevPoint = {0, 0, 0, 1};
  }
  return g.callStatus;
}

int ENDPIC() {
  if (!G1ENTR(rno::ENDPIC, entry::kPicture)) {
    const int status = g.callStatus;
    // The picture was already given up, so this call just settles the flags; it still returns the
    // refusal, saved before.
    if (g.abandoned != 0) {
      g.abandoned = 0;
      g.outputDropped = -1;
    }
    return status;
  }
  gk::endPicture();
  return g.callStatus;
}

int g1AbandonedPicture() { return g.abandoned; }

int RETAIN(int on) {
  if (!G1ENTR(rno::RETAIN, entry::kNoPicture)) return g.callStatus;
  g.err.argument = 1;
  g.retain = G1RANG(on, 0, 1);
  return g.callStatus;
}

int RLSBUF(int /*buffer*/) {
  if (!G1ENTR(rno::RLSBUF, entry::kNoPicture)) return g.callStatus;
  G1ERR(22, 0);
  return g.callStatus;
}

}  // namespace wr
