// style-gallery: pictures of every standard widget kind in the styles of the
// family, one PNG sheet per style and scale. Runs without a display.
#include "GalleryOptions.h"
#include "GallerySheet.h"
#include "PlatformNoticeFilter.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <iostream>
#include <string>
#include <vector>

using namespace Pentimor::StyleGallery;

// The library's application pictures are compiled in; their init function
// lives at global scope.
static void registerGalleryResources()
{
    Q_INIT_RESOURCE(orvellib_app);
}

int main(int argc, char** argv)
{
    // The same pictures on every run: an offscreen screen, no cursor blinking.
    // The text is in the application font, as the render application shows it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the tool prints is the sheets it wrote and real warnings.
    const PlatformNoticeFilter noticeFilter;
    // Read before QApplication, which takes "--style NAME" for itself.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    registerGalleryResources();
    QApplication::setCursorFlashTime(0);

    GalleryOptions options;
    const auto take = [&options](const std::vector<std::string>& positionals) {
        finishGalleryOptions(options, positionals);
    };
    if (const auto done = Pentimor::HostSupport::readCommandLine(galleryCommandLine(options), arguments, take,
                                                                 std::cout, std::cerr))
        return *done;
    QTextStream out(stdout);
    QTextStream err(stderr);
    QDir folder(options.outDir);
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "style-gallery: cannot create " << options.outDir << '\n';
        return Pentimor::HostSupport::kExitFailure;
    }
    for (const QString& style : options.styles) {
        for (const int scale : options.scales) {
            const QString path = folder.filePath(gallerySheetFileName(style, scale));
            if (!renderGallerySheet(style, scale).save(path, "PNG")) {
                err << "style-gallery: cannot write " << path << '\n';
                return Pentimor::HostSupport::kExitFailure;
            }
            out << path << '\n';
            out.flush();
        }
    }
    return Pentimor::HostSupport::kExitSuccess;
}
