#!/usr/bin/env python3
# tests/ui/windows/qt/xvfb_tools.py: what the Xvfb tests ask of the X
# server that xdotool does not do:
#   close WINDOW        WM_DELETE_WINDOW to the window, as a window manager
#                       sends it when its close box is clicked
#   ask-close WINDOW    asks the window manager to close the window, as a
#                       pager or task bar does (_NET_CLOSE_WINDOW to the root)
#   frame WINDOW        where the window's outermost frame (a window manager's
#                       title bar with it) begins on the screen: "X Y"
#   extent WINDOW       that frame's place and size: "X Y WIDTH HEIGHT"
#   yellow X Y W H      the number of yellow pixels in that part of the screen
#   count R G B X Y W H the number of pixels of exactly that colour there
#   digest X Y W H      a digest of what that part of the screen shows
#   manager             succeeds once a window manager runs on the display
#                       (the root window names its check window)
#   popups              the menus dropped down on the screen (the mapped
#                       windows no window manager places): "X Y WIDTH HEIGHT"
#                       each, in their stacking order, the top one last
#   windows [NAME]      the viewable windows and their names, one query for
#                       all: "ID NAME" each (the name _NET_WM_NAME, else
#                       WM_NAME); given a name, those of that name alone
#   ping WINDOW         a window manager's ping (_NET_WM_PING) to the window,
#                       twice, the second once the program's answer to the
#                       first came back: a whole turn of its event loop has
#                       passed since, so it has taken the input sent before
#   clicked WINDOW      waits until the pointer is held by no grab (a
#                       window manager's, which holds a click on a window
#                       until it has acted on it, and the window's own while
#                       a button is down), then pings the window: the click
#                       sent last has reached the program and been taken,
#                       and keys sent after it cannot overtake it
#   settle WINDOW       pings the window, then waits until it is viewable,
#                       active when a window manager runs, and it and the
#                       windows on the screen have kept their places (and
#                       the manager its active window) for a tenth of a
#                       second; prints its "X Y WIDTH HEIGHT"
#   settle-placed WINDOW
#                       as settle, active or not (another window may have
#                       the keyboard)
#   settle-popup N      waits until N menus are dropped down, then settles
#                       the top one as above; prints its "X Y WIDTH HEIGHT"
#   serve               reads these commands from its input, a line each (in
#                       the shell's quoting), and answers each with its
#                       output, then a line "~~ STATUS"; it ends with its
#                       input or its parent
# The waits poll the server from this one process and fail after a minute.
import ctypes
import hashlib
import os
import select
import shlex
import sys
import time

x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                 ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]


class Message(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("message", Message), ("pad", ctypes.c_long * 24)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def send_message(d, window, atom, data, to, mask):
    """Sends a 32-bit ClientMessage of this type about the window to `to`."""
    e = Event()
    e.message.type = 33  # ClientMessage
    e.message.window = window
    e.message.message_type = x.XInternAtom(d, atom, 0)
    e.message.format = 32
    for i, v in enumerate(data):
        e.message.data[i] = v
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x.XSendEvent(d, to, 0, mask, ctypes.byref(e))
    x.XFlush(d)


def close(d, window):
    send_message(d, window, b"WM_PROTOCOLS", [x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)], window, 0)


def ask_close(d, window):
    # CurrentTime, from a pager; SubstructureRedirectMask | SubstructureNotifyMask
    send_message(d, window, b"_NET_CLOSE_WINDOW", [0, 2], x.XDefaultRootWindow(d), (1 << 20) | (1 << 19))


def extent(d, window):
    root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p(), ctypes.c_uint()
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
                             ctypes.POINTER(ctypes.c_uint)]
    while True:
        x.XQueryTree(d, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
        if parent.value == root.value or parent.value == 0:
            break
        window = parent.value
    left, top, width, height, border, depth = (ctypes.c_int(), ctypes.c_int(), ctypes.c_uint(), ctypes.c_uint(),
                                               ctypes.c_uint(), ctypes.c_uint())
    x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                               ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
                               ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
    x.XGetGeometry(d, window, ctypes.byref(root), ctypes.byref(left), ctypes.byref(top), ctypes.byref(width),
                   ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth))
    return left.value, top.value, width.value, height.value


def frame(d, window):
    return extent(d, window)[:2]


def yellow(d, left, top, width, height):
    return sum(1 for red, green, blue in pixels(d, left, top, width, height)
               if red > 200 and green > 200 and blue < 100)


def count(d, colour, left, top, width, height):
    return sum(1 for p in pixels(d, left, top, width, height) if p == colour)


def digest(d, left, top, width, height):
    h = hashlib.sha1()
    for p in pixels(d, left, top, width, height):
        h.update(bytes(p))
    return h.hexdigest()


def pixels(d, left, top, width, height):
    """The screen's pixels there, row by row, as (red, green, blue)."""
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    image = x.XGetImage(d, x.XDefaultRootWindow(d), left, top, width, height, 0xFFFFFFFF, 2).contents
    raw = ctypes.string_at(image.data, image.bytes_per_line * height)
    for row in range(height):
        line = raw[row * image.bytes_per_line:row * image.bytes_per_line + 4 * width]
        for k in range(0, 4 * width, 4):
            yield line[k + 2], line[k + 1], line[k]


def manager(d):
    kind, size, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    x.XGetWindowProperty(d, x.XDefaultRootWindow(d), x.XInternAtom(d, b"_NET_SUPPORTING_WM_CHECK", 0), 0, 1, 0,
                         0, ctypes.byref(kind), ctypes.byref(size), ctypes.byref(count), ctypes.byref(after),
                         ctypes.byref(data))
    return count.value == 1 and size.value == 32 and ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] != 0


class Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


def children(d, window):
    """The window's children, bottom first."""
    root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
    if not x.XQueryTree(d, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                        ctypes.byref(count)):
        return []
    found = [children[i] for i in range(count.value)]
    if count.value:
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XFree(children)
    return found


def attributes(d, window):
    a = Attributes()
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
    return a if x.XGetWindowAttributes(d, window, ctypes.byref(a)) else None


def popup_windows(d):
    """The menus dropped down: (window, attributes) each, the top one last
    (not a window manager's own, which lies off the screen)."""
    found = []
    for w in children(d, x.XDefaultRootWindow(d)):
        a = attributes(d, w)
        if a and a.map_state == 2 and a.override_redirect and a.x + a.width > 0 and a.y + a.height > 0:
            found.append((w, a))
    return found


def popups(d):
    return [(a.x, a.y, a.width, a.height) for _, a in popup_windows(d)]


def text_property(d, window, name, kind):
    """The window's text property of that name and type (None without one)."""
    got, size, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    if x.XGetWindowProperty(d, window, x.XInternAtom(d, name, 0), 0, 1024, 0, x.XInternAtom(d, kind, 0),
                            ctypes.byref(got), ctypes.byref(size), ctypes.byref(count), ctypes.byref(after),
                            ctypes.byref(data)) != 0 or not data.value:
        return None
    text = ctypes.string_at(data, count.value).decode("utf-8", "replace") if size.value == 8 else None
    x.XFree(data)
    return text


def windows(d):
    """The viewable windows, in the tree's order, with their names:
    (window, name) each, the name "" for one without."""
    found = []

    def walk(window):
        for w in children(d, window):
            a = attributes(d, w)
            if not a or a.map_state != 2:
                continue
            name = text_property(d, w, b"_NET_WM_NAME", b"UTF8_STRING")
            if name is None:
                name = text_property(d, w, b"WM_NAME", b"STRING")
            found.append((w, name or ""))
            walk(w)

    walk(x.XDefaultRootWindow(d))
    return found


def active(d):
    """The window the window manager has active (None without one)."""
    kind, size, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    x.XGetWindowProperty(d, x.XDefaultRootWindow(d), x.XInternAtom(d, b"_NET_ACTIVE_WINDOW", 0), 0, 1, 0,
                         0, ctypes.byref(kind), ctypes.byref(size), ctypes.byref(count), ctypes.byref(after),
                         ctypes.byref(data))
    if count.value != 1 or size.value != 32:
        return None
    return ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]


HOLD, POLL, PATIENCE = 0.1, 0.01, 60.0
stamps = iter(range(1, 1 << 30))


def ping(d, window, times=2, end=None):
    """Pings the window, each time once the answer to the last came back
    (the program sends it to the root window). False when one does not
    come back within PATIENCE seconds (or by the time end)."""
    root = x.XDefaultRootWindow(d)
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSelectInput(d, root, (1 << 17) | (1 << 19))  # StructureNotify, SubstructureNotify: the answers
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    protocols, wm_ping = x.XInternAtom(d, b"WM_PROTOCOLS", 0), x.XInternAtom(d, b"_NET_WM_PING", 0)
    end = end or time.monotonic() + PATIENCE
    for _ in range(times):
        stamp = next(stamps)
        send_message(d, window, b"WM_PROTOCOLS", [wm_ping, stamp, window], window, 0)
        answered = False
        while not answered:
            while not x.XPending(d):
                if time.monotonic() > end:
                    return False
                time.sleep(POLL / 4)
            e = Event()
            x.XNextEvent(d, ctypes.byref(e))
            m = e.message
            answered = (m.type == 33 and m.message_type == protocols and m.data[0] == wm_ping and
                        m.data[1] == stamp and m.data[2] == window)
    return True


def clicked(d, window):
    """Waits until the pointer can be grabbed (and lets it go at once),
    then pings the window. False when that has not come within PATIENCE
    seconds."""
    end = time.monotonic() + PATIENCE
    x.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int,
                               ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    # ButtonPressMask, GrabModeAsync for both, CurrentTime; GrabSuccess is 0.
    while x.XGrabPointer(d, x.XDefaultRootWindow(d), 0, 1 << 2, 1, 1, 0, 0, 0) != 0:
        if time.monotonic() > end:
            return False
        time.sleep(POLL)
    x.XUngrabPointer(d, 0)
    x.XFlush(d)
    return ping(d, window, end=end)


def place(d, window):
    """The window's place on the screen: (x, y, width, height)."""
    a = attributes(d, window)
    left, top, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                        ctypes.POINTER(ctypes.c_ulong)]
    x.XTranslateCoordinates(d, window, x.XDefaultRootWindow(d), 0, 0, ctypes.byref(left), ctypes.byref(top),
                            ctypes.byref(child))
    return left.value, top.value, a.width, a.height


def settle(d, window_of, activated=True):
    """Pings the window that window_of() gives, then waits until it is
    viewable, active under a window manager (when activated), and it and
    the windows on the screen have kept their places, and the window
    manager its active window, for HOLD seconds. Returns its place, None
    when that has not come within PATIENCE seconds."""
    managed = manager(d)
    end = time.monotonic() + PATIENCE
    last, steady, pinged = None, None, set()
    while time.monotonic() < end:
        window = window_of()
        a = attributes(d, window) if window else None
        if a and a.map_state == 2 and window not in pinged:
            if not ping(d, window, end=end):
                return None
            pinged.add(window)
            continue
        chosen = active(d) if managed else None
        if not a or a.map_state != 2 or (activated and managed and not a.override_redirect and chosen != window):
            last = None
        else:
            screen = [(w, b.map_state, b.x, b.y, b.width, b.height)
                      for w, b in ((w, attributes(d, w)) for w in children(d, x.XDefaultRootWindow(d))) if b]
            state = (window, place(d, window), screen, chosen)
            if state != last:
                last, steady = state, time.monotonic()
            elif time.monotonic() - steady >= HOLD:
                return state[1]
        time.sleep(POLL)
    return None


def top_popup(d, wanted):
    """The top menu once n are dropped down (None before)."""
    shown = popup_windows(d)
    return shown[-1][0] if len(shown) >= wanted else None


def command(d, argv):
    """Runs one command: its exit status."""
    if argv[0] == "close":
        close(d, int(argv[1]))
    elif argv[0] == "ask-close":
        ask_close(d, int(argv[1]))
    elif argv[0] == "frame":
        print(*frame(d, int(argv[1])))
    elif argv[0] == "extent":
        print(*extent(d, int(argv[1])))
    elif argv[0] == "yellow":
        print(yellow(d, *(int(a) for a in argv[1:5])))
    elif argv[0] == "count":
        print(count(d, tuple(int(a) for a in argv[1:4]), *(int(a) for a in argv[4:8])))
    elif argv[0] == "digest":
        print(digest(d, *(int(a) for a in argv[1:5])))
    elif argv[0] == "popups":
        for p in popups(d):
            print(*p)
    elif argv[0] == "windows":
        for w, name in windows(d):
            if len(argv) < 2 or name == argv[1]:
                print(w, name)
    elif argv[0] == "clicked":
        return 0 if clicked(d, int(argv[1])) else 1
    elif argv[0] == "ping":
        return 0 if ping(d, int(argv[1])) else 1
    elif argv[0] in ("settle", "settle-placed", "settle-popup"):
        target = int(argv[1])
        settled = settle(d, (lambda: top_popup(d, target)) if argv[0] == "settle-popup" else (lambda: target),
                         argv[0] != "settle-placed")
        if not settled:
            return 1
        print(*settled)
    elif argv[0] == "manager":
        if not manager(d):
            return 1
        print("running")
    else:
        print(f"unknown command {argv[0]}", file=sys.stderr)
        return 2
    return 0


def serve(d):
    """Answers commands from the input, a line each, until it ends or the
    process that started this one does."""
    parent, pending = os.getppid(), b""
    while True:
        while b"\n" not in pending:
            ready, _, _ = select.select([0], [], [], 1.0)
            if os.getppid() != parent:
                return
            if ready:
                more = os.read(0, 4096)
                if not more:
                    return
                pending += more
        line, pending = pending.split(b"\n", 1)
        try:
            status = command(d, shlex.split(line.decode()))
        except Exception as e:  # a malformed command: said, the next one read
            print(e, file=sys.stderr)
            status = 2
        print(f"~~ {status}", flush=True)


display = x.XOpenDisplay(None)
if sys.argv[1] in ("windows", "settle", "settle-placed", "settle-popup", "ping", "clicked", "serve"):
    # A window that goes while it is looked at is no error of these.
    ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
    x.XSetErrorHandler(ignore_errors)
if sys.argv[1] == "serve":
    serve(display)
else:
    sys.exit(command(display, sys.argv[1:]))
