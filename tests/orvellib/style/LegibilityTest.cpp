// What a user must be able to read and tell apart in every style: text,
// selected rows and disabled text by their contrast, header labels, progress-bar labels
// and the menu indicators of tool buttons by their pixels.
#include "tests/orvellib/style/harness/Canvas.h"
#include "tests/orvellib/style/harness/Contrast.h"
#include "tests/orvellib/style/harness/FamilyStyles.h"
#include "tests/orvellib/style/harness/LegibilityRules.h"
#include "tests/orvellib/style/harness/StyleLevels.h"

#include "tests/support/ScopedTestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStyleOptionHeader>
#include <QStyleOptionProgressBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace Orvel::Style;

namespace {

// The cases that check one style each, named after it.
class LegibleStyle : public testing::TestWithParam<FamilyStyle> {};

struct ContrastRow {
    const char* style;
    // A selected row against the view: 3 : 1, less where the light
    // highlighted text of a dark style caps how light the highlight may be,
    // and 2 : 1 in the modern mid-grey styles, whose hovered menu-bar items
    // show the highlight too and so keep it a blue rather than near-black.
    double selection;
    bool publishedColours;  // the default style keeps its published palette
};

// What a style reaches; a style without a row must reach 2 : 1.
ContrastRow contrastRowOf(const char* style)
{
    const ContrastRow rows[] = {
        {"OrvelStyle", 3.0, false},     {"DarkStyle", 2.0, false},       {"MidStyle", 3.0, false},
        {"ModernStyle", 3.0, false},    {"ModernGray", 2.0, false},      {"ModernDarkShadow", 2.0, false},
        {"ModernLightShadow", 0, true}, {"ModernMidShadow", 2.0, false},
    };
    for (const ContrastRow& row : rows) {
        if (std::strcmp(row.style, style) == 0)
            return row;
    }
    return {style, LegibilityRules::selectionFromBase, false};
}

// The selected row is plain to see and its text reads on it; disabled text
// reads on the window, the view and the buttons it is drawn on.
TEST_P(LegibleStyle, SelectionAndDisabledTextContrast)
{
    const FamilyStyle& family = GetParam();
    const ContrastRow row = contrastRowOf(family.name);
    const std::unique_ptr<OrvelStyle> style(family.create());
    const QPalette p = style->standardPalette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_GE(contrast(p.color(group, QPalette::HighlightedText), p.color(group, QPalette::Highlight)),
                  LegibilityRules::text);
        if (!row.publishedColours) {
            EXPECT_GE(contrast(p.color(group, QPalette::Highlight), p.color(group, QPalette::Base)),
                      row.selection);
        }
    }
    constexpr auto D = QPalette::Disabled;
    EXPECT_GE(contrast(p.color(D, QPalette::Text), p.color(D, QPalette::Base)), LegibilityRules::disabled);
    EXPECT_GE(contrast(p.color(D, QPalette::ButtonText), p.color(D, QPalette::Button)), LegibilityRules::disabled);
    if (!row.publishedColours) {
        EXPECT_GE(contrast(p.color(D, QPalette::WindowText), p.color(D, QPalette::Window)),
                  LegibilityRules::disabled);
    }
}

// The colours of the example style in docs/adding-a-style.md, as its line for
// the resource generator gives them: Window, Base, Text, accent, Highlight,
// HighlightedText and the disabled grey.
std::vector<QColor> styleGuideExampleColours()
{
    QFile guide(QString::fromStdString(Pentimor::Test::sourceDir() + "/docs/adding-a-style.md"));
    if (!guide.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(guide.readAll());
    const int start = text.indexOf(QLatin1String("Style(\""));
    const QString line = text.mid(start, text.indexOf(QLatin1String("```"), start) - start);
    std::vector<QColor> colours;
    const QRegularExpression triple(QStringLiteral("\\((\\d+), (\\d+), (\\d+)\\)"));
    for (auto match = triple.globalMatch(line); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        colours.emplace_back(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    return colours;
}

// The palette roles the guide's example gives: Window, Base, and its text
// colour as both Text and WindowText, as the resource generator writes them.
QPalette styleGuideExamplePalette(const std::vector<QColor>& colours)
{
    QPalette palette;
    palette.setColor(QPalette::Window, colours[0]);
    palette.setColor(QPalette::Base, colours[1]);
    palette.setColor(QPalette::Text, colours[2]);
    palette.setColor(QPalette::WindowText, colours[2]);
    return palette;
}

struct TextRow {
    const char* what;
    QPalette::ColorRole text;
    QPalette::ColorRole on;
};

// Text reads in views and on the window, active or inactive, in the palette.
void expectTextReadsOnBaseAndWindow(const QPalette& palette)
{
    const TextRow rows[] = {
        {"Text on Base", QPalette::Text, QPalette::Base},
        {"Text on Window", QPalette::Text, QPalette::Window},
        {"WindowText on Window", QPalette::WindowText, QPalette::Window},
    };
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const TextRow& row : rows) {
            const QColor text = palette.color(group, row.text);
            const QColor on = palette.color(group, row.on);
            EXPECT_GE(contrast(text, on), LegibilityRules::text)
                << (group == QPalette::Active ? "active: " : "inactive: ") << row.what << ", "
                << text.name().toStdString() << " on " << on.name().toStdString();
        }
    }
}

TEST_P(LegibleStyle, TextReadsOnBaseAndWindow)
{
    expectTextReadsOnBaseAndWindow(std::unique_ptr<OrvelStyle>(GetParam().create())->standardPalette());
}

// A style made by the guide's steps, with the guide's example colours, keeps
// the rules LegibleStyle and LegibleStates hold every style to, its text on
// Base and Window among them. The example is a modern style, whose lit
// menu-bar item is filled with Highlight and written in HighlightedText.
TEST(Legibility, StyleGuideExampleColoursKeepTheRules)
{
    const std::vector<QColor> colours = styleGuideExampleColours();
    ASSERT_EQ(colours.size(), 7U) << "the guide's Style(...) line for the generator";
    const QColor& window = colours[0];
    const QColor& base = colours[1];
    const QColor& highlight = colours[4];
    const QColor& highlightedText = colours[5];
    const QColor& disabledText = colours[6];
    EXPECT_GE(contrast(highlightedText, highlight), LegibilityRules::text);
    EXPECT_GE(contrast(highlight, base), LegibilityRules::selectionFromBase);
    EXPECT_GE(contrast(highlight, QColor(0, 0, 0)), LegibilityRules::litFillFromBlack);
    EXPECT_GE(contrast(disabledText, window), LegibilityRules::disabled);
    EXPECT_GE(contrast(disabledText, base), LegibilityRules::disabled);
    // The buttons of a grey style are mixes of Window and Base, so disabled
    // text on the same side of both keeps its contrast to the buttons too.
    EXPECT_EQ(relativeLuminance(disabledText) > relativeLuminance(window),
              relativeLuminance(disabledText) > relativeLuminance(base));
    expectTextReadsOnBaseAndWindow(styleGuideExamplePalette(colours));
}

QImage drawnHeader(const QStyle& style, QStyleOptionHeader option, const QString& text, const QFont& font)
{
    option.text = text;
    QImage image = canvas(option.rect.size());
    QPainter painter(&image);
    painter.setFont(font);
    style.drawControl(QStyle::CE_Header, &option, &painter, nullptr);
    return image;
}

// A header section as tall as the style makes it for its text shows the
// whole text, from the top of a capital to the bottom of a descender, above
// the section's lower border.
TEST_P(LegibleStyle, HeaderSectionShowsItsWholeTextAtScaleOne)
{
    const FamilyStyle& family = GetParam();
    auto* style = family.create();
    style->setScale(1.0);
    QApplication::setStyle(style);
    const QFont font = QApplication::font();
    const QString text = QStringLiteral("Angle");
    QStyleOptionHeader option;
    option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.position = QStyleOptionHeader::Middle;
    option.fontMetrics = QFontMetrics(font);
    option.text = text;
    const QSize size = style->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), nullptr);
    option.rect = QRect(0, 0, std::max(size.width(), 80), size.height());
    const QRect ink = differenceOf(drawnHeader(*style, option, text, font), drawnHeader(*style, option, {}, font));

    QImage free = canvas(QSize(200, 100));
    QPainter painter(&free);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(10, 60), text);
    painter.end();
    EXPECT_EQ(ink.height(), inkOf(free).height());
    EXPECT_GT(ink.top(), 1);
    EXPECT_LT(ink.bottom(), option.rect.bottom() - 2);
}

// A row header sized to its number leaves the number's label room for the
// whole number, also in the bold font of the current row.
TEST_P(LegibleStyle, RowNumberLabelHoldsItsNumber)
{
    const FamilyStyle& family = GetParam();
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << family.name << " @" << scale);
        auto* style = family.create();
        style->setScale(scale);
        QApplication::setStyle(style);
        QFont bold = QApplication::font();
        bold.setBold(true);
        QStyleOptionHeader option;
        option.state = QStyle::State_Enabled | QStyle::State_On;
        option.orientation = Qt::Vertical;
        option.position = QStyleOptionHeader::Middle;
        option.fontMetrics = QFontMetrics(bold);
        option.text = QStringLiteral("3");
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        const QSize size = style->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), nullptr);
        option.rect = QRect(QPoint(0, 0), size);
        const QRect label = style->subElementRect(QStyle::SE_HeaderLabel, &option, nullptr);
        EXPECT_GE(label.width(), option.fontMetrics.horizontalAdvance(option.text));
    }
}

struct ProgressRow {
    const char* what;
    Qt::Orientation orientation;
    bool inverted;
};

// The label's light text lies on the filled part and its dark text off it,
// also where a vertical or inverted label crosses the end of the fill.
TEST(Legibility, ProgressLabelColoursFollowTheFillUnderThem)
{
    const ProgressRow rows[] = {
        {"horizontal", Qt::Horizontal, false},
        {"horizontal inverted", Qt::Horizontal, true},
        {"vertical", Qt::Vertical, false},
        {"vertical inverted", Qt::Vertical, true},
    };
    const QColor text(255, 0, 0);
    const QColor bright(0, 255, 0);
    for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
        for (const double scale : {1.0, 2.0}) {
            const OrvelStyle* style = installLevel(level, scale);
            for (const ProgressRow& row : rows) {
                for (const int progress : {50, 60, 100}) {
                    SCOPED_TRACE(testing::Message()
                                 << levelName(level) << " @" << scale << " " << row.what << " " << progress);
                    QStyleOptionProgressBar o;
                    o.state = QStyle::State_Enabled;
                    o.orientation = row.orientation;
                    o.invertedAppearance = row.inverted;
                    o.minimum = 0;
                    o.maximum = 100;
                    o.progress = progress;
                    o.text = QStringLiteral("%1%").arg(progress);
                    o.textVisible = true;
                    const int thickness = int(18 * scale + 1);
                    const int length = int(110 * scale);
                    o.rect = row.orientation == Qt::Horizontal ? QRect(0, 0, length, thickness)
                                                               : QRect(0, 0, thickness, length);
                    o.palette.setColor(QPalette::Text, text);
                    o.palette.setColor(QPalette::BrightText, bright);
                    const QImage fill = drawnControl(*style, QStyle::CE_ProgressBarContents, o, nullptr,
                                                     o.rect.size());
                    const QImage label = drawnControl(*style, QStyle::CE_ProgressBarLabel, o, nullptr,
                                                      o.rect.size(), sharpFont(int(12 * scale)));
                    const QRect filled = inkOf(fill);
                    int brightPixels = 0;
                    for (int y = 0; y < label.height(); ++y) {
                        for (int x = 0; x < label.width(); ++x) {
                            const bool onFill = filled.contains(x, y);
                            const QColor pixel = label.pixelColor(x, y);
                            if (pixel == bright) {
                                ++brightPixels;
                                EXPECT_TRUE(onFill) << x << "," << y;
                            } else if (pixel == text) {
                                EXPECT_FALSE(onFill) << x << "," << y;
                            }
                        }
                    }
                    EXPECT_GT(brightPixels, 0);
                }
            }
        }
    }
}

struct IndicatorRow {
    const char* what;
    QToolButton::ToolButtonPopupMode mode;
    Qt::ToolButtonStyle buttonStyle;
};

QImage rendered(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(canvasColour);
    widget.render(&image);
    return image;
}

// A tool button that opens its menu from the whole button draws its menu
// indicator beside its label, never over it, at both scales, in the default
// font and in the library's own.
TEST(Legibility, ToolButtonMenuIndicatorKeepsOffTheLabel)
{
    const QFont initialFont = QApplication::font();
    const IndicatorRow rows[] = {
        {"delayed, text beside icon", QToolButton::DelayedPopup, Qt::ToolButtonTextBesideIcon},
        {"instant, text beside icon", QToolButton::InstantPopup, Qt::ToolButtonTextBesideIcon},
        {"delayed, text only", QToolButton::DelayedPopup, Qt::ToolButtonTextOnly},
        {"instant, text only", QToolButton::InstantPopup, Qt::ToolButtonTextOnly},
    };
    for (const QString& family : {initialFont.family(), QStringLiteral("Roboto")})
        for (const Level level : {Level::Classic, Level::Modern, Level::DarkShadow}) {
            for (const double scale : {1.0, 2.0}) {
                QApplication::setFont(QFont(family));
                installLevel(level, scale);
                for (const IndicatorRow& row : rows) {
                    SCOPED_TRACE(testing::Message() << family.toStdString() << ", " << levelName(level) << " @"
                                                    << scale << ", " << row.what);
                    QMenu menu;
                    menu.addAction(QStringLiteral("Item"));
                    QPixmap icon(16, 16);
                    icon.fill(Qt::darkGreen);
                    QToolButton button;
                    button.setText(QStringLiteral("Delayed"));
                    button.setIcon(QIcon(icon));
                    button.setToolButtonStyle(row.buttonStyle);
                    button.setPopupMode(row.mode);
                    button.setMenu(&menu);
                    button.setFixedSize(button.sizeHint());
                    const QImage withMenu = rendered(button);
                    button.setMenu(nullptr);
                    const QImage withoutMenu = rendered(button);
                    button.setText(QString());
                    const QImage withoutText = rendered(button);
                    const QRect indicator = differenceOf(withMenu, withoutMenu);
                    const QRect label = differenceOf(withoutMenu, withoutText);
                    ASSERT_FALSE(indicator.isNull());
                    ASSERT_FALSE(label.isNull());
                    EXPECT_FALSE(indicator.intersects(label))
                        << "indicator " << indicator.x() << "," << indicator.y() << " " << indicator.width() << "×"
                        << indicator.height() << ", label " << label.x() << "," << label.y() << " "
                        << label.width() << "×" << label.height();
                }
            }
        }
    QApplication::setFont(initialFont);
}

INSTANTIATE_TEST_SUITE_P(Family, LegibleStyle, ::testing::ValuesIn(familyStyles), familyStyleName);

}  // namespace
