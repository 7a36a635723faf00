// The families of games that shared code tells apart.
#pragma once

#include "core/traits/KindSet.h"

namespace gh {

// Every kind that is a playable game.
inline constexpr KindSet kAllGames =
    KindSet::Range(GameKind::VRQ_EastwardTrek, GameKind::HoardOfTolan) - KindSet{GameKind::DazUdida};

inline constexpr KindSet kLampRingGames{GameKind::VRQ_EastwardTrek, GameKind::Rapidora,     GameKind::Motrix3D,
                                        GameKind::Corvane,          GameKind::MightyNugget, GameKind::ApeRegent2,
                                        GameKind::Goalfest2022};
inline constexpr KindSet kRaceGames{GameKind::GrandGallop, GameKind::QuirkyLemur};
// The multi-player betting games.
inline constexpr KindSet kArcadeGames = kLampRingGames | kRaceGames;

inline constexpr KindSet kFishGames = KindSet{GameKind::Tidelord, GameKind::Tidelord7, GameKind::Tidelord8} |
                                      KindSet::Range(GameKind::Tidelord2, GameKind::Tidelord6);

inline constexpr KindSet kSlotGames = kAllGames - kArcadeGames - kFishGames;

// Ways games whose `LineCount` is a position, from 1, in the room's list of levels.
inline constexpr KindSet kLevelGames{GameKind::SunnyPoult, GameKind::GroovyGibbom, GameKind::ProsPerOak,
                                     GameKind::LeYunDaHao3, GameKind::SunWyrm};

// Games whose total bet is the bet unit alone. StoneSage, numbered among them, bets its unit on each of its lines.
inline constexpr KindSet kFlatBetGames =
    KindSet::Range(GameKind::TileTriumph, GameKind::HoardOfTolan) - KindSet{GameKind::StoneSage};

// Games that turn between landscape and portrait with the device; every other game keeps the orientation it sets.
inline constexpr KindSet kDeviceFollowingGames{GameKind::LuckyMaru3, GameKind::StoneSage,
                                               GameKind::TileGloryUltraSpread, GameKind::HoardOfTolan};

// Games whose songs from number 6 on are fight songs; in the others any song may be one.
inline constexpr KindSet kFightSongGames{
    GameKind::VRQ_EastwardTrek, GameKind::ApeRegent2,     GameKind::Mighty8,
    GameKind::Nova97,           GameKind::Goalfest2022,   GameKind::FistForm,
    GameKind::Q12Prize,         GameKind::LadRegentHoard, GameKind::CanopyCarnival};

// Games whose language bundle lays out their help pages.
inline constexpr KindSet kHelpLayoutGames =
    (KindSet{GameKind::PayoutTorrent} | KindSet::Range(GameKind::Tidelord, GameKind::HoardOfTolan)) -
    KindSet{GameKind::DazUdida};

}  // namespace gh
