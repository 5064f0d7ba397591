#pragma once

#include "hostapi/ae/Effect.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Pentimor::AeTestHost {

// The C side of the test host: the basic suite and the suites it serves, and
// the interaction and utility callbacks of in_data. C callbacks carry no
// pointer to their host, so they reach the host whose command runs on the
// calling thread (CallScope); the plug-in calls them from inside the entry
// point. Calls that act on an effect instance name it by its effect reference
// and go to the host's handlers, which find the instance. Everything the
// plug-in does with them is counted.
class FakeSuites {
public:
    struct ParamUiUpdate {
        PF_ProgPtr effectRef;
        std::int32_t index;
        std::int32_t uiFlags;
    };
    struct Registration {
        std::string name;
        void* refcon;
    };

    // While it lives, the callbacks made on this thread reach `suites`.
    class CallScope {
    public:
        explicit CallScope(FakeSuites& suites);
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        FakeSuites* previous_;
    };

    // add_param and PF_UpdateParamUI of the instance an effect reference
    // names; PF_Err_BAD_CALLBACK_PARAM for a reference the host never gave.
    using AddParamHandler = std::function<PF_Err(PF_ProgPtr, const PF_ParamDef&)>;
    using ParamUiHandler = std::function<PF_Err(PF_ProgPtr, PF_ParamIndex, const PF_ParamDef&)>;

    FakeSuites(AddParamHandler addParam, ParamUiHandler paramUi);
    ~FakeSuites();
    FakeSuites(const FakeSuites&) = delete;
    FakeSuites& operator=(const FakeSuites&) = delete;

    SPBasicSuite* basicSuite() { return &basic_; }
    PF_UtilCallbacks* utilCallbacks() { return &utils_; }
    // in_data's interaction callbacks: add_param and abort.
    PF_InteractCallbacks interactCallbacks() const;

    // abort (PF_ABORT) answers PF_Interrupt_CANCEL once `aborted` holds: the
    // host wants what the plug-in waits for given up. Set between commands,
    // never while one runs.
    void setAbortCondition(std::function<bool()> aborted) { aborted_ = std::move(aborted); }

    // The plug-in gets a refusal whenever it asks for a suite of this name.
    void refuse(const std::string& suiteName);

    // Handles allocated and not disposed (the host frees them when it ends);
    // locks not matched by an unlock.
    int liveHandles() const;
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
    // A handle points at the address of its bytes.
    struct HandleBlock {
        void* data;
        std::vector<char> bytes;
    };

    static FakeSuites* current();
    static SPErr acquireSuite(const char* name, int version, const void** suite);
    static SPErr releaseSuite(const char* name, int version);
    static PF_Handle newHandle(A_HandleSize size);
    static void* lockHandle(PF_Handle handle);
    static void unlockHandle(PF_Handle handle);
    static void disposeHandle(PF_Handle handle);
    static PF_Err updateParamUI(PF_ProgPtr effect, PF_ParamIndex index, const PF_ParamDef* def);
    static A_Err registerWithAEGP(AEGP_GlobalRefcon refcon, const A_char* name, AEGP_PluginID* pluginId);
    static PF_Err addParam(PF_ProgPtr effect, PF_ParamIndex index, PF_ParamDefPtr def);
    static PF_Err abortRequested(PF_ProgPtr effect);
    static PF_Err pixelData8(PF_EffectWorld* world, PF_PixelPtr pixels, PF_Pixel8** pixelsOut);

    const void* suiteNamed(const std::string& name, int version) const;
    HandleBlock* block(PF_Handle handle);

    AddParamHandler addParamHandler_;
    ParamUiHandler paramUiHandler_;
    std::function<bool()> aborted_;
    SPBasicSuite basic_ {};
    PF_ANSICallbacksSuite1 ansi_ {};
    PF_HandleSuite1 handles_ {};
    PF_ParamUtilsSuite3 paramUtils_ {};
    AEGP_UtilitySuite1 utility_ {};
    PF_UtilCallbacks utils_ {};

    std::atomic<int> lockBalance_ {0};
    std::atomic<int> heldSuites_ {0};
    std::atomic<int> acquired_ {0};
    mutable std::mutex mutex_;
    std::set<std::string> refused_;
    std::map<PF_Handle, std::unique_ptr<HandleBlock>> handleBlocks_;
    std::vector<ParamUiUpdate> paramUiUpdates_;
    std::vector<Registration> registrations_;
};

}  // namespace Pentimor::AeTestHost
