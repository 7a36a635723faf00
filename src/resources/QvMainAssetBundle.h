// The hall's loader, in the loading scene: brings the hall's download and the adverts up to date, unpacks what is
// packaged with the app on the first run, loads the settings and the music, and opens the hall.
#pragma once

#include <filesystem>
#include <string_view>

#include "resources/ProgressView.h"
#include "resources/QvHallOpeningAnim.h"
#include "resources/ResourceBase.h"

namespace gh {

// "MainGame/Android" in the data folder.
std::filesystem::path HallFolder();

// Records the versions of the games that the packaged archive holds, from lines of "<label>:<server code>;<version>;;".
void GameResVersionSetting(std::string_view versions);

class QvMainAssetBundle : public ResourceBase {
public:
    Ref<ProgressView> progress;
    Ref<QvHallOpeningAnim> opening;

    Routine ReourceStart();

private:
    void OutLine(float share) override;
    Routine AskHallVersion();
    Routine UpdateHall();
    Routine UpdateAdverts();
    Routine GameResInit();
    void LoadMusicAndConfig();
    Routine OpenHall();
};

}  // namespace gh
