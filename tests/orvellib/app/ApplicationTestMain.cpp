// Entry point of the test executables that need the application object.
#include "ApplicationTestMain.h"

#include "orvellib/app/OrvelApplication.h"
#include "orvellib/app/TranslationBaseName.h"
#include "orvellib/base/ProductIdentity.h"
#include "orvellib/settings/Locations.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no application object.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    Pentimor::Test::ScopedTestEnvironment environment;
    environment.set("LANGUAGE", std::string("de_DE"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       QString::fromStdString(environment.path("system")));
    {
        QSettings user(QSettings::UserScope, Orvel::organizationName(), Orvel::productDisplayName());
        QSettings system(QSettings::SystemScope, Orvel::organizationName(), Orvel::productDisplayName());
        prepareApplicationSettings(user, system);
    }

    Orvel::setTranslationBaseName("pentimor_for_ae");
    int noArguments = 0;
    OrvelApplication application(noArguments, nullptr);
    return RUN_ALL_TESTS();
}
