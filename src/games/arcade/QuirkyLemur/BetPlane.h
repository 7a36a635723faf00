// QuirkyLemur's bet panel: the fifteen pairs in a staircase, the first monkey by row and the second by column, with
// each row's and column's monkey beside it, lit for the pairs of the last race. The odds are taken as multipliers once
// the manager has turned them so. Beside the board: the recent races, the clock, the limits and the tools.
#pragma once

#include <array>
#include <vector>

#include "games/arcade/QuirkyLemur/Rules.h"
#include "games/arcade/pairs/PairBetPlane.h"

namespace gh::quirky_lemur {

class LemurBetPlane : public pair_race::PairBetPlane {
public:
    using PairBetPlane::PairBetPlane;

    bool oddsApplied = false;

    // Where pair p's key stands, and where its monkeys' numbers do.
    static Vec2 PlaceOf(int pair);
    static Vec2 FirstNumberAt(int monkey);
    static Vec2 SecondNumberAt(int monkey);

    // The monkeys' numbers, the limits and the marks of the winning keys.
    void AddSurround();
    // The smallest and largest stakes, and beside them how many players the room has.
    void AddLimits(Vec2 at);

    // A new round: no key is marked, and the last race's monkeys are lit.
    void ResetMarks(const std::vector<int>& lastPairs);
    // Once the race's result has been shown: the panel, with the winning keys marked.
    void ShowAfterRace(const std::vector<int>& pairs);
    // Lights or darkens the numbers of these pairs' monkeys.
    void SetBetPlaneRewardNum(const std::vector<int>& pairs, bool active);
    // A key's two stake texts are drawn smaller from six characters on ("12.5k", "1,000"), as 30 is to 36.
    void ChageFontSize();

    bool NumberLit(int index) const { return rewardNumIcon_.at(index)->ActiveSelf(); }
    bool KeyWins(int pair) const { return wins_.at(pair)->ActiveSelf(); }
    // The marker of a pair that holds one of the player's stakes, with the pair's odds.
    const Node& StakeMark(int pair) const { return *stakeMarks_.at(pair); }

    void OnFrame() override;

protected:
    std::optional<int> PairMultiplier(int pair) const override;
    bool OddsReady() const override;
    bool DoubleFits(double stakes, double doubled) const override;
    // A tap stakes from the opening of the bet time, on the own seat's page; a cabinet key once the round's odds are
    // taken, whichever seat is on view.
    bool TakesStakes() const override;
    // The keys keep the last odds they wrote until the manager has turned the new table into multipliers.
    bool WritesOdds() const override { return OddsReady(); }

private:
    // 0-4 the first places 1-5, 6-10 the second places 2-6; 5 stands for none.
    std::array<Ref<Node>, 11> rewardNumIcon_;
    std::array<Ref<Node>, kPairs> wins_;
    std::array<Ref<Node>, kPairs> stakeMarks_;
    std::array<Ref<Text>, kPairs> stakeMarkOdds_;
    Ref<Text> min_, max_, players_;
};

// The recent races: each one's pairs, the sum of their odds, and a tag for a jackpot or several pairs.
class LemurHistory : public Component {
public:
    static LemurHistory& AddTo(NodeArg parent, Vec2 at);

    // Shows the first five; the rest of the entries are hidden.
    void SetHistory(const std::vector<QuirkyLemur_HistoryObj>& list);
    std::string PairText(int entry) const;

private:
    struct Entry {
        Ref<Node> card;
        Ref<Text> pairs, odds;
        Ref<Node> tag;
        Ref<Text> tagText, multiple;
    };
    std::vector<Entry> entries_;
};

}  // namespace gh::quirky_lemur
