#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

namespace Orvel::GUI {
class DockPanel;
class DockPanelGroup;
}  // namespace Orvel::GUI

// A content widget that asks for a given size.
class SizedWidget : public QWidget {
public:
    explicit SizedWidget(QSize hint, QWidget* parent = nullptr);
    QSize sizeHint() const override { return hint; }
    QSize minimumSizeHint() const override { return QSize(20, 20); }

private:
    QSize hint;
};

// A panel owned by the group, with a content widget of the given size
// hint; the panel's title is its tab text.
Orvel::GUI::DockPanel* makePanel(Orvel::GUI::DockPanelGroup* group, const QString& title,
                                 QSize contentHint = QSize(120, 80));

// Lets queued calls and layout requests run.
void settle();
