/*
 * Takes an awakening from the catch to its payout. A catch arrives at StartAction, which first
 * ends what is still running, then either builds a show for Play to wait on or goes straight to
 * EndAction. An awakening counts as running while current_ holds it: StartAction fills it,
 * EndAction empties it, and IsEnd tells the rest of the game. A change of boss cuts a show short
 * through ResetAnimCtrl, which still goes through the same ending.
 */
#include "games/fish/awakening/AwakenKingAnimManager.h"

#include "base/Log.h"
#include "core/Stores.h"
#include "games/fish/FishGame.h"
#include "games/fish/awakening/AwakenKingAnimCtrl.h"
#include "games/fish/seats/BetPlaneController.h"

namespace gh::fish {
namespace {

using enum EFishType;

AwakenKingAnimCtrl& AddShow(Node& stage, EFishType king) {
    switch (king) {
        case King_Crocodile: return AddCrocodileShow(stage);
        case King_SpiderCrab: return AddSpiderCrabShow(stage);
        case King_DragonTurtle: return AddDragonTurtleShow(stage);
        case King_FireDragon: return AddFireDragonShow(stage);
        case King_ThunderDragon: return AddThunderDragonShow(stage);
        case King_Mermaid: return AddMermaidShow(stage);
        case King_AnglerFish: return AddAnglerFishShow(stage);
        case King_RedDragon: return AddRedDragonShow(stage);
        case King_Phoenix: return AddPhoenixShow(stage);
        case King_Octopus: return AddOctopusShow(stage);
        case King_RockSkull: return AddRockSkullShow(stage);
        case King_Vampire: return AddVampireShow(stage);
        case King_GhostShip: return AddGhostShipShow(stage);
        case King_IcePhoenix: return AddIcePhoenixShow(stage);
        case King_GoldenSpiderCrab: return AddGoldenSpiderCrabShow(stage);
        case King_Poseidon: return AddPoseidonShow(stage);
        // Any king listed in `kings` needs a case above, since StartAction asks for its show as
        // soon as it is caught with a plan.
        default: throw std::invalid_argument(fmt::format("{} doesn't awaken", king));
    }
}

// What the shown credit has been kept from.
double Payout(const Awakening& awakening) {
    // The win comes from the catch itself, from the plan's award or from the score on the seat's
    // panel, depending on the king. The panel's score is read live, so this has to be called
    // before that score is reset.
    switch (awakening.kingType) {
        case King_Vampire:
        case King_GoldenSpiderCrab: return awakening.win;
        case King_RockSkull:
        case King_GhostShip:
        case King_IcePhoenix: return awakening.plan ? awakening.plan->award : awakening.win;
        case King_Phoenix:
            // A run that starts on the score left over on the panel pays the whole of it, the award counted in.
            if (!Game().edition.awakeningKeepsPowerUpScore) return awakening.plan ? awakening.plan->award : 0;
            [[fallthrough]];
        default: return Game().mBetPlaneController->GetPowerUpScore(awakening.awardPlayer->PlayerSeat);
    }
}

void PlaySceneSong(EFishType king) {
    constexpr int kFirstSkullSong = 7, kVampireSong = 10;
    if (king == King_RockSkull) return MusicMessage::PlayNormalBGM(Random::Range(kFirstSkullSong, kVampireSong));
    if (king == King_Vampire) return MusicMessage::PlayNormalBGM(kVampireSong);
    MusicMessage::PlayRandomSceneSong();
}

}  // namespace

AwakenKingAnimManager& AwakenKingAnimManager::AddTo(Node& sea, std::vector<EFishType> kings) {
    auto& manager = AddNode(sea, "AwakenKingAnim").Add<AwakenKingAnimManager>();
    SetSorting(manager, order::kEffects);
    manager.kings = std::move(kings);
    Game().onAwakenKing.Subscribe(manager, &AwakenKingAnimManager::StartAction);
    Game().onBossChange.Subscribe(manager, [&manager] { manager.ResetAnimCtrl(); });
    // This callback and the next hold the manager by reference, so it has to live for as long as
    // the game calls them.
    Game().isShowing.push_back([&manager] { return !manager.IsEnd(); });
    Game().titleAreas.push_back([&manager](std::vector<Rect>& areas) {
        // A show that leaves its weather can outlive its ending, so IsEnd is asked as well: its
        // titles no longer hold labels off.
        if (!manager.IsEnd() && manager.show_) manager.show_->AddTitleAreas(areas);
    });
    return manager;
}

void AwakenKingAnimManager::StartAction(const Awakening& awakening) {
    // The awakening before this one has to be settled while current_ still holds it; overwritten
    // first, it would never be reported or paid.
    ResetAnimCtrl();
    current_ = awakening;
    if (!Game().edition.awakeningKeepsPowerUpScore) {
        Game().mBetPlaneController->PowerUpScoreReset(awakening.awardPlayer->PlayerSeat);
    }
    const bool hasShow = std::ranges::find(kings, awakening.kingType) != kings.end();
    // With no show to play, nothing has started that the ending would close: the song plays on.
    if (!hasShow) {
        LogWarning("無此{}AwakenKingAnim", FishTypeTransSceneType(awakening.kingType));
        return EndAction(false);
    }
    // A king without a plan has nothing to play, but its ending still runs, so the win is reported
    // and credited at once.
    if (!awakening.plan) return EndAction();

    Game().IsBossAnim = true;
    curObj = AddNode(*this, EnumName(awakening.kingType) + "Awakening");
    AwakenKingAnimCtrl& show = AddShow(*curObj, awakening.kingType);
    show_ = show;
    show.Init(awakening);
    show.StartRoutine(Play(show));
}

Routine AwakenKingAnimManager::Play(AwakenKingAnimCtrl& show) {
    co_await show.StartAnimE();
    EndAction(true, !show.LeavesTitleOpen());
    // Weather that is left keeps its node in curObj, where the next ResetAnimCtrl finds and
    // removes it.
    if (!show.LeavesWeather()) curObj->Destroy();
}

void AwakenKingAnimManager::ResetAnimCtrl() {
    if (curObj) {
        curObj->SetActive(false);
        curObj->Destroy();
    }
    // After a show that played out, current_ is already empty, and only its leftover node is
    // cleared. This test keeps such an awakening from being paid twice.
    if (current_) EndAction();
}

void AwakenKingAnimManager::EndAction(bool changesSong, bool closesTitles) {
    // current_ must hold an awakening here. It is emptied before anything else, so IsEnd is
    // already true for whatever the calls below set off.
    const Awakening ended = *std::exchange(current_, std::nullopt);
    PlayerController& seat = *ended.awardPlayer;
    if (changesSong) PlaySceneSong(ended.kingType);
    // The song and the panel change for any seat's awakening, but only the main seat's is reported
    // and credited.
    if (seat.IsMain()) {
        GameInfoManager::SendSFOk(WeaponOfKing(ended.kingType), ended.kingType);
        MainUser().AddArtCredit(Payout(ended));
    }
    Game().IsBossAnim = false;
    // This has to stay below the payout, which for many kings is the very score that is cleared
    // here.
    Game().mBetPlaneController->PowerUpScoreReset(seat.PlayerSeat);
    Game().mBetPlaneController->PowerUpScoreFrameControl(seat.PlayerSeat, false);
    if (closesTitles) TitlesOf(seat).AwakenKingTitleCtrl(false);
}

}  // namespace gh::fish
