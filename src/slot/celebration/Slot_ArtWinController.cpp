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

enum class Coins { None, Fountain, Rain };

struct Tier {
    const char* word;
    const char* emblem;
    Color light;
    Coins coins;
    int fireWorks;
};

// From YouWin_Golden on.
constexpr std::array<Tier, 4> kTiers{{
    {"Win_Golden", "Win_GoldenEmblem", Rgb(0xFFC83C, 0.5f), Coins::Fountain, 0},
    {"Win_Big", "Win_BigEmblem", Rgb(0x48A8FF, 0.55f), Coins::None, 10},
    {"Win_Mega", "Win_MegaEmblem", Rgb(0xC860FF, 0.6f), Coins::Rain, 10},
    {"Win_Super", "Win_SuperEmblem", Rgb(0xFF6A38, 0.7f), Coins::Rain, 20},
}};
constexpr double kCountTime = 1.5;
constexpr int kEffectsOrder = kBetBarOrder - 2;
constexpr int kWordsOrder = kBetBarOrder - 1;

}  // namespace

Slot_ArtWinController& Slot_ArtWinController::AddTo(Node& scene) {
    auto& show = AddCanvas(scene, "BingoAwardShow", SortingLayer::UI, kEffectsOrder).Add<Slot_ArtWinController>();
    show.Build();
    return show;
}

void Slot_ArtWinController::Build() {
    show_ = Hidden(AddNode(GetNode(), "Celebration").Stretch());
    AddShade(show_, "Shade", {0.02f, 0, 0.06f, 0.8f}).blocksPointer = false;
    stage_ = AddNode(show_, "Stage");
    rays_ = AddTurningRays(*stage_, {0, 30}, 1200);
    fireWorks_ = AddNode(show_, "FireWorkBox").Add<FireWorkBox>();
    coinFountain_ = AddCoinFountain(*stage_, {0, -330}).GetNode();
    coinRain_ = AddCoinRain(*show_).GetNode();
    Node& front = AddNode(stage_, "Front");
    SetSorting(front, kWordsOrder);

    emblem_ = AddImage(front, "Emblem", "Win_GoldenEmblem", {0, 150});
    emblem_->GetNode().Add<Animator>(Clip("Float", 2).Looping().Bob({0, 8}).Sway(4));
    word_ = AddImage(front, "Word", "Win_Golden", {0, -8});
    word_->GetNode()
        .Add<Animator>()
        .Add(Clip("Horizontal", 0.5).Pop())
        .Add(Clip("Ultra", 0.8).During(0, 0.35).Zoom(3, 1).FadeIn().During(0.35, 0.8).Shake(16))
        .Add(Clip("Beat", 0.9).Looping().Pulse(0.06f))
        .Then("Horizontal", "Beat")
        .Then("Ultra", "Beat");
    Image& plate = AddImage(front, "MoneyPlate", "Win_Plate", {0, -156}, {560, 112});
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

    const Tier& tier = kTiers.at(ToInt(kind) - ToInt(WinKind::YouWin_Golden));
    word_->SetSprite(tier.word);
    emblem_->SetSprite(tier.emblem);
    rays_->color = tier.light;
    coinFountain_->SetActive(tier.coins == Coins::Fountain);
    coinRain_->SetActive(tier.coins == Coins::Rain);
    fireWorks_->MaxSize_FireWork = tier.fireWorks;
    if (tier.coins != Coins::None) MainSoundController::PlayMoneySound();
}

void Slot_ArtWinController::CountUp(double win) {
    Tweens::Kill(*this);
    money_->GetNode().Parent()->SetActive(win != 0);
    money_->SetText(ScoreText(0));
    Tweens::Value(*this, 0, win, kCountTime, [this](double shown) { money_->SetText(ScoreText(shown)); });
}

void Slot_ArtWinController::OnFrame() {
    if (IsOpen) VerticalSetting();
}

void Slot_ArtWinController::VerticalSetting() {
    const bool upright = Screen::IsPortrait();
    stage_->position.y = upright ? -92 : 0;
    fireWorks_->reach.x = upright ? 350 : 700;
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
