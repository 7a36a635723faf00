/*
 * Turns a descriptor into one loadable scene per kind and, where the game asks for it, an addition
 * to its lobby. The scene callback holds its own copy of the descriptor, so BuildGameScene can run
 * long after RegisterGame has returned.
 */
#include "rooms/GameDescriptor.h"

#include <map>

#include "core/GameTraits.h"
#include "core/SceneNames.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Build.h"
#include "engine/Scenes.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/help/Instruction.h"
#include "rooms/SlotRoom.h"

namespace gh {
namespace {

// A game may leave out either enum; a null one is skipped.
void FindClips(const GameSounds& enums) {
    if (!GameAudio().IsLoaded()) return;
    if (enums.songs != nullptr) GameAudio().LoadSong(*enums.songs);
    if (enums.sounds != nullptr) GameAudio().LoadSound(*enums.sounds);
}

void BuildGameScene(Node& scene, GameKind kind, const GameDescriptor& game) {
    Sys().SetGameOrientation(kPortraitGames.Contains(kind) ? Orientation::Vertical : Orientation::Horizontal);
    FindClips(game.sounds);

    // A descriptor without a maker gets the slot room.
    const RoomMaker makeRoom = game.room.make != nullptr ? game.room.make : MakeRoom<SlotRoom>;
    makeRoom(AddNode(scene, "Room"), kind, game.room);
    MainPlaneManager::AddTo(scene, kind, true);
    AddCanvas(scene, "Instruction", SortingLayer::Interact, Instruction::kSortingOrder)
        .Add<Instruction>(kind, game.help, game.helpPageNumberAt, game.helpPageNumberFromMiddle);
    game.buildScene(scene);
}

// How often each kind has been registered: only its last registration adds to its lobby, as it alone builds its scene.
std::map<GameKind, int>& Registrations() {
    static std::map<GameKind, int> registrations;
    return registrations;
}

}  // namespace

void RegisterGame(const GameDescriptor& game) {
    for (const GameKind kind : game.kinds) {
        AddGameToBuild(kind);
        Scenes::Register(
            GameScense(kind), [kind, game](Node& scene) { BuildGameScene(scene, kind, game); },
            Scenes::Source::Bundled);
        // Counted even for a game that adds nothing to the lobby, so that such a registration also
        // silences an earlier one.
        const int registration = ++Registrations()[kind];
        if (!game.addToLobby) continue;
        Scenes::Loaded().Subscribe([kind, registration, add = game.addToLobby](const std::string& scene) {
            // After a second registration the count is 2, so the first callback, holding 1,
            // returns here.
            if (Registrations()[kind] != registration) return;
            // The lobby scene's name alone isn't enough, as games share it: the open game must be
            // this kind too.
            if (Sys().mGameKind == kind && scene == RoomVariantOf(kind).lobbyScene) add(Scenes::Current());
        });
    }
}

}  // namespace gh
