// The player-data panel, the floating button and the lobby bonus, through the real screens.
#include <functional>
#include <set>

#include "core/EnergyBar.h"
#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "player/ChangePageController.h"
#include "player/MyFontStyle.h"
#include "player/MyPlayerData.h"
#include "player/RewardClass.h"
#include "player/floating/ButtonPlaces.h"
#include "player/shows/RunningCredit.h"
#include "server/Rewards.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

using server::Failure;
using testing::ElementsAre;

TEST(RewardClassTest, ReadsAWeeklyReward) {
    const auto reward = RewardClass::Read(RewardType::Week, "1/4,2;158.00_88.00,3;8_10_8_10/0,10/1,1,1.00").value();
    EXPECT_TRUE(reward.granted);
    EXPECT_EQ(reward.rewardClass_Enum, RewardClass_Enum::RedEnvelope) << "the kind of the last segment";
    EXPECT_THAT(reward.LuckeyBageMoneyList, ElementsAre(158, 88));
    EXPECT_THAT(reward.RedEnvelopeMoneyList, ElementsAre(1));
    EXPECT_EQ(reward.Ticket, 36);
    EXPECT_EQ(reward.Star, "10");
    EXPECT_EQ(reward.FreeGame, std::nullopt);

    const auto empty = RewardClass::Read(RewardType::Week, "1/4,0;,0;").value();
    EXPECT_TRUE(empty.LuckeyBageMoneyList.empty());
    EXPECT_EQ(empty.Ticket, 0);
    // Bags announced without their amounts show none: the count is no bag's amount.
    const auto unfilled = RewardClass::Read(RewardType::Week, "1/4,2;,0;").value();
    EXPECT_EQ(unfilled.LuckeyBage_Count, 2);
    EXPECT_TRUE(unfilled.LuckeyBageMoneyList.empty());
    // Every amount listed is shown, however many bags were announced.
    EXPECT_THAT(RewardClass::Read(RewardType::Week, "1/4,1;5.00_6.00,0;/3,0")->LuckeyBageMoneyList, ElementsAre(5, 6));
    EXPECT_THAT(RewardClass::Read(RewardType::Week, "1/4,0;5.00,0;")->LuckeyBageMoneyList, ElementsAre(5));
    EXPECT_EQ(RewardClass::Read(RewardType::Week, "1/3,0")->FreeGame, "0");
    // The chest writes the counts as they came.
    const auto written = RewardClass::Read(RewardType::Week, "1/3,07/0,010").value();
    EXPECT_EQ(written.FreeGame, "07");
    EXPECT_EQ(written.Star, "010");
}

TEST(RewardClassTest, ReadsCountsAsSentButNoMalformedText) {
    const auto bags = RewardClass::Read(RewardType::Mission, "1,4,2;5.00,0;").value();
    EXPECT_EQ(bags.LuckeyBag_M_Count, 2) << "the second bag opens empty";
    EXPECT_THAT(bags.LuckeyBageMoneyList, ElementsAre(5));

    std::string envelopes = "1,1,150";
    for (int i = 0; i < 150; ++i) envelopes += ",1.00";
    EXPECT_EQ(RewardClass::Read(RewardType::Mission, envelopes)->RedEnvelopeMoneyList.size(), 150u);
    EXPECT_EQ(RewardClass::Read(RewardType::Mission, "1,4,101;1,0;")->LuckeyBag_M_Count, 101);

    for (const char* text : {"1", "1,1,2,5.00", "1,1,x", "1,1,2147483647,1.00", "1,4,2,1;1", "1,4,-1;1,0;", "1/0,many",
                             "1/4,1;1", "1/4,0,0;", "1/4,1;1.00,2;8__10", "1,0", "1,2,x", "1,3,", "1/4,x;5.00,0;"}) {
        EXPECT_FALSE(RewardClass::Read(RewardType::Mission, text)) << text;
    }
}

// The kind and the check-in result are codes, compared as written.
TEST(RewardClassTest, ReadsCodesOnlyAsWritten) {
    const std::tuple<RewardType, const char*, RewardClass_Enum, UserDayCheckState_Enum> cases[] = {
        {RewardType::Mission, "1,2,5", RewardClass_Enum::Ticket, UserDayCheckState_Enum::None},
        {RewardType::Mission, "1,02,5", RewardClass_Enum::None, UserDayCheckState_Enum::None},
        {RewardType::Mission, "1, 0,5", RewardClass_Enum::None, UserDayCheckState_Enum::None},
        {RewardType::Mission, "2,0,5", RewardClass_Enum::None, UserDayCheckState_Enum::None},
        {RewardType::Week, "1/+0,10", RewardClass_Enum::None, UserDayCheckState_Enum::None},
        {RewardType::SignIn, "3,no game yet", RewardClass_Enum::None, UserDayCheckState_Enum::NotPlayedGame},
        // A refusal without its reason is still answered: the page is not left waiting.
        {RewardType::SignIn, "3", RewardClass_Enum::None, UserDayCheckState_Enum::NotPlayedGame},
        {RewardType::SignIn, "2", RewardClass_Enum::None, UserDayCheckState_Enum::RepeatLogin},
        {RewardType::SignIn, "01", RewardClass_Enum::None, UserDayCheckState_Enum::None},
        {RewardType::SignIn, "4", RewardClass_Enum::None, UserDayCheckState_Enum::None},
    };
    for (const auto& [type, text, kind, dayCheck] : cases) {
        const auto reward = RewardClass::Read(type, text).value();
        EXPECT_EQ(reward.rewardClass_Enum, kind) << text;
        EXPECT_EQ(reward.userDayCheckState, dayCheck) << text;
    }
}

TEST(FloatingButtonPlaceTest, FindsTheGamesByTheirSceneNames) {
    EXPECT_EQ(FloatingButtonPlace(GameScense(GameKind::HoardOfTolan)), Vec2(620, -320));
    EXPECT_EQ(FloatingButtonPlace(GameScense(GameKind::LuckyMaru3)), Vec2(620, -320));
    EXPECT_EQ(FloatingButtonPlace(GameScense(GameKind::Nova97)), Vec2(-636, -228));
    EXPECT_EQ(FloatingButtonPlace(GameScense(GameKind::VRQ_EastwardTrek)), Vec2(551, 340));
    EXPECT_EQ(FloatingButtonPlace(GameScense(GameKind::Tidelord8)), Vec2(-635, 230));
    EXPECT_EQ(FloatingButtonPlace(GameScense(GameKind::MoonlitSpecter)), Vec2(615, -235));
    EXPECT_EQ(FloatingButtonPlace(GameScense(GameKind::MaltPavilion)), Vec2(-635.5f, -333.5f));
    // These take their manager's corner, beside the games that share a place with them.
    for (const GameKind kind : {GameKind::Sirrocco, GameKind::CrimsonMaiden, GameKind::LotusLadRisen}) {
        EXPECT_EQ(FloatingButtonPlace(GameScense(kind)), std::nullopt) << EnumName(kind);
    }
    EXPECT_EQ(FloatingButtonPlace(kHallScene), std::nullopt);
}

// Mighty8 draws the button among its own pop-ups, and the games after it too until the player is back in a lobby.
TEST(FloatingButtonPlaceTest, Mighty8KeepsTheButtonOnItsLayerUntilALobby) {
    constexpr ButtonSorting kOverAll{SortingLayer::Sys, SysOrder::kIcon};
    constexpr ButtonSorting kAmongPopUps{SortingLayer::Interact, 10};
    const std::pair<std::string, ButtonSorting> scenes[] = {
        {GameScense(GameKind::LuckyMaru3), kOverAll}, {GameScense(GameKind::Mighty8), kAmongPopUps},
        {GameScense(GameKind::Nova97), kAmongPopUps}, {std::string(kSlotLobbyScene), kOverAll},
        {GameScense(GameKind::Nova97), kOverAll},     {GameScense(GameKind::Mighty8), kAmongPopUps},
        {std::string(kHallScene), kOverAll}};
    ButtonSorting sorting = kOverAll;
    for (const auto& [scene, expected] : scenes) {
        sorting = FloatingButtonSorting(scene, sorting);
        EXPECT_EQ(sorting, expected) << scene;
    }
}

class PlayerPanelTest : public ClientTest {
protected:
    server::Account& Account() { return Server().account(); }

    // Quests of each kind of reward done, and a full week.
    void FinishQuests() {
        server::Rewards& rewards = server::RewardsOf(Server(), Account());
        for (std::size_t quest = 1; quest <= 5; ++quest) rewards.quests.at(quest).done = rewards.quests[quest].target;
        rewards.weekSteps = server::Rewards::kWeekSteps;
    }

    void ExpectHallSettled() {
        Wait(0.5);
        EXPECT_EQ(TextOf("CreditText"), CreditText(Account().balance));
        EXPECT_FALSE(Sys().IsLoadTipShown());
    }

    // Every amount that a presentation shows, in order, looking at each of its frames as well where asked.
    std::vector<std::string> AmountsOf(const std::string& show, const std::function<void()>& eachFrame = {}) {
        std::vector<std::string> amounts;
        WaitFor(show);
        while (const Node* node = Sight::Find(show)) {
            const std::string amount = node->Child("Content/RewardAmount").Get<Text>().GetText();
            if (amounts.empty() || amounts.back() != amount) amounts.push_back(amount);
            if (eachFrame) eachFrame();
            Frame();
        }
        return amounts;
    }
};

TEST_F(PlayerPanelTest, ChecksInAndSpendsTheStar) {
    SignIn();
    Tap("CheckInButton");
    Tap("CheckInTodayButton");
    WaitFor("Days/15/Signed");
    EXPECT_EQ(TextOf("MonthStarText"), "1");
    EXPECT_TRUE(Sight::Find("Days/31/Cover")) << "June has thirty days";
    EXPECT_FALSE(Sight::Find("Days/30/Cover"));
    EXPECT_FALSE(Sight::FindTappable("CheckInTodayButton"));
    EXPECT_FALSE(Sight::FindTappable("Award2/ClaimButton"));

    Tap("Award1/ClaimButton");
    EXPECT_EQ(TextOf("AwardAmount"), "5");
    EXPECT_EQ(TextOf("StarText"), "0");
    Tap("PlayerDataCloseButton");
    WaitFor("CheckedIn");
    EXPECT_EQ(Account().balance, 10'005);
    ExpectHallSettled();
}

// The month is its days alone: no title names it and no frame marks today. The star by each award twinkles while it
// may be claimed.
TEST_F(PlayerPanelTest, TheMonthShowsOnlyItsDaysAndTheClaimableAwardsTwinkle) {
    SignIn();
    Tap("CheckInButton");
    WaitFor("Days/15");
    Wait(0.5);
    EXPECT_FALSE(Sight::Find("MonthTitle"));
    const Node& today = *Sight::Find("Days/15");
    for (int child = 0; child < today.ChildCount(); ++child) {
        EXPECT_NE(today.Child(child).name, "Today");
    }
    MainUser().Star = 3;
    Tap("CheckInTab");
    Wait(0.5);
    constexpr std::array<std::pair<std::string_view, bool>, 3> kTwinkles{
        {{"Award1", true}, {"Award2", true}, {"Award3", false}}};
    for (const auto& [award, twinkles] : kTwinkles) {
        EXPECT_EQ(Sight::Find(std::string(award) + "/Star")->Get<Animator>().IsIn("Show"), twinkles) << award;
    }
}

// Today's button glows while today may be signed; the glow goes with the sign-in, and stays away on a month that
// already has today signed.
TEST_F(PlayerPanelTest, TodaysButtonGlowsOnlyWhileTodayMayBeSigned) {
    SignIn();
    Tap("CheckInButton");
    WaitFor("CheckInTodayButton/Highlight");
    Tap("CheckInTodayButton");
    WaitFor("Days/15/Signed");
    EXPECT_FALSE(Sight::Find("CheckInTodayButton/Highlight"));
    Tap("QuestsTab");
    Tap("CheckInTab");
    WaitFor("Days/15/Signed");
    EXPECT_FALSE(Sight::Find("CheckInTodayButton/Highlight"));
}

TEST_F(PlayerPanelTest, TheSignInStarSoundsAgainAsItArrivesAndLightsTheCount) {
    SignIn();
    SoundPlays plays;
    Tap("CheckInButton");
    Tap("CheckInTodayButton");
    WaitFor("StarFlash1");
    EXPECT_TRUE(Sight::Find("StarFlash2"));
    EXPECT_EQ(plays.Of(Sound::Star), 2) << "as the button is tapped, and as the new star count arrives";
    Tap("QuestsTab");
    Tap("CheckInTab");
    WaitFor("Days/15/Signed");
    EXPECT_FALSE(Sight::Find("StarFlash1"));
}

TEST_F(PlayerPanelTest, AnAccountStartsWithNothingDoneAndAnEmptyWeek) {
    SignIn();
    Tap("QuestsButton");
    WaitFor("Quest0");
    EXPECT_THAT(TextOf("DayQuest/Task"), testing::HasSubstr(" 0/5"));
    std::vector<std::string> claimable;
    for (const Node* button : Sight::FindAll("ClaimButton")) {
        if (Sight::FindTappable(button->Path())) claimable.push_back(button->Path());
    }
    EXPECT_THAT(claimable, testing::IsEmpty());
    for (const Node* task : Sight::FindAll("Task")) {
        EXPECT_THAT(task->Get<Text>().GetText(), testing::MatchesRegex(".* 0/[0-9]+.*")) << task->Path();
    }
    for (int step = 1; step <= 7; ++step) EXPECT_FALSE(Sight::Find(fmt::format("Pip{}/Lit", step))) << step;
    EXPECT_EQ(MainUser().Star, 0);
}

// Each pip of the week is passed by its own step's fill and not by the step before.
TEST_F(PlayerPanelTest, TheWeekPipsStandEvenlyWhereTheFillReachesThem) {
    SignIn();
    Tap("QuestsButton");
    const Node& bar = WaitFor("QuestCount");
    const Rect barRect = Screen::RectOf(bar);
    constexpr float kFill[] = {0, 0.1f, 0.3f, 0.4f, 0.6f, 0.7f, 0.9f, 1};
    std::vector<float> gaps;
    const float left = barRect.min.x;
    float last = left;
    for (int step = 1; step <= 7; ++step) {
        const float x = Screen::RectOf(bar.Child(fmt::format("Pip{}", step))).Centre().x;
        EXPECT_LT(x, left + barRect.Width() * kFill[step]) << step;
        EXPECT_GT(x, left + barRect.Width() * kFill[step - 1]) << step;
        if (step > 1) gaps.push_back(x - last);
        last = x;
    }
    EXPECT_LT(std::ranges::max(gaps) - std::ranges::min(gaps), 1) << "not in pairs";
}

// The fill follows the steps of the week; a count outside them leaves it as it was.
TEST_F(PlayerPanelTest, AWeekCountOutsideTheBarLightsThePipsItReaches) {
    SignIn();
    Tap("QuestsButton");
    WaitFor("Quest0");
    server::Rewards& rewards = Account().State<server::Rewards>();
    // The tab is shown again each time, with the fill that it showed before.
    const std::tuple<int, float, int> cases[] = {{3, 0.4f, 3}, {9, 0.4f, 7}, {7, 1, 7}, {-1, 1, 0}};
    for (const auto& [count, fill, lit] : cases) {
        rewards.weekSteps = count;
        Tap("QuestsTab");
        WaitFor("Quest0");
        Wait(0.2);
        EXPECT_FLOAT_EQ(Sight::Find("QuestCount")->Get<Slider>().GetValue(), fill) << count;
        for (int step = 1; step <= 7; ++step) {
            EXPECT_EQ(Sight::Find(fmt::format("Pip{}/Lit", step)) != nullptr, step <= lit) << count << " " << step;
        }
    }
}

TEST_F(PlayerPanelTest, ACheckInBeforeAnyGameMayBeRefused) {
    Account().State<server::Rewards>().mustPlayToCheckIn = true;
    SignIn();
    Tap("CheckInButton");
    Tap("CheckInTodayButton");
    Wait(1);
    EXPECT_THAT(Sys().ShowingTips(), ElementsAre(ErrorMessage::DayCheckError));
    EXPECT_TRUE(Sys().IsLoadTipShown()) << "the spinner waits for a star count until the five-second check";
    EXPECT_EQ(MainUser().DayCheck, 0);
    Wait(4.5);
    EXPECT_FALSE(Sight::Find("PageNotice"));
    ExpectHallSettled();
}

// An answer without a result is an answer, but writes no result of its own: the check-in neither applies an empty one
// nor shows a refusal. The spinner waits on for the star count, until the claim's five seconds are up.
TEST_F(PlayerPanelTest, ACheckInAnsweredWithoutAResultWritesNoResult) {
    Server().State<server::RewardClaims>().handlers.at(RewardType::SignIn) = [](server::Account& account,
                                                                                const GameData& request) {
        GameData reply(OperationCode::GetReward);
        reply.rewardType = request.rewardType;
        account.loginLink->Send(reply);
    };
    SignIn();
    Tap("CheckInButton");
    Tap("CheckInTodayButton");
    Wait(1);
    EXPECT_TRUE(MyPlayerData::Get().rewardClass.RewardDataList.empty());
    EXPECT_TRUE(Sys().ShowingTips().empty());
    EXPECT_TRUE(Sys().IsLoadTipShown()) << "no star count has come";
    Wait(4.5);
    EXPECT_FALSE(Sys().IsLoadTipShown());
    EXPECT_EQ(MainUser().DayCheck, 0);
}

// A granted sign-in claim follows the kind of its result: only a sign-in signs today in, stars or tickets only
// refresh the count, having no award to open their message at, and a kind the tab doesn't know changes nothing.
TEST_F(PlayerPanelTest, ASignInClaimFollowsTheKindOfItsResult) {
    SignIn();
    // The unknown kind first, while the stars don't yet reach the second award.
    for (const std::string result : {"1,5,1", "1,1,5.00", "1,2,3"}) {
        Server().State<server::RewardClaims>().handlers.at(RewardType::SignIn) = [result](server::Account& account,
                                                                                          const GameData& request) {
            GameData reply(OperationCode::GetReward);
            reply.rewardType = request.rewardType;
            reply.RewardResult = result;
            account.loginLink->Send(reply);
            account.star = 4;
            GameData sync(OperationCode::SyncUserData);
            sync.userData = account.ToUserData();
            account.loginLink->Send(sync);
        };
        Tap("CheckInButton");
        Tap("CheckInTodayButton");
        Wait(1);
        EXPECT_EQ(MainUser().DayCheck, 0) << result;
        EXPECT_TRUE(Sight::FindTappable("CheckInTodayButton")) << result;
        EXPECT_FALSE(Sight::Find("StarEffect")) << result;
        EXPECT_FALSE(Sight::Find("MoneyMessage")) << result;
        EXPECT_FALSE(Sys().IsLoadTipShown()) << result;
        EXPECT_EQ(TextOf("StarText"), "4") << result;
        EXPECT_EQ(Sight::FindTappable("Award2/ClaimButton") != nullptr, result != "1,5,1") << result;
        Tap("PlayerDataCloseButton");
        Wait(0.5);
    }
}

// The sign-in button and an award's button play their press as the claim goes, and the award's gift its own show.
TEST_F(PlayerPanelTest, AClaimPlaysItsPressOnTheButtonAndTheGift) {
    SignIn();
    Tap("CheckInButton");
    WaitFor("CheckInTodayButton");
    Tap("CheckInTodayButton");
    EXPECT_TRUE(Sight::Find("CheckInTodayButton")->Get<Animator>().IsIn("ClickOn"));
    WaitFor("Days/15/Signed");
    Tap("Award1/ClaimButton");
    EXPECT_TRUE(Sight::Find("Award1/ClaimButton")->Get<Animator>().IsIn("ClickOn"));
    EXPECT_TRUE(Sight::Find("Award1/Gift")->Get<Animator>().IsIn("RewardImagEffect_2"));
}

// Stars won while the tab is up raise its count at once; the awards follow when the month is shown again.
TEST_F(PlayerPanelTest, StarsWonBehindTheTabRaiseItsCountAndTheAwardsFollowWithTheMonth) {
    SignIn();
    Tap("CheckInButton");
    WaitFor("Days/15");
    Wait(0.5);
    MainUser().Star = 3;
    Frame();
    EXPECT_EQ(TextOf("StarText"), "3");
    EXPECT_FALSE(Sight::FindTappable("Award1/ClaimButton"));
    Tap("CheckInTab");
    Wait(0.5);
    EXPECT_TRUE(Sight::FindTappable("Award2/ClaimButton"));
    EXPECT_FALSE(Sight::FindTappable("Award3/ClaimButton"));
}

// An award claim that fails, unanswered or answered with an error, changes nothing on the tab.
TEST_F(PlayerPanelTest, AFailedAwardClaimLeavesTheTabAsItWas) {
    SignIn();
    Tap("CheckInButton");
    Tap("CheckInTodayButton");
    WaitFor("Days/15/Signed");
    for (const auto kind : {Failure::ErrorReply, Failure::Silence}) {
        Server().Fail(OperationCode::GetReward, {.kind = kind});
        Tap("Award1/ClaimButton");
        Wait(1);
        EXPECT_FALSE(Sight::Find("PageNotice"));
        Wait(4.5);
        EXPECT_FALSE(Sight::Find("PageNotice"));
        EXPECT_FALSE(Sight::Find("MoneyMessage"));
        EXPECT_EQ(TextOf("StarText"), "1");
        EXPECT_TRUE(Sight::FindTappable("Award1/ClaimButton"));
        ExpectHallSettled();
    }
}

TEST_F(PlayerPanelTest, PresentsEachKindOfQuestRewardAndTheChest) {
    FinishQuests();
    SignIn();
    Tap("QuestsButton");
    Tap("Quest0/ClaimButton");
    EXPECT_EQ(TextOf("RunningCreditText"), "10,000.00");
    // The running credit takes each envelope's amount as it stands, without a jump.
    const Node& running = *Scenes::FindNode("RunningCreditText", true);
    std::set<std::string> scales;
    const auto lookAtRunning = [&] { scales.insert(fmt::format("{}", running.scale.x)); };
    EXPECT_THAT(AmountsOf("RedEnvelopes", lookAtRunning), ElementsAre("8", "18", "28"));
    EXPECT_THAT(scales, ElementsAre("1"));
    Tap("Quest1/ClaimButton");
    EXPECT_THAT(AmountsOf("LuckyBags"), ElementsAre("5", "58", "*2"));
    Tap("Quest2/ClaimButton");
    EXPECT_THAT(AmountsOf("ItemShow"), ElementsAre("*5"));
    Tap("Quest3/ClaimButton");
    EXPECT_THAT(AmountsOf("ItemShow"), ElementsAre("*3"));
    EXPECT_THAT(TextOf("Quest4/Task"), testing::MatchesRegex("Play [A-Z][^ ].* 2/2")) << "names its game";
    EXPECT_THAT(TextOf("Quest4/Award"), testing::MatchesRegex("[A-Z].* Free games×10"));
    Tap("Quest4/ClaimButton");
    EXPECT_THAT(AmountsOf("ItemShow"), ElementsAre("10"));

    Tap("WeekQuest/ClaimButton");
    WaitFor("ChestItem");
    Wait(1);
    EXPECT_EQ(Sight::FindAll("ChestItem").size(), 5u);
    EXPECT_EQ(TextOf("RunningCreditText"), CreditText(Account().balance));
    WaitUntilGone("TreasureBox");
    EXPECT_EQ(TextOf("Quest0/ClaimButton"), "Claimed");
    EXPECT_EQ(MainUser().Star, 15);
    EXPECT_EQ(Account().balance, 10'393);
    ExpectHallSettled();
}

// The quests fetched after a claim stand where the player had scrolled them; fetched for the tab shown again, they
// start from the first one.
TEST_F(PlayerPanelTest, TheQuestListKeepsItsPlaceAfterAClaimAndStartsAgainWithTheTab) {
    FinishQuests();
    SignIn();
    Tap("QuestsButton");
    WaitFor("Quest0");
    ScrollView& list = Sight::Find("QuestList")->Get<ScrollView>();
    list.SetVerticalPosition(0);
    Wait(0.2);
    Tap("Quest4/ClaimButton");
    EXPECT_THAT(AmountsOf("ItemShow"), ElementsAre("10"));
    WaitFor("Quest4/ClaimButton");
    Wait(0.5);
    EXPECT_EQ(TextOf("Quest4/ClaimButton"), "Claimed");
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 0.01);

    Tap("CheckInTab");
    WaitFor("Days");
    Tap("QuestsTab");
    Wait(0.5);
    EXPECT_NEAR(list.NormalizedPosition().y, 1, 0.01);
    EXPECT_TRUE(Sight::FindTappable("Quest0/ClaimButton"));
}

TEST_F(PlayerPanelTest, OnlyTheDailyFreeGamesComeOverTheBackdrop) {
    FinishQuests();
    auto& quests = server::RewardsOf(Server(), Account()).quests;
    quests.front() = quests.at(5);
    SignIn();
    Tap("QuestsButton");
    const std::tuple<const char*, const char*, bool> cases[] = {{"DayQuest/ClaimButton", "*10", true},
                                                                {"Quest4/ClaimButton", "10", false},
                                                                {"Quest3/ClaimButton", "*3", false}};
    for (const auto& [button, amount, shaded] : cases) {
        Tap(button);
        const Node& show = WaitFor("ItemShow");
        EXPECT_EQ(show.Child("Content/RewardAmount").Get<Text>().GetText(), amount) << button;
        EXPECT_EQ(show.Child("Bake").ActiveInHierarchy(), shaded) << button;
        EXPECT_FALSE(Sight::FindTappable("Quest0/ClaimButton")) << "no claim while a show plays";
        WaitUntilGone("ItemShow");
    }
}

// The tables and the fish games count a reward on from the credit they show; the hall and the slots from the balance.
TEST_F(PlayerPanelTest, TheRunningCreditStartsFromTheCreditOfThePlace) {
    FinishQuests();
    SignIn();
    Tap("QuestsButton");
    constexpr double kShown = 9'000;
    // Rows whose shows count nothing into the credit.
    const std::tuple<const char*, GameKind, bool> cases[] = {{"Quest2/ClaimButton", GameKind::Tidelord8, true},
                                                             {"Quest3/ClaimButton", GameKind::PrizeGrizzly, false},
                                                             {"Quest4/ClaimButton", GameKind::GrandGallop, true}};
    for (const auto& [button, kind, fromShown] : cases) {
        WaitFor(button);
        const double balance = Account().balance;
        MainUser().SetArtCredit(kShown);
        Sys().mGameKind = kind;
        Tap(button);
        const Node& credit = *Scenes::FindNode("RunningCreditText", true);
        EXPECT_EQ(credit.Get<Text>().GetText(), CreditText(fromShown ? kShown : balance)) << EnumName(kind);
        Sys().mGameKind = GameKind::Hall;
        MainUser().SetArtCredit(MainUser().CurCredit());
    }
}

// A bag announced without its content opens on the text the last bag left, and adds nothing to the running credit.
TEST_F(PlayerPanelTest, ABagWithoutItsContentKeepsTheLastTextAndCountsNothing) {
    FinishQuests();
    server::Rewards& rewards = server::RewardsOf(Server(), Account());
    rewards.quests.at(2).result = "4,3;5.00_7.00,2;2";
    SignIn();
    Tap("QuestsButton");
    const double before = Account().balance;
    Tap("Quest1/ClaimButton");
    EXPECT_THAT(AmountsOf("LuckyBags"), ElementsAre("5", "7", "*2"));
    EXPECT_EQ(Scenes::FindNode("RunningCreditText", true)->Get<Text>().GetText(), CreditText(before + 12));
}

// Which scenes let the running credit stand in for their own display, and in which look.
TEST(RunningCreditTest, StandsInWhereTheSceneHasARowAndTakesItsLook) {
    const auto colorIn = [](std::string_view scene) { return CreditStandInOf(scene).value().style.value().color; };
    EXPECT_FALSE(CreditStandInOf(kHallScene)->style) << "the hall keeps the look";
    // The fish halls only place it, and keep their own display in sight.
    for (const GameKind kind : {GameKind::Tidelord, GameKind::Tidelord5, GameKind::Tidelord8}) {
        EXPECT_FALSE(CreditStandInOf(GameScense(kind))) << EnumName(kind);
    }
    EXPECT_EQ(colorIn(kSlotLobbyScene), kWhite);
    EXPECT_EQ(colorIn(GameScense(GameKind::PrizeGrizzly)), kWhite);
    EXPECT_EQ(colorIn(GameScense(GameKind::GrandGallop)), Color(1, 1, 0, 1));
    const TextStyle mighty8 = CreditStandInOf(GameScense(GameKind::Mighty8))->style.value();
    EXPECT_EQ(mighty8.color, Color(0.9843137f, 0.09019608f, 0.09019608f, 1));
    EXPECT_EQ(mighty8.size, 37);
    EXPECT_EQ(std::pair(mighty8.align, mighty8.valign), std::pair(Align::Right, VAlign::Middle));
    for (const GameKind kind :
         {GameKind::Nova97, GameKind::QuirkyLemur, GameKind::DazUdida, GameKind::LotusLadRisen, GameKind::RoadRush,
          GameKind::BambooCubFortune, GameKind::CrimsonMaiden, GameKind::Sirrocco}) {
        EXPECT_FALSE(CreditStandInOf(GameScense(kind))) << EnumName(kind);
    }
    // The games beside them in their rows still take it.
    for (const GameKind kind : {GameKind::HarborSkipper, GameKind::MoonlitSpecter, GameKind::CorsairHoard}) {
        EXPECT_TRUE(CreditStandInOf(GameScense(kind))) << EnumName(kind);
    }
    EXPECT_FALSE(CreditStandInOf(kLoadingScene));

    // The games that turn write it from the top left while they stand upright, and centred across.
    const auto alignIn = [](GameKind kind, Orientation game) {
        const TextStyle style = CreditStandInOf(GameScense(kind), game)->style.value();
        return std::pair(style.align, style.valign);
    };
    for (const GameKind kind :
         {GameKind::LuckyMaru3, GameKind::HoardOfTolan, GameKind::TileGloryUltraSpread, GameKind::StoneSage}) {
        EXPECT_EQ(alignIn(kind, Orientation::Vertical), std::pair(Align::Left, VAlign::Top)) << EnumName(kind);
        EXPECT_EQ(alignIn(kind, Orientation::Horizontal), std::pair(Align::Center, VAlign::Top)) << EnumName(kind);
    }
    // Elsewhere it hangs from the top of its box, across its middle.
    for (const GameKind kind : {GameKind::Stonegaze, GameKind::LadRegentHoard, GameKind::PorpoiseLagoon}) {
        EXPECT_EQ(alignIn(kind, Orientation::Vertical), std::pair(Align::Center, VAlign::Top)) << EnumName(kind);
    }
    EXPECT_EQ(CreditStandInOf(kSlotLobbyScene)->style->valign, VAlign::Top);
}

// Each row writes the running credit in a face of the panel's list: the first, unless the row names another; the hall
// keeps its own.
TEST(RunningCreditTest, TakesTheFaceOfTheScenesRow) {
    const struct {
        std::string scene;
        std::size_t entry;
    } kCases[] = {
        {std::string(kSlotLobbyScene), 0},          {GameScense(GameKind::PrizeGrizzly), 0},
        {GameScense(GameKind::GrandGallop), 1},     {GameScense(GameKind::Mighty8), 2},
        {GameScense(GameKind::CorsairHoard), 3},    {GameScense(GameKind::TabbyRanger), 4},
        {GameScense(GameKind::LeYunDaHao3), 6},     {GameScense(GameKind::NovaLounge), 7},
        {GameScense(GameKind::FrontierGulch3H), 8},
    };
    for (const auto& [scene, entry] : kCases) {
        EXPECT_EQ(CreditStandInOf(scene).value().style.value().font, MyFontStyle.at(entry)) << scene;
    }
    EXPECT_FALSE(CreditStandInOf(kHallScene)->style);
}

// Each scene's row sizes the display: the slots' info panels at 1.3, a few at their own size, the hall, the lobbies and
// the lamp rings as it is.
TEST(RunningCreditTest, TakesTheSizeOfTheScenesRow) {
    const struct {
        std::string scene;
        Vec3 scale;
    } kCases[] = {
        {GameScense(GameKind::LadRegentHoard), {1.3f, 1.3f, 1}},
        {GameScense(GameKind::PrizeGrizzly), {1.2f, 1.2f, 1}},
        {GameScense(GameKind::GrandGallop), {1.5f, 1.5f, 1}},
        {GameScense(GameKind::LusterTokens), {1.25f, 1.28f, 1}},
        {GameScense(GameKind::FrontierGulch3H), {1, 1.1f, 1}},
        {GameScense(GameKind::Mighty8), {1, 1, 1}},
        {GameScense(GameKind::VRQ_EastwardTrek), {1, 1, 1}},
        {std::string(kSlotLobbyScene), {1, 1, 1}},
        {std::string(kHallScene), {1, 1, 1}},
    };
    for (const auto& [scene, scale] : kCases) EXPECT_EQ(CreditStandInOf(scene).value().scale, scale) << scene;
    EXPECT_EQ(CreditStandInOf(GameScense(GameKind::Mighty8))->textScale, Vec3(1.3f, 1.3f, 1));
    EXPECT_TRUE(CreditStandInOf(GameScense(GameKind::SkyFalcon))->scaledByLength);
    EXPECT_EQ(StandInScaleForLength(10), Vec3(1, 1, 1));
    EXPECT_EQ(StandInScaleForLength(9), Vec3(1.15f, 1.15f, 1));
    EXPECT_EQ(StandInScaleForLength(8), Vec3(1.3f, 1.3f, 1));
}

// The tab's cue as the bags come, and each bag's own as it opens.
TEST_F(PlayerPanelTest, TheLuckyBagsAreHeardAsTheyComeAndAsEachOpens) {
    FinishQuests();
    SignIn();
    Tap("QuestsButton");
    const SoundPlays plays;
    Tap("Quest1/ClaimButton");
    EXPECT_THAT(AmountsOf("LuckyBags"), ElementsAre("5", "58", "*2"));
    EXPECT_EQ(plays.Of(Sound::LuckeyBag), 1 + 3);
}

// The bags' counter is written as each bag comes, but first seen as the first bag opens; the running credit takes
// each bag's amount without a stir.
TEST_F(PlayerPanelTest, TheLuckyBagCounterComesWithTheFirstOpeningAndTheCreditKeepsStill) {
    FinishQuests();
    SignIn();
    Tap("QuestsButton");
    Tap("Quest1/ClaimButton");
    const Node& counter = WaitFor("LuckyBags").Child("RewardCounter");
    const Node& credit = WaitFor("RunningCreditText");
    Wait(0.3);
    EXPECT_FALSE(counter.ActiveSelf()) << "before the first bag opens";
    Wait(0.6);
    EXPECT_TRUE(counter.ActiveSelf());
    EXPECT_EQ(counter.Get<Text>().GetText(), "3");
    while (Sight::Find("LuckyBags")) {
        EXPECT_EQ(credit.scale, Vec3(1, 1, 1));
        Frame();
    }
    EXPECT_FALSE(counter.ActiveSelf());
}

// The tab holds the month, the star count, today's button and the awards; the energy is the floating button's.
TEST_F(PlayerPanelTest, TheCheckInTabShowsNoEnergyGauge) {
    SignIn();
    Tap("CheckInButton");
    const Node& stars = WaitFor("StarText");
    const Node* tab = &stars;
    while (tab != nullptr && tab->name != "Summary") tab = tab->Parent();
    ASSERT_NE(tab, nullptr);
    MainUser().Energy = 37;
    Frame();
    EXPECT_EQ(tab->FindInChildren<Slider>(true), nullptr);
}

// The chest is heard as it is tapped, whatever the answer; a second tap before it sends nothing.
TEST_F(PlayerPanelTest, TheChestIsHeardAtTheTapAndClaimedOnce) {
    FinishQuests();
    int claims = 0;
    auto& open = Server().State<server::RewardClaims>().handlers.at(RewardType::Week);
    open = [&claims, paid = open](server::Account& account, const GameData& request) {
        ++claims;
        paid(account, request);
    };
    SignIn();
    Tap("QuestsButton");
    {
        Server().Fail(OperationCode::GetReward, {.kind = Failure::Silence});
        const SoundPlays plays;
        Tap("WeekQuest/ClaimButton");
        EXPECT_TRUE(WaitFor("WeekQuest/ClaimButton").Get<Animator>().IsIn("ClickOn"));
        EXPECT_EQ(plays.Of(Sound::ButtonClick01), 1);
        EXPECT_EQ(plays.Of(Sound::WinBox), 1);
        Wait(5.5);
    }
    // An unanswered claim is still waited for: the chest takes no other until the panel opens again.
    Tap("WeekQuest/ClaimButton");
    Wait(1);
    EXPECT_EQ(Server().Requests(OperationCode::GetReward).size(), 1u);
    Tap("PlayerDataCloseButton");
    Wait(0.5);
    Tap("QuestsButton");
    Tap("WeekQuest/ClaimButton");
    EXPECT_FALSE(TryTap("WeekQuest/ClaimButton"));
    WaitFor("TreasureBox");
    EXPECT_EQ(claims, 1);
}

TEST_F(PlayerPanelTest, AChestWithoutTicketsStillNamesThem) {
    FinishQuests();
    Account().State<server::Rewards>().chest = {.result = "1/0,10", .stars = 10};
    SignIn();
    Tap("QuestsButton");
    Tap("WeekQuest/ClaimButton");
    WaitFor("ChestItem");
    Wait(1);
    std::vector<std::string> items;
    for (const Node* item : Sight::FindAll("ChestItem")) items.push_back(item->Child("Amount").Get<Text>().GetText());
    EXPECT_THAT(items, ElementsAre("*0", "*10"));
}

// Bags share a slot, envelopes the next; free games, tickets and stars take a slot each until the third.
TEST_F(PlayerPanelTest, TheChestGroupsItsContentsIntoThreeSlots) {
    const auto slotsOf = [this](const std::string& result) {
        Account().State<server::Rewards>().chest = {.result = result};
        FinishQuests();
        Tap("QuestsTab");
        Tap("WeekQuest/ClaimButton");
        WaitFor("ChestItem");
        Wait(1);
        std::vector<std::string> slots;
        for (const Node* slot : Sight::FindAll("ChestSlot")) {
            std::string amounts;
            const Node& items = slot->Child("Items");
            for (int i = 0; i < items.ChildCount(); ++i)
                amounts += items.Child(i).Child("Amount").Get<Text>().GetText() + " ";
            slots.push_back(amounts);
        }
        WaitUntilGone("TreasureBox");
        return slots;
    };
    SignIn();
    Tap("QuestsButton");
    EXPECT_THAT(slotsOf("1/1,3,1.00,2.00,3.00/3,5/2,4"), ElementsAre("1 2 3 ", "*5 ", "*4 "));
    EXPECT_THAT(slotsOf("1/4,1;9.00,0;/1,1,2.00/3,5/2,4/0,7"), ElementsAre("9 ", "2 ", "*5 *4 *7 "));
    EXPECT_THAT(slotsOf("1/3,5/0,7"), ElementsAre("*5 ", "*0 ", "*7 "));
    EXPECT_THAT(slotsOf("1/4,0;9.00,0;/3,5"), ElementsAre("*5 ", "*0 ")) << "no bag is announced";
}

// The chest stands on a backdrop of its own, a band lying and a tall one otherwise.
TEST_F(PlayerPanelTest, TheChestsBackdropTakesItsSizeFromTheOrientation) {
    SignIn();
    for (const auto [orientation, size] :
         {std::pair{Orientation::Horizontal, Vec2{1150, 400}}, std::pair{Orientation::Vertical, Vec2{1150, 1820}}}) {
        Sys().SetGameOrientation(orientation);
        FinishQuests();
        ChangePageController::Instance()->OpneMyPlayerData(ChangePageController::kQuest);
        Tap("WeekQuest/ClaimButton");
        const Node& bake = WaitFor("TreasureBox/TreasureBox_bake");
        EXPECT_EQ(bake.size, size) << EnumName(orientation);
        WaitUntilGone("TreasureBox");
        Tap("PlayerDataCloseButton");
    }
}

TEST_F(PlayerPanelTest, ClosingInMidShowSwapsTheCreditBack) {
    FinishQuests();
    SignIn();
    Tap("QuestsButton");
    Tap("Quest0/ClaimButton");
    WaitFor("RunningCredit");
    Sys().OnClosePlayerData.Raise();
    EXPECT_EQ(Scenes::FindNode("CreditText")->alpha, 1);
    ExpectHallSettled();
}

TEST_F(PlayerPanelTest, AFailedClaimShowsNoEarlierRewardAndCanBeRepeated) {
    FinishQuests();
    SignIn();
    Tap("QuestsButton");
    Tap("Quest0/ClaimButton");
    AmountsOf("RedEnvelopes");
    for (const auto kind : {Failure::ErrorReply, Failure::Silence}) {
        Server().Fail(OperationCode::GetReward, {.kind = kind});
        Tap("WeekQuest/ClaimButton");
        Wait(5.5);
        EXPECT_FALSE(Sight::Find("PageNotice"));
        EXPECT_FALSE(Sight::Find("TreasureBox"));
        // The chest's running credit stands in the hall's place while it waits, and goes with the panel.
        Tap("PlayerDataCloseButton");
        ExpectHallSettled();
        Tap("QuestsButton");
    }
    Tap("WeekQuest/ClaimButton");
    WaitFor("TreasureBox");
}

TEST_F(PlayerPanelTest, AnUnansweredTabClosesThePanel) {
    SignIn();
    const std::tuple<const char*, OperationCode, Failure::Kind> cases[] = {
        {"CheckInButton", OperationCode::GetSelfSignInData, Failure::Silence},
        {"QuestsButton", OperationCode::GetSelfeDayMissionData, Failure::ErrorReply},
        {"MemberButton", OperationCode::GetSelfeGameData, Failure::ErrorReply}};
    for (const auto& [button, operation, kind] : cases) {
        Server().Fail(operation, {.kind = kind});
        Tap(button);
        Wait(4.5);
        EXPECT_TRUE(Sys().IsLoadTipShown()) << button;
        Wait(1);
        EXPECT_FALSE(Sight::Find("PlayerData")) << button;
        EXPECT_FALSE(Sight::Find("PageNotice")) << button << ": it closes without a word";
        ExpectHallSettled();
    }
}

// The five seconds of a request outlast its tab: a tab left unanswered two seconds into the opening's request is
// closed by the opening's five seconds, three seconds after the switch. A claim unanswered leaves the panel up.
TEST_F(PlayerPanelTest, AnOpeningsCheckClosesALaterTabUnansweredAndAnUnansweredClaimClosesNothing) {
    FinishQuests();
    SignIn();
    Tap("CheckInButton");
    WaitFor("Days");
    Wait(2 - 0.1);
    Server().Fail(OperationCode::GetSelfeDayMissionData, {.kind = Failure::Silence});
    Tap("QuestsTab");
    Wait(2.8);
    EXPECT_TRUE(Sight::Find("PlayerData"));
    Wait(0.4);
    EXPECT_FALSE(Sight::Find("PlayerData")) << "the opening's five seconds found the quests unanswered";
    ExpectHallSettled();

    Tap("QuestsButton");
    WaitFor("Quest0");
    Wait(2);
    Server().Fail(OperationCode::GetReward, {.kind = Failure::Silence});
    Tap("WeekQuest/ClaimButton");
    Wait(4.5);
    EXPECT_TRUE(Sight::Find("PlayerData"));
    Wait(1);
    EXPECT_TRUE(Sight::Find("PlayerData")) << "an unanswered claim leaves the panel up";
    EXPECT_FALSE(Sight::Find("PageNotice")) << "and says nothing";
}

// A claim answered after its five seconds is still taken: the spinner has gone with them, and the result comes as it
// would have.
TEST_F(PlayerPanelTest, AClaimAnsweredLateIsStillTaken) {
    FinishQuests();
    std::vector<std::function<void()>> answers;
    for (const RewardType type : {RewardType::SignIn, RewardType::Week}) {
        auto& handler = Server().State<server::RewardClaims>().handlers.at(type);
        handler = [&answers, paid = handler](server::Account& account, const GameData& request) {
            answers.push_back([&account, request, paid] { paid(account, request); });
        };
    }
    SignIn();
    Tap("CheckInButton");
    Tap("CheckInTodayButton");
    Wait(4.5);
    EXPECT_TRUE(Sys().IsLoadTipShown());
    Wait(1);
    EXPECT_FALSE(Sys().IsLoadTipShown());
    ASSERT_EQ(answers.size(), 1u);
    Wait(3);
    answers.back()();
    WaitFor("StarEffect");
    EXPECT_FALSE(Sys().IsLoadTipShown()) << "the spinner does not come back with the answer";
    WaitFor("Days/15/Signed");
    EXPECT_EQ(MainUser().DayCheck, 1);

    Tap("QuestsTab");
    Tap("WeekQuest/ClaimButton");
    Wait(8);
    EXPECT_TRUE(Sight::FindTappable("Quest0/ClaimButton")) << "the page takes taps again";
    ASSERT_EQ(answers.size(), 2u);
    answers.back()();
    WaitFor("TreasureBox");
}

// A claim still unanswered gives way to the next: the answer that comes is the later claim's, and opens at its award.
TEST_F(PlayerPanelTest, AnUnansweredClaimGivesWayToTheNext) {
    Account().star = 5;
    SignIn();
    Tap("CheckInButton");
    WaitFor("Days");
    Server().Fail(OperationCode::GetReward, {.kind = Failure::Silence});
    Tap("Award1/ClaimButton");
    Wait(6);
    Tap("Award2/ClaimButton");
    Node& message = WaitFor("MoneyMessage");
    EXPECT_FLOAT_EQ(message.WorldPosition().x, Sight::Find("Award2/Gift")->WorldPosition().x);
}

// A tab shown clears the marks of the tabs' requests, but a claim still waiting keeps its own.
TEST_F(PlayerPanelTest, ATabShownLeavesAClaimMarkedUnanswered) {
    FinishQuests();
    SignIn();
    Tap("QuestsButton");
    WaitFor("Quest0");
    Server().Fail(OperationCode::GetReward, {.kind = Failure::Silence});
    Server().Fail(OperationCode::GetSelfSignInData, {.kind = Failure::Silence});
    Tap("WeekQuest/ClaimButton");
    Wait(0.5);
    ASSERT_EQ(PanelFlags().Reward, MyPlayerDataEnum::NoResponse);
    PanelFlags().Quest = MyPlayerDataEnum::GetDataEnd;
    Tap("CheckInTab");
    Wait(0.1);
    EXPECT_EQ(PanelFlags().Quest, MyPlayerDataEnum::None);
    EXPECT_EQ(PanelFlags().Reward, MyPlayerDataEnum::NoResponse);
}

// Closed with a request unanswered, the panel is closed once more as the request's five seconds end: the cancel is
// heard again, and the hall asks again for the check-in record.
TEST_F(PlayerPanelTest, ARequestUnansweredClosesThePanelAgainAfterThePlayerClosedIt) {
    SignIn();
    Server().Fail(OperationCode::GetSelfeDayMissionData, {.kind = Failure::Silence});
    Tap("QuestsButton");
    WaitFor("PlayerDataCloseButton");
    Wait(1);
    Tap("PlayerDataCloseButton");
    WaitUntilGone("PlayerData");
    const std::size_t asked = Server().Requests(OperationCode::GetSelfSignInData).size();
    SoundPlays plays;
    Wait(4.5);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
    EXPECT_EQ(Server().Requests(OperationCode::GetSelfSignInData).size(), asked + 1);
    EXPECT_FALSE(Sight::Find("PlayerData"));
}

// Opening the panel again leaves the marks of the requests before it as they stand, as only a tab button clears them:
// the quests left unanswered close the member tab opened after them, five seconds after they were asked for.
TEST_F(PlayerPanelTest, AnOpeningKeepsTheMarkOfARequestBeforeItAndItsCheckClosesThePanel) {
    SignIn();
    Server().Fail(OperationCode::GetSelfeDayMissionData, {.kind = Failure::Silence});
    Tap("QuestsButton");
    WaitFor("PlayerDataCloseButton");
    const double asked = Time::UnscaledNow();
    Wait(1);
    Tap("PlayerDataCloseButton");
    WaitUntilGone("PlayerData");
    Tap("MemberButton");
    Wait(0.5);
    ASSERT_EQ(TextOf("MemberName"), "player01 / Male");
    Wait(kReplySeconds - (Time::UnscaledNow() - asked) - 0.2);
    EXPECT_TRUE(Sight::Find("PlayerData"));
    Wait(0.4);
    EXPECT_FALSE(Sight::Find("PlayerData")) << "the quests' five seconds found them still unanswered";
    ExpectHallSettled();
}

// Member info waits for nothing to show the panel, and only an error in its reply closes it.
TEST_F(PlayerPanelTest, AnUnansweredMemberTabKeepsThePanelUp) {
    SignIn();
    Server().Fail(OperationCode::GetSelfeGameData, {.kind = Failure::Silence});
    Tap("MemberButton");
    WaitFor("PlayerDataCloseButton");
    Wait(5.5);
    EXPECT_TRUE(Sight::FindTappable("PlayerDataCloseButton"));
    EXPECT_FALSE(Sys().IsLoadTipShown());
}

// The member tab's five seconds end as another tab asks for its data: quests left unanswered two seconds into the
// member tab close the panel five seconds after their own request, not when the member tab's would have ended.
TEST_F(PlayerPanelTest, TheMemberTabsCheckEndsWithTheTab) {
    SignIn();
    Tap("MemberButton");
    WaitFor("PlayerDataCloseButton");
    Wait(2);
    Server().Fail(OperationCode::GetSelfeDayMissionData, {.kind = Failure::Silence});
    Tap("QuestsTab");
    Wait(3.4);
    EXPECT_TRUE(Sight::Find("PlayerData")) << "the member tab's five seconds went with it";
    Wait(1.4);
    EXPECT_TRUE(Sight::Find("PlayerData"));
    Wait(0.4);
    EXPECT_FALSE(Sight::Find("PlayerData")) << "the quests' own five seconds found them unanswered";
    ExpectHallSettled();
}

// Each tab's title stands at its place for the layout and the language, at its size, whichever tab opens the panel;
// so do the check-in page's hint and the captions of its counts, and the quest cards' titles on their bars.
TEST_F(PlayerPanelTest, PutsTheTabTitlesAtTheirPlacesForEachLayoutAndLanguage) {
    struct Title {
        Vec2 at;
        Vec2 size;
    };
    using Titles = std::array<Title, 4>;
    const auto expectTitles = [this](const Titles& titles, std::string_view where) {
        constexpr std::array kTabs{"CheckInTab", "QuestsTab", "LotteryTab", "MemberTab"};
        for (std::size_t tab = 0; tab < kTabs.size(); ++tab) {
            const Rect label = Screen::RectOf(WaitFor(fmt::format("{}/Label", kTabs[tab])));
            EXPECT_NEAR(label.At({0.5f, 0.5f}).x, titles[tab].at.x, 0.5f) << where << " " << kTabs[tab];
            EXPECT_NEAR(label.At({0.5f, 0.5f}).y, titles[tab].at.y, 0.5f) << where << " " << kTabs[tab];
            EXPECT_NEAR(label.Size().x, titles[tab].size.x, 0.5f) << where << " " << kTabs[tab];
            EXPECT_NEAR(label.Size().y, titles[tab].size.y, 0.5f) << where << " " << kTabs[tab];
        }
    };
    const auto expectQuestTitles = [](const std::array<Title, 2>& titles, std::string_view where) {
        constexpr std::array kCards{"DayQuest/TitleBar/Title", "WeekQuest/TitleBar/Title"};
        for (std::size_t card = 0; card < kCards.size(); ++card) {
            const Node& title = *Sight::Find(kCards[card]);
            EXPECT_EQ(title.position.XY(), titles[card].at) << where << " " << kCards[card];
            EXPECT_EQ(title.size, titles[card].size) << where << " " << kCards[card];
        }
    };
    const auto expectColumnTitles = [](const Titles& titles, std::string_view where) {
        const std::vector<Node*> row = Sight::Find("Tickets/Titles")->Children();
        ASSERT_EQ(row.size(), titles.size()) << where;
        for (std::size_t column = 0; column < titles.size(); ++column) {
            EXPECT_EQ(row[column]->position.XY(), titles[column].at) << where << " " << column;
            EXPECT_EQ(row[column]->size, titles[column].size) << where << " " << column;
        }
    };
    // The prize numbers' captions, the word that picking is closed, and the sold-out message.
    const auto expectLotteryPieces = [](Vec2 caption, Title closed, Vec2 soldOut, std::string_view where) {
        const auto find = [](std::string_view name) -> const Node& {
            const Node* node = Scenes::FindNode(name, true);
            if (node == nullptr) throw std::runtime_error(fmt::format("no {}", name));
            return *node;
        };
        for (int prize = 1; prize <= 3; ++prize) {
            EXPECT_EQ(find(fmt::format("PrizeNumber{}Box/Caption", prize)).size, caption) << where << prize;
        }
        const Node& mark = find("PickerClosed/Reason");
        EXPECT_EQ(mark.position.XY(), closed.at) << where;
        EXPECT_EQ(mark.size, closed.size) << where;
        EXPECT_EQ(find("TicketMessage").size, soldOut) << where;
    };
    // The issue buttons and the issue id stand at their places in the frame of the column titles.
    const auto expectIssueRow = [](Title previous, Title next, Vec2 issueAt, std::string_view where) {
        const Node& back = *Scenes::FindNode("PreviousIssueButton", true);
        const Node& on = *Scenes::FindNode("NextIssueButton", true);
        EXPECT_EQ(back.Parent()->position, Sight::Find("Tickets/Titles")->position) << where;
        EXPECT_EQ(back.position.XY(), previous.at) << where;
        EXPECT_EQ(back.size, previous.size) << where;
        EXPECT_EQ(on.position.XY(), next.at) << where;
        EXPECT_EQ(on.size, next.size) << where;
        EXPECT_EQ(Sight::Find("IssueText")->position.XY(), issueAt) << where;
    };
    const auto expectCheckIn = [](const Titles& pieces, std::string_view where) {
        constexpr std::array kPieces{"Summary/Hint", "MonthStarTextBox/Caption", "StarTextBox/Caption"};
        for (std::size_t piece = 0; piece < kPieces.size(); ++piece) {
            const Rect rect = Screen::RectOf(*Sight::Find(kPieces[piece]));
            EXPECT_NEAR(rect.At({0.5f, 0.5f}).x, pieces[piece].at.x, 0.5f) << where << " " << kPieces[piece];
            EXPECT_NEAR(rect.At({0.5f, 0.5f}).y, pieces[piece].at.y, 0.5f) << where << " " << kPieces[piece];
            EXPECT_NEAR(rect.Size().x, pieces[piece].size.x, 0.5f) << where << " " << kPieces[piece];
            EXPECT_NEAR(rect.Size().y, pieces[piece].size.y, 0.5f) << where << " " << kPieces[piece];
        }
    };
    SignIn();
    Tap("QuestsButton");
    expectTitles({{{{-492.6f, 207}, {116, 35}},
                   {{-311.1f, 207}, {117, 32}},
                   {{-125.9f, 207}, {136, 35}},
                   {{57.4f, 207}, {154, 35}}}},
                 "lying, English");
    WaitFor("Quest0");
    expectQuestTitles({{{{-114.5f, 1.3f}, {98, 49}}, {{-115.5f, 1.3f}, {100, 49}}}}, "lying, English");
    Tap("LotteryTab");
    WaitFor("Tickets/Titles");
    expectColumnTitles(
        {{{{16, 111}, {111, 25}}, {{204.4f, 111}, {125, 25}}, {{388.4f, 111}, {116, 25}}, {{512.2f, 111}, {78, 25}}}},
        "lying, English");
    expectLotteryPieces({48, 21}, {{3.2f, 12.6f}, {171, 49}}, {199, 59}, "lying, English");
    expectIssueRow({{10.9f, 152.1f}, {146, 27}}, {{478, 152.1f}, {178, 26}}, {235.3f, 155.2f}, "lying, English");
    Tap("CheckInTab");
    WaitFor("Summary/Hint");
    expectCheckIn({{{{-464.4f, 115}, {205, 67}}, {{-464, -26.2f}, {180, 21}}, {{-464, -117.3f}, {119, 19}}, {}}},
                  "lying, English");
    Tap("PlayerDataCloseButton");
    WaitUntilGone("PlayerData");
    Localization().SwitchLanguage(TargetLanguage::Chinese_Simple);
    Tap("CheckInButton");
    expectTitles({{{{-492.6f, 207}, {150, 36}},
                   {{-311.1f, 207}, {151, 37}},
                   {{-125.9f, 207}, {152, 37}},
                   {{57.4f, 207}, {154, 37}}}},
                 "lying, Chinese");
    WaitFor("Summary/Hint");
    expectCheckIn({{{{-464.4f, 105}, {180, 47}}, {{-464, -26.2f}, {143, 22}}, {{-464, -117.3f}, {144, 22}}, {}}},
                  "lying, Chinese");
    Tap("QuestsTab");
    WaitFor("Quest0");
    expectQuestTitles({{{{-112.4f, 0}, {97, 63}}, {{-116.3f, 0}, {102, 63}}}}, "lying, Chinese");
    Tap("PlayerDataCloseButton");
    WaitUntilGone("PlayerData");
    Localization().SwitchLanguage(TargetLanguage::English);
    if (!Server().Describe(GameKind::HoardOfTolan)) return;
    Enter("HoardOfTolan");
    const Vec2 lying = Screen::WindowSize();
    Presenter::Get().GetWindow().Resize(lying.y, lying.x);
    WaitUntil("the upright layout", [] { return UserInterfaceInfo().GameOientation == Orientation::Vertical; });
    Wait(1.2);
    Tap("浮動按鈕");
    Tap("FloatingMemberButton");
    expectTitles(
        {{{{-239, 458.5f}, {116, 35}}, {{-82, 460}, {117, 32}}, {{70, 458.5f}, {136, 35}}, {{221, 457.5f}, {154, 35}}}},
        "upright, English");
    Tap("CheckInTab");
    WaitFor("Summary/Hint");
    expectCheckIn({{{{-232, 350.5f}, {146, 91}}, {{-233.5f, 211.5f}, {155, 21}}, {{-234.5f, 135.5f}, {97, 19}}, {}}},
                  "upright, English");
    Tap("PlayerDataCloseButton");
    WaitUntilGone("PlayerData");
    Localization().SwitchLanguage(TargetLanguage::Chinese_Simple);
    Tap("浮動按鈕");
    Tap("FloatingCheckInButton");
    WaitFor("Summary/Hint");
    expectCheckIn({{{{-233.5f, 330}, {155, 50}}, {{-233.5f, 213}, {143, 22}}, {{-234, 135}, {144, 22}}, {}}},
                  "upright, Chinese");
    Tap("QuestsTab");
    WaitFor("Quest0");
    expectQuestTitles({{{{-112.5f, -0.5f}, {97, 63}}, {{-116.5f, 1.3f}, {102, 63}}}}, "upright, Chinese");
    Tap("LotteryTab");
    WaitFor("Tickets/Titles");
    expectColumnTitles({{{{-237, -56}, {52, 28}},
                         {{-48.4f, -55.7f}, {101, 28}},
                         {{135, -56}, {100, 28}},
                         {{259.5f, -55.5f}, {53, 27}}}},
                       "upright, Chinese");
    expectLotteryPieces({89, 25}, {{-53, 12.6f}, {171, 49}}, {159, 34}, "upright, Chinese");
    expectIssueRow({{-269.9f, -16.9f}, {81, 29}}, {{268.7f, -16.9f}, {81, 29}}, {13.6f, -11.6f}, "upright, Chinese");
    Tap("PlayerDataCloseButton");
    Localization().SwitchLanguage(TargetLanguage::English);
    Presenter::Get().GetWindow().Resize(lying.x, lying.y);
}

// Until its data comes, an opening tab shows only the tab buttons and the close button, and they answer.
TEST_F(PlayerPanelTest, AWaitingPanelOffersItsTabsAndItsClose) {
    SignIn();
    Server().Fail(OperationCode::GetSelfSignInData, {.kind = Failure::Silence});
    Tap("CheckInButton");
    Wait(1);
    EXPECT_TRUE(Sys().IsLoadTipShown());
    EXPECT_FALSE(Sight::Find("Days"));
    EXPECT_FALSE(WaitFor("PlayerData/Panel").Get<Image>().Enabled()) << "the window's back waits too";
    EXPECT_TRUE(Sight::FindTappable("QuestsTab"));
    Tap("PlayerDataCloseButton");
    EXPECT_FALSE(Sight::Find("PlayerData"));
    ExpectHallSettled();

    Server().Fail(OperationCode::GetSelfSignInData, {.kind = Failure::Silence});
    Tap("CheckInButton");
    Wait(1);
    Tap("QuestsTab");
    WaitFor("Quest0");
    EXPECT_TRUE(WaitFor("PlayerData/Panel").Get<Image>().Enabled());
}

// The ways back from a lost link close the panel whether or not it is up, and the close is heard.
TEST_F(PlayerPanelTest, ALostLinkClosesThePanelWithItsCancelEvenWhenItIsShut) {
    SignIn();
    for (const bool open : {false, true}) {
        if (open) Tap("MemberButton");
        Server().CloseLinks(server::LinkKind::Login);
        SoundPlays plays;
        Tap("ReloginButton");
        EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1) << open;
        EXPECT_FALSE(Sight::Find("PlayerData")) << open;
        SignIn();
    }
}

// A tab shown again stands as it was left until the reply to its request refreshes it; the member tab alone is
// cleared as it is shown.
TEST_F(PlayerPanelTest, ATabShownAgainKeepsWhatItShowedUntilItsReply) {
    SignIn();
    Tap("CheckInButton");
    WaitFor("Days");
    const std::string stars = TextOf("StarText");
    const std::string days = TextOf("MonthStarText");
    Tap("QuestsTab");
    WaitFor("Quest0");

    Server().Fail(OperationCode::GetSelfSignInData, {.kind = Failure::Silence});
    Tap("CheckInTab");
    Wait(0.5);
    EXPECT_TRUE(Sys().IsLoadTipShown());
    EXPECT_EQ(TextOf("StarText"), stars);
    EXPECT_EQ(TextOf("MonthStarText"), days);

    Account().State<server::Rewards>().quests.clear();
    Tap("QuestsTab");
    Wait(0.5);
    EXPECT_FALSE(Sight::Find("Quest0")) << "the reply refreshes the tab";

    Tap("MemberTab");
    Wait(0.5);
    EXPECT_EQ(TextOf("MemberName"), "player01 / Male");
    Tap("QuestsTab");
    Server().Fail(OperationCode::GetSelfeGameData, {.kind = Failure::Silence});
    Tap("MemberTab");
    Wait(0.5);
    EXPECT_EQ(TextOf("MemberName"), "");
}

TEST_F(PlayerPanelTest, NoQuestsGiveNoRowsAndTheMemberTabNamesThePlayer) {
    SignIn();
    Tap("QuestsButton");
    WaitFor("Quest0");
    Account().State<server::Rewards>().quests.clear();
    Tap("QuestsTab");
    Wait(0.5);
    EXPECT_FALSE(Sight::Find("Quest0"));
    EXPECT_FALSE(Sight::FindTappable("DayQuest/ClaimButton"));
    Tap("MemberTab");
    Wait(0.5);
    EXPECT_EQ(TextOf("MemberName"), "player01 / Male");
    EXPECT_FALSE(Sight::Find("WinRecord0"));
    // The rows alone say that there is nothing: no word stands in for them.
    EXPECT_FALSE(Sight::Find("NoQuests") || Sight::Find("NoRecords"));
}

TEST_F(PlayerPanelTest, TheLobbyBonusIsAddedOnceHoweverOftenItIsTapped) {
    SignIn();
    for (int tap = 0; tap < 3; ++tap) Tap("BonusButton");
    WaitUntilGone("BonusButton");
    Wait(3);
    EXPECT_EQ(Account().balance, 10'088);
    ExpectHallSettled();
}

class FloatingButtonTest : public PlayerPanelTest {
protected:
    // Either of two line slots alike in what the button needs.
    static constexpr std::array kGames{GameKind::LadRegentHoard, GameKind::PrizeGrizzly};

    void SetUp() override {
        const auto game = std::ranges::find_if(kGames, [this](GameKind kind) { return Server().Describe(kind); });
        if (game == kGames.end()) GTEST_SKIP() << "needs LadRegentHoard or PrizeGrizzly";
        FinishQuests();
        SignIn();
        EXPECT_FALSE(Sight::Find("浮動按鈕"));
        Enter(std::string(EnumName(*game)));
    }

    Node& Button() { return WaitFor("浮動按鈕"); }
    float Fill() { return Button().Child("EnergyBar").Get<Image>().fillAmount; }
    bool MenuShown() { return Sight::Find("浮動按鈕/Reward") != nullptr; }
};

TEST_F(FloatingButtonTest, ShowsAStarGainAndOpensThePanelInBothLayouts) {
    // At its scene's place, or, for a game the places leave out, where the game asks for it lying.
    const Vec2 place = FloatingButtonPlace(Scenes::CurrentName()).value_or(EnergyBar::Get().anchorLandscape.XY());
    EXPECT_EQ(WaitFor("浮動按鈕").position.XY(), place);
    Account().star = 3;
    Deal("jackpot");
    Stake();
    EXPECT_EQ(TextOf("StarGainText"), "*3");
    PlayOut();

    Tap("浮動按鈕");
    Tap("FloatingCheckInButton");
    Tap("CheckInTodayButton");
    WaitFor("Days/15/Signed");
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(1);
    Tap("QuestsTab");
    Tap("Quest0/ClaimButton");
    AmountsOf("RedEnvelopes");
    Tap("MemberTab");
    // The date alone when upright, five blanks short of its column's end, and the game two blanks in from its own.
    EXPECT_EQ(TextOf("WinRecord0/Time"), "2026/06/15     ");
    EXPECT_EQ(TextOf("WinRecord0/Game").find_first_not_of(' '), 2u);
    Tap("PlayerDataCloseButton");
    ExpectCreditSettled();
}

TEST_F(FloatingButtonTest, TheBarCountsToNinetyNineAndEachStarGainShowsOnce) {
    const auto update = [this](int energy, int stars) {
        MainUser().Energy = energy;
        MainUser().Star = stars;
        EnergyBar::Get().更新能量條內容();
        Frame();
    };
    for (const auto& [energy, fill] : {std::pair(250, 0.5f), {99, 0.99f}, {100, 0.f}}) {
        update(energy, MainUser().Star);
        EXPECT_FLOAT_EQ(Fill(), fill) << energy;
    }
    update(0, 7);
    WaitUntilGone("StarGain");
    SoundPlays plays;
    update(0, 10);
    EXPECT_EQ(TextOf("StarGainText"), "*3");
    WaitUntilGone("StarGain");
    update(0, 10);
    update(0, 4);
    EXPECT_FALSE(Sight::Find("StarGain")) << "no gain, or a fall";
    EXPECT_EQ(plays.Of(Sound::Star), 1);
    update(0, 5);
    EXPECT_EQ(TextOf("StarGainText"), "*1") << "from the count it fell to";
}

// At rest it can't be dragged, and letting go is a tap, which enlarges it. Then it follows the pointer, except into
// the bands along the top and bottom edges, one and a half of its heights deep.
TEST_F(FloatingButtonTest, DraggedOnlyWhenLargeAndNeverIntoTheEdgeBands) {
    const Vec2 rest = Button().position.XY();
    const Vec2 from = Screen::RectOf(Button()).Centre();
    Drag(from, from - Vec2(300, 0));
    EXPECT_EQ(Button().position.XY(), rest * Vec2(0.93f, 0.87f));
    EXPECT_TRUE(MenuShown());

    Drag(Screen::RectOf(Button()).Centre(), {-100, 50});
    EXPECT_EQ(Button().position.XY(), Vec2(-100, 50));
    EXPECT_FALSE(MenuShown()) << "a drag is no tap";
    const float band = Screen::Size().y / 2 - 1.5f * Button().size.y;
    Drag({-100, 50}, {200, Screen::Size().y / 2 - 10});
    EXPECT_EQ(Button().position.x, 200);
    EXPECT_GT(Button().position.y, 50);
    EXPECT_LE(Button().position.y, band);

    // The press hid the open menu; it counts as open until the tap that follows closes it.
    Tap("浮動按鈕");
    EXPECT_FALSE(MenuShown());
    Tap("浮動按鈕");
    EXPECT_TRUE(MenuShown());
}

TEST_F(FloatingButtonTest, AFunctionButtonClosesTheMenuAndLeavesTheButtonLarge) {
    Tap("浮動按鈕");
    const Vec3 large = Button().position;
    Tap("FloatingMemberButton");
    WaitFor("MemberPage");
    Tap("PlayerDataCloseButton");
    WaitUntilGone("PlayerData");
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(Button().scale.x, 1);
    EXPECT_EQ(Button().position, large);
}

TEST_F(FloatingButtonTest, ARefusedEnvelopeWaitsAndThenPaysOnce) {
    Account().redEnvelope = 6.5;
    Play();
    WaitFor("GameRedEnvelope");
    Server().Fail(OperationCode::GetGameRedEnvelope);
    Tap("浮動按鈕");
    Wait(0.5);
    EXPECT_FALSE(Sight::Find("RedEnvelopeValue"));
    Tap("浮動按鈕");
    EXPECT_EQ(TextOf("RedEnvelopeValueText"), "6.5");
    WaitUntilGone("GameRedEnvelope");
    Wait(0.5);
    ExpectCreditSettled();
}

TEST_F(FloatingButtonTest, RewardsTakenInMidRoundLeaveTheCreditRight) {
    Account().redEnvelope = 6.5;
    Deal("win");
    Stake();
    WaitFor("GameRedEnvelope");
    Tap("浮動按鈕");
    WaitUntilGone("GameRedEnvelope");
    Tap("浮動按鈕");
    Tap("FloatingQuestsButton");
    Tap("Quest0/ClaimButton");
    Tap("PlayerDataCloseButton");
    PlayOut();
    ExpectCreditSettled();
}

// HoardOfTolan rests the button, small, over a corner of the spin button: a tap there is the floating button's.
TEST_F(PlayerPanelTest, ATapOnTheRestingButtonIsItsOwnOverAControl) {
    if (!Server().Describe(GameKind::HoardOfTolan)) GTEST_SKIP() << "needs HoardOfTolan";
    SignIn();
    Enter("HoardOfTolan");
    const Rect button = Screen::RectOf(WaitFor("浮動按鈕"));
    ASSERT_TRUE(button.Overlaps(Screen::RectOf(WaitFor("SpinButton"))));
    EXPECT_TRUE(Sight::Find("浮動按鈕/SmallIcon"));
    EXPECT_FALSE(Sight::Find("浮動按鈕/BigIcon"));
    const double credit = MainUser().CurCredit();
    Tap("浮動按鈕");
    Wait(1);
    EXPECT_TRUE(Sight::Find("浮動按鈕/Reward"));
    EXPECT_EQ(MainUser().CurCredit(), credit) << "no round was staked";
    // Large, it wears the other face.
    EXPECT_TRUE(Sight::Find("浮動按鈕/BigIcon"));
    EXPECT_FALSE(Sight::Find("浮動按鈕/SmallIcon"));
}

// Without an answer the envelope goes on opening: a tap then opens the menu and asks for nothing again, and leaving
// the game puts the envelope away.
TEST_F(PlayerPanelTest, AnUnansweredEnvelopeGoesOnOpeningUntilThePlayerLeaves) {
    if (!Server().Describe(GameKind::HoardOfTolan)) GTEST_SKIP() << "needs HoardOfTolan";
    SignIn();
    Enter("HoardOfTolan");
    Account().redEnvelope = 6.5;
    Play();
    WaitFor("GameRedEnvelope");
    Server().Fail(OperationCode::GetGameRedEnvelope, {.kind = server::Failure::Silence, .times = 1});
    SoundPlays plays;
    Tap("浮動按鈕");
    Wait(kReplySeconds + 1);
    Tap("浮動按鈕");
    EXPECT_TRUE(Sight::Find("浮動按鈕/Reward"));
    EXPECT_TRUE(Sight::Find("GameRedEnvelope"));
    EXPECT_FALSE(Sight::Find("RedEnvelopeValue"));
    EXPECT_EQ(plays.Of(Sound::SmallEnvelope), 1);
    Leave();
    Enter("HoardOfTolan");
    Wait(1);
    EXPECT_FALSE(Sight::Find("GameRedEnvelope"));
}

// The games that place the button afresh as the screen turns: upright from the middle of the bottom edge, to the left;
// lying again, at the right.
TEST_F(PlayerPanelTest, GamesThatTurnPlaceTheFloatingButtonToTheLeftUpright) {
    constexpr std::array kGames{GameKind::LuckyMaru3, GameKind::HoardOfTolan, GameKind::TileGloryUltraSpread,
                                GameKind::StoneSage};
    const auto turn = [this](Vec2 size, Orientation orientation) {
        Presenter::Get().GetWindow().Resize(size.x, size.y);
        WaitUntil("the turn", [orientation] { return UserInterfaceInfo().GameOientation == orientation; });
        Wait(1.2);
        return WaitFor("浮動按鈕").position.x;
    };
    SignIn();
    const Vec2 lying = Screen::WindowSize();
    for (const GameKind game : kGames) {
        if (!Server().Describe(game)) continue;
        Enter(std::string(EnumName(game)));
        EXPECT_LT(turn({lying.y, lying.x}, Orientation::Vertical), 0) << EnumName(game);
        EXPECT_GT(turn(lying, Orientation::Horizontal), 0) << EnumName(game);
        Leave();
    }
}

// Only the hall's credit is stood in for while the chest opens.
TEST_F(PlayerPanelTest, InAGameTheChestLeavesTheGamesOwnCredit) {
    if (!Server().Describe(GameKind::PrizeGrizzly)) GTEST_SKIP() << "needs PrizeGrizzly";
    FinishQuests();
    SignIn();
    Enter("PrizeGrizzly");
    Tap("浮動按鈕");
    Tap("FloatingQuestsButton");
    Tap("WeekQuest/ClaimButton");
    WaitFor("ChestItem");
    EXPECT_FALSE(Sight::Find("RunningCredit"));
    WaitUntilGone("TreasureBox");
    Tap("PlayerDataCloseButton");
    ExpectCreditSettled();
}

// Mighty8 writes it larger, from the right; it stays inside the display, clear of the coin.
TEST_F(PlayerPanelTest, Mighty8sLargerRunningCreditStaysInsideItsDisplay) {
    if (!Server().Describe(GameKind::Mighty8)) GTEST_SKIP() << "needs Mighty8";
    FinishQuests();
    SignIn();
    Enter("Mighty8");
    Tap("浮動按鈕");
    Tap("FloatingQuestsButton");
    Tap("Quest0/ClaimButton");
    const Rect purse = Screen::RectOf(WaitFor("RunningCredit"));
    const Rect text = Screen::RectOf(WaitFor("RunningCredit/RunningCreditText"));
    const Rect coin = Screen::RectOf(WaitFor("RunningCredit/Coin"));
    EXPECT_GE(text.min.x, coin.max.x - 1);
    EXPECT_LE(text.max.x, purse.max.x);
    EXPECT_LE(text.max.y, purse.max.y);
    AmountsOf("RedEnvelopes");
}

TEST_F(PlayerPanelTest, AtATableTheRunningCreditStandsInPlaceOfTheTablesOwn) {
    if (!Server().Describe(GameKind::GrandGallop)) GTEST_SKIP() << "needs GrandGallop";
    FinishQuests();
    SignIn();
    Enter("GrandGallop");
    Tap("浮動按鈕");
    Tap("FloatingQuestsButton");
    Tap("Quest0/ClaimButton");
    const Node& own = WaitFor("CreditValue");
    WaitFor("RunningCredit");
    EXPECT_EQ(own.alpha, 0) << "the table's credit is already the server's";
    EXPECT_TRUE(Screen::RectOf(WaitFor("RunningCredit")).Contains(Screen::RectOf(own).Centre()));
    AmountsOf("RedEnvelopes");
    EXPECT_EQ(own.alpha, 1);
}

}  // namespace
// A game standing upright has its credit low at the left: the running credit, drawn larger than its own, stays wholly
// on the screen there, and is written from its left.
TEST_F(PlayerPanelTest, UprightTheRunningCreditStaysOnTheScreenWrittenFromTheLeft) {
    if (!Server().Describe(GameKind::LuckyMaru3)) GTEST_SKIP() << "needs LuckyMaru3";
    FinishQuests();
    SignIn();
    Enter("LuckyMaru3");
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(1);
    ASSERT_TRUE(Screen::IsPortrait());
    Tap("浮動按鈕");
    Tap("FloatingQuestsButton");
    Tap("Quest0/ClaimButton");
    const Node& credit = WaitFor("RunningCredit");
    const Rect drawn = Screen::RectOf(credit);
    const Rect screen = Rect::Around({}, Screen::Size());
    EXPECT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max))
        << drawn.min.x << "," << drawn.min.y << " " << drawn.max.x << "," << drawn.max.y;
    EXPECT_EQ(credit.Child("RunningCreditText").Get<Text>().style.align, Align::Left);
    WaitUntilGone("RedEnvelopes");
    Tap("PlayerDataCloseButton");
    ExpectCreditSettled();
}

}  // namespace gh
