/*
 * Puts a game's bet history into the machine lobby: the shared window, a button that opens it and,
 * in some halls, a sound button. Taps go to MainPlaneManager, and its HistoryReset event then
 * drives the sounds and the records button's light, so both follow the window's state and not the
 * tap. ButtonLight is the shared piece: each button gives it a `show` function, and Flash calls
 * that twice, once lit and once with the real state. The last two functions wrap this setup in
 * callbacks that run once a lobby node exists.
 */
#include "games/history/LobbyRecords.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Utilities.h"

namespace gh {
namespace {

constexpr double kButtonLightTime = 0.1;
constexpr Vec2 kSoundAt{-375, -334};
constexpr float kSoundSize = 58;

// Lights its button at once, and a moment later shows it as `settled` says.
class ButtonLight : public Component {
public:
    // Must be set before Flash runs, which calls it without a check.
    std::function<void(bool lit)> show;

    void Flash(std::function<bool()> settled) {
        // A second tap within 0.1 seconds drops the first wait, which would otherwise end the new
        // light early.
        StopAllRoutines();
        show(true);
        StartRoutine(Settle(std::move(settled)));
    }

private:
    Routine Settle(std::function<bool()> settled) {
        co_await Seconds(kButtonLightTime);
        // The state is asked for after the wait, not at the tap, so it shows whatever holds by
        // then. Muting, for example, lights the button at once and leaves it lit, while unmuting
        // lights it and then lets it fall back.
        show(settled());
    }
};

}  // namespace

void AddRecordsToLobby(Node& lobby, HistoryDescriptor game, Phrase buttonText, bool sounded) {
    // The lobby's marquees run along its top, over the window's filters: the window covers them, as the hall's
    // dialogs do.
    SetSorting(GameHistory::AddTo(lobby, std::move(game)).GetNode(), SortingLayer::Sys, SysOrder::kMarquees + 1);
    // LightRecordsButton finds this button by its name, so the two strings must stay the same.
    Button& records =
        look::AddPill(lobby, "RecordButton", std::move(buttonText), {-540, -334}, {220, 58}, look::Tone::Blue);
    records.onClick.Subscribe(records, [] { MainPlaneManager::Instance()->HistoryButtonClick(); });
    if (!sounded) return;
    MainPlaneManager& plane = *MainPlaneManager::Instance();
    plane.HistoryReset.Subscribe(records, [&plane] {
        // Read each time the event fires; a window object that is null counts as closed and gives
        // the cancel sound.
        const bool open = plane.historyObj && plane.historyObj->ActiveSelf();
        HallAudio().PlaySound(open ? Sound::ButtonClick : Sound::ButtonCancle);
    });
}

namespace {

// The records button lights for a moment as the window opens or closes, then shows whether it is open.
void LightRecordsButton(Node& lobby) {
    // Needs AddRecordsToLobby to have run on the same lobby, since it looks up the button made
    // there.
    MainPlaneManager& plane = *MainPlaneManager::Instance();
    Button& records = lobby.Child("RecordButton").Get<Button>();
    auto& recordsLight = records.GetNode().Add<ButtonLight>();
    recordsLight.show = [&records](bool lit) {
        records.image->SetSprite(look::PillSprite(lit ? look::Tone::Gold : look::Tone::Blue));
    };
    plane.HistoryReset.Subscribe(recordsLight, [&recordsLight, &plane] {
        recordsLight.Flash([&plane] { return plane.historyObj && plane.historyObj->ActiveSelf(); });
    });
}

}  // namespace

void AddLitRecordsAndSound(Node& lobby, HistoryDescriptor game, Phrase buttonText, bool resetsDates,
                           bool soundShownAtStart) {
    // Only ever turns the flag on: with false, a descriptor that already asks for the reset keeps
    // it.
    if (resetsDates) game.datesResetOnOpen = true;
    AddRecordsToLobby(lobby, std::move(game), std::move(buttonText), true);
    LightRecordsButton(lobby);
    Button& sound = look::AddIconButton(lobby, "HallMuteButton", "Icon_Sound", kSoundAt, kSoundSize);
    auto& soundLight = sound.GetNode().Add<ButtonLight>();
    soundLight.show = [&sound](bool lit) {
        sound.image->SetSprite(look::RoundSprite(lit ? look::Tone::Gold : look::Tone::Dark));
        sound.GetNode().Child("Icon").Get<Image>().SetSprite(lit ? "Icon_Mute" : "Icon_Sound");
    };
    // Sets the look directly, without Flash, so the button doesn't light up as the lobby appears.
    if (soundShownAtStart) soundLight.show(UserInterfaceInfo().IsMute);
    sound.onClick.Subscribe(soundLight, [&soundLight] {
        MainPlaneManager::Instance()->MuteButtonClick();  // which keeps the menu's sound icon in step
        soundLight.Flash([] { return UserInterfaceInfo().IsMute; });
    });
}

void LightMenuSoundButton(Node& lobby) {
    Node* found = lobby.FindDescendant("MuteButton");
    // A lobby without this button is left as it is.
    if (found == nullptr) return;
    Button& sound = found->Get<Button>();
    auto& light = sound.GetNode().Add<ButtonLight>();
    light.show = [&sound](bool lit) {
        // Tints the picture already there, where the hall's own sound button swaps its sprite.
        sound.image->GetNode().color = lit ? look::kGold : kWhite;
        sound.GetNode().Child("Icon").Get<Image>().SetSprite(lit ? "Icon_Mute" : "Icon_Sound");
    };
    light.show(UserInterfaceInfo().IsMute);
    // After the plane's own handler, which turns the sound and sets the icon.
    sound.onClick.Subscribe(light, [&light] { light.Flash([] { return UserInterfaceInfo().IsMute; }); });
}

std::function<void(Node& lobby)> SoundedRecordsAndGreeting(HistoryDescriptor game, bool litRecords) {
    return [game = std::move(game), litRecords](Node& lobby) {
        // `game` is copied here, not moved, so the returned function can set up more than one
        // lobby.
        AddRecordsToLobby(lobby, game, Tr("lobby.bet_records"), true);
        if (litRecords) LightRecordsButton(lobby);
        GiveGreetingInReadersLanguage(lobby);
    };
}

std::function<void(Node& lobby)> LitRecordsSoundAndGreeting(HistoryDescriptor game, bool soundShownAtStart) {
    return [game = std::move(game), soundShownAtStart](Node& lobby) {
        AddLitRecordsAndSound(lobby, game, Tr("lobby.bet_records"), false, soundShownAtStart);
        GiveGreetingInReadersLanguage(lobby);
    };
}

}  // namespace gh
