#include "DockFixtures.h"

#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroup.h"

#include <QCoreApplication>

SizedWidget::SizedWidget(QSize hint, QWidget* parent)
    : QWidget(parent)
    , hint(hint)
{
}

Orvel::GUI::DockPanel* makePanel(Orvel::GUI::DockPanelGroup* group, const QString& title, QSize contentHint)
{
    // The group owns the content even when the panel is never added to it.
    auto* content = new SizedWidget(contentHint, group);
    content->hide();
    content->setObjectName(title);
    return new Orvel::GUI::DockPanel(title, content, group);
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
