#pragma once

#include <QRect>
#include <QWidgetItem>

namespace Orvel::GUI {

// A layout item of a main window's dock areas. It remembers the geometry it
// was last given, which the styles read to draw the separators between areas.
class MainWindowItem : public QWidgetItem {
public:
    explicit MainWindowItem(QWidget* widget);

    void setGeometry(const QRect& rect) override;

private:
    friend QRect mainWindowItemGeometry(const MainWindowItem& item);

    QRect itemGeometry;
};

// The geometry the item was last given.
QRect mainWindowItemGeometry(const MainWindowItem& item);

}  // namespace Orvel::GUI
