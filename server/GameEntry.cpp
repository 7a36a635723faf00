/*
 * Takes a player from picking a game on the login link to playing it on the game link. SelectGame
 * stores the choice in account.game and answers with the address to connect to; Verify then finds
 * the account by its number, binds the new session to it and relies on that stored choice.
 * Reconnect binds a returning session to its account after checking the password again.
 */
#include "net/protocol/ServerPackers.h"
#include "server/Features.h"
#include "server/PracticeServer.h"

namespace gh::server {
namespace {

using Access = PracticeServer::Access;

// Converting the code to a kind and back must give the same code, which turns away codes that have
// no kind of their own. A game with no entry in gameStatus counts as open; an entry opens it only
// with 0.
bool IsOpen(const PracticeServer& server, GameServerCode code) {
    const GameKind kind = GameServerCodeTransGameKind(code);
    if (GameServerCodeOf(kind) != code || !server.Describe(kind)) return false;
    const auto status = server.hall.gameStatus.find(ToInt(code));
    return status == server.hall.gameStatus.end() || status->second == 0;
}

void SelectGame(PracticeServer& server, Session& session, GameServerCode code) {
    if (!IsOpen(server, code)) {
        return session.Send(Message::Pack(OperationCode::SelectGame, code, ErrorCode::GameServerNotWork, "", 0));
    }

    Account& account = *session.account();
    const GameKind kind = GameServerCodeTransGameKind(code);
    // Picking the same game again skips all this, so the player keeps the seat and Verify finds
    // them in it. A change of game drops the scenarios queued for the old one.
    if (kind != account.game) {
        if (account.gameLink) account.gameLink->Close();
        if (account.dealer) account.dealer->Unseat(*account.dealer->PlayerOf(account));
        account.scenarios.clear();
        account.game = kind;
    }
    const ServerOptions& options = server.options();
    session.Send(Message::Pack(OperationCode::SelectGame, code, ErrorCode::Ok, options.address, options.gamePort));
}

void SeatAtAnyTable(PracticeServer& server, Account& account) {
    for (const auto& room : server.Rooms(account.game)) {
        // A full room gives seat 0, for which Seat returns null, so the loop moves on. If no room
        // has a place, account.dealer stays null, and Verify tests for that.
        if (room->Seat(account, room->FirstFreeSeat())) return;
    }
}

// The code is the player's number, so it counts only while that player is signed in and has selected a game.
void Verify(PracticeServer& server, Session& session, int code) {
    Account* account = server.FindAccount(code);
    const DealerDescriptor* game = account && account->loginLink ? server.Describe(account->game) : nullptr;
    if (!game) return session.SendError(OperationCode::Verification, ErrorCode::IllegalUser);

    session.Bind(*account);
    // One who stood up owed a round goes straight back to a seat, which takes the round up again.
    if (!account->dealer) SeatOwed(server, *account);
    if (!account->dealer && game->entry == Entry::Table) {
        SeatAtAnyTable(server, *account);
        if (!account->dealer) return session.SendError(OperationCode::Verification, ErrorCode::CustomError);
    }
    // Reached with a seat kept from before, given back for an owed round, or just taken at a
    // table. Without one, the player of a lobby game gets the plain Verification reply below.
    if (Dealer* dealer = account->dealer) {
        return session.Send(dealer->SeatReply(*dealer->PlayerOf(*account), OperationCode::VerificationNoLobby));
    }
    GameData reply(OperationCode::Verification);
    reply.gameServerCode = GameServerCodeOf(account->game);
    reply.userData = account->VerifiedUserData();
    session.Send(std::move(reply));
}

void Reconnect(PracticeServer& server, Session& session, const UserData& ticket) {
    GameData reply(OperationCode::ReConnect);
    reply.serverData.Make().Port = session.ReportedPort();

    Account* account = server.FindAccount(ticket.memberID);
    // Applies to the login link alone: on the game link a ticket must always match an account that
    // is not blocked.
    const bool isAnonymous = session.kind() == LinkKind::Login && ticket.Usersituation == 0;
    if (isAnonymous) {
        // Still at the sign-in form: there is nobody to take back, and nothing to refuse.
    } else if (account && !account->blocked && account->password == ticket.memberPW) {
        session.Bind(*account);
    } else {
        reply.errorCode = ErrorCode::IllegalUser;
    }
    session.Send(std::move(reply));
}

}  // namespace

void InstallGameEntry(PracticeServer& server) {
    server.OnLogin(OperationCode::SelectGame, [&server](Session& session, const GameData& request) {
        SelectGame(server, session, request.gameServerCode);
    });
    const auto verify = [&server](Session& session, const GameData& request) {
        Verify(server, session, request.userData->memberUniquelID);
    };
    // Open to anyone because the session has no account until Verify binds one. SelectGame
    // dereferences session.account(), so it is registered without this access.
    server.OnGame(OperationCode::SendCodeToGameServer, verify, Access::Anyone);

    const auto reconnect = [&server](Session& session, const GameData& request) {
        Reconnect(server, session, *request.userData);
    };
    server.OnLogin(OperationCode::ReConnect, reconnect, Access::Anyone);
    server.OnGame(OperationCode::ReConnect, reconnect, Access::Anyone);
}

}  // namespace gh::server
