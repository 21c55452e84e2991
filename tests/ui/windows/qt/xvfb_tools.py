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
import ctypes
import hashlib
import sys

x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]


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
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                     ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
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


def popups(d):
    root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
    x.XQueryTree(d, x.XDefaultRootWindow(d), ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                 ctypes.byref(count))
    found = []
    for i in range(count.value):
        a = Attributes()
        x.XGetWindowAttributes(d, children[i], ctypes.byref(a))
        if a.map_state == 2 and a.override_redirect:  # IsViewable
            found.append((a.x, a.y, a.width, a.height))
    return found


display = x.XOpenDisplay(None)
if sys.argv[1] == "close":
    close(display, int(sys.argv[2]))
elif sys.argv[1] == "ask-close":
    ask_close(display, int(sys.argv[2]))
elif sys.argv[1] == "frame":
    print(*frame(display, int(sys.argv[2])))
elif sys.argv[1] == "extent":
    print(*extent(display, int(sys.argv[2])))
elif sys.argv[1] == "yellow":
    print(yellow(display, *(int(a) for a in sys.argv[2:6])))
elif sys.argv[1] == "count":
    print(count(display, tuple(int(a) for a in sys.argv[2:5]), *(int(a) for a in sys.argv[5:9])))
elif sys.argv[1] == "digest":
    print(digest(display, *(int(a) for a in sys.argv[2:6])))
elif sys.argv[1] == "popups":
    for p in popups(display):
        print(*p)
elif sys.argv[1] == "manager":
    if not manager(display):
        sys.exit(1)
    print("running")
