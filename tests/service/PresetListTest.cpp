/*
 * Checks the preset list and the XML preset loader. presetList() gives one cached vector with
 * Default first and the built-in presets after it. presetComboItems() joins "Custom" and the
 * preset names with '|'. load_presets() reads an XML file into presets sorted by name and logs one
 * critical line when the XML breaks, and buildPresetList() puts Default in front of what was
 * loaded. The fixture catches critical Qt messages so that tests can count the lines the loader
 * writes.
 */
#include "service/PresetList.h"
#include "PresetTable.h"
#include "service/LoadPresets.h"
#include "service/ParameterTable.h"
#include "service/SameSettings.h"
#include "tests/support/ScopedTestEnvironment.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace Pentimor {
namespace {

using Pentimor::Test::kBuiltinPresetTable;
using Pentimor::Test::ScopedTestEnvironment;

TEST(ServicePresetList, DefaultFirstThenTheBuiltinTableInNameOrder)
{
    const PresetVector& presets = presetList();
    // Default comes first, so the list has one entry more than the built-in table, and built-in
    // entry i sits at index i + 1.
    ASSERT_EQ(presets.size(), kBuiltinPresetTable.size() + 1);
    EXPECT_EQ(presets[0].name, "Default");
    EXPECT_EQ(presets[0].productTag, "");
    EXPECT_EQ(presets[0].settings, kDefaultParamSettings);
    for (std::size_t i = 0; i < kBuiltinPresetTable.size(); ++i) {
        SCOPED_TRACE(kBuiltinPresetTable[i].first);
        EXPECT_EQ(presets[i + 1].name, kBuiltinPresetTable[i].first);
        EXPECT_EQ(presets[i + 1].productTag, "PentimorVideo");
        EXPECT_EQ(presets[i + 1].settings, kBuiltinPresetTable[i].second);
    }
    // A second call returns the same object, so the list is built once and reused.
    EXPECT_EQ(&presetList(), &presets);
}

TEST(ServicePresetList, NoTwoPresetsAreEqualUnderPresetMatching)
{
    const PresetVector& presets = presetList();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // Each pair is checked once because j starts above i, so N presets give N(N-1)/2
        // comparisons, and a failure names both presets.
        for (std::size_t j = i + 1; j < presets.size(); ++j)
            EXPECT_FALSE(sameSettings(presets[i].settings, presets[j].settings))
                << presets[i].name << " / " << presets[j].name;
    }
}

TEST(ServicePresetList, ComboItemsAreCustomDefaultAndTheNames)
{
    const std::string items = presetComboItems(presetList());
    const QStringList parts = QString::fromStdString(items).split('|');
    // 37 items are "Custom", "Default" and the 35 built-in presets counted in the file test below.
    ASSERT_EQ(parts.size(), 37);
    EXPECT_EQ(parts[0], "Custom");
    EXPECT_EQ(parts[1], "Default");
    EXPECT_EQ(parts[2], "Abstract");
    EXPECT_EQ(parts[36], "Wide Strokes");
    // An empty list still gives the single item "Custom", with no separator.
    EXPECT_EQ(presetComboItems({}), "Custom");
}

// The presets file is written by resources/presets/generate_builtin.py from a
// list of its own; every preset in it lists the parameter table's rows (all but
// the preset selector) in table order, with the table's control types and names.
TEST(ServicePresetList, EveryBuiltinPresetListsTheParameterTable)
{
    // Maps the table's control types to the CT codes in the file: sliders to 8, group starts to
    // 11, and every other type to 12.
    const auto controlType = [](ParamType type) {
        return type == ParamType::Slider ? "8" : type == ParamType::StartGroup ? "11" : "12";
    };
    std::vector<std::string> expected;
    // The selector row is left out. A row without a source name is written as "-", the same way a
    // Param without a Name attribute is recorded below.
    for (const ParameterInfo& info : parameterTable()) {
        if (info.id != ParamPreset)
            expected.push_back(std::to_string(info.id) + " " + controlType(info.type) + " "
                               + (info.sourceName ? info.sourceName : "-"));
    }

    QFile file(":/presets/builtin");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int presets = 0;
    std::vector<std::string> listed;
    while (!xml.atEnd()) {
        xml.readNext();
        // The end of a Preset is handled before the start-element filter, because end elements
        // would otherwise be skipped; clearing then starts the next preset's list.
        if (xml.isEndElement() && xml.name() == QLatin1String("Preset")) {
            EXPECT_EQ(listed, expected) << "preset " << presets;
            listed.clear();
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("Preset"))
            ++presets;
        if (xml.name() == QLatin1String("Param")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString name = attributes.hasAttribute("Name") ? attributes.value("Name").toString() : "-";
            listed.push_back(attributes.value("Id").toString().toStdString() + " "
                             + attributes.value("CT").toString().toStdString() + " " + name.toStdString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // 35 presets: the 37 combo items less Custom and Default.
    EXPECT_EQ(presets, 35);
}

// One comparison case: slot is the setting raised by one, deformationAmount is set on both sides
// first, and equal is the expected result.
struct SameSettingsCase {
    const char* what;
    std::size_t slot;
    std::int32_t deformationAmount;
    bool equal;
};

TEST(ServiceSameSettings, ComparesDeformationDetailOnlyWhenDeformationIsOn)
{
    const SameSettingsCase cases[] = {
        {"detail, deformation off", slotOf(ParamDeformationDetail), 0, true},
        {"detail, deformation on", slotOf(ParamDeformationDetail), 5, false},
        {"random, deformation off", slotOf(ParamDeformationRandom), 0, false},
        {"random, deformation on", slotOf(ParamDeformationRandom), 5, false},
        {"region", slotOf(ParamRegion), 0, false},
        {"spread", slotOf(ParamSpreadStroke), 0, false},
        {"hue", slotOf(ParamStrokeHue), 0, false},
        {"luminance", slotOf(ParamStrokeLuminance), 0, false},
    };
    for (const SameSettingsCase& c : cases) {
        SCOPED_TRACE(c.what);
        ParamSettings a = kDefaultParamSettings;
        // Both sides share the deformation amount, so only the raised slot differs: with amount 0
        // a change to the detail slot is ignored, and with 5 it counts.
        a[slotOf(ParamDeformationAmount)] = c.deformationAmount;
        ParamSettings b = a;
        b[c.slot] += 1;
        EXPECT_EQ(sameSettings(a, b), c.equal);
        // Checked in both orders, so the comparison must be symmetric.
        EXPECT_EQ(sameSettings(b, a), c.equal);
    }
}

// Collects critical Qt messages for the length of one test and restores the previous handler in
// TearDown.
class ServicePresetFile : public ::testing::Test {
protected:
    static void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Only critical messages are kept, prefixed with their category, e.g. "default: ...".
        if (type == QtCriticalMsg)
            criticalLines.push_back(QString::fromLatin1(context.category) + ": " + text);
    }

    void SetUp() override
    {
        // The collected lines are static and shared by all tests, so they are emptied before each
        // one.
        criticalLines.clear();
        previous = qInstallMessageHandler(messageHandler);
    }
    void TearDown() override { qInstallMessageHandler(previous); }

    QString write(const std::string& text)
    {
        const std::string path = env.path("presets.xml");
        // The temporary stream closes at the end of this statement, so the text is flushed before
        // the path is handed to the loader.
        std::ofstream(path) << text;
        return QString::fromStdString(path);
    }

    static std::string presetXml(const std::string& name, const std::string& params)
    {
        return "<Preset Name=\"" + name + "\" P=\"PentimorVideo\">" + params + "</Preset>\n";
    }

    ScopedTestEnvironment env;
    QtMessageHandler previous = nullptr;
    // Static because the handler is a plain function pointer with no object to reach.
    static inline QStringList criticalLines;
};

TEST_F(ServicePresetFile, SyntaxErrorKeepsThePresetsBeforeItSortedWithOneCriticalLine)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PresetList>\n";
    // Presets are written from P9 down to P1, each setting Id 2 to its own number, so sorting
    // reverses the file order.
    for (int i = 9; i >= 1; --i)
        xml += presetXml("P" + std::to_string(i),
                         "<Param Id=\"2\" CT=\"8\" Value=\"" + std::to_string(i) + "\"/>");
    // The Param element is never closed, so reading fails at the closing Preset tag and only the
    // nine complete presets remain.
    xml += "<Preset Name=\"Broken\" P=\"PentimorVideo\"><Param Id=\"2\" Value=\"4\"></Preset>\n</PresetList>\n";

    const PresetVector presets = load_presets(write(xml));
    ASSERT_EQ(presets.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(presets[i].name, "P" + std::to_string(i + 1));
        // Id 2 fills the region slot, so after sorting P1 to P9 carry regions 1 to 9.
        EXPECT_EQ(presets[i].settings[slotOf(ParamRegion)], i + 1);
    }
    ASSERT_EQ(criticalLines.size(), 1);
    EXPECT_TRUE(criticalLines[0].startsWith("default: load_presets() - QXmlStreamReader return error: "))
        << criticalLines[0].toStdString();
}

TEST_F(ServicePresetFile, ValuesAreRoundedAndMissingOrForeignValuesKeepTheDefaults)
{
    // Among these values, 4.5 becomes 5 and -0.5 becomes -1, so halves round away from zero. 9999
    // is kept as sent, with no range applied when loading.
    const std::string params = "<Param Id=\"1\" CT=\"11\" Name=\"Image\"/>"
                               "<Param Id=\"2\" CT=\"8\" Value=\"4.5\"/>"
                               "<Param Id=\"3\" CT=\"8\" Value=\"-0.5\"/>"
                               "<Param Id=\"4\" CT=\"8\" Value=\"many\"/>"
                               "<Param Id=\"5\" CT=\"8\"/>"
                               "<Param Id=\"10\" CT=\"12\" Value=\"77\"/>"
                               "<Param Id=\"25\" CT=\"8\" Value=\"9999\"/>";
    const PresetVector presets = load_presets(write("<PresetList>" + presetXml("Only", params) + "</PresetList>"));
    ASSERT_EQ(presets.size(), 1u);
    ParamSettings expected = kDefaultParamSettings;
    expected[slotOf(ParamRegion)] = 5;
    expected[slotOf(ParamGradientLevel)] = -1;
    expected[slotOf(ParamFactor)] = 0;
    expected[slotOf(ParamDeformationRandom)] = 9999;
    EXPECT_EQ(presets[0].settings, expected);
    // None of these rows is worth a critical line.
    EXPECT_TRUE(criticalLines.isEmpty());
}

TEST_F(ServicePresetFile, NamesSortByUtf8BytesAndACutOffPresetIsDropped)
{
    // The last preset stops with no closing tags, so it is dropped, and the error it causes is the
    // one critical line.
    const std::string xml = "<PresetList>" + presetXml("\xC3\x89t\xC3\xA9", "") + presetXml("Zoo", "")
        + presetXml("Z", "") + "<Preset Name=\"Cut\" P=\"x\"><Param Id=\"2\" Value=\"3\"/>";
    const PresetVector presets = load_presets(write(xml));
    ASSERT_EQ(presets.size(), 3u);
    // By byte order "Z" comes before "Zoo" as its prefix, and the name whose first byte is above
    // 0x7F comes last.
    EXPECT_EQ(presets[0].name, "Z");
    EXPECT_EQ(presets[1].name, "Zoo");
    EXPECT_EQ(presets[2].name, "\xC3\x89t\xC3\xA9");
    EXPECT_EQ(criticalLines.size(), 1);
}

TEST_F(ServicePresetFile, AMissingFileGivesOnlyDefaultWithoutALogLine)
{
    // A missing file gives an empty vector, and buildPresetList still adds Default, which the
    // combo shows after Custom.
    EXPECT_TRUE(load_presets(QString::fromStdString(env.path("absent.xml"))).empty());
    const PresetVector presets = buildPresetList(QString::fromStdString(env.path("absent.xml")));
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0].name, "Default");
    EXPECT_EQ(presetComboItems(presets), "Custom|Default");
    EXPECT_TRUE(criticalLines.isEmpty());
}

}  // namespace
}  // namespace Pentimor
