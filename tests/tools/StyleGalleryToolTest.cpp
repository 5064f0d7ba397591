// The style gallery as a person runs it: sheets of real widgets written as
// PNGs, the same bytes on every run.
#include "tests/support/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace Pentimor::Test {
namespace {

// The result of one gallery run: its exit code, each non-empty line of standard output (the path
// of one sheet written), and all of standard error.
struct GalleryRun {
    int exitCode = -1;
    QStringList written;
    QString errors;
};

GalleryRun runGallery(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(STYLE_GALLERY_TOOL), arguments);
    // Waits with no time limit; both pipes are read only after the process has ended, from what
    // QProcess buffered.
    process.waitForFinished(-1);
    GalleryRun run;
    // A crash or kill gives -1, so it can never pass for the 0 or 2 the tests expect.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.written =
        QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Empty when the file cannot be opened, which is why callers check for emptiness before comparing
// two files.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares every third pixel of every third row with the top-left one: true for a blank sheet,
// false as soon as any sampled pixel differs. The image must have at least one pixel.
bool isUniform(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

TEST(StyleGalleryTool, WritesOneSheetPerStyleAndScaleTheSameOnEveryRun)
{
    ScopedTestEnvironment environment;
    const QString first = QString::fromStdString(environment.path("first"));
    // Styles and scales are given out of sorted order, 2 before 1, so the check below shows the
    // tool keeps the order given.
    const QStringList arguments = {QStringLiteral("--style"), QStringLiteral("OrvelStyle"),
                                   QStringLiteral("--style"), QStringLiteral("ModernStyle"),
                                   QStringLiteral("--scale"), QStringLiteral("2"),
                                   QStringLiteral("--scale"), QStringLiteral("1")};
    const GalleryRun run = runGallery(QStringList {QStringLiteral("--out"), first} + arguments);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The offscreen platform's notices about window hints are not shown.
    EXPECT_FALSE(run.errors.contains(QLatin1String("This plugin does not support"))) << run.errors.toStdString();
    // Sheets come out style by style in the order given, and within each style scale by scale,
    // also as given.
    const QStringList names = {QStringLiteral("OrvelStyle@2x.png"), QStringLiteral("OrvelStyle@1x.png"),
                               QStringLiteral("ModernStyle@2x.png"), QStringLiteral("ModernStyle@1x.png")};
    // Asserted first so the loop below never reads past the end of written.
    ASSERT_EQ(run.written.size(), names.size()) << run.written.join(QLatin1Char(' ')).toStdString();
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(run.written.at(i), QDir(first).filePath(names.at(i)));

    for (const char* style : {"OrvelStyle", "ModernStyle"}) {
        SCOPED_TRACE(style);
        const QImage large(QDir(first).filePath(QStringLiteral("%1@2x.png").arg(QLatin1String(style))));
        const QImage small(QDir(first).filePath(QStringLiteral("%1@1x.png").arg(QLatin1String(style))));
        ASSERT_FALSE(large.isNull());
        ASSERT_FALSE(small.isNull());
        // A sheet on which nothing was drawn would be a single colour.
        EXPECT_FALSE(isUniform(large));
        // Widgets, fonts and margins all grow with the scale, so the sheet
        // about doubles (a scale limited to the screen would leave it alike).
        EXPECT_GT(large.width(), small.width() * 3 / 2);
        // With integer arithmetic, a small sheet 400 pixels wide needs a large one wider than 600
        // and narrower than 1000.
        EXPECT_LT(large.width(), small.width() * 5 / 2);
        EXPECT_GT(large.height(), small.height() * 3 / 2);
        EXPECT_LT(large.height(), small.height() * 5 / 2);
    }

    // A second run into another folder, asking for scale 2 only, must give byte-identical files: a
    // sheet depends neither on the run nor on which other scales were drawn with it.
    const QString second = QString::fromStdString(environment.path("second"));
    const GalleryRun again =
        runGallery({QStringLiteral("--out"), second, QStringLiteral("--style"), QStringLiteral("OrvelStyle"),
                    QStringLiteral("--style"), QStringLiteral("ModernStyle"), QStringLiteral("--scale"),
                    QStringLiteral("2")});
    ASSERT_EQ(again.exitCode, 0) << again.errors.toStdString();
    for (const char* name : {"OrvelStyle@2x.png", "ModernStyle@2x.png"}) {
        const QByteArray bytes = contentsOf(QDir(second).filePath(QLatin1String(name)));
        // Without this check, two missing files would both read as empty and compare equal.
        EXPECT_FALSE(bytes.isEmpty()) << name;
        EXPECT_TRUE(bytes == contentsOf(QDir(first).filePath(QLatin1String(name))))
            << name << " differs between runs";
    }
}

TEST(StyleGalleryTool, RefusesWrongArgumentsWithoutWritingAnything)
{
    ScopedTestEnvironment environment;
    const QString out = QString::fromStdString(environment.path("out"));
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "--out DIR is required"},
        {{QStringLiteral("--out")}, "--out needs a value"},
        {{QStringLiteral("--out"), out, QStringLiteral("--style"), QStringLiteral("Fusion")},
         "unknown style: Fusion"},
        {{QStringLiteral("--out"), out, QStringLiteral("--scale"), QStringLiteral("1.5")}, "the scale is 1 or 2"},
        {{QStringLiteral("--out"), out, QStringLiteral("--scale")}, "--scale needs a value"},
        {{QStringLiteral("--out"), out, QStringLiteral("sheet.png")}, "unknown argument: sheet.png"},
        {{QStringLiteral("--out"), out, QStringLiteral("--sheets")}, "unknown option --sheets"},
    };
    // Every wrong line must exit with status 2, state its problem and the help hint on standard
    // error, print no sheet path, and leave the output folder unmade, even when --out was given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const GalleryRun run = runGallery(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.message))) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String("try 'style-gallery --help'"))) << run.errors.toStdString();
        EXPECT_TRUE(run.written.isEmpty());
        EXPECT_FALSE(QDir(out).exists());
    }
}

// Help and version answer as every tool's do, whatever else the line holds,
// and write nothing: help names each option with its default.
TEST(StyleGalleryTool, AnswersHelpAndVersion)
{
    ScopedTestEnvironment environment;
    const QString out = QString::fromStdString(environment.path("out"));
    // The line also holds a valid --out, yet help still answers and the folder stays unmade.
    for (const QString& help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const GalleryRun run = runGallery({QStringLiteral("--out"), out, help});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // Help goes to standard output, so it arrives among the written lines.
        const QString text = run.written.join(QLatin1Char('\n'));
        EXPECT_TRUE(text.startsWith(QLatin1String("usage: style-gallery [options] --out DIR")))
            << text.toStdString();
        for (const char* line : {"--out DIR", "--style NAME", "(default: every style)", "--scale 1|2",
                                 "(default: 1 and 2)", "-h, --help", "--version", "styles: OrvelStyle"})
            EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
        EXPECT_FALSE(QDir(out).exists());
    }
    // --version alone, with no --out, still succeeds and prints exactly one line.
    const GalleryRun version = runGallery({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.errors.toStdString();
    ASSERT_EQ(version.written.size(), 1);
    EXPECT_TRUE(version.written.front().startsWith(QLatin1String("style-gallery (Pentimor Video) ")))
        << version.written.front().toStdString();
}

}  // namespace
}  // namespace Pentimor::Test
