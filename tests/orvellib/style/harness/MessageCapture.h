/*
 * Diverts Qt's log messages into a list while one object lives. The constructor installs a static
 * handler and records the object as the current capture, the handler appends each message to that
 * capture, and the destructor reinstalls the earlier handler and clears the current capture.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the Qt messages logged while it lives, instead of printing them.
class MessageCapture {
public:
    MessageCapture()
    {
        // The earlier handler is kept only so the destructor can put it back; while the capture
        // lives, messages are not passed on to it.
        previous_ = qInstallMessageHandler(&MessageCapture::handle);
        current() = this;
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const QStringList& messages() const { return messages_; }
    // Counts the messages that begin with the text, not those that merely contain it.
    int count(const QString& start) const
    {
        int n = 0;
        for (const QString& message : messages_)
            n += message.startsWith(start) ? 1 : 0;
        return n;
    }

private:
    static MessageCapture*& current()
    {
        static MessageCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (current())
            current()->messages_.append(message);
    }

    QtMessageHandler previous_;
    QStringList messages_;
};
