// What the user's input reaches while a piece of work holds it off.

#include "widgets/InputSwallower.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

// Only a box or dialog the work opened takes keys, and so do the popups over
// it, though a line edit's completion list is a window of no parent (typing a
// PDF file's name opens one after its first letter).
TEST(InputSwallowerTest, ADialogOfTheWorkAndItsPopupsTakeKeysAndClicks) {
    QWidget window;
    auto* behind = new QLineEdit(&window);
    window.show();
    int leftPresses = 0;
    auto swallower = std::make_unique<InputSwallower>([&leftPresses] { ++leftPresses; });

    QTest::keyClicks(behind, QStringLiteral("x"));
    EXPECT_TRUE(behind->text().isEmpty());

    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* name = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(name);
    dialog.show();
    QLineEdit popup;  // as a completion list stands: a popup of no parent
    popup.setWindowFlags(Qt::Popup);
    popup.show();

    QTest::keyClicks(name, QStringLiteral("b"));
    QTest::keyClicks(&popup, QStringLiteral("b.pdf"));
    QTest::mouseClick(&popup, Qt::LeftButton);
    QTest::keyClicks(behind, QStringLiteral("y"));
    QTest::mouseClick(behind, Qt::LeftButton);
    EXPECT_EQ(name->text(), QStringLiteral("b"));
    EXPECT_EQ(popup.text(), QStringLiteral("b.pdf"));
    EXPECT_TRUE(behind->text().isEmpty());
    EXPECT_EQ(leftPresses, 1);  // the press behind the dialog only

    popup.hide();
    dialog.hide();
    swallower.reset();
    QTest::keyClicks(behind, QStringLiteral("z"));
    EXPECT_EQ(behind->text(), QStringLiteral("z"));
}
