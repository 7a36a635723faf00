#include <fstream>
#include <iterator>

#include "net/protocol/JsonValue.h"
#include "net/protocol/ServerPackers.h"
#include "server/Features.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

constexpr const char* kNoVersion = "0.0.0.0";

void ReadVersions(PracticeServer& server) {
    if (server.options().content.empty()) return;
    std::ifstream file(server.options().content / "versions.json");
    if (!file) return;
    const std::string text(std::istreambuf_iterator<char>(file), {});
    for (const wire::JsonValue& entry : wire::ParseJson(text).items) server.versions[entry.key] = entry.text;
}

std::string VersionOf(const PracticeServer& server, const std::string& name) {
    const auto found = server.versions.find(name);
    return found == server.versions.end() ? kNoVersion : found->second;
}

OrderedMap<int, std::string> Versions(const PracticeServer& server, VersionCode type) {
    switch (type) {
        case VersionCode::APK: return {{0, server.hall.appVersion}};
        case VersionCode::Lobby: return {{0, VersionOf(server, "Hall")}};
        case VersionCode::AD: return {{0, VersionOf(server, "Ads")}};
        default: break;
    }
    // The hall decides which games a class holds, and takes those from the whole list.
    OrderedMap<int, std::string> games;
    for (const GameKind kind : EnumValues<GameKind>()) {
        const GameServerCode code = GameServerCodeOf(kind);
        if (code != GameServerCode::None) games.Append(ToInt(code), VersionOf(server, EnumName(kind)));
    }
    return games;
}

}  // namespace

void InstallVersions(PracticeServer& server) {
    ReadVersions(server);

    server.OnMessage<VerGameData>(
        [&server](Session& session, const VerGameData& request) {
            if (request.operationCode != VerOperationCode::CheckVersion) return;
            VerGameData reply = VerMessage::Pack(VerOperationCode::CheckVersion, VerErrorCode::Ok, VerVersionCode::APK,
                                                 Versions(server, VersionCode::APK), "");
            reply.userData->memberID = server.options().downloadAddress;
            reply.DebugMessage = server.hall.announcement;
            session.Send(std::move(reply));
        },
        PracticeServer::Access::Anyone);

    server.OnLogin(
        OperationCode::CheckVersion,
        [&server](Session& session, const GameData& request) {
            const VersionCode type = request.versionData->type;
            session.Send(Message::Pack(OperationCode::CheckVersion, ErrorCode::Ok, type, Versions(server, type), ""));
        },
        PracticeServer::Access::Anyone);
}

}  // namespace gh::server
