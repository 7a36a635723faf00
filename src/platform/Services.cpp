#include "platform/Services.h"

#include "platform/AppResources.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"

namespace gh {

ServiceOptions DesktopServices() {
    ServiceOptions options;
    options.dataFolder = DefaultDataFolder();
    options.secrets = MakeKeyringStore();
    options.launchLink = LaunchInDesktopBrowser;
    return options;
}

void StartServices(ServiceOptions options) {
    if (!options.dataFolder.empty()) {
        UseDataFolder(options.dataFolder);
    }
    if (!options.assetsFolder.empty()) {
        UseAssetsFolder(options.assetsFolder);
    }
    CheckSettings();
    Prefs().Open(DataFolder() / "preferences.json");
    UseHttpBackend(std::move(options.http));
    UseSecretStore(std::move(options.secrets));
    UseLinkLauncher(std::move(options.launchLink));
}

}  // namespace gh
