#include "PlatformNoticeFilter.h"

#include <QString>

namespace Pentimor::StyleGallery {
namespace {

// Qt calls a message handler as a plain function, so the handler it replaced
// is kept where that function finds it.
QtMessageHandler& previousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

bool isUnsupportedWindowHintNotice(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg
        && (message == QLatin1String("This plugin does not support propagateSizeHints()")
            || message == QLatin1String("This plugin does not support raise()"));
}

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isUnsupportedWindowHintNotice(type, message))
        previousHandler()(type, context, message);
}

}  // namespace

PlatformNoticeFilter::PlatformNoticeFilter()
{
    previousHandler() = qInstallMessageHandler(&filterMessage);
}

PlatformNoticeFilter::~PlatformNoticeFilter()
{
    qInstallMessageHandler(previousHandler());
}

}  // namespace Pentimor::StyleGallery
