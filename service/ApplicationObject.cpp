/*
 * Owns the one OrvelApplication in a function-local static, created on demand and deleted on
 * request.
 */
#include "service/ApplicationObject.h"

#include "orvellib/app/OrvelApplication.h"
#include "orvellib/app/TranslationBaseName.h"
#include "orvellib/log/Logger.h"

#include <memory>

namespace Pentimor {

namespace {

constexpr char kTranslationBaseName[] = "pentimor_for_ae";

std::unique_ptr<OrvelApplication>& applicationObject()
{
    static std::unique_ptr<OrvelApplication> application;
    return application;
}

}  // namespace

void createApplication()
{
    std::unique_ptr<OrvelApplication>& application = applicationObject();
    // A second call keeps the existing object, so the logger and translation setup run only once.
    if (application)
        return;
    Orvel::initLogger();
    Orvel::setTranslationBaseName(kTranslationBaseName);
    // Qt keeps a reference to the argument count for the object's lifetime.
    static int noArguments = 0;
    application = std::make_unique<OrvelApplication>(noArguments, nullptr);
    QCoreApplication::processEvents();
}

void destroyApplication()
{
    // Resetting leaves the slot empty, so a later createApplication builds a fresh object.
    applicationObject().reset();
}

}  // namespace Pentimor
