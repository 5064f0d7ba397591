#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace Orvel::GUI {

// A transparent window kept behind a frameless dialog that paints the
// dialog's soft drop shadow. Its contents margins are the room around the
// dialog that the shadow covers. The blurred shadow is rendered once per size
// and style and kept as a pixmap.
class ShadowDialogWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr char shadowObjectName[] = "JustShadow";

    ShadowDialogWidget(QWidget* parent, QWidget* target, int radius, int offset);

    QWidget* target() const { return target_; }
    void setTarget(QWidget* target) { target_ = target; }
    void clearTarget() { target_ = nullptr; }
    int radius() const { return radius_; }
    int offset() const { return offset_; }
    // Places the shadow around the target's geometry.
    void followTarget();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPixmap renderShadow() const;

    QPointer<QWidget> target_;
    int radius_;
    int offset_;
    QPixmap cache_;
};

}  // namespace Orvel::GUI
