/*
 * Answers requests for phone features on a desktop: each logs that it cannot be done and returns
 * false.
 */
#include "platform/Device.h"

#include "base/Log.h"
#include "base/Shared.h"

namespace gh {
namespace {

struct Vibrator : Shared<Vibrator> {
    int requests = 0;
};

}  // namespace

bool Vibrate() {
    // Every request is counted, but only the first is logged, so repeats do not fill the log.
    if (Vibrator::Get().requests++ == 0) {
        LogInfo("This device cannot vibrate");
    }
    return false;
}

int VibrationRequests() {
    return Vibrator::Get().requests;
}

bool RequestDisableBatteryOptimizations() {
    LogInfo("This device has no battery optimisation to be exempt from");
    return false;
}

bool InvokeInstallPage(const std::filesystem::path& package) {
    LogWarning("This device has no package installer; the package is at {}", package.string());
    return false;
}

}  // namespace gh
