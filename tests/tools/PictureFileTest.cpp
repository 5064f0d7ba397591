// Reading picture files into frames: the pixels of a small picture, a frame
// written and read back, JPEG files whose stray bytes or missing end marker
// cost no pixel, and the refusal of a picture whose header states more pixels
// than one render message can carry, or no size at all, decided before
// anything is decoded, or whose data is damaged, decided at the first fault.

#include "tools/host-support/FrameImage.h"
#include "tools/host-support/ProcessStatus.h"

#include "tests/support/ScopedTestEnvironment.h"
#include "tests/tools/OrientedJpeg.h"
#include "tests/tools/TestPictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <unistd.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>

using namespace Pentimor::HostSupport;

namespace Pentimor::Test {
namespace {

// The row bytes one render message carries after its 40-byte header.
constexpr const char* kRowsLimit = "150568536";

std::uint32_t crc32(const char* data, int length)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (int index = 0; index < length; ++index) {
        crc ^= static_cast<std::uint8_t>(data[index]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(QByteArray& bytes, int offset, std::uint32_t value)
{
    for (int index = 0; index < 4; ++index)
        bytes[offset + index] = static_cast<char>(value >> (24 - 8 * index));
}

// A PNG file of 2 x 1 pixels, opaque red and half-transparent blue.
QByteArray smallPng()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 255, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The small PNG whose header states another size (its checksum mended), as
// a few hundred bytes can claim a picture of gigabytes.
QByteArray pngClaiming(std::uint32_t width, std::uint32_t height)
{
    QByteArray bytes = smallPng();
    constexpr int kHeaderType = 12;  // after the signature and the chunk length
    constexpr int kWidth = 16;
    constexpr int kHeight = 20;
    constexpr int kChecksum = 29;
    putBigEndian(bytes, kWidth, width);
    putBigEndian(bytes, kHeight, height);
    putBigEndian(bytes, kChecksum, crc32(bytes.constData() + kHeaderType, kChecksum - kHeaderType));
    return bytes;
}

QString writeFile(const ScopedTestEnvironment& environment, const char* name, const QByteArray& bytes)
{
    const QString path = QString::fromStdString(environment.path(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The same 2 x 1 pixels without alpha, opaque red and blue, as a PNG file
// of colour type RGB.
QByteArray opaquePng()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(PictureFile, SmallPictureBecomesARGBRows)
{
    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<std::uint8_t> pixels;
    } cases[] = {{"small.png", smallPng(), {255, 255, 0, 0, 128, 0, 0, 255}},
                 {"opaque.png", opaquePng(), {255, 255, 0, 0, 255, 0, 0, 255}}};
    ScopedTestEnvironment environment;
    for (const auto& testCase : cases) {
        const QString path = writeFile(environment, testCase.name, testCase.bytes);
        EXPECT_NO_THROW(checkPictureSize(path));
        const FrameImage frame = loadFrameImage(path);
        EXPECT_EQ(frame.width, 2) << testCase.name;
        EXPECT_EQ(frame.height, 1) << testCase.name;
        EXPECT_EQ(frame.pixels, testCase.pixels) << testCase.name;
    }
}

// Every channel keeps its own value and place through a written PNG file, also
// where the alpha is neither 0 nor 255: a hand-made frame, a single pixel, and
// noise too large to compress, whose data spans several chunks of the file.
TEST(PictureFile, WrittenFrameReadsBackTheSame)
{
    FrameImage handMade;
    handMade.width = 3;
    handMade.height = 2;
    handMade.pixels = {255, 10,  20,  30,  128, 40, 50, 60, 255, 255, 0,  1,
                       200, 130, 140, 150, 255, 0,  0,  0,  64,  33,  66, 99};
    const auto noise = [](int width, int height) {
        FrameImage frame;
        frame.width = width;
        frame.height = height;
        frame.pixels.resize(std::size_t(width) * height * 4);
        std::mt19937 engine(11);
        for (auto& byte : frame.pixels)
            byte = static_cast<std::uint8_t>(engine());
        return frame;
    };
    const struct {
        const char* name;
        FrameImage frame;
    } cases[] = {{"frame.png", handMade}, {"pixel.PNG", noise(1, 1)}, {"noise.png", noise(700, 450)}};
    ScopedTestEnvironment environment;
    for (const auto& testCase : cases) {
        const QString path = QString::fromStdString(environment.path(testCase.name));
        ASSERT_TRUE(saveFrameImage(testCase.frame, path)) << testCase.name;
        const FrameImage read = loadFrameImage(path);
        EXPECT_EQ(read.width, testCase.frame.width) << testCase.name;
        EXPECT_EQ(read.height, testCase.frame.height) << testCase.name;
        EXPECT_EQ(read.pixels, testCase.frame.pixels) << testCase.name;
    }
}

TEST(PictureFile, UnwritableFrameOrPathIsReported)
{
    ScopedTestEnvironment environment;
    FrameImage frame;
    frame.width = 2;
    frame.height = 2;
    frame.pixels.assign(16, 255);
    FrameImage shortFrame = frame;
    shortFrame.pixels.resize(12);
    const struct {
        const char* name;
        const FrameImage& frame;
    } cases[] = {{"missing/frame.png", frame},
                 {"missing/frame.bmp", frame},
                 {"short.png", shortFrame},
                 {"short.bmp", shortFrame}};
    for (const auto& testCase : cases) {
        EXPECT_FALSE(saveFrameImage(testCase.frame, QString::fromStdString(environment.path(testCase.name))))
            << testCase.name;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(environment.path(testCase.name)))) << testCase.name;
    }
}

// The output's extension gives the format of the file written.
TEST(PictureFile, OutputFormatFollowsTheExtension)
{
    ScopedTestEnvironment environment;
    FrameImage frame;
    frame.width = 4;
    frame.height = 3;
    frame.pixels.assign(48, 255);
    const struct {
        const char* name;
        QByteArray start;
    } cases[] = {{"a.png", QByteArray("\x89PNG")},
                 {"a.jpg", QByteArray("\xFF\xD8")},
                 {"a.JPEG", QByteArray("\xFF\xD8")},
                 {"a.tif", QByteArray("II*")},
                 {"a.tiff", QByteArray("II*")}};
    for (const auto& c : cases) {
        const std::string path = environment.path(c.name);
        writeFrameImage(frame, path);
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(file.readAll().startsWith(c.start)) << c.name;
        const FrameImage read = loadFrameImage(QString::fromStdString(path));
        EXPECT_EQ(read.width, 4) << c.name;
    }
}

// A photo stored sideways with an orientation tag is read upright, by its
// size alone as well as decoded.
TEST(PictureFile, OrientationTagIsApplied)
{
    ScopedTestEnvironment environment;
    QImage stored(24, 16, QImage::Format_RGB32);
    stored.fill(Qt::white);
    // A dark block in the stored picture's bottom-left corner.
    for (int y = 10; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            stored.setPixel(x, y, qRgb(0, 0, 0));
    const QString path = writeFile(environment, "phone.jpg", jpegWithOrientation(stored, 6));
    EXPECT_EQ(checkPictureSize(path), QSize(16, 24));
    const FrameImage upright = loadFrameImage(path);
    ASSERT_EQ(upright.width, 16);
    ASSERT_EQ(upright.height, 24);
    // Turned clockwise, the stored bottom-left corner is the top-left one.
    const auto red = [&](int x, int y) { return upright.pixels[(std::size_t(y) * 16 + x) * 4 + 1]; };
    EXPECT_LT(red(1, 1), 64);
    EXPECT_GT(red(14, 22), 192);
}

// The JPEG file with `bytes` inserted before the first `marker`.
QByteArray withBytesBefore(QByteArray jpeg, const char* marker, const QByteArray& bytes)
{
    return jpeg.insert(jpeg.indexOf(marker), bytes);
}

QByteArray withBytesBeforeTheEndMarker(QByteArray jpeg, const QByteArray& bytes)
{
    return jpeg.insert(jpeg.size() - 2, bytes);
}

QByteArray withoutTheEndMarker(QByteArray jpeg)
{
    jpeg.chop(2);
    return jpeg;
}

// The file up to its last scan, which never comes.
QByteArray cutBeforeTheLastScan(const QByteArray& jpeg)
{
    return jpeg.left(jpeg.lastIndexOf("\xFF\xDA"));
}

// The file with the last `count` bytes of its data zeroed, as a disk wipes
// them; the end marker stays.
QByteArray withAWipedEnd(QByteArray jpeg, int count)
{
    return jpeg.replace(jpeg.size() - 2 - count, count, QByteArray(count, '\0'));
}

QByteArray baselineJpeg()
{
    return jpegOf(patternedPicture());
}

QByteArray progressiveJpeg()
{
    return jpegOf(patternedPicture(), true);
}

// A JPEG file whose every pixel decodes from its own data, and the clean file
// it was made from.
struct WholeJpeg {
    const char* name;
    QByteArray clean;
    QByteArray bytes;
};

std::ostream& operator<<(std::ostream& out, const WholeJpeg& testCase)
{
    return out << testCase.name;
}

class WholeJpegFile : public ::testing::TestWithParam<WholeJpeg> {};

// Stray bytes around the data and a missing end marker after the last scan
// are no damage: the picture is read with the clean file's pixels.
TEST_P(WholeJpegFile, IsReadAsTheCleanFile)
{
    ScopedTestEnvironment environment;
    const QString clean = writeFile(environment, "clean.jpg", GetParam().clean);
    const QString path = writeFile(environment, "picture.jpg", GetParam().bytes);
    EXPECT_EQ(checkPictureSize(path), QSize(160, 120));
    FrameImage read;
    ASSERT_NO_THROW(read = loadFrameImage(path));
    const FrameImage expected = loadFrameImage(clean);
    EXPECT_EQ(read.width, expected.width);
    EXPECT_EQ(read.height, expected.height);
    EXPECT_TRUE(read.pixels == expected.pixels) << "the pixels differ from the clean file's";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeJpegFile,
    // Four zero bytes, of which libjpeg reads some ahead for the last codes
    // and skips the rest.
    ::testing::Values(WholeJpeg {"ZerosBeforeTheEndMarker", progressiveJpeg(),
                                 withBytesBeforeTheEndMarker(progressiveJpeg(), QByteArray(4, '\0'))},
                      WholeJpeg {"StrayBytesBetweenHeaderSegments", baselineJpeg(),
                                 withBytesBefore(baselineJpeg(), "\xFF\xC0", QByteArray("\x12\x34"))},
                      WholeJpeg {"NoEndMarker", baselineJpeg(), withoutTheEndMarker(baselineJpeg())},
                      WholeJpeg {"ProgressiveNoEndMarker", progressiveJpeg(),
                                 withoutTheEndMarker(progressiveJpeg())}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedPicture {
    const char* name;
    QByteArray bytes;
    std::vector<std::string> messageParts;
    // Whether its header refuses it; else only its data does, when it is read.
    bool refusedByItsHeader = true;
};

std::ostream& operator<<(std::ostream& out, const RefusedPicture& testCase)
{
    return out << testCase.name;
}

class PictureRefusal : public ::testing::TestWithParam<RefusedPicture> {};

// The most the peak memory of the process may grow while a picture is
// refused, far below what a picture of the sizes stated here takes.
constexpr long long kMostMemoryKiB = 32 * 1024;

TEST_P(PictureRefusal, NamesTheFileAndWhatIsWrong)
{
    ScopedTestEnvironment environment;
    // A picture read first loads Qt's format plug-ins.
    loadFrameImage(writeFile(environment, "whole.jpg", baselineJpeg()));
    const long long peakBefore = processStatusField(::getpid(), "VmHWM").value_or(0);
    const QString path = writeFile(environment, "picture.png", GetParam().bytes);
    std::vector<std::function<void()>> reads = {[&] { loadFrameImage(path); }};
    if (GetParam().refusedByItsHeader)
        reads.emplace_back([&] { checkPictureSize(path); });
    else
        EXPECT_NO_THROW(checkPictureSize(path)) << "its header is whole";
    for (const auto& read : reads) {
        try {
            read();
            FAIL() << "the picture was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(path.toStdString() + ": "));
            for (const std::string& part : GetParam().messageParts)
                EXPECT_THAT(error.what(), ::testing::HasSubstr(part));
        }
    }
    // Refused before decoding, or at the first fault of its data: the size
    // the picture states is never decoded.
    EXPECT_LT(processStatusField(::getpid(), "VmHWM").value_or(0) - peakBefore, kMostMemoryKiB);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureRefusal,
    ::testing::Values(RefusedPicture {"ClaimsGigabytes",
                                      pngClaiming(65500, 65500),
                                      {"a picture of 65500 x 65500 pixels needs 17161000000 bytes", kRowsLimit}},
                      // 37,644,360 pixels: 8,904 bytes of rows more than one message carries.
                      RefusedPicture {"JustAboveTheLimit", pngClaiming(6136, 6135), {"6136 x 6135", kRowsLimit}},
                      RefusedPicture {"NotAPicture", QByteArray("no picture at all"), {"cannot read "}},
                      // The signature whole, the header that states the size cut short.
                      RefusedPicture {"HeaderCut",
                                      smallPng().left(20),
                                      {"cannot read ", ": its header is damaged or incomplete"}},
                      // The whole picture's coefficients would take over 100 MB.
                      RefusedPicture {"ProgressiveClaimsALargeSize",
                                      jpegClaiming(progressiveJpeg(), 6000, 6000),
                                      {"cannot read ",
                                       ": its data is damaged or ends early (Corrupt JPEG data: premature end of "
                                       "data segment)"},
                                      false},
                      RefusedPicture {"ProgressiveCutBetweenScans",
                                      cutBeforeTheLastScan(progressiveJpeg()),
                                      {": its data is damaged or ends early (Premature end of JPEG file)"},
                                      false},
                      // The last 12 bytes of data zeroed: the library reads some
                      // of them ahead for the last codes and skips the rest, a
                      // run of zeros longer than a writer pads with.
                      RefusedPicture {"WipedEnd",
                                      withAWipedEnd(baselineJpeg(), 12),
                                      {": its data is damaged or ends early (Corrupt JPEG data: ",
                                       "extraneous bytes before marker 0xd9)"},
                                      false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pentimor::Test
