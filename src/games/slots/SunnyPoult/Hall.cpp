#include "games/slots/SunnyPoult/Hall.h"

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/CreditDisplay.h"
#include "core/ui/Look.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "games/history/GameHistory.h"
#include "games/slots/SunnyPoult/History.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/tool/JackpotBar.h"
#include "slot/Utilities.h"

namespace gh::sunny_poult {
namespace {

constexpr double kButtonLightTime = 0.1;
constexpr float kButtonSize = 72;
constexpr Vec2 kRecordsAt{-600, -334};
constexpr Vec2 kMuteAt{-510, -334};
constexpr int kMarkOverRows = 3;  // the records' mark over the list shows over more rows than this

// The jackpot bar's pills stand Super, Mega, Major, Minor; the hall shows Minor before Major.
constexpr std::array kBarPill{0, 1, 3, 2};

// Its figures are single-precision numbers: the last digits of a large one are lost.
std::string JackpotText(double value) {
    return ScoreText(static_cast<float>(value));
}

}  // namespace

void SunnyPoult_GameHallUIManager::OnStart() {
    Players().mUIManager = *this;
    MoneyUnitChange();
    ShowMute();
    ShowRecordsOpen();
}

// The texts of the frame before, so that a change made during a frame shows in the next.
void SunnyPoult_GameHallUIManager::OnFrame() {
    for (std::size_t i = 0; i < TStorageString.size() && i < NumberText.size(); ++i) {
        if (NumberText[i]) NumberText[i]->SetText(TStorageString[i]);
    }
    TStorageString.clear();
    // Closed by its own button, the records leave the hall's button showing them closed.
    if (!lighting_.IsRunning() && shownOpen_ != (mHistoryRecordPlane && mHistoryRecordPlane->ActiveSelf())) {
        ShowRecordsOpen();
    }
}

void SunnyPoult_GameHallUIManager::MoneyUnitChange() {
    const SpecialRank& rank = SpRank();
    TStorageString = {LimitedCreditText(MainUser().CurCredit()), JackpotText(rank.Super()), JackpotText(rank.Mega()),
                      JackpotText(rank.Minor()), JackpotText(rank.Major())};
}

void SunnyPoult_GameHallUIManager::MuteControlButton() {
    MainPlaneManager::Instance()->MuteButtonClick();  // which keeps the menu's sound icon in step
    StartRoutine(LightUp(VolumeMute, [this] { ShowMute(); }));
}

void SunnyPoult_GameHallUIManager::HistoricalRecordButton() {
    MainPlaneManager& plane = *MainPlaneManager::Instance();
    if (!mHistoryRecordPlane) return;
    if (mHistoryRecordPlane->ActiveSelf()) {
        HallAudio().PlaySound(Sound::ButtonCancle);
        plane.CloseHis();
    } else {
        HallAudio().PlaySound(Sound::ButtonClick);
        plane.HistoryButtonClick();
    }
    lighting_ = StartRoutine(LightUp(HistoryRecord, [this] { ShowRecordsOpen(); }));
}

// The tool plane's exit button leaves; this hall has nothing more to put away.
void SunnyPoult_GameHallUIManager::ExitHome() {}

Routine SunnyPoult_GameHallUIManager::LightUp(Ref<Button> button, std::function<void()> settle) {
    button->image->SetSprite(look::RoundSprite(look::Tone::Gold));
    co_await Seconds(kButtonLightTime);
    settle();
}

void SunnyPoult_GameHallUIManager::ShowMute() {
    const bool mute = UserInterfaceInfo().IsMute;
    VolumeMute->image->SetSprite(look::RoundSprite(mute ? look::Tone::Grey : look::Tone::Dark));
    VolumeMute->GetNode().Child("Icon").Get<Image>().SetSprite(mute ? "Icon_Mute" : "Icon_Sound");
}

void SunnyPoult_GameHallUIManager::ShowRecordsOpen() {
    const bool open = mHistoryRecordPlane && mHistoryRecordPlane->ActiveSelf();
    shownOpen_ = open;
    HistoryRecord->image->SetSprite(look::RoundSprite(open ? look::Tone::Gold : look::Tone::Dark));
}

void AddHall(Node& lobby) {
    MainPlaneManager& plane = *MainPlaneManager::Instance();
    auto& hall = AddNode(lobby, "AmberHenHall").Add<SunnyPoult_GameHallUIManager>();
    // A round's win is written as the other amounts are; a query out as the window closes frees the search, but its
    // clock runs on once the window is opened again. A reply is drawn at the page size chosen as it comes, and the
    // pages turn at the size of the page drawn last.
    hall.mHistoryRecordPlane = GameHistory::AddTo(lobby, {.read = ReadRecord,
                                                          .marksTheEndReached = true,
                                                          .goldWins = false,
                                                          .showsRoundInPlay = true,
                                                          .busyWaitsOutTheClock = true,
                                                          .clockThroughClosing = true,
                                                          .closeResetsPage = true,
                                                          .detailNamesNoRecord = true,
                                                          .pageSizeAtTheReply = true,
                                                          .marksAfterAFormerList = true,
                                                          .turnsAtTheDrawnSize = true,
                                                          .turnsOnFromAnEmptyPage = true,
                                                          .topMarkOverRows = kMarkOverRows})
                                   .GetNode();

    hall.NumberText.push_back(plane.Credit->FindInChildren<Text>());
    JackpotBar& bar = plane.JpAward->Get<JackpotBar>();
    const std::vector<Ref<Text>> pills = bar.TakeTexts();
    std::array<decltype(Node::position), 4> places;
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = pills.at(i)->GetNode().Parent()->position;
    for (std::size_t shown = 0; shown < kBarPill.size(); ++shown) {
        const Ref<Text>& pill = pills.at(kBarPill[shown]);
        pill->GetNode().Parent()->position = places[shown];
        hall.NumberText.push_back(pill);
    }

    hall.HistoryRecord = look::AddIconButton(lobby, "HallRecordButton", "Icon_History", kRecordsAt, kButtonSize);
    // Over the records, which it closes as it opens them.
    SetSorting(hall.HistoryRecord->GetNode(), SortingLayer::Interact, GameHistory::kSortingOrder + 1);
    hall.HistoryRecord->onClick.Subscribe(hall, &SunnyPoult_GameHallUIManager::HistoricalRecordButton);
    hall.VolumeMute = look::AddIconButton(lobby, "HallMuteButton", "Icon_Sound", kMuteAt, kButtonSize);
    hall.VolumeMute->onClick.Subscribe(hall, &SunnyPoult_GameHallUIManager::MuteControlButton);
    // The greeting is in the reader's language, English or simplified Chinese; a reader of any other has none.
    GiveGreetingInReadersLanguage(lobby);
}

}  // namespace gh::sunny_poult
