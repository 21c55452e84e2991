// graphics/drivers/memory/memory_recorder.h: the in-memory recorder, the
// driver of the default device (external number 0, and every device type
// the driver switch does not list). It writes no file and draws nothing:
// while it has a recording area it copies the picture code it receives
// into that area, in blocks of at most 50 words, leaving out the commands
// a recording does not need and the coordinates that repeat the previous
// ones. A full area is answered with driver-buffer status 1; the owner of
// the area gives a new one and sends the same buffer again, and the
// interrupted command is completed there.
//
// The kernel keeps no picture buffer of its own (its record-area function
// always comes with all words 0), so the recorder keeps one: from each
// begin of picture to its end it records into its own growing block, and
// answers the open as a device that keeps pictures (kind 2), so that the
// kernel lets pictures begin on it. The recorded pictures can be read back
// with memoryRecording().
//
// Recorded form: every command word as received followed by its argument
// words, except point commands (class 5 without an argument field, types
// 0 to 11), which keep only the coordinates that changed, 256, 512 and
// 1024 added to the command word for an x, y or z left out.
//
// State: one recorder per process (resetMemoryRecorderForTest()).
#pragma once

#include <span>
#include <vector>

#include "graphics/kernel/driver.h"

namespace wr {

// The recorder's entry, in the protocol of the driver table, without its
// own picture buffer: it records only into the areas that set-area control
// functions (66) give it, block handle 1 being the recorder's own block.
void MEMDRV(int opcode, DrvBuf& buffer, DevCtl& control);

// Makes a block of the caller's known to the recorder and gives its handle
// (2, 3, ...), for set-area functions that record into it. The block must
// live while the recorder may write into it.
int memoryRecorderBlock(std::span<int> block);

// One picture recorded in the recorder's own block.
struct RecordedPicture {
  int id = 0;     // the picture identifier of its begin
  int first = 0;  // 1-based word position of its first word
  int words = 0;  // number of words recorded
};

struct MemoryRecording {
  std::vector<int> words;  // the block, word 1 at index 0
  std::vector<RecordedPicture> pictures;
};

// The recorder's own block and the pictures in it.
const MemoryRecording& memoryRecording();
// The words of one recorded picture.
std::span<const int> recordedWords(const RecordedPicture& picture);

// Installs the recorder for device type 1 (which also serves every type
// outside the table).
void registerMemoryRecorder();
// Forgets everything recorded and the recorder's state.
void resetMemoryRecorderForTest();

}  // namespace wr
