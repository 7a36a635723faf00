// The hall's sign-in and game-entry controller. It takes the login reply into the player store, and leads from a game
// button through the game's server to its machine lobby, or straight back to a seat. One lives in the hall scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "net/protocol/GameData.h"
#include "resources/QvGameResourceManager.h"

namespace gh {

class AccountInGui : public GameEntrance {
public:
    static Ref<AccountInGui> Instance() { return GameEntrance::Instance().As<AccountInGui>(); }

    // Optional: shown while a game server is being entered. Without it the system spinner is.
    Ref<Node> Loading;

    // Accepted replies, for the jackpot board and the trade-record page to fill themselves from. A list of winners
    // whose first is not of a lobby jackpot is not raised.
    Event<const std::vector<JPAccountData>&> JackpotWinnersArrived;
    Event<const std::vector<UserTransaction>&> TransactionsArrived;

    // Sends the change, with Players().ChahgePassWord pending; on success Players().ModifyPwdOK is set. False when
    // nothing was sent.
    static bool ChangePassword(const std::string& oldPassword, const std::string& newPassword);

    // How a change that was sent ended, for the form to close or to tell why not.
    struct PasswordChange {
        enum Outcome { Changed, Refused, Unanswered } outcome;
        std::string reason;  // the server's words for a refusal; may be empty
    };
    Event<const PasswordChange&> PasswordChangeEnded;

    // From the game server's address on, the game buttons ignore taps.
    bool IsEntering() const override { return stage_ != Stage::Idle && stage_ != Stage::Selecting; }
    void SelectGame(GameServerCode server) override;

    void OnStart() override;
    void OnFrame() override;

private:
    enum class Stage { Idle, Selecting, Connecting, Verifying, Loading };

    void LoginCompletedHandler(const GameData& reply);
    void SelectGameCompletedHandler(ServerType type, const GameData& reply);
    void ConnectFinishedHandler(ServerType type, bool connected);
    void VerificationCompletedHandler(const GameData& reply);
    void VerificationNoLobbyCompletedHandler(const GameData& reply);
    void GetJPAcoountDataCompletedHandler(const GameData& reply);
    void ModifyPassWordCompletedHandler(const GameData& reply);

    void WatchLoginLink();
    void EnterStage(Stage stage);
    void GiveUpEntry();
    Routine LoadGame();

    Stage stage_ = Stage::Idle;
    float timer_ = 0;  // seconds in the present stage
    ServerType gameType_ = ServerType::Login;
};

}  // namespace gh
