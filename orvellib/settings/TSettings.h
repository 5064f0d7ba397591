/*
 * Adapts any store with the QSettings calls to ISettings by forwarding each call to a borrowed
 * pointer it never deletes. clear, setValue and remove raise a modified flag and sync lowers it,
 * so isModified reports writes made since the last sync; reads leave the flag alone.
 */
#pragma once

#include "orvellib/settings/ISettings.h"

namespace Orvel {

// ISettings over a borrowed store with the QSettings interface. Remembers
// whether anything changed since the last sync.
template <class Store>
class TSettings : public ISettings {
public:
    explicit TSettings(Store* store)
        : settings_(store)
    {
    }

    void clear() override
    {
        // Raised before the store call, so even clearing an empty store counts as a change.
        modified_ = true;
        settings_->clear();
    }
    void sync() override
    {
        settings_->sync();
        // Lowered only after the store's sync returns, whatever status the store reports
        // afterwards.
        modified_ = false;
    }
    QSettings::Status status() const override { return settings_->status(); }
    bool isWritable() const override { return settings_->isWritable(); }
    QString group() const override { return settings_->group(); }
    // Builds the whole key list just to test for emptiness.
    bool hasKeys() const override { return !allKeys().isEmpty(); }
    QStringList allKeys() const override { return settings_->allKeys(); }
    void setValue(const QString& key, const QVariant& value) override
    {
        modified_ = true;
        settings_->setValue(key, value);
    }
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const override
    {
        return settings_->value(key, defaultValue);
    }
    void remove(const QString& key) override
    {
        modified_ = true;
        settings_->remove(key);
    }
    bool contains(const QString& key) const override { return settings_->contains(key); }

    bool isModified() const { return modified_; }
    Store* store() const { return settings_; }

private:
    bool modified_ = false;
    Store* settings_;
};

}  // namespace Orvel
