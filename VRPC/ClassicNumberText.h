#pragma once

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/stream_translator.hpp>

#include <locale>
#include <optional>
#include <string>

// Numbers in the parameter trees are written and read in the classic "C"
// locale, whatever global C++ locale the host has set, so that 12.5 is always
// "12.5" and never "12,5". The conversions are the property tree's own stream
// conversions, with the locale fixed.
namespace Orvel::VRPC {

template <typename T>
using ClassicTranslator =
    boost::property_tree::stream_translator<char, std::char_traits<char>, std::allocator<char>, T>;

// For ptree::put / get / put_value / get_value:
//   tree.put("value", 12.5, classicTranslator<double>());
//   tree.get<double>("value", 0.0, classicTranslator<double>());
template <typename T>
ClassicTranslator<T> classicTranslator()
{
    return ClassicTranslator<T>(std::locale::classic());
}

// A number as text, the way the tree writes it.
template <typename T>
std::string classicText(const T& value)
{
    return *classicTranslator<T>().put_value(value);
}

// Text as a number; nullopt when the whole text is not a number of type T.
template <typename T>
std::optional<T> classicNumber(const std::string& text)
{
    const boost::optional<T> value = classicTranslator<T>().get_value(text);
    return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace Orvel::VRPC
