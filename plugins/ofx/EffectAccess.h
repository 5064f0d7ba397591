#pragma once

#include "plugins/ofx/HostSuites.h"
#include "plugins/ofx/PropertySet.h"

#include <optional>

namespace Pentimor::OFX {

// An image fetched from one of the effect's clips, released on every path.
class FetchedImage {
public:
    FetchedImage(const HostSuites& suites, OfxImageEffectHandle effect, const char* clipName, OfxTime time);
    ~FetchedImage();
    FetchedImage(const FetchedImage&) = delete;
    FetchedImage& operator=(const FetchedImage&) = delete;

    bool fetched() const { return image_ != nullptr; }
    PropertySet properties() const { return suites_.properties(image_); }

private:
    HostSuites suites_;
    OfxPropertySetHandle image_ = nullptr;
};

}  // namespace Pentimor::OFX
