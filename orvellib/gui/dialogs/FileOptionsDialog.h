#pragma once

#include "orvellib/gui/dialogs/TitleBarBits.h"

#include <QDialog>
#include <QIcon>
#include <QPoint>
#include <QRect>

class QToolButton;

namespace Orvel::GUI {

class ShadowDialogWidget;

// A dialog without a system frame: it paints its own rounded body and title
// bar (icon, bold title, close, maximise and menu buttons, chosen by
// TitleBarBits), can be dragged by its body and resized from its edges, and
// keeps a soft shadow window glued behind it. The shadow window is the
// dialog's Qt parent; the parent given here becomes the shadow's parent.
class FileOptionsDialog : public QDialog {
    Q_OBJECT

public:
    FileOptionsDialog(QWidget* parent, int titleBits, Qt::WindowFlags flags = Qt::WindowFlags());
    ~FileOptionsDialog() override;

    int titleBarBits() const { return titleBits; }
    bool isMaximized() const { return maximized; }
    QToolButton* titleBarCloseButton() const { return closeButton; }
    QToolButton* titleBarMaximizeButton() const { return maximizeButton; }
    QToolButton* titleBarMenuButton() const { return menuButton; }
    // The shadow window behind the dialog; null once the dialog left it.
    ShadowDialogWidget* shadow() const;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void maximizeWindow();
    void closeWindow();
    void buttonMenuClick();

private:
    QToolButton* addTitleBarButton(const char* iconPrefix);
    void loadDialogIcon();
    bool updateResizeZone(const QPoint& localPos);
    void resizeStep(const QPoint& globalPos);
    void placeTitleBarButtons();
    void centreOnLargestWindow();
    void paintTitleText(QPainter& painter, int textLeft, int iconSquare);
    int titleTextRightLimit() const;

    QPoint pressPos;
    QToolButton* maximizeButton = nullptr;
    QToolButton* closeButton = nullptr;
    QToolButton* menuButton = nullptr;
    QIcon appIcon;
    bool maximized = false;
    QRect savedSize;
    QPoint savedPos;
    int resizeZone = 0;
    bool resizing = false;
    QPoint lastGlobalPos;
    int titleBits = 0;
};

}  // namespace Orvel::GUI
