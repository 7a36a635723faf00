/*
 * Deals Ghost Rover's rounds on the server: base spins, free games and the hold-and-spin game.
 * Judge dresses a free board or may start a free game, then pays the board and, if its scatters
 * win, plays the whole hold-and-spin game at once in DealRespins. That game is kept in the spin's
 * detail, where the record text and the scenarios read it. Settle writes the player's Ride, the
 * meter levels and held wilds, and the next free board is dressed from it. The scenarios at the
 * end arrange boards for chosen situations.
 */
#include "games/slots/GhostRover/RulesRespin.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/RoomWithPays.h"
#include "server/slots/SingleBetRoom.h"

namespace gh::server {
namespace {

using namespace ghost_rover;
using RespinGame = GhostRover_RespinGameInfo;
using server::Spin;
// Spin means the server's round in this namespace, so the symbol of that name needs a constant of
// its own.
constexpr int kSpinSymbol = ghost_rover::Spin;

constexpr int kBuyMultiple = 40;
constexpr int kFreeSpins = 6;
constexpr int kTopLevel = 5;
constexpr int kMostWheels = 3;
// Too few to start the hold-and-spin game by themselves.
constexpr int kMostStickyWilds = 4;
// One in so many.
constexpr int kWildStartsFreeGame = 60;
constexpr int kWildRaisesMeter = 3;
constexpr int kFreeCellAddsSpin = 70;
constexpr int kRespinCatches = 14;
constexpr int kFullColumnBoosts = 2;
constexpr BigAwards kAwards{.GrandAward = 1000, .MajorAward = 100, .MinorAward = 25, .MiniAward = 10};

const std::vector<int> kWildReels{1, 2, 3, 4};
const std::vector<SymbolOdds> kOdds{
    {J, 30},
    {Q, 30},
    {K, 28},
    {A, 28},
    {Collar, 18},
    {Gloves, 15},
    {Motorcycle, 12},
    {Girl, 9},
    {EvilSpirit, 7},
    {Wild_Blue, 2, kWildReels},
    {WIld_Orange, 2, kWildReels},
    {Tire, 21},
};
constexpr std::array kValues{0.5, 0.75, 1.0, 2.0, 3.0, 5.0, 10.0, 20.0};
// Matched to kValues by index, so both lists must keep the same length. The weights add up to
// 1000: a 20 comes once in 1000 tires, and the average is 1.14.
constexpr std::array kValueWeights{330, 260, 230, 100, 50, 22, 7, 1};

// What lasts from spin to spin.
struct Ride {
    int stickyLevel = 0;
    int bonusLevel = 0;
    Cells stickyWilds;
};

FreeGameType TypeOf(const Spin& spin) {
    return static_cast<FreeGameType>(spin.freeGame.type);
}

bool HasSticky(FreeGameType type) {
    return StickySymbol(type) != 0;
}

bool HasBonus(FreeGameType type) {
    return type == FreeGameType::Bonus || type == FreeGameType::BonusSticky;
}

const RespinGame* RespinsOf(const Spin& spin) {
    // Null when the spin had no hold-and-spin game, so callers that dereference it must know that
    // DealRespins has run.
    return std::any_cast<RespinGame>(&spin.detail);
}

// Key 0 makes up the 29 entries that the client asks of a table.
PayTable PaysInTenths() {
    PayTable tenths{{0, 0, {0}}};
    for (int symbol : kPays.Symbols()) {
        for (const auto& [count, pay] : kPays.PaysOf(symbol)) {
            // Rounded so that the scaled pays are whole numbers despite binary fractions.
            tenths.Set(symbol, count, std::round(pay * kServerPayScale));
        }
    }
    return tenths;
}

// "symbols;multiplier+jackpot+money of each cell;wins"
std::string RespinText(const RespinGame& game) {
    const std::vector<Pot> pots = game.BoostedPots();
    std::string cells;
    std::string wins;
    double money = 0;
    for (const Pot& pot : pots) {
        cells += fmt::format("{}+{}+{},", pot.mult, static_cast<int>(pot.jackpot), FormatNumber(pot.score));
        // Jackpots are listed as wins of their own and stay out of this sum, which closes the wins
        // part of the text.
        money += pot.score;
        if (pot.jackpot != BigAward::None) {
            wins += WinText(pot.jackpot, pot.mult, pot.JackpotWin(game.awards));
        }
    }
    if (game.IsFull()) {
        wins += WinText(BigAward::Grand, 0, game.awards.GrandAward);
    }
    return fmt::format("{};{};{}{},", ListText(game.respins.back().board), cells, wins, FormatNumber(money));
}

class GhostRoverDealer : public RoomWithPaysDealer {
public:
    // The base class gets the scaled table, while Judge pays from kPays itself. One is made from
    // the other, so a changed pay reaches both.
    explicit GhostRoverDealer(const DealerContext& context)
        : RoomWithPaysDealer(context, kGrid, kOdds, PaysInTenths()) {}

    void FillRoomReply(GameData& reply) override {
        reply.extraData = ExtraData{
            .Data5 = std::vector{kAwards.MiniAward, kAwards.MinorAward, kAwards.MajorAward, kAwards.GrandAward}};
    }

private:
    void Judge(Player& player, Spin& spin) override {
        if (spin.free) {
            // Must come before the count and the award: it turns cells into wilds, tires and Spin
            // symbols, and each Spin symbol on the dressed board wins one more free spin.
            DressFreeBoard(player.State<Ride>(), spin);
            spin.freeSpinsWon = std::ssize(CellsWith(spin.board, kSpinSymbol));
        } else {
            MaybeStartFreeGame(spin);
        }
        spin.outcome = AwardCal(spin.board, kPays, spin.stake.totalBet);
        if (spin.outcome.scatters.isWin) {
            DealRespins(spin);
        }
    }

    // A scenario may have chosen the type.
    void MaybeStartFreeGame(Spin& spin) {
        const bool sticky = !CellsWith(spin.board, WIld_Orange).empty();
        const bool bonus = !CellsWith(spin.board, Wild_Blue).empty();
        if (spin.scenario.empty() && chance().OneIn(kWildStartsFreeGame)) {
            // The type codes are added, so both wilds together give BonusSticky. With neither on
            // the board the sum is 0, which is None, and the lucky draw starts nothing.
            spin.freeGame.type = (sticky ? static_cast<int>(FreeGameType::Sticky) : 0) +
                                 (bonus ? static_cast<int>(FreeGameType::Bonus) : 0);
        }
        spin.freeSpinsWon = TypeOf(spin) == FreeGameType::None ? 0 : kFreeSpins;
    }

    void DressFreeBoard(const Ride& ride, Spin& spin) {
        const int sticky = StickySymbol(TypeOf(spin));
        // How many new wilds the board may keep. With 3 held in a sticky game there is room for 1:
        // the first one drawn stays and the next becomes a plain tire. Without sticky wilds the
        // room is the whole grid and never runs out.
        int room = sticky == 0 ? kGrid.CellCount() : kMostStickyWilds - std::ssize(ride.stickyWilds);
        for (int& symbol : spin.board) {
            if (IsWild(symbol)) {
                // The room shrinks only when a wild is met. In a sticky game wilds of both colours
                // turn into the one sticky symbol.
                symbol = room-- <= 0 ? Tire : sticky == 0 ? TireWild_Blue : sticky;
            } else if (symbol <= A && chance().OneIn(kFreeCellAddsSpin)) {
                symbol = kSpinSymbol;
            }
        }
        // Last, so that the held wilds cover whatever was drawn in their cells. In a game without
        // sticky wilds the list is empty and nothing is written.
        Put(sticky, ride.stickyWilds)(spin);
    }

    void DealRespins(Spin& spin) {
        const int catchOdds = spin.scenario == "respin-grand" || spin.scenario == "respin-full" ? 2 : kRespinCatches;
        // Begins with the triggering board; each respin's board is appended whole, giving one flat
        // list of cells for the client.
        std::vector<int> cells = spin.board;
        Board board = spin.board;
        int left = kRespins;
        // Every cell is drawn anew except the tires, which hold. The game ends when the respins
        // run out or the grid is full, whichever comes first.
        do {
            --left;
            for (int& symbol : board) {
                const bool held = IsTire(symbol);
                // A held tire of any kind goes on as a plain Tire. A cell that catches nothing
                // gets an ordinary symbol, J to EvilSpirit, so no wild or Spin symbol appears
                // here.
                symbol = held || chance().OneIn(catchOdds) ? Tire : chance().Range(J, EvilSpirit + 1);
                // Only a new tire gives all the respins back; a held one does not, or the game
                // would never run out. The count was lowered before the cells are drawn, so a
                // catch restores it in full.
                left = symbol == Tire && !held ? kRespins : left;
            }
            cells.insert(cells.end(), board.begin(), board.end());
        } while (left > 0 && std::ssize(TiresOn(board)) < kGrid.CellCount());

        std::vector<double> values;
        // One entry for each cell of the final board, 0 where no tire lies, so that values and
        // cells share their index.
        for (int symbol : board) {
            values.push_back(symbol == Tire ? kValues[chance().Weighted(kValueWeights)] : 0);
        }
        // A full board that brings no wheels, which the server may send too.
        const std::vector<int> wheels = spin.scenario == "respin-full"
                                            ? std::vector<int>()
                                            : DrawWheels(RespinGame::Read(cells, values, {}, kAwards, 0));
        // Read a second time, now with the wheels and the bet. The first reading had neither and
        // served only to tell DrawWheels which columns are full.
        const RespinGame game = RespinGame::Read(cells, values, wheels, kAwards, spin.stake.totalBet);
        // The client gets the same three lists the game was read from, so what it shows agrees
        // with the win below.
        spin.info.SlotIcon = cells;
        spin.info.ExtData2 = values;
        spin.info.LeftWild_X = wheels;
        spin.outcome.extra = game.Win();
        spin.feature = true;
        spin.detail = game;
    }

    std::vector<int> DrawWheels(const RespinGame& game) {
        // A full board always brings wheels; one with just a full column does so half the time,
        // and any other never.
        const bool boosts = game.IsFull() || (!game.FullColumns().empty() && chance().OneIn(kFullColumnBoosts));
        std::vector<int> values(boosts ? chance().Range(1, kMostWheels + 1) * kWheelValues : 0);
        for (int& value : values) {
            // The lower of two draws makes high factors rare: X5 comes only if both draws give it.
            value = std::min(chance().Range(Score1, X5 + 1), chance().Range(Score1, X5 + 1));
        }
        return values;
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        Ride& ride = player.State<Ride>();
        const FreeGameType type = TypeOf(spin);
        // Free spins leave the meters as they are.
        if (!spin.free) {
            ride.stickyLevel = NextLevel(ride.stickyLevel, HasSticky(type), spin.board, WIld_Orange);
            ride.bonusLevel = NextLevel(ride.bonusLevel, HasBonus(type), spin.board, Wild_Blue);
        }
        // Kept for the next free board. Any other spin empties the list, so a sticky game starts
        // with no wild held.
        ride.stickyWilds = spin.free && HasSticky(type) ? CellsWith(spin.board, StickySymbol(type)) : Cells();

        broadcast.RightWild_X = std::vector{ride.stickyLevel, ride.bonusLevel};
        // A spin without a respin still sends its respin values and boosts, as empty lists.
        if (!broadcast.ExtData2) broadcast.ExtData2 = kPresent;
        if (!broadcast.LeftWild_X) broadcast.LeftWild_X = kPresent;
        // 0 is a plain spin and 1 a hold-and-spin game alone, so the free game types are sent one
        // higher than their code.
        broadcast.FreeGameAction = type == FreeGameType::None ? spin.feature : spin.freeGame.type + 1;
        broadcast.Bonus = spin.stake.totalBet;
        broadcast.JpGrand = kAwards.GrandAward;
        broadcast.JpMajor = kAwards.MajorAward;
        broadcast.JpMinor = kAwards.MinorAward;
        broadcast.JpMini = kAwards.MiniAward;
    }

    // A meter is full only for its free game, and starts again after it.
    int NextLevel(int level, bool startsFreeGame, const Board& board, int wild) {
        if (startsFreeGame) {
            return kTopLevel;
        }
        const bool rises = !CellsWith(board, wild).empty() && chance().OneIn(kWildRaisesMeter);
        // A full meter of 5 counts as 0 here, so a rise after the free game gives 1. A level of 4
        // that rises stays at 4, as only a free game fills the meter.
        return std::min(level % kTopLevel + rises, kTopLevel - 1);
    }

    // "cells!wins!type_played_total", and "!hold-and-spin game" if there was one.
    std::string RecordText(const Spin& spin) const override {
        constexpr int kBoughtType = 5;
        std::string text = ListText(spin.board) + '!';
        for (const Win& win : spin.outcome.wins) {
            text += WinText(PayKey(win.symbol, win.count), win.pay, win.ways, win.amount);
        }
        // A bought round comes before everything else, then the free game's type plus one;
        // otherwise 1 or 0 tells whether there was a hold-and-spin game.
        const int type = spin.bought ? kBoughtType : spin.freeGame.type > 0 ? spin.freeGame.type + 1 : spin.feature;
        text += fmt::format("!{}_{}_{}", type, spin.freeGame.played, spin.freeGame.total);
        // DealRespins sets feature and detail together, so the game is there to be dereferenced.
        return spin.feature ? text + '!' + RespinText(*RespinsOf(spin)) : text;
    }
};

Scenario FreeGameOf(std::string name, FreeGameType type, Scenarios then) {
    const auto arrange = [type](Spin& spin) {
        spin.freeGame.type = static_cast<int>(type);
        // A single type gets its own colour in both cells; BonusSticky gets orange in cell 4 and
        // blue in cell 9.
        spin.board[4] = HasSticky(type) ? WIld_Orange : Wild_Blue;
        spin.board[9] = HasBonus(type) ? Wild_Blue : WIld_Orange;
    };
    return {.name = std::move(name),
            .arrange = arrange,
            .fits = [](const Spin& spin) { return !spin.feature; },
            .then = std::move(then)};
}

Scenario RespinsWith(std::string name, std::function<bool(const RespinGame&)> fits) {
    // These six tires have to start the hold-and-spin game, because fits dereferences its result
    // without asking.
    return {.name = std::move(name),
            .arrange = Put(Tire, {0, 1, 2, 4, 8, 12}),
            .fits = [fits = std::move(fits)](const Spin& spin) { return fits(*RespinsOf(spin)); }};
}

// A jackpot tire of the first column has won both money and a factor.
bool BoostsAJackpot(const RespinGame& game) {
    // Pots go by cell, and cell 1 is one of those RespinsWith fills with a tire.
    const Pot pot = game.BoostedPots().at(1);
    return pot.jackpot != BigAward::None && pot.mult > 0 && pot.score > 0;
}

}  // namespace

DealerDescriptor DescribeGhostRoverDealer() {
    // This and moreSpins have no name, as they serve only as follow-up spins within the free games
    // below.
    const Scenario wild{.arrange = Both(Put(Girl, {1, 7}), Put(WIld_Orange, {4})), .fits = IsSmallWin};
    const Scenario moreSpins{.arrange = Put(kSpinSymbol, {0, 8, 13})};
    const auto any = [](const RespinGame&) { return true; };
    const Scenarios own{
        {.name = "wilds", .arrange = Both(wild.arrange, Put(Wild_Blue, {9})), .fits = IsSmallWin},
        {.name = "anticipation", .arrange = Put(Tire, {0, 2, 4}), .fits = IsPlain},
        FreeGameOf("free-sticky", FreeGameType::Sticky, {wild, moreSpins}),
        FreeGameOf("free-bonus", FreeGameType::Bonus, {wild}),
        FreeGameOf("free-bonus-sticky", FreeGameType::BonusSticky, {wild, RespinsWith("", any)}),
        RespinsWith("respin",
                    [](const RespinGame& game) { return game.wheels.empty() && game.respins.size() > kRespins; }),
        RespinsWith("respin-boost", BoostsAJackpot),
        RespinsWith("respin-grand", &RespinGame::IsFull),
        RespinsWith("respin-full", [](const RespinGame& game) { return game.IsFull() && game.wheels.empty(); }),
        RespinsWith("buy", any),
    };
    return DescribeSlot<GhostRoverDealer>({GameKind::GhostRover}, SingleBetRoom(kBuyMultiple), StockScenarios() + own);
}

}  // namespace gh::server
