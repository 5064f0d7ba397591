// The drawing sweep reports each kind of fault a drawing can make, and
// nothing for a drawing that makes none.
#include "tests/orvellib/style/harness/InstalledStyle.h"
#include "tests/orvellib/style/harness/StyleSweep.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QStyleOptionSlider>

namespace {

using Draw = std::function<void(const QStyle&, const QStyleOption*, QPainter*, const QWidget*)>;

struct FaultCase {
    const char* name;
    Draw draw;
    // A part of the first fault line, or nullptr when no fault is expected.
    const char* expected;
};

// The option the fault targets expect: a slider, so that the sweep's
// treatment of complex options (the active sub-control) is exercised too.
SweepTarget target(const FaultCase& c)
{
    return {QString::fromLatin1(c.name), makeOption<QStyleOptionSlider>([](QStyleOptionSlider& o) {
                o.activeSubControls = QStyle::SC_SliderHandle;
            }),
            c.draw};
}

TEST(StyleSweepFaults, EachKindOfFaultIsReported)
{
    const FaultCase cases[] = {
        {"clean",
         [](const QStyle&, const QStyleOption*, QPainter* p, const QWidget*) {
             p->save();
             p->setPen(Qt::red);
             p->drawLine(0, 0, 5, 5);
             p->restore();
         },
         nullptr},
        {"pen left changed",
         [](const QStyle&, const QStyleOption*, QPainter* p, const QWidget*) { p->setPen(Qt::red); },
         "changed pen"},
        {"one restore too many",
         [](const QStyle&, const QStyleOption*, QPainter* p, const QWidget*) { p->restore(); }, "changed"},
        {"one save too many", [](const QStyle&, const QStyleOption*, QPainter* p, const QWidget*) { p->save(); },
         "QPainter::end"},
        {"option state changed",
         [](const QStyle&, const QStyleOption* o, QPainter*, const QWidget*) {
             const_cast<QStyleOption*>(o)->state ^= QStyle::State_Enabled;
         },
         "option changed"},
        {"painter warning",
         [](const QStyle&, const QStyleOption*, QPainter* p, const QWidget*) { QPainter second(p->device()); },
         "QPainter::"},
        {"only hovered or pressed options carry an active sub-control",
         [](const QStyle&, const QStyleOption* o, QPainter* p, const QWidget*) {
             // Drawing as if pressed whenever the option carries an active
             // sub-control although it is neither hovered nor pressed.
             const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(o);
             if (slider && slider->activeSubControls != QStyle::SC_None
                 && !(o->state & (QStyle::State_MouseOver | QStyle::State_Sunken)))
                 p->setOpacity(0.5);
         },
         nullptr},
    };
    auto* style = installStyle<Orvel::Style::OrvelStyle>();
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList faults = runStyleSweep(*style, {target(c)});
        if (!c.expected) {
            EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 3).join(QLatin1Char('\n')).toStdString();
            continue;
        }
        ASSERT_FALSE(faults.isEmpty());
        EXPECT_TRUE(faults.first().contains(QLatin1String(c.expected))) << faults.first().toStdString();
    }
    installQtStyle();
}

TEST(StyleSweepFaults, EveryDrawingIsNamedByItsStateScaleKindWidgetSizeAndDirection)
{
    auto* style = installStyle<Orvel::Style::OrvelStyle>();
    const FaultCase always = {
        "always", [](const QStyle&, const QStyleOption*, QPainter* p, const QWidget*) { p->setPen(Qt::red); },
        "changed pen"};
    const QStringList faults = runStyleSweep(*style, {target(always)});
    // 2 scales × 5 states × 2 option kinds × with and without a widget × 7 placements.
    EXPECT_EQ(faults.size(), 2 * 5 * 2 * 2 * 7);
    for (const char* part : {"always hover scale 2 own option widget 40x24 right to left",
                             "always pressed scale 1 plain option no widget -12x-9 left to right",
                             "always disabled scale 2 own option no widget 3x3 right to left"}) {
        EXPECT_EQ(faults.filter(QLatin1String(part)).size(), 1) << part;
    }
    installQtStyle();
}

}  // namespace
