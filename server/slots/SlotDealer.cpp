#include "server/slots/SlotDealer.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "net/protocol/LevelBets.h"

namespace gh::server {
namespace {

constexpr int kMostTries = 50'000;
constexpr int kBoughtMode = 1;

bool LandsOn(const SymbolOdds& odds, int reel) {
    return odds.reels.empty() || std::ranges::count(odds.reels, reel) > 0;
}

const Scenario* FindScenario(const Scenarios& scenarios, std::string_view name) {
    const auto found = std::ranges::find(scenarios.rbegin(), scenarios.rend(), name, &Scenario::name);
    return found == scenarios.rend() ? nullptr : &*found;
}

void AddToFreeGame(Spin& spin) {
    FreeGame& game = spin.freeGame;
    if (game.total == 0 && spin.freeSpinsWon > 0) {
        game.bought = spin.bought;
        game.featureWin = spin.Win();
    }
    game.total += spin.freeSpinsWon;
    if (game.total > 0) {
        game.totalWin += spin.Win();
    }
}

void WriteFreeGame(const Spin& spin, GameInfo& info) {
    const FreeGame& game = spin.freeGame;
    if (game.total == 0) {
        return;
    }
    info.FreeGameAction = 1;
    info.FreeGameTotalRound = game.total;
    info.FreeGameRound = game.played;
    info.FreeGameMultiplier = game.multiplier;
    info.FreeGameTotalWin = game.totalWin;
    info.FreeGameFeatureWin = game.featureWin;
    info.FreeGameType = game.type;
    info.FreeGameMode = game.bought ? kBoughtMode : 0;
    info.LeftRollActor = spin.freeSpinsWon;
}

}  // namespace

// What a player's next spin depends on.
struct SlotDealer::Session {
    std::optional<Spin> last;
    GameInfo broadcast;
    Scenarios following;

    bool IsOwedASpin() const { return last && (last->respinFollows || last->freeGame.HasSpinsLeft()); }
};

SlotDealer::SlotDealer(const DealerContext& context, Grid grid, std::vector<SymbolOdds> odds, const gh::PayTable& pays)
    : Dealer(context), grid_(std::move(grid)), odds_(std::move(odds)), pays_(pays.ToServer()) {}

void SlotDealer::OnBet(Player& player, const BetInfo& bet) {
    Session& session = player.State<Session>();
    const Spin blank = BeginSpin(session, bet);
    const bool paid = IsPaid(blank);
    const double price = paid ? Price(blank) : 0;
    if (paid && !TakeBet(player, price)) {
        GameData refusal = Reply(player);
        refusal.errorCode = ErrorCode::InvalidParameter;
        player.Send(refusal);
        return;
    }

    if (blank.bought) {
        // A client that comes back starts at the last total bet, which a purchase's price is not.
        player.account.lastTotalBet[kind()] = blank.stake.totalBet;
    }

    const Scenario scenario = ScenarioFor(player, session, blank);
    Spin spin = Search(player, blank, scenario);
    AddToFreeGame(spin);
    Announce(player, spin, price, scenario.jackpot);
    session.last = std::move(spin);
}

// Free spins and respins keep the stake that won them, whatever the request says.
Spin SlotDealer::BeginSpin(Session& session, const BetInfo& bet) const {
    Spin spin;
    spin.bet = bet;
    if (!session.IsOwedASpin()) {
        spin.stake = StakeOf(bet);
        spin.bought = bet.GameMode == kBoughtMode;
        return spin;
    }
    spin.stake = session.last->stake;
    spin.freeGame = session.last->freeGame;
    spin.stake.multiplier = spin.freeGame.multiplier;
    spin.respin = session.last->respinFollows;
    spin.free = !spin.respin;
    spin.freeGame.played += spin.free;
    return spin;
}

Scenario SlotDealer::ScenarioFor(Player& player, Session& session, const Spin& spin) {
    if (spin.respin && !RespinsTakeScenarios()) {
        return {};
    }
    if (spin.free || spin.respin) {
        if (session.following.empty()) {
            return {};
        }
        Scenario next = std::move(session.following.front());
        session.following.erase(session.following.begin());
        return next;
    }
    const Scenario* scenario = FindScenario(scenarios, NextScenario(player));
    if (scenario == nullptr && spin.bought) {
        scenario = FindScenario(scenarios, FindScenario(scenarios, "buy") ? "buy" : "free-games");
    }
    session.following = scenario ? scenario->then : Scenarios();
    return scenario ? *scenario : Scenario();
}

Spin SlotDealer::Search(Player& player, const Spin& blank, const Scenario& scenario) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        Spin spin = blank;
        spin.scenario = scenario.name;
        spin.board = DrawBoard();
        if (scenario.rich) {
            Crowd(spin.board);
        }
        if (scenario.arrange) {
            scenario.arrange(spin);
        }
        Judge(player, spin);
        if (!scenario.fits || scenario.fits(spin)) {
            return spin;
        }
    }
    LogWarning("No board fits the scenario \"{}\"; a plain board is dealt", scenario.name);
    return PlainSpin(player, blank);
}

// A random board that opens nothing, or the last one drawn if none does.
Spin SlotDealer::PlainSpin(Player& player, const Spin& blank) {
    for (int tries = 1;; ++tries) {
        Spin spin = blank;
        spin.board = DrawBoard();
        Judge(player, spin);
        if (spin.IsPlain() || tries == kMostTries) {
            return spin;
        }
    }
}

GameInfo SlotDealer::PlayOutFreeGame(Player& player) {
    Session& session = player.State<Session>();
    session.following.clear();
    while (session.IsOwedASpin()) {
        const Spin blank = BeginSpin(session, session.last->bet);
        Spin spin = Search(player, blank, {});
        AddToFreeGame(spin);
        Announce(player, spin, 0, JpAward::None, false);
        session.last = std::move(spin);
    }
    GameInfo info = session.broadcast;
    info.Bonus = session.last->stake.totalBet;
    return info;
}

void SlotDealer::Announce(Player& player, Spin& spin, double price, JpAward jackpot, bool sent) {
    GameInfo info = spin.info;
    if (info.SlotIcon.empty()) {
        info.SlotIcon = spin.board;
    }
    WriteFreeGame(spin, info);
    Settle(player, spin, info);
    player.State<Session>().broadcast = info;

    if (spin.refunded) {
        Pay(player, price);
        price = 0;
    }
    Pay(player, spin.Win());
    const double jackpotPaid = jackpot == JpAward::None ? 0 : AwardJackpot(player, jackpot, info);
    RecordSpin(player, spin,
               {.bet = price,
                .win = spin.Win(),
                .result = RecordText(spin),
                .playInfo = PlayInfo(spin, jackpotPaid),
                .jackpot = jackpot,
                .jackpotWin = jackpotPaid});
    if (!sent) {
        return;
    }

    GameData reply = Reply(player);
    reply.userData->WinCredit = ReportedWin(player, spin) + info.JPPoint;
    reply.gameInfo = std::move(info);
    player.Send(reply);
}

void SlotDealer::FillSeatReply(Player& player, GameData& reply) {
    Session& session = player.State<Session>();
    if (!session.IsOwedASpin()) {
        return;
    }
    if (!ResumesFreeGames() && session.last->freeGame.HasSpinsLeft()) {
        reply.gameInfo = PlayOutFreeGame(player);
        reply.userData = player.account.VerifiedUserData();
    } else {
        reply.gameInfo = session.broadcast;
    }
    reply.betInfo->LevelInfo = session.last->stake.lines;
    reply.betInfo->PlayInfo = session.last->stake.betUnit;
}

bool SlotDealer::Owes(Player& player) {
    return player.State<Session>().IsOwedASpin();
}

std::vector<int> SlotDealer::PayTable() {
    std::vector<int> pairs;
    for (const auto& [key, pay] : pays_) {
        pairs.push_back(key);
        pairs.push_back(pay);
    }
    return pairs;
}

void SlotDealer::RecordSpin(Player& player, const Spin&, const RoundRecord& record) {
    Record(player, record);
}

std::string SlotDealer::RecordText(const Spin& spin) const {
    return ListText(spin.board);
}

std::string SlotDealer::PlayInfo(const Spin& spin, double jackpotWin) const {
    return fmt::format("{};{};{}", FormatNumber(spin.stake.betUnit), spin.stake.lines, FormatNumber(jackpotWin));
}

Stake SlotDealer::StakeOf(const BetInfo& bet) const {
    if (bet.Info.empty()) {
        // A level game sends its level's value; the stake's lines are the level itself.
        return {.totalBet = bet.LevelInfo * bet.PlayInfo * UnitsPerLevelValue(kind()),
                .lines = LevelOfValue(kind(), bet.LevelInfo).value_or(bet.LevelInfo),
                .betUnit = bet.PlayInfo};
    }
    const int lines = static_cast<int>(std::ranges::count_if(bet.Info, [](double onLine) { return onLine > 0; }));
    return {.totalBet = lines * bet.Info.front(), .lines = lines, .betUnit = bet.Info.front()};
}

double SlotDealer::Price(const Spin& spin) const {
    return spin.stake.totalBet * (spin.bought ? settings.IndepGameBetMulti : 1);
}

Board SlotDealer::DrawBoard() {
    Board board;
    for (int reel = 0; reel < grid_.Reels(); ++reel) {
        for (int row = 0; row < grid_.Rows(reel); ++row) {
            board.push_back(Draw(reel, [&](const SymbolOdds& odds) {
                return !odds.oncePerReel || std::count(board.end() - row, board.end(), odds.symbol) == 0;
            }));
        }
    }
    return board;
}

int SlotDealer::DrawSymbol(int reel) {
    return Draw(reel, [](const SymbolOdds& odds) { return !odds.oncePerReel; });
}

int SlotDealer::Draw(int reel, const std::function<bool(const SymbolOdds&)>& allowed) {
    std::vector<int> weights;
    weights.reserve(odds_.size());
    for (const SymbolOdds& odds : odds_) {
        weights.push_back(LandsOn(odds, reel) && allowed(odds) ? odds.weight : 0);
    }
    return odds_.at(chance().Weighted(weights)).symbol;
}

// Gives a random share of the cells to one symbol.
void SlotDealer::Crowd(Board& board) {
    const SymbolOdds favourite = chance().Pick(odds_);
    const double share = chance().Unit();
    for (int cell = 0; cell < grid_.CellCount(); ++cell) {
        if (!favourite.oncePerReel && LandsOn(favourite, grid_.ReelOf(cell)) && chance().Unit() < share) {
            board[cell] = favourite.symbol;
        }
    }
}

std::string ListText(const std::vector<int>& numbers, char mark) {
    std::string text;
    for (int number : numbers) {
        text += std::to_string(number) + mark;
    }
    return text;
}

DealerDescriptor DescribeSlot(std::vector<GameKind> kinds, RoomInfo room, Scenarios scenarios,
                              std::function<std::unique_ptr<SlotDealer>(const DealerContext&)> make) {
    DealerDescriptor descriptor{.kinds = std::move(kinds), .room = std::move(room)};
    for (const Scenario& scenario : scenarios) {
        if (std::ranges::count(descriptor.scenarios, scenario.name) == 0) {
            descriptor.scenarios.push_back(scenario.name);
        }
    }
    descriptor.make = [scenarios = std::move(scenarios), make = std::move(make)](const DealerContext& context) {
        std::unique_ptr<SlotDealer> dealer = make(context);
        dealer->scenarios = scenarios;
        return std::unique_ptr<Dealer>(std::move(dealer));
    };
    return descriptor;
}

}  // namespace gh::server
