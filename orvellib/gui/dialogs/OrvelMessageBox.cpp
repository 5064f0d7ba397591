/*
 * Builds the library's message box on the frameless dialog: a content row holding the icon and
 * wrapped text between narrow spacers, above a centred button box. Every click goes through
 * onClicked, which records the button and ends the dialog with clickResult, so after a click exec
 * and clickResult give the same value. The static helpers build a box, add buttons, run it modally
 * and return its result.
 */
#include "orvellib/gui/dialogs/OrvelMessageBox.h"

#include "orvellib/style/StyleQueries.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

using namespace Orvel::GUI;

namespace {

// Message boxes can be dragged by their body and show the app icon, title and close button, but
// have no edge resizing, maximise or menu button.
constexpr int messageBoxTitleBits = DragMove | AppIcon | TitleText | CloseButton;
constexpr int iconSide = 31;

// Maps QMessageBox icon values to the current style's standard icons; any other value gives a null
// icon, which leaves the icon label empty.
QIcon standardMessageIcon(int icon)
{
    QStyle::StandardPixmap pixmap;
    switch (icon) {
    case QMessageBox::Information:
        pixmap = QStyle::SP_MessageBoxInformation;
        break;
    case QMessageBox::Warning:
        pixmap = QStyle::SP_MessageBoxWarning;
        break;
    case QMessageBox::Critical:
        pixmap = QStyle::SP_MessageBoxCritical;
        break;
    case QMessageBox::Question:
        pixmap = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        return QIcon();
    }
    return QApplication::style()->standardIcon(pixmap);
}

// Up to 20 pixels wide and unable to grow past that, each spacer keeps the icon and text off the
// sides.
QSpacerItem* sideSpacer()
{
    return new QSpacerItem(20, 1, QSizePolicy::Maximum, QSizePolicy::Minimum);
}

}  // namespace

OrvelMessageBox::OrvelMessageBox(int icon, const QString& title, const QString& text,
                                 QDialogButtonBox::StandardButtons buttons, QWidget* parent)
    : FileOptionsDialog(parent, messageBoxTitleBits)
{
    if (Orvel::Style::isDarkProduct())
        setAttribute(Qt::WA_TranslucentBackground);
    setMinimumWidth(450);
    setMinimumHeight(100);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 11);
    auto* contentRow = new QHBoxLayout;
    // The 32-pixel top margin keeps the row below the title bar the base class paints across the
    // top.
    contentRow->setContentsMargins(7, 32, 7, 0);
    contentRow->setSpacing(6);

    iconLabel = new QLabel(this);
    iconLabel->setFixedSize(iconSide, iconSide);
    iconLabel->setAlignment(Qt::AlignRight);
    textLabel = new QLabel(this);
    textLabel->setWordWrap(true);
    textLabel->setAlignment(Qt::AlignCenter);
    contentRow->addItem(sideSpacer());
    contentRow->addWidget(iconLabel);
    contentRow->addWidget(textLabel);
    contentRow->addItem(sideSpacer());

    setWindowTitle(title);
    textLabel->setText(text);

    buttonLayout = new QHBoxLayout;
    buttonLayout->setContentsMargins(7, 6, 11, 0);
    buttonLayout->setSpacing(6);

    // The style may return a pixmap of another size than asked, so it is scaled to the label with
    // its aspect ratio kept.
    const QIcon standardIcon = standardMessageIcon(icon);
    if (!standardIcon.isNull()) {
        const QPixmap pixmap = standardIcon.pixmap(QSize(iconSide, iconSide), QIcon::Normal, QIcon::Off);
        iconLabel->setPixmap(pixmap.scaled(iconLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    buttonBox = new QDialogButtonBox(Qt::Horizontal, this);
    buttonBox->setCenterButtons(true);
    connect(buttonBox, &QDialogButtonBox::clicked, this, &OrvelMessageBox::onClicked);
    // With NoButton nothing is added here, and the box relies on buttons added through addButton.
    if (buttons)
        buttonBox->setStandardButtons(buttons);

    buttonLayout->addWidget(buttonBox);
    mainLayout->addLayout(contentRow);
    mainLayout->addLayout(buttonLayout);
}

// Only ActionRole buttons go into customButtons, so their position there is the index clickResult
// reports; a clicked button of another non-standard role reports -1.
QPushButton* OrvelMessageBox::addButton(const QString& text, QDialogButtonBox::ButtonRole role)
{
    auto* button = new QPushButton(text, this);
    if (role == QDialogButtonBox::ActionRole)
        customButtons.append(button);
    buttonBox->addButton(button, role);
    return button;
}

// Ignores null and buttons that are not in this box; the default button also takes keyboard focus.
void OrvelMessageBox::setDefaultButton(QPushButton* button)
{
    if (!button || !buttonBox->buttons().contains(button))
        return;
    defaultButton = button;
    button->setDefault(true);
    button->setFocus(Qt::OtherFocusReason);
}

// Before any click clickedButton is null and the index lookup gives -1.
int OrvelMessageBox::clickResult() const
{
    if (clickedStandardButton != 0)
        return clickedStandardButton;
    return customButtons.indexOf(clickedButton);
}

// standardButton gives NoButton, which is 0, for a custom button, sending clickResult to its index
// in customButtons; done ends exec with that same value, so a click on the first custom button
// ends the dialog with 0.
void OrvelMessageBox::onClicked(QAbstractButton* button)
{
    clickedStandardButton = int(buttonBox->standardButton(button));
    clickedButton = button;
    done(clickResult());
}

int OrvelMessageBox::messageWithButtons(int icon, QWidget* parent, const QString& title, const QString& text,
                                        const QString& text0, const QString& text1, const QString& text2,
                                        int defaultIndex)
{
    // Every button here is an action-role custom button, so indices count only the buttons
    // actually added: with text1 empty, index 1 is text2's button. Only 1 or 2 can be made
    // default, and only when that many buttons exist. The result comes from clickResult, not exec,
    // so closing by the title bar gives -1 rather than exec's 0.
    OrvelMessageBox box(icon, title, text, QDialogButtonBox::NoButton, parent);
    box.addButton(text0.isEmpty() ? QCoreApplication::translate("QDialogButtonBox", "OK") : text0,
                  QDialogButtonBox::ActionRole);
    for (const QString& more : {text1, text2}) {
        if (!more.isEmpty())
            box.addButton(more, QDialogButtonBox::ActionRole);
    }
    if ((defaultIndex == 1 || defaultIndex == 2) && defaultIndex < box.customButtons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(box.customButtons.at(defaultIndex)));
    box.exec();
    return box.clickResult();
}

int OrvelMessageBox::informationWithButtons(QWidget* parent, const QString& title, const QString& text,
                                            const QString& text0, const QString& text1, const QString& text2,
                                            int defaultIndex)
{
    return messageWithButtons(QMessageBox::Information, parent, title, text, text0, text1, text2, defaultIndex);
}

int OrvelMessageBox::criticalMessage(QWidget* parent, const QString& title, const QString& text,
                                     QDialogButtonBox::StandardButtons buttons)
{
    OrvelMessageBox box(QMessageBox::Critical, title, text, buttons, parent);
    return box.exec();
}
