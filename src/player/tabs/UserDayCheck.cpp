/*
 * Shows a month of daily sign-ins and five awards bought with stars, and plays the effects of a
 * claim. Build lays out the summary first, as the effects aim at its star count.
 * SendMessageToServer asks for the month, and WaitGetData passes the answer to CheckPage, which
 * redraws from MyPlayerData. Every claim button goes through Claim into GetReward, which waits for
 * the result and then for the new star count. A granted sign-in sends a star to the count, and its
 * landing fetches the month again. The waits watch PanelFlags, so a flag is reset before its
 * request goes out.
 */
#include "player/tabs/UserDayCheck.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/EnergyBar.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/MoneyController.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "net/SocketController.h"
#include "player/ChangePageController.h"
#include "player/shows/RunningCredit.h"

namespace gh {
namespace {

using DayCheck = MyPlayerData_Enum::DayCheck;

constexpr int kLongestMonth = 31;
// The list starts with the year, the month and today's day number, then has one flag per day: day
// 1 is entry 3 and day 31 is entry 33.
constexpr int kEntriesBeforeDays = 3;
constexpr double kNotPlayedTipSeconds = 3;
// One scale per award, so the length must keep up with kStarsForAward: RewardEffect looks it up
// with at, which throws past the end.
constexpr std::array kMessageScales{1.4f, 1.5f, 1.6f, 1.8f, 2.f};
constexpr std::string_view kSignInResult = "0";
constexpr std::string_view kMoneyResult = "1";
constexpr std::string_view kTicketResult = "2";
constexpr std::string_view kClaimRoutine = "Claim";

// A list that is empty or too short reads as empty strings, which CheckPage takes as days not
// signed.
std::string SignInEntry(int index) {
    const auto& list = MyPlayerData::Get().SignInDataList;
    return index >= 0 && index < std::ssize(list) ? list[index] : "";
}

// The lower limit matters: an unreadable today becomes day 0, which would otherwise fetch entry 2,
// the day number, as if it were a flag.
std::string FlagOfDay(int day) {
    return day >= 1 && day <= kLongestMonth ? SignInEntry(kEntriesBeforeDays + day - 1) : "";
}

}  // namespace

PanelPage& UserDayCheck::Build(Node& page, PageLayout layout) {
    auto& tab = page.Add<UserDayCheck>();
    tab.BuildSummary(layout);
    tab.BuildMonth(layout);
    tab.BuildAwards(layout);
    tab.BuildEffects();
    return tab;
}

void UserDayCheck::BuildSummary(PageLayout layout) {
    Image& card = look::AddCard(*this, "Summary", layout({-435, 0}, {-233.5f, 265}), layout({250, 500}, {224, 410}));
    look::AddLabel(card, "Hint", Tr("checkIn.hint"), {}, {}, look::kNote);
    const Vec2 box = layout({220, 74}, {200, 74});
    MonthStarText = look::AddValueBox(card, "MonthStarText", Tr("checkIn.days"), {}, box);
    // The days are known only once the month has arrived, so a dash stands here until CheckPage;
    // the stars are filled in by CheckStar as soon as the request is made.
    MonthStarText->SetText("-");
    starText = look::AddValueBox(card, "StarText", Tr("checkIn.stars"), {}, box);
    AddImage(*starText->GetNode().Parent(), "Star", "Player_Star", {-box.x / 2 + 36, -4}, {44, 44});

    SignInButton = AddClaimButton(card, "CheckInTodayButton", Tr("checkIn.today"), layout({0, -192}, {0, -165}),
                                  layout({220, 68}, {200, 60}));
    SignInButton->onClick.Subscribe(*this, [this] { Claim(0); });
    // The glow behind the button while today may be signed.
    Image& highlight =
        Hidden(AddImage(*SignInButton, "Highlight", "Glow", {}, SignInButton->GetNode().size * Vec2(1.25f, 2.2f)));
    highlight.GetNode().color = look::kGold.WithAlpha(0.9f);
    highlight.additive = true;
    highlight.GetNode().SetAsFirstSibling();
    PlaceSummary(card, layout);
}

// The hint and the captions of the two counts stand where the panel's layout of the orientation and the language puts
// them, from the middle of the screen, on a card narrowed to stand under them: down the left of the page lying, and in
// its top left corner upright.
void UserDayCheck::PlaceSummary(Image& card, PageLayout layout) {
    struct Piece {
        Vec2 at;
        Vec2 size;
    };
    struct Pieces {
        Piece hint, days, stars;
    };
    constexpr Pieces kLyingEnglish{
        {{-464.4f, 115}, {205, 67}}, {{-464, -26.2f}, {180, 21}}, {{-464, -117.3f}, {119, 19}}};
    constexpr Pieces kLyingChinese{
        {{-464.4f, 105}, {180, 47}}, {{-464, -26.2f}, {143, 22}}, {{-464, -117.3f}, {144, 22}}};
    constexpr Pieces kUprightEnglish{
        {{-232, 350.5f}, {146, 91}}, {{-233.5f, 211.5f}, {155, 21}}, {{-234.5f, 135.5f}, {97, 19}}};
    constexpr Pieces kUprightChinese{
        {{-233.5f, 330}, {155, 50}}, {{-233.5f, 213}, {143, 22}}, {{-234, 135}, {144, 22}}};
    const bool chinese = Localization().CH;
    const Pieces& pieces =
        layout.portrait ? (chinese ? kUprightChinese : kUprightEnglish) : (chinese ? kLyingChinese : kLyingEnglish);
    constexpr float kCaptionAboveMiddle = 0.25f;  // of the box's height

    Node& summary = card.GetNode();
    // Lying, the card is centred on the x of the days caption, -464; upright it keeps its place
    // from BuildSummary. It must move before the lines below turn screen places into places on the
    // card.
    if (!layout.portrait) summary.position.x = Screen::ToLocal(*summary.Parent(), {pieces.days.at.x, 0}).x;
    Node& hintLabel = summary.Child("Hint");
    hintLabel.position = Vec3(Screen::ToLocal(summary, pieces.hint.at));
    hintLabel.size = pieces.hint.size;
    for (const auto& [text, caption] : {std::pair{MonthStarText, pieces.days}, std::pair{starText, pieces.stars}}) {
        Node& box = *text->GetNode().Parent();
        // The caption stands a quarter of the box's height above its middle, so the box goes that
        // much lower: a height of 74 gives 18.5, and the lying days caption at -26.2 puts the box
        // at -44.7.
        box.position = Vec3(Screen::ToLocal(summary, caption.at - Vec2(0, box.size.y * kCaptionAboveMiddle)));
        box.Child("Caption").size = caption.size;
    }
}

void UserDayCheck::BuildMonth(PageLayout layout) {
    const Vec2 cell = layout({70, 72}, {58, 58});
    Image& well = look::AddWell(*this, "Month", layout({150, 124}, {116, 265}), layout({850, 252}, {458, 410}));
    // Lying, eleven columns of 70 with gaps of 6 take 830 of the well's 850, and 31 days need
    // three rows. Upright, seven columns of 58 take 442 of 458 and need five rows.
    GridLayout& grid = AddGrid(well, "Days", {}, layout.portrait ? 7 : 11, cell, {6, 6});
    // All 31 cells are made before the month is known, and CheckPage covers those past its end, so
    // day n stays at Days[n - 1].
    for (int day = 1; day <= kLongestMonth; ++day) {
        Node& node = look::AddCard(grid, std::to_string(day), {}, cell).GetNode();
        AddText(node, "Number", std::to_string(day), {}, cell, look::kValue.Sized(28).Colored(look::kPale));
        Hidden(AddImage(node, "Signed", "Hall_Done", cell / 2 - Vec2(17, 17), {28, 28}));
        Hidden(AddBox(node, "Cover", Rgb(0x0D0620, 0.85f), {}, cell, 12));
        Days.emplace_back(node);
    }
}

void UserDayCheck::BuildAwards(PageLayout layout) {
    const Vec2 size = layout({162, 236}, {131, 280});
    const Vec2 middle = layout({150, -132}, {0, -210});
    for (int award = 0; award < std::ssize(kStarsForAward); ++award) {
        // The third award stands in the middle. Lying, the step is 162 + 9 = 171, which puts the
        // five at x = -192, -21, 150, 321 and 492.
        const Vec2 at = middle + Vec2((award - 2) * (size.x + 9), 0);
        Image& card = look::AddCard(*this, fmt::format("Award{}", award + 1), at, size);
        AddImage(card, "Glow", "Glow", {0, 46}, {150, 150}).GetNode().color = look::kGold.WithAlpha(0.6f);
        const float side = 80.f + 7 * award;
        Node& gift = AddImage(card, "Gift", fmt::format("Player_Award{}", award + 1), {0, 46}, {side, side}).GetNode();
        gift.Add<Animator>(Clip("Idle", 1)).Add(Clip("RewardImagEffect_2", 0.5).Pop());
        // The star beside the price twinkles while the award may be claimed.
        AddImage(card, "Star", "Player_Star", {-26, -30}, {34, 34})
            .GetNode()
            .Add<Animator>(Clip("Idle", 1))
            .Add(Clip("Show", 0.9).Looping().Pulse(0.2f).Blink(1, 0.4f));
        AddText(card, "Cost", fmt::format("×{}", kStarsForAward[award]), {22, -32}, {60, 34}, look::kValue.Sized(26));
        awardButton[award] = AddClaimButton(card, "ClaimButton", Tr("player.claim"), {0, -82}, {size.x - 18, 50});
        // Claims number the awards from 1, as 0 is the sign-in: the button at index 2 sends 3, and
        // GetReward takes the 1 off again.
        awardButton[award]->onClick.Subscribe(*this, [this, award] { Claim(award + 1); });
    }
}

void UserDayCheck::BuildEffects() {
    Node& stage = AddStage();
    mMoneyController = AddNode(stage, "Coins").Add<MoneyController>();

    Node& star = Hidden(AddImage(stage, "StarEffect", "Player_Star", {}, {240, 240})).GetNode();
    Clip gain("Star", 1.3);
    // The star pops up spinning for half a second, holds until 0.8, then shrinks to a fifth as it
    // flies to the count.
    gain.During(0, 0.5).Pop().Spin(1, Ease::OutQuad).During(0.8, 1.3).Zoom(1, 0.2f);
    // The target is worked out once, in the stage's own coordinates, so the summary must already
    // stand in its final place.
    gain.Slide({}, stage.ToLocal(starText->GetNode().WorldPosition().XY()), Ease::InQuad);
    StarAnim = star.Add<Animator>(gain.Call(1.3, [this] {
        StarAnim->SetActive(false);
        StarEndEvent();
    }));
    BuildStarFlashes();

    Node& message = Hidden(AddNode(stage, "MoneyMessage"));
    AddImage(message, "Picture", "Coin", {0, 36}, {44, 44});
    AddText(message, "AwardAmount", "", {}, {110, 40}, look::kGoldValue);
    Clip rise("Show", 2.2);
    // It pops in within 0.3 seconds, rises 70 over the whole 2.2 and fades in the last 0.4; the
    // call at the end hides it for the next award.
    rise.During(0, 0.3).Pop().During(0, 2.2).Slide({}, {0, 70}).During(1.8, 2.2).FadeOut();
    MoneyMessage_Anim = message.Add<Animator>(rise.Call(2.2, [&message] { message.SetActive(false); }));
}

// Two flashes light the star count once the star has landed on it; the tab is built anew whenever it is shown, so
// they last until another tab is.
void UserDayCheck::BuildStarFlashes() {
    // Where each twinkles, and how often: the two out of step.
    constexpr std::array kFlashes{std::pair(Vec2(-70, -4), 1.2), std::pair(Vec2(40, 0), 0.9)};
    Node& count = *starText->GetNode().Parent();
    for (std::size_t flash = 0; flash < kFlashes.size(); ++flash) {
        const auto [at, seconds] = kFlashes[flash];
        Image& glow = Hidden(AddImage(count, fmt::format("StarFlash{}", flash + 1), "Glow", at, {96, 96}));
        glow.GetNode().color = look::kGold;
        glow.additive = true;
        // Periods of 1.2 and 0.9 seconds bring the two back into step only every 3.6 seconds.
        glow.GetNode().Add<Animator>(Clip("Show", seconds).Looping().Blink(1, 0.15f).Pulse(0.3f));
        FlashEffect[flash] = glow.GetNode();
    }
}

void UserDayCheck::StarEndEvent() {
    // This fetch is what marks today's cell and recounts the signed days; it also brings the award
    // buttons in line with the new stars.
    SendMessageToServer();
    for (const Ref<Node>& flash : FlashEffect) flash->SetActive(true);
}

void UserDayCheck::OnLeft() {
    for (const Ref<Node>& flash : FlashEffect) flash->SetActive(false);
}

void UserDayCheck::SendMessageToServer() {
    // Reset before sending: a GetSignIN_Data left from an earlier answer would end the wait at
    // once and draw the old month.
    PanelFlags().dayCheck = DayCheck::NoResponse;
    // The stars are already known here, so the count and the awards don't wait for the answer.
    CheckStar();
    SocketController::SendGetSelfSignIn(MainUser().UniquelID);
    StartRoutine(WaitGetData());
}

Routine UserDayCheck::WaitGetData() {
    BeginWait();
    co_await Until([] { return PanelFlags().dayCheck == DayCheck::GetSignIN_Data; });
    // Marks the answer as used, so that it can't end another wait.
    PanelFlags().dayCheck = DayCheck::GetDataEnd;
    EndWait();
    CheckPage();
}

void UserDayCheck::CheckPage() {
    // Entries that can't be read become 0. A month that isn't valid has no days, so every cell is
    // covered; in a month of 30 days only cell 31 is.
    const DateTime month{ParseInt(SignInEntry(0)).value_or(0), ParseInt(SignInEntry(1)).value_or(0)};
    const int daysInMonth = month.IsValid() ? DateTime::DaysInMonth(month.year, month.month) : 0;
    const int today = ParseInt(SignInEntry(2)).value_or(0);

    int signedDays = 0;
    for (int day = 1; day <= kLongestMonth; ++day) {
        const Node& cell = *Days[day - 1];
        const bool isSigned = FlagOfDay(day) == "1";
        signedDays += isSigned;
        cell.Child("Signed").SetActive(isSigned);
        cell.Child("Cover").SetActive(day > daysInMonth);
    }
    // Once more, as the stars may have changed while the answer was on its way.
    CheckStar();
    MonthStarText->SetText(std::to_string(signedDays));
    // A flag that is neither leaves the button as it was.
    const std::string todays = FlagOfDay(today);
    if (todays != "0" && todays != "1") return;
    SetSignInOpen(todays == "0");
    SetPhrase(*SignInButton->label, Tr(todays == "1" ? "checkIn.done" : "checkIn.today"));
}

// Only a rise is taken here; a fall, as after buying an award, is shown by CheckStar. shownStars_
// starts at -1, so a count of 0 is written too, and the comparison spares setting the text on each
// frame.
void UserDayCheck::OnFrame() {
    // Stars won behind the panel raise the count; the awards follow at the tab's next showing of the month.
    if (MainUser().Star > shownStars_) {
        shownStars_ = MainUser().Star;
        starText->SetText(std::to_string(shownStars_));
    }
}

// With 5 stars the awards priced 1, 3 and 5 can be claimed, and those at 8 and 10 can't.
// PlayUnlessCurrent lets a star that already twinkles carry on instead of starting over at each
// call.
void UserDayCheck::CheckStar() {
    shownStars_ = MainUser().Star;
    starText->SetText(std::to_string(shownStars_));
    for (std::size_t award = 0; award < awardButton.size(); ++award) {
        const bool claimable = MainUser().Star >= kStarsForAward[award];
        SetClaimable(*awardButton[award], claimable);
        const Node& card = *awardButton[award]->GetNode().Parent();
        card.Child("Glow").SetActive(claimable);
        card.Child("Star").Get<Animator>().PlayUnlessCurrent(claimable ? "Show" : "Idle");
    }
}

// A claim still waiting for its answer gives way to the next, which the answer that comes will be taken for.
void UserDayCheck::Claim(int Count) {
    // Claims share the Star flag and Reward(), so two routines at once could take each other's
    // answer.
    StopRoutine(kClaimRoutine);
    StartRoutine(GetReward(Count), kClaimRoutine);
}

// Count must be 0 to 5: with another value, at throws before a claim is sent.
Routine UserDayCheck::GetReward(int Count) {
    HallAudio().PlaySound(Sound::ButtonClick01);
    HallAudio().PlaySound(Sound::mag);
    if (Count == 0) HallAudio().PlaySound(Sound::Star);
    if (Count == 0) {
        PressClaimButton(*SignInButton);
    } else {
        PressClaimButton(*awardButton.at(Count - 1));
        awardButton[Count - 1]->GetNode().Parent()->Child("Gift").Get<Animator>().Play("RewardImagEffect_2");
    }
    // Cleared before the claim goes out; an UpData left from earlier would pass for this claim's
    // star count.
    PanelFlags().Star = DayCheck::None;
    const RewardType type = Count == 0 ? RewardType::SignIn : RewardType::StarVoucher;
    // The class name is needed, as this class's own Claim(int) hides the one inherited from
    // PanelPage.
    co_await PanelPage::Claim(type, Count);
    // Reward() also serves the quest tab's claims, so its type tells whether it holds an answer to
    // this one.
    const bool answered = Reward().rewardType == type;
    if (Count == 0 && answered && Reward().userDayCheckState == UserDayCheckState_Enum::NotPlayedGame) {
        Sys().ErrorTipSwitch(ErrorMessage::DayCheckError, kNotPlayedTipSeconds);
    }
    // The new star count is a message of its own, which the result waits for however long it takes; the spinner
    // turns until it comes, or for the claim's five seconds.
    co_await Until([] { return PanelFlags().Star == DayCheck::UpData; });
    PanelFlags().Star = DayCheck::None;
    EndClaimWait();
    // A refusal, or an answer without a result, changes nothing on screen.
    if (!answered || !Reward().granted) co_return;

    // The result follows its kind, whichever button claimed it; a kind the tab doesn't know changes nothing.
    const std::string item = Reward().Kind();
    if (item == kSignInResult) {
        TodaySignIn();
    } else if (item == kMoneyResult || item == kTicketResult) {
        // Reads the count that has just arrived, so awards the player can no longer afford lose
        // their glow and their button.
        CheckStar();
        // Only an award has a place for the message to open at.
        if (Count >= 1) RewardEffect(Count - 1, item == kMoneyResult);
    }
}

void UserDayCheck::SetSignInOpen(bool open) {
    SetClaimable(*SignInButton, open);
    SignInButton->GetNode().Child("Highlight").SetActive(open);
}

void UserDayCheck::TodaySignIn() {
    SetSignInOpen(false);
    // Showing the star starts its flight, which ends 1.3 seconds later in StarEndEvent. Today's
    // cell stays unmarked until the fetch made there is answered, though OnFrame may raise the
    // count sooner.
    StarAnim->SetActive(true);
    // Set before CheckedIn is raised, so that a subscriber reading it finds today signed.
    MainUser().DayCheck = 1;
    ChangePageController::Instance()->CheckedIn.Raise();
    EnergyBar::Get().更新能量條內容();
}

// Opens the message over the gift of the claimed award, counted from 0, and larger for dearer
// awards: 1.4 times for the first, twice for the fifth.
void UserDayCheck::RewardEffect(int award, bool isMoney) {
    const Node& gift = awardButton.at(award)->GetNode().Parent()->Child("Gift");
    Node& message = MoneyMessage_Anim->GetNode();
    // Hidden first, so that showing it below starts the rise from the beginning even if an earlier
    // message is still in sight.
    message.SetActive(false);
    message.SetWorldPosition(gift.WorldPosition());
    message.SetScale(kMessageScales.at(award));
    message.Child("Picture").Get<Image>().SetSprite(isMoney ? "Coin" : "Player_Ticket");
    const std::string amount = Reward().Amount();
    // Money goes through RewardText, and an amount that can't be read counts as 0; tickets keep
    // the server's text, so "3" shows as "*3".
    TextIn(message, "AwardAmount").SetText(isMoney ? RewardText(ParseDouble(amount).value_or(0)) : "*" + amount);
    message.SetActive(true);
    // Coins fly for money alone; a ticket has just the message.
    if (isMoney) StartRoutine(MoneyBuild(*mMoneyController, gift));
}

}  // namespace gh
