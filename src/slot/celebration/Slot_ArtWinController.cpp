#include "slot/celebration/Slot_ArtWinController.h"

#include <array>

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "slot/celebration/Effects.h"
#include "slot/panel/BetPanels.h"

namespace gh {
namespace {

using Coins = CelebrationCoins;

struct Title {
    const char* word;
    const char* emblem;
    Color light;
};

// From YouWin_Golden on.
constexpr std::array<Title, 4> kTitles{{
    {"Win_Golden", "Win_GoldenEmblem", Rgb(0xFFC83C, 0.5f)},
    {"Win_Big", "Win_BigEmblem", Rgb(0x48A8FF, 0.55f)},
    {"Win_Mega", "Win_MegaEmblem", Rgb(0xC860FF, 0.6f)},
    {"Win_Super", "Win_SuperEmblem", Rgb(0xFF6A38, 0.7f)},
}};
constexpr double kCountTime = 1.5;
constexpr int kEffectsOrder = kBetBarOrder - 2;
constexpr int kWordsOrder = kBetBarOrder - 1;
// The whole show stands this much lower on an upright screen.
constexpr float kUprightDrop = 92;
// The word's height from the middle of the screen on a wide screen.
constexpr float kWordY = -8;
// How far to either side of the middle a firework may burst, on a wide and on an upright screen.
constexpr float kFireWorkReach = 700;
constexpr float kFireWorkReachUpright = 350;

// On an upright screen the fountain throws smaller coins, from a narrower mouth, in a steeper cone: its coins are
// two-thirds of their wide size, its cone 17 degrees to either side of up where the wide one has 20, and its mouth
// 0.85 wide where the wide one has 3.
constexpr float kUprightCoinSize = 1 / 1.5f;
constexpr float kUprightCone = 17.0f / 20.0f;
constexpr float kUprightMouth = 0.85f / 3.0f;

ParticleStyle UprightFountain(ParticleStyle style) {
    constexpr float kUp = 90;
    style.size = {style.size.low * kUprightCoinSize, style.size.high * kUprightCoinSize};
    style.direction = {kUp + (style.direction.low - kUp) * kUprightCone,
                       kUp + (style.direction.high - kUp) * kUprightCone};
    style.area.x *= kUprightMouth;
    return style;
}

}  // namespace

Slot_ArtWinController& Slot_ArtWinController::AddTo(Node& scene, const CelebrationLook& look) {
    auto& show = AddCanvas(scene, "BingoAwardShow", SortingLayer::UI, kEffectsOrder).Add<Slot_ArtWinController>();
    show.look_ = look;
    show.Build();
    return show;
}

void Slot_ArtWinController::Build() {
    show_ = Hidden(AddNode(GetNode(), "Celebration").Stretch());
    if (look_.shade) AddShade(show_, "Shade", {0.02f, 0, 0.06f, 0.8f}).blocksPointer = false;
    stage_ = AddNode(show_, "Stage");
    rays_ = AddTurningRays(*stage_, {0, 30}, 1200);
    rays_->SetActive(look_.tierTitle);
    fireWorks_ = AddNode(show_, "FireWorkBox").Add<FireWorkBox>();
    fireWorks_->lifetime = look_.fireWorkLife;
    fireWorks_->reach.x = kFireWorkReach;
    fireWorks_->uprightReach = kFireWorkReachUpright;
    Particles& fountain = AddCoinFountain(*show_, look_.fountainAt);
    wideFountain_ = fountain.style;
    coinFountain_ = fountain.GetNode();
    coinRain_ = (look_.rainAt ? AddCoinRain(*show_, *look_.rainAt) : AddCoinRain(*show_)).GetNode();
    Node& front = AddNode(stage_, "Front");
    SetSorting(front, kWordsOrder);

    emblem_ = AddImage(front, "Emblem", "Win_GoldenEmblem", {0, 150});
    emblem_->GetNode().SetActive(look_.tierTitle && look_.emblem);
    emblem_->GetNode().Add<Animator>(Clip("Float", 2).Looping().Bob({0, 8}).Sway(4));
    word_ = AddImage(front, "Word", "Win_Golden", {0, kWordY});
    word_->GetNode().SetActive(look_.tierTitle);
    word_->GetNode()
        .Add<Animator>()
        .Add(Clip("Horizontal", 0.5).Pop())
        .Add(Clip("Ultra", 0.8).During(0, 0.35).Zoom(3, 1).FadeIn().During(0.35, 0.8).Shake(16))
        .Add(Clip("Beat", 0.9).Looping().Pulse(0.06f))
        .Then("Horizontal", "Beat")
        .Then("Ultra", "Beat");
    Image& plate = AddImage(front, "MoneyPlate", "Win_Plate", look_.moneyAt, {560, 112});
    plate.GetNode().SetScale(look_.moneyScale);
    plate_ = plate.GetNode();
    money_ = AddText(plate, "BigWinText", "", {}, {480, 96}, look::kGoldValue.Sized(76));
}

void Slot_ArtWinController::PlayAward(WinKind kind, double win, bool ultra) {
    if (kind == WinKind::YouWin_Silver) return;
    _WinKind = kind;
    IsOpen = true;
    VerticalSetting();
    show_->SetActive(true);
    CountUp(win);
    word_->GetNode().Get<Animator>().Play(ultra ? "Ultra" : "Horizontal");
    if (kind == WinKind::None) return;

    const int index = ToInt(kind) - ToInt(WinKind::YouWin_Golden);
    const Title& title = kTitles.at(index);
    word_->SetSprite(title.word);
    emblem_->SetSprite(title.emblem);
    rays_->color = title.light;
    const CelebrationTier& tier = look_.tiers.at(index);
    coinFountain_->SetActive(tier.coins == Coins::Fountain || tier.coins == Coins::Both);
    coinRain_->SetActive(tier.coins == Coins::Rain || tier.coins == Coins::Both);
    fireWorks_->MaxSize_FireWork = tier.fireWorks;
    if (tier.moneyLoop) MainSoundController::PlayMoneySound();
    if (tier.jackpotLoop) MainSoundController::PlayJPSound();
}

void Slot_ArtWinController::CountUp(double win) {
    Tweens::Kill(*this);
    money_->GetNode().Parent()->SetActive(win != 0);
    if (!look_.countsUp) return money_->SetText(ScoreText(win));
    money_->SetText(ScoreText(0));
    Tweens::Value(*this, 0, win, kCountTime, [this](double shown) { money_->SetText(ScoreText(shown)); });
}

// A turn of the screen while the show is open moves the word to its height for the new orientation, and the fireworks
// that burst from then on spread as wide as the new screen; the rest keeps the places the show opened with.
void Slot_ArtWinController::OnFrame() {
    if (!IsOpen || !word_->GetNode().ActiveInHierarchy()) return;
    const bool lower = Screen::IsPortrait() && look_.lowerUpright;
    word_->GetNode().position.y = (lower ? -kUprightDrop : 0) + kWordY - stage_->position.y;
}

void Slot_ArtWinController::VerticalSetting() {
    const bool upright = Screen::IsPortrait();
    const bool lower = upright && look_.lowerUpright;
    stage_->position.y = lower ? -kUprightDrop : 0;
    word_->GetNode().position.y = kWordY;
    plate_->position = lower ? look_.moneyAtUpright + Vec2(0, kUprightDrop) : look_.moneyAt;
    coinFountain_->position = upright ? look_.fountainAtUpright : look_.fountainAt;
    coinFountain_->Get<Particles>().style = upright ? UprightFountain(wideFountain_) : wideFountain_;
}

void Slot_ArtWinController::StopShow() {
    IsOpen = false;
    Tweens::Kill(*this);
    show_->SetActive(false);
    MainSoundController::CloseMoneySound();
    MainSoundController::CloseJPSound();
    MainSoundController::CloseFireWorkSound();
}

}  // namespace gh
