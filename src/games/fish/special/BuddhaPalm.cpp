/*
 * Builds the palm's button and plays the strikes of every seat. The game's events drive it: an
 * energy report goes to SetEnergy, a grant sets CanAttack, a fired palm starts Attack for its
 * seat, and a win is added to that seat's entry in wins_. The player's own strike begins in
 * BuddhaPalmAttack, by a tap or at the end of CountDown. All strikes run through Attack, where the
 * player's own also reports its hits, sends its end and adds the credit.
 */
#include "games/fish/special/BuddhaPalm.h"

#include "core/Stores.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/titles/AwardTitleManager.h"

namespace gh::fish {
namespace {

constexpr int kCountDownSeconds = 10;
// Shared by the clip and by Attack, so that the picture reaches its full size just as the hits are
// sent and the blast goes off.
constexpr double kLandsAt = 1.2;
constexpr Vec2 kStrikeArea{1100, 760};
constexpr double kFlashTime = 0.1;
constexpr std::array<std::string_view, 3> kPalmSprites{"Show_Palm_Idle", "Show_Palm", "Show_Palm_Flash"};

Node& AddPalmEffect() {
    Node& effect = AddNode(Game().sea, "BuddhaPalmVFX");
    SetSorting(effect, order::kEffects);
    Node& circle = AddLight(effect, "Show_MagicCircle", {}, {760, 760}, kWhite).GetNode();
    Node& aura = AddAura(effect, {}, 1300, kGoldTheme.light);
    Node& palm = AddPicture(effect, "Show_Palm", {}, 700).GetNode();
    Clip clip("BuddhaPalm", 3.2);
    clip.On(circle).Spin().During(0, 0.6).Pop().On(aura).During(0.6, kLandsAt).Pop();
    clip.On(palm).During(0, kLandsAt).Zoom(3.2f, 1, Ease::InQuart).During(0, 0.7).FadeIn();
    // The fade ends with the clip at 3.2 seconds, well before Attack destroys the node.
    effect.Add<Animator>(clip.On(effect).During(2.2, 3.2).FadeOut());
    return effect;
}

}  // namespace

BuddhaPalmControl& BuddhaPalmControl::AddTo(Node& parent, Vec2 at) {
    Node& root = AddNode(parent, "BuddhaPalm", at);
    auto& control = root.Add<BuddhaPalmControl>();
    AddButton(root, "PalmButton", "Show_Disc", {}, {104, 104})
        .onClick.Subscribe(control, &BuddhaPalmControl::BuddhaPalmAttack);
    control.Energy = AddImage(root, "PalmEnergy", "Show_Gauge", {}, {96, 96});
    control.Energy->fill = Fill::Clockwise;
    control.Energy->fillAmount = 0;
    control.Palm = AddImage(root, "PalmImage", kPalmSprites[0], {}, {72, 0});
    control.SparkRoot = Hidden(AddNode(root, "SparkRoot"));
    AddLight(control.SparkRoot, "Spark", {0, 42}, {56, 56}, kWhite);
    control.CountDownText = Hidden(AddNumber(root, "PalmCountDown", "", {}, 58));
    AddNumberPlate(root, "PalmBet", Score(Round().JpGamePoint), {0, -58}, {92, 30});
    // Shows the gauge as it stands on entry. An energy of 0 equals the initial curPercent and so
    // changes nothing.
    control.SetEnergy(Round().JpBonusPoint);

    FishGame& game = Game();
    game.onPalmEnergy.Subscribe(control, &BuddhaPalmControl::SetEnergy);
    game.onPalmGranted.Subscribe(control, [&control] { control.CanAttack = true; });
    game.onPalmFired.Subscribe(control,
                               [&control](PlayerController& seat) { control.StartRoutine(control.Attack(seat)); });
    // PlayerSeat counts from 1, so seat 1 adds to wins_[0].
    game.onPalmWin.Subscribe(
        control, [&control](PlayerController& seat, double win) { control.wins_.at(seat.PlayerSeat - 1) += win; });
    // Holds from the grant until the last running strike, of whichever seat, has ended.
    game.isShowing.push_back([&control] { return control.CanAttack || control.strikes_ > 0; });
    return control;
}

void BuddhaPalmControl::SetEnergy(double energyPercent) {
    // The new value is stored before the branches, so each report is compared with the one just
    // before it. Going from 0.4 to 0.6 fills the gauge to 0.6 and turns the spark to -216 degrees.
    // Once the palm is allowed, a differing report is only stored, and a repeated one starts the
    // countdown.
    const bool changed = std::exchange(curPercent, energyPercent) != energyPercent;
    if (changed && !CanAttack) {
        Energy->fillAmount = std::clamp(static_cast<float>(energyPercent), 0.f, 1.f);
        SparkRoot->rotation.z = Energy->fillAmount * -360;
        Flash();
    } else if (!changed && CanAttack && !IsAttack && !countDown_.IsRunning()) {
        Flash();
        MusicMessage::BuddhaPalm_Full();
        countDown_ = StartRoutine(CountDown());
    }
}

void BuddhaPalmControl::Flash() {
    SparkRoot->SetActive(true);
    ShowPalm(PalmLook::Flash);
    // The look is chosen when the flash ends, so a grant that arrives during it already shows as
    // Ready.
    After(kFlashTime, [this] {
        SparkRoot->SetActive(false);
        ShowPalm(CanAttack ? PalmLook::Ready : PalmLook::Idle);
    });
}

void BuddhaPalmControl::ShowPalm(PalmLook look) {
    Palm->SetSprite(kPalmSprites.at(static_cast<size_t>(look)));
}

Routine BuddhaPalmControl::CountDown() {
    CountDownText->SetActive(true);
    // Shows 10 down to 1 and sounds from 9 on, so the strike comes after ten full seconds.
    for (int left = kCountDownSeconds; left > 0; --left) {
        CountDownText->SetText(std::to_string(left));
        if (left < kCountDownSeconds) MusicMessage::BuddhaPalm_Count();
        co_await Seconds(1);
    }
    BuddhaPalmAttack();
}

// A palm fired by a tap leaves its countdown running, hidden but still ticking aloud, until the gauge has drained.
void BuddhaPalmControl::BuddhaPalmAttack() {
    // The tap and the countdown both end here. Whichever comes second finds IsAttack set and does
    // nothing.
    if (!CanAttack || IsAttack) return;
    IsAttack = true;
    ShowPalm(PalmLook::Idle);
    CountDownText->SetActive(false);
    StartRoutine(Attack(*Game().MainPlayer));
    // Both flags stay set for the 0.8 seconds of the drain, which keeps SetEnergy from starting
    // another countdown meanwhile.
    Tweens::Fill(*Energy, 0, 0.8).OnComplete([this] {
        countDown_.Stop();
        CanAttack = IsAttack = false;
    });
}

Routine BuddhaPalmControl::Attack(PlayerController& seat) {
    const bool isOwn = seat.IsMain();
    // A reference, so wins that arrive while the routine waits are in the sum by the time it is
    // shown and credited.
    double& win = wins_.at(seat.PlayerSeat - 1);
    ++strikes_;
    if (isOwn) {
        MusicMessage::BuddhaPalm_Use();
        co_await Seconds(3);
    }
    // Tested again after each wait, because the node may be gone by then. The messages and the
    // title go on without it.
    const Ref<Node> effect = AddPalmEffect();
    TitleCard& title = *TitlesOf(seat).buddhaPalmTitle;
    title.Dress("Show_Palm", "Name_BuddhaPalm", kGoldTheme.light);
    title.Open(1);
    co_await Seconds(kLandsAt);

    if (isOwn) {
        const std::vector<Fish*> struck =
            effect ? effect->Add<ColliderAreaCheck>(kStrikeArea).CheckFishInArea(BuddhaPalmRange)
                   : std::vector<Fish*>{};
        GameInfoManager::SendGunAction({.action = CommandType::Fire, .gun = WeaponType::BuddhaPalm});
        GameInfoManager::SendHitFishsAction(WeaponType::BuddhaPalm, struck, bet);
    }
    if (effect) Blast(*effect, {}, 1500, kGoldTheme);
    MusicMessage::BuddhaPalm_Attack();
    MusicMessage::BossCoinJump();
    co_await Seconds(2);
    title.OpenWinText("w " + Score(win));
    co_await Seconds(2.2);
    title.Close();
    co_await Seconds(1);

    if (isOwn) {
        GameInfoManager::SendSFOk(WeaponType::BuddhaPalm, EFishType::None);
        MainUser().AddArtCredit(win);
    }
    if (effect) effect->Destroy();
    // Cleared after its last use, so that the seat's next strike counts from zero.
    win = 0;
    --strikes_;
}

}  // namespace gh::fish
