// ui/windows/qt/qt_port.cpp: the window port on Qt 6 Widgets.
#include "ui/windows/qt/qt_port.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fixed_text.h"
#include "platform/os_services.h"
#include "platform/program_end.h"
#include "ui/windows/desktop.h"

namespace wr {

namespace {

// Puts the desktop's windows, controls, menus, choosers, printing and drawing on Qt widgets.
// WiQtPort keeps one entry per handle, the handle being the index plus one, and a map leads back
// from a Qt object to its handle. User actions come in through Qt signals, the widget classes and
// the application's event filter, and go to the sink through deliver. A ProgramEnd thrown by the
// sink is caught there, before it can pass through Qt, and checkEnd throws it again in the port
// methods. The application object is made on first need, and shutdown deletes the windows before
// it.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string ss(const QString& s) { return s.toUtf8().toStdString(); }

// CR LF of the desktop's multi-line texts, LF in Qt's.
QString toQtLines(std::string_view s) {
  QString t = qs(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}
std::string fromQtLines(const QString& s) {
  QString t = s;
  // The paragraph separator becomes LF first, so that the next step turns both kinds of line end
  // into CR LF.
  t.replace(QChar(0x2029), QChar('\n'));
  t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return ss(t);
}

bool environmentGiven(const char* name) {
  // The value is read into 256 blanks, so a variable that is missing, empty or all spaces counts
  // as not given.
  std::string value(256, ' ');
  int length = static_cast<int>(value.size());
  OSGENV(name, FText(value), length);
  return length > 0 && !trimmedView(value).empty();
}

// The faces of the fonts the desktop names.
QString faceOf(const std::string& family, bool fixed) {
  // These names decide the face by themselves; the fixed flag matters only for a family not listed
  // here.
  if (family == "Courier New" || family == "System Fixed" || family == "ANSI Fixed") return QStringLiteral("Liberation Mono");
  if (family == "MS Sans Serif" || family == "System" || family == "ANSI Variable") return QStringLiteral("Liberation Sans");
  return fixed ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans");
}

// The height's sign is ignored, and a height of 0 keeps Qt's default size. Weights of 600 and more
// become bold, so 400 is normal and 700 is bold.
QFont qfont(const WiFont& f) {
  QFont font(faceOf(f.family, f.fixedPitch));
  if (f.height != 0) font.setPixelSize(std::abs(f.height));
  font.setFixedPitch(f.fixedPitch);
  font.setStyleHint(f.fixedPitch ? QFont::Monospace : QFont::SansSerif);
  font.setWeight(f.weight >= 600 ? QFont::Bold : QFont::Normal);
  return font;
}

// Positions of a CR LF text as positions of Qt's LF text.
int plainPosition(const std::string& crlf, int position) {
  int p = 0;
  for (int i = 0; i < position && i < static_cast<int>(crlf.size()); ++i) {
    // The CR of a CR LF pair is not counted. In "a\r\nb" position 3, before the b, becomes 2;
    // position 2, between CR and LF, becomes 1, before the line end.
    if (crlf[static_cast<std::size_t>(i)] == '\r' && i + 1 < static_cast<int>(crlf.size()) &&
        crlf[static_cast<std::size_t>(i) + 1] == '\n') {
      continue;
    }
    ++p;
  }
  return p;
}

// The way back from plainPosition(): each LF counts as two, so position 2 in "a\nb" becomes 3. A
// position past the end stops at the end.
int crlfPosition(const QString& plain, int position) {
  int p = 0;
  for (int i = 0; i < position && i < plain.size(); ++i) p += plain[i] == QChar('\n') ? 2 : 1;
  return p;
}

}  // namespace

class WiQtPort;

namespace {

// A radio button that the desktop checks itself.
class ManualRadio final : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // A click still raises clicked(), but the mark does not change until the desktop calls
  // buttonSetChecked().
  void nextCheckState() override {}
};

// A multi-line edit that shows its last line keeps it in view when it is
// made smaller or larger.
class PortEdit final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollBar* bar = verticalScrollBar();
    // Must be read before the base class lays the text out again, which changes the maximum. A
    // text short enough not to scroll has value and maximum equal and counts as being at its end.
    const bool atEnd = bar->value() == bar->maximum();
    QPlainTextEdit::resizeEvent(event);
    if (atEnd) bar->setValue(bar->maximum());
  }
};

// A dialog that tells the desktop when it is to be closed (Escape, the
// close box) in place of hiding itself. Its controls lie on its contents,
// which scroll where the window is smaller than they are.
class PortDialog final : public QDialog {
 public:
  PortDialog(QWidget* parent, std::function<void()> closing)
      : QDialog(parent), area_(new QScrollArea(this)), contents_(new QWidget), closing_(std::move(closing)) {
    area_->setFrameShape(QFrame::NoFrame);
    // The scroll area must not stretch the contents; their size is set by fitContents() alone.
    // setWidget() hands the contents to the area, which deletes them.
    area_->setWidgetResizable(false);
    area_->setWidget(contents_);
  }
  QWidget* contents() const { return contents_; }
  // The contents' size (0 x 0: the window's inside).
  void setContentSize(QSize size) {
    wanted_ = size;
    fitContents();
  }
  QPoint scrolled() const { return {area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value()}; }

 protected:
  // Escape arrives here. Nothing is hidden: the callback sends a close event, and the dialog stays
  // until the desktop ends or destroys it.
  void reject() override { closing_(); }
  void resizeEvent(QResizeEvent* e) override {
    // The scroll area fills the dialog, and contents that follow the window's size are fitted
    // again.
    area_->setGeometry(rect());
    fitContents();
    QDialog::resizeEvent(e);
  }

 private:
  // A width or a height of 0 is enough to make the wanted size empty, and the contents then take
  // the dialog's own size.
  void fitContents() { contents_->resize(wanted_.isEmpty() ? size() : wanted_); }
  QScrollArea* area_;
  QWidget* contents_;
  QSize wanted_;
  std::function<void()> closing_;
};

// The style with the indicators of check boxes and radio buttons, and the
// space after them, made to fit into the room the desktop gives them.
class IndicatorStyle final : public QProxyStyle {
 public:
  // Zero, the initial value, leaves the style's own measures untouched; setIndicatorRoom() changes
  // it.
  int room = 0;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    if (room <= 0) return own;
    // The style's size of a labelled button adds 4 pixels of margins.
    const int spacing = std::max(2, room / 6);
    switch (metric) {
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return std::min(own, spacing);
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      // With a room of 18 the spacing is 3 and the indicator at most 18 - 3 - 4 = 11 pixels. The
      // style's own size is never enlarged, and at least 1 pixel stays for a very small room.
      case PM_ExclusiveIndicatorHeight: return std::max(1, std::min(own, room - spacing - 4));
      default: return own;
    }
  }
};

// An owner-drawn button: the desktop draws its images.
class ImageButton final : public QAbstractButton {
 public:
  ImageButton(QWidget* parent, std::function<void(ImageButton*, QPainter&)> draw)
      : QAbstractButton(parent), draw_(std::move(draw)) {}
  // The button has no preferred size; it reports the one the desktop has given it.
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The painter lives only during this call, so the callback has to finish its drawing before it
    // returns.
    QPainter painter(this);
    draw_(this, painter);
  }

 private:
  std::function<void(ImageButton*, QPainter&)> draw_;
};

// The virtual-key code of a key the graphics windows report (0 none):
// F1 to F16 112 to 127; 33 to 47 the page, arrow and editing keys.
int virtualKey(int key) {
  // Qt numbers the function keys consecutively, so F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F16) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Select: return 41;
    case Qt::Key_Printer: return 42;
    case Qt::Key_Execute: return 43;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    default: return 0;
  }
}

// Left is 1 and right is 2, so both together give 3; other buttons are left out.
int buttonsOf(Qt::MouseButtons b) {
  return ((b & Qt::LeftButton) != 0 ? 1 : 0) | ((b & Qt::RightButton) != 0 ? 2 : 0);
}

Qt::CursorShape cursorShape(int shape) {
  switch (shape) {
    case 1: case 2: case 4: case 9: return Qt::CrossCursor;
    case 3: return Qt::UpArrowCursor;
    case 5: return Qt::WaitCursor;
    case 6: return Qt::ForbiddenCursor;
    case 7: case 12: return Qt::SizeBDiagCursor;
    case 8: return Qt::IBeamCursor;
    case 10: return Qt::WhatsThisCursor;
    case 11: return Qt::BusyCursor;
    case 13: return Qt::SizeFDiagCursor;
    case 14: return Qt::SizeAllCursor;
    case 15: return Qt::SizeVerCursor;
    case 16: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
  }
}

// The colour is packed as red, green, blue from the high byte down: 0xFF8000 gives 255, 128, 0.
// Bits above the 24th are ignored.
QColor qcolour(WiColour c) { return QColor((c >> 16) & 255, (c >> 8) & 255, c & 255); }

// A graphics window: its picture is an image of its own, shown as it is,
// with the rubber-band echo drawn over it by inverting.
class GraphicsWidget final : public QWidget {
 public:
  // Without a parent the widget is a window of its own. With noBacking the desktop is also sent
  // Paint events when the widget is shown or resized.
  GraphicsWidget(QWidget* parent, bool noBacking, std::function<void(WiEvent)> deliver)
      : QWidget(parent, parent == nullptr ? Qt::Window : Qt::Widget), noBacking_(noBacking),
        deliver_(std::move(deliver)) {
    setFocusPolicy(Qt::ClickFocus);
    // Without tracking, Qt would report moves only while a button is held.
    setMouseTracking(true);
    // Promises Qt that the whole area is painted here, which paintEvent() keeps by filling the
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  // Its size is independent of the widget's: create() makes it and surfaceResize() changes it,
  // while resizing the window alone leaves it as it is.
  QImage image;
  WiEcho echo = WiEcho::None;
  QPoint from, to;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Covers the area beyond the image when the window is larger than it.
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, image);
    if (echo == WiEcho::None) return;
    // White combined by exclusive or inverts what lies below. It touches the widget only, never
    // the image, so a plain repaint removes the echo.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white);
    pen.setCosmetic(true);
    if (echo == WiEcho::Rectangle) pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    if (echo == WiEcho::Line) {
      p.drawLine(from, to);
    } else {
      // The two corners may come in any order; normalized() puts them right.
      p.drawRect(QRect(from, to).normalized());
    }
  }
  void mousePressEvent(QMouseEvent* m) override { button(WiEventKind::MouseDown, m); }
  void mouseReleaseEvent(QMouseEvent* m) override { button(WiEventKind::MouseUp, m); }
  void mouseMoveEvent(QMouseEvent* m) override {
    WiEvent e = event(WiEventKind::MouseMove);
    const QPoint at = m->position().toPoint();
    e.x = at.x();
    e.y = at.y();
    e.buttons = buttonsOf(m->buttons());
    deliver_(e);
  }
  void keyPressEvent(QKeyEvent* k) override {
    // Keys with a virtual code go out as KeyDown only and are not also sent as characters.
    if (const int vk = virtualKey(k->key()); vk != 0) {
      WiEvent e = event(WiEventKind::KeyDown);
      e.key = vk;
      deliver_(e);
      return;
    }
    int code = 0;
    // Ctrl+V is reported as character 22 whatever text Qt gives for the key.
    if (k->key() == Qt::Key_V && (k->modifiers() & Qt::ControlModifier) != 0) {
      code = 22;
    } else if (!k->text().isEmpty() && k->text()[0].unicode() < 256) {
      code = k->text()[0].unicode();
    }
    if (code == 0) return QWidget::keyPressEvent(k);
    WiEvent e = event(WiEventKind::Char);
    e.key = code;
    deliver_(e);
  }
  void closeEvent(QCloseEvent* c) override {
    // The window stays open: the desktop decides whether to destroy it after the Close event.
    c->ignore();
    deliver_(event(WiEventKind::Close));
  }
  void resizeEvent(QResizeEvent*) override {
    deliver_(event(WiEventKind::Resized));
    // Resized goes first, so the desktop can adapt the surface before it is asked to paint.
    if (noBacking_) deliver_(event(WiEventKind::Paint));
  }
  void showEvent(QShowEvent*) override {
    if (noBacking_) deliver_(event(WiEventKind::Paint));
  }

 private:
  static WiEvent event(WiEventKind kind) {
    WiEvent e;
    e.kind = kind;
    return e;
  }
  void button(WiEventKind kind, QMouseEvent* m) {
    // The middle and the extra buttons raise no event.
    if (m->button() != Qt::LeftButton && m->button() != Qt::RightButton) return;
    WiEvent e = event(kind);
    const QPoint at = m->position().toPoint();
    e.x = at.x();
    e.y = at.y();
    e.button = m->button() == Qt::LeftButton ? 1 : 2;
    // The buttons held after this event, so a release no longer contains the button that was let
    // go.
    e.buttons = buttonsOf(m->buttons());
    const Qt::KeyboardModifiers k = m->modifiers();
    e.modifiers = ((k & Qt::ShiftModifier) != 0 ? kWiShift : 0) | ((k & Qt::ControlModifier) != 0 ? kWiControl : 0);
    deliver_(e);
  }
  bool noBacking_;
  std::function<void(WiEvent)> deliver_;
};

}  // namespace

// The QObject base lets the port receive signals and act as the application's event filter.
// Methods that may run event handlers end with checkEnd(), so that a program end raised in a
// handler is not lost.
class WiQtPort final : public WiPort, public QObject {
 public:
  explicit WiQtPort(std::string program) : program_(std::move(program)) {}
  ~WiQtPort() override { shutdown(); }

  void shutdown() {
    // May be called twice, by the desktop object and by the destructor; the second call finds no
    // application and returns.
    if (!app_) return;
    // The filter and the sink go first, so that events raised by the deletions below no longer
    // reach the desktop.
    qApp->removeEventFilter(this);
    sink_ = nullptr;
    held_.clear();
    // Windows first (their children go with them), then the menus.
    for (Entry& e : entries_) {
      // Widgets with a parent are skipped, because the parent deletes them. The guarded pointer
      // turns null when that happens, so no widget is deleted twice.
      if (e.widget && e.widget->parent() == nullptr) delete e.widget.data();
    }
    for (Entry& e : entries_) {
      if (e.qmenu && e.qmenu->parent() == nullptr) delete e.qmenu.data();
      // A bar given to a main window has that window as its parent and was deleted with it; only
      // bars never attached are left here.
      if (e.qbar && e.qbar->parent() == nullptr) delete e.qbar.data();
      releaseJob(e);
    }
    entries_.clear();
    objects_.clear();
    // Widgets, pixmaps and print devices need the application object, so it goes last.
    app_.reset();
  }

  // ---- WiPort ----
  bool available() const override {
    // Only the environment is looked at. No application is made, because QApplication ends the
    // process when it cannot reach a display.
    return environmentGiven("QT_QPA_PLATFORM") || environmentGiven("DISPLAY") || environmentGiven("WAYLAND_DISPLAY");
  }
  void setSink(WiEventSink* sink) override { sink_ = sink; }

  WiHandle create(const WiCreate& c) override {
    ensureApp();
    Entry e;
    e.kind = c.kind;
    e.parent = c.parent;
    e.id = c.id;
    QWidget* parent = parentWidget(c.parent);
    QWidget* w = nullptr;
    // The handle the entry will get, computed ahead because the callbacks below capture it. No
    // other entry may be added before this one is pushed.
    const WiHandle h = static_cast<WiHandle>(entries_.size()) + 1;
    switch (c.kind) {
      case WiKind::Main: {
        auto* m = new QMainWindow();
        // The controls lie on this central widget and not on the main window itself, so the menu
        // bar does not cover them.
        auto* client = new QWidget(m);
        m->setCentralWidget(client);
        m->setWindowTitle(qs(c.text));
        e.client = client;
        w = m;
        break;
      }
      case WiKind::Dialog: {
        // The parent is the whole window around the given handle, which keeps the dialog above it.
        auto* d = new PortDialog(topOf(c.parent), [this, h] { closeRequested(h); });
        d->setWindowTitle(qs(c.text));
        d->setModal(false);
        e.client = d->contents();
        w = d;
        break;
      }
      case WiKind::TextWindow: {
        // Made without a Qt parent, although the entry remembers the one given.
        w = new QWidget(nullptr, Qt::Window);
        w->setWindowTitle(qs(c.text));
        break;
      }
      case WiKind::Static: w = new QLabel(qs(c.text), parent); break;
      case WiKind::Edit: {
        if ((c.style & kWiMultiLine) != 0) {
          auto* t = new PortEdit(parent);
          t->setReadOnly((c.style & kWiReadOnly) != 0);
          // Either horizontal scrolling style turns wrapping off, since lines may then run past
          // the edge.
          t->setLineWrapMode((c.style & (kWiHScroll | kWiAutoHScroll)) != 0 ? QPlainTextEdit::NoWrap
                                                                           : QPlainTextEdit::WidgetWidth);
          t->setVerticalScrollBarPolicy((c.style & kWiVScroll) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
          t->setHorizontalScrollBarPolicy((c.style & kWiHScroll) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
          t->setPlainText(toQtLines(c.text));
          // Qt raises textChanged for the program's changes too, so the flag set by Setting tells
          // them from typing. The first text is set before this connection and raises nothing.
          connect(t, &QPlainTextEdit::textChanged, this, [this, h] {
            if (!setting_) command(h, kWiEditChange);
          });
          w = t;
        } else {
          auto* l = new QLineEdit(qs(c.text), parent);
          l->setCursorPosition(0);
          l->setReadOnly((c.style & kWiReadOnly) != 0);
          if ((c.style & kWiUpperCase) != 0) {
            // Connected before the change notification below, so the text is already in capitals
            // when the desktop hears of the edit. setText() does not raise textEdited, so the
            // handler does not call itself.
            connect(l, &QLineEdit::textEdited, this, [l](const QString& t) {
              if (t != t.toUpper()) {
                // setText() moves the cursor to the end; it is put back so that typing in the
                // middle of a field goes on there.
                const int at = l->cursorPosition();
                l->setText(t.toUpper());
                l->setCursorPosition(at);
              }
            });
          }
          // No flag is needed here: textEdited comes only from the user's edits, not from
          // setText().
          connect(l, &QLineEdit::textEdited, this, [this, h] { command(h, kWiEditChange); });
          w = l;
        }
        break;
      }
      case WiKind::Button: {
        auto* b = new QPushButton(qs(c.text), parent);
        // Otherwise Qt would let a focused push button of a dialog take over as the default. The
        // default button is chosen by setDefaultId() or setStyle().
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, h] { command(h, kWiClicked); });
        w = b;
        break;
      }
      case WiKind::CheckBox: {
        auto* b = new QCheckBox(qs(c.text), parent);
        connect(b, &QCheckBox::clicked, this, [this, h] { command(h, kWiClicked); });
        w = b;
        break;
      }
      case WiKind::RadioButton: {
        auto* b = new ManualRadio(qs(c.text), parent);
        // Qt would otherwise uncheck the other radio buttons of the same parent; the desktop does
        // its own grouping.
        b->setAutoExclusive(false);
        connect(b, &QRadioButton::clicked, this, [this, h] { command(h, kWiClicked); });
        w = b;
        break;
      }
      case WiKind::ImageButton: {
        auto* b = new ImageButton(parent, [this, h](ImageButton* self, QPainter& painter) { drawImage(h, self, painter); });
        b->setText(qs(c.text));
        connect(b, &QAbstractButton::clicked, this, [this, h] { command(h, kWiClicked); });
        w = b;
        break;
      }
      case WiKind::ListBox: {
        auto* l = new QListWidget(parent);
        l->setSelectionMode((c.style & kWiExtendedSel) != 0 ? QAbstractItemView::ExtendedSelection
                                                            : QAbstractItemView::SingleSelection);
        // The selection also changes through the list methods below, whose Setting guard silences
        // this signal.
        connect(l, &QListWidget::itemSelectionChanged, this, [this, h] {
          if (!setting_) command(h, kWiSelChange);
        });
        connect(l, &QListWidget::itemDoubleClicked, this, [this, h] { command(h, kWiDoubleClicked); });
        w = l;
        break;
      }
      case WiKind::ComboBox: {
        auto* b = new QComboBox(parent);
        // activated is raised by the user's choice only, so no guard test is needed.
        connect(b, &QComboBox::activated, this, [this, h] { command(h, kWiComboSelEndOk); });
        w = b;
        break;
      }
      // No widget is made. The handle exists all the same, and exists() knows it by its kind.
      case WiKind::ToolTip: break;
      case WiKind::Graphics: {
        auto* g = new GraphicsWidget(parent, (c.style & kWiNoBacking) != 0, [this, h](WiEvent ev) {
          // The widget does not know its handle, so it is filled in here as both window and
          // control.
          ev.window = h;
          ev.control = h;
          deliver(ev);
        });
        g->setWindowTitle(qs(c.text));
        g->setObjectName(qs(c.className));
        w = g;
        break;
      }
    }
    e.widget = w;
    // Growing the vector may move the entries, so pointers and references to earlier ones are no
    // longer valid after this.
    entries_.push_back(std::move(e));
    if (w != nullptr) {
      // Registered first: placing and showing deliver events at once.
      objects_[w] = h;
      // The client widget leads to the same handle, so focus and presses on it are found too.
      if (entries_.back().client != nullptr) objects_[entries_.back().client] = h;
      placeWindow(entries_.back(), c.rect);
      if (auto* g = dynamic_cast<GraphicsWidget*>(w)) {
        // The image is made after placing, because it takes the size the widget has been given.
        g->image = QImage(g->size(), QImage::Format_RGB32);
        g->image.fill(Qt::white);
      }
      w->setEnabled((c.style & kWiDisabled) == 0);
      // Main windows, dialogs and text windows stay hidden until show(), whatever their style
      // says.
      if (!topLevel(c.kind)) w->setVisible((c.style & kWiVisible) != 0);
    }
    checkEnd();
    return h;
  }

  void destroy(WiHandle w) override {
    Entry* e = entry(w);
    if (e == nullptr || !e->widget) return;
    QWidget* widget = e->widget.data();
    // Cleared at once, so the handle stops existing now although the widget is deleted later. The
    // entry stays in the vector, and its handle is not given to another window.
    e->widget.clear();
    widget->hide();
    // The call may come from a handler of the widget's own signal, so it must not be deleted
    // before that handler has returned.
    widget->deleteLater();
    checkEnd();
  }

  bool exists(WiHandle w) const override {
    const Entry* e = entry(w);
    // Bitmaps and print jobs are entries too, but have none of these and answer false.
    return e != nullptr && (e->widget || e->qmenu || e->qbar || e->kind == WiKind::ToolTip);
  }
  WiHandle parent(WiHandle w) const override {
    const Entry* e = entry(w);
    // Still answered after destroy(), because the entry keeps its parent.
    return e != nullptr ? e->parent : 0;
  }
  int controlId(WiHandle w) const override {
    const Entry* e = entry(w);
    return e != nullptr ? e->id : 0;
  }

  void move(WiHandle w, const WiRect& r, bool /*repaint*/) override {
    Entry* e = entry(w);
    if (e == nullptr || !e->widget) return;
    placeWindow(*e, r);
    checkEnd();
  }

  WiRect windowRect(WiHandle w) const override {
    const Entry* e = entry(w);
    if (e == nullptr || !e->widget) return {};
    if (isTop(*e)) {
      const QRect f = frameOf(e->widget.data());
      // Right and bottom lie one past the last pixel: a window at 10 that is 100 wide ends at 110.
      // QRect::right() would give 109.
      return {f.left(), f.top(), f.left() + f.width(), f.top() + f.height()};
    }
    const QPoint o = e->widget->mapToGlobal(QPoint(0, 0));
    const QSize s = e->widget->size();
    return {o.x(), o.y(), o.x() + s.width(), o.y() + s.height()};
  }

  WiRect clientRect(WiHandle w) const override {
    const Entry* e = entry(w);
    if (e == nullptr || !e->widget) return {};
    if (e->kind == WiKind::Main) {
      const QMainWindow* m = static_cast<QMainWindow*>(e->widget.data());
      // The bar's preferred height is used because the window's layout may not have placed it yet.
      // A window 600 high with a bar of 25 has a client height of 575.
      const int bar = m->menuWidget() != nullptr ? m->menuWidget()->sizeHint().height() : 0;
      return {0, 0, m->width(), std::max(0, m->height() - bar)};
    }
    // The height of the closed box, in agreement with place(), which gives it that height.
    if (e->kind == WiKind::ComboBox) return {0, 0, e->widget->width(), e->widget->sizeHint().height()};
    return {0, 0, e->widget->width(), e->widget->height()};
  }

  WiPoint clientOrigin(WiHandle w) const override {
    const Entry* e = entry(w);
    if (e == nullptr || !e->widget) return {};
    QWidget* c = e->client != nullptr ? e->client : e->widget.data();
    if (e->kind == WiKind::Main) {
      const QMainWindow* m = static_cast<QMainWindow*>(e->widget.data());
      // Computed as in clientRect(), so the origin and the size describe the same area.
      const int bar = m->menuWidget() != nullptr ? m->menuWidget()->sizeHint().height() : 0;
      const QPoint o = m->mapToGlobal(QPoint(0, bar));
      return {o.x(), o.y()};
    }
    const QPoint o = c->mapToGlobal(QPoint(0, 0));
    return {o.x(), o.y()};
  }

  WiRect frameFor(WiKind kind, const WiRect& client) const override {
    int top = 0;
    if (kind == WiKind::Main) {
      for (const Entry& e : entries_) {
        if (e.kind == WiKind::Main && e.widget) {
          const QMainWindow* m = static_cast<QMainWindow*>(e.widget.data());
          // Only the menu bar is added, not the window manager's frame. With a bar of 25 a client
          // top of 100 becomes 75; without a main window the rectangle comes back unchanged.
          if (m->menuWidget() != nullptr) top = m->menuWidget()->sizeHint().height();
        }
      }
    }
    return {client.left, client.top - top, client.right, client.bottom};
  }

  void setContentSize(WiHandle dialog, WiSize size) override {
    Entry* e = entry(dialog);
    if (auto* d = e != nullptr ? dynamic_cast<PortDialog*>(e->widget.data()) : nullptr) {
      // Negative sizes become 0, which makes the contents follow the dialog's own size.
      d->setContentSize(QSize(std::max(0, size.width), std::max(0, size.height)));
    }
  }
  WiPoint scrollOffset(WiHandle dialog) const override {
    const Entry* e = entry(dialog);
    // dynamic_cast of a null pointer is null, so a destroyed dialog takes the same way out as a
    // handle of another kind.
    const auto* d = e != nullptr ? dynamic_cast<const PortDialog*>(e->widget.data()) : nullptr;
    if (d == nullptr) return {};
    const QPoint p = d->scrolled();
    return {p.x(), p.y()};
  }

  void show(WiHandle w, WiShow how) override {
    Entry* e = entry(w);
    if (e == nullptr || !e->widget) return;
    switch (how) {
      case WiShow::Hide: e->widget->hide(); break;
      case WiShow::Normal:
        if (isTop(*e)) {
          e->widget->show();
          // Raising is left out on the offscreen platform, here and in raise().
          if (QGuiApplication::platformName() != QStringLiteral("offscreen")) e->widget->raise();
        } else {
          e->widget->show();
        }
        break;
      case WiShow::Inactive: {
        // Mapped with the window manager told not to give it the keyboard
        // (Qt reads this from the native window, made once per widget).
        (void)e->widget->winId();
        QWindow* native = e->widget->windowHandle();
        native->setProperty("_q_showWithoutActivating", true);
        e->widget->show();
        // The property is taken back so that a later normal show activates the window again.
        native->setProperty("_q_showWithoutActivating", false);
        break;
      }
      case WiShow::Restore: e->widget->showNormal(); break;
      case WiShow::Minimize:
        if (isTop(*e)) {
          e->widget->showMinimized();
        } else {
          // A control has no minimised state, so it is hidden instead.
          e->widget->hide();
        }
        break;
    }
    checkEnd();
  }

  bool isVisible(WiHandle w) const override {
    const Entry* e = entry(w);
    if (e == nullptr || !e->widget) return false;
    QWidget* top = e->widget->window();
    // A control counts as visible when its window is shown and neither it nor a widget between
    // them has been hidden.
    return top == e->widget ? top->isVisible() : top->isVisible() && e->widget->isVisibleTo(top);
  }
  bool isMinimized(WiHandle w) const override {
    const Entry* e = entry(w);
    return e != nullptr && e->widget && e->widget->isMinimized();
  }
  void enable(WiHandle w, bool on) override {
    Entry* e = entry(w);
    if (e == nullptr || !e->widget) return;
    e->widget->setEnabled(on);
    checkEnd();
  }
  bool isEnabled(WiHandle w) const override {
    const Entry* e = entry(w);
    return e != nullptr && e->widget && e->widget->isEnabled();
  }

  void setText(WiHandle w, std::string_view text) override {
    Entry* e = entry(w);
    if (e == nullptr || !e->widget) return;
    QWidget* widget = e->widget.data();
    // A multi-line edit raises textChanged when its text is replaced; the guard keeps that from
    // being reported as the user's edit.
    Setting guard(setting_);
    // Tested before the casts: for these the text is the window title.
    if (isTop(*e) || e->kind == WiKind::Graphics) {
      widget->setWindowTitle(qs(text));
    } else if (auto* l = qobject_cast<QLabel*>(widget)) {
      l->setText(qs(text));
    } else if (auto* l = qobject_cast<QLineEdit*>(widget)) {
      // A field set to a value shows its start, the cursor before it.
      l->setText(qs(text));
      l->setCursorPosition(0);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(widget)) {
      t->setPlainText(toQtLines(text));
    } else if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
      b->setText(qs(text));
    }
  }

  std::string text(WiHandle w) const override {
    const Entry* e = entry(w);
    if (e == nullptr || !e->widget) return {};
    QWidget* widget = e->widget.data();
    // Follows the same order of cases as setText(). Lists and combo boxes are not covered and give
    // an empty text; listText() reads their items.
    if (isTop(*e) || e->kind == WiKind::Graphics) return ss(widget->windowTitle());
    if (auto* l = qobject_cast<QLabel*>(widget)) return ss(l->text());
    if (auto* l = qobject_cast<QLineEdit*>(widget)) return ss(l->text());
    if (auto* t = qobject_cast<QPlainTextEdit*>(widget)) return fromQtLines(t->toPlainText());
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) return ss(b->text());
    return {};
  }

  void setFont(WiHandle w, const WiFont& font) override {
    Entry* e = entry(w);
    if (e != nullptr && e->widget) e->widget->setFont(qfont(font));
  }

  void setBackground(WiHandle w, WiColour colour) override {
    Entry* e = entry(w);
    if (e == nullptr || !e->widget) return;
    // The controls take the window's palette: its background roles alone
    // change, the text roles stay the style's.
    QPalette palette = e->widget->palette();
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button}) {
      palette.setColor(role, qcolour(colour));
    }
    e->widget->setPalette(palette);
    // Without this a plain child widget would let its parent show through and ignore the new
    // colour.
    e->widget->setAutoFillBackground(true);
  }

  void setStyle(WiHandle w, unsigned bits, bool on) override {
    Entry* e = entry(w);
    if (e == nullptr || !e->widget) return;
    // Only the default-button bit can be changed after creation; other bits have no effect here.
    if ((bits & kWiDefault) != 0) {
      if (auto* b = qobject_cast<QPushButton*>(e->widget.data())) b->setDefault(on);
    }
  }

  void setFocus(WiHandle w) override {
    Entry* e = entry(w);
    if (e == nullptr || !e->widget) return;
    // A window with a client area passes the focus to that area.
    QWidget* widget = e->client != nullptr ? e->client : e->widget.data();
    // The keyboard goes with the focus: a shown window that is not the
    // active one becomes it (a window manager may have activated another).
    if (QWidget* top = widget->window(); top->isVisible() && !top->isActiveWindow()) top->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    checkEnd();
  }

  WiHandle focus() const override {
    const QWidget* f = QApplication::focusWidget();
    // The focus may be on an inner part of a control that has no handle, so the parents are
    // searched until a registered widget is found. Zero means none.
    for (; f != nullptr; f = f->parentWidget()) {
      const auto it = objects_.find(f);
      if (it != objects_.end()) return it->second;
    }
    return 0;
  }

  void repaint(WiHandle w) override {
    Entry* e = entry(w);
    if (e != nullptr && e->widget) e->widget->update();
  }

  // ---- measuring ----
  WiSize textExtent(WiHandle w, std::string_view text) const override {
    const Entry* e = entry(w);
    // A handle without a widget is measured in the application's font.
    const QFontMetrics fm(e != nullptr && e->widget ? e->widget->font() : QApplication::font());
    return {fm.horizontalAdvance(qs(text)), fm.height()};
  }
  WiTextMetrics textMetrics(WiHandle w) const override {
    const Entry* e = entry(w);
    return metricsOf(QFontMetrics(e != nullptr && e->widget ? e->widget->font() : QApplication::font()));
  }
  WiSize fontExtent(const WiFont& font, std::string_view text) const override {
    ensureAppConst();
    const QFontMetrics fm(qfont(font));
    return {fm.horizontalAdvance(qs(text)), fm.height()};
  }
  WiTextMetrics fontMetrics(const WiFont& font) const override {
    ensureAppConst();
    return metricsOf(QFontMetrics(qfont(font)));
  }
  bool desktopRect(WiRect& r) const override {
    ensureAppConst();
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen the caller's rectangle is left untouched.
    if (s == nullptr) return false;
    const QRect g = s->geometry();
    r = WiRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    return true;
  }
  int dotsPerInch() const override {
    ensureAppConst();
    const QScreen* s = QGuiApplication::primaryScreen();
    // Adding 0.5 rounds to the nearest whole number; 96 stands in when there is no screen.
    return s != nullptr ? static_cast<int>(s->logicalDotsPerInchY() + 0.5) : 96;
  }
  int scrollBarWidth() const override {
    ensureAppConst();
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  }
  int scrollBarHeight() const override { return scrollBarWidth(); }
  // The style's room beside a drop-down list's text: its frame, the
  // margins of the text and the arrow, so that a list as wide as its
  // longest value plus this shows every value whole.
  int scrollArrowWidth() const override {
    ensureAppConst();
    QStyleOptionComboBox o;
    // The size is only a sample, since just the difference between box and text field is used. If
    // the style leaves 370 of the 400 pixels for the text, the result is 400 - (370 - 2) = 32.
    o.rect = QRect(0, 0, 400, 24);
    o.frame = true;
    o.editable = false;
    o.subControls = QStyle::SC_All;
    const QRect text =
        QApplication::style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, nullptr);
    // The chosen value is drawn one pixel inside that field on each side.
    return std::max(scrollBarWidth(), o.rect.width() - (text.width() - 2));
  }

  // ---- edit controls ----
  int editLineCount(WiHandle w) const override {
    // Counts the lines of the text itself; a line wrapped on the screen still counts once.
    if (auto* t = plainEdit(w)) return t->document()->blockCount();
    return entry(w) != nullptr ? 1 : 0;
  }
  std::pair<int, int> editSelection(WiHandle w) const override {
    if (auto* t = plainEdit(w)) {
      const QTextCursor c = t->textCursor();
      const QString plain = t->toPlainText();
      // Qt counts a line end as one character and the desktop as two, so both ends are converted.
      return {crlfPosition(plain, c.selectionStart()), crlfPosition(plain, c.selectionEnd())};
    }
    if (auto* l = lineEdit(w)) {
      // Without a selection Qt gives -1 as its start, so the cursor position is returned for both
      // ends.
      const int start = l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
      return {start, start + static_cast<int>(l->selectedText().size())};
    }
    return {0, 0};
  }
  void editSetSelection(WiHandle w, int from, int to) override {
    if (auto* t = plainEdit(w)) {
      const std::string crlf = fromQtLines(t->toPlainText());
      QTextCursor c = t->textCursor();
      c.setPosition(plainPosition(crlf, from));
      // The first position becomes the anchor and the second the cursor, so typing or extending
      // goes on from to.
      c.setPosition(plainPosition(crlf, to), QTextCursor::KeepAnchor);
      t->setTextCursor(c);
    } else if (auto* l = lineEdit(w)) {
      // QLineEdit takes a start and a length, not two positions.
      l->setSelection(from, to - from);
    }
  }
  // Equal positions insert without removing anything. The Setting guard keeps the change from
  // being reported, so a caller that wants a notification has to act itself.
  void editReplace(WiHandle w, int from, int to, std::string_view text) override {
    Setting guard(setting_);
    if (auto* t = plainEdit(w)) {
      const std::string crlf = fromQtLines(t->toPlainText());
      QTextCursor c(t->document());
      c.setPosition(plainPosition(crlf, from));
      c.setPosition(plainPosition(crlf, to), QTextCursor::KeepAnchor);
      c.insertText(toQtLines(text));
      // Leaves the edit's cursor after the inserted text, without a selection.
      t->setTextCursor(c);
    } else if (auto* l = lineEdit(w)) {
      QString s = l->text();
      s.replace(from, to - from, qs(text));
      l->setText(s);
    }
  }
  void editSetLimit(WiHandle w, int characters) override {
    // Works on single-line fields only. Zero or a negative number leaves the limit as it was.
    if (auto* l = lineEdit(w); l != nullptr && characters > 0) l->setMaxLength(characters);
  }
  void editScrollToEnd(WiHandle w) override {
    if (auto* t = plainEdit(w)) t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
  }
  void editClipboard(WiHandle w, WiClip op) override {
    // No Setting guard here: cutting and pasting in a multi-line edit are reported like typing.
    if (auto* t = plainEdit(w)) {
      if (op == WiClip::Cut) t->cut();
      if (op == WiClip::Copy) t->copy();
      if (op == WiClip::Paste) t->paste();
    } else if (auto* l = lineEdit(w)) {
      if (op == WiClip::Cut) l->cut();
      if (op == WiClip::Copy) l->copy();
      if (op == WiClip::Paste) l->paste();
    }
  }
  bool clipboardHasText() const override { return !QGuiApplication::clipboard()->text().isEmpty(); }

  // ---- lists and combo boxes ----
  void listAdd(WiHandle w, std::string_view text) override {
    Setting guard(setting_);
    // A handle is a list, a combo box or neither, so at most one of these two lines acts.
    if (auto* l = list(w)) l->addItem(qs(text));
    if (auto* c = combo(w)) c->addItem(qs(text));
  }
  void listInsert(WiHandle w, int index, std::string_view text) override {
    Setting guard(setting_);
    if (auto* l = list(w)) l->insertItem(index, qs(text));
    if (auto* c = combo(w)) c->insertItem(index, qs(text));
  }
  void listDelete(WiHandle w, int index) override {
    Setting guard(setting_);
    // takeItem() hands the item to the caller, which has to delete it. A row that does not exist
    // gives null, and deleting null does nothing.
    if (auto* l = list(w)) delete l->takeItem(index);
    if (auto* c = combo(w)) c->removeItem(index);
  }
  void listReset(WiHandle w) override {
    Setting guard(setting_);
    if (auto* l = list(w)) l->clear();
    if (auto* c = combo(w)) c->clear();
  }
  int listCount(WiHandle w) const override {
    if (auto* l = list(w)) return l->count();
    if (auto* c = combo(w)) return c->count();
    return 0;
  }
  std::string listText(WiHandle w, int index) const override {
    if (auto* l = list(w)) {
      // Qt returns null for a row outside the list, which becomes an empty text.
      const QListWidgetItem* i = l->item(index);
      return i != nullptr ? ss(i->text()) : std::string();
    }
    if (auto* c = combo(w)) return index >= 0 && index < c->count() ? ss(c->itemText(index)) : std::string();
    return {};
  }
  void listSetCurrent(WiHandle w, int index) override {
    Setting guard(setting_);
    if (auto* l = list(w)) {
      if (l->selectionMode() == QAbstractItemView::SingleSelection) l->clearSelection();
      if (index >= 0 && index < l->count()) {
        // With single selection the row is also selected. With extended selection only the current
        // row moves, and what the user selected is kept.
        l->setCurrentRow(index, l->selectionMode() == QAbstractItemView::SingleSelection
                                    ? QItemSelectionModel::ClearAndSelect
                                    : QItemSelectionModel::NoUpdate);
      } else {
        // An index outside the list, such as -1, leaves no current row.
        l->setCurrentRow(-1);
      }
    }
    if (auto* c = combo(w)) c->setCurrentIndex(index);
  }
  int listCurrent(WiHandle w) const override {
    if (auto* l = list(w)) {
      const int row = l->currentRow();
      // The current row counts only when it is selected. Otherwise the first of the selected items
      // is taken, and -1 means nothing is selected.
      return row >= 0 && l->item(row)->isSelected() ? row : (l->selectedItems().isEmpty() ? -1 : l->row(l->selectedItems().front()));
    }
    if (auto* c = combo(w)) return c->currentIndex();
    return -1;
  }
  void listSetSelected(WiHandle w, int index, bool on) override {
    Setting guard(setting_);
    auto* l = list(w);
    if (l == nullptr) return;
    // A negative index stands for all rows: on selects them all and off clears the selection.
    if (index < 0) {
      if (on) {
        l->selectAll();
      } else {
        l->clearSelection();
      }
      return;
    }
    if (QListWidgetItem* i = l->item(index)) i->setSelected(on);
  }
  bool listIsSelected(WiHandle w, int index) const override {
    auto* l = list(w);
    const QListWidgetItem* i = l != nullptr ? l->item(index) : nullptr;
    return i != nullptr && i->isSelected();
  }
  void listSetTop(WiHandle w, int index) override {
    auto* l = list(w);
    if (l != nullptr && l->item(index) != nullptr) l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
  }
  int listTop(WiHandle w) const override {
    auto* l = list(w);
    if (l == nullptr) return 0;
    // Finds the row drawn at the top left corner of the view. An empty list has none there and
    // answers 0.
    const QModelIndex i = l->indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : 0;
  }

  // ---- buttons ----
  void setIndicatorRoom(int pixels) override {
    // The style object is made together with the application, so that has to exist first.
    ensureApp();
    style_->room = pixels;
  }
  bool buttonChecked(WiHandle w) const override {
    const Entry* e = entry(w);
    auto* b = e != nullptr ? qobject_cast<QAbstractButton*>(e->widget.data()) : nullptr;
    return b != nullptr && b->isChecked();
  }
  void buttonSetChecked(WiHandle w, bool on) override {
    Entry* e = entry(w);
    auto* b = e != nullptr ? qobject_cast<QAbstractButton*>(e->widget.data()) : nullptr;
    if (b == nullptr) return;
    Setting guard(setting_);
    // Lets an ordinary push button hold a mark too. setChecked() does not raise clicked(), so no
    // command is sent for it.
    b->setCheckable(true);
    b->setChecked(on);
  }
  void setDefaultId(WiHandle dialog, int id) override {
    Entry* d = entry(dialog);
    if (d == nullptr || !d->widget) return;
    d->defaultId = id;
    for (Entry& e : entries_) {
      auto* b = e.widget ? qobject_cast<QPushButton*>(e.widget.data()) : nullptr;
      // Goes through the push buttons of this window only, setting the one with the id and
      // clearing the rest. An id of 0 leaves the window without a default button.
      if (b != nullptr && e.widget->window() == d->widget) b->setDefault(id != 0 && e.id == id);
    }
  }
  int defaultId(WiHandle dialog) const override {
    const Entry* d = entry(dialog);
    return d != nullptr ? d->defaultId : 0;
  }

  // ---- bitmaps and tooltips ----
  WiHandle loadBitmap(std::string_view name) override {
    ensureApp();
    std::optional<QPixmap> p = pictogram(std::string(name));
    // An unknown name gives 0, which is never a valid handle.
    if (!p) return 0;
    Entry e;
    e.kind = WiKind::Static;
    e.pixmap = *p;
    e.bitmap = true;
    entries_.push_back(std::move(e));
    // After the push the vector's size is the new entry's index plus one, that is, its handle.
    return static_cast<WiHandle>(entries_.size());
  }
  WiSize bitmapSize(WiHandle bitmap) const override {
    const Entry* e = entry(bitmap);
    return e != nullptr && e->bitmap ? WiSize{e->pixmap.width(), e->pixmap.height()} : WiSize{};
  }
  void drawBitmap(WiHandle control, WiHandle bitmap, int x, int y) override {
    const Entry* b = entry(bitmap);
    // Draws only during the OwnerDraw event of this very control, while drawImage() has a painter
    // set; at other times the call has no effect.
    if (painter_ == nullptr || painting_ != control || b == nullptr || !b->bitmap) return;
    painter_->drawPixmap(x, y, b->pixmap);
  }
  void addToolTip(WiHandle /*tip*/, WiHandle control, std::string_view text) override {
    // Qt shows the text by itself, so the handle of the tooltip is not needed.
    Entry* e = entry(control);
    if (e != nullptr && e->widget) e->widget->setToolTip(qs(text));
  }

  // ---- menus ----
  WiHandle menuCreate(bool bar) override {
    ensureApp();
    Entry e;
    e.kind = WiKind::Static;
    // Taken before the entry is pushed, because the lambda below captures it.
    const WiHandle h = static_cast<WiHandle>(entries_.size()) + 1;
    if (bar) {
      e.qbar = new QMenuBar();
    } else {
      e.qmenu = new QMenu();
      // Sent before the menu appears, so the desktop can still enable, check or replace its
      // entries.
      connect(e.qmenu.data(), &QMenu::aboutToShow, this, [this, h] {
        WiEvent ev;
        ev.kind = WiEventKind::MenuOpening;
        ev.window = mainWindow();
        ev.control = h;
        deliver(ev);
      });
    }
    entries_.push_back(std::move(e));
    return h;
  }
  void menuAppend(WiHandle menu, const WiMenuEntry& entry) override { menuInsert(menu, -1, entry); }
  void menuInsert(WiHandle menu, int position, const WiMenuEntry& en) override {
    QWidget* target = menuWidget(menu);
    if (target == nullptr) return;
    const QList<QAction*> actions = target->actions();
    // Qt appends when there is no action to insert before, so -1 and positions past the end both
    // append.
    QAction* before = position >= 0 && position < actions.size() ? actions[position] : nullptr;
    if (en.kind == WiMenuEntry::Kind::Popup) {
      // The popup must have been made by menuCreate() before; an unknown handle or a bar inserts
      // nothing.
      Entry* p = entry(en.popup);
      if (p == nullptr || !p->qmenu) return;
      p->qmenu->setTitle(qs(en.text));
      target->insertAction(before, p->qmenu->menuAction());
      return;
    }
    // The menu is the action's parent, so it deletes the action with itself; menuDelete() uses the
    // same relation to tell its own entries.
    auto* a = new QAction(target);
    a->setData(en.id);
    if (en.kind == WiMenuEntry::Kind::Separator) {
      a->setSeparator(true);
    } else {
      a->setText(qs(en.text));
      if (en.checked) {
        a->setCheckable(true);
        a->setChecked(true);
      }
      // Copied because the entry passed in may be gone when the user picks the action.
      const int id = en.id;
      connect(a, &QAction::triggered, this, [this, id] {
        WiEvent ev;
        ev.kind = WiEventKind::MenuCommand;
        ev.window = mainWindow();
        ev.id = id;
        deliver(ev);
      });
    }
    target->insertAction(before, a);
  }
  void menuDelete(WiHandle menu, int position) override {
    QWidget* target = menuWidget(menu);
    if (target == nullptr) return;
    const QList<QAction*> actions = target->actions();
    if (position < 0 || position >= actions.size()) return;
    QAction* a = actions[position];
    target->removeAction(a);
    // The action of a popup belongs to that popup, which lives on under its own handle, so it is
    // only taken out. Other actions are deleted later, since the call may come from their own
    // signal.
    if (a->menu() == nullptr && a->parent() == target) a->deleteLater();
  }
  int menuCount(WiHandle menu) const override {
    const QWidget* target = menuWidget(menu);
    return target != nullptr ? static_cast<int>(target->actions().size()) : 0;
  }
  void menuEnableId(WiHandle menu, int id, bool on) override {
    // Reaches entries in popups at any depth through enableIn().
    if (QWidget* target = menuWidget(menu)) enableIn(target, id, on);
  }
  void menuEnablePosition(WiHandle menu, int position, bool on) override {
    QWidget* target = menuWidget(menu);
    if (target == nullptr) return;
    const QList<QAction*> actions = target->actions();
    if (position >= 0 && position < actions.size()) actions[position]->setEnabled(on);
  }
  void menuCheck(WiHandle menu, int id, bool on) override {
    QWidget* target = menuWidget(menu);
    if (target == nullptr) return;
    // Looks at this menu and one level of popups below it. Separators are passed over because they
    // carry an id as well.
    for (QAction* a : target->actions()) {
      if (a->menu() != nullptr) {
        for (QAction* b : a->menu()->actions()) {
          if (b->data().toInt() == id && !b->isSeparator()) {
            b->setCheckable(true);
            b->setChecked(on);
          }
        }
      } else if (a->data().toInt() == id && !a->isSeparator()) {
        a->setCheckable(true);
        a->setChecked(on);
      }
    }
  }
  void setMenuBar(WiHandle window, WiHandle menu) override {
    Entry* w = entry(window);
    Entry* m = entry(menu);
    if (w == nullptr || m == nullptr || !m->qbar || w->kind != WiKind::Main) return;
    // The main window takes the bar over and becomes its parent, which is how shutdown() knows not
    // to delete it separately.
    static_cast<QMainWindow*>(w->widget.data())->setMenuBar(m->qbar.data());
  }
  void drawMenuBar(WiHandle window) override {
    Entry* w = entry(window);
    if (w != nullptr && w->widget && w->kind == WiKind::Main) {
      if (QWidget* b = static_cast<QMainWindow*>(w->widget.data())->menuWidget()) b->update();
    }
  }

  // ---- boxes and choosers ----
  void messageBox(WiHandle owner, std::string_view text, std::string_view caption, WiIcon icon,
                  WiModality modality) override {
    ensureApp();
    // The order must follow the values of WiIcon, which serve as the index.
    static constexpr std::array<QMessageBox::Icon, 5> kIcons = {QMessageBox::NoIcon, QMessageBox::Information,
                                                              QMessageBox::Warning, QMessageBox::Critical,
                                                              QMessageBox::Question};
    QMessageBox box(kIcons[static_cast<std::size_t>(icon)], qs(caption), toQtLines(text), QMessageBox::Ok,
                    owner != 0 ? topOf(owner) : nullptr);
    box.setFont(QFont(QStringLiteral("Liberation Mono")));
    // A box without an owner, or one asked to block more than its owner, stops input to all
    // windows of the program.
    if (modality != WiModality::Owner || owner == 0) box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // exec() ran an event loop of its own, and a handler in it may have ended the program.
    checkEnd();
  }
  void beep(int /*hertz*/, int /*milliseconds*/) override {
    ensureApp();
    QApplication::beep();
  }
  std::optional<std::string> openFile(const WiFileChoice& c) override {
    ensureApp();
    QFileDialog d(c.owner != 0 ? topOf(c.owner) : nullptr, qs(c.title));
    d.setFileMode(c.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setOption(QFileDialog::ReadOnly, false);
    QStringList filters;
    for (const auto& [description, pattern] : c.filters) {
      // For "Text" and "*.txt" the filter reads "Text (*.txt *.TXT)". A pattern that is already in
      // capitals is not written twice.
      const QString p = qs(pattern);
      // File names tell letters of any case apart here: both cases match.
      filters << qs(description) + " (" + p + (p.toUpper() != p ? " " + p.toUpper() : QString()) + ")";
    }
    if (!filters.isEmpty()) d.setNameFilters(filters);
    if (!c.defaultExtension.empty()) d.setDefaultSuffix(qs(c.defaultExtension));
    if (!c.folder.empty()) d.setDirectory(qs(c.folder));
    if (!c.file.empty()) d.selectFile(qs(c.file));
    const int result = d.exec();
    checkEnd();
    // Cancelling gives no value, which differs from an empty name.
    if (result != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return ss(d.selectedFiles().front());
  }
  std::optional<std::string> browseFolder(WiHandle owner, std::string_view title, std::string_view folder) override {
    ensureApp();
    QFileDialog d(owner != 0 ? topOf(owner) : nullptr, qs(title), qs(folder));
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly, true);
    const int result = d.exec();
    checkEnd();
    if (result != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return ss(d.selectedFiles().front());
  }

  // ---- profile ----
  std::string profileString(std::string_view section, std::string_view key,
                            std::string_view otherwise) const override {
    ensureAppConst();
    // Opened anew at each call, and a missing key gives the caller's fallback. The section and the
    // key are joined with a slash, as in windows/device.
    const QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("waverest"), QStringLiteral("waverest"));
    return ss(s.value(qs(section) + "/" + qs(key), qs(otherwise)).toString());
  }
  void setProfileString(std::string_view section, std::string_view key, std::string_view value) override {
    ensureApp();
    // Must use the same format, scope and names as profileString(). The value is written out at
    // the latest when this object is destroyed.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("waverest"), QStringLiteral("waverest"));
    s.setValue(qs(section) + "/" + qs(key), qs(value));
  }

  // ---- printing text ----
  std::optional<WiPrinterChoice> choosePrinter(WiHandle owner) override {
    ensureApp();
    QPrinter printer;
    QPrintDialog d(&printer, owner != 0 ? topOf(owner) : nullptr);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const int result = d.exec();
    checkEnd();
    if (result != QDialog::Accepted) return std::nullopt;
    // A file name means the user chose to print into a file. printerOpen() recognises the choice
    // by the driver "PDF" and finds the path in the port.
    if (!printer.outputFileName().isEmpty()) return WiPrinterChoice{"PDF", "PDF", ss(printer.outputFileName())};
    return WiPrinterChoice{ss(printer.printerName()), "CUPS", ss(printer.printerName())};
  }
  WiHandle printerOpen(const WiPrinterChoice& p) override {
    ensureApp();
    std::unique_ptr<QPrinter> printer;
    if (p.driver == "PDF") {
      // The printer gives the page and the resolution; the document is
      // drawn on a PDF writer of the same (printerStartDocument).
      printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
      const QPrinterInfo info = QPrinterInfo::printerInfo(qs(p.device));
      // A printer the system does not know gives handle 0, and no entry is made.
      if (info.isNull()) return 0;
      printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    Entry e;
    e.kind = WiKind::Static;
    e.printer = std::move(printer);
    // From here on a path that is not empty marks the job as one into a file.
    if (p.driver == "PDF") e.pdfPath = p.port;
    e.output.target = p.driver == "PDF" ? p.port : p.device;
    entries_.push_back(std::move(e));
    return static_cast<WiHandle>(entries_.size());
  }
  bool printerStartDocument(WiHandle job, std::string_view name) override {
    Entry* e = entry(job);
    if (e == nullptr || !e->printer) return false;
    // Has to be set before painting begins, since the print job takes its name at its start.
    e->printer->setDocName(qs(name));
    // A job may be started again after a refusal; the old reason must not remain.
    e->output.failure.clear();
    if (!e->pdfPath.empty()) {
      // The file is made now: one that cannot be written refuses the job.
      auto file = std::make_unique<QFile>(qs(e->pdfPath));
      // An existing file is emptied at this point, before anything is drawn. Unbuffered makes a
      // failed write show in write() itself.
      if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        e->output.failure = ss(file->errorString());
        return false;
      }
      e->pdfFile = std::move(file);
      e->pdfBytes = std::make_unique<QBuffer>();
      e->pdfBytes->open(QIODevice::WriteOnly);
      e->pdf = std::make_unique<QPdfWriter>(e->pdfBytes.get());
      // Resolution and layout are copied from the printer, so sizes answered by printerPage() and
      // printerPageHeight() also hold for the writer.
      e->pdf->setResolution(e->printer->resolution());
      e->pdf->setPageLayout(e->printer->pageLayout());
      e->pdf->setTitle(qs(name));
    }
    e->painter = std::make_unique<QPainter>();
    // On a printer this is where the job starts; a refusal leaves no painter, and the other job
    // methods take that as not started.
    if (!e->painter->begin(pagedOf(*e))) {
      e->painter.reset();
      e->output.failure = "the document does not start";
      return false;
    }
    // The font printerText() uses. paint() restores it after each drawing.
    e->painter->setFont(QFont(QStringLiteral("Liberation Mono"), 10));
    return true;
  }
  WiTextMetrics printerMetrics(WiHandle job) const override {
    const Entry* e = entry(job);
    if (e == nullptr || !e->painter) return {};
    // Measured on the job's own device, because its dots are much finer than the screen's. Before
    // the document starts the result is empty.
    return metricsOf(QFontMetrics(e->painter->font(), pagedOf(*e)));
  }
  int printerPageHeight(WiHandle job) const override {
    const Entry* e = entry(job);
    if (e == nullptr || !e->printer) return 0;
    // The height inside the margins, in the printer's dots.
    return e->printer->pageLayout().paintRectPixels(e->printer->resolution()).height();
  }
  void printerText(WiHandle job, int x, int y, std::string_view text) override {
    Entry* e = entry(job);
    if (e == nullptr || !e->painter) return;
    // The page break asked for earlier is made only now that something follows it.
    if (e->pageEnded) {
      pagedOf(*e)->newPage();
      e->pageEnded = false;
    }
    const QFontMetrics fm(e->painter->font(), pagedOf(*e));
    // Qt places text by its baseline, so the ascent is added to make y the top of the line.
    e->painter->drawText(x, y + fm.ascent(), qs(text));
  }
  // The end of a page (a page of its own only when something is drawn
  // after it: the document does not end on a blank page).
  bool printerNewPage(WiHandle job) override {
    Entry* e = entry(job);
    if (e == nullptr || !e->printer) return false;
    // Two page ends in a row mean an empty page was wanted, so the first break is carried out and
    // the second becomes the waiting one.
    if (e->pageEnded && !pagedOf(*e)->newPage()) return false;
    e->pageEnded = true;
    return true;
  }
  // A PDF file takes the whole document here; a write or a close that
  // fails keeps the system's reason.
  bool printerEndDocument(WiHandle job) override {
    Entry* e = entry(job);
    if (e == nullptr || !e->painter) return false;
    // Must come before the bytes are taken: ending the painter completes the PDF document in the
    // buffer.
    bool done = e->painter->end();
    if (e->pdfFile) {
      const QByteArray& bytes = e->pdfBytes->data();
      // A short write counts as a failure too, for example on a full disk.
      if (e->pdfFile->write(bytes) != bytes.size()) e->output.failure = ss(e->pdfFile->errorString());
      e->pdfFile->close();
      // Checked after closing, and only when there is no earlier reason, so the first failure is
      // the one that is kept.
      if (e->output.failure.empty() && e->pdfFile->error() != QFileDevice::NoError) {
        e->output.failure = ss(e->pdfFile->errorString());
      }
      e->pdfFile.reset();
      done = done && e->output.failure.empty();
    }
    // Makes sure a failed job has a reason to show, even when the system gave none.
    if (!done && e->output.failure.empty()) e->output.failure = "the document could not be completed";
    return done;
  }
  WiPrintOutput printerOutput(WiHandle job) const override {
    const Entry* e = entry(job);
    return e != nullptr ? e->output : WiPrintOutput{};
  }
  void printerClose(WiHandle job) override {
    // The devices are freed, but the entry and its output stay, so printerOutput() still answers
    // afterwards.
    if (Entry* e = entry(job)) releaseJob(*e);
  }

  WiPageInfo printerPage(WiHandle job) const override {
    const Entry* e = entry(job);
    if (e == nullptr || !e->printer) return {};
    const QPageLayout layout = e->printer->pageLayout();
    // Sizes are those inside the margins, first in dots and then in millimetres with the fraction
    // cut off, so 203.9 becomes 203.
    const QRect r = layout.paintRectPixels(e->printer->resolution());
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    return {r.width(), r.height(), static_cast<int>(mm.width()), static_cast<int>(mm.height()),
            e->printer->colorMode() == QPrinter::Color ? 24 : 1};
  }

  // ---- drawing on a surface ----
  WiSize surfaceSize(WiHandle s) const override {
    // For a window this is the size of its image, which can differ from the widget's.
    if (const GraphicsWidget* g = graphicsOf(s)) return {g->image.width(), g->image.height()};
    const WiPageInfo page = printerPage(s);
    return {page.width, page.height};
  }
  void surfaceResize(WiHandle s, WiSize size, WiColour background) override {
    GraphicsWidget* g = graphicsOf(s);
    // An empty size is ignored and the old image kept.
    if (g == nullptr || size.width <= 0 || size.height <= 0) return;
    QImage larger(size.width, size.height, QImage::Format_RGB32);
    larger.fill(qcolour(background));
    // The old picture keeps its top left corner; a smaller size crops it and a larger one shows
    // the background. The temporary painter ends with the statement, before the new image is taken
    // over.
    QPainter(&larger).drawImage(0, 0, g->image);
    g->image = larger;
    g->update();
  }
  void drawPolyline(WiHandle s, std::span<const WiPoint> points, const WiPen& pen) override {
    if (points.empty() || pen.style == WiPenStyle::Null) return;
    paint(s, [&](QPainter& p) {
      // Width 0 is Qt's thinnest line, one device pixel, and stands for widths of 1 and less.
      QPen q(qcolour(pen.colour), pen.width <= 1 ? 0 : pen.width);
      // Indexed by the pen style, so the order has to follow WiPenStyle.
      static constexpr std::array<Qt::PenStyle, 5> kStyles = {Qt::NoPen, Qt::SolidLine, Qt::DotLine, Qt::DashLine,
                                                              Qt::DashDotLine};
      q.setStyle(kStyles[static_cast<std::size_t>(pen.style)]);
      q.setCapStyle(Qt::RoundCap);
      q.setJoinStyle(Qt::RoundJoin);
      p.setPen(q);
      // A line whose points all coincide has no length and might leave no mark, so it is drawn as
      // a point. A single point takes this way too.
      const bool dot = std::all_of(points.begin(), points.end(), [&](const WiPoint& a) {
        return a.x == points.front().x && a.y == points.front().y;
      });
      if (dot) {
        p.drawPoint(points.front().x, points.front().y);
        return;
      }
      const QPolygon line = polygonOf(points);
      p.drawPolyline(line);
    });
  }
  void fillPolygon(WiHandle s, std::span<const WiPoint> points, WiColour fill, WiColour outline) override {
    if (points.empty()) return;
    paint(s, [&](QPainter& p) {
      p.setPen(QPen(qcolour(outline), 0));
      p.setBrush(qcolour(fill));
      // By the odd-even rule, an area the outline covers twice stays unfilled.
      p.drawPolygon(polygonOf(points), Qt::OddEvenFill);
    });
  }
  void fillRect(WiHandle s, const WiRect& r, WiColour colour) override {
    paint(s, [&](QPainter& p) { p.fillRect(QRect(r.left, r.top, r.width(), r.height()), qcolour(colour)); });
  }
  void drawPixels(WiHandle s, WiPoint at, std::span<const WiColour> pixels, bool down) override {
    paint(s, [&](QPainter& p) {
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        const int k = static_cast<int>(i);
        // Pixels run downwards or to the right from the first; in a print job each covers one dot.
        p.fillRect(down ? at.x : at.x + k, down ? at.y + k : at.y, 1, 1, qcolour(pixels[i]));
      }
    });
  }
  WiTextBox measureText(WiHandle s, const WiTextFont& font, std::string_view text) const override {
    QPaintDevice* device = deviceOf(s);
    if (device == nullptr) return {};
    // Uses the same font and device as drawText(), so the measured width fits the text as drawn.
    const QFontMetrics fm(textFont(font, device), device);
    return {fm.horizontalAdvance(qs(text)), fm.ascent()};
  }
  void drawText(WiHandle s, WiPoint origin, const WiTextFont& font, WiColour colour, std::string_view text) override {
    QPaintDevice* device = deviceOf(s);
    if (device == nullptr) return;
    const QFont f = textFont(font, device);
    paint(s, [&](QPainter& p) {
      p.setFont(f);
      p.setPen(qcolour(colour));
      p.translate(origin.x, origin.y);
      // The angle comes in tenths of a degree, counter-clockwise, while Qt turns clockwise: 900
      // becomes -90. Moving to the origin first makes the text turn about that point.
      p.rotate(-font.escapement / 10.0);
      // The origin is the top of the text and not its baseline, hence the ascent.
      p.drawText(0, QFontMetrics(f, device).ascent(), qs(text));
    });
  }
  void scrollSurface(WiHandle s, int dy, WiColour background) override {
    GraphicsWidget* g = graphicsOf(s);
    if (g == nullptr) return;
    // A copy is needed because the image is cleared and then painted from its old contents.
    const QImage before = g->image.copy();
    g->image.fill(qcolour(background));
    // A negative dy moves the picture up; the strip it leaves keeps the background.
    QPainter(&g->image).drawImage(0, dy, before);
    g->update();
  }

  // ---- graphics windows ----
  void setEcho(WiHandle w, WiEcho echo, WiPoint from, WiPoint to) override {
    GraphicsWidget* g = graphicsOf(w);
    if (g == nullptr) return;
    g->echo = echo;
    g->from = QPoint(from.x, from.y);
    g->to = QPoint(to.x, to.y);
    // The repaint starts from the image, so the previous echo disappears without being drawn
    // again.
    g->update();
  }
  void setGraphicsCursor(WiHandle w, int shape) override {
    if (GraphicsWidget* g = graphicsOf(w)) g->setCursor(cursorShape(shape));
  }
  void raise(WiHandle w) override {
    Entry* e = entry(w);
    if (e == nullptr || !e->widget) return;
    // Child widgets are raised on every platform; only windows of their own are left alone
    // offscreen.
    if (!isTop(*e) || QGuiApplication::platformName() != QStringLiteral("offscreen")) e->widget->raise();
  }
  bool pumpEvents(bool wait) override {
    if (!app_) return false;
    // Input held by a listing's polls is among the events waiting.
    scheduleReplay();
    // With wait the call blocks until at least one event has come; without it only what is already
    // there is handled.
    QCoreApplication::processEvents(wait ? QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents
                                         : QEventLoop::AllEvents);
    checkEnd();
    return true;
  }
  int keyboardState() const override {
    if (!app_) return 0;
    // Asks the system for the keys held now, not for the state at the last event handled.
    const Qt::KeyboardModifiers k = QGuiApplication::queryKeyboardModifiers();
    return ((k & Qt::ShiftModifier) != 0 ? kWiKeyShift : 0) | ((k & Qt::ControlModifier) != 0 ? kWiKeyControl : 0) |
           ((k & Qt::AltModifier) != 0 ? kWiKeyAlt : 0);
  }
  std::string clipboardText() const override {
    if (!app_) return {};
    return ss(QGuiApplication::clipboard()->text());
  }

  // ---- cursors and the loop ----
  void setCursor(WiCursor c) override {
    if (!app_) return;
    // Qt stacks override cursors. The flag keeps at most one on the stack, so repeated calls for
    // the busy cursor need a single restore.
    if (c == WiCursor::Busy && !busy_) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      busy_ = true;
    } else if (c == WiCursor::Arrow && busy_) {
      QApplication::restoreOverrideCursor();
      busy_ = false;
    }
  }
  void runLoop() override {
    ensureApp();
    QTimer idle;
    // Gives the desktop an Idle event every 200 milliseconds while the loop runs. The timer is
    // local and ends with the loop.
    connect(&idle, &QTimer::timeout, this, [this] {
      WiEvent e;
      e.kind = WiEventKind::Idle;
      e.window = mainWindow();
      deliver(e);
    });
    idle.start(200);
    QApplication::exec();
    idle.stop();
    // The loop may have ended because a handler raised a program end; it is thrown here, outside
    // Qt.
    checkEnd();
  }
  void quit() override {
    if (app_) QApplication::quit();
  }
  int runModal(WiHandle dialog) override {
    Entry* e = entry(dialog);
    auto* d = e != nullptr ? qobject_cast<QDialog*>(e->widget.data()) : nullptr;
    if (d == nullptr) return -1;
    d->setModal(true);
    // PortDialog does not close by itself, so the loop runs until endModal() gives the result or
    // the program ends.
    const int result = d->exec();
    checkEnd();
    return result;
  }
  void endModal(WiHandle dialog, int result) override {
    Entry* e = entry(dialog);
    auto* d = e != nullptr ? qobject_cast<QDialog*>(e->widget.data()) : nullptr;
    if (d == nullptr) return;
    // Ending the dialog closes its window: that close is not the user's.
    endingModal_ = dialog;
    d->done(result);
    endingModal_ = 0;
  }
  // The window system's events are taken in while a listing polls: the
  // user's input is held (and handed on once the listing is over), a
  // left-button press on the watched control is noted.
  bool leftButtonPending(WiHandle w) override {
    Entry* e = entry(w);
    if (e == nullptr || !e->widget || !app_) return false;
    watched_ = e->widget;
    pressed_ = false;
    polling_ = true;
    // Handles what is waiting, for about 5 milliseconds at most, so a listing that polls often is
    // not held up.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    polling_ = false;
    // The watch lasts for this call alone; a press outside a poll is not recorded.
    watched_.clear();
    return pressed_;
  }

 protected:
  // Installed on the application, so it sees an event before its receiver does. Returning true
  // keeps the event from the receiver.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (ending_ || sink_ == nullptr) return false;
    // Noted before the event is held, since holding it returns at once.
    if (polling_ && event->type() == QEvent::MouseButtonPress && pressOnWatched(object, event)) pressed_ = true;
    if (holds(object, event)) {
      // Qt owns the event and destroys it after delivery, so a copy is kept.
      held_.push_back({object, std::unique_ptr<QEvent>(event->clone())});
      return true;
    }
    const auto it = objects_.find(object);
    switch (event->type()) {
      case QEvent::KeyRelease: {
        if (it == objects_.end()) return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        const int key = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ? kWiKeyReturn
                        : k->key() == Qt::Key_F1                                 ? kWiKeyF1
                                                                                 : 0;
        // Only Return, Enter and F1 are reported. Releases that come from a key held down are left
        // out, so one press gives one event.
        if (key == 0 || k->isAutoRepeat()) return false;
        WiEvent e;
        e.kind = WiEventKind::KeyUp;
        e.window = windowOf(it->second);
        e.control = it->second;
        e.id = controlId(it->second);
        e.key = key;
        // A nonzero answer from the sink means the key was used, and Qt does not see it.
        return deliver(e) != 0;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut: {
        if (it == objects_.end()) return false;
        const Entry* en = entry(it->second);
        if (en == nullptr) return false;
        const bool in = event->type() == QEvent::FocusIn;
        int notify = -1;
        if (en->kind == WiKind::Edit) notify = in ? kWiEditSetFocus : kWiEditKillFocus;
        if (en->kind == WiKind::ListBox) notify = in ? kWiListSetFocus : kWiListKillFocus;
        if (en->kind == WiKind::ComboBox) notify = in ? kWiComboSetFocus : kWiComboKillFocus;
        // Only edits, lists and combo boxes report the focus. The event goes on in any case, so
        // the control still shows its focus.
        if (notify >= 0) command(it->second, notify);
        return false;
      }
      case QEvent::Close: {
        if (it == objects_.end()) return false;
        const Entry* en = entry(it->second);
        // The client area leads to the same handle, so the object is compared with the window
        // itself.
        if (en == nullptr || !topLevel(en->kind) || en->widget != object) return false;
        if (it->second == endingModal_) return true;  // accepted: the window closes
        event->ignore();
        closeRequested(it->second);
        return true;
      }
      case QEvent::Move:
      case QEvent::Show: {
        if (it == objects_.end()) return false;
        Entry* en = entry(it->second);
        // The frame may become known with either event, so a text window still waiting for it is
        // placed again here.
        if (en != nullptr && en->widget == object) placeFramed(*en);
        return false;
      }
      case QEvent::Resize: {
        if (it == objects_.end()) return false;
        Entry* en = entry(it->second);
        if (en == nullptr || !topLevel(en->kind) || en->widget != object) return false;
        // Done before Resized goes out, so the desktop measures the corrected window.
        placeFramed(*en);
        WiEvent e;
        e.kind = WiEventKind::Resized;
        e.window = it->second;
        deliver(e);
        return false;
      }
      case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::LeftButton) return false;
        auto* widget = qobject_cast<QWidget*>(object);
        const WiHandle main = mainWindow();
        const Entry* me = entry(main);
        // Only presses inside the main window are reported; dialogs and other windows are left
        // out.
        if (widget == nullptr || me == nullptr || widget->window() != me->widget) return false;
        const WiHandle child = registeredAncestor(widget);
        if (child == 0 || child == main) return false;
        // A graphics window takes its own presses (and the keys after them).
        if (const Entry* ce = entry(child); ce != nullptr && ce->kind == WiKind::Graphics) return false;
        WiEvent e;
        e.kind = WiEventKind::ChildPress;
        e.window = main;
        e.control = child;
        deliver(e);
        // The press still reaches the control; the desktop is merely told of it.
        return false;
      }
      default: return false;
    }
  }

 private:
  // One record for every kind of handle: window, control, menu, bitmap or print job. Only the
  // fields of its kind are set.
  struct Entry {
    WiKind kind = WiKind::Static;
    WiHandle parent = 0;
    int id = 0;
    // Turns null by itself when Qt deletes the widget, for instance together with its parent.
    // Methods test it before use.
    QPointer<QWidget> widget;
    // An inner part of the widget that is deleted with it, so it may be used only while the widget
    // is there.
    QWidget* client = nullptr;
    QPointer<QMenu> qmenu;
    QPointer<QMenuBar> qbar;
    QPixmap pixmap;
    bool bitmap = false;
    std::unique_ptr<QPrinter> printer;
    // A job into a PDF file: the document is made in memory and written to
    // the file at its end, where every failed write or close is seen (the
    // printer's own PDF output does not tell).
    std::string pdfPath;
    std::unique_ptr<QFile> pdfFile;
    std::unique_ptr<QBuffer> pdfBytes;
    std::unique_ptr<QPdfWriter> pdf;
    WiPrintOutput output;
    // Declared after the devices so that it is destroyed before them, in the same order as in
    // releaseJob().
    std::unique_ptr<QPainter> painter;
    bool pageEnded = false;  // the next page begins with what is drawn on it
    int defaultId = 0;
    // The rectangle of a top-level window placed before its frame was known.
    std::optional<WiRect> frameAwaited;
  };

  // Places a window or control; a text window placed before a window
  // manager framed it is placed again once its frame is known, its whole
  // frame in the rectangle (its place is its frame's: the Print window ends
  // at the desktop's bottom).
  void placeWindow(Entry& e, const WiRect& r) {
    QWidget* w = e.widget.data();
    // Read before placing, which changes the geometry.
    const bool unframed = w->frameGeometry() == w->geometry() && !w->isVisible();
    place(w, e, r);
    e.frameAwaited.reset();
    if (unframed && e.kind == WiKind::TextWindow) e.frameAwaited = r;
  }
  void placeFramed(Entry& e) {
    if (!e.frameAwaited || !e.widget || e.widget->frameGeometry() == e.widget->geometry()) return;
    const WiRect r = *e.frameAwaited;
    // Cleared before placing, because that moves the window and the Move event leads back here.
    e.frameAwaited.reset();
    place(e.widget.data(), e, r);
  }

  // Sets a flag for the life of the object, so that the signals that the
  // port's own changes raise are not taken for the user's.
  struct Setting {
    // The earlier value is kept, so a guard inside another does not switch the flag off too soon.
    explicit Setting(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Setting() { flag_ = before_; }
    bool& flag_;
    bool before_;
  };

  // An input event held while a listing polls, for its receiver.
  struct Held {
    // The receiver may be deleted while its event waits; replayHeld() then drops the event.
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };

  // Input from the window system (it comes to a window first) and the
  // shortcuts of keys are held while a listing polls, and after it for as
  // long as earlier ones wait, so that they keep their order.
  bool holds(const QObject* object, const QEvent* event) const {
    // The event being handed on has to pass, or it would be put back into the queue without end.
    if (event == replaying_ || (!polling_ && held_.empty())) return false;
    if (event->type() == QEvent::Shortcut) return true;
    // Only events from the window system that reach a native window are held. The same input sent
    // on to a widget is made by Qt and passes.
    if (!event->spontaneous() || !object->isWindowType()) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Close:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
      case QEvent::TabletPress:
      case QEvent::TabletMove:
      case QEvent::TabletRelease: return true;
      default: return false;
    }
  }

  // A left-button press on the watched control: sent to it (or to a part
  // of it), or to the window that holds it at a point inside it.
  bool pressOnWatched(const QObject* object, const QEvent* event) const {
    QWidget* w = watched_.data();
    const auto* m = static_cast<const QMouseEvent*>(event);
    if (w == nullptr || m->button() != Qt::LeftButton) return false;
    if (object->isWidgetType()) {
      const auto* target = static_cast<const QWidget*>(object);
      // Parts of the control, such as the viewport of an edit, count as the control.
      return target == w || w->isAncestorOf(target);
    }
    const QObject* window = w->window()->windowHandle();
    if (object != window || !w->isVisible()) return false;
    // The press position is relative to the window, so the control's rectangle is compared in its
    // own coordinates.
    return w->rect().contains(w->mapFrom(w->window(), m->position().toPoint()));
  }

  // The held events go to their receivers in their order once the program
  // waits for input again (outside a listing's polls).
  void scheduleReplay() {
    // One call in the queue is enough, as it hands on all held events. Nothing is asked for during
    // a poll.
    if (replayPosted_ || held_.empty() || polling_) return;
    replayPosted_ = true;
    // Queued, so the replay runs from the event loop and not inside the caller.
    QMetaObject::invokeMethod(this, [this] { replayHeld(); }, Qt::QueuedConnection);
  }
  void replayHeld() {
    replayPosted_ = false;
    // A handler may itself start a poll or end the program, so both are tested before each event.
    while (!held_.empty() && !polling_ && !ending_) {
      // Taken out of the queue before sending, because the handler can run a nested loop that
      // works on the same queue.
      Held h = std::move(held_.front());
      held_.pop_front();
      if (!h.receiver) continue;
      // Kept and put back because replays can be nested in this way.
      const QEvent* before = replaying_;
      replaying_ = h.event.get();
      QCoreApplication::sendEvent(h.receiver.data(), h.event.get());
      replaying_ = before;
    }
  }

  static bool topLevel(WiKind k) { return k == WiKind::Main || k == WiKind::Dialog || k == WiKind::TextWindow; }
  // A window whose rectangle is a frame on the screen.
  static bool isTop(const Entry& e) { return topLevel(e.kind) || (e.kind == WiKind::Graphics && e.parent == 0); }

  void ensureApp() {
    if (app_) return;
    // QApplication keeps references to the argument count and array for its whole life, so these
    // are members and not locals.
    argv0_ = program_.empty() ? std::string("waverest") : program_;
    argv_[0] = argv0_.data();
    argv_[1] = nullptr;
    app_ = std::make_unique<QApplication>(argc_, argv_.data());
    // The loop is ended by quit() or a program end, not by the last window closing; the desktop
    // may hide all windows for a time.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("waverest"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    style_ = new IndicatorStyle;
    QApplication::setStyle(style_);  // the application owns it
    qApp->installEventFilter(this);
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) {
      // Raised when the loop has nothing left to do and is about to wait, the moment when held
      // input may go on.
      connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { scheduleReplay(); });
    }
  }
  // The measuring and profile methods are const but need the application, which is made on first
  // use.
  void ensureAppConst() const { const_cast<WiQtPort*>(this)->ensureApp(); }

  // Zero, negative and too large handles give null. The pointer is good only until the next entry
  // is added, since the vector may then move.
  Entry* entry(WiHandle h) { return h >= 1 && h <= static_cast<WiHandle>(entries_.size()) ? &entries_[h - 1] : nullptr; }
  const Entry* entry(WiHandle h) const {
    return h >= 1 && h <= static_cast<WiHandle>(entries_.size()) ? &entries_[h - 1] : nullptr;
  }

  QWidget* parentWidget(WiHandle h) {
    Entry* e = entry(h);
    if (e == nullptr || !e->widget) return nullptr;
    return e->client != nullptr ? e->client : e->widget.data();
  }
  QWidget* topOf(WiHandle h) {
    Entry* e = entry(h);
    // Gives the whole window around a control, as the parent for dialogs and boxes.
    return e != nullptr && e->widget ? e->widget->window() : nullptr;
  }
  QWidget* menuWidget(WiHandle h) const {
    const Entry* e = entry(h);
    if (e == nullptr) return nullptr;
    if (e->qbar) return e->qbar.data();
    if (e->qmenu) return e->qmenu.data();
    return nullptr;
  }
  QPlainTextEdit* plainEdit(WiHandle h) const {
    const Entry* e = entry(h);
    // An unknown handle, a destroyed widget and a control of another kind all give null; the three
    // methods after this one work the same way.
    return e != nullptr ? qobject_cast<QPlainTextEdit*>(e->widget.data()) : nullptr;
  }
  QLineEdit* lineEdit(WiHandle h) const {
    const Entry* e = entry(h);
    return e != nullptr ? qobject_cast<QLineEdit*>(e->widget.data()) : nullptr;
  }
  QListWidget* list(WiHandle h) const {
    const Entry* e = entry(h);
    return e != nullptr ? qobject_cast<QListWidget*>(e->widget.data()) : nullptr;
  }
  QComboBox* combo(WiHandle h) const {
    const Entry* e = entry(h);
    return e != nullptr ? qobject_cast<QComboBox*>(e->widget.data()) : nullptr;
  }

  WiHandle mainWindow() const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      // The first main window that still has its widget; destroyed ones are passed over.
      if (entries_[i].kind == WiKind::Main && entries_[i].widget) return static_cast<WiHandle>(i + 1);
    }
    return 0;
  }

  // The top-level window a handle lies in.
  WiHandle windowOf(WiHandle h) const {
    // The limit ends the walk if the parents should ever form a circle.
    for (int guard = 0; h != 0 && guard < 100; ++guard) {
      const Entry* e = entry(h);
      if (e == nullptr) return 0;
      if (topLevel(e->kind) || e->parent == 0) return h;
      h = e->parent;
    }
    return h;
  }

  WiHandle registeredAncestor(const QWidget* w) const {
    for (; w != nullptr; w = w->parentWidget()) {
      const auto it = objects_.find(w);
      if (it != objects_.end()) return it->second;
    }
    return 0;
  }

  // The frame a window manager puts around the windows it shows (none
  // when no shown window has one).
  QMargins framing() const {
    for (const Entry& e : entries_) {
      // Hidden windows are skipped, because their frame may not be known.
      if (!topLevel(e.kind) || !e.widget || !e.widget->isVisible()) continue;
      const QRect frame = e.widget->frameGeometry();
      const QRect inner = e.widget->geometry();
      if (frame != inner) {
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
      }
    }
    return {};
  }
  // A top-level window's frame on the screen; one not framed yet lies
  // where it is to be framed, as wide as the windows already framed.
  QRect frameOf(const QWidget* w) const {
    const QRect frame = w->frameGeometry();
    if (frame != w->geometry() || w->isVisible()) return frame;
    const QMargins m = framing();
    // With margins of 4 at the left, right and bottom and 24 at the top, an inside of 300 by 200
    // gives a frame of 308 by 228.
    return {frame.left(), frame.top(), frame.width() + m.left() + m.right(), frame.height() + m.top() + m.bottom()};
  }

  void place(QWidget* w, const Entry& e, const WiRect& r) {
    if (isTop(e)) {
      const QRect frame = w->frameGeometry();
      const QRect inner = w->geometry();
      if (frame == inner && !w->isVisible()) {
        // The frame is not known before a window manager puts one around
        // the window: the corner asked for is the frame's, so its title bar
        // stays on the screen, and the frame is taken to be as wide as
        // those of the windows already framed.
        const QMargins m = framing();
        // move() places the frame's corner, whereas setGeometry() below places the inside. For 400
        // by 300 and margins of 4, 4, 4 and 24 the inside becomes 392 by 272.
        w->move(r.left, r.top);
        w->resize(std::max(1, r.width() - m.left() - m.right()), std::max(1, r.height() - m.top() - m.bottom()));
        return;
      }
      const int left = inner.left() - frame.left();
      const int top = inner.top() - frame.top();
      const int right = frame.right() - inner.right();
      const int bottom = frame.bottom() - inner.bottom();
      // The frame is known here, so its four widths are taken off the rectangle and the frame
      // itself fills it.
      w->setGeometry(r.left + left, r.top + top, std::max(1, r.width() - left - right),
                     std::max(1, r.height() - top - bottom));
      return;
    }
    if (e.kind == WiKind::ComboBox) {
      // The height asked for is not used; the closed box takes the height of the style.
      w->setGeometry(r.left, r.top, std::max(1, r.width()), w->sizeHint().height());
      return;
    }
    // At least one pixel each way, so a control is never given an empty size.
    w->setGeometry(r.left, r.top, std::max(1, r.width()), std::max(1, r.height()));
  }

  GraphicsWidget* graphicsOf(WiHandle h) const {
    const Entry* e = entry(h);
    // The kind is tested first, since only these entries hold a GraphicsWidget and the cast does
    // not check.
    return e != nullptr && e->kind == WiKind::Graphics && e->widget ? static_cast<GraphicsWidget*>(e->widget.data())
                                                                    : nullptr;
  }
  // What a print job draws on: its PDF writer or its printer.
  static QPagedPaintDevice* pagedOf(const Entry& e) {
    if (e.pdf) return e.pdf.get();
    return e.printer.get();
  }
  // The painter first, then what it painted on.
  static void releaseJob(Entry& e) {
    // The painter writes to the document and the writer to the buffer, so each has to go before
    // the thing it uses.
    e.painter.reset();
    e.pdf.reset();
    e.pdfBytes.reset();
    e.pdfFile.reset();
    e.printer.reset();
  }
  // What a surface draws on: a graphics window's image, a print job's page.
  QPaintDevice* deviceOf(WiHandle s) const {
    if (GraphicsWidget* g = graphicsOf(s)) return &g->image;
    const Entry* e = entry(s);
    return e != nullptr && e->printer ? pagedOf(*e) : nullptr;
  }
  // Draws on a graphics window's image (and shows it), or on the page of a
  // print job whose document has started (a page of its own when the last
  // one ended).
  template <class Draw>
  void paint(WiHandle s, Draw&& draw) {
    if (GraphicsWidget* g = graphicsOf(s)) {
      // An image without a size cannot be painted on.
      if (g->image.isNull()) return;
      {
        // The inner block ends the painter before the widget is asked to show the image.
        QPainter p(&g->image);
        draw(p);
      }
      g->update();
      return;
    }
    Entry* e = entry(s);
    // Nothing is drawn before printerStartDocument() or after the painter has ended.
    if (e == nullptr || !e->painter || !e->painter->isActive()) return;
    if (e->pageEnded) {
      pagedOf(*e)->newPage();
      e->pageEnded = false;
    }
    // Pen, font and rotation set by one drawing must not carry over to the next, nor to
    // printerText().
    e->painter->save();
    draw(*e->painter);
    e->painter->restore();
  }
  static QPolygon polygonOf(std::span<const WiPoint> points) {
    QPolygon q(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) q.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    return q;
  }
  // The font of a drawn text: the Liberation face of the family, its pixel
  // size chosen so that ascent and descent together are the cell height.
  static QFont textFont(const WiTextFont& f, QPaintDevice* device) {
    const QString face = f.family == "Arial"             ? QStringLiteral("Liberation Sans")
                         : f.family == "Times New Roman" ? QStringLiteral("Liberation Serif")
                                                         : QStringLiteral("Liberation Mono");
    QFont font(face);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    const int h = std::max(1, f.height);
    font.setPixelSize(h);
    const int cell = QFontMetrics(font, device).height();
    if (cell > 0 && cell != h) {
      // The first size is corrected in proportion: for a height of 20 that measures 23, the size
      // becomes 20 * 20 / 23, rounded to 17.
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * h / cell))));
    }
    return font;
  }

  static WiTextMetrics metricsOf(const QFontMetrics& fm) {
    return {fm.height(), fm.averageCharWidth(), fm.maxWidth(), fm.leading()};
  }

  void command(WiHandle h, int notify) {
    WiEvent e;
    e.kind = WiEventKind::Command;
    e.window = windowOf(h);
    e.control = h;
    e.id = controlId(h);
    e.notify = notify;
    deliver(e);
  }

  void closeRequested(WiHandle h) {
    // endModal() closes the dialog itself, and that must not come back as a request to close it.
    if (h == endingModal_) return;
    WiEvent e;
    e.kind = WiEventKind::Close;
    e.window = h;
    deliver(e);
  }

  void drawImage(WiHandle h, ImageButton* self, QPainter& painter) {
    // Set only while the event is handled, which drawBitmap() relies on. deliver() returns after
    // the desktop has drawn, so the painter is still alive throughout.
    painter_ = &painter;
    painting_ = h;
    WiEvent e;
    e.kind = WiEventKind::OwnerDraw;
    e.window = windowOf(h);
    e.control = h;
    e.id = controlId(h);
    e.selected = self->isDown();
    e.disabled = !self->isEnabled();
    deliver(e);
    painter_ = nullptr;
    painting_ = 0;
  }

  static void enableIn(QWidget* target, int id, bool on) {
    for (QAction* a : target->actions()) {
      if (a->menu() != nullptr) {
        // Goes down into the popup; the entry that opens it is not changed.
        enableIn(a->menu(), id, on);
      } else if (a->data().toInt() == id) {
        a->setEnabled(on);
      }
    }
  }

  // The small pictures of the tool buttons: up, down (pressed) and
  // inactive images of each.
  static std::optional<QPixmap> pictogram(const std::string& name) {
    static const std::pair<const char*, const char*> kGlyphs[] = {
        {"STATUS", "St"}, {"TTYINP", ">_"}, {"JNLO", "@"}, {"JNLC", "@.."},
        {"CUT", "Cut"},   {"COPY", "Cpy"},  {"PASTE", "Pst"}, {"FILS", "..."}};
    if (name.empty()) return std::nullopt;
    // The last letter gives the state and the rest the picture: "CUTD" is the picture "CUT",
    // pressed.
    const char state = name.back();
    const std::string base = name.substr(0, name.size() - 1);
    const char* glyph = nullptr;
    for (const auto& [b, g] : kGlyphs) {
      if (base == b) glyph = g;
    }
    if (glyph == nullptr || (state != 'U' && state != 'D' && state != 'I')) return std::nullopt;
    QPixmap p(24, 22);
    p.fill(state == 'D' ? QColor(160, 160, 160) : QColor(212, 208, 200));
    QPainter painter(&p);
    // Top and left edges are light and the others dark, which looks raised; the pressed state
    // swaps them and looks sunken.
    painter.setPen(state == 'D' ? QColor(64, 64, 64) : QColor(255, 255, 255));
    painter.drawLine(0, 0, 23, 0);
    painter.drawLine(0, 0, 0, 21);
    painter.setPen(state == 'D' ? QColor(255, 255, 255) : QColor(64, 64, 64));
    painter.drawLine(23, 0, 23, 21);
    painter.drawLine(0, 21, 23, 21);
    painter.setPen(state == 'I' ? QColor(128, 128, 128) : QColor(0, 0, 96));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(QRect(1, 1, 22, 20), Qt::AlignCenter, QString::fromLatin1(glyph));
    return p;
  }

  int deliver(const WiEvent& e) {
    // Once the program is ending the desktop gets no more events, even while Qt is still closing
    // its loops.
    if (sink_ == nullptr || ending_) return 0;
    // During a poll only drawing and size changes go through. The user's input is held elsewhere,
    // so the listing is not entered again.
    if (polling_ && e.kind != WiEventKind::OwnerDraw && e.kind != WiEventKind::Resized) return 0;
    try {
      return sink_->handleEvent(e);
    } catch (const ProgramEnd& end) {
      endWith(end.code);
      return 1;
    }
  }

  void endWith(int code) {
    // The first end wins: a later one does not change the code.
    if (!ending_) {
      ending_ = true;
      endCode_ = code;
    }
    // Makes the running loops return, so that the port method that started them reaches
    // checkEnd().
    QCoreApplication::exit(code);
  }

  // A program end raised while Qt delivered events is raised again here.
  void checkEnd() const {
    // Ends stay pending for good, so each later call throws again until the program has unwound.
    if (ending_) throw ProgramEnd{endCode_};
  }

  std::string program_;
  std::string argv0_;
  int argc_ = 1;
  // The name and the null pointer that closes the list.
  std::array<char*, 2> argv_{};
  std::unique_ptr<QApplication> app_;
  // Borrowed: the application owns the style and deletes it.
  IndicatorStyle* style_ = nullptr;
  WiEventSink* sink_ = nullptr;
  // Only grows until shutdown(), which keeps index and handle in step.
  std::vector<Entry> entries_;
  std::unordered_map<const QObject*, WiHandle> objects_;
  bool setting_ = false;
  bool busy_ = false;
  bool polling_ = false;
  // While a listing polls: the control looked at and whether it was pressed;
  // the input held, the one being handed on and whether that is asked for.
  QPointer<QWidget> watched_;
  bool pressed_ = false;
  std::deque<Held> held_;
  const QEvent* replaying_ = nullptr;
  bool replayPosted_ = false;
  bool ending_ = false;
  int endCode_ = 0;
  WiHandle endingModal_ = 0;
  QPainter* painter_ = nullptr;
  WiHandle painting_ = 0;
};

WiQtDesktop::WiQtDesktop(int argc, char** argv)
    : port_(std::make_unique<WiQtPort>(argc > 0 && argv != nullptr && argv[0] != nullptr ? argv[0] : "waverest")) {
  // From here on the rest of the program finds this port as the installed one.
  installDesktop(*port_);
}

WiQtDesktop::~WiQtDesktop() {
  // The port is withdrawn first, so nothing can reach it while its windows are being deleted.
  installWiPort(nullptr);
  port_->shutdown();
}

WiPort& WiQtDesktop::port() { return *port_; }

}  // namespace wr
