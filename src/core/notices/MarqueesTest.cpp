#include "core/notices/Marquees.h"

#include <tuple>

#include "core/link/AppWideReplies.h"
#include "core/text/LocalizationManager.h"
#include "net/SocketController.h"
#include "tests/support/CoreTest.h"

namespace gh {
namespace {

using testing::ElementsAre;
using enum SystemTextColor;

class MarqueesTest : public CoreTest {
protected:
    MarqueesTest() {
        BuildMarquees(*Sys().MarqueeLayer);
        MainUser().Nickname = "player01";
        Localization().SwitchLanguage(TargetLanguage::English);
    }

    // The lines that come to rest in the strip during that time.
    std::vector<std::string> Watch(const MarqueeStrip& strip, double seconds) {
        std::vector<std::string> lines;
        bool resting = false;
        for (const double end = Time::Now() + seconds; Time::Now() < end;) {
            engine.Step();
            const bool rests = strip.IsShowing() && strip.mText->IsRunning() && strip.mText->GetNode().position.y == 0;
            if (rests && !resting) lines.push_back(strip.mText->GetText());
            resting = rests;
        }
        return lines;
    }

    static void Announce(std::string_view text, int serial) {
        CarouselMarqueeManager::MarqueeADD(AnnouncePost::AnnoPostDecodeTest(text), serial);
    }
};

// A broadcast pair shows its English line in the colour of its Chinese one, which comes first.
TEST_F(MarqueesTest, APairTakesTheColourOfItsFirstLineAndAGreetingTakesNoBroadcastWithIt) {
    MarqueeManager& strip = *MarqueeManager::Instance();
    MarqueeManager::MarqueeADD("hello", Gold, true, "你好");
    for (const auto& [text, first, second] : {std::tuple{"one", Green, Red}, {"two", Red, Green}}) {
        MarqueeManager::MarqueeADD("中文", first, false);
        MarqueeManager::MarqueeADD(text, second, false, "");
    }
    EXPECT_THAT(Watch(strip, 5), ElementsAre("hello", "one"));
    EXPECT_LT(strip.mText->style.color.r, strip.mText->style.color.g);
    EXPECT_THAT(Watch(strip, 4), ElementsAre("one", "two"));
    EXPECT_GT(strip.mText->style.color.r, strip.mText->style.color.g);

    Localization().SwitchLanguage(TargetLanguage::Chinese_Simple);
    EXPECT_THAT(Watch(strip, 10), ElementsAre("中文"));
    EXPECT_TRUE(MarqueeManager::Queued().empty());
}

TEST_F(MarqueesTest, AGreetingIsInChineseForSimplifiedReadersAndInEnglishForEveryOtherLanguage) {
    MarqueeManager& strip = *MarqueeManager::Instance();
    std::vector<std::pair<std::string, SystemTextColor>> pairs;
    for (int i = 0; i < 9; ++i) pairs.insert(pairs.end(), {{"你好", Gold}, {"hello", Gold}});
    MarqueeManager::SetGreetings(std::move(pairs));
    for (const auto& [language, line] : {std::pair{TargetLanguage::Chinese_Traditional, "hello"},
                                         {TargetLanguage::Chinese_Simple, "你好"},
                                         {TargetLanguage::Vietnamese, "hello"},
                                         {TargetLanguage::English, "hello"}}) {
        Localization().SwitchLanguage(language);
        MarqueeManager::AddGreeting();
        EXPECT_THAT(Watch(strip, 10), ElementsAre(line)) << EnumName(language);
    }
}

TEST_F(MarqueesTest, AChangeOfPlaceDropsAGreetingButRunsABroadcastAgain) {
    MarqueeManager& strip = *MarqueeManager::Instance();
    MarqueeManager::MarqueeADD("hello", Gold, true, "你好");
    MarqueeManager::MarqueeADD("win", Gold, false, "赢");
    engine.Run(1);
    PlaceMarquees(GameKind::RichesSage5);
    EXPECT_EQ(strip.GetNode().size, Vec2(900, 31));
    EXPECT_THAT(Watch(strip, 1), ElementsAre("win"));
    PlaceMarquees(0, 280, GameKind::Tidelord);
    EXPECT_EQ(strip.GetNode().size, Vec2(960, 35));
    EXPECT_THAT(Watch(strip, 10), ElementsAre("win"));
}

TEST_F(MarqueesTest, ASystemMessageSendsTheOthersAwayUntilTwoSecondsAfterIt) {
    Players().AnnoInfo.BigWinMarqueeFg = false;
    MarqueeManager::MarqueeADD("win", Gold, false, "赢");
    EXPECT_TRUE(MarqueeManager::Queued().empty());

    SystemMarqueeManager::MarqueeADD("维护", false);
    SystemMarqueeManager::MarqueeADD("maintenance", false, "");
    EXPECT_THAT(Watch(*SystemMarqueeManager::Instance(), 5.4), ElementsAre("maintenance"));
    EXPECT_FALSE(CarouselMarqueeManager::Instance()->IsRunning());
    engine.Run(0.6);
    EXPECT_TRUE(CarouselMarqueeManager::Instance()->IsRunning());
    EXPECT_FALSE(MarqueeManager::Instance()->IsRunning());

    // From then on a strip whose flag comes on is back in the next frame.
    engine.Run(5);
    Players().AnnoInfo.BigWinMarqueeFg = true;
    engine.Step();
    EXPECT_TRUE(MarqueeManager::Instance()->IsRunning());
}

TEST_F(MarqueesTest, TheCarouselWelcomesAndThenRotatesPastMissingTypes) {
    CarouselMarqueeManager& strip = *CarouselMarqueeManager::Instance();
    Announce("1;1;3,9,4#PS#1;1;0\f1\nhi#AP#3;1;0\f1\na\nb\f4\nv1\nv2#AP#4;1;1\f1\nc\nc\nc", 5);
    Announce("1;1;1#PS#1;1;0\f1\nsame serial", 5);
    Localization().SwitchLanguage(TargetLanguage::Thailand);
    CarouselMarqueeManager::ReStart();
    EXPECT_THAT(Watch(strip, 9.5), ElementsAre("hi", "a", "b", "c", "a", "b"));

    Localization().SwitchLanguage(TargetLanguage::Vietnamese);
    EXPECT_THAT(Watch(strip, 4.5), ElementsAre("v1", "v2", "c"));

    MainUser().Nickname.clear();
    EXPECT_TRUE(Watch(strip, 4).empty());
}

// What reaches the carousel last, a sign-in or a change of language, decides what it does next; the strip keeps its
// line while the post on show has none in the player's language or in English.
TEST_F(MarqueesTest, TheCarouselRunsItsLastLineAgainWhereAPostHasNone) {
    CarouselMarqueeManager& strip = *CarouselMarqueeManager::Instance();
    Announce("1;1;3#PS#1;1;0\f1\nhi#AP#3;1;0\f4\nxin chao", 5);
    CarouselMarqueeManager::ReStart();
    EXPECT_THAT(Watch(strip, 3), ElementsAre("hi", "hi"));
    Localization().SwitchLanguage(TargetLanguage::Vietnamese);
    EXPECT_THAT(Watch(strip, 1), ElementsAre("xin chao"));

    // The change of language, asked last, runs the post on show again, and the sign-in before it is lost. The new
    // table has no post of the rotation's type, so the carousel then idles.
    Announce("1;1;5#PS#1;1;0\f1\nhello", 6);
    CarouselMarqueeManager::ReStart();
    Localization().SwitchLanguage(TargetLanguage::English);
    EXPECT_THAT(Watch(strip, 3), ElementsAre("xin chao"));
    CarouselMarqueeManager::ReStart();
    EXPECT_THAT(Watch(strip, 3), ElementsAre("hello"));
    Localization().SwitchLanguage(TargetLanguage::Thailand);
    EXPECT_THAT(Watch(strip, 3), ElementsAre("hello"));
}

// An announcement whose text gives no table leaves the carousel rotating the table it has, until one comes.
TEST_F(MarqueesTest, AnAnnouncementWithoutATableLeavesTheCarouselItsTable) {
    const Object owner;
    SubscribeAppWideReplies(owner);
    const auto command = [](std::string text, int serial) {
        GameData notice(OperationCode::BroadcastSystemCommand);
        notice.systemCommandData = SystemCommandData{
            .Command = SystemCommand::ChangeNotification, .DataList = {serial}, .Message = {std::move(text)}};
        SocketController::Get().BroadcastSystemCommandCompleted.Raise(notice);
    };
    command("1;1;3#PS#1;1;0\f1\nhi#AP#3;1;0\f1\nnews", 5);
    CarouselMarqueeManager::ReStart();
    EXPECT_THAT(Watch(*CarouselMarqueeManager::Instance(), 2.5), ElementsAre("hi", "news"));
    command("no table here", 6);
    EXPECT_THAT(Watch(*CarouselMarqueeManager::Instance(), 2.5), ElementsAre("news", "news"));
    command("1;1;3#PS#1;1;0\f1\nhi#AP#3;1;0\f1\nback", 7);
    // The new table takes over with the next post.
    EXPECT_THAT(Watch(*CarouselMarqueeManager::Instance(), 2.5), ElementsAre("news", "back"));
}

}  // namespace
}  // namespace gh
