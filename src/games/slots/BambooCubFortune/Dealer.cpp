/*
 * Plays the server's side of a round: it judges a drawn board for line wins, free games, a jackpot
 * and a small game, and writes the round's record. Judge leaves its findings in spin.detail, which
 * RecordText and the scenario checks read back, so both need a judged spin. Settle keeps the
 * player's last pick and FillSeatReply hands it back. The descriptor at the end joins the dealer
 * to its room settings and to scenarios that arrange particular boards.
 */
#include "base/Numbers.h"
#include "games/slots/BambooCubFortune/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace bamboo_cub;

// The client's round decoder tests FreeGameAction against the same number, so the two must change
// together.
constexpr int kSmallGameAction = 2;
constexpr int kSmallGameOneIn = 40;
constexpr int kJackpotKey = JPWin * 10;
// The room's jackpot settings: the least total bet, then per grade 3 to 9 its odds of the total bet, and the largest
// and smallest factor of the amounts shown.
constexpr double kJackpotBetLimit = 0;
constexpr std::array<double, kGrades> kGradeOdds{5, 10, 20, 50, 100, 200, 500};
constexpr double kMaxFactor = 1.2;
constexpr double kMinFactor = 1;

// The weights are relative and add up to 194, of which the cub has 6. The free game's wilds have
// no entry, because they come from the player's pick.
const std::vector<SymbolOdds> kOdds{
    {BambooCub, 6}, {.symbol = Tai_Chi, .weight = 4, .oncePerReel = true},
    {JP1, 3},       {JP2, 2},
    {JP3, 1},       {Crap, 10},
    {Lantem, 10},   {Bamboo, 14},
    {Peony, 16},    {Blue_WhitePorcelain, 16},
    {Ace, 20},      {King, 22},
    {Quee, 22},     {Jack, 24},
    {Ten, 24},
};

struct Judged {
    JackPotInformation jackpot;
    int smallLevel = 0;
    double smallCredit = 0;
    BambooCubFortune_FreeType centre = BambooCubFortune_FreeType::None;
};

// The last bamboo picked, which a returning player's free game goes on with.
struct Pick {
    int type = 0;
};

class BambooCubDealer : public SlotDealer {
public:
    explicit BambooCubDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        if (reply.gameInfo) {
            reply.betInfo->PlayMode = player.State<Pick>().type;
        }
    }

private:
    static BambooCubFortune_FreeType CentreOf(const Spin& spin) {
        // A free spin always gets a centre: a PlayMode of 0 counts as 1, and one of 7 as 3.
        // Outside the free game PlayMode does not touch the board.
        return spin.free ? static_cast<BambooCubFortune_FreeType>(std::clamp(spin.bet.PlayMode, 1, 3))
                         : BambooCubFortune_FreeType::None;
    }

    // The table starts at grade 3, so grade 5 reads index 2, odds of 20: a total bet of 0.2 gives
    // from 4 to 4.8, rounded to two decimals. A grade off either end makes at() throw, as a
    // negative index turns into a huge one.
    double GradeAmount(int grade, double totalBet) {
        const double factor = kMinFactor + (kMaxFactor - kMinFactor) * chance().Unit();
        return RoundHalfEven(kGradeOdds.at(static_cast<std::size_t>(grade - kLowestGrade)) * totalBet * factor, 2);
    }

    void Judge(Player&, Spin& spin) override {
        Judged judged{.centre = CentreOf(spin)};
        const Board board = JudgedBoard(spin.board, judged.centre);
        spin.outcome = Evaluate(board, spin.stake);
        // A jackpot needs three units of jackpot symbols, in the free game as outside it; its grade counts the
        // centre wild too.
        const int symbolUnits = JackPotAwards(spin.board, false, 0).JackPot_count;
        JackPotInformation units = JackPotAwards(board, false, 0);
        // One JP2 beside a WILDx1 centre makes five units on the judged board but only two from
        // symbols, so the amount stays 0.
        const double jackpot = symbolUnits >= kLowestGrade ? GradeAmount(units.Grade(), spin.stake.totalBet) : 0;
        // The amount depends on the grade, so the units are counted first and the board is judged
        // again with the amount known.
        judged.jackpot = JackPotAwards(board, spin.free, jackpot);
        if (!spin.free) {
            judged.jackpot.JackPot_score = judged.jackpot.awarded ? jackpot : 0;
        }
        // Scatters inside a free game add no spins, as its total is then no longer 0.
        spin.freeSpinsWon = spin.freeGame.total == 0 && spin.outcome.scatters.isWin ? kFreeGames : 0;

        const bool forcedLevel = spin.scenario.starts_with("small-game-");
        // The small game stays out of the free game and gives way to a jackpot or a free-game win,
        // since FreeGameAction and JpGamePoint can each tell of only one. The draw comes last, so
        // it is made only when the rest allows it and no level is forced.
        const bool smallGame = spin.freeGame.total == 0 && spin.freeSpinsWon == 0 && !judged.jackpot.awarded &&
                               (forcedLevel || chance().OneIn(kSmallGameOneIn));
        if (smallGame) {
            // "small-game-9" leaves "9" after the prefix, hence level 9. Otherwise the weights add
            // up to 35 and run upwards from the lowest grade: level 3 comes 12 times in 35, level
            // 9 once.
            judged.smallLevel = forcedLevel ? std::stoi(spin.scenario.substr(std::string("small-game-").size()))
                                            : kLowestGrade + chance().Weighted(std::vector{12, 9, 6, 4, 2, 1, 1});
            judged.smallCredit = GradeAmount(judged.smallLevel, spin.stake.totalBet);
            spin.info.FreeGameAction = kSmallGameAction;
            spin.info.JpGameType = judged.smallLevel;
        }
        // At most one of the two amounts is above 0, because an awarded jackpot rules the small
        // game out.
        spin.outcome.extra = judged.jackpot.JackPot_score + judged.smallCredit;
        spin.info.JpGamePoint = judged.jackpot.JackPot_score + judged.smallCredit;
        spin.feature = judged.jackpot.awarded || smallGame;
        spin.detail = judged;
    }

    void Settle(Player& player, const Spin& spin, GameInfo&) override {
        // A spin sent without a pick leaves the former one standing, so FillSeatReply can still
        // return it.
        if (spin.bet.PlayMode > 0) {
            player.State<Pick>().type = spin.bet.PlayMode;
        }
    }

    // Five parts stand between semicolons: board, line wins, jackpot, small game, free spins.
    // ReadRecord finds each by its position, so a separator is written even where a part is empty.
    std::string RecordText(const Spin& spin) const override {
        const auto& judged = std::any_cast<const Judged&>(spin.detail);
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount, win.multiplier,
                            win.wilds > 0 ? 1 : 0);
        }
        text += ';';
        if (judged.jackpot.awarded) {
            // Grade 3 is written with key 163; ReadRecord takes the same base off again to show
            // X3.
            text += WinText(kJackpotKey + judged.jackpot.Grade(), judged.jackpot.JackPot_score);
        }
        text += ';';
        if (judged.smallLevel > 0) {
            text += fmt::format("{}_{}", judged.smallLevel, FormatNumber(judged.smallCredit));
        }
        return text + ';' + FreeSpinText(spin);
    }
};

const Judged& JudgedOf(const Spin& spin) {
    return std::any_cast<const Judged&>(spin.detail);
}

Scenario::Fits Jackpot(int fromUnits, int toUnits) {
    // The bounds are captured by value, because the returned check outlives this call.
    return [fromUnits, toUnits](const Spin& spin) {
        const JackPotInformation& jackpot = JudgedOf(spin).jackpot;
        return jackpot.awarded && jackpot.JackPot_count >= fromUnits && jackpot.JackPot_count <= toUnits &&
               spin.freeSpinsWon == 0;
    };
}

bool FreeGameWon(const Spin& spin) {
    return spin.freeSpinsWon > 0 && !JudgedOf(spin).jackpot.awarded;
}

}  // namespace

DealerDescriptor DescribeBambooCubFortuneDealer() {
    // Cells are numbered down each reel, three to a reel, so 1, 7 and 13 are the middle cells of
    // the first, third and fifth reels.
    const auto trigger = Put(Tai_Chi, {1, 7, 13});
    const Scenario win{.fits = IsSmallWin};
    const Scenario freeJackpot{.arrange = Put(JP1, {0, 5, 9}),
                               .fits = [](const Spin& spin) { return JudgedOf(spin).jackpot.awarded; }};
    const Scenarios own{
        {.name = "free-games", .arrange = trigger, .fits = FreeGameWon},
        {.name = "jackpot-3-units", .arrange = Put(JP1, {0, 4, 8}), .fits = Jackpot(3, 4)},
        {.name = "jackpot-5-units", .arrange = Put(JP2, {0, 4, 8}), .fits = Jackpot(5, 9)},
        {.name = "jackpot-in-free-game", .arrange = trigger, .fits = FreeGameWon, .then = {win, freeJackpot}},
        {.name = "free-games-won-on-last-spin",
         .arrange = trigger,
         .fits = FreeGameWon,
         .then =
             [&] {
                 // Plain spins fill every free game but the last, which puts the win on the final
                 // one.
                 std::vector<Scenario> spins(kFreeGames - 1, Scenario{.fits = IsPlain});
                 spins.push_back(win);
                 return spins;
             }()},
        {.name = "big-jackpot-on-last-free-spin",
         .arrange = trigger,
         .fits = FreeGameWon,
         .then =
             [&] {
                 std::vector<Scenario> spins(kFreeGames - 1, Scenario{.fits = IsPlain});
                 spins.push_back({.arrange = Put(JP2, {0, 4, 8}), .fits = [](const Spin& spin) {
                                      return JudgedOf(spin).jackpot.JackPot_count >= kBigJackpot;
                                  }});
                 return spins;
             }()},
        {.name = "small-game-3", .fits = [](const Spin& spin) { return JudgedOf(spin).smallLevel == 3; }},
        {.name = "small-game-9", .fits = [](const Spin& spin) { return JudgedOf(spin).smallLevel == 9; }},
        // Two Tai-Chi open nothing, and slow nothing down.
        {.name = "two-tai-chi", .arrange = Put(Tai_Chi, {0, 6}), .fits = IsPlain},
        // Three Tai-Chi slow the last reels down.
        {.name = "anticipation", .arrange = Put(Tai_Chi, {0, 6, 14}), .fits = FreeGameWon},
        // A free spin whose middle line reads cub, cub, the picked wild, ace, ace: the wild is passed over, and the
        // line pays four aces. No other line counts as far as the last reel's middle cell.
        {.name = "wild-passed-over-in-free-game",
         .arrange = trigger,
         .fits = FreeGameWon,
         .then = {{.arrange = PutBoard({Crap, BambooCub, Lantem, Bamboo, BambooCub, Peony, Blue_WhitePorcelain, King,
                                        Quee, Jack, Ace, Ten, Crap, Ace, Lantem}),
                   .fits = [](const Spin& spin) { return spin.free; }}}},
        // A free spin with five jackpot units, three of them the WILDx1 picked, that wins no jackpot: the server
        // wants three units of jackpot symbols.
        {.name = "units-without-jackpot-in-free-game",
         .arrange = trigger,
         .fits = FreeGameWon,
         .then = {{.arrange = Put(JP2, {14}),
                   .fits =
                       [](const Spin& spin) {
                           const JackPotInformation& jackpot = JudgedOf(spin).jackpot;
                           return spin.free && !jackpot.awarded && jackpot.JackPot_count >= kBigJackpot &&
                                  IsSmallWin(spin);
                       }}}},
        // A reel of cubs, which land together.
        {.name = "cubs-on-one-reel",
         .arrange = Put(BambooCub, {3, 4, 5}),
         .fits = [](const Spin& spin) { return IsPlain(spin) && !JudgedOf(spin).jackpot.awarded; }},
    };
    RoomInfo room = DefaultRoom(std::ssize(kLines));
    // The list is read by position: the bet limit at 0, the odds at 1 to 7, the largest factors at
    // 8 to 14 and the smallest at 15 to 21. GradeAmount uses the same constants, so what the room
    // shows matches what is paid.
    room.ExtData2 = {kJackpotBetLimit};
    room.ExtData2.insert(room.ExtData2.end(), kGradeOdds.begin(), kGradeOdds.end());
    room.ExtData2.insert(room.ExtData2.end(), kGrades, kMaxFactor);
    room.ExtData2.insert(room.ExtData2.end(), kGrades, kMinFactor);
    return DescribeSlot<BambooCubDealer>({GameKind::BambooCubFortune}, room, StockScenarios() + own);
}

}  // namespace gh::server
