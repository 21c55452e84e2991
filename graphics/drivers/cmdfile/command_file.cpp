// graphics/drivers/cmdfile/command_file.cpp: the command-file recorder.
#include "graphics/drivers/cmdfile/command_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "graphics/kernel/driver.h"
#include "platform/os_system.h"
#include "platform/record_io.h"

namespace wr {

namespace {

// Copies each driver command into a 280-word record and writes the record to unit 8 whenever it
// fills. The start callback puts the magic word in place, control function 0 names and opens the
// file, the command callback fills records, and the end callback closes the file. All of them
// share the one Recorder behind st(), and no command is recorded until the open has succeeded.
constexpr int kRecordWords = 280;
constexpr int kZFlag = 1024;

struct Recorder {
  std::array<int, kRecordWords + 1> record{};  // 1-based
  // Index of the last word filled; 1 means only the magic word is there, so the next word goes to
  // index 2.
  int used = 1;
  bool dropZ = true;
  int reply = 0;
  bool open = false;
  bool lastWritten = false;
};

Recorder& st() {
  static Recorder r;
  return r;
}

// Copying the bytes keeps the four characters in this order in the file, whatever the byte order
// of the machine.
int magicWord() {
  int w = 0;
  std::memcpy(&w, "OVMB", 4);
  return w;
}

int writeRecord() {
  Recorder& r = st();
  std::array<std::byte, kRecordWords * 4> bytes{};
  // Index 0 only pads the 1-based array and is left out of the file.
  std::memcpy(bytes.data(), r.record.data() + 1, bytes.size());
  return rio::writeRecord(kCommandFileUnit, bytes);
}

// The file name of the option text, or one read from the console; empty
// when there is none.
std::string fileName() {
  std::array<int, 1> lengths{};
  std::array<char, 50> name{};
  std::span<int> none;
  G1DOPT(none, 0, none, 0, lengths, FText(name.data(), name.size()), 50, 1);
  if (lengths[0] > 0) return std::string(name.data(), static_cast<std::size_t>(G1LEN({name.data(), name.size()})));
  // Without a terminal nobody could type a name; the empty result makes openFile() answer 133
  // instead of waiting.
  if (!osIsTerminal(rio::descriptorOf(5))) return {};
  (void)rio::writeLine(6, "Name of file where VIMB-F commands are to be stored:");
  std::string line;
  if (rio::readLine(5, line) != 0) return {};
  line = line.substr(0, 50);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

void openFile(DevCtl& c) {
  Recorder& r = st();
  c.p(6) = 9;
  if (c.p(9) == 1) r.dropZ = false;
  r.reply = 0;
  r.lastWritten = false;
  rio::OpenSpec spec;
  spec.file = fileName();
  spec.status = "REPLACE";
  spec.form = rio::Form::Unformatted;
  if (spec.file.empty() || rio::open(kCommandFileUnit, spec) != 0) {
    (void)rio::writeLine(6, " Error when opening file");
    r.reply = 133;
    return;
  }
  r.open = true;
}

void onStart(const GraphicsDriver&, DrvBuf&, DevCtl&) {
  Recorder& r = st();
  // Set once is enough: the record is not cleared after a write and filling restarts at index 2,
  // so each later record keeps this word.
  r.record[1] = magicWord();
  r.used = 1;
  r.dropZ = true;
}

void onCommand(const GraphicsDriver&, DrvBuf& buffer, DevCtl&) {
  Recorder& r = st();
  buffer.status = 0;
  if (buffer.command() == 0 || !r.open) return;  // the probe; or nothing to record into
  // The words of the command as far as the driver buffer holds them.
  int n = std::clamp(buffer.count(), 0, DrvBuf::kWords);
  // Drops the last word, z, and marks the command word to say so; a command of 4 words is recorded
  // as 3. The mark must be set before the copy below.
  if (r.dropZ && picClass(buffer.command()) == pic::kPoint && (buffer.command() & kZFlag) == 0) {
    --n;
    buffer.command() += kZFlag;
  }
  int used = r.used;
  for (int i = 1; i <= n; ++i) {
    r.record[static_cast<std::size_t>(++used)] = buffer.word[static_cast<std::size_t>(i)];
    // A command may straddle records: with used at 279, the first of 3 words fills 280, the record
    // goes out, and the other two land at 2 and 3.
    if (used == kRecordWords) {
      if (writeRecord() != 0) {
        buffer.status = -1;
        return;
      }
      used = 1;
    }
  }
  r.used = used;
  // The final clear: the last record goes out now, while a failure can
  // still be answered.
  if (buffer.command() == picCommand(pic::kControl, pic::kClear, 255)) {
    if (writeRecord() != 0) buffer.status = -1;
    // Keeps onEnd() from writing the same record a second time.
    r.lastWritten = true;
  }
}

void onEnd(const GraphicsDriver&, DrvBuf&, DevCtl&) {
  Recorder& r = st();
  if (!r.open) return;
  if (!r.lastWritten) (void)writeRecord();
  rio::close(kCommandFileUnit);
  r.open = false;
}

void onControl(const GraphicsDriver&, DrvBuf& buffer, DevCtl& c) {
  Recorder& r = st();
  switch (c.function()) {
    case 0:
      openFile(c);
      break;
    case 1: {
      static constexpr std::array<float, 6> kReals{1.0f, 1.0f, 1.0f, 1.0f, 0.0019565641f, 0.001f};
      const int m = std::min(c.p(3), 6);
      for (int k = 0; k < m; ++k) buffer.setAnswerReal(k + 1, kReals[static_cast<std::size_t>(k)]);
      break;
    }
    case 3:
      // The status is answered once and then cleared.
      c.p(1) = r.reply;
      r.reply = 0;
      break;
    default:
      break;
  }
}

constexpr GraphicsDriver kCommandFileRecorder{"CMDDRV", 9, onStart, onCommand, onEnd, onControl};

}  // namespace

void registerCommandFileRecorder() { registerDriver(kCommandFileRecorder); }

void resetCommandFileForTest() {
  // The unit has to be closed before the state is replaced, since the open flag is the only note
  // that it is in use.
  if (st().open) rio::close(kCommandFileUnit);
  st() = Recorder{};
}

}  // namespace wr
