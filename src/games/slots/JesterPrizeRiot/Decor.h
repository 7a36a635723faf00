// What JesterPrizeRiot adds to its reels: the strongroom badges, the row of clowns that counts the scatters, the lights
// behind the reels, the coins of a large win, and the jester who multiplies the win of a free spin.
#pragma once

#include <string_view>

#include "slot/kit/LampRow.h"
#include "slot/kit/ReelSet.h"

namespace gh::jester_prize_riot {

// A strongroom value on a cell. It darkens with the cell's symbol.
class Badge : public Component {
public:
    static Badge& AddTo(Node& parent, Image& symbol);

    // 0 hides it. At rest the value is as short as it goes ("X3", "X1.5"); while it rises it keeps one decimal.
    void Show(double value, std::string_view form = "0.#");
    // The value alone, the badge's look kept.
    void Write(double value, std::string_view form = "0.#");
    void Hit();
    // One leap of a rise: the value counts on in one decimal, the badge keeping the look of the value it rose from.
    Routine Leap(double from, double to);
    // Its cell wins: the badge comes off for the win, or pumps, once and then in time with the pay in a free game, or
    // over and over.
    void OnWin(bool shown, bool inFreeGame);
    // The win is put away: the badge rests on its cell again.
    void OffWin();

    void OnLateFrame() override;

private:
    Ref<Image> symbol_;
    Ref<Image> plate_;
    Ref<Text> text_;
    bool offForWin_ = false;
};

// The states of a clown's dance over the all-win show.
constexpr std::string_view kBadgeRests = "Rest";
constexpr std::string_view kBadgePumpIn = "PumpIn";
constexpr std::string_view kBadgePayLoop = "PayLoop";
constexpr std::string_view kBadgePumps = "PumpLoop";
constexpr std::string_view kClownRests = "Rest";
constexpr std::string_view kClownAllWinIn = "AllWinIn";
constexpr std::string_view kClownAllWinLoop = "AllWinLoop";
constexpr std::string_view kClownGreets = "Greet";
// The top light's states: at rest, and after so many scatters ("Hit1" to "Hit5").
constexpr std::string_view kTopLightRests = "On";
constexpr std::string_view kTopLightHit = "Hit";
inline std::string TopLightInFreeSpin(int collected, int lit) {
    return fmt::format("{}{}_{}", kTopLightHit, collected, lit);
}

struct Decor {
    static Decor Build(Node& stage, ReelSet& reels);

    // Null for the cells of the first two reels.
    std::vector<Ref<Badge>> badges;
    // A cell of a free spin's win bounces: at each of its beats a burst goes off on it, whether it holds a badge or
    // not, and a badge on it writes its value in one decimal as it counts on towards `to`, resting on the short form
    // and the look of its new value at the end.
    Routine Bounce(int cell, double from, double to) const;
    // Over each cell, the burst of a bounce's beat ("Hit").
    std::vector<Ref<Animator>> upgrades;
    // They run past with the reels' pictures, each standing for a cell: the pictures of the rows for theirs, the one
    // beyond them for the bottom row's.
    struct Decoy {
        int cell = 0;
        int passer = 0;
        Ref<Badge> badge;
    };
    std::vector<Decoy> decoys;
    Ref<LampRow> clowns;
    // The clown that `scatters` stand for dances; Rest stills them all.
    void DanceClown(int scatters) const;
    void StillClowns() const;
    // Every clown bobs once, as the spin's first scatter lands.
    void GreetClowns() const;
    // Above the reels: it glows at rest, and flickers faster the more scatters have landed.
    Ref<Node> topBgLight;
    void LightTop(int scatters) const;
    void LightTopInFreeSpin(int collected, int lit) const;
    // Behind each reel: a scatter may land here.
    std::vector<Ref<Node>> ScatterAwardWinning_BG;
    Ref<Node> indepReelFX;
    Ref<Node> otherHighFX;
    Ref<Node> magicianHighFX;
    // Its animator plays "In" when it is shown, and has "Out". The light and the dark are its own, and so is the
    // multiplier, which strikes as the dark comes.
    Ref<Node> allWinClown;
    Ref<Node> allWinLight;
    Ref<Node> allWinBlackBG;
    Ref<Text> allWinMultiplier;
};

}  // namespace gh::jester_prize_riot
