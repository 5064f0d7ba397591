// The readers of "Standard.palette" and "Extended.palette" over small documents.
#include "orvellib/style/resources/PaletteReader.h"
#include "orvellib/style/resources/ExtendedColorId.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvel::Style;

namespace {

// Builds a complete palette document: the XML declaration, a doctype, the root element holding a
// comment, and then the given elements. Passing an empty doctype string leaves the document with
// none. Every test document carries the comment, so both readers must step over it.
QString document(const QString& elements, const QString& doctype = QStringLiteral("<!DOCTYPE palette>"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + doctype
        + QStringLiteral("\n<palette version=\"1.0\">\n<!-- comment -->\n") + elements
        + QStringLiteral("\n</palette>\n");
}

// Wraps the text in a stream reader and returns the palette read on top of start.
QPalette readStandard(const QString& text, const QPalette& start = QPalette())
{
    QXmlStreamReader reader(text);
    return readStandardPalette(reader, start);
}

// Wraps the text in a stream reader and returns start with the document's extended colours added
// or replaced.
ExtendedColorMap readExtended(const QString& text, const ExtendedColorMap& start = {})
{
    QXmlStreamReader reader(text);
    return readExtendedPalette(reader, start);
}

struct StandardCase {
    const char* element;
    QPalette::ColorRole role;
    QColor active, inactive, disabled;
};

class StandardColorTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(StandardColorTest, SetsTheRoleInEveryGroup)
{
    const StandardCase& c = GetParam();
    // Each group begins at (1, 1, 1). This tells a role the reader left alone apart from one it
    // set to black because an attribute was missing or empty.
    QPalette start;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        start.setColor(group, c.role, QColor(1, 1, 1));
    // The parameter's element text is placed inside the document's root element before reading.
    const QPalette palette = readStandard(document(QString::fromLatin1(c.element)), start);
    EXPECT_EQ(palette.color(QPalette::Active, c.role), c.active);
    EXPECT_EQ(palette.color(QPalette::Inactive, c.role), c.inactive);
    EXPECT_EQ(palette.color(QPalette::Disabled, c.role), c.disabled);
    // The role is also checked to be set as a solid brush, not only as a colour.
    EXPECT_EQ(palette.brush(QPalette::Active, c.role).style(), Qt::SolidPattern);
}

// Traced from the cases: "199;;199;199" gives (199, 199, 199), so empty fields are skipped.
// "1;2;3;4" gives an opaque (1, 2, 3). "10;20" pads to (10, 20, 0). "x;5;y" reads as (0, 5, 0).
// The name " Window " is trimmed, and a color nested in a group is still read.
INSTANTIATE_TEST_SUITE_P(
    Values, StandardColorTest,
    ::testing::Values(
        StandardCase {R"(<color name="Window" active="199;199;199;" inactive="199;;199;199" disabled="1;2;3;4"/>)",
                      QPalette::Window, QColor(199, 199, 199), QColor(199, 199, 199), QColor(1, 2, 3)},
        StandardCase {R"(<color name=" Window " active="10;20" inactive="" disabled="x;5;y"/>)", QPalette::Window,
                      QColor(10, 20, 0), QColor(0, 0, 0), QColor(0, 5, 0)},
        // Missing attributes read as black.
        StandardCase {R"(<group><color name="ToolTipBase" active="0;120;225"/></group>)", QPalette::ToolTipBase,
                      QColor(0, 120, 225), QColor(0, 0, 0), QColor(0, 0, 0)},
        // Role names are case-sensitive; an unknown name changes nothing.
        StandardCase {R"(<color name="window" active="5;5;5" inactive="5;5;5" disabled="5;5;5"/>)",
                      QPalette::Window, QColor(1, 1, 1), QColor(1, 1, 1), QColor(1, 1, 1)},
        // A later element for the same role wins.
        StandardCase {R"(<color name="Link" active="1;1;2" inactive="1;1;2" disabled="1;1;2"/>
                        <color name="Link" active="3;4;5" inactive="6;7;8" disabled="9;10;11"/>)",
                      QPalette::Link, QColor(3, 4, 5), QColor(6, 7, 8), QColor(9, 10, 11)}));

// One extended-colour case: the elements, the colour id to look up, whether that id should be
// stored, and the raw value expected.
struct ExtendedCase {
    const char* elements;
    int id;
    bool present;
    QRgb value;
};

class ExtendedColorTest : public ::testing::TestWithParam<ExtendedCase> {};

TEST_P(ExtendedColorTest, StoresValidColoursOnly)
{
    const ExtendedCase& c = GetParam();
    const ExtendedColorMap map = readExtended(document(QString::fromLatin1(c.elements)));
    ASSERT_EQ(map.contains(c.id), c.present);
    if (c.present) {
        EXPECT_EQ(map.value(c.id), c.value);
    }
}

// Exactly three or four fields make a colour; three fields give alpha 255, so "0;0;3;0" keeps
// alpha 0. Two or five fields are rejected without erasing an earlier valid entry. A later valid
// entry replaces an earlier one, and the id None is never stored.
INSTANTIATE_TEST_SUITE_P(
    Values, ExtendedColorTest,
    ::testing::Values(
        ExtendedCase {R"(<color name="TabBorder" active="81;81;91"/>)", TabBorder, true, qRgba(81, 81, 91, 255)},
        ExtendedCase {R"(<color name=" ShadowEffectColor " active="0;0;3;0"/>)", ShadowEffectColor, true,
                      qRgba(0, 0, 3, 0)},
        ExtendedCase {R"(<color name="TabBorder" active="1;2"/>)", TabBorder, false, 0},
        ExtendedCase {R"(<color name="TabBorder" active="1;2;3;4;5"/>)", TabBorder, false, 0},
        ExtendedCase {R"(<color name="TabBorder" active="1;2;3"/><color name="TabBorder" active="1;2"/>)",
                      TabBorder, true, qRgb(1, 2, 3)},
        ExtendedCase {R"(<color name="TabBorder" active="1;2;3"/><color name="TabBorder" active="4;5;6"/>)",
                      TabBorder, true, qRgb(4, 5, 6)},
        ExtendedCase {R"(<color name="None" active="1;2;3"/>)", None, false, 0},
        ExtendedCase {R"(<color name="tabborder" active="1;2;3"/>)", TabBorder, false, 0},
        ExtendedCase {R"(<color name="ViewportTilteScheme" active="7;8;9"/>)", ViewportTilteScheme, true,
                      qRgb(7, 8, 9)}));

// A name that is no colour id is skipped without an error, leaving the map empty.
TEST(ExtendedPaletteReader, SkipsNamesThatAreNotColourIds)
{
    const ExtendedColorMap map = readExtended(document(R"(<color name="TabTextColor" active="1;2;3"/>)"));
    EXPECT_TRUE(map.isEmpty());
}

// Entries in the start map survive unless the document names the same id.
TEST(ExtendedPaletteReader, StartsFromTheGivenMap)
{
    const ExtendedColorMap start {{WindowTitle, qRgb(9, 9, 9)}};
    const ExtendedColorMap map = readExtended(document(R"(<color name="TabBorder" active="1;2;3"/>)"), start);
    EXPECT_EQ(map.value(WindowTitle), qRgb(9, 9, 9));
    EXPECT_EQ(map.value(TabBorder), qRgb(1, 2, 3));
}

// The doctype is compared case-sensitively, so "Palette" is rejected as well as "colors". The
// extended reader's message is checked exactly; for the standard reader, only the exception type
// is checked.
TEST(PaletteReaders, RejectOtherDocumentTypes)
{
    for (const char* doctype : {"<!DOCTYPE Palette>", "<!DOCTYPE colors>"}) {
        const QString text = document(R"(<color name="TabBorder" active="1;2;3"/>)", QLatin1String(doctype));
        try {
            readExtended(text);
            FAIL() << doctype;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Type of document is not a palette");
        }
        EXPECT_THROW(readStandard(text), std::runtime_error);
    }
}

TEST(PaletteReaders, AcceptADocumentWithoutDocumentType)
{
    // An empty string makes document() emit no DOCTYPE line at all.
    const QString text = document(R"(<color name="TabBorder" active="1;2;3"/>)", QString());
    EXPECT_EQ(readExtended(text).value(TabBorder), qRgb(1, 2, 3));
}

// Both documents break off mid-element after a valid colour. The readers return start unchanged,
// so nothing read before the break is kept.
TEST(PaletteReaders, ReturnTheStartValueForMalformedDocuments)
{
    const QString broken = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE palette>\n<palette>\n"
        "<color name=\"TabBorder\" active=\"1;2;3\"/>\n<color name=\"Window\" active=\"5;5");
    const ExtendedColorMap start {{WindowTitle, qRgb(9, 9, 9)}};
    EXPECT_EQ(readExtended(broken, start), start);

    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Window, QColor(4, 4, 4));
    const QString brokenStandard = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE palette>\n<palette>\n"
        "<color name=\"Window\" active=\"1;2;3\" inactive=\"1;2;3\" disabled=\"1;2;3\"/>\n<colo");
    EXPECT_EQ(readStandard(brokenStandard, palette).color(QPalette::Active, QPalette::Window), QColor(4, 4, 4));
}

// The 129 ids run from 0 (None) to 128 (SliderRightColor), and each name maps back to its id. The
// odd spellings listed are the real names, and "TabTextColor" maps to None.
TEST(ExtendedColorNames, AreSpelledAsInThePaletteFiles)
{
    EXPECT_EQ(extendedColorCount, 129);
    EXPECT_EQ(extendedColorName(0), QStringLiteral("None"));
    EXPECT_EQ(extendedColorName(SliderRightColor), QStringLiteral("SliderRightColor"));
    EXPECT_EQ(SliderRightColor, 128);
    EXPECT_EQ(WindowTitle, 47);
    EXPECT_EQ(ShadowEffectColor, 85);
    for (int id = 0; id < extendedColorCount; ++id)
        EXPECT_EQ(extendedColorIdFromName(extendedColorName(id)), id) << id;
    for (const char* name : {"SepartingLines", "IndicatorArrowHidhlight", "TooLButtonBorder",
                             "ScrollAreaDelimeter", "NewDockPresetCheskedColor"})
        EXPECT_NE(extendedColorIdFromName(QLatin1String(name)), None) << name;
    EXPECT_EQ(extendedColorIdFromName(QStringLiteral("TabTextColor")), None);
}

}  // namespace
