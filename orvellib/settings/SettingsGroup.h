#pragma once

#include "orvellib/settings/ISettings.h"

namespace Orvel {

// Removes every leading and then every trailing '/'.
QString trimSlashes(const QString& path);

// A read-only view of the settings that prefixes every key with a group path.
// Groups are made on the stack for one read and hold no cache.
class SettingsGroupRO {
public:
    SettingsGroupRO(ISettings* settings, const QString& groupPath);
    virtual ~SettingsGroupRO() = default;
    SettingsGroupRO(const SettingsGroupRO&) = default;
    SettingsGroupRO& operator=(const SettingsGroupRO&) = default;

    virtual bool isWritable() const;

    QString fullKey(const QString& key) const;
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;

protected:
    ISettings* settings_;

private:
    QString group_;
    QString prefix_;
    int arrayIndex_ = 0;
    bool arrayMode_ = false;
};

// The read-write view: writable as the store is, and able to set values.
class SettingsGroupRW : public SettingsGroupRO {
public:
    SettingsGroupRW(ISettings* settings, const QString& groupPath);

    bool isWritable() const override;
    void setValue(const QString& key, const QVariant& value);
};

}  // namespace Orvel
