// Bad luck and bad manners: broken links, a killed client, and a player who taps at random.
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/traits/Families.h"
#include "lobby/MainPlaneManager.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

bool IsBuilt(GameKind kind) {
    return std::ranges::any_of(server::BuiltDealers(),
                               [kind](const auto& dealer) { return std::ranges::count(dealer.kinds, kind) > 0; });
}

// ---- Interruptions

GH_ENUM(Blow, LinkSilent, LinkClosed, ClientKilled);

struct Moment {
    GameKind game;
    const char* name;
    const char* scenario;
    double secondsIn;  // after the stake
};

// The kit's own slot, the lamp ring and Tidelord8 in mid-round and mid-feature; then a feature of a game of every
// other family, and of the race.
constexpr Moment kMoments[] = {
    {GameKind::LadRegentHoard, "MidJackpot", "jackpot", 6},
    {GameKind::LadRegentHoard, "MidRound", "win", 0},
    {GameKind::LadRegentHoard, "MidFeature", "free-games", 20},
    {GameKind::VRQ_EastwardTrek, "MidRound", "win", 1},
    {GameKind::VRQ_EastwardTrek, "MidFeature", "jackpot", 40},
    {GameKind::Tidelord8, "MidRound", "win", 0},
    {GameKind::Tidelord8, "MidFeature", "jackpot", 3},

    {GameKind::Tidelord7, "MidFeature", "jackpot", 3},
    {GameKind::Tidelord, "MidFeature", "jackpot", 3},
    {GameKind::GrandGallop, "MidFeature", "jackpot", 20},
    {GameKind::MightyNugget, "MidFeature", "all-prizes", 10},
    {GameKind::Mighty8, "MidFeature", "nine-alike", 2},
    {GameKind::CorsairHoard, "MidFeature", "free-games", 15},
    {GameKind::TarmacMonarchPlus, "MidFeature", "free-games", 15},
    {GameKind::ShadowBlade, "MidFeature", "duel", 5},
    {GameKind::StoneSage, "MidFeature", "respin", 5},
    {GameKind::SunWyrm, "MidFeature", "free-games", 15},
    {GameKind::RetroDarling, "MidFeature", "free-games-10", 15},
    {GameKind::LotusLadRisen, "MidFeature", "free-games", 15},
    {GameKind::CrimsonMaiden, "MidFeature", "free-games", 15},
    {GameKind::RichesSage5, "MidFeature", "free-games", 15},
    {GameKind::DuchessBloom, "MidFeature", "respin-chain", 5},
    {GameKind::HarborSkipper, "MidFeature", "free-games", 15},
    {GameKind::PorpoiseLagoon, "MidFeature", "free-games", 15},
    {GameKind::ShireOutlaw, "MidFeature", "free-games", 15},
    {GameKind::LuckyMaru3, "MidFeature", "free-games", 15},
    {GameKind::TileTriumph, "MidFeature", "free-games", 15},
    {GameKind::FistForm, "MidFeature", "free-games", 15},
};

std::vector<Moment> BuiltMoments() {
    std::vector<Moment> built;
    std::ranges::copy_if(kMoments, std::back_inserter(built), IsBuilt, &Moment::game);
    return built;
}

class Interruption : public ClientTest, public testing::WithParamInterface<std::tuple<Moment, Blow>> {
protected:
    // Long enough for the watchdog to notice a silence, try again and give up.
    static constexpr double kAftermath = 120;

    void Strike(Blow blow) {
        if (blow == Blow::ClientKilled) return KillClient();
        blow == Blow::LinkSilent ? Server().FallSilent(server::LinkKind::Game)
                                 : Server().CloseLinks(server::LinkKind::Game);
        for (const double end = Time::UnscaledNow() + kAftermath; Time::UnscaledNow() < end && !ShowsATip();) {
            Sight::Game() != nullptr ? PlayFor(0.5) : Wait(0.5);
        }
    }

    static bool ShowsATip() { return Sys().IsConnectionTipShown() && Sys().Maintenance != LinkState::Reconnecting; }

    int PaidRoundsOnServer(GameKind game) {
        return std::ranges::count_if(Server().account().history[game],
                                     [](const auto& row) { return row.TotalBet > 0; });
    }
};

TEST_P(Interruption, EndsInTheSeatOrAtATipWithTheRightCredit) {
    const auto& [moment, blow] = GetParam();
    SignIn();
    Enter(EnumName(moment.game));
    Deal(moment.scenario);
    Stake();
    PlayFor(moment.secondsIn);
    ASSERT_FALSE(Game().IsAtRest()) << "the round is over before the blow";

    Strike(blow);
    if (blow == Blow::ClientKilled || ShowsATip()) {
        KillClient();
        SignIn();
        Enter(EnumName(moment.game));
    }
    Settle();
    ExpectCreditSettled();
    EXPECT_LE(PaidRoundsOnServer(moment.game), 1) << "a bet was placed twice";

    Play();
    ExpectCreditSettled();
}

INSTANTIATE_TEST_SUITE_P(Games, Interruption,
                         testing::Combine(testing::ValuesIn(BuiltMoments()), testing::ValuesIn(EnumValues<Blow>())),
                         [](const auto& info) {
                             const Moment& moment = std::get<Moment>(info.param);
                             return fmt::format("{}_{}_{}", moment.game, moment.name, std::get<Blow>(info.param));
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Interruption);

// ---- Leaving in the spin that wins

// A slot's scenario that wins a free game: "free-games" where it has one, else its first that starts with "free".
struct FreeGameDeal {
    GameKind game;
    std::string scenario;
};

std::vector<FreeGameDeal> FreeGameDeals() {
    std::vector<FreeGameDeal> deals;
    for (const server::DealerDescriptor& dealer : server::BuiltDealers()) {
        if (!kSlotGames.Contains(dealer.kinds.front())) continue;
        const auto& names = dealer.scenarios;
        auto found = std::ranges::find(names, "free-games");
        if (found == names.end()) {
            found = std::ranges::find_if(names, [](const std::string& name) { return name.starts_with("free"); });
        }
        if (found == names.end()) continue;
        for (const GameKind kind : dealer.kinds) deals.push_back({kind, *found});
    }
    return deals;
}

// How a player who plays the deal out ends.
struct Ending {
    double balance = 0;
    double shownCredit = 0;
    int roundsDealt = 0;
};

// The player stays, or taps the exit that many seconds after the spin is asked for (0: before its answer is shown)
// and goes on tapping it, playing what the game asks for meanwhile, until it lets them go; then they come back.
Ending PlayThrough(const FreeGameDeal& deal, std::optional<double> leaveAfter) {
    Driver player;
    player.SignIn();
    player.Enter(EnumName(deal.game));
    player.Deal(deal.scenario);
    player.Stake();
    if (leaveAfter) {
        if (*leaveAfter == 0) {
            EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock) << "the exit is free while a spin is out";
        }
        player.Wait(*leaveAfter);
        player.PlayUntil("the exit to let the player go", [&] {
            if (Sight::Game() == nullptr) return true;
            player.TryTap("ExitButton") || player.TryTap("ExitConfirmButton");
            return false;
        });
        player.Leave();
        player.Enter(EnumName(deal.game));
    }
    player.PlayOut();
    server::Account& account = player.Server().account();
    return {.balance = account.balance, .shownCredit = Sight::ShownCredit(), .roundsDealt = account.roundsPlayed};
}

class LeftByTheExit : public ClientTest, public testing::WithParamInterface<FreeGameDeal> {};

// Every free spin, and whatever else the winning spin owes, is dealt and paid to a player who tried to leave in it
// just as to one who stayed.
TEST_P(LeftByTheExit, InTheSpinThatWins) {
    constexpr double kHalfCent = 0.005;
    const Ending stayed = PlayThrough(GetParam(), std::nullopt);
    ASSERT_GT(stayed.roundsDealt, 1) << "the deal won no free game";
    for (const double leaveAfter : {0.0, 0.3}) {
        SCOPED_TRACE(fmt::format("the exit tapped {} s after the spin", leaveAfter));
        const Ending left = PlayThrough(GetParam(), leaveAfter);
        EXPECT_EQ(left.roundsDealt, stayed.roundsDealt) << "spins were lost";
        EXPECT_NEAR(left.balance, stayed.balance, kHalfCent);
        EXPECT_NEAR(left.shownCredit, left.balance, kHalfCent) << "the shown credit is not the balance";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, LeftByTheExit, testing::ValuesIn(FreeGameDeals()),
                         [](const auto& info) { return EnumName(info.param.game); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LeftByTheExit);

// ---- The monkey

std::vector<GameKind> HallAndGames() {
    std::vector<GameKind> places{GameKind::Hall};
    for (const auto& dealer : server::BuiltDealers()) places.push_back(dealer.kinds.front());
    return places;
}

class MonkeyTest : public ClientTest, public testing::WithParamInterface<GameKind> {};

TEST_P(MonkeyTest, BreaksNothing) {
    constexpr double kSeconds = 120;
    SignIn();
    if (GetParam() != GameKind::Hall) Enter(EnumName(GetParam()));
    Monkey(kSeconds);
    Settle();
    if (Sight::Game() != nullptr) {
        ExpectCreditSettled();
    } else if (MainUser().InGameServer != Place::SignedOut) {
        EXPECT_NEAR(MainUser().CurCredit(), Server().account().balance, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, MonkeyTest, testing::ValuesIn(HallAndGames()),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace gh
