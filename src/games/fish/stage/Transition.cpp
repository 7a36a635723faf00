#include "games/fish/stage/Transition.h"

#include "base/Strings.h"
#include "core/store/FishGameInfoGlobal.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/stage/Background.h"
#include "games/fish/stage/SceneStates.h"
#include "games/fish/titles/AwardTitleManager.h"
#include "games/fish/weapons/BulletManager.h"
#include "games/fish/weapons/WeaponController.h"

namespace gh::fish {
namespace {

// The room's scene code is the background times this, plus the king.
constexpr int kBackgroundFactor = 100;
constexpr double kFadeTime = 0.5;
constexpr float kTitleTilt = -35, kTitleSwing = 70, kTitleAway = 1600;
// The title flies in from this far off in the sea's own units, so that it is seen only as it arrives.
constexpr Vec2 kTitleStart{-1600 * kUnit, 0};
// A random whole number below this picks the next scene song.
constexpr int kSongChoices = 7;
// A sea whose fish will not all run out is cleared after this long, but never while a special weapon runs. A fish runs
// out at ten times its speed, so that the longest path is left well before.
constexpr float kLongestRunOut = 20;

struct StagePlan {
    SceneType scene = SceneType::None;
    BackgroundType background = BackgroundType::None;

    bool operator==(const StagePlan&) const = default;
};

class TransitionStates : public StateManager {
public:
    void ToResetState() override;

    bool gameFirstStart = true;
    // The fourth field of the last "Start": the octopus's sea turns by it.
    std::optional<int> backgroundInfo;
};

TransitionStates& Machine(StateManager& manager) {
    return static_cast<TransitionStates&>(manager);
}

TransitionalControl& Screen() {
    return *Game().transitionalControl;
}

StagePlan Current() {
    return {Game().mSceneType, Game().mBackgroundType};
}

std::optional<std::string> CommandWord() {
    const auto& text = GameInfoManager::ReciveFishCommond();
    if (!text) return std::nullopt;
    return Split(*text, ',').front();
}

std::optional<SceneCommand> ReadCommand() {
    const auto& text = GameInfoManager::ReciveFishCommond();
    return text ? SceneCommand::Read(*text, Game().edition.numbering) : std::nullopt;
}

// The sea is cleared before the new scene's pool, sea and king come in, and no awakening or title outlives it.
void ChangeStage(const StagePlan& plan) {
    FishGame& game = Game();
    game.fishManager->AllClearFish();
    game.NoteBulletsCleared();
    game.bulletManager->Clear();
    game.mSceneType = plan.scene;
    game.mBackgroundType = plan.background;
    game.fishManager->BossPoolChange(plan.scene);
    game.backgroundManager->BackgroundChange(plan.background);
    game.onBossChange.Raise(plan.scene);
    game.octopusRootTransCtrl->Reset();
    for (const Ref<PlayerController>& seat : game.Players) {
        if (const auto titles = seat->awardTitleControler.As<AwardTitleManager>()) titles->AwakenKingTitleCtrl(false);
    }
}

void AllPlayerWeaponReset() {
    for (const Ref<PlayerController>& seat : Game().Players) seat->weaponController->ChangeStageReset();
}

// The weapons that the stage change hides, whose steps stand still until the next scene. The bomb plays on: its crab
// spins till the bomb has ended, and the sea must empty.
bool StandsStillInTheChange(const WeaponController& gun) {
    using enum WeaponType;
    const WeaponType type = gun.currentWeaponType;
    return gun.currentWeapon && (type == RainbowGun || type == Drill || type == Wheel);
}

void HoldTheHiddenWeapons(bool hold) {
    for (const Ref<PlayerController>& seat : Game().Players) {
        WeaponController& gun = *seat->weaponController;
        if (!hold && gun.currentWeapon) gun.currentWeapon->HoldRoutines(false);
        if (hold && seat->havePlayer && StandsStillInTheChange(gun)) gun.currentWeapon->HoldRoutines(true);
    }
}

class Transitional;

class BossScene : public State {
public:
    using State::State;

    void Start() override {
        FishGame& game = Game();
        HoldTheHiddenWeapons(false);
        Screen().FadeOut();
        Screen().TitleExitAnim();
        if (game.mSceneType == SceneType::Crocodile) MusicMessage::CrocodileSceneOP();
        // A king's own sea opens with it; a sea that serves another king only stands there.
        BackgroundControl* sea = game.backgroundManager->curBackgroundControl.Get();
        if (sea == nullptr || EnumName(game.mSceneType) != EnumName(game.mBackgroundType)) return;
        sea->StartAnim();
        if (game.mSceneType != SceneType::Octopus) return;
        Turn(Machine(Manager).backgroundInfo.value_or(0));
        game.octopusRootTransCtrl->Init();
    }

    void Update(float dt) override;

private:
    // "End" and "Title" end the scene; so does a "Start" of another scene or sea.
    bool HandsOver() {
        const std::optional<std::string> word = CommandWord();
        if (word == "End" || word == "Title") {
            AllPlayerWeaponReset();
            return true;
        }
        if (word != "Start") return false;
        const std::optional<SceneCommand> command = ReadCommand();
        if (!command) return false;
        if (command->rotation) Machine(Manager).backgroundInfo = command->rotation;
        if (StagePlan{command->scene, command->background} == Current()) return false;
        AllPlayerWeaponReset();
        return true;
    }

    void Turn(int rotation) {
        turnedTo_ = rotation;
        if (BackgroundControl* sea = Game().backgroundManager->curBackgroundControl.Get()) sea->MoveAction(rotation);
        Game().octopusRootTransCtrl->RotateAngle(rotation);
    }

    std::optional<int> turnedTo_;
};

class Transitional : public State {
public:
    Transitional(StateManager& manager, bool isFirst) : State(manager), isFirst_(isFirst) {}

    void Start() override {
        MusicMessage::BgSwitchBGM(true);
        // What was aimed and fired at the old sea is dropped. Catches, credits and jackpots wait for the next scene.
        for (int seat = 1; seat <= kMaxPlayer; ++seat) {
            GameInfoManager::ClearReciveChooseGunAction(seat, CommandType::Fire);
            GameInfoManager::ClearReciveChooseGunAction(seat, CommandType::Move);
        }
        step_ = isFirst_ ? Step::FirstLogo : Step::RunOut;
        HoldTheHiddenWeapons(true);
    }

    void Update(float dt) override {
        FishGame& game = Game();
        Listen();
        game.AddPlayers();
        // The weapons not held play on: the bomb must end, so that its crab goes and the sea can empty.
        bool weaponsRun = false;
        for (const Ref<PlayerController>& seat : game.Players) {
            const WeaponController& gun = *seat->weaponController;
            if (!seat->havePlayer || !gun.RunsSpecialWeapon() ||
                (gun.currentWeapon && gun.currentWeapon->RoutinesHeld()))
                continue;
            seat->weaponController->Tick(dt);
            weaponsRun = true;
        }
        switch (step_) {
            case Step::FirstLogo:
                Machine(Manager).gameFirstStart = false;
                MusicMessage::PlayNormalBGM(Random::Range(0, kSongChoices));
                Screen().SceneTitleChangeLogo(game.mSceneType);
                Screen().FadeIn();
                step_ = Step::FirstTitle;
                break;
            case Step::FirstTitle:
                if (!isTitleTime_) break;
                ChangeStage(plan_);
                Screen().SceneTitleChange(plan_.scene);
                step_ = Step::Title;
                break;
            case Step::RunOut:
                game.fishManager->AllFishRunEnd(dt);
                game.NoteBulletsCleared();
                game.bulletManager->Clear();
                if (!weaponsRun) runOut_ += dt;
                if (!isTitleTime_ || (!game.fishManager->All().empty() && runOut_ < kLongestRunOut)) break;
                ChangeStage(plan_);
                Screen().SceneTitleChange(plan_.scene);
                Screen().FadeIn();
                step_ = Step::Title;
                break;
            case Step::Title:
                if (isStartTime_) step_ = Step::NextScene;
                break;
            case Step::NextScene:
                if (Screen().IsFadeIn) break;
                // A "Start" may name another stage than the "Title" before it did.
                if (plan_ != Current()) ChangeStage(plan_);
                MusicMessage::PlayNormalBGM(Random::Range(0, kSongChoices));
                Manager.Enter<BossScene>();
                break;
        }
    }

private:
    enum class Step { FirstLogo, FirstTitle, RunOut, Title, NextScene };

    void Listen() {
        const std::optional<SceneCommand> command = ReadCommand();
        if (!command) return;  // "End", or what can't be read
        plan_ = {command->scene, command->background};
        isTitleTime_ = true;
        if (!command->isStart) return;
        isStartTime_ = true;
        if (command->rotation) Machine(Manager).backgroundInfo = command->rotation;
    }

    bool isFirst_;
    Step step_ = Step::RunOut;
    StagePlan plan_;
    bool isTitleTime_ = false;
    bool isStartTime_ = false;
    float runOut_ = 0;
};

void BossScene::Update(float dt) {
    if (HandsOver()) {
        Manager.Enter<Transitional>(false);
        return;
    }
    const std::optional<int>& info = Machine(Manager).backgroundInfo;
    if (Game().mSceneType == SceneType::Octopus && info && info != turnedTo_) Turn(*info);
    Game().RunSeats(dt);
}

// The players are seated from the room's data, which may come a moment after the scene has opened. The sea starts
// empty: the first script fills it.
class ArtReset : public State {
public:
    using State::State;

    void Update(float) override {
        FishGame& game = Game();
        if (!game.SeatPlayers()) return;
        const int code = FishGameInfoGlobal::Get().sceneType;
        game.mSceneType = FishTypeTransSceneType(game.edition.numbering.Fish(code % kBackgroundFactor));
        game.mBackgroundType = static_cast<BackgroundType>(code / kBackgroundFactor);
        Manager.Enter<Transitional>(Machine(Manager).gameFirstStart);
    }
};

void TransitionStates::ToResetState() {
    Enter<ArtReset>();
}

}  // namespace

std::unique_ptr<StateManager> MakeTransitionStates() {
    return std::make_unique<TransitionStates>();
}

// ---- The screen

void TransitionalControl::OnCreate() {
    backdrop_ = Hidden(AddImage(GetNode(), "TransitionalBackground", "Sea_Transition", {}, kField.Size() * 1.1f));
    backdrop_->tiled = true;
    backdrop_->GetNode().alpha = 0;
    title_ = Hidden(AddImage(GetNode(), "TitleImage", ""));
    title_->GetNode().alpha = 0;
}

void TransitionalControl::OnFrame() {
    backdrop_->textureOffset.y -= speed * static_cast<float>(Time::Delta());
}

bool TransitionalControl::ShowTitle(SceneType scene) {
    const Sprite picture = FindSprite(SceneTitleName(scene));
    if (!picture) {
        LogWarning("無{}標題", scene);
        return false;
    }
    title_->SetSprite(picture);
    title_->SetNativeSize();
    title_->SetActive(true);
    return true;
}

void TransitionalControl::SceneTitleChange(SceneType scene) {
    if (!ShowTitle(scene)) return;
    Node& title = title_->GetNode();
    Tweens::Kill(title);
    title.rotation.z = kTitleTilt;
    title.SetWorldPosition(kTitleStart);
    Tweens::Move(title, {}, kFadeTime).OnComplete([this] { TitleLoopAnim(); });
}

void TransitionalControl::SceneTitleChangeLogo(SceneType scene) {
    if (!ShowTitle(scene)) return;
    Node& title = title_->GetNode();
    Tweens::Kill(title);
    title.rotation.z = 0;
    title.position = {};
}

void TransitionalControl::TitleLoopAnim() {
    Node& title = title_->GetNode();
    Tweens::Rotate(title, title.rotation.z + kTitleSwing, 1).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
}

void TransitionalControl::TitleExitAnim() {
    Node& title = title_->GetNode();
    Tweens::Kill(title);
    Tweens::Rotate(title, kTitleTilt, 0.1);
    Tweens::Move(title, {kTitleAway, 0}, kFadeTime);
}

void TransitionalControl::FadeIn() {
    IsFadeIn = true;
    backdrop_->SetActive(true);
    Tweens::Kill(backdrop_->GetNode());
    Tweens::Fade(title_->GetNode(), 1, kFadeTime);
    Tweens::Fade(backdrop_->GetNode(), 1, kFadeTime).OnComplete([this] { IsFadeIn = false; });
}

bool TransitionalControl::IsUp() const {
    return backdrop_->GetNode().ActiveSelf();
}

// A fade in that it cuts short ends with it.
void TransitionalControl::FadeOut() {
    IsFadeOut = true;
    Tweens::Kill(backdrop_->GetNode());
    Tweens::Fade(title_->GetNode(), 0, kFadeTime);
    Tweens::Fade(backdrop_->GetNode(), 0, kFadeTime).OnComplete([this] {
        IsFadeIn = IsFadeOut = false;
        backdrop_->SetActive(false);
    });
}

}  // namespace gh::fish
