/*
 * Connects the network layer to the stores once per run, checks the links at a fixed period and
 * closes them on quitting. OnCreate builds Wiring, which gives SocketController its callbacks and
 * subscribes the app-wide handlers; OnStart then begins the repeated check.
 */
#include "core/link/ClientConnect.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/link/AppWideReplies.h"
#include "core/text/LocalizationManager.h"
#include "net/SocketController.h"
#include "net/protocol/Cipher.h"
#include "platform/AppResources.h"

namespace gh {
namespace {

// Wiring hands over this function rather than a finished ticket, so each call reads the account,
// room and seat of that moment.
ReconnectTicket CurrentTicket() {
    return {.account = Players().AccountID,
            .password = Players().PassWord,
            .place = MainUser().InGameServer,
            .game = Sys().mGameKind,
            .room = MainUser().RoomIndex,
            .seat = MainUser().SeatID};
}

// Made once per run, however often the watchdog is created again.
struct Wiring : Object, Shared<Wiring> {
    Wiring() {
        SocketController& net = SocketController::Get();
        net.CurrentTicket = CurrentTicket;
        net.CurrentLanguageName = [] { return EnumName(Localization().currentLanguage); };
        net.LinkHealthChanged.Subscribe(*this, [](LinkHealth health) { Sys().Maintenance = ToInt(health); });
        net.Disconnected.Subscribe(*this, [] { Sys().SwitchLoadTip(false); });
        SubscribeAppWideReplies(*this);
    }
};

}  // namespace

void ClientConnect::ApplySettings() {
    SocketController::Get().UseCipher(
        Cipher(TextSetting("CipherKey", Cipher::kReferenceKey), TextSetting("CipherVector", Cipher::kReferenceVector)));
}

void ClientConnect::OnCreate() {
    // Called for its side effect: the first use constructs Wiring, which makes the subscriptions.
    Wiring::Get();
}

void ClientConnect::OnStart() {
    constexpr double kPeriod = SocketController::kWatchdogPeriod;
    InvokeRepeating("CheckListen", kPeriod, kPeriod, SocketController::CheckListen, Clock::Real);
}

void ClientConnect::OnQuit() {
    // The three links are tested separately because any of them may be open without the others.
    if (SocketController::LoginConnected()) SocketController::Disconnect(ServerType::Login);
    if (SocketController::GameConnected()) SocketController::Disconnect(ServerType::EastwardTrek);
    if (SocketController::SmallGameConnected()) SocketController::Disconnect(ServerType::SmallGame);
}

}  // namespace gh
