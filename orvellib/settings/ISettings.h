/*
 * An abstract interface over the QSettings calls that settings code uses, so that callers such as
 * the settings groups work with any implementation. It holds no state. Its constructor and copy
 * operations are protected, so only derived classes can create or copy it, while deletion through
 * the interface goes through the virtual destructor.
 */
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Orvel {

// Key/value access to the application's settings for code that needs nothing
// else of QSettings.
class ISettings {
public:
    virtual ~ISettings() = default;
    virtual void clear() = 0;
    virtual void sync() = 0;
    virtual QSettings::Status status() const = 0;
    virtual bool isWritable() const = 0;
    virtual QString group() const = 0;
    virtual bool hasKeys() const = 0;
    virtual QStringList allKeys() const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool contains(const QString& key) const = 0;

protected:
    ISettings() = default;
    ISettings(const ISettings&) = default;
    ISettings& operator=(const ISettings&) = default;
};

}  // namespace Orvel
