/*
 * Runs the floating button: its small and large faces, the menu that opens the panel's tabs, the
 * energy ring, and the red envelope. Build creates the pieces and then subscribes to the game,
 * system, scene and socket events that drive them. Placement events end in a resting position,
 * DraglocalPosition, from which ChangeSize derives what is on screen. A tap either asks for a
 * waiting envelope or toggles the menu. The envelope's request and its reply meet through refused_
 * and the state held by Round().
 */
#include "player/floating/DragControl.h"

#include <algorithm>

#include "core/EnergyBar.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "net/SocketController.h"
#include "player/ChangePageController.h"
#include "player/floating/ButtonPlaces.h"

namespace gh {
namespace {

constexpr Vec2 kSize{96, 96};
constexpr float kSmallScale = 0.5f;
constexpr Vec2 kPullWhenLarge{0.93f, 0.87f};
constexpr Vec2 kDragMargins = kSize * Vec2(0.5f, 1.5f);
constexpr float kMenuStep = 81;
constexpr float kShrinkButtonOffset = 66;
constexpr float kGainOffset = 190;
constexpr int kEnergyPerBar = 100;
constexpr std::array kScenesWithoutButton{kErrorScene, kLoadingScene, kHallScene, kSlotLobbyScene, kArcadeLobbyScene};

// A picture and an amount that float up beside the button, and hide again.
Text& AddGain(Node& button, std::string_view name, std::string_view picture, float y) {
    constexpr double kSeconds = 2.4;
    Node& gain = Hidden(AddImage(button, name, "Hall_Purse", {0, y}, {260, 84})).GetNode();
    AddImage(gain, "Picture", picture, {-86, 0}, {68, 68});
    Clip rise("Show", kSeconds);
    rise.During(0, 0.3).Pop().During(0, kSeconds).Slide({}, {0, 50}).During(kSeconds - 0.4, kSeconds).FadeOut();
    // The node switches itself off at the end of the clip, ready for the next gain.
    gain.Add<Animator>(rise.Call(kSeconds, [&gain] { gain.SetActive(false); }));
    // ShowGain reaches the gain's node as this text's parent, so the text has to stay its direct
    // child.
    return AddText(gain, fmt::format("{}Text", name), "", {34, 0}, {160, 70}, look::kGoldValue.Sized(56));
}

void ShowGain(Text& text, const std::string& amount, float inward) {
    Node& gain = *text.GetNode().Parent();
    // Switched off and on again, so that a gain still floating starts over with the new amount.
    gain.SetActive(false);
    gain.position.x = inward * kGainOffset;
    text.SetText(amount);
    gain.SetActive(true);
}

}  // namespace

// The ring shows the progress within the current bar: 250 gives 50 / 100 = 0.5, and exactly 100
// gives 0. The cast keeps the division from being done in integers.
float EnergyFill(int energy) {
    return static_cast<float>(energy % kEnergyPerBar) / kEnergyPerBar;
}

void DragControl::Build(Node& icon) {
    auto& button = AddNode(icon, "浮動按鈕", {}, kSize).Add<DragControl>();
    button.BuildMenu();
    button.BuildFaces();
    button.BuildEffects();
    // Comes last, because the handlers use the nodes made by the steps before it.
    button.Listen();
}

void DragControl::BuildFaces() {
    BigIcon = AddImage(*this, "BigIcon", "Player_Float", {}, kSize).GetNode();
    SmallIcon = AddImage(*this, "SmallIcon", "Player_FloatSmall", {}, kSize).GetNode();
    BigIcon->SetActive(false);
    能量條 = AddImage(*this, "EnergyBar", "Player_EnergyRing", {}, kSize);
    能量條->fill = Fill::Clockwise;
    能量條->fillAmount = 0;
    Button& shrink = look::AddIconButton(*this, "FloatingCloseButton", "Icon_Minus", {}, 40);
    shrink.onClick.Subscribe(*this, [this] { ChangeSize(false); });
    ShowAreaIcon = shrink.GetNode();
}

void DragControl::BuildMenu() {
    // The position of a name is both the tab number passed to the panel and the index in FuncBtns
    // and in the offered array, so reordering the names changes which page a button opens.
    constexpr std::array kNames{"CheckIn", "Quests", "Lottery", "Member"};
    Reward = Hidden(AddNode(*this, "Reward"));
    Reward->Add<Animator>(Clip("Show", 0.15).FadeIn());
    for (int tab = 0; tab < std::ssize(kNames); ++tab) {
        Button& button = look::AddIconButton(Reward, fmt::format("Floating{}Button", kNames[tab]),
                                             fmt::format("Hall_{}", kNames[tab]), {}, 78, look::Tone::Purple);
        button.onClick.Subscribe(*this, [this, tab] { ChangeRewardPage(tab); });
        FuncBtns[tab] = button.GetNode();
    }
}

void DragControl::BuildEffects() {
    Node& envelope = Hidden(AddImage(*this, "GameRedEnvelope", "Player_RedEnvelope", {}, {136, 136})).GetNode();
    // The two looping clips are picked by name: this one while an envelope waits, the other while
    // it is being opened.
    envelope_ = envelope.Add<Animator>(Clip("有紅包", 1).Looping().Sway(12).Pulse());
    envelope_->Add(Clip("紅包開啟", 0.4).Looping().Shake(8));
    RedEnvelopeValueText = AddGain(GetNode(), "RedEnvelopeValue", "Coin", 0);
    星星數量_取得 = AddGain(GetNode(), "StarGain", "Player_Star", 96);
}

void DragControl::Listen() {
    EnergyBar::Get().RoundStored.Subscribe(*this, &DragControl::更新能量條內容);
    EnergyBar::Get().Moved.Subscribe(*this, [this](Vec3 place) { ChangePostion(place); });
    EnergyBar::Get().Anchored.Subscribe(*this, [this](Vec2 anchor, Vec3 place) { ChangeAnchorPostion(anchor, place); });
    EnergyBar::Get().GameAttached.Subscribe(*this, [this] {
        關閉紅包();
        更新能量();
    });
    Sys().OnCloseRedEnvelope.Subscribe(*this, &DragControl::關閉紅包);
    Sys().OnToolB.Subscribe(*this, &DragControl::ResetSizePostion);
    Sys().OnAspectRatioChange.Subscribe(*this, &DragControl::ResetSizePostion);
    Scenes::Loaded().Subscribe(*this, &DragControl::ResetSizePostion);
    SocketController::Get().GetGameRedEnvelopeCompleted.Subscribe(*this,
                                                                  &DragControl::GetGameRedEnvelopeCompletedHandler);
}

// --- Energy, stars and the red envelope ---

void DragControl::energyReset() {
    // Taking over the current count first leaves no difference for the update to announce as a
    // gain.
    之前星星數量 = MainUser().Star;
    更新能量();
}

void DragControl::更新能量條內容() {
    更新能量();
    更新紅包();
}

void DragControl::更新能量() {
    // Stores the new count as it fetches the old one, so a repeated call announces nothing. Going
    // from 12 to 15 stars plays the sound and shows "*3".
    const int before = std::exchange(之前星星數量, MainUser().Star);
    能量條->fillAmount = EnergyFill(MainUser().Energy);
    // A remembered count of -1 means there is nothing to compare with yet, so the first update is
    // silent.
    if (before == -1 || before >= MainUser().Star) return;
    // Heard in the hall too, where the button is hidden.
    HallAudio().PlaySound(Sound::Star);
    if (IsRunning()) ShowGain(*星星數量_取得, fmt::format("*{}", MainUser().Star - before), Inward());
}

void DragControl::更新紅包() {
    envelope_->SetActive(Round().GameRedEnvelopeActor);
}

void DragControl::關閉紅包() {
    opening_.Stop();
    // Has to precede the update below, which shows or hides the envelope by the round's state.
    Round().GetGameRedEnvelopeEnd();
    更新紅包();
}

Routine DragControl::傳送指令() {
    // A refusal left from the previous attempt would end the wait below at once.
    refused_ = false;
    Round().GetGameRedEnvelope(MainUser().UniquelID);
    envelope_->Play("紅包開啟");
    HallAudio().PlaySound(Sound::SmallEnvelope);
    // Without an answer it goes on opening until the player leaves; a refusal lets a tap ask again.
    co_await Until([this] { return refused_ || Round().GetGameRedEnvelopeDone; });
    // Reached after a refusal; on success the reply handler stops this routine through 關閉紅包.
    envelope_->Play("有紅包");
}

void DragControl::GetGameRedEnvelopeCompletedHandler(const GameData& reply) {
    refused_ = reply.errorCode != ErrorCode::Ok || !reply.userData;
    if (refused_) return;
    const double amount = reply.userData->GameRedEnvelope;
    MainUser().SetCurCredit(reply.userData->Balnce);
    MainUser().AddArtCredit(amount);
    Round().GetGameRedEnvelopeDone = true;
    LogInfo("已開啟紅包: {}", amount);
    if (IsRunning()) ShowGain(*RedEnvelopeValueText, RewardText(amount), Inward());
    關閉紅包();
}

// --- The pointer and the menu ---

void DragControl::OnPress(const PointerEvent&) {
    Reward->SetActive(false);
    // A press counts as a tap until a drag event clears this.
    拖曳判斷 = true;
}

void DragControl::OnDrag(const PointerEvent& event) {
    // On a 1920 by 1080 screen the margins of 48 and 144 leave a reach of 912 and 396 from the
    // centre. Each axis is tested by itself, so a pointer beyond the limit on one still moves the
    // button along the other.
    const Vec2 reach = Screen::Size() / 2 - kDragMargins;
    // The menu that the press hid still counts as open: the next tap closes it.
    拖曳判斷 = false;
    if (std::abs(event.position.x) <= reach.x) GetNode().position.x = event.position.x;
    if (std::abs(event.position.y) <= reach.y) GetNode().position.y = event.position.y;
}

void DragControl::OnRelease(const PointerEvent&) {
    if (拖曳判斷) 浮動按鈕();
}

void DragControl::浮動按鈕() {
    // A waiting envelope goes before the menu. While its request is running, a tap works the menu
    // instead, so no second request is sent.
    if (envelope_->IsRunning() && !opening_.IsRunning()) {
        opening_ = StartRoutine(傳送指令());
    } else {
        // ChangeSize ends by closing the menu, so Show is false afterwards and the next line opens
        // it: one tap on the small button both enlarges it and shows the menu.
        if (Small) ChangeSize(true);
        ShowRewardicon(!Show);
    }
    更新能量條內容();
}

void DragControl::ShowRewardicon(bool show) {
    Show = show;
    Reward->SetActive(show);
    float distance = kSize.x;
    for (const Ref<Node>& button : FuncBtns) {
        button->position.x = Inward() * distance;
        // Hidden tabs leave no gap: with all four offered the distances are 96, 177, 258 and 339,
        // and without the second the third moves up to 177. ActiveSelf is asked because the menu
        // around the buttons may itself be hidden at this moment.
        if (button->ActiveSelf()) distance += kMenuStep;
    }
}

void DragControl::FuncBtnsActiveCtrl(const std::array<int, 4>& offered) {
    // The remaining buttons close up the next time ShowRewardicon runs.
    for (std::size_t tab = 0; tab < offered.size(); ++tab) FuncBtns[tab]->SetActive(offered[tab] != 0);
}

void DragControl::ChangeRewardPage(int tab) {
    ChangePageController::Instance()->OpneMyPlayerData(tab);
    ShowRewardicon(false);
}

// --- Size and place ---

void DragControl::ResetSizePostion() {
    const std::string& scene = Scenes::CurrentName();
    // An empty scene name counts as a scene without the button.
    const bool shown = !scene.empty() && std::ranges::count(kScenesWithoutButton, scene) == 0;
    Sys().RewardIcon(shown);
    Canvas& canvas = Sys().Icon->Get<Canvas>();
    const ButtonSorting sorting =
        FloatingButtonSorting(scene, {canvas.layer.value_or(SortingLayer::Sys), canvas.order});
    canvas.layer = sorting.layer;
    canvas.order = sorting.order;
    // Comes after the sorting is written, because the hall, lobby and loading scenes, which hide
    // the button, are the ones that put its layer back.
    if (!shown) return;

    const EnergyBar& game = EnergyBar::Get();
    const Vec3 wanted = Screen::IsPortrait() ? game.anchorPortrait : game.anchorLandscape;
    // A game manager that names no place gets a corner, not the middle of its field.
    const Vec2 fallback = wanted == Vec3() ? Screen::Size() * Vec2(0.5f, -0.5f) : wanted.XY();
    // The table goes before the anchor that the game set.
    ChangePostion(FloatingButtonPlace(scene).value_or(fallback));
}

// It rests exactly there, whatever comes up under it, until it is placed again or dragged.
void DragControl::ChangeAnchorPostion(Vec2 anchor, Vec3 pos) {
    DraglocalPosition = Rect::Around({}, Screen::Size()).At(anchor) + pos.XY();
    ChangeSize(false);
}

void DragControl::ChangeSize(bool large) {
    Small = !large;
    // The large button is pulled towards the centre: a rest at {600, -250} shows it at {558,
    // -217.5}. The resting position itself isn't changed, so shrinking returns it exactly there.
    GetNode().position = large ? DraglocalPosition * kPullWhenLarge : DraglocalPosition;
    GetNode().SetScale(large ? 1 : kSmallScale);
    BigIcon->SetActive(large);
    SmallIcon->SetActive(!large);
    ShowAreaIcon->SetActive(large);
    // Puts the shrink button on the side facing the middle of the screen: a rest at y = -250 gives
    // +66, and one at 0 or above gives -66.
    ShowAreaIcon->position.y = DraglocalPosition.y < 0 ? kShrinkButtonOffset : -kShrinkButtonOffset;
    // Also lays the menu out again, since Inward() may differ at the new place.
    ShowRewardicon(false);
}

}  // namespace gh
