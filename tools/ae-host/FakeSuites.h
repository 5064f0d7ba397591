#pragma once

#include "hostapi/ae/Effect.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The suites of the test host. Suites are plain C tables, so the functions
// behind them reach their host through one active instance per process: the
// one constructed last. Everything the plug-in does with them is counted.
class FakeSuites {
public:
    struct ParamUiUpdate {
        std::int32_t index;
        std::int32_t uiFlags;
    };
    struct Registration {
        std::string name;
        void* refcon;
    };

    FakeSuites();
    ~FakeSuites();
    FakeSuites(const FakeSuites&) = delete;
    FakeSuites& operator=(const FakeSuites&) = delete;

    SPBasicSuite* basicSuite() { return &basic_; }

    // Called with every PF_UpdateParamUI (host index, new definition).
    using ParamUiHandler = std::function<void(std::int32_t, const PF_ParamDef&)>;
    void onParamUiUpdate(ParamUiHandler handler) { paramUiHandler_ = std::move(handler); }

    // The plug-in gets a refusal whenever it asks for a suite of this name.
    void refuse(const std::string& suiteName);

    // Handles allocated and not disposed; locks not matched by an unlock.
    int liveHandles() const { return liveHandles_.load(); }
    int lockBalance() const { return lockBalance_.load(); }
    // Suites acquired and not released.
    int heldSuites() const { return heldSuites_.load(); }
    int acquiredSuites() const { return acquired_.load(); }

    std::vector<ParamUiUpdate> paramUiUpdates() const;
    void clearParamUiUpdates();
    std::vector<Registration> registrations() const;

    // The ANSI suite's sprintf, for the host's own use too.
    static int formatText(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    static FakeSuites& active();
    static std::int32_t acquireSuite(const char* name, std::int32_t version, const void** suite);
    static std::int32_t releaseSuite(const char* name, std::int32_t version);
    static PF_Handle newHandle(std::uint64_t size);
    static void* lockHandle(PF_Handle handle);
    static void unlockHandle(PF_Handle handle);
    static void disposeHandle(PF_Handle handle);
    static PF_Err updateParamUI(PF_ProgPtr effect, std::int32_t index, const PF_ParamDef* def);
    static PF_Err registerWithAEGP(void* refcon, const char* name, std::int32_t* pluginId);

    const void* suiteNamed(const std::string& name, std::int32_t version) const;

    SPBasicSuite basic_;
    PF_ANSICallbacksSuite1 ansi_;
    PF_HandleSuite2 handles_;
    PF_ParamUtilsSuite3 paramUtils_;
    AEGP_UtilitySuite3 utility_;
    FakeSuites* previous_;

    std::atomic<int> liveHandles_{0};
    std::atomic<int> lockBalance_{0};
    std::atomic<int> heldSuites_{0};
    std::atomic<int> acquired_{0};
    mutable std::mutex mutex_;
    std::set<std::string> refused_;
    std::vector<ParamUiUpdate> paramUiUpdates_;
    std::vector<Registration> registrations_;
    ParamUiHandler paramUiHandler_;
};
