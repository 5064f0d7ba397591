// combo_popup_bench: how long a combo box takes to open its popup list of
// many items, in every style a user may choose and in Qt's Fusion, at UI
// scales 1 and 2, for a plain box (a menu-like list) and an editable one (a
// plain list). Each box is opened once (its list laid out for the first
// time) and then re-opened; the figures are the first opening and the median
// re-opening, and each style's ratio to Fusion's figure of the same kind and
// scale with the budget of twice Fusion's time plus 20 ms. Each box is laid
// out (polished and sized for its items) before it is timed, as a window
// lays it out; the first opening makes and lays out its list.
//
// combo_popup_bench [--items N] [--reopen N]
//
// The platform is Qt's offscreen one unless QT_QPA_PLATFORM names another.

#include "orvellib/style/OrvelStyle.h"
#include "orvellib/style/StyleSelection.h"
#include "orvellib/style/StyleTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStringList>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Options {
    int items = 10000;
    int reopen = 5;
};

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--items") && hasValue)
            options.items = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--reopen") && hasValue)
            options.reopen = std::atoi(argv[++i]);
        else
            return false;
    }
    return options.items > 0 && options.reopen > 0;
}

// Item texts of many lengths and letters, the same in every run.
QStringList itemTexts(int count)
{
    static const char* const words[] = {"Oil",   "canvas", "Scumble", "Impasto", "glazing", "Wash",
                                        "Brush", "length", "Sfumato", "jiffy",   "Ivory",   "MMMM"};
    constexpr int wordCount = int(sizeof words / sizeof *words);
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString text = QString::number(i);
        for (int w = 0; w <= i % 5; ++w)
            text += QLatin1Char(' ') + QLatin1String(words[(i * 7 + w * 3) % wordCount]);
        texts << text;
    }
    return texts;
}

struct Timing {
    double first = 0;
    double reopen = 0;
};

double openAndClose(QComboBox& box)
{
    QElapsedTimer timer;
    timer.start();
    box.showPopup();
    QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    box.hidePopup();
    QCoreApplication::processEvents();
    return ms;
}

Timing timeBox(const QStringList& texts, bool editable, int reopen)
{
    QComboBox box;
    box.setEditable(editable);
    box.addItems(texts);
    // Laid out as a window lays it out: polished, then sized for its items.
    box.ensurePolished();
    box.resize(box.sizeHint());
    box.show();
    QCoreApplication::processEvents();
    Timing timing;
    timing.first = openAndClose(box);
    std::vector<double> again;
    for (int i = 0; i < reopen; ++i)
        again.push_back(openAndClose(box));
    std::sort(again.begin(), again.end());
    timing.reopen = again[again.size() / 2];
    return timing;
}

struct Row {
    std::string style;
    double scale;
    bool editable;
    Timing timing;
};

// Installs a style of the family at the scale, as the application does.
void installFamilyStyle(const char* name, double scale)
{
    QStyle* style = Orvel::Style::createStyle(QLatin1String(name));
    if (auto* family = qobject_cast<Orvel::Style::OrvelStyle*>(style))
        family->setScale(scale);
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
}

void printRow(const Row& row, const Timing& fusion)
{
    const auto ratio = [](double mine, double theirs) { return theirs > 0 ? mine / theirs : 0.0; };
    const auto within = [](double mine, double theirs) { return mine <= 2 * theirs + 20 ? "within" : "OVER"; };
    std::printf("%-18s %4.2g  %-8s  first %8.1f ms (x%5.1f, %s)  re-open %8.1f ms (x%5.1f, %s)\n",
                row.style.c_str(), row.scale, row.editable ? "editable" : "plain", row.timing.first,
                ratio(row.timing.first, fusion.first), within(row.timing.first, fusion.first), row.timing.reopen,
                ratio(row.timing.reopen, fusion.reopen), within(row.timing.reopen, fusion.reopen));
}

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: combo_popup_bench [--items N] [--reopen N]\n");
        return 2;
    }
    const QStringList texts = itemTexts(options.items);
    std::printf("%d items, first opening and median of %d re-openings; budget: 2 x Fusion + 20 ms\n",
                options.items, options.reopen);
    for (const double scale : {1.0, 2.0}) {
        std::vector<Row> rows;
        QFont scaledFont;
        for (const Orvel::Style::StyleRow& styleRow : Orvel::Style::styleRows()) {
            if (!styleRow.choosable)
                continue;
            installFamilyStyle(styleRow.name, scale);
            scaledFont = QApplication::font();
            for (const bool editable : {false, true})
                rows.push_back({styleRow.name, scale, editable, timeBox(texts, editable, options.reopen)});
        }
        // Fusion with the font the family's styles gave the application at
        // this scale, so that both measure the same texts.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setFont(scaledFont);
        std::map<bool, Timing> fusion;
        for (const bool editable : {false, true}) {
            fusion[editable] = timeBox(texts, editable, options.reopen);
            printRow({"Fusion", scale, editable, fusion[editable]}, fusion[editable]);
        }
        for (const Row& row : rows)
            printRow(row, fusion[row.editable]);
    }
    return 0;
}
