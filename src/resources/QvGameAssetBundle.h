// The bundles of the game that is entered: its scenes and pictures, its texts and its music (played by GameAudio()).
// They stay mounted until the player is back in the hall, another game is entered or the connection is lost.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Bundle.h"
#include "resources/QvGameResourceManager.h"

namespace gh {

// Scrambles or unscrambles a scene bundle in place.
void Encypt(std::string& bytes);

class QvGameAssetBundle : public Shared<QvGameAssetBundle> {
public:
    Ref<QvGameResourceManager> Z;  // the button of the game being entered
    std::string ScenceName;        // the loaded game's main scene; empty until it is loaded
    std::vector<std::string> scenePaths;

    // Swaps the loaded game for `kind`, a step each frame, and sets ScenceName. When a scene, picture or text file is
    // corrupt, or the scenes are missing, the name stays empty, nothing stays loaded, and the next tap on the game
    // fetches that file again. A game without its music plays silent, and one without its texts bundle goes on too.
    Routine Choise(GameKind kind);

    // Loads the game's music; false when it cannot be read. Entering a game does this already.
    bool ResourceInstantiate(GameKind kind);
    // For a scene that runs without a server: takes the music from a file packaged with the app.
    void DeveloperLoad(GameKind kind, const std::string& packagedFile);

    // The scenes, the pictures and the music.
    void UnLoadAssetBundle();
    void UnLoadLanguageBundle();
    // As the hall comes back, which draws and plays nothing of the game's: lets go of all its bundles, unless a game
    // is being entered meanwhile. Entering the game again reads them anew.
    void BackInHall();

private:
    // These throw BadFile.
    struct BadFile;
    void LoadDependencies(const std::filesystem::path& folder);
    void LoadScenes(const std::filesystem::path& file);
    void LoadLanguage(const std::filesystem::path& file);
    static std::shared_ptr<Bundle> LoadBundle(const std::filesystem::path& file, bool scrambled = false);

    bool choosing_ = false;  // while Choise runs
    std::shared_ptr<Bundle> sceneBundle_;
    std::vector<std::shared_ptr<Bundle>> dependencies_;
};

// Readies the stores and the marquees for a game. The slots also start from a fresh bet.
void GameLoading(GameKind kind);

}  // namespace gh
