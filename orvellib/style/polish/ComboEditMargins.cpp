/*
 * Adds and removes a style's side margins on an editable combo box's line edit. Two properties
 * record the amount added and the margins that resulted. remove uses them to take back exactly
 * that amount, and only while the margins are still the ones it set.
 */
#include "orvellib/style/polish/ComboEditMargins.h"

#include "orvellib/style/WidgetProperties.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMargins>
#include <QRect>
#include <QVariant>

namespace Orvel::Style::ComboEditMargins {
namespace {

QLineEdit* comboBoxLineEdit(QWidget* widget)
{
    auto* edit = qobject_cast<QLineEdit*>(widget);
    const auto* box = edit ? qobject_cast<const QComboBox*>(edit->parentWidget()) : nullptr;
    // Only the combo box's own line edit qualifies; any other line edit inside a combo box is left
    // alone.
    return box && box->lineEdit() == edit ? edit : nullptr;
}

// Margins kept in a property as the edges of a rectangle.
QRect asRect(const QMargins& m)
{
    // The four margins are stored as rectangle corners so they fit one QVariant and compare
    // exactly on the way back.
    return QRect(QPoint(m.left(), m.top()), QPoint(m.right(), m.bottom()));
}

}  // namespace

void add(QWidget* widget, int margin)
{
    QLineEdit* edit = comboBoxLineEdit(widget);
    if (!edit)
        return;
    // Removing first keeps repeated polishing from stacking: adding 3 twice still leaves +3 on
    // each side.
    remove(edit);
    const QMargins styled = edit->textMargins() + QMargins(margin, 0, margin, 0);
    edit->setTextMargins(styled);
    edit->setProperty(WidgetProperty::styleTextMargin, margin);
    edit->setProperty(WidgetProperty::styleTextMargins, asRect(styled));
}

void remove(QWidget* widget)
{
    QLineEdit* edit = comboBoxLineEdit(widget);
    if (!edit)
        return;
    const QVariant added = edit->property(WidgetProperty::styleTextMargin);
    if (!added.isValid())
        return;
    // When the application has set new margins since the add, they no longer match the recorded
    // ones and stay untouched. The properties are cleared either way.
    if (asRect(edit->textMargins()) == edit->property(WidgetProperty::styleTextMargins).toRect()) {
        const int margin = added.toInt();
        edit->setTextMargins(edit->textMargins() - QMargins(margin, 0, margin, 0));
    }
    edit->setProperty(WidgetProperty::styleTextMargin, QVariant());
    edit->setProperty(WidgetProperty::styleTextMargins, QVariant());
}

}  // namespace Orvel::Style::ComboEditMargins
