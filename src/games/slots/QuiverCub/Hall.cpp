#include "games/slots/QuiverCub/Hall.h"

#include "core/Stores.h"
#include "core/text/CreditDisplay.h"
#include "core/ui/Look.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/tool/JackpotBar.h"

namespace gh::quiver_cub {
namespace {

// Along the top bar, clear of the sign-in line in its left corner: the jackpots, the credit, then the switch.
constexpr float kTopInset = 42;
constexpr float kJackpotsX = -40;
constexpr float kCreditX = 470;
constexpr Vec2 kCreditSize{206, 46};
constexpr float kSwitchSize = 62;

}  // namespace

void QuiverCub_GameHallUIManager::OnStart() {
    Players().mUIManager = *this;
    MoneyUnitChange();
    ShowMute(UserInterfaceInfo().IsMute);
}

void QuiverCub_GameHallUIManager::OnFrame() {
    for (std::size_t i = 0; i < TStorageString.size() && i < NumberText.size(); ++i) {
        if (NumberText[i]) NumberText[i]->SetText(TStorageString[i]);
    }
    TStorageString.clear();
}

void QuiverCub_GameHallUIManager::MoneyUnitChange() {
    const SpecialRank& rank = SpRank();
    TStorageString = {LimitedCreditText(MainUser().CurCredit()), ScoreText(rank.Super(), 0), ScoreText(rank.Mega(), 0),
                      ScoreText(rank.Major(), 0), ScoreText(rank.Minor(), 0)};
}

// The tool plane's switch mutes the hall alone, and sounds only as the sound comes back.
void QuiverCub_GameHallUIManager::MuteControlButton() {
    MainPlaneManager::Instance()->MuteButtonClick();
    StartRoutine(ButtonClick(UserInterfaceInfo().IsMute));
}

// The switch lights in its chosen look, the muted one, for a moment, then shows whether the hall is muted.
Routine QuiverCub_GameHallUIManager::ButtonClick(bool mute) {
    ShowMute(true);
    co_await Seconds(ButtonLightTime);
    ShowMute(mute);
}

void QuiverCub_GameHallUIManager::ShowMute(bool mute) {
    VolumeMute->image->SetSprite(look::RoundSprite(mute ? look::Tone::Grey : look::Tone::Dark));
    VolumeMute->GetNode().Child("Icon").Get<Image>().SetSprite(mute ? "Icon_Mute" : "Icon_Sound");
}

void AddHallFigures(Node& lobby) {
    Node& canvas = AddCanvas(lobby, "HallFigures", SortingLayer::UI, 0);
    auto& hall = canvas.Add<QuiverCub_GameHallUIManager>();
    const float top = Screen::Size().y / 2 - kTopInset;

    Node& credit = AddImage(canvas, "Credit", "ValueBox", {kCreditX, top}, kCreditSize).GetNode();
    AddImage(credit, "Coin", "Coin", {-82, 0}, {40, 40});
    hall.NumberText.push_back(
        AddText(credit, "CreditText", "", {18, 0}, {150, 40}, look::kValue.Sized(25).Aligned(Align::Right)));
    // The bar's pills stand Super, Mega, Major, Minor, as the figures come.
    auto& bar = AddNode(canvas, "HallJackpots", {kJackpotsX, top}).Add<JackpotBar>(JPPlaneType_enum::JpAward);
    for (const Ref<Text>& pill : bar.TakeTexts()) hall.NumberText.push_back(pill);

    const Vec2 switchAt{Screen::Size().x / 2 - kTopInset, top};
    hall.VolumeMute = look::AddIconButton(canvas, "HallMuteButton", "Icon_Sound", switchAt, kSwitchSize);
    hall.VolumeMute->onClick.Subscribe(hall, &QuiverCub_GameHallUIManager::MuteControlButton);
}

}  // namespace gh::quiver_cub
