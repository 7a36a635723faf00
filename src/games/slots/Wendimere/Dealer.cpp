#include "games/slots/Wendimere/Rules.h"
#include "games/slots/Wendimere/RulesHearts.h"
#include "games/slots/Wendimere/RulesOffer.h"
#include "games/slots/Wendimere/RulesWheel.h"
#include "games/slots/line_four/Rules.h"
#include "server/slots/RecordTexts.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {
namespace {

using namespace wendimere;
using Kind = WendimereBonusGameKind;

constexpr int kHeartsToOpen = 3;
constexpr int kCatsToOpen = 3;
constexpr std::array kWheelAwards{WheelGameAwardKinds::_100, WheelGameAwardKinds::MaxTotalBet, WheelGameAwardKinds::_20,
                                  WheelGameAwardKinds::MinTotalBet};
constexpr std::array kWheelAwardWeights{1, 3, 2, 6};
// The quick prize's least in total bets, as the practice server usually offers it.
constexpr int kQuickLeast = 5;
// The record's first field of the wheel's award and of the quick prize's.
constexpr int kWheelEntry = 26;
constexpr int kQuickEntry = 27;

const std::vector<SymbolOdds> kOdds{
    {Logo, 4},
    {Wendimere, 6},
    {Rabbit, 7},
    {Hat, 9},
    {Book, 9},
    {Teapot, 14},
    {A, 22},
    {K, 22},
    {Q, 26},
    {J, 26},
    {Wild, 4},
    {Wildx2, 2},
    {Wildx3, 2},
    {Wildx4, 1},
    {Wildx5, 1},
    {.symbol = Cat, .weight = 4, .oncePerReel = true},
    {.symbol = SapphireHeart, .weight = 1, .oncePerReel = true},
    {.symbol = RubyHeart, .weight = 1, .oncePerReel = true},
    {.symbol = DiamondHeart, .weight = 1, .oncePerReel = true},
};

// The player's way through the features: the menu that waits for a pick after a heart or cat round, then the wheel or
// the free spins under way. A quick prize is one round and leaves nothing behind.
struct Feature {
    Kind menu = Kind::none;     // Heart or Menu while a pick is awaited
    Kind running = Kind::none;  // PocketWatchWheel or FreeSpins once their first round is dealt
    BonusOffer offer;
    Stake stake;            // of the round that opened the menu; every feature round is played at it
    Board board;            // what the reels show through the wheel's rounds
    double featureWin = 0;  // of the round that opened the menu
    int total = 0;
    int played = 0;
    double totalWin = 0;             // of the wheel or the free spins so far
    std::string scenario;            // of the round that opened the menu; it may name the wheel's awards
    std::optional<GameInfo> resume;  // what a returning player is shown

    bool Allows(int mode) const {
        switch (static_cast<Kind>(mode)) {
            case Kind::PocketWatchWheel: return menu == Kind::Heart || running == Kind::PocketWatchWheel;
            case Kind::QuickPrize: return menu != Kind::none;
            case Kind::FreeSpins: return menu != Kind::none || running == Kind::FreeSpins;
            default: return false;
        }
    }
    void Clear() { *this = {}; }
};

// A scenario's wheel awards, spin by spin; past its list, or without one, they are drawn.
std::vector<WheelGameAwardKinds> ScriptedAwards(const std::string& scenario) {
    if (scenario == "wheel-awards") {
        return {kWheelAwards.begin(), kWheelAwards.end()};
    }
    return {};
}

class WendimereDealer : public SlotDealer {
public:
    explicit WendimereDealer(const DealerContext& context)
        : SlotDealer(context, kGrid, kOdds, line_four::AsSent(ServerPayTable())),
          roomKeys_(ServerPayTable().ToServer().size()) {}

    // The feature kind goes out as the bet's play mode. One the player has not been offered, or is no longer in, is
    // refused; a plain spin gives up what was left open.
    void OnBet(Player& player, const BetInfo& bet) override {
        Feature& feature = player.State<Feature>();
        if (bet.PlayMode != 0 && !feature.Allows(bet.PlayMode)) {
            GameData refusal = Reply(player);
            refusal.errorCode = ErrorCode::InvalidParameter;
            player.Send(refusal);
            return;
        }
        if (bet.PlayMode == 0) {
            feature.Clear();
        }
        SlotDealer::OnBet(player, bet);
    }

    // A returning player is shown the open menu, or the last round of the wheel or free spins under way.
    bool Owes(Player& player) override {
        return SlotDealer::Owes(player) || player.State<Feature>().resume.has_value();
    }

    void FillSeatReply(Player& player, GameData& reply) override {
        const Feature& feature = player.State<Feature>();
        if (!feature.resume) {
            return;
        }
        reply.gameInfo = *feature.resume;
        reply.betInfo->LevelInfo = feature.stake.lines;
        reply.betInfo->PlayInfo = feature.stake.betUnit;
    }

private:
    bool IsPaid(const Spin& spin) const override { return spin.bet.PlayMode == 0; }

    void Judge(Player& player, Spin& spin) override {
        const Feature& feature = player.State<Feature>();
        switch (static_cast<Kind>(spin.bet.PlayMode)) {
            case Kind::PocketWatchWheel: return DealWheel(feature, spin);
            case Kind::QuickPrize: return DealQuickPrize(feature, spin);
            case Kind::FreeSpins: return DealFreeSpin(feature, spin);
            default: break;
        }
        spin.outcome = {.wins = WendimereLines(spin.board, spin.stake, roomKeys_)};
        if (std::ssize(HeartCells(spin.board)) >= kHeartsToOpen) {
            DealHearts(spin);
        } else if (std::ssize(CatCells(spin.board)) >= kCatsToOpen) {
            DealMenu(spin);
        }
    }

    // Three hearts or more open the heart game: the round carries the final board after the three respins and the
    // offer reached after each kind is counted. A scenario may keep a kind off the final board, or add no heart.
    void DealHearts(Spin& spin) {
        const bool noSapphire = spin.scenario == "hearts-no-sapphire";
        Board final = spin.board;
        if (noSapphire) {
            std::ranges::replace(final, static_cast<int>(SapphireHeart), static_cast<int>(RubyHeart));
        }
        if (spin.scenario != "hearts-none-new") {
            for (int& symbol : final) {
                if (!IsHeart(symbol) && symbol != Cat && chance().OneIn(3)) {
                    symbol = chance().Range(noSapphire ? RubyHeart : SapphireHeart, DiamondHeart + 1);
                }
            }
        }
        const double bet = spin.stake.totalBet;
        const int quickLeast = QuickLeast(spin.scenario);
        std::vector<double> values;
        int counted = 0;
        for (int kind = SapphireHeart; kind <= DiamondHeart; ++kind) {
            const int hearts = std::ssize(HeartCells(final, kind));
            counted += hearts;
            values.insert(values.end(), {double(hearts), double(WheelSpins(spin.scenario, counted)), 2.0 + counted,
                                         10.0 + 5 * counted, bet * (quickLeast + counted),
                                         bet * (quickLeast + 15 + 4 * counted), double(5 + counted)});
        }
        spin.feature = true;
        spin.info.FreeGameMode = static_cast<int>(Kind::Heart);
        spin.info.ExtData2 = values;
        Board cells = spin.board;
        cells.insert(cells.end(), final.begin(), final.end());
        spin.info.SlotIcon = cells;
    }

    static int WheelSpins(const std::string& scenario, int hearts) {
        if (scenario == "wheel-awards") {
            return static_cast<int>(kWheelAwards.size());
        }
        return scenario == "wheel-one" ? 1 : 1 + hearts / 4;
    }

    // Three cats or more open the menu without the wheel: its values 2 to 4 are the quick prize's bounds and the free
    // spins.
    void DealMenu(Spin& spin) {
        const double bet = spin.stake.totalBet;
        spin.feature = true;
        spin.info.FreeGameMode = static_cast<int>(Kind::Menu);
        const int quickLeast = QuickLeast(spin.scenario);
        spin.info.ExtData2 = {0, 0, bet * quickLeast, bet * (quickLeast + 20),
                              double(5 + std::ssize(CatCells(spin.board)))};
    }

    // The quick prize's least, in total bets: a scenario that has it picked offers more than any other round.
    static int QuickLeast(const std::string& scenario) {
        return scenario.ends_with("quick-prize") ? kTemptingQuickPrize : kQuickLeast;
    }

    // One spin of the wheel at the stake of the round that opened it; the reels keep showing that round's board.
    void DealWheel(const Feature& feature, Spin& spin) {
        spin.stake = feature.stake;
        spin.board = feature.board;
        const int round = feature.running == Kind::PocketWatchWheel ? feature.played + 1 : 1;
        const auto scripted = ScriptedAwards(feature.scenario);
        const WheelGameAwardKinds award =
            round <= std::ssize(scripted) ? scripted[round - 1] : kWheelAwards[chance().Weighted(kWheelAwardWeights)];
        spin.outcome.extra =
            spin.stake.totalBet * WheelAwardTimes(award, feature.offer.WheelGameMinTB, feature.offer.WheelGameMaxTB);
        const int total =
            feature.running == Kind::PocketWatchWheel ? feature.total : static_cast<int>(feature.offer.WheelGameTimes);
        GameInfo& info = spin.info;
        info.FreeGameMode = static_cast<int>(Kind::PocketWatchWheel);
        info.Prize = static_cast<int>(award);
        info.FreeGameTotalRound = total;
        info.FreeGameRound = round;
        info.FreeGameMultiplier = 1;
        info.FreeGameTotalWin = RunningWin(feature, Kind::PocketWatchWheel) + spin.outcome.extra;
        info.FreeGameFeatureWin = feature.featureWin;
        info.JpMinor = feature.offer.WheelGameMaxTB;
        info.JpMini = feature.offer.WheelGameMinTB;
    }

    // A single payout between the menu's bounds, in whole credits.
    void DealQuickPrize(const Feature& feature, Spin& spin) {
        spin.stake = feature.stake;
        spin.board = feature.board;
        const int low = static_cast<int>(feature.offer.QuickGameMin);
        const int high = std::max(static_cast<int>(feature.offer.QuickGameMax), low);
        spin.outcome.extra = chance().Range(low, high + 1);
        spin.info.FreeGameMode = static_cast<int>(Kind::QuickPrize);
        spin.info.Bonus = spin.outcome.extra;
        spin.info.FreeGameFeatureWin = feature.featureWin;
    }

    // A free spin pays its lines at the stake of the round that won it.
    void DealFreeSpin(const Feature& feature, Spin& spin) {
        spin.stake = feature.stake;
        spin.outcome = {.wins = WendimereLines(spin.board, spin.stake, roomKeys_)};
        const int round = feature.running == Kind::FreeSpins ? feature.played + 1 : 1;
        GameInfo& info = spin.info;
        info.FreeGameMode = static_cast<int>(Kind::FreeSpins);
        info.FreeGameTotalRound =
            feature.running == Kind::FreeSpins ? feature.total : static_cast<int>(feature.offer.FreeGameTimes);
        info.FreeGameRound = round;
        info.FreeGameMultiplier = 1;
        info.FreeGameTotalWin = RunningWin(feature, Kind::FreeSpins) + spin.Win();
        info.FreeGameFeatureWin = feature.featureWin;
    }

    static double RunningWin(const Feature& feature, Kind kind) {
        return feature.running == kind ? feature.totalWin : 0;
    }

    // Keeps what the next feature round, and a returning player, need.
    void Settle(Player& player, const Spin& spin, GameInfo& broadcast) override {
        Feature& feature = player.State<Feature>();
        const auto kind = static_cast<Kind>(broadcast.FreeGameMode);
        switch (kind) {
            case Kind::Heart:
            case Kind::Menu: {
                feature.Clear();
                feature.menu = kind;
                feature.offer =
                    kind == Kind::Heart ? HeartStages(broadcast.ExtData2)[2].offer : MenuOffer(broadcast.ExtData2, {});
                feature.stake = spin.stake;
                const Board& cells = broadcast.SlotIcon;
                feature.board = kind == Kind::Heart ? Board(cells.end() - kGrid.CellCount(), cells.end()) : spin.board;
                feature.featureWin = spin.Win();
                feature.scenario = spin.scenario;
                feature.resume = broadcast;
                break;
            }
            case Kind::PocketWatchWheel:
            case Kind::FreeSpins:
                feature.menu = Kind::none;
                feature.running = kind;
                feature.total = broadcast.FreeGameTotalRound;
                feature.played = broadcast.FreeGameRound;
                feature.totalWin = broadcast.FreeGameTotalWin;
                feature.resume = broadcast;
                if (feature.played >= feature.total) {
                    feature.Clear();
                }
                break;
            default: feature.Clear(); break;
        }
    }

    // "cells;award,...;kind_total_round", and the heart round's final board: see the history's reading.
    std::string RecordText(const Spin& spin) const override {
        const GameInfo& info = spin.info;
        std::string awards;
        switch (static_cast<Kind>(info.FreeGameMode)) {
            case Kind::PocketWatchWheel:
                awards = WinText(kWheelEntry, info.JpMini, info.JpMinor, info.Prize,
                                 spin.outcome.extra / spin.stake.totalBet, spin.outcome.extra);
                break;
            case Kind::QuickPrize: awards = WinText(kQuickEntry, spin.outcome.extra); break;
            default:
                for (const Win& win : spin.outcome.wins) {
                    awards += WinText(win.line, 0, win.multiplier, win.pay, win.amount);
                }
                break;
        }
        std::string text = fmt::format("{};{};{}", ListText(spin.board), awards, FeatureText(info));
        if (static_cast<Kind>(info.FreeGameMode) == Kind::Heart) {
            text += ";" + ListText(Board(info.SlotIcon.end() - kGrid.CellCount(), info.SlotIcon.end()));
        }
        return text;
    }

    // A feature round's kind, its rounds and which one it is: "1_4_3". The rounds that open the menu are round 0.
    static std::string FeatureText(const GameInfo& info) {
        switch (static_cast<Kind>(info.FreeGameMode)) {
            case Kind::Heart:
            case Kind::Menu: return fmt::format("{}_0_0", info.FreeGameMode);
            case Kind::PocketWatchWheel:
            case Kind::FreeSpins:
                return fmt::format("{}_{}_{}", info.FreeGameMode, info.FreeGameTotalRound, info.FreeGameRound);
            case Kind::QuickPrize: return fmt::format("{}_1_1", info.FreeGameMode);
            default: return "";
        }
    }

    std::size_t roomKeys_;
};

bool HasMultipliedWild(const Spin& spin) {
    return IsPlain(spin) && std::ranges::any_of(spin.outcome.wins, [](const Win& win) { return win.multiplier > 1; });
}

bool LeadingWilds(const Spin& spin) {
    return IsPlain(spin) && std::ranges::any_of(spin.outcome.wins, [](const Win& win) { return win.symbol == Wild; });
}

bool TwoCats(const Spin& spin) {
    return IsPlain(spin) && std::ssize(CatCells(spin.board)) == 2;
}

bool HeartGame(const Spin& spin) {
    return spin.info.FreeGameMode == static_cast<int>(Kind::Heart);
}

bool CatMenu(const Spin& spin) {
    return spin.info.FreeGameMode == static_cast<int>(Kind::Menu);
}

bool HeartGameWithout(const Spin& spin, int kind) {
    const std::vector<int> cells = spin.info.SlotIcon;
    return HeartGame(spin) && std::ranges::count(cells.begin() + kGrid.CellCount(), cells.end(), kind) == 0;
}

}  // namespace

DealerDescriptor DescribeWendimereDealer() {
    const auto hearts = Put(RubyHeart, {2, 5, 13});
    const auto cats = Put(Cat, {1, 7, 13});
    const Scenarios own{
        {.name = "wild-line", .arrange = Put(Wild, {1, 4, 7}), .fits = LeadingWilds},
        {.name = "multiplied-wild", .arrange = Both(Put(Rabbit, {1, 7}), Put(Wildx3, {4})), .fits = HasMultipliedWild},
        {.name = "anticipation", .arrange = Put(Cat, {0, 4}), .fits = TwoCats},
        {.name = "standby",
         .arrange = Put(Rabbit, {13}),
         .fits =
             [](const Spin& spin) {
                 return IsPlain(spin) && spin.outcome.wins.empty() && std::ssize(CatCells(spin.board)) <= 2;
             }},
        {.name = "cats-no-line",
         .arrange = cats,
         .fits = [](const Spin& spin) { return CatMenu(spin) && spin.outcome.wins.empty(); }},
        {.name = "hearts", .arrange = hearts, .fits = HeartGame},
        {.name = "hearts-no-sapphire",
         .arrange = Both(Put(RubyHeart, {2, 13}), Put(DiamondHeart, {7})),
         .fits = [](const Spin& spin) { return HeartGameWithout(spin, SapphireHeart); }},
        // Two of the hearts on the first reel.
        {.name = "hearts-stacked", .arrange = Put(RubyHeart, {0, 1, 13}), .fits = HeartGame},
        {.name = "hearts-none-new",
         .arrange = Both(Put(SapphireHeart, {1, 10}), Put(DiamondHeart, {5})),
         .fits = HeartGame},
        {.name = "wheel-awards", .arrange = hearts, .fits = HeartGame},
        {.name = "wheel-one", .arrange = hearts, .fits = HeartGame},
        {.name = "free-spins", .arrange = cats, .fits = CatMenu},
        {.name = "quick-prize", .arrange = cats, .fits = CatMenu},
        {.name = "hearts-quick-prize", .arrange = hearts, .fits = HeartGame},
    };
    return DescribeSlot<WendimereDealer>({GameKind::Wendimere}, DefaultRoom(std::ssize(kLines)),
                                         StockScenarios() + own);
}

}  // namespace gh::server
