// What the client and the dealer both know of Rapidora. A result key, 1 to 12, is one of four car logos in one of three
// colours, the bet field of the same number, and has a lamp on each half of the ring of 26 (half 0 the upper one).
// The server sends a prize kind with the main result and, for the prizes that light more lamps, further results; the
// three bonus prizes go to lucky seats.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "games/arcade/lampring/rules/Results.h"

namespace gh::rapidora {

inline constexpr int kSeats = 16;
inline constexpr int kLogos = 4;
inline constexpr int kRingLamps = 26;

GH_ENUM(EGameResult, None, RedRapidora, GreenRapidora, YellowRapidora, RedPorsche, GreenPorsche, YellowPorsche,
        RedToyota, GreenToyota, YellowToyota, RedLexus, GreenLexus, YellowLexus);
GH_ENUM(ELogo, Rapidora, Porsche, Toyota, Lexus);
GH_ENUM(EColorType, Red, Green, Yellow);
// The server's prize kinds are the kinds shown.
GH_ENUM(GameType, None, Normal, ShootLight, BigThree, BigFour, Grand, Bonus, Bingo, Lottery);

constexpr ELogo LogoOf(int key) {
    return static_cast<ELogo>(CharacterOf(key));
}
constexpr EColorType ColorOf(int key) {
    return static_cast<EColorType>(ColourOf(key));
}
constexpr bool IsSeat(int seat) {
    return seat >= 1 && seat <= kSeats;
}
// The prizes that open the spin-award board and light the further lamps, or the lucky-seat boards.
constexpr bool LightsMore(GameType kind) {
    return kind >= GameType::ShootLight && kind <= GameType::Grand;
}
constexpr bool IsBonusPrize(GameType kind) {
    return kind >= GameType::Bonus && kind <= GameType::Lottery;
}
// The key's lamp on the other half.
int OtherLampOf(int key, int half);

// Where the runs of a round go: a special run to the special lamp (none for an ordinary prize), the main run, then a
// shoot to each further lamp, or, for the big prizes, further lamps that light without a run.
struct LampPlan {
    std::deque<int> main;
    std::deque<int> sub;
    std::optional<int> special;
};

// The lucky seats of a bonus prize, and what each of them wins.
struct LuckySeats {
    double amount = 0;
    std::vector<int> seats;
};

struct RtBaseGame {
    GameType gameType = GameType::None;
    // Result key to half, in the server's order.
    LightDictionary mainResult{};
    LightDictionary subResult{};
    // The jackpot multiple: the round pays that many times over; 0 and 1 pay once.
    int Jackpot = 0;
    LuckySeats bonus{};
    LuckySeats bingo{};
    LuckySeats lottery{};

    // Empty for a round that cannot be shown: an unknown kind, no main result, or a key that is not 1 to 12.
    std::optional<GameType> AwardKind() const;
    // The first main result's key, and its half.
    int MainLight() const;
    int MainHalf() const;
    int Multiple() const { return Jackpot > 1 ? Jackpot : 1; }
    int SubLightCount() const { return static_cast<int>(subResult.size()); }
    LampPlan Plan() const;
    // The keys hit, each once, the main ones first.
    std::vector<int> WinningFields() const;
    // What the seat's bonus prizes come to, before the multiple.
    double SeatPrizes(int seat) const;
    // A stake on each bet field (1 to 12) at the odds (keyed from 0), and the seat's bonus prizes, all times the
    // multiple.
    double Win(const std::vector<double>& stakes, const std::vector<int>& odds, int seat) const;
};

// The score board's boards: the main lamp, the prize but for an ordinary one, and the jackpot multiple above 1.
int ScoreBoardCount(GameType kind, int jackpot);

// The step of a rising ladder of prizes that an amount reaches: the highest at or below it; none below them all.
std::optional<int> LadderStep(const std::vector<int>& ladder, double amount);

// The four logos of one colour on the two halves of the ring, walked from a lamp: `count` lamps in all.
std::vector<int> SameColourLamps(int first, int count);
// Grand's two ways from the upper special lamp to the lower one, clockwise and back, each of 14 lamps.
std::vector<int> GrandWay(bool clockwise);

// "3,11" as seats; an empty text as none. A piece that is no seat is left out.
std::vector<int> SeatsOf(const std::string& text);

}  // namespace gh::rapidora
