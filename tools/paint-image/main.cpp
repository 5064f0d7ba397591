// paint-image <input> <output> [width height]
// Paints a picture with the "Default" sliders of the effect and writes the
// result. With a size, the picture is first resampled to it.

#include "FrameImage.h"

#include "filter/FilterCore.h"
#include "service/FilterSettingsMapping.h"


#include <cstdio>
#include <cstdlib>

namespace {

void silenceFilterLog(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s <input> <output> [width height]\n", argv[0]);
        return 2;
    }
    qInstallMessageHandler(&silenceFilterLog);
    FrameImage frame = loadFrameImage(QString::fromLocal8Bit(argv[1]));
    if (frame.pixels.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    if (argc == 5) {
        const int width = std::atoi(argv[3]);
        const int height = std::atoi(argv[4]);
        if (width <= 0 || height <= 0) {
            std::fprintf(stderr, "the size must be positive\n");
            return 2;
        }
        frame = resampleFrame(frame, width, height);
    }
    const FilterSettings settings = Pentimor::mapFilterSettings(Pentimor::kDefaultParamSettings);
    const std::int32_t dims[2] = {frame.width, frame.height};
    FilterCore(dims, frame.pixels.data(), frame.width * 4, frame.pixels.data(), frame.width * 4, 0,
               &settings);
    if (!saveFrameImage(frame, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s\n", argv[2]);
    return 0;
}
