// How each game's machines are seated, and what the tool plane shows over it.
#pragma once

#include "core/traits/Families.h"

namespace gh {

// Games with sixteen seats to a machine; the other games have one.
inline constexpr KindSet kMultiSeatGames = kArcadeGames | kFishGames;

// Games that are always played upright.
inline constexpr KindSet kPortraitGames{GameKind::Strongroom, GameKind::PayoutTorrent, GameKind::LotusLadRisen2,
                                        GameKind::FrontierGulch3, GameKind::MightyJoker};

// Games whose help is a single page.
inline constexpr KindSet kOneHelpPageGames{GameKind::GroovyGibbom, GameKind::Motrix3D, GameKind::Corvane,
                                           GameKind::MightyNugget};

// Games whose help doesn't show the bets that qualify for the shared jackpots.
inline constexpr KindSet kNoJackpotHelpGames{GameKind::GhostRover,      GameKind::Stonegaze, GameKind::LuckyMaru3,
                                             GameKind::MiserFrostHoard, GameKind::StoneSage, GameKind::HoardOfTolan};

// Games whose help writes each jackpot share as a percentage ("50%", "100%") in place of its words.
inline constexpr KindSet kPercentShareGames{GameKind::VRQ_EastwardTrek, GameKind::ApeRegent2};

enum class JPPlaneType_enum { None, JpAward, JpIn_H, JpIn_V, JpIn_Fishing };

struct ToolButtons {
    bool exit = true;
    bool other = true;
    bool history = true;
    bool mute = true;
    bool help = true;
    bool hand = false;
    bool betLimit = false;
    bool autoSetting = false;
};

// Where the plane shows the credit; the other games have their own place for it.
enum class ToolCredit {
    None,
    TopLeft,     // at (-500, 340) from the middle of the screen
    BottomLeft,  // at (-490, -345), in the oldest games, whose bet plane leaves that place to it
};

struct ToolPlaneTraits {
    ToolButtons buttons;
    JPPlaneType_enum jackpotBar = JPPlaneType_enum::None;
    bool roomNumber = false;
    ToolCredit credit = ToolCredit::None;
};

// The oldest slots, numbered below LusterTokens.
inline constexpr KindSet kFirstSlots = KindSet::Range(GameKind::RoadRush, GameKind::TrioSerpents);

ToolPlaneTraits ToolPlaneTraitsOf(GameKind kind);

// What, besides auto play, keeps the exit locked when the tool buttons are released.
enum class ExitRule {
    Nothing,  // not even auto play
    FreeGame,
    BoughtGame,
    FreeOrBoughtGame,
    FreeGameOrOpenPrize,
    FreeGameOrBankerRound,  // these lock it anew, and auto play doesn't count
    FreeGameOrPrize,
    FreeGameWithRounds,
    FreeGameOrRightRoll,
};

ExitRule ExitRuleOf(GameKind kind);

}  // namespace gh
