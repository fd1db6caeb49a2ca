#pragma once
// Which kind of phone the stand-ins behave as. Android by default, like the haptic eligibility;
// tests switch it to exercise the iOS-only paths.
#include <atomic>

namespace platform {

enum class DeviceKind { Android, IOS };

class Device {
public:
    static DeviceKind Kind() { return KindFlag().load(std::memory_order_relaxed); }
    static bool IsIOS() { return Kind() == DeviceKind::IOS; }
    static void ScriptKind(DeviceKind kind) { KindFlag().store(kind, std::memory_order_relaxed); }

private:
    static std::atomic<DeviceKind>& KindFlag() {
        static std::atomic<DeviceKind> kind{DeviceKind::Android};
        return kind;
    }
};

}  // namespace platform
