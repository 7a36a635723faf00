#include "games/slots/RetroDarling/Rules.h"
#include "games/slots/line_four/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace retro_darling;

const std::vector<int> kMiddleReels{1, 2, 3};
const std::vector<SymbolOdds> kOdds{
    {黃十, 26},
    {綠J, 26},
    {紫Q, 26},
    {藍K, 20},
    {紅A, 20},
    {高跟鞋, 14},
    {香水, 14},
    {紅髮女郎, 9},
    {白髮女郎, 6},
    {金髮女郎, 4},
    {黑髮女郎, 3},
    {嘴唇, 7},
    {.symbol = 跑車, .weight = 5, .oncePerReel = true},
};
const int kStampValues[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 5, 10};

// What lasts from spin to spin: the normal game's counter and stamps, and the free game's stamps and sticky wilds.
struct Boulevard {
    int counter = 0;  // of the normal game, 1 to 10 once a paid spin has been played
    std::vector<int> stamps;
    std::vector<int> freeStamps;
    Cells sticky;
};

// The free game's counter of spin `played`, from 1.
int FreeCounter(int played) {
    return (played - 1) % kFreeStampCycle + 1;
}

// What Judge worked out beside the outcome.
struct Screens {
    Board landing;
    Board final;
    std::vector<int> stamps;
    bool counts = false;
};

class RetroDarlingDealer : public SlotDealer {
public:
    explicit RetroDarlingDealer(const DealerContext& context)
        : SlotDealer(context, kGrid, kOdds, line_four::AsSent(ServerPayTable())), pays_(ServerPayTable()) {}

private:
    std::vector<int> DrawStamps() {
        std::vector<int> stamps(kStamps);
        for (int& stamp : stamps) {
            stamp = chance().Pick(kStampValues);
        }
        return stamps;
    }

    // In a free spin the reels land on the drawn board, and the board that pays also has lips on the sticky cells
    // of this counter's cycle. A new cycle of either counter draws new stamps.
    void Judge(Player& player, Spin& spin) override {
        const Boulevard& street = player.State<Boulevard>();
        Screens screens{.landing = spin.board, .final = spin.board};
        const int counter =
            spin.scenario.starts_with("stamp-award") ? kNormalStampCycle : street.counter % kNormalStampCycle + 1;
        std::vector<int> stamps = counter == 1 || street.stamps.empty() ? DrawStamps() : street.stamps;
        std::vector<int> freeStamps = street.freeStamps.empty() ? DrawStamps() : street.freeStamps;
        std::vector<int> flags(kStamps, 0);
        int prize = 0;
        if (spin.free) {
            prize = FreeCounter(spin.freeGame.played);
            if (prize == 1) {
                freeStamps = DrawStamps();
            } else {
                for (const int cell : street.sticky) {
                    screens.final[cell] = 嘴唇;
                }
            }
            for (const int cell : StampedLips(screens.final)) {
                flags[cell - kFirstStampCell] = 1;
            }
            screens.stamps = freeStamps;
            screens.counts = prize == kFreeStampCycle;
        } else {
            screens.stamps = stamps;
            screens.counts = counter == kNormalStampCycle;
        }
        spin.outcome = Evaluate(screens.final, spin.stake, pays_, screens.stamps, screens.counts);
        spin.freeSpinsWon = spin.free ? 0 : FreeSpinsFor(std::ssize(CarCells(spin.board)));

        spin.info.WildMultiplier = stamps;
        spin.info.RightWild_X = freeStamps;
        spin.info.RightRollActor = spin.free ? street.counter : counter;
        spin.info.Prize = prize;
        if (spin.free) {
            spin.info.LeftWild_X = flags;
            Board both = screens.landing;
            both.insert(both.end(), screens.final.begin(), screens.final.end());
            spin.info.SlotIcon = both;
        }
        spin.detail = screens;
    }

    void Settle(Player& player, const Spin& spin, GameInfo&) override {
        Boulevard& street = player.State<Boulevard>();
        const auto& screens = std::any_cast<const Screens&>(spin.detail);
        street.stamps = spin.info.WildMultiplier;
        street.freeStamps = spin.info.RightWild_X;
        if (spin.free) {
            street.sticky = StampedLips(screens.final);
        } else {
            street.counter = spin.info.RightRollActor;
            street.sticky.clear();
        }
    }

    // "board;landing board;line_0_odds_stamps_win,...;1_played_total;stamp awards". The board is the one that pays;
    // a line's stamps are the factor its lips picked up; the awards hold each stamp's multiplier where lips picked
    // it up, else 0.
    std::string RecordText(const Spin& spin) const override {
        const auto& screens = std::any_cast<const Screens&>(spin.detail);
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            const double extra = StampedWin({win}, screens.final, screens.counts ? screens.stamps : std::vector<int>{});
            const double factor = win.amount > 0 ? (win.amount + extra) / win.amount : 1;
            lines += WinText(win.line, 0, win.pay, factor, win.amount + extra);
        }
        std::vector<int> awards(kStamps, 0);
        if (screens.counts) {
            for (const int cell : StampedLips(screens.final)) {
                awards[cell - kFirstStampCell] = screens.stamps[cell - kFirstStampCell];
            }
        }
        const bool inFree = spin.free && spin.freeGame.total > 0;
        return fmt::format("{};{};{};{};{}", ListText(screens.final), spin.free ? ListText(screens.landing) : "", lines,
                           inFree ? fmt::format("1_{}_{}", spin.freeGame.played, spin.freeGame.total) : "",
                           ListText(awards));
    }

    gh::PayTable pays_;
};

Scenario::Fits Opens(int games) {
    return [games](const Spin& spin) { return spin.freeSpinsWon == games; };
}

}  // namespace

DealerDescriptor DescribeRetroDarlingDealer() {
    const Scenarios own{
        {.name = "wild-line", .arrange = Both(Put(嘴唇, {0, 4}), Put(黑髮女郎, {8, 12})), .fits = IsPlain},
        {.name = "stamp-award",
         .arrange = Both(Put(嘴唇, {5}), Put(黑髮女郎, {1, 9})),
         .fits = [](const Spin& spin) { return IsPlain(spin) && spin.outcome.extra > 0; }},
        // Lips on every stamp: their awards show the stamps' values, the ones too.
        {.name = "stamp-award-all",
         .arrange = Put(嘴唇, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
         .fits = [](const Spin& spin) { return IsPlain(spin) && spin.outcome.extra > 0; }},
        // A full counter with no lips on a stamp: no stamp awards anything.
        {.name = "stamp-award-bare",
         .fits = [](const Spin& spin) { return IsPlain(spin) && StampedLips(spin.board).empty(); }},
        {.name = "anticipation", .arrange = Put(跑車, {0, 4}), .fits = IsPlain},
        {.name = "free-games-10", .arrange = Put(跑車, {0, 4, 8}), .fits = Opens(10)},
        {.name = "free-games-15", .arrange = Put(跑車, {0, 4, 8, 12}), .fits = Opens(15)},
        {.name = "free-games-20", .arrange = Put(跑車, {0, 4, 8, 12, 16}), .fits = Opens(20)},
        {.name = "sticky-wilds",
         .arrange = Put(跑車, {0, 4, 8}),
         .fits = Opens(10),
         .then = Scenarios(5, Scenario{.arrange = Put(嘴唇, {5, 10})})},
    };
    return DescribeSlot<RetroDarlingDealer>({GameKind::RetroDarling}, DefaultRoom(std::ssize(kLines)),
                                            StockScenarios() + own);
}

}  // namespace gh::server
