#include "games/slots/CanopyCarnival/Draws.h"

#include <numbers>

#include "base/Log.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/slots/CanopyCarnival/Sounds.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotLayers.h"

namespace gh::canopy_carnival {
namespace {

using enum CanopyCarnival_Song;
using enum CanopyCarnival_Sound;

constexpr float kRadius = 182;
constexpr Vec2 kBoardCentre{0, -22};
constexpr Vec2 kButtonAt{480, -70};
constexpr Vec2 kLampSize{112, 112};

constexpr double kIntroMusicAt = 0.3;
constexpr double kDoorAt = 0.9;
constexpr double kAllLampsAt = 1.5;
constexpr double kIntroEnd = 2.6;
constexpr double kPrizeShow = 1.4;
// The lamp lit as the draws begin; the light runs on from where the last draw left it.
constexpr int kFirstLit = 1;
constexpr double kSettlementTime = 8;

Vec2 LampAt(int lamp) {
    const float angle = std::numbers::pi_v<float> * 2 * lamp / kLamps;
    return kBoardCentre + Vec2(std::sin(angle), std::cos(angle)) * kRadius;
}

}  // namespace

int LampOf(int odds) {
    const auto* lamp = std::ranges::find(kBoard, odds);
    if (lamp == std::end(kBoard)) {
        LogError("The bonus board has no lamp of {}", odds);
        return 0;
    }
    return static_cast<int>(lamp - std::begin(kBoard));
}

CanopyCarnival_BonusGameManager& CanopyCarnival_BonusGameManager::AddTo(Node& scene, twin_shape::TwinShapeGame& game) {
    auto& bonus =
        AddCanvas(scene, "BonusGame", SortingLayer::Default, kFeatureOrder).Add<CanopyCarnival_BonusGameManager>();
    bonus.game_ = game;
    Node& root = Hidden(AddNode(bonus, "Canopy").Stretch());
    bonus.root_ = root;
    AddBackdrop(root, "Jungle", "BonusBackdrop");
    AddImage(root, "Title", "BonusTitle", {0, 268}, {380, 72});
    Image& hippo = AddImage(root, "Hippo", "BonusHippo", kBoardCentre, {180, 180});
    hippo.preserveAspect = true;
    hippo.GetNode().Add<Animator>(Clip("Bob", 1.6).Looping().Bob({0, 8}));
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        Node& spot = AddImage(root, fmt::format("Lamp{}", lamp), "Lamp", LampAt(lamp), kLampSize).GetNode();
        Hidden(AddImage(spot, "Halo", "LampLit", {}, kLampSize + Vec2(14, 14)));
        AddText(spot, "Odds", kBoard[lamp] == 0 ? "-" : fmt::format("x{}", kBoard[lamp]), {0, -4}, {120, 50},
                look::kGoldValue.Sized(34));
        Node& prize = Hidden(AddImage(spot, "Prize", "Glow", {}, kLampSize * 1.8f)).GetNode();
        prize.Add<Animator>(Clip("Shine", 0.7).Looping().Pulse(0.2f));
        bonus.lamps_.emplace_back(spot);
    }
    look::AddLabel(root, "TotalCaption", Tr("cc.bonus_win"), {-480, 110}, {240, 40}, look::kLabel);
    bonus.totalScore_ = AddText(root, "TotalScore", "0", {-480, 60}, {260, 60}, look::kGoldValue.Sized(44));
    Button& button = AddButton(root, "DrawButton", "DrawButton", kButtonAt, {150, 150});
    button.onClick.Subscribe(bonus, [&bonus] { bonus.pressed_ = true; });
    button.GetNode().Add<Animator>(Clip("Ready", 0.9).Looping().Pulse(0.06f));
    bonus.button_ = button.GetNode();

    Node& settlement = Hidden(look::AddPanel(root, "Settlement", {0, 20}, {600, 280})).GetNode();
    settlement.Add<Animator>(Clip("Show", 0.4).Pop());
    look::AddLabel(settlement, "Caption", Tr("cc.bonus_total"), {0, 60}, {540, 60}, look::kGoldValue.Sized(44));
    bonus.settlementWin_ = AddText(settlement, "Win", "0", {0, -40}, {540, 90}, look::kGoldValue.Sized(72));
    bonus.settlement_ = settlement;
    return bonus;
}

// Only that lamp, or every lamp.
void CanopyCarnival_BonusGameManager::Light(int lamp, bool all) {
    for (int index = 0; index < kLamps; ++index) {
        lamps_[index]->Child("Halo").SetActive(all || index == lamp);
    }
}

void CanopyCarnival_BonusGameManager::ShowScore() {
    totalScore_->SetText(ScoreText(GetWinCredit_OnlySlot() + MainUser().TotalBet * totalOdds_));
}

Routine CanopyCarnival_BonusGameManager::Play(std::function<void()> introEnded) {
    // Every draw that the server sent; the extra empty draw marks their end.
    std::vector<int> draws = Round().PlayerFightMove;
    draws.push_back(0);
    // The bonus song is asked for over the base game's, which fades out under it; the intro silences what is left.
    GameAudio().PlaySong(BonusGame);
    totalOdds_ = 0;
    ShowScore();
    settlementWin_->SetText("0");
    settlement_->SetActive(false);
    button_->SetActive(false);
    Light(-1);
    root_->SetActive(true);

    co_await Seconds(kIntroMusicAt);
    game_->CloseSongs();
    // The bonus song may still wait for the base game's to fade out: the intro's song takes its place, and the songs
    // asked for after it are not held behind it.
    GameAudio().DropWaitingSong(BonusGame);
    GameAudio().PlaySong(BonusGame_Start);
    co_await Seconds(kDoorAt - kIntroMusicAt);
    GameAudio().PlaySound(RockDoor);
    co_await Seconds(kAllLampsAt - kDoorAt);
    Light(-1, true);
    co_await Seconds(kIntroEnd - kAllLampsAt);
    Light(kFirstLit);
    button_->SetActive(true);
    introEnded();

    for (std::size_t count = 0; count + 1 < draws.size(); ++count) {
        co_await WaitForDraw();
        co_await Draw(draws[count], count + 2 == draws.size());
    }

    button_->SetActive(false);
    settlementWin_->SetText(ScoreText(GetWinCredit_OnlySlot() + MainUser().TotalBet * totalOdds_));
    settlement_->SetActive(true);
    co_await Seconds(kSettlementTime);
    GameAudio().PlaySound(BonusGame_End);
    root_->SetActive(false);
}

Routine CanopyCarnival_BonusGameManager::WaitForDraw() {
    pressed_ = false;
    waiting_ = true;
    co_await twin_shape::WaitForStep(pressed_);
    waiting_ = false;
}

// The light runs to the draw's lamp, and the score takes the draw; a prize other than the empty lamp shines, and an
// empty lamp ends the draw the same way. The button is locked from the tap until the prize has shone.
Routine CanopyCarnival_BonusGameManager::Draw(int odds, bool last) {
    button_->Get<Button>().interactable = false;
    GameAudio().PlaySound(BonusBotton);
    const int lamp = LampOf(odds);
    totalOdds_ += odds;
    chase_.Start(lamp);
    co_await Until([this] {
        if (chase_.Update(Time::Delta())) {
            GameAudio().PlaySound(Bonus01);
            Light(chase_.Lit());
        }
        return !chase_.IsRunning();
    });
    ShowScore();
    game_->ShowBonusProgress(totalOdds_);
    // The settlement doesn't wait for the last prize to shine.
    if (lamp != 0 && last) {
        StartRoutine(ShowPrize(lamp));
    } else if (lamp != 0) {
        co_await ShowPrize(lamp);
    }
    button_->Get<Button>().interactable = true;
}

Routine CanopyCarnival_BonusGameManager::ShowPrize(int lamp) {
    Node& prize = lamps_[lamp]->Child("Prize");
    prize.SetActive(true);
    GameAudio().PlaySound(BonusAward);
    GameAudio().PlaySound(BonusCoin);
    co_await Seconds(kPrizeShow);
    prize.SetActive(false);
}

}  // namespace gh::canopy_carnival
