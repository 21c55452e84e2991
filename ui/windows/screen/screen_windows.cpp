// ui/windows/screen/screen_windows.cpp: the device windows of the screen
// driver: their tables, the class 2 commands (create, delete, clear,
// select, show, raise, move, resize, set parent) and the placing of a new
// window from the device options.
#include <algorithm>
#include <array>
#include <string>

#include "ui/windows/screen/screen_state.h"

namespace wr::scr {
namespace {

// Refusals of the window commands (error number x 10 + severity).
constexpr int kNotInUse = 1001;
// Raised by type 0 when the identifier already has a mode other than 0.
constexpr int kInUse = 1011;
constexpr int kDeleteFirst = 1021;
constexpr int kBadParentWindow = 1031;
constexpr int kTopLevelParent = 1041;
constexpr int kBadIdentifier = 1051;
constexpr int kMoveAdopted = 1061;
constexpr int kBadParent = 1071;

// The client size less one of a window's parent: the screen (mode 1),
// the parent device window (mode 2) or the outside window (mode 3).
void parentSize(int mode, std::int64_t parent, int& w1, int& h1) {
  Wsccom& s = wsc();
  if (mode == 2) {
    DeviceWindow* p = deviceWindow(static_cast<int>(parent));
    if (p != nullptr) {
      // A parent with the flag set is measured afresh before its size is used. The flag stays set,
      // so the next use measures again.
      if (p->sizeChanged) WGSIZE(0, parent, true, p->width1, p->height1);
      w1 = p->width1;
      h1 = p->height1;
      return;
    }
  }
  if (mode == 3) {
    // The plain handle is expected here. The table stores it negated, so a caller that reads it
    // from there must negate it back first, as placeWindow does.
    WGSIZE(3, parent, false, w1, h1);
    return;
  }
  // Modes 1 and 4 end here, and so does mode 2 when its parent identifier is outside the table.
  w1 = s.screenWidth1;
  h1 = s.screenHeight1;
}

// Needs an identifier within the table, as the entry is used untested. It leaves sizeChanged as it
// is.
void readSize(int id) {
  DeviceWindow* w = deviceWindow(id);
  WGSIZE(0, id, true, w->width1, w->height1);
  w->n = std::min(w->width1, w->height1);
}

// Closes the window and every window below it (breadth first); those
// below go with their parent.
void deleteWindow(int id) {
  Wsccom& s = wsc();
  std::vector<int> closed{id};
  // The third argument is 0 for an adopted window and 1 for the others, so the mode has to be read
  // before it is zeroed below.
  WGWCTL(1, id, s.win[static_cast<std::size_t>(id)].mode != 4 ? 1 : 0, 0);
  s.win[static_cast<std::size_t>(id)].mode = 0;
  s.win[static_cast<std::size_t>(id)].parent = 0;
  // The list grows while it is walked, hence the index instead of an iterator, which push_back
  // could invalidate. If 2 holds 5 and 5 holds 7, it runs {2}, {2,5}, {2,5,7}. Zeroing the mode on
  // closing means no window is added twice, so the walk ends.
  for (std::size_t k = 0; k < closed.size(); ++k) {
    for (int c = 1; c <= kScreenWindows; ++c) {
      DeviceWindow& w = s.win[static_cast<std::size_t>(c)];
      if (w.mode != 2 || w.parent != closed[k]) continue;
      WGWCTL(1, c, 0, 0);
      w.mode = 0;
      w.parent = 0;
      closed.push_back(c);
    }
  }
  if (!inUse(s.selected)) s.selected = 1;
  if (s.loaded != 0 && !inUse(s.loaded)) s.loaded = 0;
  // Closed windows are taken out of the event list only when it does not follow the selection.
  if (!s.followSelected) {
    std::erase_if(s.eventList, [&](int e) { return std::find(closed.begin(), closed.end(), e) != closed.end(); });
  }
}

// Words 2 and 3 are the position and word 4 its unit, where 0 means hundredths of the parent's
// smaller side: 50 with a side of 1023 gives 511. The window's own size must be up to date,
// because the corner arithmetic subtracts it.
void placeWindow(int id, int type, const DrvBuf& b) {
  Wsccom& s = wsc();
  DeviceWindow& w = s.win[static_cast<std::size_t>(id)];
  if (w.sizeChanged) readSize(id);
  int pw = 0, ph = 0;
  parentSize(w.mode, w.mode == 3 ? -w.parent : w.parent, pw, ph);
  const int m = std::min(pw, ph);
  int x = b.word[2], y = b.word[3];
  const int units = b.word[4];
  if (units == 0) {
    x = x * m / 100;
    y = y * m / 100;
  }
  if (type == 7) {
    const int corner = b.word[5];
    // Corners 1 and 2 measure y from the opposite edge, 2 and 3 do so for x, and other values
    // leave both alone. With ph 1023, y 0 and height1 400, y becomes 623. Type 8 passes its values
    // on without this step.
    if (corner == 1 || corner == 2) y = ph - y - w.height1;
    if (corner == 2 || corner == 3) x = pw - x - w.width1;
  }
  WGWCTL(type, id, x, y);
}

}  // namespace

// The caller has checked that the identifier is in range and free, and has flushed the polyline,
// since the new window becomes the selected one. For mode 2 the parent is an identifier, for mode
// 3 the plain handle.
void createWindow(int id, int mode, std::int64_t parent) {
  Wsccom& s = wsc();
  DeviceWindow& w = s.win[static_cast<std::size_t>(id)];
  WgWindowRecord r;
  std::string title;
  if (mode == 4) {
    std::array<int, 7> ints{};
    std::array<int, 2> lengths{};
    G1DOPT(ints, 7, {}, 0, lengths, FText(), 40, 0);
    // For an adopted window the record's show field carries the background colour; a colour above
    // the highest becomes 0.
    r.show = ints[1] > s.highestColour ? 0 : ints[1];
    w.background = r.show;
    WGCREW(id, 4, parent, r, "");
  } else {
    std::array<int, 13> o{};
    std::array<int, 2> lengths{};
    std::string names(80, ' ');
    G1DOPT(o, 13, {}, 0, lengths, FText(names), 40, 2);
    // Only window 1 sets this; closeAll() reads it when closing that window.
    if (id == 1) s.keepFirst = o[12];
    title = names.substr(0, static_cast<std::size_t>(std::clamp(lengths[0], 0, 40)));
    if (title.empty()) {
      title = "VIMB-F 00";
      // Positions 7 and 8 are the two zeros, so window 12 is titled "VIMB-F 12". Two digits
      // suffice for identifiers up to 30.
      title[7] = static_cast<char>('0' + id / 10);
      title[8] = static_cast<char>('0' + id % 10);
    }
    w.background = o[1] > s.highestColour ? 0 : o[1];
    int W = 0, H = 0;
    parentSize(mode, parent, W, H);
    const int ratio = std::min(W, H);
    int x0 = o[2], x1 = o[3], y0 = o[4], y1 = o[5];
    if (o[6] % 10 == 0) {
      x0 = x0 * ratio / 100;
      x1 = x1 * ratio / 100;
      y0 = y0 * ratio / 100;
      y1 = y1 * ratio / 100;
    }
    // Tested after the conversion, so percentages that round to the same pixel also get the
    // default. On a 1279 by 1023 screen, mode 1 gives x 409 to 1227 and y 0 to 613.
    if (x0 >= x1 || y0 >= y1) {
      const int b = std::min(W, H);
      if (mode == 1) {
        x0 = 40 * b / 100;
        x1 = 120 * b / 100;
        y0 = 0;
        y1 = 60 * b / 100;
      } else {
        x0 = 20 * b / 100;
        x1 = 80 * b / 100;
        y0 = 25 * b / 100;
        y1 = 75 * b / 100;
      }
    }
    r.show = o[0] == 0 ? 1 : 0;
    r.background = w.background;
    r.left = x0;
    // The options measure y upward and the record downward: H 1023 and y1 613 give top 410.
    r.top = H - y1;
    r.width = x1 - x0;
    r.height = y1 - y0;
    r.backing = o[7] % 10;
    r.border = o[10];
    WGCREW(id, mode, parent, r, title);
  }
  w.mode = mode;
  w.parent = mode == 2 ? parent : mode == 3 ? -parent : 0;
  // readSize() below does not clear this, so the size is read again at the next use.
  w.sizeChanged = true;
  s.selected = id;
  readSize(id);
}

void windowCommand(const DrvBuf& b) {
  Wsccom& s = wsc();
  const int type = picType(b.command());
  const int id = picArgument(b.command());
  if (id < 1 || id > kScreenWindows) {
    s.pendingError = kBadIdentifier;
    return;
  }
  DeviceWindow& w = s.win[static_cast<std::size_t>(id)];
  // Type 0 is the only command that accepts a free entry. A refusal sets pendingError and returns
  // with the window tables unchanged.
  if (type != 0 && w.mode == 0) {
    s.pendingError = kNotInUse;
    return;
  }
  switch (type) {
    case 0: {
      const int mode = b.word[2];
      const int parent = b.word[3];
      if (w.mode != 0) {
        s.pendingError = kInUse;
        return;
      }
      if (mode < 1 || mode > 4 || (mode == 2 && !inUse(parent))) {
        s.pendingError = kBadParent;
        return;
      }
      // The buffered points were meant for the window selected so far, so they are drawn before
      // the selection changes.
      flushLine();
      createWindow(id, mode, parent);
      break;
    }
    case 1:
      if (id == 1) {
        s.pendingError = kDeleteFirst;
        return;
      }
      flushLine();
      deleteWindow(id);
      break;
    case 2:
      // With the flag set nothing has been drawn, so there is nothing to clear and a second clear
      // in a row costs no call.
      if (!w.sizeChanged) WGCLRW(id);
      w.sizeChanged = true;
      break;
    case 3: s.selected = id; break;
    case 4: WGWCTL(4, id, b.word[2], w.mode); break;
    case 6: WGWCTL(6, id, b.word[2], 0); break;
    case 7:
    case 8:
      if (w.mode == 4) {
        s.pendingError = kMoveAdopted;
        return;
      }
      placeWindow(id, type, b);
      break;
    case 9:
      if (w.mode == 1) {
        s.pendingError = kTopLevelParent;
        return;
      }
      if (b.word[3] == 0) {
        if (!inUse(b.word[2])) {
          s.pendingError = kBadParentWindow;
          return;
        }
        // Only the table changes here. The new parent counts in later placing and decides whose
        // deletion takes this window along.
        w.mode = 2;
        w.parent = b.word[2];
      } else {
        w.mode = 3;
        w.parent = -static_cast<std::int64_t>(b.word[2]);
      }
      break;
    default: break;
  }
}

void closeAll() {
  Wsccom& s = wsc();
  flushLine();
  for (int id = 1; id <= kScreenWindows; ++id) {
    DeviceWindow& w = s.win[static_cast<std::size_t>(id)];
    // Modes 2 and 4 get no call and are only dropped from the table.
    if (w.mode == 1 || w.mode == 3) WGWCTL(1, id, id == 1 && s.keepFirst == 1 ? 0 : 1, 0);
    w.mode = 0;
    w.parent = 0;
  }
  s.loaded = 0;
  WGDFNT();
}

}  // namespace wr::scr
