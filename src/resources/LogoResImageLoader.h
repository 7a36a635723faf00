// Replaces pictures of the brand's art set with those of the hall's download: "SignBG", "LobbyBG", and the loading
// backgrounds "AdsFile/AD_H_*" and "AdsFile/AD_V_*", each a PNG or a JPEG. Of two files with one name the newer is
// kept. A picture that does not decode is skipped.
#pragma once

#include <filesystem>

#include "engine/Routine.h"

namespace gh::LogoResImageLoader {

// Before a new hall archive is unpacked, so that withdrawn adverts do not linger.
void DeleteAdsFolder(const std::filesystem::path& platformPath);
// The loading backgrounds, at once.
void LoadAdsResImages(const std::filesystem::path& platformPath);
// All of them, one file a frame.
Routine LoadLogoResImages(std::filesystem::path platformPath);

}  // namespace gh::LogoResImageLoader
