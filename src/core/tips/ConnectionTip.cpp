/*
 * Judges the state of the links and shows the fitting message with one way back. JudgeConnection
 * depends on its arguments alone, which OnLateFrame takes from SocketController and SysManager.
 * OnLateFrame then carries out the side effects that the status asks for, and either hides the tip
 * or updates its text and buttons. Add builds the panel inactive; raising it is left to the
 * caller's side.
 */
#include "core/tips/ConnectionTip.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "net/SocketController.h"

namespace gh {
namespace {

using Offer = ConnectionStatus::Offer;

constexpr int kServerUnreachable = 1008;
constexpr int kLinkError = 1015;
constexpr int kReconnecting = 1019;
constexpr int kGameServerLost = 1020;

}  // namespace

// The first match wins, so a lost sign-in link outranks whatever the game link or the maintenance
// state says.
ConnectionStatus JudgeConnection(bool loginUp, bool gameUp, int maintenance, bool inHall) {
    if (!loginUp) {
        return {.commonText = kServerUnreachable, .offer = Offer::Relogin, .forgetsNickname = true};
    }
    // The hall needs no game link: with the state Confirmed and gameUp false, the player in the
    // hall is offered Nothing, but one in a game BackToHall.
    const bool gameLost = !gameUp && !inHall;
    if (gameLost && maintenance == LinkState::Reconnecting) {
        return {.commonText = kLinkError, .offer = Offer::Relogin, .forgetsNickname = true, .endsReconnecting = true};
    }
    // Relies on the numeric order of LinkState. GivenUp lies above Confirmed, so a lost game link
    // in that state goes on to the switch and offers Reconnect.
    if (gameLost && maintenance <= LinkState::Confirmed) {
        return {.commonText = kGameServerLost, .offer = Offer::BackToHall};
    }
    switch (maintenance) {
        case LinkState::Confirmed: return {.endsReconnecting = true};
        case LinkState::GivenUp:
            return {
                .commonText = kLinkError, .offer = Offer::Reconnect, .forgetsNickname = true, .endsReconnecting = true};
        case LinkState::Reconnecting: return {.commonText = kReconnecting, .offer = Offer::Waiting};
        default: return {.commonText = kLinkError, .offer = Offer::Relogin};
    }
}

ConnectionTip& ConnectionTip::Add(Node& parent) {
    const look::Dialog dialog = look::AddDialog(parent, "ErrorTip_ServerNotConnet", Tr("connection.title"), {640, 360},
                                                look::Closing::NoButton);
    dialog.root->SetActive(false);
    ConnectionTip& tip = dialog.root->Add<ConnectionTip>();

    const auto addButton = [&](std::string_view name, const Phrase& label, auto wayBack) {
        // The buttons share one place, which works because OnLateFrame activates at most one of
        // them.
        Button& button = look::AddPill(*dialog.panel, name, label, {0, -106}, {280, 68});
        button.onClick.Subscribe(tip, wayBack);
        return &button.GetNode();
    };
    tip.status_ = look::AddLabel(*dialog.panel, "ConnectionStatus", "", {0, 28}, {560, 150}, look::kBody.Sized(27));
    tip.status_->style.font = Font::Regular;  // the link's state is told in regular weight
    // The way back to the hall wears the language's Confirm face.
    tip.backToHall_ = addButton("BackToHallButton", Tr("connection.confirm"), [] { Sys().GameConnectError(); });
    // Relogin and Reconnect do the same thing and differ in their label.
    const auto backToSignIn = [] { Sys().LoginServerExit_ConnectError(); };
    tip.relogin_ = addButton("ReloginButton", Tr("connection.relogin"), backToSignIn);
    tip.reconnect_ = addButton("ReconnectButton", Tr("connection.reconnect"), backToSignIn);
    tip.waiting_ = look::AddSpinner(*dialog.panel, "ConnetLoad", {0, -96}).GetNode();
    return tip;
}

void ConnectionTip::OnLateFrame() {
    SysManager& sys = Sys();
    const ConnectionStatus status =
        JudgeConnection(SocketController::LoginConnected(), SocketController::GameConnected(), sys.Maintenance,
                        sys.mGameKind == GameKind::Hall);
    if (status.forgetsNickname) {
        MainUser().Nickname.clear();
    }
    // Has to come before the early return below, since a Confirmed link sets endsReconnecting
    // together with Offer::Nothing.
    if (status.endsReconnecting) {
        sys.ClearTipFlag(ErrorMessage::ConnetLoading);
    }
    if (status.offer == Offer::Nothing) {
        sys.HideConnectionTip();
        return;
    }

    const auto& texts = Localization().localizedCommonText;
    // A code that the table lacks leaves the line blank, where at() alone would throw.
    status_->SetText(texts.contains(status.commonText) ? texts.at(status.commonText) : "");
    backToHall_->SetActive(status.offer == Offer::BackToHall);
    relogin_->SetActive(status.offer == Offer::Relogin);
    reconnect_->SetActive(status.offer == Offer::Reconnect);
    waiting_->SetActive(status.offer == Offer::Waiting);
}

}  // namespace gh
