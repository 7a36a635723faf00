// The advert pages on this device, and their version. The start-up loader keeps them up to date; the hall and the
// games' information panels show them.
//
// A picture is named "<page>_<platform>_<platform index>"; "ADLink.txt" has a line "<platform>◎<index>◎<address>" for
// each platform whose pages lead somewhere.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Shared.h"
#include "engine/Assets.h"

namespace gh {

struct AdsPageInfo {
    int pageIndex = 0;
    std::string platformName;
    int platformIndex = 0;
    std::string Link;  // empty for none
    Sprite sprite;

    // An advert of the hall's own brand, not of an outside provider.
    bool IsOwnBrand() const;
};

// One line of the link file.
struct linkInfo {
    std::string platformName;
    int platformIndex = 0;
    std::string link;
};

class AdsSetting : public Object, public Shared<AdsSetting> {
public:
    AdsSetting();

    // The settings "AdsEnabled" and "AdsFromTestAddress".
    bool IsAdsEnable;
    bool IsTestAdsDownloadUrl;
    // From the sign-in reply: entry i - 1 switches the brand's adverts of platform index i.
    std::array<int, 5> MainGameAdsEnable{};
    std::string DBVersion;                  // the server's; empty until it answers
    std::string NowVersion;                 // this device's
    std::map<int, AdsPageInfo> spriteDict;  // by page index
    std::vector<linkInfo> links;            // in the order of the link file

    // Empties DBVersion and asks the login server for it.
    void CheckDBVerison();
    // Stops waiting for that answer, so that the next version reply is not mistaken for it.
    void AbandonVersionCheck();
    // Creates the version record when it is missing.
    void VersionRecordCheck();
    void GetLocalVer();
    void UpdataVersion(const std::string& version);

    void LoadImagesFromFolder(const std::filesystem::path& folder);
    // The link file stays.
    void DeleteAllImages(const std::filesystem::path& folder);

    // The entry of MainGameAdsEnable for a page of the brand, if there is one.
    std::optional<bool> BrandSwitchOf(const AdsPageInfo& page) const;

private:
    void LoadPage(const std::filesystem::path& file);
    int LoadLinks(const std::filesystem::path& file);
};

}  // namespace gh
