/*
 * Tests grouped settings over a real INI-file QSettings wrapped in TSettings. A group's full key
 * joins its group and key with their outer slashes trimmed. Group reads and writes reach the store
 * and survive a sync and reopen. A read-only group reports itself unwritable, while a read-write
 * group follows the store. The wrapper's modified flag is set by changes and cleared by sync. A
 * gmock ISettings stands in where a store must report itself unwritable.
 */
#include "orvellib/settings/SettingsGroup.h"
#include "orvellib/settings/TSettings.h"

#include "tests/support/ScopedTestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Mocks the ISettings methods so a test can make isWritable return false without needing an
// unwritable file.
class ReadOnlySettings : public Orvel::ISettings {
public:
    MOCK_METHOD(void, clear, (), (override));
    MOCK_METHOD(void, sync, (), (override));
    MOCK_METHOD(QSettings::Status, status, (), (const, override));
    MOCK_METHOD(bool, isWritable, (), (const, override));
    MOCK_METHOD(QString, group, (), (const, override));
    MOCK_METHOD(bool, hasKeys, (), (const, override));
    MOCK_METHOD(QStringList, allKeys, (), (const, override));
    MOCK_METHOD(void, setValue, (const QString&, const QVariant&), (override));
    MOCK_METHOD(QVariant, value, (const QString&, const QVariant&), (const, override));
    MOCK_METHOD(void, remove, (const QString&), (override));
    MOCK_METHOD(bool, contains, (const QString&), (const, override));
};

// Member order matters: environment comes first so its path exists before store opens a file
// there, and store precedes settings, which holds its address.
class SettingsGroupTest : public ::testing::Test {
protected:
    Pentimor::Test::ScopedTestEnvironment environment;
    QSettings store {QString::fromStdString(environment.path("settings.ini")), QSettings::IniFormat};
    Orvel::TSettings<QSettings> settings {&store};
};

TEST_F(SettingsGroupTest, FullKeysTrimSlashesAndPrefixTheGroup)
{
    struct Case {
        const char* group;
        const char* key;
        const char* fullKey;
    };
    // Trace: "//a/b//" trims to "a/b" and "//c//" to "c", joined as "a/b/c"; a group of only
    // slashes trims to empty, so the key stands alone with no leading slash.
    const Case cases[] = {
        {"/Preferences/", "ShowOldStyle", "Preferences/ShowOldStyle"},
        {"", "/Style/", "Style"},
        {"//a/b//", "//c//", "a/b/c"},
        {"///", "UIScale", "UIScale"},
    };
    for (const Case& c : cases) {
        const Orvel::SettingsGroupRO group(&settings, QString::fromLatin1(c.group));
        EXPECT_EQ(group.fullKey(QString::fromLatin1(c.key)), QString::fromLatin1(c.fullKey))
            << c.group << " " << c.key;
    }
    EXPECT_EQ(Orvel::trimSlashes(QStringLiteral("//x/y//")), QStringLiteral("x/y"));
}

TEST_F(SettingsGroupTest, GroupsReadAndWriteThroughTheStore)
{
    Orvel::SettingsGroupRW writer(&settings, QStringLiteral("/Preferences/"));
    writer.setValue(QStringLiteral("ShowOldStyle"), true);
    EXPECT_EQ(store.value(QStringLiteral("Preferences/ShowOldStyle")).toBool(), true);

    const Orvel::SettingsGroupRO reader(&settings, QStringLiteral("Preferences"));
    EXPECT_TRUE(reader.value(QStringLiteral("/ShowOldStyle")).toBool());
    // A missing key yields the default passed in, here 7.
    EXPECT_EQ(reader.value(QStringLiteral("Missing"), 7).toInt(), 7);

    // The sync writes the file before a second QSettings reads the same path.
    settings.sync();
    QSettings reopened(store.fileName(), QSettings::IniFormat);
    EXPECT_TRUE(reopened.value(QStringLiteral("Preferences/ShowOldStyle")).toBool());
}

TEST_F(SettingsGroupTest, OnlyReadWriteGroupsFollowTheStoresWritability)
{
    EXPECT_TRUE(settings.isWritable());
    EXPECT_FALSE(Orvel::SettingsGroupRO(&settings, QString()).isWritable());
    EXPECT_TRUE(Orvel::SettingsGroupRW(&settings, QString()).isWritable());

    ReadOnlySettings readOnly;
    ON_CALL(readOnly, isWritable()).WillByDefault(::testing::Return(false));
    // A read-write group asks the store, so an unwritable store makes the group unwritable.
    EXPECT_FALSE(Orvel::SettingsGroupRW(&readOnly, QString()).isWritable());
}

TEST_F(SettingsGroupTest, ChangesSetTheModifiedFlagAndSyncClearsIt)
{
    EXPECT_FALSE(settings.isModified());
    EXPECT_FALSE(settings.hasKeys());

    settings.setValue(QStringLiteral("Style"), QStringLiteral("ModernLightShadow"));
    EXPECT_TRUE(settings.isModified());
    EXPECT_TRUE(settings.hasKeys());
    settings.sync();
    EXPECT_FALSE(settings.isModified());

    EXPECT_EQ(settings.value(QStringLiteral("Style")).toString(), QStringLiteral("ModernLightShadow"));
    EXPECT_TRUE(settings.contains(QStringLiteral("Style")));
    EXPECT_EQ(settings.allKeys(), QStringList {QStringLiteral("Style")});
    EXPECT_FALSE(settings.isModified());

    settings.remove(QStringLiteral("Style"));
    EXPECT_TRUE(settings.isModified());
    settings.sync();
    // Clear sets the flag again even though the store held no keys after the remove and sync.
    settings.clear();
    EXPECT_TRUE(settings.isModified());
    EXPECT_FALSE(settings.hasKeys());
    EXPECT_EQ(settings.status(), QSettings::NoError);
}

}  // namespace
