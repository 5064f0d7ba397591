#pragma once

#include <QtGlobal>

namespace Pentimor::StyleGallery {

// While it lives, drops the two notices Qt's offscreen platform gives for
// every widget window the gallery lays out ("This plugin does not support
// propagateSizeHints()" and "... raise()"): window hints an offscreen sheet
// has no use for. Every other message goes on to the handler installed
// before, so real warnings still show. One filter at a time.
class PlatformNoticeFilter {
public:
    PlatformNoticeFilter();
    ~PlatformNoticeFilter();
    PlatformNoticeFilter(const PlatformNoticeFilter&) = delete;
    PlatformNoticeFilter& operator=(const PlatformNoticeFilter&) = delete;
};

}  // namespace Pentimor::StyleGallery
