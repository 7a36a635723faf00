// Everything the client needs to know about a game. Its Game.cpp returns one:
//
//     GameDescriptor gh::DescribeMyGame() {
//         return {.kinds = {GameKind::MyGame},
//                 .buildScene = my_game::BuildScene,
//                 .room = {.decode = my_game::DecodeRound},
//                 .sounds = SoundsOf<MyGame_Song, MyGame_Sound>(),
//                 .help = {RulesPage(Tr("my_game.rules"), {Tr("my_game.wild"), Tr("my_game.scatter")})}};
//     }
#pragma once

#include <optional>
#include <vector>

#include "base/Enum.h"
#include "lobby/help/HelpPage.h"
#include "rooms/RoomDescriptor.h"

namespace gh {

// The enums whose members name the game's clips. Every clip is looked for when the scene opens.
struct GameSounds {
    const EnumTable* songs = nullptr;
    const EnumTable* sounds = nullptr;
};

template <NamedEnum Songs, NamedEnum Sounds>
GameSounds SoundsOf() {
    return {&DescribeEnum(Songs()), &DescribeEnum(Sounds())};
}

struct GameDescriptor {
    // More than one for a game with editions; Sys().mGameKind tells which is open.
    std::vector<GameKind> kinds{};
    // Adds the game itself. By then the screen is turned the way the game is played, and the scene has its room, its
    // tool plane (MainPlaneManager::Instance()) and its help window.
    std::function<void(Node& scene)> buildScene{};
    RoomDescriptor room{};
    GameSounds sounds{};
    // The page about the shared jackpots is added to these.
    std::vector<HelpPage> help{};
    // Where the help window writes its page number, from the middle of its pager, between the arrows.
    Vec2 helpPageNumberAt{};
    // Or, where given, from the middle of the window.
    std::optional<Vec2> helpPageNumberFromMiddle{};
    // Adds to the shared machine lobby while it is this game's.
    std::function<void(Node& lobby)> addToLobby{};
};

// Makes the game's scene loadable, and gives the game a button in the hall.
void RegisterGame(const GameDescriptor& game);

// The games in this build; generated.
const std::vector<GameDescriptor>& BuiltGames();

}  // namespace gh
