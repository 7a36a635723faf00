#include "base/Numbers.h"
#include "games/slots/PrairieBison/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace prairie_bison;

constexpr int kFreeGame = 1;
constexpr int kSmallGame = 2;
// The scenario in which the last free spin opens the respin game; random play breaks such a run up instead.
constexpr std::string_view kRespinAfterLastFreeSpin = "respin-after-last-free-spin";
// The scenario whose respin leaves the held reels as they were drawn, as a server may send them: no reel of that
// round is full of buffalos, and the reels stop in the respin game's own quick rhythm.
constexpr std::string_view kBareRespin = "bare-respin";
// The grand jackpot: from this total bet, this many total bets, times a draw between the two factors.
constexpr double kJackpotBetLimit = 0;
constexpr double kJackpotOdds = 100;
constexpr double kJackpotMaxFactor = 1.5;
constexpr double kJackpotMinFactor = 1;

const std::vector<SymbolOdds> kOdds{
    {Ten, 30},  {J, 30},         {Q, 28},        {K, 24},
    {A, 22},    {Chameleon, 18}, {Eagle, 12},    {Moose, 14},
    {Wolf, 13}, {Buffalo_A, 14}, {Buffalo_B, 9}, {.symbol = Bonus, .weight = 5, .oncePerReel = true},
};

Cells ReelCells(std::initializer_list<int> reels) {
    Cells cells;
    for (const int reel : reels) {
        for (int row = 0; row < kRows; ++row) {
            cells.push_back(reel * kRows + row);
        }
    }
    return cells;
}

// The respin game that a player's next spin continues.
struct Herd {
    std::vector<int> held;
    int art = 0;
    int played = 0;
    bool owed = false;
};

struct Judged {
    BigWild big;
    Feature feature;
    bool opens = false;  // the respin game opens or grows on this board
    double jackpot = 0;
};

class PrairieBisonDealer : public SlotDealer {
public:
    explicit PrairieBisonDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    // The game's award keys, not the kit's.
    std::vector<int> PayTable() override {
        std::vector<int> pairs;
        for (const auto& [key, pay] : AwardPays()) {
            pairs.push_back(key);
            pairs.push_back(pay);
        }
        return pairs;
    }

private:
    void Judge(Player& player, Spin& spin) override {
        const Herd& herd = player.State<Herd>();
        // A respin owed after the last free spin is played once the free game is over, with the middle reel free.
        Feature feature{.freeGame = spin.free || (spin.respin && spin.freeGame.HasSpinsLeft())};
        if (spin.respin) {
            feature.respin = true;
            feature.heldReels = herd.held;
            feature.art = herd.art;
            for (const int reel : herd.held) {
                if (spin.scenario != kBareRespin) {
                    std::fill_n(spin.board.begin() + reel * kRows, kRows, herd.art);
                }
            }
        }
        if (spin.free) {
            // The free game's buffalo stands on the middle reel.
            std::fill_n(spin.board.begin() + kMiddleReel * kRows, kRows, Buffalo_B);
        }
        BigWild big = FindBigWild(spin.board, feature);
        // A run that opens the respin game beside a free game won is broken up: the free game's start comes first.
        // So is one on the last free spin, but in its own scenario: the free game settles, and the respin it opened
        // is owed after it. A long run is cut again until none is left; the free game's held middle reel stays
        // whole, so it is cut beside it.
        const bool lastFree = spin.free && !spin.freeGame.HasSpinsLeft();
        const bool cutsLastFree = lastFree && spin.scenario != kRespinAfterLastFreeSpin;
        const int bonusReels = CountScatters(spin.board, kGrid, Bonus).Reels();
        for (int cut = 0; cut < kGrid.Reels() && !spin.respin && big.StartsRespins() &&
                          big._bigWildCnt < kGrid.Reels() && (cutsLastFree || bonusReels == kBonusReelsToStart);
             ++cut) {
            const bool held = feature.freeGame && big._bigWildPos == kMiddleReel;
            spin.board[(big._bigWildPos + (held ? 1 : 0)) * kRows] = Ten;
            big = FindBigWild(spin.board, feature);
        }

        const Judged judged{.big = big, .feature = feature, .opens = GrowsRespins(big, feature)};
        spin.outcome = calculator_.CalAllBingoLines(spin.board, spin.stake, feature, big);
        if (big.AllWild()) {
            const double factor = kJackpotMinFactor + (kJackpotMaxFactor - kJackpotMinFactor) * chance().Unit();
            spin.outcome.extra = RoundHalfEven(kJackpotOdds * spin.stake.totalBet * factor, 2);
            spin.info.JpGamePoint = spin.outcome.extra;
        }
        spin.freeSpinsWon = spin.freeGame.total == 0 && !spin.respin && spin.outcome.scatters.isWin ? kFreeGames : 0;
        const bool another = judged.opens && big._bigWildCnt < kGrid.Reels();
        spin.respinFollows = another;
        spin.feature = judged.opens || spin.respin;
        if (spin.feature) {
            const int played = spin.respin ? herd.played + 1 : 0;
            spin.info.FreeGameAction = kSmallGame;
            spin.info.BankerPlayer = played;
            spin.info.Prize = another ? played + 1 : played;
            spin.info.JpGameType = spin.respin ? herd.art : big.wildslotNum;
        }
        spin.detail = judged;
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        const auto& judged = std::any_cast<const Judged&>(spin.detail);
        Herd& herd = player.State<Herd>();
        if (spin.feature && spin.free && !spin.freeGame.HasSpinsLeft()) {
            // The last free spin ends the free game, and the respin game it opens is kept with it for a seat taken
            // up before that respin is played.
            broadcast.OpenPrizeType = true;
            broadcast.JpMini = spin.freeGame.totalWin;
            broadcast.JpMinor = spin.freeGame.featureWin;
        } else if (spin.feature) {
            // A free game's counters go on standing while its respins are played.
            broadcast.FreeGameAction = kSmallGame;
        }
        if (!spin.respinFollows) {
            herd = {};
            return;
        }
        const BigWild& big = judged.big;
        herd.held.clear();
        for (int reel = big._bigWildPos; reel < big._bigWildPos + big._bigWildCnt; ++reel) {
            herd.held.push_back(reel);
        }
        herd.art = spin.respin ? herd.art : big.wildslotNum;
        herd.played = spin.respin ? herd.played + 1 : 0;
    }

    // A respin game inside a free game with spins left is kept as a free game that carries it, with the free
    // game's totals.
    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        if (!reply.gameInfo) {
            return;
        }
        GameInfo& saved = *reply.gameInfo;
        if (saved.FreeGameAction == kSmallGame && saved.FreeGameRound < saved.FreeGameTotalRound) {
            saved.FreeGameAction = kFreeGame;
            saved.OpenPrizeType = true;
            saved.JpMini = saved.FreeGameTotalWin;
            saved.JpMinor = saved.FreeGameFeatureWin;
        }
    }

    // "cells;line_key_odds_win_times,...;width_reel_art_respin;jackpot;total_played": the respin part names the run
    // of full buffalo reels that opened or grew the respin game, its first reel counted from 1, and whether a respin
    // goes with the round; the multiplier of a line is left empty when it is 1.
    std::string RecordText(const Spin& spin) const override {
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            const std::string times = win.multiplier > 1 ? FormatNumber(win.multiplier) : "";
            text += fmt::format("{}_{}_{}_{}_{},", win.line, AwardKey(win.symbol, win.count), FormatNumber(win.pay),
                                FormatNumber(win.amount), times);
        }
        text += ';';
        const auto& judged = std::any_cast<const Judged&>(spin.detail);
        if (spin.feature) {
            const BigWild& big = judged.big;
            const bool respins = spin.respinFollows || spin.respin;
            text += judged.opens ? fmt::format("{}_{}_{}_{}", big._bigWildCnt, big._bigWildPos + 1, big.wildslotNum,
                                               respins ? 1 : 0)
                                 : fmt::format("{}_{}_{}_1", judged.feature.HeldCount(),
                                               judged.feature.heldReels.front() + 1, judged.feature.art);
        }
        text += ';';
        if (spin.outcome.extra > 0) {
            text += FormatNumber(spin.outcome.extra);
        }
        return text + ';' + FreeSpinText(spin);
    }

    PrairieBison_WinCalculate calculator_;
};

Scenario::Fits Opens(int reels, int art = 0) {
    return [reels, art](const Spin& spin) {
        const auto& judged = std::any_cast<const Judged&>(spin.detail);
        return judged.opens && judged.big._bigWildCnt == reels && (art == 0 || judged.big.wildslotNum == art);
    };
}

bool EndsRespins(const Spin& spin) {
    return spin.respin && !spin.respinFollows;
}

// A plain round with a line that no Buffalo_B stands on, wilds of a held reel aside.
bool HasPlainLine(const Spin& spin) {
    const Board lines = LineBoard(spin.board, std::any_cast<const Judged&>(spin.detail).feature);
    const auto plain = [&lines](const Win& win) {
        return std::ranges::none_of(win.cells, [&lines](int cell) { return lines.at(cell) == Buffalo_B; });
    };
    return !spin.feature && !spin.respinFollows && std::ranges::any_of(spin.outcome.wins, plain);
}

bool FreeGameWon(const Spin& spin) {
    return spin.freeSpinsWon > 0 && !spin.feature;
}

// Nine plain free spins, then `last`.
std::vector<Scenario> AfterPlainFreeSpins(std::vector<Scenario> last) {
    std::vector<Scenario> spins(9, Scenario{.fits = IsPlain});
    spins.insert(spins.end(), std::make_move_iterator(last.begin()), std::make_move_iterator(last.end()));
    return spins;
}

}  // namespace

DealerDescriptor DescribePrairieBisonDealer() {
    const Scenario win{.fits = IsSmallWin};
    const Scenario respinEnds{.fits = EndsRespins};
    const auto trigger = Put(Bonus, {1, 9, 17});
    // Every reel shows A, B, A, B: the whole window is buffalo, and no reel is full.
    const Scenario::Arrange mixed = [](Spin& spin) {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            spin.board[cell] = cell % 2 == 0 ? Buffalo_A : Buffalo_B;
        }
    };
    const Scenarios own{
        {.name = "free-games", .arrange = trigger, .fits = FreeGameWon, .then = {win, win}},
        // A free spin whose line runs through the held middle reel and no Buffalo_B.
        {.name = "plain-line-in-free-game",
         .arrange = trigger,
         .fits = FreeGameWon,
         .then = {{.arrange = Put(Ten, {0, 4}), .fits = HasPlainLine}}},
        // Two bonus symbols on the first reel, and one on each of the next two.
        {.name = "two-bonus-on-a-reel", .arrange = Put(Bonus, {1, 2, 5, 9}), .fits = FreeGameWon},
        {.name = "respin-buffalo-a",
         .arrange = Put(Buffalo_A, ReelCells({0, 1})),
         .fits = Opens(2, Buffalo_A),
         .then = {respinEnds}},
        {.name = "respin-buffalo-b",
         .arrange = Put(Buffalo_B, ReelCells({1, 2})),
         .fits = Opens(2, Buffalo_B),
         .then = {respinEnds}},
        {.name = "growing-respins",
         .arrange = Put(Buffalo_B, ReelCells({0, 1})),
         .fits = Opens(2),
         .then = {{.arrange = Put(Buffalo_B, ReelCells({2})), .fits = Opens(3)}, respinEnds}},
        // One buffalo on the second reel: some lines take it, others pay without it.
        {.name = "buffalo-and-plain-lines",
         .arrange = Put(Buffalo_B, {5}),
         .fits =
             [](const Spin& spin) {
                 const auto wild = [](const Win& win) { return win.wilds > 0; };
                 return spin.IsPlain() && std::ranges::any_of(spin.outcome.wins, wild) &&
                        !std::ranges::all_of(spin.outcome.wins, wild);
             }},
        {.name = "five-full-reels", .arrange = Put(Buffalo_B, ReelCells({0, 1, 2, 3, 4})), .fits = Opens(5)},
        {.name = "buffalo-jackpot", .arrange = mixed, .fits = [](const Spin& spin) { return spin.outcome.extra > 0; }},
        {.name = "respin-in-free-game",
         .arrange = trigger,
         .fits = FreeGameWon,
         .then = {{.arrange = Put(Buffalo_B, ReelCells({1})), .fits = Opens(2)}, respinEnds, win}},
        // Full reels beside the free game's held middle reel on its last spin: the run is broken up, so the free game
        // ends there and no respin is owed after it.
        {.name = "last-free-spin-run",
         .arrange = trigger,
         .fits = FreeGameWon,
         .then =
             AfterPlainFreeSpins({{.arrange = Put(Buffalo_B, ReelCells({3, 4})),
                                   .fits = [](const Spin& spin) { return !spin.respinFollows && !spin.feature; }}})},
        // Bonus symbols on three reels of the last free spin, among wolves: the free game's total is celebrated.
        {.name = "bonus-on-last-free-spin",
         .arrange = trigger,
         .fits = FreeGameWon,
         .then = AfterPlainFreeSpins({{.arrange =
                                           [](Spin& spin) {
                                               std::ranges::fill(spin.board, static_cast<int>(Wolf));
                                               Put(Bonus, {1, 5, 13})(spin);
                                           },
                                       .fits =
                                           [](const Spin& spin) {
                                               return spin.outcome.scatters.Reels() == kBonusReelsToStart &&
                                                      !spin.respinFollows && !spin.feature;
                                           }}})},
        // A window of buffalos on the last free spin: the free game settles, and the jackpot follows.
        {.name = "jackpot-on-last-free-spin",
         .arrange = trigger,
         .fits = FreeGameWon,
         .then = AfterPlainFreeSpins(
             {{.arrange = mixed,
               .fits = [](const Spin& spin) { return spin.outcome.extra > 0 && !spin.respinFollows; }}})},
        // The last free spin fills reels 0 and 1 beside the held middle reel: the free game settles, and the
        // respin game that this run opens is played after it.
        {.name = std::string(kRespinAfterLastFreeSpin),
         .arrange = trigger,
         .fits = FreeGameWon,
         .then = AfterPlainFreeSpins({{.name = std::string(kRespinAfterLastFreeSpin),
                                       .arrange = Put(Buffalo_B, ReelCells({0, 1})),
                                       .fits = [](const Spin& spin) { return spin.respinFollows; }},
                                      respinEnds})},
        // Buffalo_A's respin game, whose respin comes without a full buffalo reel.
        {.name = std::string(kBareRespin),
         .arrange = Put(Buffalo_A, ReelCells({0, 1})),
         .fits = Opens(2, Buffalo_A),
         .then = {{.name = std::string(kBareRespin),
                   .fits =
                       [](const Spin& spin) {
                           return EndsRespins(spin) && std::any_cast<const Judged&>(spin.detail).big.wildAll.empty();
                       }}}},
        // One full reel holds the next reel back.
        {.name = "anticipation", .arrange = Put(Buffalo_B, ReelCells({1})), .fits = IsPlain},
    };
    RoomInfo room = DefaultRoom(std::ssize(kLines));
    room.ExtData2 = {kJackpotBetLimit, kJackpotOdds, kJackpotMaxFactor, kJackpotMinFactor};
    return DescribeSlot<PrairieBisonDealer>({GameKind::PrairieBison}, room, StockScenarios() + own);
}

}  // namespace gh::server
