#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QSize>
#include <QString>

namespace Orvel::Style {

// The icon of a name relative to the application style's folder, looked up
// there and in the related style folders; null when none has it.
QIcon loadIconForEngine(const QString& name, const QSize& size);

// An icon engine that follows the application style: before it paints or
// hands out a pixmap it loads its icon again when the style's resource folder
// or scale changed since the last load.
class StyleIconEngine : public QIconEngine {
public:
    StyleIconEngine(const QString& name, const QSize& size);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

    // Whether the last load found the icon.
    bool hasIcon() const { return !icon.isNull(); }

private:
    void reloadIfStyleChanged();

    QString styleResourcePath;
    QString name;
    QIcon icon;
    double scale;
    QSize size;
};

}  // namespace Orvel::Style
