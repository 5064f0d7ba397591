#pragma once

#include "orvellib/gui/dialogs/FileOptionsDialog.h"

#include <QDialogButtonBox>
#include <QList>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The library's modal message box in the frameless dialog style: a standard
// icon, a word-wrapped centred text and a centred row of buttons. Its result
// is the standard-button value of the clicked button (1024 for OK), the index
// of a button added with the action role, or -1 for neither.
class OrvelMessageBox : public Orvel::GUI::FileOptionsDialog {
    Q_OBJECT

public:
    // icon: 1 information, 2 warning, 3 critical, 4 question; others show none.
    OrvelMessageBox(int icon, const QString& title, const QString& text, QDialogButtonBox::StandardButtons buttons,
                    QWidget* parent);

    QPushButton* addButton(const QString& text, QDialogButtonBox::ButtonRole role);
    void setDefaultButton(QPushButton* button);

    QPushButton* defaultPushButton() const { return defaultButton; }
    QAbstractButton* lastClickedButton() const { return clickedButton; }
    QDialogButtonBox* buttons() const { return buttonBox; }
    QLabel* iconArea() const { return iconLabel; }
    QLabel* textArea() const { return textLabel; }
    // The result the last click stands for (see the class comment).
    int clickResult() const;

    // Shows a box with up to three custom buttons (an empty text0 means "OK";
    // empty text1 or text2 add no button), optionally making button 1 or 2 the
    // default; returns the index of the clicked button, or -1 when the box was
    // closed otherwise.
    static int messageWithButtons(int icon, QWidget* parent, const QString& title, const QString& text,
                                  const QString& text0, const QString& text1, const QString& text2,
                                  int defaultIndex);
    static int informationWithButtons(QWidget* parent, const QString& title, const QString& text,
                                      const QString& text0, const QString& text1, const QString& text2,
                                      int defaultIndex);
    // Shows a box with the critical icon and standard buttons; returns the
    // clicked button's value, or 0 when the box was closed otherwise.
    static int criticalMessage(QWidget* parent, const QString& title, const QString& text,
                               QDialogButtonBox::StandardButtons buttons);

private:
    void onClicked(QAbstractButton* button);

    QPushButton* defaultButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QAbstractButton* clickedButton = nullptr;
    int clickedStandardButton = 0;
    QList<QAbstractButton*> customButtons;
    QLabel* iconLabel = nullptr;
    QLabel* textLabel = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
};
