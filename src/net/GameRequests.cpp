// The requests that go to the game server.
#include "net/Links.h"
#include "net/protocol/Packers.h"

namespace gh {
namespace {

using Op = OperationCode;

// False means that the request did not go out. Side::Send gives it without trying when the game
// link is missing or not yet connected, and nothing is kept for later.
bool ToGame(const AnyMessage& request) {
    return SocketController::Get().links().game.Send(request);
}

// Both numbers travel as 16 bits, so they must lie between -32768 and 32767.
RoomData SeatAt(int room, int seat) {
    return {.roomIndex = static_cast<std::int16_t>(room), .SeatIndex = static_cast<std::int16_t>(seat)};
}

// The request must already hold its betInfo, which the callers get from Pack or PackBetInfo.
// PlayMode is left as the caller set it.
bool SendBetInMode(GameData request, int gameMode, double indepPlayInfo) {
    request.betInfo->GameMode = gameMode;
    request.betInfo->IndepPlayInfo = indepPlayInfo;
    return ToGame(std::move(request));
}

}  // namespace

bool SocketController::SendCodeToGameServer(int code) {
    return ToGame(Message::Pack(Op::SendCodeToGameServer, code));
}

bool SocketController::GetAllRoomInfo() {
    return ToGame(GameData(Op::GetAllRoomInfo));
}

bool SocketController::GetRoomInfo(int roomNumber) {
    // Only the room matters here, so the seat goes as 0.
    return ToGame(Message::Pack(Op::GetRoomInfo, SeatAt(roomNumber, 0)));
}

bool SocketController::SendJoinRoomRequest(int userUid, int machineNumber, int seatNumber) {
    // A user id other than 0 wins and the seat is ignored: (7, 3, 2) sends just the 7, while (0,
    // 3, 2) asks for seat 2 of machine 3.
    if (userUid != 0) return ToGame(Message::Pack(Op::JoinRoom, userUid));
    return ToGame(Message::Pack(Op::JoinRoom, SeatAt(machineNumber, seatNumber)));
}

bool SocketController::SendGetOtherGameData(int otherUserUid) {
    return ToGame(Message::Pack(Op::GetOtherGameData, otherUserUid));
}

bool SocketController::SendGetMachineGameData(int machineUid) {
    // The machine's id travels as the room index, so the 16-bit range of SeatAt holds for it too.
    return ToGame(Message::Pack(Op::GetMachineGameData, SeatAt(machineUid, 0)));
}

bool SocketController::SendQuitRoomRequst() {
    return ToGame(GameData(Op::QuitRoom));
}

bool SocketController::SendQuitServerRequest(int userUid) {
    return ToGame(Message::Pack(Op::QuitServer, userUid));
}

bool SocketController::SendRoomUserBorning() {
    return ToGame(GameData(Op::RoomActorBorning));
}

bool SocketController::GetMagnificationForm() {
    return ToGame(GameData(Op::GetMagnificationForm));
}

bool SocketController::SendActorBetUpdate(const std::vector<double>& bets, int freeType) {
    GameData request = Message::Pack(Op::RoomActorActionUpdate, ActorUpdataCode::UpdateBetInfo, bets);
    // Pack has no place for the play mode, so it is written into the finished record before
    // sending.
    request.betInfo->PlayMode = freeType;
    return ToGame(std::move(request));
}

// The integer after the bets is the game mode here, while in the overload without indepPlayInfo it
// is the play mode. PlayMode goes as 0.
bool SocketController::SendActorBetUpdate(const std::vector<double>& bets, int gameMode, double indepPlayInfo) {
    return SendActorBetUpdate(bets, 0, gameMode, indepPlayInfo);
}

// extraBet goes out in PlayMode, the same field that carries freeType in the shorter overload, so
// a request holds one or the other.
bool SocketController::SendActorBetUpdate(const std::vector<double>& bets, int extraBet, int gameMode,
                                          double indepPlayInfo) {
    GameData request = Message::Pack(Op::RoomActorActionUpdate, ActorUpdataCode::UpdateBetInfo, bets);
    request.betInfo->PlayMode = extraBet;
    return SendBetInMode(std::move(request), gameMode, indepPlayInfo);
}

bool SocketController::SendActorBetUpdate(int level, double bet, int freeType) {
    return ToGame(Message::PackBetInfo(level, bet, freeType));
}

bool SocketController::SendActorBetUpdate(int level, double bet, int gameMode, double indepPlayInfo) {
    return SendActorBetUpdate(level, bet, 0, gameMode, indepPlayInfo);
}

// This does for a level and a single bet what the overload above does for a list: PackBetInfo
// takes the play mode itself, and SendBetInMode adds the other two fields.
bool SocketController::SendActorBetUpdate(int level, double bet, int extraBet, int gameMode, double indepPlayInfo) {
    return SendBetInMode(Message::PackBetInfo(level, bet, extraBet), gameMode, indepPlayInfo);
}

bool SocketController::SendActorGameEnd(bool gameEnd) {
    return ToGame(Message::Pack(Op::RoomActorActionUpdate, ActorUpdataCode::UpdateGameState, gameEnd));
}

bool SocketController::SendactorUpdatteCredit(double balance, int userUid) {
    // The balance is the second of the four numbers after the user id, and the others go as 0.
    // Their order decides which field is filled.
    return ToGame(Message::Pack(Op::RoomActorActionUpdate, ActorUpdataCode::UpdateCredit, userUid, 0, balance, 0, 0));
}

bool SocketController::SendGunActionInfo(GunActionInfo action) {
    return ToGame(Message::PackGunActionInfo(Op::SendGunAction, action));
}

bool SocketController::GetJPPoint(JpAward type) {
    return ToGame(Message::Pack(Op::GetJP, PushJPData{.JPType = type}));
}

bool SocketController::SendPLayDoneJP() {
    return ToGame(GameData(Op::GetUserPLayJPEnd));
}

bool SocketController::GetUserAccount(int userUid, const std::string& startTime, const std::string& endTime,
                                      int currentPage, int rowsPerPage) {
    // The times go out just as the caller wrote them, and the page numbers are not checked here.
    const UserAccountData query{
        .StartTime = startTime, .EndTime = endTime, .CurrentPage = currentPage, .DataUnitNum = rowsPerPage};
    return ToGame(Message::Pack(Op::GetUserAccountData, userUid, query));
}

bool SocketController::SendGetGameRedEnvelope(int userUid) {
    return ToGame(Message::GetGameRedEnvelopePointPack(userUid));
}

}  // namespace gh
