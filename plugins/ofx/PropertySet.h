#pragma once

#include "hostapi/ofx/OfxCore.h"
#include "hostapi/ofx/OfxPropertySuite.h"

#include <optional>
#include <string>
#include <vector>

namespace Pentimor::OFX {

// One property set of the host, read and written through its property suite.
// Setters return the host's status; getters give none when the host refuses.
class PropertySet {
public:
    PropertySet(const OfxPropertySuiteV1* suite, OfxPropertySetHandle handle)
        : suite_(suite)
        , handle_(handle)
    {
    }

    OfxPropertySetHandle handle() const { return handle_; }

    OfxStatus setString(const char* property, const std::string& value, int index = 0) const;
    // Sets values 0..n−1.
    OfxStatus setStrings(const char* property, const std::vector<std::string>& values) const;
    OfxStatus setInt(const char* property, int value, int index = 0) const;
    OfxStatus setDouble(const char* property, double value, int index = 0) const;
    OfxStatus setDoubles(const char* property, const std::vector<double>& values) const;

    std::optional<std::string> getString(const char* property, int index = 0) const;
    std::optional<int> getInt(const char* property, int index = 0) const;
    std::optional<double> getDouble(const char* property, int index = 0) const;
    std::optional<void*> getPointer(const char* property, int index = 0) const;
    // Values 0..count−1, all or none.
    std::optional<std::vector<int>> getInts(const char* property, int count) const;

private:
    const OfxPropertySuiteV1* suite_;
    OfxPropertySetHandle handle_;
};

}  // namespace Pentimor::OFX
