#include "games/fish/stage/SceneStates.h"

#include "base/Strings.h"
#include "core/store/FishGameInfoGlobal.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/stage/Background.h"

namespace gh::fish {
namespace {

// The room's scene code is the background times this, plus the king.
constexpr int kBackgroundFactor = 100;

const std::optional<SceneCommand>& HeldCommand(StateManager& states) {
    return static_cast<SceneStates&>(states).Command();
}

bool NamesAnotherStage(const SceneCommand& command) {
    return command.scene != Game().mSceneType || command.background != Game().mBackgroundType;
}

class State_TransitionalScene : public State {
public:
    using State::State;
    void Start() override { shown_ = {Game().mSceneType, Game().mBackgroundType}; }
    void Update(float dt) override;

private:
    // The scene and the sea on the screen as the wait began.
    std::pair<SceneType, BackgroundType> shown_;
};

class State_BossScene : public State {
public:
    using State::State;

    void Start() override {
        const FishGame& game = Game();
        if (game.mSceneType == SceneType::Crocodile) MusicMessage::CrocodileSceneOP();
        // The crocodile's sea opens shut and black; an edition may open it under any king.
        const bool isOwnSea = EnumName(game.mSceneType) == EnumName(game.mBackgroundType);
        const bool opensAnyway =
            game.edition.crocodileSeaOpensForEveryKing && game.mBackgroundType == BackgroundType::Crocodile;
        BackgroundControl* sea = game.backgroundManager->curBackgroundControl.Get();
        if (sea != nullptr && (isOwnSea || opensAnyway)) sea->StartAnim();
        const bool isOctopus = game.mSceneType == SceneType::Octopus;
        turns_ = isOctopus && (game.edition.octopusTurnsOnEverySea || (sea != nullptr && isOwnSea));
        if (sea == nullptr || !isOwnSea || !isOctopus) return;
        // The octopus's sea opens turned as the last "Start" that gave a turn had it.
        if (const std::optional<int> rotation = static_cast<SceneStates&>(Manager).BackgroundInfo()) Turn(*rotation);
        game.octopusRootTransCtrl->Init();
    }

    void Update(float dt) override {
        const auto& command = HeldCommand(Manager);
        if (command && command->isStart && NamesAnotherStage(*command)) {
            Manager.Enter<State_TransitionalScene>();
            return;
        }
        const std::optional<int> rotation = static_cast<SceneStates&>(Manager).BackgroundInfo();
        if (turns_ && rotation && rotation != curRotateInfo_) Turn(*rotation);
        Game().RunSeats(dt);
    }

private:
    void Turn(int rotation) {
        curRotateInfo_ = rotation;
        if (BackgroundControl* sea = Game().backgroundManager->curBackgroundControl.Get()) sea->MoveAction(rotation);
        Game().octopusRootTransCtrl->RotateAngle(rotation);
    }

    bool turns_ = false;
    std::optional<int> curRotateInfo_;
};

void State_TransitionalScene::Update(float dt) {
    FishGame& game = Game();
    const auto& command = HeldCommand(Manager);
    if (command && !command->isStart && game.edition.titleNamesTheNextScene) {
        game.mSceneType = command->scene;
        game.mBackgroundType = command->background;
    }
    if (command && command->isStart) {
        if (std::pair(command->scene, command->background) != shown_) {
            game.ChangeStage(command->scene, command->background, command->scene != game.mSceneType);
        } else {
            // The sea on the screen is the one asked for, whatever a "Title" of the wait named: the scene that begins
            // is the "Start"'s.
            game.mSceneType = command->scene;
            game.mBackgroundType = command->background;
        }
        Manager.Enter<State_BossScene>();
    }
    game.RunSeats(dt);
}

// A restored seat brings the room's data along; from the lobby it comes a moment after the scene has opened.
class State_ArtReset : public State {
public:
    using State::State;

    void Update(float) override {
        if (!Game().SeatPlayers()) return;
        const int code = FishGameInfoGlobal::Get().sceneType;
        const EFishType king = Game().edition.numbering.Fish(code % kBackgroundFactor);
        // The first scene comes in as a boss change, whatever scene the table held before.
        Game().ChangeStage(FishTypeTransSceneType(king), static_cast<BackgroundType>(code / kBackgroundFactor), true);
        Game().FishGameStart();
        Manager.Enter<State_TransitionalScene>();
    }
};

}  // namespace

std::optional<SceneCommand> SceneCommand::Read(const std::string& text, const Numbering& numbering) {
    const std::vector<std::string> fields = Split(text, ',');
    const std::string& word = fields.front();
    if (word != "Start" && word != "Title") {
        if (word != "End") LogWarning("TransitionalScene 無{}指令值", word);
        return std::nullopt;
    }
    const auto number = [&](std::size_t index) {
        return index < fields.size() ? ParseInt(fields[index]) : std::nullopt;
    };
    if (!number(1) || !number(2)) return std::nullopt;

    SceneCommand command{word == "Start", static_cast<BackgroundType>(*number(1)),
                         FishTypeTransSceneType(numbering.Fish(*number(2))), number(3)};
    if (command.rotation < 0 || command.rotation >= std::ssize(kOctopusRotations)) command.rotation.reset();
    return command;
}

void SceneStates::ToResetState() {
    Enter<State_ArtReset>();
}

const std::optional<SceneCommand>& SceneStates::Command() {
    if (const auto& held = GameInfoManager::ReciveFishCommond(); held != text_) {
        text_ = held;
        command_ = held ? SceneCommand::Read(*held, Game().edition.numbering) : std::nullopt;
        if (command_ && command_->isStart && command_->rotation) backgroundInfo_ = command_->rotation;
    }
    return command_;
}

}  // namespace gh::fish
