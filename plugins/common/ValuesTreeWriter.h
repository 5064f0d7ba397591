#pragma once

#include "VRPC/ClassicNumberText.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>

namespace Pentimor::Plugins {

// Writes a parameter values tree: one "param" child per parameter, starting
// with its "id", then the keys the writer adds, in that order. Every number
// and boolean goes through the classic locale.
class ValuesTreeWriter {
public:
    ValuesTreeWriter() = default;
    ValuesTreeWriter(const ValuesTreeWriter&) = delete;
    ValuesTreeWriter& operator=(const ValuesTreeWriter&) = delete;

    // Starts the entry of the parameter with this id.
    ValuesTreeWriter& param(std::int32_t id);

    // Adds a key to the entry started last (writing nothing before the first entry).
    ValuesTreeWriter& put(const char* key, const std::string& text);
    ValuesTreeWriter& put(const char* key, const char* text) { return put(key, std::string(text)); }
    template <typename T>
    ValuesTreeWriter& put(const char* key, T value)
    {
        if (current_)
            current_->put(key, value, Orvel::VRPC::classicTranslator<T>());
        return *this;
    }

    const boost::property_tree::ptree& tree() const { return root_; }
    // The tree as INFO text.
    std::string text() const;

private:
    boost::property_tree::ptree root_;
    boost::property_tree::ptree* current_ = nullptr;
};

}  // namespace Pentimor::Plugins
