#include <set>

#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/GalleryCaper2/Manager.h"
#include "games/slots/GalleryCaper2/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/jackpot/State_JPAward.h"
#include "slot/kit/ValueLabels.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::gallery_caper2 {
namespace {

class GalleryCaper2Round : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("GalleryCaper2");
    }

    static const GalleryCaper2_QvGM& Manager() { return *Scenes::Find<GalleryCaper2_QvGM>(); }
    static std::string_view PoseAt(int cell) {
        const Skeleton* figure = Manager().reels->Front(cell).Figure();
        return figure != nullptr ? figure->AnimationName() : std::string_view();
    }
    // The round's win written over the reels, empty while it is hidden.
    static std::string RoundWinText() {
        const Node& text = Manager().reels->GetNode().Child("WinShow/RoundWinText");
        return text.ActiveSelf() ? Sight::TextOf(text) : std::string();
    }
    static bool LinesDrawn() { return !Manager().reels->GetNode().Child("Lines").Get<LineArt>().paths.empty(); }
    // The thief's effect flares over it, as it throws its bag and as it makes ready to jump.
    static void ExpectHeistEffect(int cell) {
        const Node* effect = Manager().reels->Front(cell).face->FindChild("HeistEffect");
        ASSERT_NE(effect, nullptr) << "no effect over the thief at " << cell;
        EXPECT_TRUE(effect->ActiveInHierarchy());
        EXPECT_EQ(effect->Get<Animator>().StateName(), "end1");
    }
    // The rounds that the client has told the server it has shown.
    int GameEnds() {
        return static_cast<int>(std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                                   ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode));
    }
};

// When the client first asked for each song and sound.
class SoundTimes : public Object {
public:
    SoundTimes() {
        SysAudio::onPlay.Subscribe(*this, [this](const AudioInfo& info) {
            first_.try_emplace(info.clip.name, Time::Now());
            last_[info.clip.name] = Time::Now();
        });
    }
    std::optional<double> Of(const std::string& name) const {
        const auto found = first_.find(name);
        return found != first_.end() ? std::optional(found->second) : std::nullopt;
    }

    std::optional<double> LastOf(const std::string& name) const {
        const auto found = last_.find(name);
        return found != last_.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    std::map<std::string, double> first_;
    std::map<std::string, double> last_;
};

// The reels stop 0.3 s apart, 0.5 s in a free game; with scatters on the first two reels the reels after them are
// held, each 0.3 s and then 1.33 s with its frame, while the second reel, which brings the second scatter, is not.
TEST_F(GalleryCaper2Round, TheReelsStopInTheirRhythmAndHoldAfterTheSecondScatter) {
    // The gaps before reels 1 to 4.
    const auto gaps = [this] {
        const ReelSet& reels = *Manager().reels;
        WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
        std::array<double, 5> told{-1, -1, -1, -1, -1};
        WaitUntil("the reels to rest", [&] {
            for (int reel = 0; reel < 5; ++reel) {
                if (told[reel] < 0 && reels.ReelAt(reel).IsToldToStop()) told[reel] = Time::Now();
            }
            return reels.AtRest();
        });
        std::array<double, 4> between{};
        for (int reel = 1; reel < 5; ++reel) between[reel - 1] = told[reel] - told[reel - 1];
        return between;
    };
    const auto near = [](const std::array<double, 4>& seen, const std::array<double, 4>& expected) {
        for (int index = 0; index < 4; ++index) EXPECT_NEAR(seen[index], expected[index], 0.03) << index;
    };
    Deal("lose");
    Stake();
    near(gaps(), {0.3, 0.3, 0.3, 0.3});
    PlayOut();
    Deal("anticipation");
    Stake();
    const std::array<double, 4> held = gaps();
    ASSERT_EQ(Manager().outcome.scatters.UpTo(1), 2);
    ASSERT_EQ(Manager().outcome.scatters.UpTo(4), 2);
    near(held, {0.3, 1.63, 1.63, 1.63});
    PlayOut();
    Deal("free-games");
    Stake();
    PlayUntil("a free spin", [] { return Round().FreeGameAction && Manager().reels->ReelAt(0).IsSpinning(); });
    const std::array<double, 4> free = gaps();
    for (int index = 0; index < 4; ++index) {
        if (Manager().outcome.scatters.UpTo(index + 1) < 2) EXPECT_NEAR(free[index], 0.5, 0.03) << index;
    }
    PlayOut();
    ExpectCreditSettled();
}

// On a spin that holds reels for the scatters, each landed scatter goes on throbbing while the held reels run.
TEST_F(GalleryCaper2Round, LandedScattersThrobWhileAReelIsHeldForThem) {
    Deal("anticipation");
    Stake();
    const ReelSet& reels = *Manager().reels;
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    ASSERT_EQ(Manager().outcome.scatters.cells, (Cells{0, 6}));
    WaitUntil("the third reel told", [&] { return reels.ReelAt(2).IsToldToStop(); });
    for (const int cell : {0, 6}) {
        const Animator* throb = Manager().reels->Cell(cell).face->Find<Animator>();
        ASSERT_NE(throb, nullptr) << cell;
        EXPECT_EQ(throb->StateName(), "Win") << cell;
    }
    PlayOut();
}

// A reel that brings the sixth scatter is held no longer, nor waits its gap: it stops a frame after the one before.
TEST_F(GalleryCaper2Round, AReelPastFiveScattersStopsAFrameAfterTheOneBefore) {
    Deal("six-scatters");
    Stake();
    const ReelSet& reels = *Manager().reels;
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    ASSERT_EQ(Manager().outcome.scatters.UpTo(3), 5);
    ASSERT_EQ(Manager().outcome.scatters.UpTo(4), 6);
    const double slower = Round().FreeGameAction || Round().Prize > 0 ? 0.2 : 0;
    double third = -1;
    double fourth = -1;
    WaitUntil("the last reel told", [&] {
        if (third < 0 && reels.ReelAt(3).IsToldToStop()) third = Time::Now();
        if (fourth < 0 && reels.ReelAt(4).IsToldToStop()) fourth = Time::Now();
        return fourth >= 0;
    });
    EXPECT_NEAR(fourth - third, Time::kFrame + slower, 0.02);
    PlayOut();
}

// A reel sounds its stop as it is told to, before its strip has run in; reels told together sound it once.
TEST_F(GalleryCaper2Round, EachReelSoundsItsStopAsItIsToldTo) {
    class StopSounds : public Object {
    public:
        StopSounds() {
            SysAudio::onPlay.Subscribe(*this, [this](const AudioInfo& info) {
                if (info.clip.name == "snd_reel_stop") at.push_back(Time::Now());
            });
        }
        std::vector<double> at;
    };
    struct Case {
        bool turbo;
        std::size_t sounds;
    };
    for (const Case c : {Case{false, 5}, Case{true, 1}}) {
        SCOPED_TRACE(c.turbo ? "turbo" : "in turn");
        if (c.turbo != UserInterfaceInfo().IsQuick) Tap("TurboButton");
        ASSERT_EQ(UserInterfaceInfo().IsQuick, c.turbo);
        Deal("lose");
        StopSounds stops;
        std::vector<double> told;
        Stake();
        const ReelSet& reels = *Manager().reels;
        WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
        std::array<bool, 5> seen{};
        WaitUntil("the reels at rest", [&] {
            for (int reel = 0; reel < 5; ++reel) {
                if (!seen[reel] && reels.ReelAt(reel).IsToldToStop()) {
                    seen[reel] = true;
                    if (told.empty() || told.back() != Time::Now()) told.push_back(Time::Now());
                }
            }
            return reels.AtRest();
        });
        ASSERT_EQ(stops.at.size(), c.sounds);
        ASSERT_EQ(told.size(), c.sounds);
        for (std::size_t index = 0; index < told.size(); ++index) {
            EXPECT_NEAR(stops.at[index], told[index], 0.02) << index;
        }
        PlayOut();
    }
}

// While lines or scatters show their win the strongrooms carry no value; on a board that wins nothing they keep it.
TEST_F(GalleryCaper2Round, WinsTakeTheValuesOffTheStrongrooms) {
    for (const auto& [scenario, shown] : {std::pair{"line-and-strongrooms", false}, {"still-strongrooms", true}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the score", [] { return Manager()._S->Is<Slot_State_ScoreAnimation>(); });
        Wait(0.5);
        ASSERT_EQ(LinesDrawn(), !shown);
        int strongrooms = 0;
        for (int cell = 0; cell < heist::kCells; ++cell) {
            if (Manager().reels->mResult.at(cell) != Strongroom) continue;
            ++strongrooms;
            EXPECT_EQ(Manager().reels->Front(cell).label->GetNode().ActiveSelf(), shown) << cell;
        }
        EXPECT_GT(strongrooms, 0);
        PlayOut();
    }
}

// Each strongroom's coin lands to a higher collect, the first four in turn and the fifth on; the last strongroom's is
// the sixth, and begins anew should one still sound.
TEST_F(GalleryCaper2Round, TheLastStrongroomsCollectSoundsAnew) {
    using enum GalleryCaper2_Sound;
    const AudioTag last = snd_money_collect_6;
    const auto lastSounding = [&last] {
        return std::ranges::count_if(GameAudio().Player().SoundingNow(AudioInfo::AudioType::sound),
                                     [&](const SysAudio::Sounding& each) { return each.name == last.name; });
    };
    std::vector<std::string> collects;
    std::ptrdiff_t soundingAtLast = -1;
    bool leftSounding = false;
    Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (leftSounding || !info.clip.name.starts_with("snd_money_collect_")) return;
        if (info.clip.name == last.name) soundingAtLast = lastSounding();
        collects.push_back(info.clip.name);
    });
    Deal("big-steal");
    Stake();
    // Each collect before the last leaves the last one sounding, as a collect of an earlier steal would.
    std::size_t heard = 0;
    PlayUntil("the last collect", [&] {
        if (collects.size() > heard && collects.back() != last.name) {
            leftSounding = true;
            GameAudio().PlaySound(last);
            leftSounding = false;
        }
        heard = collects.size();
        return !collects.empty() && collects.back() == last.name;
    });
    PlayOut();
    const std::vector<std::string> expected{"snd_money_collect_1", "snd_money_collect_2", "snd_money_collect_3",
                                            last.name};
    EXPECT_EQ(collects, expected);
    EXPECT_EQ(soundingAtLast, 0) << "the sixth collect played over its own";
}

// Each strongroom of a steal waits its turn, 0.45 s, 0.35 s and 0.3 s for each later one, the last too; then 1.66 s
// pass before the thieves throw their bags. The first thief's coin lands 1.33 s after its strongroom's turn began.
TEST_F(GalleryCaper2Round, EachStrongroomWaitsItsTurnAndTheLastOneTooBeforeTheBagsAreThrown) {
    constexpr std::array kTurns{0.45, 0.35, 0.3};
    for (const char* scenario : {"steal", "big-steal"}) {
        SCOPED_TRACE(scenario);
        std::vector<double> landed;
        std::optional<double> thrown;
        Object listener;
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
            if (info.clip.name.starts_with("snd_money_collect_")) landed.push_back(Time::Now());
            if (info.clip.name == "snd_no_throw" && !thrown) thrown = Time::Now();
        });
        Deal(scenario);
        Stake();
        PlayUntil("the bags thrown", [&] { return thrown.has_value(); });
        const std::size_t strongrooms = Manager().Award().strongrooms.size();
        ASSERT_GE(strongrooms, 1u);
        ASSERT_EQ(landed.size(), strongrooms);
        for (std::size_t turn = 1; turn < strongrooms; ++turn) {
            EXPECT_NEAR(landed[turn] - landed[turn - 1], kTurns[std::min<std::size_t>(turn - 1, 2)], 0.05) << turn;
        }
        const double lastTurn = kTurns[std::min<std::size_t>(strongrooms - 1, 2)];
        EXPECT_NEAR(*thrown - landed.back(), lastTurn + 1.66 - 1.33, 0.05);
        PlayOut();
    }
}

// Every coin of a steal stays on the thief it flew to while the bags are thrown and the coins splash, and all go
// together as the show ends.
TEST_F(GalleryCaper2Round, TheCoinsStayOnTheThievesUntilTheStealIsShown) {
    const auto coins = [] {
        return std::ranges::count_if(Scenes::Current().Children(),
                                     [](const Node* child) { return child->name == "HeistCoin"; });
    };
    Deal("steal");
    Stake();
    PlayUntil("the bags thrown", [] { return Sight::Find("MoneyBag") != nullptr; });
    const double thrown = Time::Now();
    const auto& award = Manager().Award();
    EXPECT_EQ(coins(), std::ssize(award.strongrooms) * std::ssize(award.blue.cells));
    // The bag falls over the coins that stayed on its thief, and its amount under its knot, so that it is seen whole.
    const Node& bag = *Sight::Find("MoneyBag");
    const Node* coin = nullptr;
    for (const Node* child : Scenes::Current().Children()) {
        if (child->name == "HeistCoin") coin = child;
    }
    ASSERT_NE(coin, nullptr);
    EXPECT_GT(bag.Get<Canvas>().order, coin->Get<Canvas>().order);
    EXPECT_LT(bag.Child("Amount").position.y, bag.Child("Picture").position.y - bag.Child("Picture").size.y * 0.25f);
    PlayUntil("the coins gathered", [&] { return coins() == 0; });
    EXPECT_NEAR(Time::Now() - thrown, 2.8, 0.05);
    PlayOut();
}

// The coins that stay on a thief sit on its upper half: once its amount is back after the throw it is read whole,
// with no coin over it.
TEST_F(GalleryCaper2Round, TheCoinsLeaveTheThiefsAmountInSight) {
    Deal("steal");
    Stake();
    PlayUntil("the bags thrown", [] { return Sight::Find("MoneyBag") != nullptr; });
    const int thief = Manager().Award().blue.cells.at(0);
    const Node& amount = Manager().reels->Front(thief).label->GetNode();
    PlayUntil("the amount back", [&] { return amount.ActiveSelf(); });
    // The band of its letters: the label's box is 1.4 letters high.
    const Rect box = amount.WorldRect();
    const float letters = (box.max.y - box.min.y) / 1.4f;
    const float middle = (box.min.y + box.max.y) / 2;
    const Rect text{{box.min.x, middle - letters / 2}, {box.max.x, middle + letters / 2}};
    int coins = 0;
    for (const Node* child : Scenes::Current().Children()) {
        if (child->name != "HeistCoin") continue;
        ++coins;
        const Rect coin = child->Child("Picture").WorldRect();
        EXPECT_FALSE(coin.Overlaps(text))
            << "a coin at " << coin.min.x << "," << coin.min.y << " to " << coin.max.x << "," << coin.max.y
            << " covers the amount at " << text.min.x << "," << text.min.y << " to " << text.max.x << "," << text.max.y;
    }
    EXPECT_GT(coins, 0);
    PlayOut();
}

// In a steal every thief's take counts up strongroom by strongroom to the sum of them all; then each throws its bag,
// which carries that sum down while the thief's own amount hides, and the coins splash.
TEST_F(GalleryCaper2Round, TheThievesCountTheirTakeUpAndThrowTheirBagsDown) {
    Deal("big-steal");
    Stake();
    std::set<std::string> counted;
    PlayUntil("the bags thrown", [&] {
        const auto& blue = Manager().Award().blue.cells;
        if (!blue.empty()) counted.insert(std::string(Manager().reels->Front(blue.front()).label->GetText()));
        return Sight::Find("MoneyBag") != nullptr;
    });
    const auto& award = Manager().Award();
    ASSERT_EQ(award.blue.cells.size(), 3u);
    double sum = 0;
    for (const heist::Strongroom& strongroom : award.strongrooms) {
        sum += strongroom.value;
        EXPECT_TRUE(counted.contains(CellValueText(sum))) << "the take did not pass " << CellValueText(sum);
    }
    for (const int cell : award.blue.cells) {
        const CellView& view = Manager().reels->Front(cell);
        EXPECT_EQ(view.label->GetText(), CellValueText(sum));
        EXPECT_FALSE(view.label->GetNode().ActiveSelf()) << "the amount stayed on the thief as it threw its bag";
        EXPECT_EQ(PoseAt(cell).substr(0, 3), "end");
        ExpectHeistEffect(cell);
    }
    PlayUntil("the coins splashing", [] { return Sight::Find("CoinFountain") != nullptr; });
    for (const int cell : award.blue.cells) {
        EXPECT_TRUE(Manager().reels->Front(cell).label->GetNode().ActiveSelf()) << "the amount did not come back";
    }
    PlayOut();
    ExpectCreditSettled();
}

// A thief plays its collect once as a coin lands and holds its last frame: no idle follows it before the throw.
TEST_F(GalleryCaper2Round, AThiefHoldsItsCollectUntilItThrows) {
    Deal("steal");
    Stake();
    int taker = -1;
    PlayUntil("a collect", [&] {
        for (const int cell : Manager().Award().blue.cells) {
            if (PoseAt(cell).starts_with("collect")) taker = cell;
        }
        return taker >= 0;
    });
    Skeleton& thief = *Manager().reels->Front(taker).Figure();
    const std::string collect(thief.AnimationName());
    thief.Update(thief.Duration(collect) + 1);
    EXPECT_EQ(thief.AnimationName(), collect) << "the thief went back to idling after its collect";
    PlayOut();
    ExpectCreditSettled();
}

// A thief's take counts up for 0.2 s; only then does its amount pop.
TEST_F(GalleryCaper2Round, AThiefsAmountPopsOnceItsTakeHasCountedUp) {
    Deal("steal");
    Stake();
    int taker = -1;
    PlayUntil("a take counting", [&] {
        for (const int cell : Manager().Award().blue.cells) {
            const Text& amount = *Manager().reels->Front(cell).label;
            if (amount.GetNode().ActiveSelf() && !amount.GetText().empty()) taker = cell;
        }
        return taker >= 0;
    });
    const Node& amount = Manager().reels->Front(taker).label->GetNode();
    const double start = Time::Now();
    constexpr double kCounting = 0.18;
    float whileCounting = 0;
    float afterwards = 0;
    PlayUntil("the count's end and its pop", [&] {
        const float pop = std::abs(amount.scale.y - 1);
        float& seen = Time::Now() - start < kCounting ? whileCounting : afterwards;
        seen = std::max(seen, pop);
        return Time::Now() - start >= 0.5;
    });
    EXPECT_FLOAT_EQ(whileCounting, 0) << "the amount popped before its count had ended";
    EXPECT_GT(afterwards, 0.05f) << "the counted amount did not pop";
    PlayOut();
}

// A strongroom running its value down, a thief counting its take up and the bag it throws write the plain number,
// without group separators or decimals the value does not have ("2.3", not "2.30").
TEST_F(GalleryCaper2Round, CountedValuesAreWrittenPlain) {
    Deal("big-steal");
    Stake();
    PlayUntil("the steal", [] { return Manager()._S->Is<Slot_State_ScoreAnimation>(); });
    // Each cell with the text it shows at rest, which the count replaces: a landed strongroom keeps its fixed form.
    std::map<int, std::string> cells;
    for (const int cell : Manager().Award().blue.cells) cells[cell] = "";
    for (const heist::Strongroom& strongroom : Manager().Award().strongrooms) {
        cells[strongroom.cell] = Manager().reels->Front(strongroom.cell).label->GetText();
    }
    std::set<std::string> written;
    PlayUntil("the coins splashing", [&] {
        for (const auto& [cell, atRest] : cells) {
            const Text& label = *Manager().reels->Front(cell).label;
            const std::string text(label.GetText());
            if (label.GetNode().ActiveInHierarchy() && !text.empty() && text != atRest) written.insert(text);
        }
        if (const Node* bag = Sight::Find("MoneyBag")) written.insert(Sight::TextOf(bag->Child("Amount")));
        return Sight::Find("CoinFountain") != nullptr;
    });
    EXPECT_GT(written.size(), 20u) << "the counts were not seen";
    for (const std::string& text : written) {
        const bool fixed = text.find(',') != std::string::npos ||
                           (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.'));
        EXPECT_FALSE(fixed) << text;
    }
    PlayOut();
}

// The bag a thief throws carries its take in the thief's own colour: gold once the take held three total bets before
// its last strongroom, silver below.
TEST_F(GalleryCaper2Round, TheBagCarriesTheTakeInTheThiefsColour) {
    for (const char* scenario : {"big-steal", "steal", "steal-and-line"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the bags thrown", [] { return Sight::Find("MoneyBag") != nullptr; });
        const auto& strongrooms = Manager().Award().strongrooms;
        const double beforeLast = heist::SumOf(strongrooms) - strongrooms.back().value;
        const bool gold = beforeLast >= 3 * Manager().stake.totalBet;
        const Text& amount = Sight::Find("MoneyBag")->Child("Amount").Get<Text>();
        const Text& take = *Manager().reels->Front(Manager().Award().blue.cells.front()).label;
        EXPECT_EQ(amount.style.color, take.style.color);
        EXPECT_EQ(amount.style.gradient, take.style.gradient);
        EXPECT_EQ(amount.style.color == look::kGoldLight, gold);
        PlayOut();
    }
}

// A blue steal of ten total bets or more is graded big: with the laser its title, light, background and coin shower
// come up. Once the coins have splashed, the ending strikes in over the round's whole win and stands for four
// seconds, while the shower and the background go.
TEST_F(GalleryCaper2Round, ABigStealIsGradedUnderItsTitleAndEndsOnTheRoundsWin) {
    const auto shown = [](const char* name) { return Sight::Find(name) != nullptr; };
    Deal("big-steal");
    Stake();
    PlayUntil("the laser", [&] { return shown("Laser"); });
    ASSERT_GE(Manager().Award().blue.total, 10 * MainUser().TotalBet) << "the scenario's steal is not a big one";
    for (const char* layer : {"BlueHeistBigWin", "BigWinLight", "BigWinBG", "SplashCoins3"}) {
        EXPECT_TRUE(shown(layer)) << layer;
    }
    EXPECT_FALSE(shown("RedHeistBigWin"));
    EXPECT_FALSE(shown("BlueHeistBigWinEnd")) << "the ending came before the coins";
    PlayUntil("the ending", [&] { return shown("BlueHeistBigWinEnd"); });
    EXPECT_EQ(Sight::TextOf(*Sight::Find("FinalScoreText")), ScoreText(GetWinCredit_OnlySlot()));
    Wait(1);
    EXPECT_FALSE(shown("SplashCoins3"));
    EXPECT_FALSE(shown("BigWinBG"));
    Wait(2.5);
    EXPECT_TRUE(shown("BlueHeistBigWinEnd")) << "the ending went before its four seconds";
    Wait(0.7);
    EXPECT_FALSE(shown("BlueHeistBigWinEnd"));
    PlayOut();
    ExpectCreditSettled();
}

// Every respin spin is graded under the laser by all that the thieves take on it: from ten total bets under the red
// title and the coin shower, never under the blue title. A steal of one strongroom shows the big-win layers only when
// its take is big.
TEST_F(GalleryCaper2Round, EveryRespinSpinAndEverySmallStealIsGradedByTheLaser) {
    const auto shown = [](const char* name) { return Sight::Find(name) != nullptr; };
    Deal("respin-3");
    Stake();
    int sweeps = 0;
    bool sweeping = false;
    bool blueTitle = false;
    PlayUntil("the respin's end", [&] {
        if (shown("Laser") && !std::exchange(sweeping, true)) {
            ++sweeps;
            const bool big = Manager().Award().Thieves() >= 10 * MainUser().TotalBet;
            EXPECT_EQ(shown("RedHeistBigWin"), big) << "respin spin " << sweeps;
            if (big) EXPECT_TRUE(shown("SplashCoins3")) << "respin spin " << sweeps;
        }
        sweeping = shown("Laser");
        blueTitle |= shown("BlueHeistBigWin");
        return Game().IsAtRest();
    });
    EXPECT_EQ(sweeps, 3);
    EXPECT_FALSE(blueTitle);

    Deal("steal");
    Stake();
    bool layers = false;
    PlayUntil("the laser", [&] { return shown("Laser"); });
    const bool big = Manager().Award().blue.total >= 10 * MainUser().TotalBet;
    PlayUntil("the steal's end", [&] {
        layers |= shown("BigWinBG") || shown("BlueHeistBigWin") || shown("BlueHeistBigWinEnd");
        return Game().IsAtRest();
    });
    EXPECT_EQ(layers, big);
}

// The coins splash over the thieves' reels for 2.8 s; then the big-win layers go if the spin then on the reels took
// ten total bets or more. The next respin spin has begun by then: when it takes less, the background and the coin
// shower of the big spin before stay up through it, and the next big spin's splash takes them away.
TEST_F(GalleryCaper2Round, ASmallRespinSpinLeavesTheBigWinLayersOfTheBigSpinBefore) {
    const auto shown = [](const char* name) { return Sight::Find(name) != nullptr; };
    const auto big = [] { return Manager().Award().Thieves() >= 10 * MainUser().TotalBet; };
    Deal("respin-3");
    Stake();
    PlayUntil("the first respin spin's laser", [&] { return Manager().Place().step == 1 && shown("Laser"); });
    ASSERT_TRUE(big()) << "the scenario's first respin spin is not a big one";
    PlayUntil("the second respin spin's laser", [&] { return Manager().Place().step == 2 && shown("Laser"); });
    ASSERT_FALSE(big()) << "the scenario's second respin spin is not a small one";
    EXPECT_FALSE(shown("RedHeistBigWin"));
    EXPECT_TRUE(shown("SplashCoins3")) << "the coin shower of the spin before went";
    EXPECT_TRUE(shown("BigWinBG")) << "the background of the spin before went";
    PlayOut();
    EXPECT_FALSE(shown("SplashCoins3"));
    ExpectCreditSettled();
}

// The respin opens under its title and the dark background, which gives way after three seconds to the red frame and
// the grid of its reels; the title goes at five. It closes on its title over its pay, the server's Bonus as it stands,
// fades the red window after eight seconds and brings back the music of the game it came from: the free game's when
// it came from one.
TEST_F(GalleryCaper2Round, TheRespinOpensRedAndClosesOnItsWholeBonusBackToItsOwnMusic) {
    const auto shown = [](const char* name) { return Sight::Find(name) != nullptr; };
    const auto opacity = [] { return Manager().respinLayers.respinFrameBG->alpha; };
    const auto playing = [](const char* song) { return GameAudio().IsSpecialSongPlaying(song); };
    Deal("respin");
    Stake();
    PlayUntil("the opening", [&] { return shown("RespinOpening"); });
    for (const char* layer : {"BigWinBG", "RespinBGEffect", "RespinBGEffect2"}) {
        EXPECT_TRUE(shown(layer)) << layer;
    }
    EXPECT_FALSE(shown("RespinReelsLine"));
    EXPECT_EQ(opacity(), 0);
    EXPECT_TRUE(playing("bgm_respin"));
    Wait(3.5);
    EXPECT_FALSE(shown("BigWinBG"));
    EXPECT_TRUE(shown("RespinReelsLine"));
    EXPECT_EQ(opacity(), 1);
    EXPECT_TRUE(shown("RespinOpening")) << "the title went before five seconds";
    Wait(1.7);
    EXPECT_FALSE(shown("RespinOpening"));

    PlayUntil("the closing", [&] { return shown("RespinClosingBG"); });
    ASSERT_GT(Round().Bonus, 0);
    EXPECT_EQ(Sight::TextOf(*Sight::Find("RespinPayText")), ScoreText(Round().Bonus));
    EXPECT_TRUE(shown("SplashCoins"));
    EXPECT_TRUE(shown("RedHeistBigWinEnd"));
    Wait(7.7);
    EXPECT_FALSE(playing("bgm_respin"));
    EXPECT_EQ(opacity(), 1) << "the red window faded too soon";
    Wait(0.9);
    EXPECT_EQ(opacity(), 0);
    EXPECT_TRUE(playing("bgm_normal_reel"));
    for (int cell = 0; cell < heist::kCells; ++cell) {
        ReelSet& reels = *Scenes::Find<GalleryCaper2_QvGM>()->reels;
        EXPECT_EQ(&reels.Front(cell), &reels.Cell(cell)) << "cell " << cell << " kept the red thief over it";
    }
    Wait(2);
    for (const char* layer : {"SplashCoins", "RespinReelsLine", "RespinClosingBG", "SplashCoinHit"}) {
        EXPECT_FALSE(shown(layer)) << layer;
    }
    PlayOut();
    ExpectCreditSettled();

    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; });
    Deal("respin");
    PlayUntil("the closing in the free game", [&] { return shown("RespinClosingBG"); });
    // The free game's next spin brings its music back too: the base game's must not come at all meanwhile.
    bool baseMusic = false;
    for (int step = 0; step < 48 && Round().FreeGameRound < Round().FreeGameRoundTotal; ++step) {
        Wait(0.25);
        baseMusic |= playing("bgm_normal_reel");
    }
    EXPECT_FALSE(baseMusic) << "the respin closed on the base game's music inside a free game";
    PlayOut();
}

// Five seconds after a spin that won nothing, the strongrooms and the scatter on the board play their idle loops;
// before the first spin nothing does.
TEST_F(GalleryCaper2Round, ABoardThatWonNothingShowsItsSpecialSymbolsIdling) {
    Wait(6);
    for (int cell = 0; cell < heist::kCells; ++cell) {
        EXPECT_TRUE(PoseAt(cell).empty()) << "cell " << cell << " idled before any spin";
    }
    Deal("still-strongrooms");
    Play();
    Wait(3);
    EXPECT_TRUE(PoseAt(5).empty()) << "the idle loops came too soon";
    Wait(3);
    for (const int cell : {5, 21, 12}) {
        EXPECT_EQ(PoseAt(cell), "loop") << "cell " << cell;
    }
}

// A player who comes back in the middle of a respin finds its boards waiting for a spin press, then sees the whole of
// it again from the stored result: nothing is asked of the server or charged, the win counts up to the credit it has
// paid already, and the round ends as before.
// A seat taken up again inside a respin shows the first of the respin's boards until the press plays it again.
TEST_F(GalleryCaper2Round, ASeatTakenAgainInsideARespinShowsItsFirstBoard) {
    Deal("respin-3");
    Stake();
    PlayUntil("the respin going on", [] { return Manager().Place().step == 1; });
    KillClient();
    SignIn();
    TakeSeat("GalleryCaper2");
    Wait(1);
    const Board stored = SymbolsOf(Round().SlotInfo);
    ASSERT_GT(std::ssize(stored), heist::kCells);
    for (int cell = 0; cell < heist::kCells; ++cell) {
        EXPECT_EQ(Manager().reels->Cell(cell).Symbol(), stored[cell]) << cell;
    }
}

// The exit stays locked from the result that brings a respin until its last spin has been shown, between its spins
// too, and opens again once the respin is over.
TEST_F(GalleryCaper2Round, TheExitStaysLockedThroughARespin) {
    const ToolButton& exit = MainPlaneManager::Instance()->ExitButton;
    Deal("respin-3");
    Stake();
    PlayUntil("the respin's first spin", [] { return Round().Prize > 0 && Manager().reels->ReelAt(0).IsSpinning(); });
    int open = 0;
    int betweenSpins = 0;
    PlayUntil("the respin's end", [&] {
        if (Round().Prize == 0) return true;
        open += exit.IsLock ? 0 : 1;
        betweenSpins += Manager()._S->Is<Slot_State_Reset>() ? 1 : 0;
        return false;
    });
    EXPECT_GT(betweenSpins, 0);
    EXPECT_EQ(open, 0) << "frames with the exit open inside the respin";
    PlayOut();
    EXPECT_FALSE(exit.IsLock);
}

// A jackpot kind that the round store holds from the second respin spin on has no show at the end of that spin or
// of any later one of the respin.
TEST_F(GalleryCaper2Round, NoJackpotIsShownAfterTheSecondRespinSpin) {
    Deal("respin-3");
    Stake();
    int spins = 0;
    bool spinning = false;
    PlayUntil("the respin's second spin", [&] {
        const bool now = Manager().reels->ReelAt(0).IsSpinning();
        spins += now && !spinning ? 1 : 0;
        spinning = now;
        return spins == 3;
    });
    MainUser().JPKind = JpAward::MINOR;
    bool shown = false;
    PlayUntil("the respin's end", [&] {
        shown = shown || Manager()._S->Is<State_JPAward>();
        return Round().Prize == 0;
    });
    MainUser().JPKind = JpAward::None;
    EXPECT_FALSE(shown);
    PlayOut();
}

TEST_F(GalleryCaper2Round, ARespinLeftHalfWayIsPlayedAgainAtAPressWithoutARequest) {
    Deal("respin-3");
    Stake();
    PlayUntil("the second respin board", [] { return Round().Prize == 4 && !UserInterfaceInfo().IsPlaying; });
    PlayUntil("the respin going on", [] { return UserInterfaceInfo().IsPlaying; });
    const double paid = Server().account().balance;
    const int dealt = RoundsDealt();
    KillClient();
    SignIn();
    TakeSeat("GalleryCaper2");
    Wait(8);
    EXPECT_FALSE(UserInterfaceInfo().IsPlaying) << "the respin started without a press";
    EXPECT_FALSE(Game().IsAtRest()) << "the stored respin was forgotten";
    Tap("SpinButton");
    PlayUntil("the respin played again", [] { return Round().Prize == 4; });
    WaitUntil("the respin's end", [this] { return Game().IsAtRest(); }, kRoundTimeout);
    EXPECT_EQ(RoundsDealt(), dealt) << "the respin asked the server again";
    EXPECT_NEAR(Server().account().balance, paid, 1e-6) << "the respin was charged again";
    EXPECT_NEAR(Game().LocalWin(), Game().ServerWin(), 1e-6);
    ExpectCreditSettled();

    SCOPED_TRACE("and once it has been shown whole, a seat taken again plays nothing");
    KillClient();
    SignIn();
    Enter("GalleryCaper2");
    EXPECT_EQ(Round().Prize, 0);
}

// A free game taken up again with the seat goes on by itself where it was left, with its box, its music and its total
// so far written over the reels at rest. The next spin's start leaves the total there, and that spin's score writes
// its own win over it or takes it away.
TEST_F(GalleryCaper2Round, AFreeGameTakenUpAgainGoesOnWithItsTotalOverTheReels) {
    Deal("free-games");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; });
    const double total = Round().FreeGameTotalWin;
    ASSERT_GT(total, 0) << "the scenario's winning spin pays";
    KillClient();
    SignIn();
    Tap("Game_GalleryCaper2");
    WaitUntil("the seat", [] {
        const auto* game = Scenes::Find<GalleryCaper2_QvGM>();
        return game != nullptr && game->_S != nullptr;
    });
    const Animator& figure = Manager().reels->GetNode().Child("WinShow/RoundWinText").Get<Animator>();
    EXPECT_EQ(RoundWinText(), ScoreText(total));
    EXPECT_GE(figure.NormalizedTime(), 1) << "the total came with a show";
    EXPECT_NE(Sight::Find("FreeGameBox"), nullptr);
    TryTap("PreGameInfoCloseButton");
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(GalleryCaper2_Song::bgm_bonus)) << "the free game's song";

    WaitUntil("the next free spin, by itself", [] { return Round().FreeGameRound == 2; }, 10);
    WaitUntil("its reels", [] { return Manager()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(RoundWinText(), ScoreText(total)) << "the spin's start took the total away";
    EXPECT_TRUE(Manager().winShow->ShowsAmount()) << "the spin's start faded the total";
    WaitUntil("its end", [] { return Manager()._S->Is<Slot_State_Reset>(); }, kRoundTimeout);
    const double win = MainUser().GameWinCredit();
    EXPECT_EQ(RoundWinText(), win > 0 ? ScoreText(win) : std::string());
    PlayOut();
    ExpectCreditSettled();
}

// Scatters land a step higher for each reel that brings one; strongrooms and thieves land with their own sounds, in
// a respin's spins the strongrooms with the respin's.
TEST_F(GalleryCaper2Round, EachSpecialSymbolLandsWithItsSound) {
    Do("sounds");
    Deal("free-games");
    Stake();
    PlayUntil("the score", [] { return Manager()._S->Is<Slot_State_ScoreAnimation>(); });
    const std::string heard = Do("sounds");
    const auto at = [&heard](const char* sound) { return heard.find(sound); };
    ASSERT_NE(at("snd_scatter_appear_3"), std::string::npos) << heard;
    EXPECT_LT(at("snd_scatter_appear_1"), at("snd_scatter_appear_2")) << heard;
    EXPECT_LT(at("snd_scatter_appear_2"), at("snd_scatter_appear_3")) << heard;
    PlayOut();

    struct Case {
        const char* scenario;
        std::vector<const char*> heard, unheard;
    };
    for (const Case& c : {Case{"still-strongrooms", {"snd_safe_appear"}, {"snd_respin_appear"}},
                          Case{"respin-3", {"snd_thief_appear_2", "snd_safe_appear", "snd_respin_appear"}, {}}}) {
        SCOPED_TRACE(c.scenario);
        SoundPlays plays;
        Deal(c.scenario);
        Play();
        PlayOut();
        for (const char* sound : c.heard) EXPECT_GT(plays.Of(sound), 0) << sound;
        for (const char* sound : c.unheard) EXPECT_EQ(plays.Of(sound), 0) << sound;
    }
}

// A landing scatter sounds the number of reels with a scatter that have been told to stop, landed or not: the second
// reel is told 0.3 s after the first, before the first has run in, so with scatters on both each lands to the second
// sound, in turn as in turbo.
TEST_F(GalleryCaper2Round, AScatterLandsToTheCountOfScatterReelsToldToStop) {
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo ? "turbo" : "in turn");
        if (turbo != UserInterfaceInfo().IsQuick) Tap("TurboButton");
        SoundPlays plays;
        Deal("anticipation");
        Stake();
        PlayUntil("the score", [] { return Manager()._S->Is<Slot_State_ScoreAnimation>(); });
        ASSERT_EQ(Manager().outcome.scatters.cells, (Cells{0, 6}));
        EXPECT_EQ(plays.Of("snd_scatter_appear_1"), 0);
        EXPECT_EQ(plays.Of("snd_scatter_appear_2"), 2);
        PlayOut();
    }
}

// The reels start to their fast roll in turbo, and in a respin from its second spin on to the respin's own.
TEST_F(GalleryCaper2Round, TheReelsStartToTheRollOfTheirSpeedAndOfTheRespin) {
    struct Case {
        bool turbo;
        const char* scenario;
        int plain, fast, respin;
    };
    for (const Case& c :
         {Case{false, "lose", 1, 0, 0}, Case{true, "lose", 0, 1, 0}, Case{false, "respin-3", 2, 0, 2}}) {
        SCOPED_TRACE(c.scenario);
        if (c.turbo != UserInterfaceInfo().IsQuick) Tap("TurboButton");
        ASSERT_EQ(UserInterfaceInfo().IsQuick, c.turbo);
        SoundPlays plays;
        Deal(c.scenario);
        Play();
        PlayOut();
        EXPECT_EQ(plays.Of("snd_reel_spin_1"), c.plain);
        EXPECT_EQ(plays.Of("snd_reel_fast_1"), c.fast);
        EXPECT_EQ(plays.Of("snd_respin_reel_spin_1"), c.respin);
    }
}

// A big win is celebrated to its own song, without the coin loop; as the celebration ends, its end sounds and the
// base game's song comes back.
TEST_F(GalleryCaper2Round, ABigWinIsCelebratedToItsOwnSongAndTheBaseSongComesBackAfter) {
    const auto playing = [](const char* song) { return GameAudio().IsSpecialSongPlaying(song); };
    Deal("big-win");
    Stake();
    PlayUntil("the celebration's song", [&] { return playing("bgm_payout_2"); });
    EXPECT_TRUE(Manager().mBigWinArtController->IsOpen);
    EXPECT_FALSE(GameAudio().IsSoundPlaying("snd_coin_loop"));
    PlayUntil("its end", [] { return GameAudio().IsSoundPlaying("snd_payout_2_end"); });
    EXPECT_FALSE(playing("bgm_payout_2"));
    Wait(1.5);
    EXPECT_TRUE(playing("bgm_normal_reel"));
    PlayOut();
    ExpectCreditSettled();
}

// A big win's celebration closes as its time runs out, or at once at a tap; either way the round's lines stay drawn on
// their board until the next spin.
TEST_F(GalleryCaper2Round, ABigWinsCelebrationClosesOnTimeOrAtATapAndLeavesTheLinesDrawn) {
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "tapped" : "on time");
        Deal("big-win");
        Stake();
        PlayUntil("the celebration", [] { return Manager().mBigWinArtController->IsOpen; });
        if (tapped) {
            Wait(1);
            Tap("SpinButton");
            Wait(0.2);
        } else {
            PlayUntil("its end", [] { return GameAudio().IsSoundPlaying("snd_payout_2_end"); });
            Wait(0.2);
        }
        EXPECT_FALSE(Manager().mBigWinArtController->IsOpen) << "the celebration stands past its end";
        EXPECT_TRUE(LinesDrawn()) << "the lines went with the celebration";
        WaitUntil("the round's end", [this] { return Game().IsAtRest(); }, kRoundTimeout);
        EXPECT_TRUE(LinesDrawn());
        ExpectCreditSettled();
    }
}

// The spin that wins a free game stops the base game's song before the opening, which brings the free game's. Turbo and
// auto play go off for the free spins and come back as the closing starts, before the free game's total is celebrated.
// The closing stops the free game's song, and the base game's comes 4.33 s later.
TEST_F(GalleryCaper2Round, FreeSpinsPlayWithoutTurboOrAutoAndTheClosingBringsTheBaseSongLater) {
    const auto playing = [](const char* song) { return GameAudio().IsSpecialSongPlaying(song); };
    Tap("TurboButton");
    ASSERT_TRUE(UserInterfaceInfo().IsQuick);
    Deal("free-games");
    Tap("AutoButton");
    Stake();
    ASSERT_TRUE(UserInterfaceInfo().CheckAuto());
    PlayUntil("the opening", [] { return Manager().banner->IsOpen(); });
    const std::string heard = Do("sounds");
    const std::size_t songs = heard.find("songs:");
    EXPECT_EQ(heard.substr(songs, heard.find('\n', songs) - songs), "songs: bgm_bonus")
        << "the base game's song played on up to the opening, or the free game's did not come with it";
    PlayUntil("the first free spin", [] { return IsFreeSpin() && UserInterfaceInfo().IsPlaying; });
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    EXPECT_TRUE(playing("bgm_bonus"));
    PlayUntil("the closing", [] { return GameAudio().IsSoundPlaying("snd_bonus_ending"); });
    EXPECT_TRUE(UserInterfaceInfo().IsQuick);
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto());
    Wait(1.5);
    EXPECT_FALSE(playing("bgm_bonus"));
    EXPECT_FALSE(playing("bgm_normal_reel"));
    Wait(2.6);
    EXPECT_FALSE(playing("bgm_normal_reel")) << "the base game's song came before 4.33 s";
    Wait(0.6);
    EXPECT_TRUE(playing("bgm_normal_reel"));
    PlayOut();
    ExpectCreditSettled();
}

// The scatters that win a free game show their win alone for two seconds; then the opening sounds, with the free
// game's song. The last free spin shows its wins for two seconds before the closing, which writes the free game's
// total alone.
TEST_F(GalleryCaper2Round, AFreeGameOpensAndClosesTwoSecondsAfterTheScoreOfItsFirstAndLastSpins) {
    Deal("free-games");
    Stake();
    PlayUntil("the scatters' win", [] { return GameAudio().IsSoundPlaying("snd_scatter_hit"); });
    const double hit = Time::Now();
    PlayUntil("the opening", [] { return GameAudio().IsSoundPlaying("snd_bonus_opening"); });
    EXPECT_NEAR(Time::Now() - hit, 2, 0.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("bgm_bonus")) << "the free game's song comes with the opening";
    PlayUntil("the last free spin's score", [] {
        return IsLastFreeSpin() && Manager()._S->Is<Slot_State_ScoreAnimation>() && Manager().reels->AtRest();
    });
    ASSERT_FALSE(Manager().Award().steal) << "the scenario's last free spin";
    const double scored = Time::Now();
    PlayUntil("the closing", [] { return GameAudio().IsSoundPlaying("snd_bonus_ending"); });
    EXPECT_NEAR(Time::Now() - scored, 2, 0.1);
    const Text* total = Manager().banner->Headline();
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->GetText(), ScoreText(Round().FreeGameTotalWin));
    EXPECT_EQ(Sight::Find("BannerCaption"), nullptr) << "the closing writes the total alone";
    PlayOut();
    ExpectCreditSettled();
}

// The closing writes and celebrates the free game's total as the server has it, not the sum the client kept of the
// spins' wins: here a server total of 60 total bets is a big win, which the spins' own sum is not.
TEST_F(GalleryCaper2Round, TheClosingCelebratesTheServersTotalOfTheFreeGame) {
    Deal("free-games");
    Stake();
    PlayUntil("the last free spin's score", [] {
        return IsLastFreeSpin() && Manager()._S->Is<Slot_State_ScoreAnimation>() && Manager().reels->AtRest();
    });
    ASSERT_LT(Manager().freeGame.bonusWin, 50 * MainUser().TotalBet) << "the scenario's spins win no big win";
    const double served = Round().FreeGameTotalWin;
    const double total = 60 * MainUser().TotalBet;
    Round().FreeGameTotalWin = total;
    PlayUntil("the closing", [] { return GameAudio().IsSoundPlaying("snd_bonus_ending"); });
    const Text* headline = Manager().banner->Headline();
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->GetText(), ScoreText(total));
    PlayUntil("the total's celebration", [] { return Manager().mBigWinArtController->IsOpen; });
    Round().FreeGameTotalWin = served;
    PlayOut();
}

// The round that wins a free game is told shown only as its opening ends, a moment after the opening's title, and
// the first free spin follows.
TEST_F(GalleryCaper2Round, TheRoundThatWinsAFreeGameEndsAfterItsOpening) {
    const int ends = GameEnds();
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [] { return GameAudio().IsSoundPlaying("snd_bonus_opening"); });
    const double opened = Time::Now();
    EXPECT_EQ(GameEnds(), ends) << "told shown before its opening";
    PlayUntil("the round's end", [&] { return GameEnds() > ends; });
    EXPECT_NEAR(Time::Now() - opened, 4.7, 0.1);
    EXPECT_FALSE(IsFreeSpin()) << "the first free spin came before the round's end";
    PlayUntil("the first free spin", [] { return IsFreeSpin(); });
    EXPECT_EQ(GameEnds(), ends + 1) << "once";
    PlayOut();
    ExpectCreditSettled();
}

// On a respin spin before the last the credit shown carries every blue take of the respin so far, as the win does;
// with the spin's take alone it would fall back after a spin whose thieves took more.
TEST_F(GalleryCaper2Round, ARespinSpinsCreditCarriesEveryBlueTakeSoFar) {
    Deal("respin-3");
    Stake();
    double taken = 0;
    int checked = 0;
    for (int step = 1;; ++step) {
        PlayUntil("a respin spin's score",
                  [step] { return Manager().Place().step == step && Manager()._S->Is<Slot_State_ScoreAnimation>(); });
        taken += Manager().Award().blue.total;
        if (Manager().Place().IsLast()) {
            break;
        }
        PlayUntil("its end", [] { return Manager()._S->Is<Slot_State_Reset>(); });
        EXPECT_NEAR(MainUser().ArtCredit(), MainUser().CurCredit() - GetWinCredit_OnlySlot() + taken, 1e-6) << step;
        ++checked;
    }
    EXPECT_GE(checked, 2);
    EXPECT_GT(taken, 0) << "the scenario's blue thieves";
    PlayOut();
    ExpectCreditSettled();
}

// A respin spin but the last counts its take into the shown win and credit a second after its collection has ended,
// and the round ends there.
TEST_F(GalleryCaper2Round, ARespinSpinCountsItsTakeASecondAfterItsCollection) {
    Deal("respin-3");
    Stake();
    for (int step = 1;; ++step) {
        PlayUntil("a respin spin's score",
                  [step] { return Manager().Place().step == step && Manager()._S->Is<Slot_State_ScoreAnimation>(); });
        ASSERT_FALSE(Manager().Place().IsLast()) << "the scenario's spins before the last take nothing";
        if (Manager().Award().blue.total <= 0) {
            continue;
        }
        const double win = MainUser().ArtWinCredit();
        PlayUntil("the bags' fall", [] { return GameAudio().IsSoundPlaying("snd_bundle_fall_end"); });
        const double fallen = Time::Now();
        PlayUntil("the count", [win] { return MainUser().ArtWinCredit() != win; });
        // The collection ends half a second after the bags have fallen.
        EXPECT_NEAR(Time::Now() - fallen, 0.5 + 1, 0.1);
        const double counted = Time::Now();
        PlayUntil("the round's end", [] { return Manager()._S->Is<Slot_State_Reset>(); });
        EXPECT_NEAR(Time::Now() - counted, 0, 0.1);
        break;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A stored board that is no real board gives way to random symbols, any of the game's, specials included.
TEST_F(GalleryCaper2Round, AStandInBoardDrawsEverySymbol) {
    std::set<int> drawn;
    for (int board = 0; board < 20; ++board) {
        for (const int symbol : GalleryCaper2_QvGM::StandInBoard()) {
            drawn.insert(symbol);
        }
    }
    std::set<int> every;
    for (int symbol = J; symbol <= Strongroom; ++symbol) {
        every.insert(symbol);
    }
    EXPECT_EQ(drawn, every);
}

// The win of a free game runs its total: each free spin keeps it as it starts, and settles on the total so far.
TEST_F(GalleryCaper2Round, TheWinOfAFreeGameRunsItsTotalThroughItsSpins) {
    const auto settled = [this](const char* what) {
        PlayUntil(what, [] { return Manager()._S->Is<Slot_State_ScoreAnimation>(); });
        PlayUntil(what, [] { return Manager()._S->Is<Slot_State_Reset>(); });
    };
    Deal("free-games");
    Stake();
    settled("the spin that wins the free game");
    const double total = Round().FreeGameTotalWin;
    ASSERT_GT(total, 0) << "the scenario's winning spin pays";
    EXPECT_EQ(MainUser().ArtWinCredit(), total);
    PlayUntil("the first free spin", [] { return Round().FreeGameRound >= 1 && UserInterfaceInfo().IsPlaying; });
    Wait(0.5);
    EXPECT_EQ(MainUser().ArtWinCredit(), total) << "the win went back to 0";
    settled("the first free spin");
    EXPECT_EQ(MainUser().ArtWinCredit(), Round().FreeGameTotalWin);
    PlayOut();
    ExpectCreditSettled();
}

// Free spins won again during the free game bring no title and no sound of their own: the free spins go on at once,
// and the next one's box counts the spins left out of the new total.
TEST_F(GalleryCaper2Round, FreeSpinsWonAgainOnlyRaiseTheSpinsLeft) {
    SoundPlays plays;
    Deal("retrigger");
    Stake();
    int titles = 0;
    bool open = false;
    int total = 0;
    bool counted = false;
    PlayUntil("the closing", [&] {
        if (Manager().banner->IsOpen() != open) {
            open = !open;
            titles += open ? 1 : 0;
        }
        if (total == 0 && IsFreeSpin()) total = Round().FreeGameRoundTotal;
        if (!counted && total > 0 && Round().FreeGameRoundTotal > total && Manager().reels->ReelAt(0).IsSpinning()) {
            counted = true;
            EXPECT_EQ(Sight::TextOf(*Sight::Find("FreeSpinsLeft")),
                      std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound));
        }
        return GameAudio().IsSoundPlaying("snd_bonus_ending");
    });
    EXPECT_TRUE(counted) << "no spin after the free spins were won again";
    EXPECT_EQ(titles, 2) << "a title besides the opening and the closing";
    EXPECT_EQ(plays.Of("snd_bonus_opening"), 1);
    PlayOut();
}

// The box of the free spins left opens once the opening's title has stood its 4.5 s, counts the spins alone, and goes
// as the closing starts.
TEST_F(GalleryCaper2Round, TheFreeSpinsBoxStandsFromTheOpeningsEndToTheClosingAndWritesNoWin) {
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [] { return GameAudio().IsSoundPlaying("snd_bonus_opening"); });
    const double opened = Time::Now();
    EXPECT_EQ(Sight::Find("FreeGameBox"), nullptr) << "no box under the opening's title";
    PlayUntil("the box", [] { return Sight::Find("FreeGameBox") != nullptr; });
    EXPECT_NEAR(Time::Now() - opened, 4.5, 0.15);
    EXPECT_EQ(Sight::Find("FreeGameWin"), nullptr);
    EXPECT_EQ(Sight::Find("FreeGameWinCaption"), nullptr);
    PlayUntil("the closing", [] { return GameAudio().IsSoundPlaying("snd_bonus_ending"); });
    EXPECT_EQ(Sight::Find("FreeGameBox"), nullptr) << "gone with the closing";
    PlayOut();
    ExpectCreditSettled();
}

// The free game's backdrop comes in with the box, once the opening's title has stood its 4.5 s, and goes as the
// closing starts.
TEST_F(GalleryCaper2Round, TheFreeGamesBackdropComesAfterTheOpeningsTitleAndGoesWithTheClosing) {
    const auto shown = [] {
        const Node* backdrop = Sight::Find("FreeBackdrop");
        return backdrop != nullptr && backdrop->alpha > 0;
    };
    Deal("free-games");
    Stake();
    PlayUntil("the opening", [] { return GameAudio().IsSoundPlaying("snd_bonus_opening"); });
    const double opened = Time::Now();
    PlayUntil("the backdrop", shown);
    EXPECT_NEAR(Time::Now() - opened, 4.5, 0.15);
    PlayUntil("the closing", [] { return GameAudio().IsSoundPlaying("snd_bonus_ending"); });
    const double closing = Time::Now();
    PlayUntil("the backdrop gone", [&] { return !shown(); });
    EXPECT_LT(Time::Now() - closing, 1) << "the backdrop stood into the closing";
    PlayOut();
}

// Left alone for five seconds the base game turns to its quiet music, and the next spin brings the reels' back; a free
// game keeps its own.
TEST_F(GalleryCaper2Round, AGameLeftAloneTurnsToItsQuietMusicUntilTheNextSpin) {
    const auto playing = [](const char* song) { return GameAudio().IsSpecialSongPlaying(song); };
    Wait(4);
    EXPECT_TRUE(playing("bgm_normal_reel"));
    Wait(2);
    EXPECT_TRUE(playing("bgm_nospin"));
    Deal("lose");
    Stake();
    PlayUntil("the reels", [] { return UserInterfaceInfo().IsPlaying; });
    Wait(2);
    EXPECT_TRUE(playing("bgm_normal_reel"));
    EXPECT_FALSE(playing("bgm_nospin"));
    PlayOut();

    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Round().FreeGameAction && Round().FreeGameRound >= 1; });
    Wait(6);
    EXPECT_FALSE(playing("bgm_nospin"));
    PlayOut();
}

// A line win is settled as it lights: the payout sound gives way at once to its end, the round's win stands over the
// reels until the next spin, and a big one is celebrated half a second later.
TEST_F(GalleryCaper2Round, AWinIsSettledAsItLightsAndABigOneCelebratedHalfASecondLater) {
    Deal("big-win");
    Stake();
    SoundTimes heard;
    PlayUntil("the lines", [] { return !Manager().winShow->Lit().empty(); });
    const double lit = Time::Now();
    Wait(0.1);
    EXPECT_EQ(MainUser().ArtWinCredit(), GetWinCredit_OnlySlot()) << "the win counted up";
    ASSERT_TRUE(heard.Of("snd_payout_1") && heard.Of("snd_payout_1_end"));
    EXPECT_NEAR(*heard.Of("snd_payout_1_end") - lit, 0, 0.1);
    EXPECT_EQ(RoundWinText(), ScoreText(GetWinCredit_OnlySlot()));
    PlayUntil("the celebration", [] { return Manager().mBigWinArtController->IsOpen; });
    EXPECT_NEAR(Time::Now() - lit, 0.5, 0.1);
    ASSERT_TRUE(heard.Of("bgm_payout_2"));
    EXPECT_NEAR(*heard.Of("bgm_payout_2") - lit, 0.5, 0.1);
    PlayOut();
    EXPECT_EQ(RoundWinText(), ScoreText(GetWinCredit_OnlySlot())) << "the round's win went before the next spin";
    // The next spin fades it out.
    const std::string won = RoundWinText();
    Deal("lose");
    Stake();
    PlayUntil("the reels", [] { return UserInterfaceInfo().IsPlaying; });
    const Node& text = Manager().reels->GetNode().Child("WinShow/RoundWinText");
    EXPECT_EQ(RoundWinText(), won) << "the round's win went at once";
    EXPECT_EQ(text.Get<Animator>().StateName(), "Hide");
    Wait(0.35);
    EXPECT_EQ(RoundWinText(), "");
    PlayOut();
    ExpectCreditSettled();
}

// A steal lights no lines and plays no payout sound, even where the board pays on its lines: once the bags are down
// the round's whole win stands over the reels, which a steal alone does not write.
TEST_F(GalleryCaper2Round, AStealShowsNoLinesAndEndsOnTheRoundsWin) {
    struct Case {
        const char* scenario;
        bool written;
    };
    for (const Case& c : {Case{"steal-and-line", true}, Case{"steal", false}}) {
        SCOPED_TRACE(c.scenario);
        SoundPlays plays;
        Deal(c.scenario);
        Stake();
        bool drawn = false;
        PlayUntil("the bags thrown", [&] {
            drawn |= LinesDrawn();
            return Sight::Find("MoneyBag") != nullptr;
        });
        ASSERT_TRUE(Manager().Award().steal);
        ASSERT_EQ(Manager().outcome.wins.empty(), !c.written);
        PlayUntil("the round's end", [&] {
            drawn |= LinesDrawn();
            return Game().IsAtRest();
        });
        EXPECT_FALSE(drawn);
        EXPECT_EQ(plays.Of("snd_payout_1"), 0);
        EXPECT_EQ(RoundWinText(), c.written ? ScoreText(GetWinCredit_OnlySlot()) : "");
        ExpectCreditSettled();
    }
}

// The spin that wins a free game and pays on its lines shows the lines with their sound for two seconds; then the
// scatters alone, with theirs.
TEST_F(GalleryCaper2Round, AFreeGameWonWithALineShowsTheLineBeforeTheScatters) {
    Deal("free-games-and-line");
    Stake();
    SoundTimes heard;
    PlayUntil("the lines", [] { return LinesDrawn(); });
    const double lit = Time::Now();
    EXPECT_TRUE(GameAudio().IsSoundPlaying("snd_payout_1"));
    EXPECT_FALSE(heard.Of("snd_scatter_hit")) << "the scatters came with the lines";
    PlayUntil("the scatters", [&] { return heard.Of("snd_scatter_hit").has_value(); });
    EXPECT_NEAR(Time::Now() - lit, 2, 0.1);
    EXPECT_TRUE(heard.Of("snd_payout_1_end"));
    EXPECT_FALSE(LinesDrawn());
    EXPECT_EQ(RoundWinText(), "");
    Cells lit_ = Manager().winShow->Lit();
    Cells scatters = Manager().outcome.scatters.cells;
    std::ranges::sort(lit_);
    std::ranges::sort(scatters);
    EXPECT_EQ(lit_, scatters);
    PlayOut();
    ExpectCreditSettled();
}

// The score state comes on the tick on which the last reel lands: a spin that wins nothing tells the server it has
// been shown at once.
TEST_F(GalleryCaper2Round, TheScoreBeginsAsTheLastReelLands) {
    Deal("lose");
    Stake();
    PlayUntil("the spin", [] { return Manager().reels->ReelAt(0).IsSpinning(); });
    PlayUntil("the reels at rest", [] { return Manager().reels->rollEnd == 5; });
    const double rest = Time::Now();
    PlayUntil("the score", [] { return !Manager()._S->Is<Slot_State_RollRun>(); });
    EXPECT_LE(Time::Now() - rest, 0.03);
    PlayOut();
    ExpectCreditSettled();
}

// The respin starts with its hit half a second into the score, and opens two seconds later. Three seconds into its
// opening every symbol takes its respin picture, at rest and on the running strips, where no scatter runs; eight
// seconds into its closing they are all themselves again. Each respin spin writes what its blue thieves took, and the
// last the whole of the thieves' takings.
TEST_F(GalleryCaper2Round, TheRespinWearsItsOwnPicturesFromItsOpeningToItsClosing) {
    const auto wearsRespinArt = [](bool on) {
        const ReelSet& reels = *Manager().reels;
        for (int cell = 0; cell < heist::kCells; ++cell) {
            const CellView& view = reels.Cell(cell);
            const std::string name = (on ? "RespinSymbol" : "Symbol") + std::to_string(view.Symbol());
            if (view.Symbol() != None && !(view.icon->sprite == FindSprite(name))) return false;
        }
        return true;
    };
    SoundTimes heard;
    Deal("respin-3");
    Stake();
    PlayUntil("the spin", [] { return Manager().reels->ReelAt(0).IsSpinning(); });
    PlayUntil("the reels at rest", [] { return Manager().reels->AtRest(); });
    const double rest = Time::Now();
    PlayUntil("the opening", [] { return Sight::Find("RespinOpening") != nullptr; });
    ASSERT_TRUE(heard.Of("snd_respin_hit"));
    EXPECT_NEAR(*heard.Of("snd_respin_hit") - rest, 0.5, 0.08);
    EXPECT_NEAR(Time::Now() - rest, 0.5 + 2, 0.1);
    EXPECT_TRUE(wearsRespinArt(false));
    Wait(2.8);
    EXPECT_TRUE(wearsRespinArt(false)) << "the respin pictures came before three seconds";
    Wait(0.3);
    EXPECT_TRUE(wearsRespinArt(true));
    bool scatterRan = false;
    bool plainStrip = false;
    std::map<int, double> redTakes;  // by respin spin
    std::string written;
    PlayUntil("the closing", [&] {
        redTakes[Manager().Place().step] = Manager().Award().red.amount;
        const ReelSet& reels = *Manager().reels;
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            const Reel& strip = reels.ReelAt(reel);
            if (!strip.IsSpinning()) continue;
            for (int passer = 0; passer < strip.PasserCount(); ++passer) {
                if (!strip.PasserAt(passer).GetNode().ActiveSelf()) continue;
                const Sprite& sprite = strip.PasserAt(passer).sprite;
                scatterRan |= sprite == FindSprite("RespinSymbol12_Blur");
                plainStrip |= sprite == FindSprite("Symbol12_Blur") || sprite == FindSprite("Symbol1_Blur");
            }
        }
        if (!RoundWinText().empty()) written = RoundWinText();
        return Sight::Find("RespinClosingBG") != nullptr;
    });
    EXPECT_FALSE(scatterRan);
    EXPECT_FALSE(plainStrip) << "a respin strip ran with the base game's pictures";
    double redTotal = 0;
    for (const auto& [step, take] : redTakes) redTotal += take;
    ASSERT_GT(redTotal, 0);
    EXPECT_EQ(written, ScoreText(Manager().Award().blue.total + redTotal)) << "the last respin spin's takings";
    EXPECT_EQ(RoundWinText(), "") << "the closing kept the respin spin's win";
    Wait(7.8);
    EXPECT_TRUE(wearsRespinArt(true));
    Wait(0.3);
    EXPECT_TRUE(wearsRespinArt(false));
    PlayOut();
    ExpectCreditSettled();
}

// The first respin spin runs under the blue thieves and strongrooms of the board that started the respin, which stay
// where they stood with their values; the second spin runs without them, all but the red thief.
TEST_F(GalleryCaper2Round, TheFirstRespinSpinKeepsTheSpecialsOfTheBoardThatStartedIt) {
    Deal("respin-3");
    Stake();
    PlayUntil("the first board",
              [] { return Manager().Place().runs && Manager()._S->Is<Slot_State_ScoreAnimation>(); });
    const Board first = Manager().reels->mResult;
    ReelSet& reels = *Manager().reels;
    std::map<int, std::string> specials;
    for (int cell = 0; cell < heist::kCells; ++cell) {
        if (first[cell] == BlueHeist || first[cell] == Strongroom) {
            specials[cell] = std::string(reels.Cell(cell).label->GetText());
        }
    }
    ASSERT_FALSE(specials.empty());
    for (const int step : {1, 2}) {
        SCOPED_TRACE(step);
        PlayUntil("the spin", [&] { return Manager().Place().step == step && reels.ReelAt(0).IsSpinning(); });
        for (const auto& [cell, value] : specials) {
            if (reels.Front(cell).Symbol() == RedHeist) continue;
            const bool kept = &reels.Front(cell) != &reels.Cell(cell);
            EXPECT_EQ(kept, step == 1) << cell;
            if (kept) {
                EXPECT_EQ(reels.Front(cell).Symbol(), first[cell]) << cell;
                EXPECT_EQ(reels.Front(cell).label->GetText(), value) << cell;
            }
        }
    }
    PlayOut();
    ExpectCreditSettled();
}

// The red thief comes up as the respin starts; as the respin's symbols turn the blue thieves strike and the red one
// steps in, and all stay.
TEST_F(GalleryCaper2Round, TheThievesComeUpOntoTheBoardAsTheRespinOpens) {
    Deal("respin");
    Stake();
    PlayUntil("the red thief", [] { return GameAudio().IsSoundPlaying("snd_respin_hit"); });
    const int red = Manager().Award().red.Cell();
    Wait(0.1);
    EXPECT_EQ(PoseAt(red), "hit");
    PlayUntil("the opening", [] { return GameAudio().IsSoundPlaying("snd_respin_opening"); });
    Wait(3.1);
    EXPECT_EQ(PoseAt(red), "in");
    for (const int blue : Manager().Award().blue.cells) EXPECT_EQ(PoseAt(blue), "hit") << blue;
    Wait(1);
    EXPECT_EQ(PoseAt(red), "stay");
    PlayOut();
}

// Seven and a half seconds into the respin's closing the thieves of its last board go back to their idle loops, and
// keep them as every symbol comes back.
TEST_F(GalleryCaper2Round, TheThievesIdleAgainAsTheRespinCloses) {
    Deal("respin");
    Stake();
    PlayUntil("the closing", [] { return GameAudio().IsSoundPlaying("snd_respin_ending"); });
    Cells thieves = Manager().Award().blue.cells;
    thieves.push_back(Manager().Award().red.Cell());
    for (const double after : {7.6, 1.0}) {
        Wait(after);
        for (const int cell : thieves) EXPECT_EQ(PoseAt(cell), "loop") << cell << " after " << after;
    }
    PlayOut();
}

// On a respin spin the red thief goes for the values harder the more it carries already, and the blue thieves with
// their respin pose.
TEST_F(GalleryCaper2Round, TheRedThiefStealsByWhatItCarries) {
    Deal("respin-3");
    Stake();
    const auto stealOf = [this](int step) {
        PlayUntil("the steal",
                  [step] { return Manager().Place().step == step && Manager()._S->Is<Slot_State_ScoreAnimation>(); });
        Wait(0.2);
        return std::string(PoseAt(Manager().Award().red.Cell()));
    };
    EXPECT_EQ(stealOf(1), "point");
    const double carried = Manager().Award().red.amount;
    const double bet = MainUser().TotalBet;
    ASSERT_GT(carried, 0);
    const char* expected = carried >= 10 * bet ? "3point" : carried >= 3 * bet ? "2point" : "1point";
    EXPECT_EQ(stealOf(2), expected);
    for (const int blue : Manager().Award().blue.cells) {
        EXPECT_EQ(PoseAt(blue), "point2") << blue;
    }
    PlayOut();
    ExpectCreditSettled();
}

// On a respin spin but the last the red thief makes ready as the bags are thrown, sounds its jump half a second later
// and stands a row higher, its take on it, once up.
TEST_F(GalleryCaper2Round, TheRedThiefJumpsUpARowAsTheBagsAreThrown) {
    Deal("respin-3");
    Stake();
    PlayUntil("the first respin spin", [] { return Manager().Place().step == 1; });
    const int cell = Manager().Award().red.Cell();
    ASSERT_GT(heist::kGrid.RowOf(cell), 0);
    Do("sounds");
    PlayUntil("the bags", [] { return GameAudio().IsSoundPlaying("snd_no_throw"); });
    EXPECT_TRUE(PoseAt(cell).ends_with("end")) << PoseAt(cell);
    ExpectHeistEffect(cell);
    EXPECT_EQ(Do("sounds").find("snd_thief_jump"), std::string::npos) << "the jump sounded as the thief made ready";
    Wait(0.55);
    EXPECT_NE(Do("sounds").find("snd_thief_jump"), std::string::npos);
    EXPECT_TRUE(PoseAt(cell).ends_with("up")) << PoseAt(cell);
    EXPECT_FALSE(Manager().reels->Front(cell).Figure()->Current()->Loops()) << "the jump up plays once";
    const std::string take(Manager().reels->Front(cell).label->GetText());
    Wait(0.6);
    ReelSet& reels = *Manager().reels;
    EXPECT_EQ(&reels.Front(cell), &reels.Cell(cell)) << "the thief stayed where it was";
    EXPECT_EQ(reels.Front(cell - 1).Symbol(), RedHeist);
    EXPECT_TRUE(PoseAt(cell - 1).ends_with("stay")) << PoseAt(cell - 1);
    EXPECT_EQ(reels.Front(cell - 1).label->GetText(), take);
    EXPECT_EQ(Sight::Find("CoinFountain") != nullptr, false) << "the thief climbed after the coins splashed";
    PlayOut();
    ExpectCreditSettled();
}

// Strongrooms on the running strips carry values of their own, multiples of the total bet; nothing else does.
TEST_F(GalleryCaper2Round, StrongroomsRunPastWithValues) {
    Deal("lose");
    Stake();
    PlayUntil("the spin", [] { return Manager().reels->ReelAt(0).IsSpinning(); });
    int valued = 0;
    PlayUntil("the reels to rest", [&] {
        const ReelSet& reels = *Manager().reels;
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            const Reel& strip = reels.ReelAt(reel);
            for (int passer = 0; passer < strip.PasserCount() && strip.IsSpinning(); ++passer) {
                const Image& picture = strip.PasserAt(passer);
                const Node* value = picture.GetNode().FindChild("Value");
                const bool shown = value != nullptr && value->ActiveSelf() && picture.GetNode().ActiveSelf();
                const bool strongroom = picture.sprite == FindSprite("Symbol15_Blur");
                if (picture.GetNode().ActiveSelf()) EXPECT_EQ(shown, strongroom);
                valued += shown && !Sight::TextOf(*value).empty() ? 1 : 0;
            }
        }
        return reels.AtRest();
    });
    EXPECT_GT(valued, 0);
    PlayOut();
}

// A tap ends a big win's celebration as soon as it has begun, not only after a second.
TEST_F(GalleryCaper2Round, ATapEndsABigWinsCelebrationAtOnce) {
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Manager().mBigWinArtController->IsOpen; });
    Wait(0.3);
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Manager().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

// A spin that wins a respin or a free game counts as none of auto play's spins.
TEST_F(GalleryCaper2Round, ASpinThatStartsAFeatureCountsNoAutoSpin) {
    for (const char* feature : {"respin", "free-games"}) {
        SCOPED_TRACE(feature);
        Deal(feature);
        Deal("lose");
        Tap("AutoButton");
        const int paid = Game().PaidRounds();
        Tap("SpinButton");
        const int left = UserInterfaceInfo().AutoTime;
        WaitUntil(
            "the spin after the feature",
            [&] { return Game().PaidRounds() == paid + 2 && Manager().reels->ReelAt(0).IsSpinning(); }, kRoundTimeout);
        EXPECT_EQ(UserInterfaceInfo().AutoTime, left - 1);
        Tap("AutoButton");
        PlayOut();
    }
}

// The last respin spin's collection stands two seconds before the respin's closing begins.
TEST_F(GalleryCaper2Round, TheRespinClosesTwoSecondsAfterItsLastCollection) {
    Deal("respin");
    Stake();
    SoundTimes heard;
    PlayUntil("the closing", [] { return Sight::Find("RespinClosingBG") != nullptr; });
    ASSERT_TRUE(heard.Of("snd_bundle_fall_end") && heard.Of("snd_respin_ending"));
    EXPECT_NEAR(*heard.Of("snd_respin_ending") - *heard.Of("snd_bundle_fall_end"), 0.5 + 2, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A win under the first celebrated kind holds nothing: its round ends half a second after its score, a steal's as its
// bags have splashed (and a big one's ending has stood its four seconds), a respin's as its closing has stood seven
// and a half seconds.
TEST_F(GalleryCaper2Round, AWinBelowTheCelebrationsEndsItsRoundWithoutAHold) {
    const struct {
        const char* scenario;
        const char* from;  // the sound the wait is counted from; none for the last reel's landing
        double wait;
    } cases[] = {
        {"win", nullptr, 0.5 + 0.05},  // and the few ticks that the score's steps take
        {"steal", "snd_coin_end", 1.4},
        {"respin", "snd_respin_ending", 7.5},
    };
    for (const auto& [scenario, from, wait] : cases) {
        SCOPED_TRACE(scenario);
        const int ends = GameEnds();
        Deal(scenario);
        Stake();
        SoundTimes heard;
        PlayUntil("the spin", [] { return Manager().reels->ReelAt(0).IsSpinning(); });
        double landed = -1;
        double ended = -1;
        int seen = ends;
        PlayUntil("the round's end", [&] {
            if (Manager().reels->rollEnd == 5 && Manager()._S->Is<Slot_State_RollRun>()) landed = Time::Now();
            if (GameEnds() > seen) {
                seen = GameEnds();
                ended = Time::Now();
            }
            return GameEnds() > ends && Game().IsAtRest() && !Manager().NextSpinIsFree();
        });
        ASSERT_LT(GetAwardShowType(GetWinCredit_OnlySlot()), kFirstCelebratedType);
        const std::optional<double> start = from != nullptr ? heard.LastOf(from) : std::optional(landed);
        ASSERT_TRUE(start.has_value());
        const bool bigSteal = Manager().Award().steal && Manager().Award().blue.total >= 10 * MainUser().TotalBet;
        EXPECT_NEAR(ended - *start, wait + (bigSteal ? 4 : 0), 0.1);
        ExpectCreditSettled();
    }
}

// The last respin spin celebrates the round's win by its kind and writes the respin's Bonus, which a server may send
// apart from the round's win.
TEST_F(GalleryCaper2Round, TheRespinsCelebrationWritesItsBonus) {
    // Respins until one wins enough to be celebrated.
    for (int tries = 0;; ++tries) {
        ASSERT_LT(tries, 8) << "no respin won a celebration";
        Deal("respin");
        Stake();
        PlayUntil("the last respin spin",
                  [] { return Manager().Place().IsRespinSpin() && Manager().Place().IsLast(); });
        if (GetAwardShowType(GetWinCredit_OnlySlot()) >= kFirstCelebratedType) break;
        PlayOut();
    }
    Round().Bonus = GetWinCredit_OnlySlot() + 1;
    PlayUntil("the celebration", [] { return Manager().mBigWinArtController->IsOpen; });
    Wait(0.1);
    EXPECT_EQ(Sight::TextOf(*Sight::Find("BigWinText")), ScoreText(Round().Bonus));
    PlayOut();
}

// Free spins won again on a free spin that pays on its lines too: the scatters' show takes the place of the lines' on
// their cells, so the lines stay drawn over a darkened board on which only the scatters light.
TEST_F(GalleryCaper2Round, AFreeSpinThatWinsFreeSpinsAgainLightsOnlyItsScatters) {
    Deal("retrigger-and-line");
    Stake();
    // The scatters of the spin that won the free game stay lit through its opening.
    PlayUntil("the first free spin", [] { return IsFreeSpin() && Manager()._S->Is<Slot_State_RollRun>(); });
    PlayUntil("the free spin that wins again",
              [] { return IsFreeSpin() && Manager().outcome.scatters.isWin && !Manager().winShow->Lit().empty(); });
    ASSERT_FALSE(Manager().outcome.wins.empty());
    EXPECT_TRUE(LinesDrawn());
    Cells lit = Manager().winShow->Lit();
    Cells scatters = Manager().outcome.scatters.cells;
    std::ranges::sort(lit);
    std::ranges::sort(scatters);
    EXPECT_EQ(lit, scatters);
    PlayOut();
    ExpectCreditSettled();
}

// On the first respin spin the strongrooms of the board that started the respin stand where they were: one that
// lands on such a cell lands on a strongroom already shown, and sounds nothing.
TEST_F(GalleryCaper2Round, AStrongroomLandingWhereOneIsKeptSoundsNothing) {
    Deal("kept-strongroom-respin");
    Stake();
    PlayUntil("the first respin spin", [] { return Manager().Place().IsRespinSpin(); });
    ASSERT_EQ(Manager().reels->mResult.at(5), Strongroom);
    SoundPlays plays;
    PlayUntil("its score", [] { return Manager().reels->rollEnd == 5; });
    EXPECT_EQ(plays.Of("snd_respin_appear"), 0);
    PlayOut();
    ExpectCreditSettled();
}

// A steal darkens every cell that takes no part in it to a quarter; a respin spin darkens none.
TEST_F(GalleryCaper2Round, AStealDarkensTheRestAndARespinSpinNothing) {
    const auto tints = [] {
        std::set<std::array<float, 4>> seen;
        for (int cell = 0; cell < heist::kCells; ++cell) {
            const Color color = Manager().reels->Front(cell).icon->GetNode().color;
            seen.insert({color.r, color.g, color.b, color.a});
        }
        return seen;
    };
    const std::array<float, 4> quarter{0.25f, 0.25f, 0.25f, 1};
    const std::array<float, 4> white{1, 1, 1, 1};
    Deal("steal");
    Stake();
    PlayUntil("the steal", [] { return Sight::Find("Laser") != nullptr; });
    EXPECT_EQ(tints(), (std::set{quarter, white}));
    PlayOut();

    Deal("respin-3");
    Stake();
    std::set<std::array<float, 4>> seen;
    PlayUntil("the respin's end", [&] {
        if (Manager().Place().step >= 1) seen.merge(tints());
        return Game().IsAtRest();
    });
    EXPECT_EQ(seen, std::set{white});
    ExpectCreditSettled();
}

// Every strongroom opens in the look of its steal: knocked at in a small steal, with its own swing on a small respin
// spin, and burst open at a big take, harder when its own value is from three total bets. As each hands its value out
// its effect flashes over it.
TEST_F(GalleryCaper2Round, EachStrongroomOpensInTheLookOfItsSteal) {
    for (const char* scenario : {"steal", "big-steal", "respin", "respin-3"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        std::set<std::string> expected;
        std::set<std::string> seen;
        bool flashed = false;
        PlayUntil("the round's end", [&] {
            const heist::HeistAward& award = Manager().Award();
            // The laser sweeps the reels as the strongrooms open.
            if (Sight::Find("Laser") != nullptr) {
                const double bet = Manager().stake.totalBet;
                const bool respin = Manager().Place().IsRespinSpin();
                const bool high = award.Thieves() >= 10 * bet;
                for (const heist::Strongroom& strongroom : award.strongrooms) {
                    const bool medium = strongroom.value >= 3 * bet;
                    expected.insert(high ? (medium ? "bigwin2" : "bigwin") : respin ? "point2" : "point");
                    const CellView& view = Manager().reels->Front(strongroom.cell);
                    if (const Animator* moves = view.face->Find<Animator>())
                        seen.insert(std::string(moves->StateName()));
                }
            }
            for (const heist::Strongroom& strongroom : award.strongrooms) {
                const Node* effect = Manager().reels->Front(strongroom.cell).face->FindChild("StrongroomEffect");
                flashed = flashed || (effect != nullptr && effect->Get<Animator>().StateName() == "hit2");
            }
            return Game().IsAtRest();
        });
        ASSERT_FALSE(expected.empty());
        for (const std::string& look : expected) EXPECT_TRUE(seen.contains(look)) << look;
        for (const char* other : {"point", "point2", "bigwin", "bigwin2"}) {
            if (!expected.contains(other)) EXPECT_FALSE(seen.contains(other)) << other;
        }
        EXPECT_TRUE(flashed);
        ExpectCreditSettled();
    }
}

// A respin spin writes what its blue thieves took, and nothing when they took nothing; the last writes the whole take
// with the red thief's, 0 too.
TEST(GalleryCaper2RespinWin, TheLastRespinSpinWritesItsTakeEvenWhenNothing) {
    const struct {
        bool last;
        double blue, red;
        std::optional<double> shown;
    } cases[] = {
        {false, 0, 5, std::nullopt},
        {false, 2, 5, 2},
        {true, 2, 5, 7},
        {true, 0, 0, 0},
    };
    for (const auto& [last, blue, red, shown] : cases) {
        EXPECT_EQ(GalleryCaper2_QvGM::RespinWinShown(last, blue, red), shown) << last << " " << blue << " " << red;
    }
}

}  // namespace
}  // namespace gh::gallery_caper2
