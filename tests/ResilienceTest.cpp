// Bad luck and bad manners: broken links, a killed client, and a player who taps at random.
#include "core/Stores.h"
#include "core/SysManager.h"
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

constexpr Moment kMoments[] = {
    {GameKind::LadRegentHoard, "MidJackpot", "jackpot", 6},     {GameKind::LadRegentHoard, "MidRound", "win", 0},
    {GameKind::LadRegentHoard, "MidFeature", "free-games", 20}, {GameKind::VRQ_EastwardTrek, "MidRound", "win", 1},
    {GameKind::VRQ_EastwardTrek, "MidFeature", "jackpot", 40},  {GameKind::Tidelord8, "MidRound", "win", 0},
    {GameKind::Tidelord8, "MidFeature", "jackpot", 3},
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
