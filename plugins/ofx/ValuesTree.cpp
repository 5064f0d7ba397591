/*
 * Writes a map of parameter values as values-tree INFO text. The map iterates in ascending id, so
 * the children follow that order, and each value's kind picks which member is written.
 */
#include "plugins/ofx/ValuesTree.h"

#include "plugins/common/ValuesTreeWriter.h"

namespace Pentimor::OFX {

std::string valuesTreeText(const std::map<std::int32_t, ParamValue>& values)
{
    Plugins::ValuesTreeWriter writer;
    for (const auto& [id, value] : values) {
        writer.param(id);
        switch (value.kind) {
        case KindBoolean:
            writer.put("value", value.boolean);
            break;
        case KindIndex:
            writer.put("value", value.index);
            break;
        case KindColour:
            writer.put("value", value.colour);
            break;
        case KindDouble:
            writer.put("value", value.number);
            break;
        case KindText:
            writer.put("value", value.text);
            break;
        // A kind with no case here, such as 0 for a value that could not be read, leaves the child
        // with its id only.
        default:
            break;
        }
    }
    return writer.text();
}

}  // namespace Pentimor::OFX
