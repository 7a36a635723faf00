// What the client and the dealer both know of Goalfest2022. A result is 1 to 24: one of four teams in one of three
// colours, on the upper half of the ring (1 to 12) or the lower (13 to 24); 25 is the special result, which stands on
// no lamp of its own. Both halves of a pair hit one bet field.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "games/arcade/lampring/rules/Results.h"

namespace gh::goalfest2022 {

using ring26::kResults;
inline constexpr int kSpecial = 25;
inline constexpr int kTeams = 4;
// Where the special result is put: beyond the ring.
inline constexpr int kOffTheRing = 26;

// Brazil, Spain, Argentina, UK.
GH_ENUM(EAnimalType, Brazil, Spain, Argentina, UK);
// The server's prize kinds are the kinds shown.
GH_ENUM(GameType, None, Normal, ShootLight, AllPrize);

using ring26::ColourOfResult;
using ring26::FieldOf;
using ring26::IsResult;
constexpr EAnimalType TeamOf(int result) {
    return static_cast<EAnimalType>(ring26::FigureOf(result));
}
// The special result is beyond the ring.
constexpr int LampOf(int result) {
    return result == kSpecial ? kOffTheRing : ring26::LampOf(result);
}
// The key of a main light's odds in the room's table: its bet field's for an upper lamp (1 to 12), that less 12 for a
// lower one, and so for the special result the entry after the twelve fields'.
constexpr int OddsKeyOf(int result) {
    return result <= kResultKeys ? result - 1 : result - kResultKeys - 1;
}

// The seconds of the score board: before it opens, and how long it stays open; and which of the three special songs
// plays (0 for none).
struct BoardTimes {
    float wait = 0;
    float open = 8;
    int waitLevel = 0;
};

struct RtBaseGame {
    GameType gameType = GameType::None;
    // Result to a number, in the server's order. An all-prize round's main lamp carries its odds.
    LightDictionary mainResult{};
    LightDictionary subResult{};
    // 1: the shoot light or all prizes start from the upper special lamp, 4; any other value the lower, 17.
    int TopOrDownLamp = 0;
    // A test round's multiplier of all prizes, as its row gives it. The round shows and pays the value of its main
    // lamp, a test round's as the server's.
    std::optional<int> allPrizesOdds{};

    // Empty for a round that cannot be shown: an unknown kind, no main lamp, or a key that lands on no lamp of the
    // ring and isn't the special result.
    std::optional<GameType> AwardKind() const;
    int MainLight() const;
    // The odds of all prizes: the value of the last main lamp.
    int AllPrizesOdds() const;
    int SubLightCount() const { return static_cast<int>(subResult.size()); }
    int SpecialLamp() const;
    // The lamp that the light leaves from to reach the special lamp: the main lamp's, or for the special result of
    // all prizes lamp 17 at odds of 50 and lamp 4 at any other; a shoot light's special result leaves from lamp 0,
    // where the ring begins again past its last lamp.
    int StartLamp() const;
    // The lamps that the kicks light and the show marks as won, in order; the special result has none but the lamp
    // that all prizes start from.
    std::vector<int> WonLamps() const;
    // The fields hit, each once: all twelve for all prizes.
    std::vector<int> WinningFields() const;
    // What a stake on each bet field (1 to 12) wins at the odds (keyed from 0); all prizes pay their own odds on
    // every field.
    double Win(const std::vector<double>& stakes, const std::vector<int>& odds) const;
    BoardTimes ScoreBoardTimes() const;
};

}  // namespace gh::goalfest2022
