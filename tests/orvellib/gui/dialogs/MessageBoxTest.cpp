/*
 * Drives OrvelMessageBox's blocking helpers and checks its layout. Each modal test first
 * registers, through whenModalShown, an action to run on the dialog once it is shown. It then
 * calls the helper, whose return value says which choice ended the dialog. The actions either
 * click a button by its text or press the frameless dialog's title-bar close button. If the
 * expected widget is missing, they record a failure and close the dialog so that the blocking call
 * still returns.
 */
#include "tests/support/ModalHelper.h"

#include "orvellib/gui/dialogs/OrvelMessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Pentimor::Test::whenModalShown;

// Returns the first push button whose text matches exactly, or null if there is none.
QPushButton* buttonWithText(QWidget* box, const QString& text)
{
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void clickButton(const QString& text)
{
    whenModalShown([text](QWidget* box) {
        QPushButton* button = buttonWithText(box, text);
        if (!button) {
            ADD_FAILURE() << "no button " << text.toStdString();
            box->close();
            return;
        }
        button->click();
    });
}

void closeFromTitleBar()
{
    whenModalShown([](QWidget* box) {
        auto* dialog = qobject_cast<Orvel::GUI::FileOptionsDialog*>(box);
        if (!dialog) {
            ADD_FAILURE() << "not a frameless dialog";
            box->close();
            return;
        }
        dialog->titleBarCloseButton()->click();
    });
}

TEST(OrvelMessageBox, CustomButtonsReturnTheirIndex)
{
    clickButton(QStringLiteral("Second"));
    // Custom button texts return their zero-based index, so "Second" gives 1.
    EXPECT_EQ(OrvelMessageBox::messageWithButtons(2, nullptr, QStringLiteral("Title"), QStringLiteral("Text"),
                                                  QStringLiteral("First"), QStringLiteral("Second"), QString(), 1),
              1);
    clickButton(QStringLiteral("First"));
    EXPECT_EQ(OrvelMessageBox::informationWithButtons(nullptr, QStringLiteral("Title"), QStringLiteral("Text"),
                                                      QStringLiteral("First"), QStringLiteral("Second"), QString(),
                                                      1),
              0);
}

TEST(OrvelMessageBox, EmptyTextsGiveOneOkButton)
{
    whenModalShown([](QWidget* box) {
        // When all custom texts are empty, only one button is left, "OK", and it returns 0.
        EXPECT_EQ(box->findChildren<QPushButton*>().size(), 1);
        if (QPushButton* ok = buttonWithText(box, QStringLiteral("OK")))
            ok->click();
        else
            box->close();
    });
    EXPECT_EQ(OrvelMessageBox::messageWithButtons(1, nullptr, QStringLiteral("T"), QStringLiteral("Text"),
                                                  QString(), QString(), QString(), 0),
              0);
}

TEST(OrvelMessageBox, ClosingFromTheTitleBar)
{
    closeFromTitleBar();
    // Closing from the title bar gives -1 when the box has custom buttons.
    EXPECT_EQ(OrvelMessageBox::messageWithButtons(1, nullptr, QStringLiteral("T"), QStringLiteral("Text"),
                                                  QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                  2),
              -1);
    closeFromTitleBar();
    // With standard buttons, the same close gives 0 instead.
    EXPECT_EQ(OrvelMessageBox::criticalMessage(nullptr, QStringLiteral("T"), QStringLiteral("Text"),
                                               QDialogButtonBox::Ok | QDialogButtonBox::Cancel),
              0);
}

TEST(OrvelMessageBox, StandardOkGives1024)
{
    clickButton(QStringLiteral("OK"));
    // A standard button returns its QDialogButtonBox value; Ok is 0x400, which is 1024.
    EXPECT_EQ(OrvelMessageBox::criticalMessage(nullptr, QStringLiteral("T"), QStringLiteral("Text"),
                                               QDialogButtonBox::Ok),
              1024);
}

TEST(OrvelMessageBox, LayoutDefaultButtonAndIcon)
{
    OrvelMessageBox box(5, QStringLiteral("Title"), QString(300, QLatin1Char('x')), QDialogButtonBox::NoButton,
                        nullptr);
    QPushButton* first = box.addButton(QStringLiteral("A"), QDialogButtonBox::ActionRole);
    QPushButton* second = box.addButton(QStringLiteral("B"), QDialogButtonBox::ActionRole);
    QPushButton stranger;
    // A button that is not in the box is refused as the default, so no default button is left.
    box.setDefaultButton(&stranger);
    EXPECT_EQ(box.defaultPushButton(), nullptr);
    box.setDefaultButton(second);
    EXPECT_EQ(box.defaultPushButton(), second);
    EXPECT_TRUE(second->isDefault());
    EXPECT_FALSE(first->isDefault());
    // A first constructor argument of 5 gives no icon, while 2 gives one. The 300-character text
    // wraps, and the box is at least 450 x 100.
    EXPECT_TRUE(box.iconArea()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(box.textArea()->wordWrap());
    EXPECT_GE(box.minimumWidth(), 450);
    EXPECT_GE(box.minimumHeight(), 100);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Title"));

    OrvelMessageBox warning(2, QStringLiteral("T"), QStringLiteral("x"), QDialogButtonBox::Ok, nullptr);
    EXPECT_FALSE(warning.iconArea()->pixmap(Qt::ReturnByValue).isNull());
}

}  // namespace
