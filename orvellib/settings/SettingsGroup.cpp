/*
 * Settings views that prefix every key with a group path before passing it to an ISettings they do
 * not own. SettingsGroupRO only reads and reports itself as not writable. SettingsGroupRW adds
 * writing and takes its writability from the underlying settings. Both build keys through fullKey
 * as "<group>/[<index>/]<key>".
 */
#include "orvellib/settings/SettingsGroup.h"

namespace Orvel {

// Only leading and trailing '/' are stripped: "//a/b//" gives "a/b", and a string of slashes gives
// "".
QString trimSlashes(const QString& path)
{
    int begin = 0;
    int end = path.size();
    while (begin < end && path.at(begin) == QLatin1Char('/'))
        ++begin;
    while (end > begin && path.at(end - 1) == QLatin1Char('/'))
        --end;
    return path.mid(begin, end - begin);
}

SettingsGroupRO::SettingsGroupRO(ISettings* settings, const QString& groupPath)
    : settings_(settings)
    , group_(trimSlashes(groupPath))
    , prefix_(group_.isEmpty() ? QString() : group_ + QLatin1Char('/'))
{
}

bool SettingsGroupRO::isWritable() const
{
    return false;
}

QString SettingsGroupRO::fullKey(const QString& key) const
{
    QString result = prefix_;
    // Index 0 adds no segment, so the first element's keys sit directly under the group. Example:
    // group "g", index 2, key "/k" gives "g/2/k".
    if (arrayMode_ && arrayIndex_ > 0)
        result += QString::number(arrayIndex_) + QLatin1Char('/');
    return result + trimSlashes(key);
}

QVariant SettingsGroupRO::value(const QString& key, const QVariant& defaultValue) const
{
    return settings_->value(fullKey(key), defaultValue);
}

SettingsGroupRW::SettingsGroupRW(ISettings* settings, const QString& groupPath)
    : SettingsGroupRO(settings, groupPath)
{
}

bool SettingsGroupRW::isWritable() const
{
    return settings_->isWritable();
}

void SettingsGroupRW::setValue(const QString& key, const QVariant& value)
{
    settings_->setValue(fullKey(key), value);
}

}  // namespace Orvel
