#include "net/protocol/GameData.h"

namespace gh {
namespace {

void CreateSlots(GameData& data, GameData::ClassType kind) {
    using Kind = GameData::ClassType;
    switch (kind) {
        case Kind::userData: data.userData = kPresent; break;
        case Kind::serverData: data.serverData = kPresent; break;
        case Kind::mRoomInfo: data.mRoomInfo = kPresent; break;
        case Kind::roomData: data.roomData = kPresent; break;
        case Kind::gameTimeInfo: data.gameTimeInfo = kPresent; break;
        case Kind::roomActionInfo: data.roomActionInfo = kPresent; break;
        case Kind::roomActorQuitData: data.roomActorQuitData = kPresent; break;
        case Kind::gameInfo: data.gameInfo = kPresent; break;
        case Kind::betInfo: data.betInfo = kPresent; break;
        case Kind::versionData: data.versionData = kPresent; break;
        case Kind::historyData: data.historyData = kPresent; break;
        case Kind::webInfo: data.webInfo = kPresent; break;
        case Kind::jpInfo: data.jpInfo = kPresent; break;
        case Kind::jpAccount: data.jpgameaccountdata = kPresent; break;
        case Kind::usergameAccount: data.useraccountdata = kPresent; break;
        case Kind::usergameAccountList: data.usergameaccountdata = kPresent; break;
        case Kind::pushJP:
            data.pushJPData = kPresent;
            data.jpgameaccount = kPresent;
            break;
        case Kind::DBinfo: data.dbcacheData = kPresent; break;
        case Kind::BotData: data.botdatalist = kPresent; break;
        case Kind::userTranssaction: data.usertransaction = kPresent; break;
        case Kind::machineGameData: data.machineGameData = kPresent; break;
        case Kind::RankStru:
            data.userRankStru = kPresent;
            data.machineRankStru = kPresent;
            break;
        case Kind::dayMission: data.dayMissionInfo = kPresent; break;
        case Kind::LottoTicket: data.userLottoTicketData = kPresent; break;
        case Kind::SystemCommand: data.systemCommandData = kPresent; break;
        case Kind::ExtraData: data.extraData = kPresent; break;
        default: break;
    }
}

}  // namespace

GameData::GameData(OperationCode operation, std::initializer_list<ClassType> kinds) : operationCode(operation) {
    for (const ClassType kind : kinds) CreateSlots(*this, kind);
}

GameData::GameData() = default;
GameData::GameData(const GameData&) = default;
GameData::GameData(GameData&&) noexcept = default;
GameData& GameData::operator=(const GameData&) = default;
GameData& GameData::operator=(GameData&&) noexcept = default;
GameData::~GameData() = default;

}  // namespace gh
