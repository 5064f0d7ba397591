/*
 * Builds and caches the preset list and the matching selector item text. presetList loads the
 * built-in resource once. buildPresetList puts Default at index 0, so Default is selector value 2
 * and the second combo item.
 */
#include "service/PresetList.h"

#include "service/LoadPresets.h"

#include <QCoreApplication>

// The presets are compiled into this static library; their resource has to be
// registered by name before the first lookup.
static void registerPresetResource()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this call sits in a file-scope
    // function.
    Q_INIT_RESOURCE(service_presets);
}

namespace Pentimor {

const char* const kBuiltinPresetsPath = ":/presets/builtin";

PresetVector buildPresetList(const QString& path)
{
    PresetVector presets = load_presets(path);
    Preset defaultPreset;
    defaultPreset.name = QCoreApplication::translate("Preset", "Default").toStdString();
    // Inserted after load_presets has sorted the file's presets, so Default stays first even when
    // the file is empty or unreadable.
    presets.insert(presets.begin(), std::move(defaultPreset));
    return presets;
}

const PresetVector& presetList()
{
    static const PresetVector list = [] {
        registerPresetResource();
        return buildPresetList(QString::fromLatin1(kBuiltinPresetsPath));
    }();
    return list;
}

std::string presetComboItems(const PresetVector& presets)
{
    std::string items = QCoreApplication::translate("Preset", "Custom").toStdString();
    for (const Preset& preset : presets) {
        items += '|';
        items += QCoreApplication::translate("CTX:PresetsPentimorVideo", preset.name.c_str()).toStdString();
    }
    return items;
}

}  // namespace Pentimor
