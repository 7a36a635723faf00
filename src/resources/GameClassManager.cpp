#include "resources/GameClassManager.h"

#include <algorithm>

#include "core/SysManager.h"
#include "net/SocketController.h"
#include "resources/VersionRecord.h"

namespace gh {
namespace {

// The version reply is one event for all categories, so their polls take turns.
struct Polls : Shared<Polls> {
    int latest = 0;
};

// A reply that names no category is taken for the one that is waiting.
bool Answers(const VersionInfo& reply, VersionCode category) {
    return reply.type == category || reply.type == VersionCode::APK;
}

}  // namespace

void GameClassManager::SetVersionStatus_Active() {
    for (const Ref<QvGameResourceManager>& button : GameStatus) {
        if (!button->IsActive) continue;
        if (std::find(VersionStatus.begin(), VersionStatus.end(), button) == VersionStatus.end()) {
            VersionStatus.push_back(button);
        } else {
            LogError(" GameClassManager Error : {} 重複GameStatus {}，請移除", versionGameType, button->mGameKind);
        }
    }
}

Routine GameClassManager::CheckStatus() {
    const int poll = ++Polls::Get().latest;
    IntMap<std::string> versions;
    const Object listener;
    SocketController::Get().CheckVersionCompleted.Subscribe(listener, [&](const GameData& reply) {
        if (reply.versionData && Answers(*reply.versionData, versionGameType)) {
            versions = reply.versionData->SameTypeGameVersion;
        }
    });
    SocketController::SendCheckVersion(versionGameType, static_cast<int>(VersionStatus.size()));
    while (poll == Polls::Get().latest && versions.size() < VersionStatus.size()) co_await NextFrame();
    if (poll != Polls::Get().latest) co_return;

    for (int position = 0; position < std::ssize(VersionStatus); ++position) {
        const GameServerCode server = VersionStatus[position]->mServer;
        std::string version = VersionIn(versions, ToInt(server));
        if (version.empty()) {
            LogWarning("{}DB版本對應錯誤", server);
            version = kNoVersion;
        }
        HandOut(position, version);
        Sys().Game_DBVersion[position] = version;
    }
    IsComplete = true;
}

void GameClassManager::InGameBack_CheckStatus() {
    for (const auto& [position, version] : Sys().Game_DBVersion) {
        if (position < std::ssize(VersionStatus)) HandOut(position, version);
    }
    IsComplete = false;
}

void GameClassManager::HandOut(int position, const std::string& version) {
    const Ref<QvGameResourceManager>& button = VersionStatus.at(position);
    if (button->GetNode().Parent()->ActiveSelf()) button->CheckData(version);
}

}  // namespace gh
