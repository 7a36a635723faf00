#include "base/Numbers.h"
#include "games/slots/LeYunDaHao3/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace le_yun;

constexpr int kSixSpinMode = 1;
constexpr int kEightSpinMode = 2;
// The free game's FreeGameAction, by how it came.
enum FreeAction { kPlainFree = 1, kExtraBetFree = 2, kSixSpinFree = 3, kEightSpinFree = 4 };

const std::vector<SymbolOdds> kOdds{
    {Ace, 30},          {Queen, 30},        {King, 30},
    {Lion, 8},          {Jade, 12},         {Ingot, 14},
    {Firecrackers, 18}, {LuckyBag, 22},     {Wild, 6, {1, 2, 3, 4}},
    {Red_Scatter8, 6},  {Red_Scatter18, 4}, {Red_Scatter38, 3},
    {Red_Scatter68, 2}, {Red_Scatter88, 1}, {Red_Scatter888, 1},
    {Green_Scatter, 1}, {Gold_Scatter, 1},  {EightTrigramsMirror38, 1},
    {SpinAgain, 1},
};

// A free spin's chances for a cell that holds no coin, as one in so many.
constexpr int kGreenOneIn = 45;
constexpr int kGoldOneIn = 70;
constexpr int kSpinAgainOneIn = 90;
constexpr int kMirrorOneIn = 120;
constexpr int kJackpotOneIn = 25;
constexpr int kBonusOneIn = 3;

// Where the scenarios put the trigger's coins, and, elsewhere, what the free spins bring.
const Cells kTriggerCells{0, 4, 8, 10, 12, 14};
constexpr int kTriggerSpinAgain = 2;  // beside them

// What the free game keeps from spin to spin.
struct CoinBoard {
    ScatterRecord record;
    int action = 0;  // FreeAction while a free game runs
    Board trigger;   // the base board that won it, which a seat taken up again shows under the free board
};

// What Judge worked out for the spin that stands.
struct Judged {
    Award award;
    CoinBonus bonus;
    int action = 0;
};

int ActionOf(const Spin& spin) {
    if (spin.bet.GameMode == kSixSpinMode) return kSixSpinFree;
    if (spin.bet.GameMode == kEightSpinMode) return kEightSpinFree;
    return spin.bet.PlayMode > 0 ? kExtraBetFree : kPlainFree;
}

bool TopRowOpen(int action) {
    return action == kExtraBetFree || action == kEightSpinFree;
}

Win WinOf(const WaysWin& ways) {
    return {.symbol = ways.symbol,
            .count = ways.reels,
            .ways = ways.ways,
            .pay = ways.odds,
            .amount = ways.win,
            .cells = ways.cells};
}

class LeYunDaHao3Dealer : public SlotDealer {
public:
    explicit LeYunDaHao3Dealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds) {}

    // Every key from 0 to the last coin's, so that the table holds from the 81st entry as the game asks.
    std::vector<int> PayTable() override {
        std::vector<int> pairs;
        for (int key = 0; key <= ScatterKey(EightTrigramsMirror888); ++key) {
            const auto found = Magnification.find(key);
            pairs.push_back(key);
            pairs.push_back(found == Magnification.end() ? 0 : static_cast<int>(found->second));
        }
        return pairs;
    }

private:
    double Price(const Spin& spin) const override {
        const double total = spin.stake.totalBet;
        switch (spin.bet.GameMode) {
            case kSixSpinMode: return total * settings.IndepGameBetMulti;
            case kEightSpinMode: return total * settings.IndepGameBetMulti * kEightSpinPriceShare;
            default: return spin.bet.PlayMode > 0 ? total * (1 + kExtraBetShare) : total;
        }
    }

    void Judge(Player& player, Spin& spin) override {
        Judged judged;
        if (spin.free) {
            const CoinBoard& coins = player.State<CoinBoard>();
            judged.action = coins.action;
            DressFreeBoard(spin, coins);
            judged.bonus = BonusOf(spin, coins.record);
            judged.award = AwardCal(spin.board, spin.stake.betUnit, Magnification, true, spin.freeGame.played,
                                    coins.record, judged.bonus);
            spin.freeSpinsWon = static_cast<int>(judged.award.scatters.pos_SpinAgain.size());
            spin.info.WildMultiplier = coins.trigger;
        } else {
            judged.action = ActionOf(spin);
            if (judged.action == kSixSpinFree || judged.action == kEightSpinFree) {
                Put(Red_Scatter8, kTriggerCells)(spin);
            }
            judged.bonus = TriggerBonus(spin);
            judged.award = AwardCal(spin.board, spin.stake.betUnit, Magnification, false, 0, {}, judged.bonus);
            const bool won = judged.award.scatters.isWin;
            spin.freeSpinsWon = won ? kFreeSpins + (TopRowOpen(judged.action) ? kExtraBetSpins : 0) : 0;
        }
        spin.outcome = {};
        for (const WaysWin& ways : judged.award.ways) spin.outcome.wins.push_back(WinOf(ways));
        spin.outcome.extra = judged.award.total - spin.outcome.Total();
        const ScatterRecord& record = judged.award.scatters;
        spin.info.SlotIcon = spin.board;
        spin.info.PlayerFightMove.assign(record.ScatterValue.begin(), record.ScatterValue.end());
        spin.info.LeftWild_X = judged.bonus.cells;
        spin.info.EnemyFightMove = judged.bonus.odds;
        spin.info.JpGamePoint = judged.bonus.jackpot;
        spin.info.JpGrand = RoundMoney(spin.stake.totalBet * JackpotMultiple());
        spin.detail = std::move(judged);
    }

    // The coins that stay, the top row open or plain, and the free spin's new coins on cells that hold none. No red
    // coin lands in a free game, and only one mirror.
    void DressFreeBoard(Spin& spin, const CoinBoard& coins) {
        Board& board = spin.board;
        board.resize(kFreeCells, 0);
        const bool open = TopRowOpen(coins.action);
        const bool arranged = !spin.scenario.empty();
        const bool mirrorHeld = coins.record.EightTrigramsPos >= 0;
        for (int cell = 0; cell < kFreeCells; ++cell) {
            int& symbol = board[cell];
            const bool locked = cell >= kTopRowCell && !open;
            if (symbol == 0 || locked || IsRed(symbol) || (mirrorHeld && IsMirror(symbol))) {
                symbol = chance().Range(Ace, LuckyBag + 1);
            }
            if (coins.record.ScatterName.at(cell) != 0) {
                symbol = coins.record.ScatterName.at(cell);
            } else if (!arranged && !locked) {
                DrawCoin(symbol, mirrorHeld);
            }
        }
    }

    void DrawCoin(int& symbol, bool mirrorHeld) {
        if (chance().OneIn(kGreenOneIn)) {
            symbol = Green_Scatter;
        } else if (chance().OneIn(kGoldOneIn)) {
            symbol = Gold_Scatter;
        } else if (chance().OneIn(kSpinAgainOneIn)) {
            symbol = SpinAgain;
        } else if (!mirrorHeld && chance().OneIn(kMirrorOneIn)) {
            symbol = EightTrigramsMirror38;
        }
    }

    // A multiple of the total bet within the room's range for the jackpot.
    int JackpotMultiple() {
        const double low = settings.ExtData2.at(0) * settings.ExtData2.at(1);
        const double high = settings.ExtData2.at(0) * settings.ExtData2.at(2);
        return chance().Range(static_cast<int>(low), static_cast<int>(high));
    }

    // The collectors of the record that pass `named` collect again, each for what it takes in then.
    template <typename Named>
    static void CollectAgain(ScatterRecord& record, CoinBonus& bonus, Named named) {
        for (int cell = 0; cell < kFreeCells; ++cell) {
            const int name = record.ScatterName.at(cell);
            if ((name != Green_Scatter && name != Gold_Scatter) || !named(cell)) continue;
            const int gain = Collected(record, cell);
            record.ScatterValue.at(cell) += gain;
            bonus.cells.push_back(cell);
            bonus.odds.push_back(gain);
        }
    }

    // With a mirror on the board the server may name collectors that have stayed to collect again; each pays what it
    // takes in. A jackpot now and then.
    CoinBonus BonusOf(const Spin& spin, const ScatterRecord& before) {
        CoinBonus bonus;
        const bool asked = spin.scenario == "bonus";
        if (before.EightTrigramsPos >= 0 && (asked || (spin.scenario.empty() && chance().OneIn(kBonusOneIn)))) {
            ScatterRecord record = before;
            ScatterCal(record, spin.board, true, Magnification, spin.stake.betUnit, {});
            CollectAgain(record, bonus, [&before](int cell) { return before.ScatterName.at(cell) != 0; });
        }
        if (spin.scenario == "jackpot" || (spin.scenario.empty() && chance().OneIn(kJackpotOneIn))) {
            bonus.jackpot = RoundMoney(spin.stake.totalBet * JackpotMultiple());
        }
        return bonus;
    }

    // Asked for, the base spin that wins the free game names its collectors to collect again, which raises the coins'
    // money that the first free spin pays.
    CoinBonus TriggerBonus(const Spin& spin) const {
        CoinBonus bonus;
        if (spin.scenario != "trigger-bonus") return bonus;
        ScatterRecord record;
        ScatterCal(record, spin.board, false, Magnification, spin.stake.betUnit, {});
        if (record.isWin) CollectAgain(record, bonus, [](int) { return true; });
        return bonus;
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        const auto& judged = std::any_cast<const Judged&>(spin.detail);
        // A client that comes back starts at the last total bet, which the price of an extra bet or a purchase is not.
        if (IsPaid(spin)) player.account.lastTotalBet[kind()] = spin.stake.totalBet;
        CoinBoard& coins = player.State<CoinBoard>();
        if (spin.freeGame.total > 0 && spin.freeGame.HasSpinsLeft()) {
            coins.record = judged.award.scatters;
            coins.action = judged.action;
            if (!spin.free) coins.trigger = spin.board;
        } else {
            coins = {};
        }
        if (spin.freeGame.total > 0) broadcast.FreeGameAction = judged.action;
    }

    // A free game's total, as the seat reply gives it, leaves out the jackpot of the spin last played, which the reply
    // names apart.
    void FillSeatReply(Player& player, GameData& reply) override {
        SlotDealer::FillSeatReply(player, reply);
        if (GameInfo* info = reply.gameInfo ? &*reply.gameInfo : nullptr; info && info->FreeGameAction > 0) {
            info->FreeGameTotalWin -= info->JpGamePoint;
        }
    }

    // "cells;key_ways_odds_win,...;cell values;red,green,gold,mirror,jackpot;;bought;extra bet"
    std::string RecordText(const Spin& spin) const override {
        const auto& judged = std::any_cast<const Judged&>(spin.detail);
        const ScatterRecord& record = judged.award.scatters;
        std::string text = ListText(spin.board) + ';';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(WaysKey(win.symbol, win.count), win.ways, win.pay, win.amount);
        }
        text += ';';
        if (spin.free) text += ListText(std::vector<int>(record.ScatterValue.begin(), record.ScatterValue.end()));
        text += ';' + CoinWinsText(spin, judged) + ";;";
        if (judged.action == kSixSpinFree) text += "1";
        if (judged.action == kEightSpinFree) text += "2";
        text += ';';
        if (judged.action == kExtraBetFree || (!spin.free && spin.bet.PlayMode > 0)) text += "1";
        return text;
    }

    // For each kind, the coins paid this spin and their money; then the jackpot.
    static std::string CoinWinsText(const Spin& spin, const Judged& judged) {
        if (!spin.free) return ",,,,";
        const ScatterRecord& record = judged.award.scatters;
        std::array<int, 4> count{};
        std::array<double, 4> money{};
        const auto kindOf = [](int name) {
            return IsRed(name) ? 0 : name == Green_Scatter ? 1 : name == Gold_Scatter ? 2 : 3;
        };
        const auto pay = [&](int cell, double units) {
            const int kind = kindOf(record.ScatterName.at(cell));
            ++count[kind];
            money[kind] += units * spin.stake.betUnit;
        };
        Cells paid = record.pos_newScatter;
        if (spin.freeGame.played == 1) {
            const ScatterRecord& trigger = record;
            for (const int cell : trigger.pos_Scatter) {
                if (std::ranges::count(record.pos_newScatter, cell) == 0 && cell < kBaseCells) paid.push_back(cell);
            }
        }
        for (const int cell : paid) pay(cell, record.ScatterValue.at(cell));
        for (std::size_t i = 0; i < judged.bonus.cells.size(); ++i) {
            if (std::ranges::count(record.pos_newScatter, judged.bonus.cells[i]) == 0)
                pay(judged.bonus.cells[i], judged.bonus.odds[i]);
        }
        std::string text;
        for (int kind = 0; kind < 4; ++kind) {
            if (money[kind] > 0) text += fmt::format("{}_{}", count[kind], FormatNumber(money[kind]));
            text += ',';
        }
        if (judged.bonus.jackpot > 0) text += FormatNumber(judged.bonus.jackpot);
        return text;
    }

    // The level, the bet unit and the jackpot's win.
    std::string PlayInfo(const Spin& spin, double jackpotWin) const override {
        return fmt::format("{};{};{}", spin.stake.lines, FormatNumber(spin.stake.betUnit), FormatNumber(jackpotWin));
    }
};

bool StartsFreeGame(const Spin& spin) {
    return spin.freeSpinsWon > 0 && !spin.free;
}

// The trigger's six coins, with a green, a gold or a mirror among them.
Scenario::Arrange Trigger(std::vector<int> coins) {
    return [coins = std::move(coins)](Spin& spin) {
        for (std::size_t i = 0; i < kTriggerCells.size(); ++i) {
            spin.board.at(kTriggerCells[i]) = i < coins.size() ? coins[i] : Red_Scatter18;
        }
    };
}

Scenario FreeSpin(std::string name, Scenario::Arrange arrange = {}) {
    return {.name = std::move(name), .arrange = std::move(arrange)};
}

RoomInfo LeYunRoom() {
    constexpr int kBuyMultiple = 50;
    RoomInfo room = DefaultRoom();
    room.LevelUnit = "1_2_3_4_5";
    room.BetUnit = "0.01_0.02_0.05_0.1_0.2";
    room.DefaultLevel = 1;
    room.DefaultBet = 0.01;
    room.MinRateLimit = 0.88;
    room.MaxRateLimit = 88;
    room.IndepGameBetMulti = kBuyMultiple;
    room.IndepMinRateLimit = 0.88;
    room.IndepMaxRateLimit = 88;
    room.ExtData2 = {1, 20, 60, 1, 30, 90};  // the jackpot's range, as multiples of the total bet, and the bought one's
    return room;
}

}  // namespace

DealerDescriptor DescribeLeYunDaHao3Dealer() {
    const Scenario::Arrange six = Trigger({});
    Scenarios own{
        {.name = "ways", .arrange = Put(Lion, {0, 4, 7}), .fits = IsSmallWin},
        {.name = "free-games", .arrange = six, .fits = StartsFreeGame, .then = {FreeSpin("plain")}},
        {.name = "buy", .arrange = six, .fits = StartsFreeGame},
        {.name = "collect",
         .arrange = Trigger({Green_Scatter, Red_Scatter38, Gold_Scatter}),
         .fits = StartsFreeGame,
         .then = {FreeSpin("collect", Put(Green_Scatter, {1})), FreeSpin("collect", Put(Gold_Scatter, {6}))}},
        {.name = "mirror-bonus",
         .arrange = Trigger({EightTrigramsMirror88, Green_Scatter, Gold_Scatter}),
         .fits = StartsFreeGame,
         .then = {FreeSpin("collect", Put(Green_Scatter, {3})), FreeSpin("bonus")}},
        {.name = "mirror-lands",
         .arrange = six,
         .fits = StartsFreeGame,
         .then = {FreeSpin("collect", Put(EightTrigramsMirror38, {5}))}},
        {.name = "spin-again",
         .arrange = six,
         .fits = StartsFreeGame,
         .then = {FreeSpin("collect", Put(SpinAgain, {5})), FreeSpin("collect", Put(SpinAgain, {9}))}},
        // A spin-again beside the six coins of the spin that opens the free game.
        {.name = "trigger-spin-again",
         .arrange =
             [six](Spin& spin) {
                 six(spin);
                 Put(SpinAgain, {kTriggerSpinAgain})(spin);
             },
         .fits = StartsFreeGame,
         .then = {FreeSpin("plain")}},
        {.name = "free-jackpot", .arrange = six, .fits = StartsFreeGame, .then = {FreeSpin("jackpot")}},
        // The server names the trigger's gold and green to collect again on the spin that opens the free game.
        {.name = "trigger-bonus",
         .arrange = Trigger({Green_Scatter, Red_Scatter38, Gold_Scatter}),
         .fits = StartsFreeGame,
         .then = {FreeSpin("plain")}},
        // Fourteen coins held: each reel of the next spin is held back.
        {.name = "lightning",
         .arrange = six,
         .fits = StartsFreeGame,
         .then = {FreeSpin("collect", Put(Green_Scatter, {1, 2, 3, 5, 6, 7, 9, 11})), FreeSpin("plain")}},
        // The round that opens the free game wins on its ways too.
        {.name = "free-games-win",
         .arrange = six,
         .fits = [](const Spin& spin) { return StartsFreeGame(spin) && spin.Win() > 0; },
         .rich = true,
         .then = {FreeSpin("plain")}},
    };
    return DescribeSlot<LeYunDaHao3Dealer>({GameKind::LeYunDaHao3}, LeYunRoom(), StockScenarios() + own);
}

}  // namespace gh::server
