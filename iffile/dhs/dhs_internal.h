// iffile/dhs/dhs_internal.h: the control area as the DHS routines address
// it, ring links, buffer words, the current request and the shared error
// lines (inside iffile/dhs only).
//
// Indices are area words (area word a is array word a + 9; header word k
// is array word k). Every list of the control area is a circular, doubly
// linked ring threaded through the two words before a node's index n: n-2
// the next node, n-1 the previous one; a head whose links point to itself
// is an empty ring. A buffer of NWR + 5 words is known by its index LAD:
// LAD-2/LAD-1 links, LAD block address (file word position from 0, a
// multiple of NWR), LAD+1 owner (0 empty, +IND modified, -IND clean),
// LAD+2 stamp, LAD+3 .. data.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "iffile/dhs/dhspar.h"
#include "iffile/sysio/host.h"

namespace wr::dhs {

struct ControlArea {
  std::vector<std::int64_t> words;  // header [1..9], area word a at [a + 9]
  std::int64_t* ext = nullptr;      // the extended block, area words kExtFirst ..
  std::size_t extBytes = 0;
};
extern ControlArea gControlArea;
inline ControlArea& controlArea() { return gControlArea; }

// Area word index of the extended block's first word, and its byte
// distance from area word 1.
inline constexpr std::int64_t kExtFirst = kAreaCapacity + 1;
inline constexpr std::int64_t kExtOffsetBytes = kAreaCapacity * 8;

inline std::int64_t& W(std::int64_t a) {
  ControlArea& c = controlArea();
  if (a < kExtFirst) return c.words[static_cast<std::size_t>(a + 9)];
  return c.ext[a - kExtFirst];
}
inline std::int64_t& hdr(int k) { return controlArea().words[static_cast<std::size_t>(k)]; }

// Header words.
inline std::int64_t& hLENGT() { return hdr(1); }
inline std::int64_t& hW2() { return hdr(2); }
inline std::int64_t& hW3() { return hdr(3); }
inline std::int64_t& hNWR() { return hdr(4); }
inline std::int64_t& hW5() { return hdr(5); }
inline std::int64_t& hNMDF() { return hdr(6); }
inline std::int64_t& hNSF() { return hdr(7); }
inline std::int64_t& hNCDF() { return hdr(8); }
inline std::int64_t IPL() { return kRowLength; }

// Row word j (1..19) of the file whose packet index is ind.
inline std::int64_t& rw(std::int64_t ind, int j) { return W(ind - kRowLength + j); }
// Packet index of row k.
inline std::int64_t packetOf(std::int64_t k) { return kRowLength * k; }
// Row number (file number) of a packet index.
inline std::int64_t rowOf(std::int64_t ind) { return ind / kRowLength; }

// Ring links and buffer words.
inline std::int64_t& nextOf(std::int64_t n) { return W(n - 2); }
inline std::int64_t& prevOf(std::int64_t n) { return W(n - 1); }
inline std::int64_t& addrOf(std::int64_t lad) { return W(lad); }
inline std::int64_t& ownerOf(std::int64_t lad) { return W(lad + 1); }
inline std::int64_t& stampOf(std::int64_t lad) { return W(lad + 2); }
inline std::int64_t* dataOf(std::int64_t lad) { return &W(lad + 3); }

inline void ringMakeEmpty(std::int64_t head) {
  nextOf(head) = head;
  prevOf(head) = head;
}
inline bool ringEmpty(std::int64_t head) { return nextOf(head) == head; }
// Inserts x after node p.
inline void ringInsertAfter(std::int64_t p, std::int64_t x) {
  const std::int64_t n = nextOf(p);
  nextOf(x) = n;
  prevOf(x) = p;
  prevOf(n) = x;
  nextOf(p) = x;
}
// x becomes the last node of the ring of head.
inline void ringAppend(std::int64_t head, std::int64_t x) { ringInsertAfter(prevOf(head), x); }
// x becomes the first node of the ring of head.
inline void ringPushFront(std::int64_t head, std::int64_t x) { ringInsertAfter(head, x); }
inline void ringUnlink(std::int64_t x) {
  const std::int64_t n = nextOf(x), p = prevOf(x);
  nextOf(p) = n;
  prevOf(n) = p;
}

// The request being served (shared by the pool, the buffered transfers and
// the trace).
struct CurrentRequest {
  std::int64_t ind = 0;        // packet index of the file
  std::int64_t remaining = 0;  // words still to move
  std::int64_t pos = 0;        // file position of the next word (from 0)
  std::int64_t arrayPos = 1;   // position of the next word in the caller's array
  std::int64_t buffer = 0;     // buffer in use (chosen last)
  std::int64_t op = 0;         // 1 IBWT02, 2 IBRD02, 3 after an error
  std::int64_t status = 0;     // last status of a file transfer
};
CurrentRequest& currentRequest();
// The access counter: each copy stamps the buffer and increases it.
std::int64_t& accessCounter();
// Slot count and slot words of the hashing table (after BUOP01).
std::int64_t hashHead();  // H
std::int64_t hashSize();  // S
inline std::int64_t& slot(std::int64_t s) { return W(hashHead() + 3 + s); }
// Enters a buffer into the hashing table / removes it (false: the slot does
// not record it, a hashing fault).
void hashEnter(std::int64_t ind, std::int64_t blockAddr, std::int64_t lad);
bool hashRemove(std::int64_t lad);
// The first buffer of the control area (W2 after the pool is built).
inline bool isBuffer(std::int64_t n) { return n >= hW2(); }

// The DHS print unit and common report lines.
inline std::int64_t iw() { return DHSPAR().IW; }
inline void out(std::string_view line) { putLine(DHSPAR().IW, line); }
inline void blank(int n = 1) { putBlank(DHSPAR().IW, n); }
// n empty lines, " *** ERROR RETURN FROM <routine> ***", then (after an empty
// line when emptyBefore) five blanks and "ERROR FLAG =" with the code.
void errorReturn(std::string_view routine, std::int64_t code, int width, int blanksBefore = 3,
                 bool emptyBeforeFlag = true);
// The print line of the print module (WRLINE).
void printLine(std::string_view line);

}  // namespace wr::dhs
