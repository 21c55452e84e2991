// tests/ui/windows/qt/fields_qt_test.cpp: the text fields of the Qt port
// (offscreen), as Qt draws them: a field given a value longer than it is
// wide shows the value's first characters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <string>

#include "qt_steps.h"
#include "support/test_support.h"
#include "ui/windows/qt/qt_port.h"

namespace wr {
namespace {

TEST(FieldsQtTest, AValueLongerThanTheFieldShowsItsStart) {
  test::TempDir dir;
  useOffscreenQt(dir);
  char name[] = "waverest";
  char* argv[] = {name, nullptr};
  WiQtDesktop desktop(1, argv);
  WiPort& port = desktop.port();
  WiCreate d;
  d.kind = WiKind::Dialog;
  d.text = "Change Response Variable";
  d.rect = WiRect{0, 0, 300, 100};
  const WiHandle dialog = port.create(d);
  const std::string value = "Motion in z-direction";
  // Created empty and set, as the desktop shows a field's value; or created
  // with the value.
  for (const bool setLater : {true, false}) {
    SCOPED_TRACE(setLater ? "set" : "created with it");
    WiCreate f;
    f.kind = WiKind::Edit;
    f.parent = dialog;
    f.id = setLater ? 11 : 12;
    f.text = setLater ? "" : value;
    f.rect = WiRect{10, 10 + 30 * f.id, 70, 32 + 30 * f.id};
    f.style = kWiVisible | kWiBorder | kWiAutoHScroll;
    const WiHandle field = port.create(f);
    if (setLater) port.setText(field, value);
    port.show(dialog, WiShow::Normal);
    QApplication::processEvents();
    QLineEdit* edit = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
      auto* l = qobject_cast<QLineEdit*>(w);
      if (l != nullptr && l->text() == QString::fromStdString(value) && l->y() == f.rect.top) edit = l;
    }
    ASSERT_NE(edit, nullptr);
    ASSERT_LT(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text()));
    EXPECT_EQ(edit->cursorPosition(), 0);
    // Not scrolled: the cursor before the first character stands at the
    // field's left edge.
    EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), edit->fontMetrics().averageCharWidth() + 6);
  }
}

}  // namespace
}  // namespace wr
