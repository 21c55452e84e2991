// tests/ui/windows/qt/dialogs_qt_test.cpp: the dialogs of the program's
// menu description on the Qt port (offscreen), as Qt draws them: every
// control's label and every option menu's value fits the room the style
// draws it in, and no control lies over another.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/windows/dialogs.h"
#include "ui/windows/qt/qt_port.h"
#include "qt_steps.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

// Edits, lists and combo boxes give an empty string here, which the overlap check below uses to
// tell captionless controls.
std::string textOf(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
  return {};
}

// The faults of one shown dialog: "<title>: <what>".
std::vector<std::string> faultsOf(QDialog* d) {
  // Two passes: the first collects the visible controls and measures their texts, the second
  // compares the collected controls pairwise. The dialog must already be laid out, since sizes are
  // read as they stand.
  std::vector<std::string> faults;
  const std::string title = d->windowTitle().toStdString();
  std::vector<QWidget*> shown;
  for (QWidget* w : d->findChildren<QWidget*>()) {
    const bool control = qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr ||
                         w->inherits("QLineEdit") || w->inherits("QComboBox") || w->inherits("QListWidget") ||
                         w->inherits("QPlainTextEdit");
    // Direct children of a scroll area are its own parts, not controls placed on the dialog, so
    // they are left out.
    if (!control || !w->isVisibleTo(d) || w->parentWidget() == nullptr || w->parentWidget()->inherits("QAbstractScrollArea")) {
      continue;
    }
    // A combo box's popup list sits in a container that is the combo's child, so the combo is the
    // grandparent of what the popup holds.
    if (w->parentWidget()->parentWidget() != nullptr && w->parentWidget()->parentWidget()->inherits("QComboBox")) continue;
    shown.push_back(w);
    const QFontMetrics fm(w->font());
    // An option menu shows each of its values whole in the room the style
    // draws the chosen one in (inside its frame, beside its arrow).
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      // initFrom copies only the general widget state; whether the box is editable and framed
      // changes the edit field's rectangle, so these are filled in by hand. One pixel is then
      // taken off each side: a field 80 wide leaves 78, so a value of 78 passes and one of 79 is a
      // fault.
      QStyleOptionComboBox o;
      o.initFrom(c);
      o.editable = c->isEditable();
      o.frame = c->hasFrame();
      o.subControls = QStyle::SC_All;
      const int room =
          c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).adjusted(1, 0, -1, 0).width();
      for (int k = 0; k < c->count(); ++k) {
        const int needed = fm.horizontalAdvance(c->itemText(k));
        if (needed > room) {
          faults.push_back(title + ": option \"" + c->itemText(k).toStdString() + "\" needs " +
                           std::to_string(needed) + " px, has " + std::to_string(room));
        }
      }
    }
    // Edits, lists and combo boxes end up with no text and stop at the next check, but they are
    // already in the shown list and still count for overlaps.
    const QString text = qobject_cast<QLabel*>(w) != nullptr ? static_cast<QLabel*>(w)->text()
                         : qobject_cast<QAbstractButton*>(w) != nullptr ? static_cast<QAbstractButton*>(w)->text()
                                                                        : QString();
    if (text.isEmpty()) continue;
    const int needed = fm.horizontalAdvance(text);
    // A label may use its whole width. A button has only its contents rectangle, which for radio
    // buttons and check boxes leaves out the indicator.
    int room = w->width();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      QStyleOptionButton o;
      o.initFrom(b);
      o.text = b->text();
      const QStyle::SubElement e = qobject_cast<QRadioButton*>(w) != nullptr ? QStyle::SE_RadioButtonContents
                                   : qobject_cast<QCheckBox*>(w) != nullptr  ? QStyle::SE_CheckBoxContents
                                                                              : QStyle::SE_PushButtonContents;
      room = b->style()->subElementRect(e, &o, b).width();
    }
    if (needed > room) {
      faults.push_back(title + ": \"" + text.toStdString() + "\" needs " + std::to_string(needed) + " px, has " +
                       std::to_string(room));
    }
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      // Geometry is relative to the parent, so only siblings can be compared.
      if (shown[i]->parentWidget() != shown[j]->parentWidget()) continue;
      const QRect a = shown[i]->geometry(), b = shown[j]->geometry();
      const QRect both = a.intersected(b);
      // A transparent alternative's field is shown while another is chosen:
      // a list of the chosen one at its very place lies wholly over it.
      const bool samePlace = a == b && textOf(shown[i]).empty() && textOf(shown[j]).empty() &&
                             shown[i]->metaObject() == shown[j]->metaObject();
      // Up to two pixels of overlap are tolerated in either direction. Two controls 20 high at y
      // 10 and y 28 share 2 rows and pass; at y 27 they share 3 and are reported if they also
      // share more than 2 columns.
      if (both.width() > 2 && both.height() > 2 && !samePlace) {
        const auto where = [](const QRect& r) {
          return " [" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                 std::to_string(r.height()) + "]";
        };
        faults.push_back(title + ": \"" + textOf(shown[i]) + "\" (" + shown[i]->metaObject()->className() + where(a) +
                         ") over \"" + textOf(shown[j]) + "\" (" + shown[j]->metaObject()->className() + where(b) + ")");
      }
    }
  }
  return faults;
}

// Each test gets a fresh fixture and so its own temporary directory, in which relative paths
// resolve.
class DialogsQtTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
  void SetUp() override {
    useOffscreenQt(dir_);
    fs::current_path(dir_.path());
  }
};

TEST_F(DialogsQtTest, EveryDialogShowsEachLabelWholeAndNoControlOverAnother) {
  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());
  QtSteps driver;
  std::vector<std::string> faults;
  int opened = 0;
  driver.steps = {
      [&] {
        if (mainWindow() == nullptr) return false;
        // The boxes the dialogs' callbacks show while this step runs.
        QTimer boxes;
        // A modal box run in its own event loop would hold this step up until it is closed; the
        // timer also fires inside that loop and accepts it. Being local, the timer stops when the
        // step returns.
        QObject::connect(&boxes, &QTimer::timeout, [] {
          if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        boxes.start(20);
        std::vector<VkMenuItem*> dialogs;
        // The walk over the menu tree is finished before the first dialog is shown, so nothing a
        // dialog does can disturb it.
        for (VkMenuItem* i = vkTreeRoot(); i != nullptr; i = VkMenuWalkNext(i)) {
          if (i->type == kVkDialogBox) dialogs.push_back(i);
        }
        // Looks at every visible top-level dialog, not just the one last opened, so the same fault
        // may be collected many times.
        const auto check = [&] {
          for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* q = qobject_cast<QDialog*>(w);
            if (q == nullptr || !q->isVisible()) continue;
            ++opened;
            for (const std::string& f : faultsOf(q)) faults.push_back(f);
          }
        };
        for (VkMenuItem* d : dialogs) {
          WiPopDialog(d);
          check();
          // Each alternative of each choice shown, chosen as a user chooses it.
          QDialog* q = nullptr;
          for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* x = qobject_cast<QDialog*>(w); x != nullptr && x->isVisible()) q = x;
          }
          if (q != nullptr) {
            for (QRadioButton* r : q->findChildren<QRadioButton*>()) {
              // Tested anew for each button, because an earlier click may have hidden or disabled
              // it.
              if (!r->isVisibleTo(q) || !r->isEnabled()) continue;
              // A radio button reacts only over its indicator and label, so the click goes near
              // the left edge; the centre of a wide button with a short label could miss.
              QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(4, r->height() / 2));
              check();
            }
            for (QComboBox* c : q->findChildren<QComboBox*>()) {
              // The conditions are read again each round, since choosing a value may hide, disable
              // or refill the box.
              for (int k = 0; k < c->count() && c->isVisibleTo(q) && c->isEnabled(); ++k) {
                // setCurrentIndex does not send activated, which Qt keeps for a choice made by the
                // user, so it is emitted by hand.
                c->setCurrentIndex(k);
                emit c->activated(k);
                check();
              }
            }
          }
          // Hidden before the next one opens, or later checks would measure it again.
          if (d->controlWindow != 0) wiDialogHide(d);
        }
        mainWindow()->close();
        return true;
      },
  };
  runWithStepsToTheEnd(driver, {"waverest", "/NAME=LABELS", "/STATUS=NEW"});
  // Guards against passing with nothing examined. This counts checks, not dialogs: one dialog with
  // three usable radio buttons and no combo box adds four.
  EXPECT_GT(opened, 100);
  // The set drops repeats and sorts, which groups the faults by dialog because each begins with
  // the title.
  std::set<std::string> unique(faults.begin(), faults.end());
  std::string all;
  for (const std::string& f : unique) all += f + "\n";
  EXPECT_TRUE(unique.empty()) << unique.size() << " faults:\n" << all;
}

// The start-up dialog of a start without arguments: its status buttons'
// labels whole beside their indicators.
TEST_F(DialogsQtTest, TheStartUpDialogShowsNewAndOldWhole) {
  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());
  QtSteps driver;
  std::vector<std::string> faults;
  std::set<std::string> labels;
  driver.steps = {
      [&] {
        QDialog* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (auto* q = qobject_cast<QDialog*>(w); q != nullptr && q->isVisible()) d = q;
        }
        if (d == nullptr) return false;
        // Labels and faults are gathered before Cancel is clicked, while the dialog is still
        // visible.
        for (QRadioButton* r : d->findChildren<QRadioButton*>()) {
          if (r->isVisibleTo(d)) labels.insert(r->text().toStdString());
        }
        faults = faultsOf(d);
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
          // Captions may be padded with spaces, hence the trimming.
          if (b->text().trimmed() == "Cancel") QTest::mouseClick(b, Qt::LeftButton);
        }
        return true;
      },
  };
  runWithStepsToTheEnd(driver, {"waverest"});
  // Exact equality: a missing label fails, and so does a further visible radio button with another
  // label.
  EXPECT_EQ(labels, (std::set<std::string>{"New", "Old"}));
  EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
}  // namespace wr
