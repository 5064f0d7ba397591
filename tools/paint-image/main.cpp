// paint-image <input> <output> [width height]
// Paints a picture with the "Default" sliders of the effect and writes the
// result. With a size, the picture is first resampled to it.

#include "tools/host-support/FrameImage.h"

#include "filter/FilterCore.h"
#include "service/FilterSettingsMapping.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// Widest or highest frame the filter's 32-bit row byte count can describe.
constexpr int kMaxFrameSide = std::numeric_limits<std::int32_t>::max() / 4;

void silenceFilterLog(QtMsgType, const QMessageLogContext &, const QString &) {}

// A frame side from the command line: a whole number from 1 to kMaxFrameSide,
// else 0.
int frameSide(const char *text)
{
    bool ok = false;
    const int side = QByteArray(text).toInt(&ok);
    return ok && side > 0 && side <= kMaxFrameSide ? side : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s <input> <output> [width height]\n", argv[0]);
        return 2;
    }
    qInstallMessageHandler(&silenceFilterLog);
    FrameImage frame;
    try {
        frame = loadFrameImage(QString::fromLocal8Bit(argv[1]));
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    const int width = argc == 5 ? frameSide(argv[3]) : frame.width;
    const int height = argc == 5 ? frameSide(argv[4]) : frame.height;
    if (width == 0 || height == 0) {
        std::fprintf(stderr, "the size must be whole numbers from 1 to %d\n", kMaxFrameSide);
        return 2;
    }
    try {
        if (argc == 5)
            frame = resampleFrame(frame, width, height);
        const FilterSettings settings =
            Pentimor::mapFilterSettings(Pentimor::kDefaultParamSettings);
        const std::int32_t dims[2] = {frame.width, frame.height};
        FilterCore(dims, frame.pixels.data(), frame.width * 4, frame.pixels.data(),
                   frame.width * 4, 0, &settings);
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "not enough memory to paint %d x %d pixels\n", width, height);
        return 1;
    }
    if (!saveFrameImage(frame, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s\n", argv[2]);
    return 0;
}
