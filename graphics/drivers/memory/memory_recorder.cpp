// graphics/drivers/memory/memory_recorder.cpp: the in-memory recorder and
// its own picture buffer.
#include "graphics/drivers/memory/memory_recorder.h"

#include <algorithm>
#include <array>

#include "platform/os_system.h"

namespace wr {

namespace {

// Also the least free room, in words, that ownBegin wants in the recorder's own block before a
// picture starts.
constexpr int kBlockWords = 50;
constexpr int kOwnHandle = 1;
constexpr int kFirstCapacity = 4096;

// Positions count the words of the target block from 1. base is the area's first word, endPosition
// the first one past it, and position the next free one, already counting the words that wait in
// block; those belong at position - fill. resume is the index of the command word at which an
// interrupted copy goes on, 0 when no command is open.
struct Recorder {
  std::array<int, 5> shortCommand{};  // 1-based: command word, kept coordinates
  std::array<float, 3> last{};
  int mode = 0;
  int base = 0;
  int handle = 0;
  int endPosition = 0;
  int position = 0;
  int resume = 0;
  int length = 0;
  int source = 0;  // 1 the short command, 0 the driver buffer
  std::array<int, kBlockWords> block{};
  int fill = 0;
};

struct OwnBuffer {
  MemoryRecording rec;
  std::vector<std::span<int>> blocks;  // the callers' blocks, handles 2 on
  int used = 0;      // words of the block taken by finished pictures
  bool active = false;  // a picture is being recorded into the block
};

Recorder& rec() {
  static Recorder r;
  return r;
}

OwnBuffer& own() {
  static OwnBuffer b;
  return b;
}

// The address of the block a handle names: 1 is the recorder's own block.
std::int64_t blockAddress(int handle) {
  // The address is looked up again for each block written, because the recorder's own vector may
  // move when it grows.
  OwnBuffer& b = own();
  if (handle == kOwnHandle) return b.rec.words.empty() ? 0 : OSADDR(b.rec.words.data());
  // Handle 2 is blocks[0]; a handle that was not given out yields address 0.
  if (handle < 2 || static_cast<std::size_t>(handle - 2) >= b.blocks.size()) return 0;
  return OSADDR(b.blocks[static_cast<std::size_t>(handle - 2)].data());
}

void writeBlock() {
  Recorder& r = rec();
  if (r.fill == 0) return;
  OSCOPY(blockAddress(r.handle), r.position - r.fill, r.block, r.fill, 1);
  r.fill = 0;
}

// Sets the kept coordinates to zero and writes out the waiting words. A coordinate of 0 right
// after this counts as repeated and is left out by shortenPoint.
void forgetLast() {
  rec().last = {0.0f, 0.0f, 0.0f};
  writeBlock();
}

// Copies words start .. length of the source into the area; false when
// the area filled first (the driver-buffer status is then 1).
bool copyWords(const DrvBuf& buffer, DrvBuf& status, int start) {
  Recorder& r = rec();
  for (int i = start; i <= r.length; ++i) {
    // The test comes before each word, so a command that ends exactly at the area's end succeeds,
    // and the next word finds the area full. A full block alone does not stop the copy: of 60
    // words put into an empty block, 50 are written out on reaching word 51 and the last 10 wait.
    if (r.position >= r.endPosition || r.fill == kBlockWords) {
      r.resume = i;
      writeBlock();
      if (r.position >= r.endPosition) {
        status.status = 1;
        return false;
      }
    }
    r.block[static_cast<std::size_t>(r.fill++)] =
        r.source == 1 ? r.shortCommand[static_cast<std::size_t>(i)] : buffer.word[static_cast<std::size_t>(i)];
    ++r.position;
  }
  r.resume = 0;
  return true;
}

void copyCommand(DrvBuf& buffer) {
  Recorder& r = rec();
  r.source = 0;
  // The words of the command as far as the driver buffer holds them.
  r.length = std::clamp(buffer.count(), 0, DrvBuf::kWords);
  copyWords(buffer, buffer, 1);
}

// Builds the short form in shortCommand, command word first. With only x changed, word 1 is the
// command plus 512 and 1024, word 2 is x, and the length is 2. The kept coordinates are updated
// before the copy, so an interrupted copy must go on from shortCommand and not compare again.
void shortenPoint(DrvBuf& buffer) {
  Recorder& r = rec();
  int w = buffer.command();
  int n = 1;
  for (int k = 0; k < 3; ++k) {
    const float v = buffer.real(2 + k);
    if (v != r.last[static_cast<std::size_t>(k)]) {  // a NaN always differs
      r.shortCommand[static_cast<std::size_t>(++n)] = buffer.word[static_cast<std::size_t>(2 + k)];
      r.last[static_cast<std::size_t>(k)] = v;
    } else {
      w += 256 << k;
    }
  }
  r.shortCommand[1] = w;
  r.source = 1;
  r.length = n;
  copyWords(buffer, buffer, 1);
}

void process(DrvBuf& buffer) {
  Recorder& r = rec();
  if (r.mode == 0) return;
  // The rest of an interrupted command goes out before anything else is looked at. The caller must
  // send the same buffer again, since a command copied in full is still read from it, with the
  // length found at the first try.
  if (r.resume != 0) {
    copyWords(buffer, buffer, r.resume);
    if (r.source == 0 && picClass(buffer.command()) == 1) forgetLast();
    return;
  }
  const int w = buffer.command();
  const int cls = picClass(w), type = picType(w);
  switch (cls) {
    case 0:
    case 6:
    case 9:
    case 13:
    case 14:
    case 15:
      return;
    case 8:
      if (type != 10) copyCommand(buffer);
      return;
    case 11:
      if (type == 0 || type == 2 || type == 3) copyCommand(buffer);
      return;
    case 10:
      // The command itself is not recorded, but the point after it is compared with zeros.
      forgetLast();
      return;
    case 5:
      if (picArgument(w) == 0 && type <= 11) {
        shortenPoint(buffer);
        return;
      }
      break;
    default:
      break;
  }
  copyCommand(buffer);
  if (cls == 1) forgetLast();
}

void control(DrvBuf& buffer, DevCtl& c) {
  Recorder& r = rec();
  // The low seven bits choose the function: 6 * 256 + 66 is 1602, and 1602 & 127 is 66.
  switch (c.control() & 127) {
    case 64:
      r.mode = 0;
      r.base = 0;
      r.resume = 0;
      r.fill = 0;
      c.p(4) = 1;
      c.p(5) = 0;
      c.p(6) = 1;
      break;
    case 65: {
      buffer.word[8] = 1;
      buffer.word[16] = 5;
      static constexpr std::array<float, 6> kReals{1.0f, 1.0f, 10000.0f, 1.0f, 0.00001f, 1.0f};
      const int n = std::clamp(c.p(3), 0, 6);
      for (int k = 0; k < n; ++k) buffer.setAnswerReal(k + 1, kReals[static_cast<std::size_t>(k)]);
      break;
    }
    case 66:
      // resume is left alone here, so that a command cut off by a full area is completed in the
      // new one.
      r.mode = c.p(4) & 7;
      r.handle = c.p(5);
      r.base = c.p(6);
      r.endPosition = r.base + c.p(2);
      r.position = r.base + c.p(3);
      break;
    case 69:
      // Includes the words still waiting in the block.
      c.p(1) = r.position - r.base;
      break;
    default:
      break;
  }
}

// ---- the recorder's own picture buffer ----

void ownControl(int words, int used, int mode, int base, DevCtl& c) {
  c.control() = 6 * 256 + 66;
  c.p(2) = words;
  c.p(3) = used;
  c.p(4) = mode;
  c.p(5) = mode == 0 ? 0 : kOwnHandle;
  c.p(6) = base;
  DrvBuf unused;
  control(unused, c);
}

int ownWordsUsed() {
  DevCtl c;
  c.control() = 1 * 256 + 69;
  DrvBuf unused;
  control(unused, c);
  return c.p(1);
}

void ownEnd() {
  OwnBuffer& b = own();
  RecordedPicture& p = b.rec.pictures.back();
  // The count must be asked for before ownControl below, which sets position and base to 0.
  p.words = ownWordsUsed();
  b.used = p.first - 1 + p.words;
  b.active = false;
  DevCtl c;
  ownControl(0, 0, 0, 0, c);
}

void ownBegin(int id) {
  OwnBuffer& b = own();
  if (b.active) ownEnd();
  // The first picture gets 4096 words; later the block doubles when fewer than 50 words are left.
  if (b.rec.words.size() < static_cast<std::size_t>(b.used) + kBlockWords) {
    b.rec.words.resize(std::max<std::size_t>(kFirstCapacity, 2 * b.rec.words.size()));
  }
  b.rec.pictures.push_back({id, b.used + 1, 0});
  b.active = true;
  DevCtl c;
  // The new area starts right after the last picture's final word, so words of a picture cut short
  // by this begin that still wait in the block land in their own places.
  ownControl(static_cast<int>(b.rec.words.size()) - b.used, 0, 1, b.used + 1, c);
}

// The area is full: a larger block, and the same area grown to its end.
void ownGrow() {
  // Doubles the block and keeps the picture's first word and count. A picture from word 101 that
  // filled a block of 4096 has used 3996 words; the new area has 8192 - 101 + 1 = 8092, and
  // writing goes on at word 4097.
  OwnBuffer& b = own();
  const int first = b.rec.pictures.back().first;
  const int used = ownWordsUsed();
  b.rec.words.resize(2 * b.rec.words.size());
  DevCtl c;
  ownControl(static_cast<int>(b.rec.words.size()) - first + 1, used, 1, first, c);
}

void onStart(const GraphicsDriver&, DrvBuf& buffer, DevCtl& c) { MEMDRV(drvop::kStart, buffer, c); }

void onCommand(const GraphicsDriver&, DrvBuf& buffer, DevCtl& c) {
  const int w = buffer.command();
  const bool picture = picClass(w) == pic::kPicture;
  // An area set by a caller is left in use: the recorder's own picture begins only when no area is
  // set or its own is active.
  if (picture && picPictureId(w) > 0 && (rec().mode == 0 || own().active)) ownBegin(picPictureId(w));
  MEMDRV(drvop::kCommand, buffer, c);
  // The same buffer is sent again after each growth until the command is complete. With a caller's
  // area, status 1 goes back to the caller instead.
  while (buffer.status == 1 && own().active) {
    ownGrow();
    buffer.status = 0;
    MEMDRV(drvop::kCommand, buffer, c);
  }
  // Done after the recording, so that the end command counts among the picture's words.
  if (picture && picPictureId(w) == 0 && own().active) ownEnd();
}

void onEnd(const GraphicsDriver&, DrvBuf& buffer, DevCtl& c) { MEMDRV(drvop::kEnd, buffer, c); }

void onControl(const GraphicsDriver&, DrvBuf& buffer, DevCtl& c) {
  const int function = c.control() & 127;
  // The kernel's record-area function (all words 0) does not end a
  // picture recorded into the recorder's own block.
  if (function == 66 && own().active && (c.p(4) & 7) == 0) return;
  if (function == 64 && own().active) ownEnd();
  MEMDRV(drvop::kControl, buffer, c);
  if (function == 64) c.p(4) = 2;  // keeps its pictures itself
}

constexpr GraphicsDriver kMemoryRecorder{"MEMDRV", 1, onStart, onCommand, onEnd, onControl};

}  // namespace

// Opcodes other than command and control have no effect.
void MEMDRV(int opcode, DrvBuf& buffer, DevCtl& c) {
  if (opcode == drvop::kCommand) {
    process(buffer);
  } else if (opcode == drvop::kControl) {
    control(buffer, c);
  }
}

const MemoryRecording& memoryRecording() { return own().rec; }

std::span<const int> recordedWords(const RecordedPicture& picture) {
  const std::vector<int>& w = own().rec.words;
  // A picture still being recorded has a count of 0 and gives an empty span. The span returned
  // holds only until the block next grows or is reset.
  if (picture.first < 1 || static_cast<std::size_t>(picture.first - 1 + picture.words) > w.size()) return {};
  return std::span<const int>(w).subspan(static_cast<std::size_t>(picture.first - 1),
                                         static_cast<std::size_t>(picture.words));
}

int memoryRecorderBlock(std::span<int> block) {
  own().blocks.push_back(block);
  return static_cast<int>(own().blocks.size()) + 1;
}

void registerMemoryRecorder() { registerDriver(kMemoryRecorder); }

// Callers' blocks are forgotten too, and handles start again at 2.
void resetMemoryRecorderForTest() {
  rec() = Recorder{};
  own() = OwnBuffer{};
}

}  // namespace wr
