/*
 * Deals the three-by-three slot on the server and plays its wheel game, which spreads over several
 * bets. Judge completes and scores a board, and Settle opens a WheelGame in the player's state
 * when the scatters win. From then on OnBet takes each bet as a wheel spin or as the taking of the
 * offer, until the game closes, pays and writes its own record. Owes and FillSeatReply read the
 * same state, so an open game holds and can be resumed.
 */
#include "games/slots/classic/Dealer.h"

#include "base/Numbers.h"
#include "games/slots/TrioSerpents/Rules.h"

namespace gh::server {
namespace {

using namespace trio_serpents;

constexpr int kWheelSpins = 5;
constexpr int kReelsPerDragon = 9;
// In the order of kDragons and as long as it: of ten dragons, six are of the first kind on
// average, three of the second and one of the third.
constexpr std::array kDragonWeights{6, 3, 1};
enum FreeGameAction { kWheelRuns = 1, kWheelTaken = 2 };

// The weights add up to 100, so each reads as a percentage before the once-per-reel rule. Dragons
// are absent because Judge lays them over the board afterwards.
const std::vector<SymbolOdds> kOdds{{Blank, 8},
                                    {BAR1, 30},
                                    {BAR2, 22},
                                    {BAR3, 16},
                                    {Drum, 11},
                                    {Ingot, 8},
                                    {.symbol = Sactter, .weight = 5, .oncePerReel = true}};

// Each spin of the wheels makes an offer in place of the last. It is paid when taken, or after the last spin. An UP
// doubles the prizes of its spin and of every later one, as the wheels then show them.
struct WheelGame {
    // Settle fills the first four fields by position, so their order matters; factor then starts
    // again from 1.
    bool open = false;
    bool upFirst = false;
    Stake stake;
    GameInfo info;
    double factor = 1;
};

class TrioSerpentsDealer : public SlotDealer {
public:
    explicit TrioSerpentsDealer(const DealerContext& context) : SlotDealer(context, classic::ThreeByThree(), kOdds) {}

    // While a wheel game is open the stake sent with the bet is ignored, and the one that won the
    // game counts.
    void OnBet(Player& player, const BetInfo& bet) override {
        WheelGame& wheel = player.State<WheelGame>();
        if (!wheel.open) {
            return SlotDealer::OnBet(player, bet);
        }
        if (bet.PlayMode == kWheelTaken) {
            // No new spin: JpGamePoint still holds the last offer, which is paid below.
            wheel.info.FreeGameAction = kWheelTaken;
        } else {
            TurnWheels(wheel);
        }
        // The fifth spin brings FreeGameRound to 5 and closes the game, so its offer is paid
        // without being taken.
        wheel.open = wheel.info.FreeGameAction == kWheelRuns && wheel.info.FreeGameRound < kWheelSpins;
        // An offer that is still open is shown through JpGamePoint only and adds nothing to the
        // credit.
        const double win = wheel.open ? 0 : wheel.info.JpGamePoint;
        if (!wheel.open) {
            Pay(player, win);
            Record(player, {.win = win,
                            .result = fmt::format("{};;0;1_{}", ListText(wheel.info.SlotIcon), FormatNumber(win)),
                            .playInfo = fmt::format("{};{};0", FormatNumber(wheel.stake.betUnit), wheel.stake.lines)});
        }
        GameData reply = Reply(player);
        reply.userData->WinCredit = win;
        reply.gameInfo = wheel.info;
        player.Send(reply);
    }

    bool Owes(Player& player) override { return SlotDealer::Owes(player) || player.State<WheelGame>().open; }

    void FillSeatReply(Player& player, GameData& reply) override {
        if (const WheelGame& wheel = player.State<WheelGame>(); wheel.open) {
            reply.gameInfo = wheel.info;
            // The seat shows the stake the wheel game was won with, as its prizes are reckoned
            // from that.
            reply.betInfo->LevelInfo = wheel.stake.lines;
            reply.betInfo->PlayInfo = wheel.stake.betUnit;
        }
    }

private:
    void Judge(Player&, Spin& spin) override {
        // The odds hold no dragon, so one found here was arranged by a scenario, and that board is
        // left as it is.
        if (std::ranges::none_of(spin.board, IsDragon)) {
            AddDragons(spin.board);
        }
        const auto between = [this](float low, float high) { return chance().Between(low, high); };
        JackpotValues jackpots = JackpotTable::From(settings.ExtData2).Draw(spin.stake.totalBet, between);
        // Rounded before the lines are scored, so the amounts paid and the amounts shown are the
        // same.
        std::ranges::transform(jackpots, jackpots.begin(), [](double value) { return RoundHalfEven(value, 2); });
        spin.outcome = CalAllBingoLines(spin.board, spin.stake, jackpots);
        spin.feature = spin.outcome.scatters.isWin;
        spin.info.JpMinor = jackpots[0];
        spin.info.JpMajor = jackpots[1];
        spin.info.JpGrand = jackpots[2];
    }

    // A stack may hang out of the window by one or two cells.
    void AddDragons(Board& board) {
        for (int reel = 0; reel < classic::kSide; ++reel) {
            if (!chance().OneIn(kReelsPerDragon)) {
                continue;
            }
            const int dragon = kDragons[chance().Weighted(kDragonWeights)];
            // With a height of 3 the top runs from -2 to 2: -2 leaves only the dragon's last cell
            // in row 0, 0 fills the reel, and 2 leaves its first cell in row 2. The loop below
            // clips the rest.
            const int top = chance().Range(1 - kDragonHeight, classic::kSide);
            for (int row = std::max(top, 0); row < std::min(top + kDragonHeight, classic::kSide); ++row) {
                board[grid().Cell(reel, row)] = dragon;
            }
        }
    }

    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        if (spin.feature) {
            broadcast.FreeGameAction = kWheelRuns;
            broadcast.FreeGameTotalRound = kWheelSpins;
            // DecodeWheels reads one result for each wheel as soon as the game is announced, so
            // zeros are sent before the first spin.
            broadcast.LeftWild_X = std::vector<int>(kWheelCount);
            // Copies broadcast, so it has to come after the fields above are set.
            player.State<WheelGame>() = {true, spin.scenario == "wheel-up", spin.stake, broadcast};
        }
    }

    void TurnWheels(WheelGame& game) {
        constexpr int kSpinsPerUp = 15;
        constexpr int kPlainWeight = 12;
        // The forced UP is used up by the first spin; later spins have one chance in fifteen.
        const bool up = std::exchange(game.upFirst, false) || chance().OneIn(kSpinsPerUp);
        if (up) {
            // Stays for the rest of the game: UPs on spins 2 and 4 give the factors 1, 2, 2, 4, 4.
            game.factor *= kUpFactor;
        }
        std::vector<int> results;
        double prize = 0;
        for (int wheel = 0; wheel < kWheelCount; ++wheel) {
            std::vector<int> weights;
            for (int result : SegmentsOf(wheel)) {
                // A segment without a prize has weight 0 and is never drawn, and any other plain
                // segment comes up twelve times as often as the top one.
                weights.push_back(PrizeOf(wheel, result) == 0 ? 0 : result == TopResultOf(wheel) ? 1 : kPlainWeight);
            }
            results.push_back(SegmentsOf(wheel)[chance().Weighted(weights)]);
            prize += PrizeOf(wheel, results.back());
        }
        ++game.info.FreeGameRound;
        game.info.LeftWild_X = results;
        game.info.FreeGameMultiplier = up ? 1 : 0;
        // Replaces the last offer and is not added to it. A total bet of 2, prizes of 30 and a
        // factor of 2 offer 120.
        game.info.JpGamePoint = RoundMoney(game.stake.totalBet * prize * game.factor);
    }

    // "cells;lines;nine dragons;bonus", a line being "line_symbol_win_odds" and its dragons
    std::string RecordText(const Spin& spin) const override {
        std::string lines;
        for (const Win& win : spin.outcome.wins) {
            lines += fmt::format("{}_{}_{}_{}", win.line, win.symbol, FormatNumber(win.amount), win.pay);
            for (int cell : win.cells) {
                // Only dragons on the winning line's own cells are written, so the number of parts
                // in an entry varies.
                lines += IsDragon(spin.board[cell]) ? fmt::format("_{}", spin.board[cell]) : "";
            }
            lines += ',';
        }
        // The bonus is 0 here even when the wheel game opens, since that game writes a record of
        // its own when it closes.
        return fmt::format("{};{};{};0", ListText(spin.board), lines, FormatNumber(spin.outcome.extra));
    }
};

bool OpensWheel(const Spin& spin) {
    return spin.feature;
}

}  // namespace

DealerDescriptor DescribeTrioSerpentsDealer() {
    // The name "wheel-up" is compared in Settle to force the first UP, so it must be the same in
    // both places.
    const Scenarios own{
        {.name = "dragon",
         .arrange = PutBoard({Dragon_G, Dragon_G, Drum, Dragon_B, Dragon_B, Dragon_B, BAR1, Drum, BAR2})},
        {.name = "dragon-off-the-lines",
         .arrange = PutBoard({BAR1, Drum, Dragon_G, BAR1, Ingot, BAR3, BAR1, BAR2, Ingot})},
        {.name = "three-dragons", .arrange = Both(Put(Dragon_G, {2, 5}), Put(Dragon_Y, {7, 8})), .fits = IsPlain},
        {.name = "nine-dragons", .arrange = Fill(Dragon_Y)},
        {.name = "anticipation", .arrange = Both(Put(Sactter, {0, 5}), Put(Dragon_B, {6})), .fits = IsPlain},
        {.name = "wheel", .arrange = Put(Sactter, {0, 4, 8}), .fits = OpensWheel},
        {.name = "wheel-up", .arrange = Put(Sactter, {2, 4, 7}), .fits = OpensWheel},
    };
    RoomInfo room = ClassicRoom(std::ssize(Lines()), "0.1_0.2_0.5_1_2_5_10");
    room.ExtData2 = std::vector<double>{0.5, 1250, 0.77, 1.33, 270, 0.88, 1.39, 80, 1.11, 1.19};
    return DescribeSlot<TrioSerpentsDealer>({GameKind::TrioSerpents}, room, StockScenarios() + own);
}

}  // namespace gh::server
