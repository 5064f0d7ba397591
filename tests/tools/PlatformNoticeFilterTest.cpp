// The gallery's filter of the offscreen platform's notices: only the two
// notices about window hints are dropped, everything else is passed on.
#include "tools/style-gallery/PlatformNoticeFilter.h"

#include "tests/orvellib/style/harness/MessageCapture.h"

#include <gtest/gtest.h>

#include <QStringList>

using Pentimor::StyleGallery::PlatformNoticeFilter;

TEST(PlatformNoticeFilter, DropsOnlyTheNoticesAboutUnsupportedWindowHints)
{
    // The capture exists before the filter and outlives it, so it records what the filter passes
    // on and what is logged after the filter is gone.
    MessageCapture capture;
    {
        const PlatformNoticeFilter filter;
        qWarning("This plugin does not support propagateSizeHints()");
        qWarning("This plugin does not support raise()");
        // lower() reads like the dropped notices but is not one of them, so it passes.
        qWarning("This plugin does not support lower()");
        qWarning("QPainter::begin: Paint device returned engine == 0, type: 3");
        // The same raise() text at info level passes, so the filter drops these notices only as
        // warnings.
        qInfo("This plugin does not support raise()");
    }
    // Once the filter's scope has ended, the raise() warning reaches the capture again.
    qWarning("This plugin does not support raise()");
    EXPECT_EQ(capture.messages(),
              QStringList({QStringLiteral("This plugin does not support lower()"),
                           QStringLiteral("QPainter::begin: Paint device returned engine == 0, type: 3"),
                           QStringLiteral("This plugin does not support raise()"),
                           QStringLiteral("This plugin does not support raise()")}));
}
