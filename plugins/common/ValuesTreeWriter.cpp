/*
 * Builds the values tree one "param" child at a time; current_ points at the child added last,
 * which put() fills and text() serialises with the rest.
 */
#include "plugins/common/ValuesTreeWriter.h"

#include "VRPC/PropertyTreeText.h"

namespace Pentimor::Plugins {

ValuesTreeWriter& ValuesTreeWriter::param(std::int32_t id)
{
    current_ = &root_.add_child("param", boost::property_tree::ptree());
    current_->put("id", id, Orvel::VRPC::classicTranslator<std::int32_t>());
    return *this;
}

ValuesTreeWriter& ValuesTreeWriter::put(const char* key, const std::string& text)
{
    if (current_)
        current_->put(key, text);
    return *this;
}

std::string ValuesTreeWriter::text() const
{
    return Orvel::VRPC::serialize(root_);
}

}  // namespace Pentimor::Plugins
