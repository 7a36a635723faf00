#include "games/slots/AnchorOdysseyPlus/Hall.h"

#include "base/Numbers.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "games/history/LobbyRecords.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/tool/JackpotBar.h"

namespace gh::anchor_odyssey_plus {
namespace {

// Beside the records button.
constexpr Vec2 kMuteAt{-380, -334};
constexpr float kMuteSize = 58;

// A jackpot is read in single precision, as the bar has always read it: the last digits of a large one are lost.
std::string JackpotText(double value) {
    const InterfaceInfomation& display = UserInterfaceInfo();
    const float amount = static_cast<float>(value) / static_cast<float>(display.ExchangeRatio);
    return display.IsRate ? FormatNumber(amount * display.Rate, "N0") : FormatNumber(amount, "N2");
}

}  // namespace

void AnchorOdysseyPlus_GameHallUIManager::OnStart() {
    Players().mUIManager = *this;
    MoneyUnitChange();
    ShowMute(UserInterfaceInfo().IsMute);
}

void AnchorOdysseyPlus_GameHallUIManager::OnFrame() {
    const std::scoped_lock lock(queue_);
    for (std::size_t i = 0; i < TStorageString.size() && i < NumberText.size(); ++i) {
        if (NumberText[i]) NumberText[i]->SetText(TStorageString[i]);
    }
    TStorageString.clear();
}

void AnchorOdysseyPlus_GameHallUIManager::MoneyUnitChange() {
    const SpecialRank& rank = SpRank();
    std::vector<std::string> texts{CurCreditRange(), JackpotText(rank.Super()), JackpotText(rank.Mega()),
                                   JackpotText(rank.Major()), JackpotText(rank.Minor())};
    const std::scoped_lock lock(queue_);
    TStorageString = std::move(texts);
}

std::string AnchorOdysseyPlus_GameHallUIManager::CurCreditRange() const {
    const InterfaceInfomation& display = UserInterfaceInfo();
    const double credit = RoundHalfEven(MainUser().CurCredit(), 2);
    if (credit >= kCreditLimit) {
        return ".........";
    }
    const double coins = credit / display.ExchangeRatio;
    return display.IsRate ? FormatNumber(coins * display.Rate, "N0") : FormatNumber(coins, "N2");
}

Routine AnchorOdysseyPlus_GameHallUIManager::ButtonClick(bool open) {
    HistoryRecord->image->SetSprite(look::PillSprite(look::Tone::Gold));
    co_await Seconds(kButtonLightTime);
    HistoryRecord->image->SetSprite(look::PillSprite(open ? look::Tone::Gold : look::Tone::Blue));
}

// The lobby's own sound switch, as the menu's: the hall's sound alone, with the cancel click as it comes back.
void AnchorOdysseyPlus_GameHallUIManager::MuteControlButton() {
    MainPlaneManager::Instance()->MuteButtonClick();  // which keeps the menu's sound icon in step
    StopRoutine("MuteClick");
    StartRoutine(MuteClick(UserInterfaceInfo().IsMute), "MuteClick");
}

Routine AnchorOdysseyPlus_GameHallUIManager::MuteClick(bool mute) {
    ShowMute(true);
    co_await Seconds(kButtonLightTime);
    ShowMute(mute);
}

// Its "on" picture, lit, while the sound is off; its "off" picture while it plays.
void AnchorOdysseyPlus_GameHallUIManager::ShowMute(bool on) {
    VolumeMute->image->SetSprite(look::RoundSprite(on ? look::Tone::Gold : look::Tone::Dark));
    VolumeMute->GetNode().Child("Icon").Get<Image>().SetSprite(on ? "Icon_Mute" : "Icon_Sound");
}

void AddHall(Node& lobby, HistoryDescriptor records) {
    SoundedRecordsAndGreeting(std::move(records))(lobby);
    MainPlaneManager& plane = *MainPlaneManager::Instance();
    // The exit back to the hall is heard by its own sound alone.
    plane.exitClosesPages = false;
    auto& bar = AddNode(lobby, "AnchorOdysseyPlusHall").Add<AnchorOdysseyPlus_GameHallUIManager>();
    bar.HistoryRecord = lobby.Child("RecordButton").Get<Button>();
    plane.HistoryReset.Subscribe(bar, [&bar, &plane] {
        const bool open = plane.historyObj && plane.historyObj->ActiveSelf();
        bar.StopRoutine("ButtonClick");
        bar.StartRoutine(bar.ButtonClick(open), "ButtonClick");
    });
    bar.VolumeMute = look::AddIconButton(lobby, "HallMuteButton", "Icon_Sound", kMuteAt, kMuteSize);
    bar.VolumeMute->onClick.Subscribe(bar, &AnchorOdysseyPlus_GameHallUIManager::MuteControlButton);
    bar.NumberText.push_back(plane.TakeCreditText());
    // The jackpot bar's pills stand Super, Mega, Major, Minor, the order of the bar's own fields.
    for (const Ref<Text>& pill : plane.JpAward->Get<JackpotBar>().TakeTexts()) {
        if (std::ssize(bar.NumberText) < AnchorOdysseyPlus_GameHallUIManager::kFigures) bar.NumberText.push_back(pill);
    }
}

}  // namespace gh::anchor_odyssey_plus
