#include <optional>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/slots/Sirocco/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace sirocco;

constexpr int kBuyMultiple = 100;
// Of a free spin: a lamp lands on the board.
constexpr int kLampChanceIn = 4;

const std::vector<SymbolOdds> kOdds{
    {Sirocco, 4},
    {Princess, 6},
    {Carpet, 9},
    {SilverCup, 12},
    {Knife, 12},
    {Ruby, 16},
    {MoneyBag, 16},
    {Club, 24},
    {Diamond, 22},
    {Heart, 24},
    {Spade, 22},
    {Wild, 5},
    {.symbol = LampWild, .weight = 2, .reels = {1, 2, 3, 4}, .oncePerReel = true},
    {.symbol = RingScatter, .weight = 4, .oncePerReel = true},
};

// What lasts from one spin to the next.
struct Lamps {
    std::vector<int> sprites;  // the reels that lamp sprites stand on
    int collected = 0;         // in a free game
    int exOdds = 1;
    int freeMode = 0;  // 2 or 3 while a free game runs
};

// A spin that a respin follows, and the respins after it, written as one row when the last respin stands.
struct RespinChain {
    std::optional<RoundRecord> record;  // the first spin's, taking the win of every step
    std::string head;                   // the first spin's cells and lines
    std::vector<std::string> steps;     // "cells|lines", one per spin of the chain
};

// What a spin leaves, kept by Judge for Settle.
struct Judged {
    Lamps after;
    int mode = 0;
    int exOdds = 1;
    Board landed;  // the board before the new lamp wilds turned their reels wild
};

Cells CellsOfReel(int reel) {
    return kGrid.CellsOf(reel);
}

class SiroccoDealer : public SlotDealer {
public:
    explicit SiroccoDealer(const DealerContext& context) : SlotDealer(context, kGrid, kOdds, kPays) {}

private:
    void Judge(Player& player, Spin& spin) override {
        const Lamps& before = player.State<Lamps>();
        const bool inFree = spin.free && before.freeMode > 0;

        // A lamp wild of a free game comes out of a collected lamp; none lands by itself there.
        std::vector<int> standing;
        for (const int reel : before.sprites) {
            if (reel > 0) standing.push_back(reel - 1);
        }
        if (inFree) {
            std::ranges::replace(spin.board, static_cast<int>(LampWild), static_cast<int>(Wild));
        }
        for (const int reel : standing) {
            for (const int cell : CellsOfReel(reel)) spin.board[cell] = LampWild;
        }
        if (inFree && before.collected > 0) {
            std::vector<int> open;
            for (int reel = 1; reel < kGrid.Reels(); ++reel) {
                if (std::ranges::count(standing, reel) == 0) open.push_back(reel);
            }
            if (!open.empty()) {
                spin.board[kGrid.Cell(chance().Pick(open), chance().Range(0, kGrid.Rows(0)))] = LampWild;
            }
        }
        if (inFree && chance().OneIn(kLampChanceIn)) {
            const int cell = chance().Range(0, kGrid.CellCount());
            if (spin.board[cell] != LampWild) spin.board[cell] = Lamp;
        }

        Judged judged{.landed = spin.board};
        // A new lamp wild turns the rest of its reel wild.
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const Cells cells = CellsOfReel(reel);
            const auto lamps = std::ranges::count_if(cells, [&](int cell) { return spin.board[cell] == LampWild; });
            if (lamps > 0 && lamps < std::ssize(cells)) {
                for (const int cell : cells) {
                    if (spin.board[cell] != LampWild) spin.board[cell] = Wild;
                }
            }
        }

        const int countedScatters = static_cast<int>(std::ranges::count(spin.board, static_cast<int>(RingScatter)));
        const bool opens = !inFree && countedScatters >= kScattersToStart;
        judged.mode = inFree  ? before.freeMode
                      : opens ? static_cast<int>(spin.bought ? Mode::BoughtFreeGame : Mode::FreeGame)
                              : 0;

        Sirocco_FreeGameInfo record{.ExOdds = inFree ? before.exOdds : 1};
        const Evaluation evaluation = Evaluate(spin.board, spin.stake, judged.mode, record);
        spin.outcome = evaluation.outcome;
        spin.stake.multiplier = judged.exOdds = record.ExOdds;

        Lamps& after = judged.after;
        after.sprites = evaluation.respin.LampSprite_Position;
        std::ranges::sort(after.sprites);
        const auto [end, last] = std::ranges::unique(after.sprites);
        after.sprites.erase(end, last);
        if (inFree) {
            const int spent = static_cast<int>(std::ssize(evaluation.respin.LampExtend_Position));
            after.collected = std::min(std::max(before.collected - spent, 0) + record.LampNum, kMaxLampCount);
            after.exOdds = record.ExOdds;
            after.freeMode = before.freeMode;
        } else if (opens) {
            after.collected = spin.bought ? kLampsBought : kLampsWon;
            after.freeMode = judged.mode;
        }
        const bool goesOn = evaluation.respin.ReSpinLeft >= 1 || after.collected > 0;
        if (inFree || opens) {
            spin.freeSpinsWon = goesOn ? 1 : 0;
            if (!goesOn) after = {.sprites = after.sprites};
        } else {
            spin.respinFollows = evaluation.respin.ReSpinLeft >= 1;
            judged.mode = spin.respinFollows ? static_cast<int>(Mode::Respin) : 0;
        }
        spin.feature = evaluation.respin.IsLampSpriteExtend;
        spin.detail = judged;
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        const auto& judged = std::any_cast<const Judged&>(spin.detail);
        player.State<Lamps>() = judged.after;
        broadcast.GameMode = judged.mode;
        if (judged.mode == static_cast<int>(Mode::Respin)) {
            broadcast.WildMultiplier = judged.landed;
        }
        if (broadcast.FreeGameAction == 1) {
            broadcast.FreeGameMultiplier = judged.mode >= static_cast<int>(Mode::FreeGame) ? judged.exOdds : 1;
            broadcast.FreeGameTotalWin = spin.freeGame.totalWin - spin.freeGame.featureWin;
            broadcast.Prize = judged.after.collected;
        }
    }

    // A round that a lamp wild carries on through respins is one row: the bet and the board of the spin that
    // brought the lamp, every spin of it as a step of the respin field, and the win of them all.
    void RecordSpin(Player& player, const Spin& spin, const RoundRecord& record) override {
        RespinChain& chain = player.State<RespinChain>();
        if (!chain.record && !spin.respinFollows) {
            Record(player, record);
            return;
        }
        const std::string step = ListText(spin.board) + '|' + LinesText(spin);
        if (!chain.record) {
            chain.record = record;
            chain.head = ListText(spin.board) + ';' + LinesText(spin);
        } else {
            chain.record->win += record.win;
            chain.record->jackpotWin += record.jackpotWin;
            if (chain.record->jackpot == JpAward::None) chain.record->jackpot = record.jackpot;
        }
        chain.steps.push_back(step);
        if (spin.respinFollows) return;
        RoundRecord round = *std::exchange(chain.record, std::nullopt);
        round.result = chain.head + ';' + Join(std::exchange(chain.steps, {}), "~") + ';' + FreeText(spin);
        Record(player, round);
    }

    // "cells;line_key_odds_win,...;respins;kind_spins_multiplier", the kind 1 in a free game that was won, 2 in one
    // bought; the respins "cells|lines" a spin, joined by "~", the first being the spin that brought the lamp.
    std::string RecordText(const Spin& spin) const override {
        return ListText(spin.board) + ';' + LinesText(spin) + ";;" + FreeText(spin);
    }

    static std::string LinesText(const Spin& spin) {
        std::string text;
        for (const Win& win : spin.outcome.wins) {
            text += WinText(win.line, PayKey(win.symbol, win.count), win.pay, win.amount);
        }
        return text;
    }

    static std::string FreeText(const Spin& spin) {
        if (spin.freeGame.total <= 0) return "";
        return fmt::format("{}_{}_{}", spin.freeGame.bought ? 2 : 1, spin.freeGame.played,
                           static_cast<int>(spin.stake.multiplier));
    }
};

bool Opens(const Spin& spin) {
    return spin.freeSpinsWon > 0 && !spin.free;
}

bool ExtendsLamp(const Spin& spin) {
    return spin.feature && spin.respinFollows;
}

}  // namespace

DealerDescriptor DescribeSiroccoDealer() {
    // A free spin always wins one more while lamps are left, so it is never plain.
    const Scenario win{.fits = [](const Spin& spin) { return spin.Win() > 0 && spin.Rate() < 8; }};
    const auto trigger = Put(RingScatter, {1, 6, 14});
    const auto lampOn = [](int reel, int row) { return Put(LampWild, {kGrid.Cell(reel, row)}); };
    const Scenario anyFree{};
    const Scenarios own{
        // A lamp wild on reel 3 extends and walks left: three respins, on reels 2, 1 and 0.
        {.name = "lamp-respin", .arrange = lampOn(3, 1), .fits = ExtendsLamp, .then = {{}, {}, {}}},
        // The same with a line won on the spin that brings the lamp wild.
        {.name = "lamp-win",
         .arrange = lampOn(3, 1),
         .fits = [](const Spin& spin) { return ExtendsLamp(spin) && !spin.outcome.wins.empty(); },
         .then = {{}, {}, {}}},
        // A whole reel of lamp wilds lands: it stands at once and walks left too.
        {.name = "lamp-full-reel",
         .arrange = Put(LampWild, {8, 9, 10, 11}),
         .fits = [](const Spin& spin) { return spin.respinFollows && !spin.feature; },
         .then = {{}, {}}},
        // Two ring scatters on the first four reels hold the last one back.
        {.name = "anticipation",
         .arrange = Put(RingScatter, {1, 6}),
         .fits = [](const Spin& spin) { return spin.IsPlain() && spin.outcome.scatters.UpTo(3) == 2; }},
        {.name = "free-games", .arrange = trigger, .fits = Opens, .then = {win, anyFree}},
        // A free spin brings two lamps, which keep the free game going.
        {.name = "free-lamps", .arrange = trigger, .fits = Opens, .then = {{.arrange = Put(Lamp, {0, 19})}, anyFree}},
        {.name = "buy", .arrange = trigger, .fits = Opens, .then = {win}},
    };
    RoomInfo room = DefaultRoom(std::ssize(kLines));
    room.IndepGameBetMulti = kBuyMultiple;
    room.IndepMaxRateLimit = room.MaxRateLimit;
    return DescribeSlot<SiroccoDealer>({GameKind::Sirrocco}, room, StockScenarios() + own);
}

}  // namespace gh::server
