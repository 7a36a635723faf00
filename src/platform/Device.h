// What a phone offers and a desktop does not. Each call says truthfully whether anything was done.
#pragma once

#include <filesystem>

namespace gh {

bool Vibrate();
// How often the running client has asked for a vibration.
int VibrationRequests();

// Asks the system not to put the app to sleep to save the battery.
bool RequestDisableBatteryOptimizations();

// Opens the system's install page for a verified app package.
bool InvokeInstallPage(const std::filesystem::path& package);

}  // namespace gh
