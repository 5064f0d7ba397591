// Item text of the style family: roles, the raised top edge and the etched or
// dithered disabled text.
#include "tests/orvellib/style/harness/Canvas.h"

#include "orvellib/style/ModernDarkShadow.h"
#include "orvellib/style/OrvelStyle.h"

#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

using namespace Orvel::Style;

namespace {

// A style of the family that answers the disabled-text hints as told.
template <typename Base>
class DisabledTextStyle : public Base {
public:
    // Fixes the answers to the two disabled-text hints for the lifetime of the style. Every other
    // hint still comes from Base, so the rest of the drawing matches the real style.
    DisabledTextStyle(bool etch, bool dither)
        : etch_(etch)
        , dither_(dither)
    {
    }
    int styleHint(QStyle::StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // The bools become the int results 1 or 0, which is how the base drawing reads them as on
        // or off.
        if (hint == QStyle::SH_EtchDisabledText)
            return etch_;
        if (hint == QStyle::SH_DitherDisabledText)
            return dither_;
        return Base::styleHint(hint, option, widget, data);
    }

private:
    // Builds the complex-control targets for the style sweep. Each SweepTarget pairs a name, an
    // option factory and a draw function, and every draw function goes through drawComplex.
    // drawComplex draws the control, then asks for each of the first 16 sub-control rectangles and
    // hit-tests the centre of each one. complexTargets lists Qt's standard complex controls with
    // ordinary and extreme option values. It then appends the generated wide-range scroll bars and
    // sliders, the library's own complex controls and the tool-button targets, in that order. The
    // withProperties variants draw for a temporary widget marked with boolean properties instead
    // of the widget the caller passes.
    bool etch_;
    bool dither_;
};

// Text drawn at the top of textRect, or raised and offset by the etch, still falls inside this 80
// × 30 canvas.
QImage blank()
{
    return canvas(QSize(80, 30));
}

// The canvas colour is removed, so an empty set means nothing was drawn. With sharpFont each
// remaining entry is an exact pen colour, so tests can compare whole sets.
QSet<QRgb> colours(const QImage& image)
{
    QSet<QRgb> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            set.insert(image.pixel(x, y));
    set.remove(canvasColour.rgb());
    return set;
}

// Starts six pixels down so that the one-pixel upward shift and the etch offset both stay on the
// canvas.
const QRect textRect(4, 6, 70, 20);

// Both levels must return with the caller's dashed three-pixel pen intact and without touching a
// pixel, even though the text is null.
TEST(ItemText, EmptyTextDrawsNothingAndLeavesThePen)
{
    OrvelStyle classic;
    ModernDarkShadow shadow;
    for (const QStyle* style : {static_cast<const QStyle*>(&classic), static_cast<const QStyle*>(&shadow)}) {
        QImage image = blank();
        QPainter painter(&image);
        const QPen pen(Qt::red, 3, Qt::DashLine);
        painter.setPen(pen);
        style->drawItemText(&painter, textRect, Qt::AlignLeft, QPalette(), false, QString(), QPalette::Text);
        EXPECT_EQ(painter.pen(), pen);
        painter.end();
        EXPECT_TRUE(colours(image).isEmpty());
    }
}

// With NoRole the text takes the painter's red pen; with WindowText it takes the palette's blue.
// Each run must show exactly one colour, so the pen is not mixed in when a role is given.
TEST(ItemText, RoleColourOrThePaintersPenAndThePenComesBack)
{
    OrvelStyle style;
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::blue);
    struct Row {
        QPalette::ColorRole role;
        QRgb colour;
    };
    for (const Row& row : {Row {QPalette::NoRole, qRgb(255, 0, 0)}, Row {QPalette::WindowText, qRgb(0, 0, 255)}}) {
        SCOPED_TRACE(row.role);
        QImage image = blank();
        QPainter painter(&image);
        painter.setFont(sharpFont());
        const QPen pen(Qt::red, 2);
        painter.setPen(pen);
        style.drawItemText(&painter, textRect, Qt::AlignLeft, palette, true, QStringLiteral("Wx"), row.role);
        EXPECT_EQ(painter.pen(), pen);
        painter.end();
        EXPECT_EQ(colours(image), QSet<QRgb>({row.colour}));
    }
}

// Light is green; the drawn text itself is transparent, so only the etch
// copy shows.
QPalette etchOnlyPalette(const QColor& inactiveText)
{
    QPalette palette;
    palette.setColor(QPalette::Light, Qt::green);
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::transparent);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, inactiveText);
    return palette;
}

// The drawn text is transparent, so the only visible colour is the etch. A black inactive text
// colour leaves the etch in Light (green); a white one switches it to qRgb(180, 180, 180).
TEST(ItemText, EtchColourFollowsTheInactiveTextColour)
{
    const DisabledTextStyle<OrvelStyle> style(true, false);
    struct Row {
        QColor inactiveText;
        QRgb etch;
    };
    const Row rows[] = {{Qt::black, qRgb(0, 255, 0)}, {Qt::white, qRgb(180, 180, 180)}};
    for (const Row& row : rows) {
        const QPalette palette = etchOnlyPalette(row.inactiveText);
        QImage image = blank();
        QPainter painter(&image);
        painter.setFont(sharpFont());
        style.drawItemText(&painter, textRect, Qt::AlignLeft, palette, false, QStringLiteral("Wx"),
                           QPalette::WindowText);
        painter.end();
        EXPECT_EQ(colours(image), QSet<QRgb>({row.etch}));
    }
}

// The etch copy is compared pixel for pixel with a green reference drawn at the raised text
// rectangle, shifted by the offset on both axes.
TEST(ItemText, EtchCopyIsOffsetByHalfTheScaleAboveOnePlusOne)
{
    for (const double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        DisabledTextStyle<OrvelStyle> style(true, false);
        style.setScale(scale);
        const QPalette palette = etchOnlyPalette(Qt::black);
        QImage image = blank();
        QPainter painter(&image);
        painter.setFont(sharpFont());
        style.drawItemText(&painter, textRect, Qt::AlignLeft, palette, false, QStringLiteral("Wx"),
                           QPalette::WindowText);
        painter.end();

        // Half of what the scale exceeds one by, plus one: at scale 1 that is 0 + 1 = 1, at scale
        // 3 it is (3 − 1) / 2 + 1 = 2.
        const int offset = scale == 1.0 ? 1 : 2;
        QImage expected = blank();
        QPainter reference(&expected);
        reference.setFont(sharpFont());
        reference.setPen(Qt::green);
        reference.drawText(textRect.adjusted(0, -1, 0, 0).translated(offset, offset), Qt::AlignLeft,
                           QStringLiteral("Wx"));
        reference.end();
        EXPECT_EQ(image, expected);
    }
}

// Takes the dithered branch with etching off and a default palette; only the restoration of the
// dotted pen is checked.
TEST(ItemText, DitheredDisabledTextLeavesThePenAsItWas)
{
    const DisabledTextStyle<OrvelStyle> style(false, true);
    QImage image = blank();
    QPainter painter(&image);
    const QPen pen(Qt::red, 2, Qt::DotLine);
    painter.setPen(pen);
    style.drawItemText(&painter, textRect, Qt::AlignLeft, QPalette(), false, QStringLiteral("Wx"), QPalette::Text);
    EXPECT_EQ(painter.pen(), pen);
}

// With NoRole and a black pen, the result must match the same text drawn by a plain painter with
// textRect raised by one pixel.
TEST(ItemText, TextStartsOnePixelHigher)
{
    OrvelStyle style;
    QImage image = blank();
    QPainter painter(&image);
    painter.setFont(sharpFont());
    painter.setPen(Qt::black);
    style.drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignTop, QPalette(), true, QStringLiteral("Wx"),
                       QPalette::NoRole);
    painter.end();
    QImage expected = blank();
    QPainter reference(&expected);
    reference.setFont(sharpFont());
    reference.setPen(Qt::black);
    reference.drawText(textRect.translated(0, -1), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Wx"));
    reference.end();
    EXPECT_EQ(image, expected);
}

}  // namespace
