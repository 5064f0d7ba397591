/*
 * Handles the fake-palette and fake-disabled markers, dynamic properties whose presence alone
 * counts, whatever value they hold.
 */
#include "orvellib/style/support/FakeDisabled.h"

#include "orvellib/style/WidgetProperties.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace Orvel::Style {
namespace {

bool hasProperty(const QWidget* widget, const char* name)
{
    return widget->property(name).isValid();
}

}  // namespace

void resetFakePalette(QWidget* widget, bool recursive)
{
    if (!widget)
        return;
    if (hasProperty(widget, WidgetProperty::fakePalette)) {
        widget->setPalette(QPalette());
        widget->setProperty(WidgetProperty::fakePalette, QVariant());
    }
    if (!recursive)
        return;
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        resetFakePalette(child, true);
}

bool isFakeDisabled(const QWidget* widget)
{
    bool fake = false;
    // Walks from the widget up to and including its window. Example: a button in a dialog marked
    // FakeDisabled gives true, unless the button or a parent below the dialog was disabled itself
    // without the marker, which returns false at once.
    for (const QWidget* current = widget; current; current = current->parentWidget()) {
        const bool marked = hasProperty(current, WidgetProperty::fakeDisabled);
        if (current->testAttribute(Qt::WA_ForceDisabled) && !marked)
            return false;
        fake = fake || marked;
        if (current->isWindow())
            break;
    }
    return fake;
}

}  // namespace Orvel::Style
