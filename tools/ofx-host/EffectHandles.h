#pragma once

namespace Pentimor::OfxTestHost {

// What a handle the plug-in passes to the host stands for: nothing, an effect
// descriptor (of the describe actions), an effect instance, or none of the
// host's effects.
enum class HandleKind { Null, Descriptor, Instance, Unknown };

// The kind of the effect behind `handle`, found among the effects that exist
// now without reading through the handle.
HandleKind effectHandleKind(const void* handle);

// An effect's entry among those that exist, for the effect's life.
class EffectHandle {
public:
    EffectHandle(const void* handle, HandleKind kind);
    ~EffectHandle();
    EffectHandle(const EffectHandle&) = delete;
    EffectHandle& operator=(const EffectHandle&) = delete;

private:
    const void* handle_;
};

}  // namespace Pentimor::OfxTestHost
