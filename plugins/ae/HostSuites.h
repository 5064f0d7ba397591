#pragma once

#include "hostapi/ae/Effect.h"

#include <cstdint>
#include <string>

namespace Pentimor::AE {

// The host's suites for one command. A suite is acquired through the basic
// suite on its first use and kept for the rest of the command; every acquired
// suite is released when the command returns. A suite the host refuses (or a
// missing basic suite) throws HostError 516.
class HostSuites {
public:
    explicit HostSuites(SPBasicSuite* basic)
        : basic_(basic)
    {
    }
    ~HostSuites();
    HostSuites(const HostSuites&) = delete;
    HostSuites& operator=(const HostSuites&) = delete;

    // The about text formatted with the ANSI suite's sprintf into the field.
    void formatAbout(char* field, const char* product, const char* version);

    PF_Handle newHandle(std::uint64_t size);
    void* lockHandle(PF_Handle handle);
    void unlockHandle(PF_Handle handle);
    void disposeHandle(PF_Handle handle);

    PF_Err updateParamUI(PF_ProgPtr effect, std::int32_t index, const PF_ParamDef& def);

    PF_Err registerWithAEGP(AEGP_GlobalRefcon refcon, const char* name, AEGP_PluginID* pluginId);

private:
    struct Slot {
        const char* name;
        std::int32_t version;
        const void* suite = nullptr;
    };

    template <typename Suite>
    const Suite& acquire(Slot& slot);

    SPBasicSuite* basic_;
    Slot ansi_ {kPFANSISuite, kPFANSISuiteVersion1};
    Slot handles_ {kPFHandleSuite, kPFHandleSuiteVersion1};
    Slot paramUtils_ {kPFParamUtilsSuite, kPFParamUtilsSuiteVersion3};
    Slot utility_ {kAEGPUtilitySuite, kAEGPUtilitySuiteVersion1};
};

// The global data handle locked for a scope; a null handle is not locked.
class LockedHandle {
public:
    LockedHandle(HostSuites& suites, PF_Handle handle);
    ~LockedHandle();
    LockedHandle(const LockedHandle&) = delete;
    LockedHandle& operator=(const LockedHandle&) = delete;

    void* data() const { return data_; }

private:
    HostSuites& suites_;
    PF_Handle handle_;
    void* data_ = nullptr;
};

}  // namespace Pentimor::AE
