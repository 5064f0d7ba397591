#pragma once

#include <locale>
#include <string>

namespace Pentimor::Test {

// Sets a global C++ locale that writes a decimal comma and groups thousands,
// as a host in many countries may set it, and restores the previous one.
class ScopedCommaLocale {
public:
    ScopedCommaLocale()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaNumbers)))
    {
    }
    ~ScopedCommaLocale() { std::locale::global(previous_); }
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

private:
    struct CommaNumbers : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale previous_;
};

}  // namespace Pentimor::Test
