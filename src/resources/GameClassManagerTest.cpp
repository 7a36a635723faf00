#include "resources/GameClassManager.h"

#include <gmock/gmock.h>

#include "core/SysManager.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "net/SocketController.h"
#include "resources/VersionRecord.h"

namespace gh {
namespace {

using enum GameKind;

class CategoryPoll : public testing::Test {
protected:
    GameClassManager& Poll(VersionCode code, const std::vector<GameKind>& games) {
        auto& category = hall.AddChild("Plane").Add<GameClassManager>();
        category.versionGameType = code;
        for (const GameKind kind : games) {
            auto& button = category.GetNode().AddChild("Slot").AddChild("Button").Add<QvGameResourceManager>();
            GameButtonInfo info;
            info.gameKind = kind;
            info.gameServerCode = GameServerCodeOf(kind);
            button.GameButtonSetting(info);
            category.GameStatus.emplace_back(button);
        }
        category.SetVersionStatus_Active();
        category.StartRoutine(category.CheckStatus());
        return category;
    }

    void Answer(VersionCode code, const std::map<GameKind, std::string>& versions) {
        GameData reply;
        reply.versionData.Make().type = code;
        for (const auto& [kind, version] : versions) {
            reply.versionData->SameTypeGameVersion[ToInt(GameServerCodeOf(kind))] = version;
        }
        SocketController::Get().CheckVersionCompleted.Raise(reply);
        engine.Step();
    }

    Engine engine;
    Node& hall = Scenes::AddPersistent("Hall");
};

TEST_F(CategoryPoll, OnlyAGameWithTheServersRealVersionIsReady) {
    RecordVersion(RoadRush, "1.2");
    RecordVersion(VastAzure, "1.2");
    const auto& slots = Poll(VersionCode::老虎機, {RoadRush, VastAzure, Tangy7, Nova97});
    Answer(VersionCode::老虎機, {{RoadRush, "1.2;x"}, {VastAzure, "1.20"}, {Tangy7, kNoVersion}, {Mighty8, "1"}});
    ASSERT_TRUE(slots.IsComplete);
    for (const auto& button : slots.GameStatus) EXPECT_EQ(button->IsComplete, button->mGameKind == RoadRush);
}

TEST_F(CategoryPoll, TheAnswerToASupersededPollIsDiscarded) {
    const auto& slots = Poll(VersionCode::老虎機, {RoadRush});
    const auto& fish = Poll(VersionCode::捕魚機, {Tidelord});
    Answer(VersionCode::老虎機, {{RoadRush, "slot"}});
    EXPECT_FALSE(slots.IsComplete || fish.IsComplete);
    Answer(VersionCode::捕魚機, {{Tidelord, "fish"}});
    EXPECT_THAT(Sys().Game_DBVersion, testing::ElementsAre(testing::Pair(0, "fish")));
}

}  // namespace
}  // namespace gh
