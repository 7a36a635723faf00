// Starts the platform's services for one client: its folders, preferences, settings, downloads, secrets and links.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/Http.h"
#include "platform/Links.h"
#include "platform/SecretStore.h"

namespace gh {

// The defaults touch nothing of the user's, which is what tests and the driver want.
struct ServiceOptions {
    std::filesystem::path dataFolder;      // Empty: a temporary folder that ends with the client.
    std::filesystem::path assetsFolder;    // Searched before the folder packaged with the program. May be empty.
    std::shared_ptr<HttpBackend> http;     // Empty: real transfers.
    std::shared_ptr<SecretStore> secrets;  // Empty: nothing is stored.
    LinkLauncher launchLink;               // Empty: links are checked and noted in OpenedLinks(), not opened.
};

// What a player's desktop offers: the XDG data folder, the keyring and the default browser.
ServiceOptions DesktopServices();

// Call once, before anything else of the client. Throws std::runtime_error, with one line for the user, when a folder
// is unusable or the settings are malformed.
void StartServices(ServiceOptions options);

}  // namespace gh
