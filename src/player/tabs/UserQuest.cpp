#include "player/tabs/UserQuest.h"

#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "engine/Scenes.h"
#include "net/SocketController.h"
#include "player/tabs/QuestTexts.h"

namespace gh {
namespace {

constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr std::array kWeekFill{0.f, 0.1f, 0.3f, 0.4f, 0.6f, 0.7f, 0.9f, 1.f};  // by the steps done
constexpr int kWeekSteps = static_cast<int>(kWeekFill.size()) - 1;
constexpr TextStyle kTaskStyle = look::kBody.Sized(23).Colored(kWhite).Aligned(Align::Left);
constexpr TextStyle kAwardStyle = look::kBody.Sized(20).Colored(look::kGold).Aligned(Align::Left);

// The daily card and the rows have the same children.
void SetQusetInfo(Node& row, const PlayerDayMissionInfo& mission) {
    TextIn(row, "Task").SetText(QuestTaskText(mission.TaskDetail));
    TextIn(row, "Award").SetText(QuestAwardText(mission.AwardDetail));
    row.Child("Picture").Get<Image>().SetSprite(QuestAwardSprite(mission.AwardDetail));
    row.Child("Picture/Done").SetActive(mission.Status == kClaimable || mission.Status == kClaimed);
    auto& button = row.Child("ClaimButton").Get<Button>();
    SetClaimable(button, mission.Status == kClaimable);
    SetPhrase(*button.label, Tr(mission.Status == kClaimed ? "player.claimed" : "player.claim"));
}

// The title of the daily or the weekly card stands on a bar across the card's top, at the place and in the size the
// panel's layout of the orientation and the language gives it on that bar.
struct TitlePiece {
    Vec2 at;
    Vec2 size;
};

void AddCardTitle(Node& card, const Phrase& title, bool weekly, PageLayout layout) {
    constexpr std::array<TitlePiece, 2> kEnglish{{{{-114.5f, 1.3f}, {98, 49}}, {{-115.5f, 1.3f}, {100, 49}}}};
    constexpr std::array<TitlePiece, 2> kLyingChinese{{{{-112.4f, 0}, {97, 63}}, {{-116.3f, 0}, {102, 63}}}};
    constexpr std::array<TitlePiece, 2> kUprightChinese{{{{-112.5f, -0.5f}, {97, 63}}, {{-116.5f, 1.3f}, {102, 63}}}};
    const auto& pieces = !Localization().CH ? kEnglish : layout.portrait ? kUprightChinese : kLyingChinese;
    const TitlePiece& piece = pieces[weekly ? 1 : 0];
    Node& bar = AddNode(card, "TitleBar", {0, card.size.y / 2 - 32}, {card.size.x - 40, 63});
    TextStyle style = look::kTitle.Sized(30);
    style.wrap = false;  // on one line, smaller where it must be
    look::AddLabel(bar, "Title", title, piece.at, piece.size, style);
}

void AddAwardPicture(Node& row, Vec2 at) {
    Hidden(AddImage(AddImage(row, "Picture", "", at, {64, 64}), "Done", "Hall_Done", {24, -22}, {26, 26}));
}

}  // namespace

PanelPage& UserQuest::Build(Node& page, PageLayout layout) {
    auto& tab = page.Add<UserQuest>();
    tab.BuildDay(layout);
    tab.BuildWeek(layout);
    const Vec2 listAt = layout({225, 0}, {0, -212});
    tab.QusetList = RecycledList::Add(page, "QuestList", listAt, layout({700, 500}, {690, 516}),
                                      {.name = "Quest",
                                       .height = 92,
                                       .build = [&tab](Node& row) { tab.BuildRow(row); },
                                       .fill =
                                           [&tab](Node& row, int item) {
                                               row.Child("Card").alpha = item % 2 == 0 ? 1 : 0.6f;
                                               SetQusetInfo(row, tab.quest.playerDayMissionInfo.at(item + 1));
                                           }});
    tab.BuildShows();
    return tab;
}

void UserQuest::BuildDay(PageLayout layout) {
    const Vec2 size = layout({438, 226}, {690, 170});
    Node& card = look::AddCard(*this, "DayQuest", layout({-356, 137}, {0, 385}), size).GetNode();
    AddCardTitle(card, Tr("quest.daily"), false, layout);
    AddAwardPicture(card, layout({-166, 16}, {-290, -22}));
    const Vec2 words = layout({42, 16}, {-40, -22});
    const Vec2 line = layout({324, 34}, {400, 34});
    AddText(card, "Task", "", words + Vec2(0, 17), line, kTaskStyle);
    AddText(card, "Award", "", words - Vec2(0, 17), line, kAwardStyle);
    AddClaimButton(card, "ClaimButton", Tr("player.claim"), layout({0, -66}, {252, -22}), layout({220, 58}, {150, 56}))
        .onClick.Subscribe(*this, [this, &card] { GetReward(0, card.Child("ClaimButton").Get<Button>()); });
    dayCard_ = card;
}

void UserQuest::BuildWeek(PageLayout layout) {
    const Vec2 size = layout({438, 262}, {690, 232});
    Image& card = look::AddCard(*this, "WeekQuest", layout({-356, -119}, {0, 173}), size);
    AddCardTitle(card.GetNode(), Tr("quest.weekly"), true, layout);
    const Vec2 bar{size.x - 80, 22};
    QuestCount = look::AddProgressBar(card, "QuestCount", {-8, size.y / 2 - 88}, bar, look::Tone::Gold);
    for (int step = 1; step <= kWeekSteps; ++step) {
        // Evenly spaced, each short of its step's fill and past the one before.
        const float along = (static_cast<float>(step) - 0.5f) / kWeekSteps;
        Image& pip = AddImage(QuestCount, fmt::format("Pip{}", step), look::RoundSprite(look::Tone::Dark),
                              {bar.x * (along - 0.5f), 0}, {34, 34});
        AddImage(pip, "Lit", look::RoundSprite(look::Tone::Gold), {}, {34, 34}).SetActive(false);
        AddText(pip, "Number", std::to_string(step), {}, {30, 30}, look::kValue.Sized(19));
        pips_.emplace_back(pip.GetNode());
    }
    const float foot = 66 - size.y / 2;
    AddImage(card, "Chest", "Player_Chest", {-120, foot}, {112, 112});
    WeekQuest_Bt = AddClaimButton(card, "ClaimButton", Tr("quest.openChest"), {64, foot}, {220, 58});
    WeekQuest_Bt->onClick.Subscribe(*this, &UserQuest::GetWeekReward);
}

void UserQuest::BuildRow(Node& row) {
    const float half = row.size.x / 2;
    look::AddCard(row, "Card", {}, row.size);
    AddAwardPicture(row, {48 - half, 0});
    AddText(row, "Task", "", {-36, 17}, {row.size.x - 270, 34}, kTaskStyle);
    AddText(row, "Award", "", {-36, -17}, {row.size.x - 270, 30}, kAwardStyle);
    AddClaimButton(row, "ClaimButton", Tr("player.claim"), {half - 88, 0}, {148, 54})
        .onClick.Subscribe(
            *this, [this, &row] { GetReward(QusetList->ItemOf(row) + 1, row.Child("ClaimButton").Get<Button>()); });
}

void UserQuest::BuildShows() {
    Node& stage = AddStage();
    itemShow_ = ItemShow::Add(stage);
    redEnvelopeController = RedEnvelopeController::Add(stage);
    luckeyBagController = LuckeyBagController::Add(stage);
    treasureBoxManager = TreasureBoxManager::Add(stage);
    credit_ = RunningCredit::Add(stage);
}

void UserQuest::SendMessageToServer() {
    SocketController::SendGetSelfDayMissionData(MainUser().UniquelID);
    StartRoutine(WaitData());
}

Routine UserQuest::WaitData() {
    co_await WaitForData(PanelFlags().Quest);
    quest = MyPlayerData::Get().quest;
    CheckPage();
    followsClaim_ = false;
}

void UserQuest::CheckPage() {
    const auto& missions = quest.playerDayMissionInfo;
    SetQusetInfo(*dayCard_, missions.empty() ? PlayerDayMissionInfo() : missions.front());
    SetClaimable(*WeekQuest_Bt, quest.WeekMissionStatus == kClaimable);
    WeekQuestMessage(quest.WeekMissionCount);
    QusetList->Show(std::max(0, static_cast<int>(missions.size()) - 1), followsClaim_);
}

// A count beyond the week lights the pips it reaches and leaves the fill where it was.
void UserQuest::WeekQuestMessage(int count) {
    if (count >= 0 && count <= kWeekSteps) QuestCount->SetValue(kWeekFill.at(count));
    for (int pip = 0; pip < kWeekSteps; ++pip) pips_[pip]->Child("Lit").SetActive(pip < count);
}

void UserQuest::GetReward(int mission, Button& button) {
    HallAudio().PlaySound(Sound::ButtonClick01);
    credit_->TakeSnapshot();
    followsClaim_ = true;
    PressClaimButton(button);
    StartClaim(WaitRewardData(RewardType::Mission, quest.playerDayMissionInfo.at(mission).UID, mission == 0));
}

// The chest is heard as it is tapped, and in the hall its running credit stands in at once.
void UserQuest::GetWeekReward() {
    HallAudio().PlaySound(Sound::ButtonClick01);
    // Until its answer has come, however long that takes.
    if (isGetAwardClicked) return;
    credit_->TakeSnapshot();
    if (Scenes::CurrentName() == kHallScene) credit_->SwapIn();
    followsClaim_ = true;
    PressClaimButton(*WeekQuest_Bt);
    HallAudio().PlaySound(Sound::WinBox);
    StartClaim(WaitRewardData(RewardType::Week, 0, false));
    isGetAwardClicked = true;
}

// A claim still waiting for its answer gives way to the next, which the answer that comes will be taken for.
void UserQuest::StartClaim(Routine claim) {
    StopRoutine("Claim");
    isGetAwardClicked = false;
    StartRoutine(std::move(claim), "Claim");
}

Routine UserQuest::WaitRewardData(RewardType type, int rewardUid, bool daily) {
    co_await Claim(type, rewardUid);
    EndClaimWait();
    if (type == RewardType::Week) isGetAwardClicked = false;
    // A claim that comes to nothing presents nothing and says nothing; the tab is fetched again as it stands.
    if (!Reward().granted) {
        credit_->SetActive(false);
        SendMessageToServer();
        co_return;
    }
    // Some shows leave the tab in sight; it takes no claim until it has been fetched again.
    GetNode().GetOrAdd<InputGroup>().interactable = false;
    co_await Present(daily);
    credit_->SetActive(false);
    SendMessageToServer();
}

Routine UserQuest::Present(bool daily) {
    const RewardClass& reward = Reward();
    if (reward.rewardType == RewardType::Week) return treasureBoxManager->TreasureBoxShowEvent(reward, *credit_);
    switch (const RewardClass_Enum kind = reward.rewardClass_Enum) {
        case RewardClass_Enum::RedEnvelope: return redEnvelopeController->SetRedEnvelopes(reward, *credit_);
        case RewardClass_Enum::LuckyBag:
            HallAudio().PlaySound(Sound::LuckeyBag);
            return luckeyBagController->Play(reward, *credit_);
        // Only the daily quest's free games come over the tab's backdrop.
        case RewardClass_Enum::FreeGame:
            return daily ? itemShow_->Play(kind, "*" + reward.Amount(), true) : itemShow_->Play(kind, reward.Amount());
        case RewardClass_Enum::Ticket:
        case RewardClass_Enum::Star: return itemShow_->Play(kind, "*" + reward.Amount());
        case RewardClass_Enum::None: break;
    }
    return {};
}

}  // namespace gh
