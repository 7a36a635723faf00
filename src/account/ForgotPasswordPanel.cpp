#include "account/ForgotPasswordPanel.h"

#include "account/WhatsAppChat.h"
#include "core/SysManager.h"
#include "net/SocketController.h"

namespace gh {

void ForgotPasswordPanel::Open() {
    SetActive(true);
}

void ForgotPasswordPanel::Close() {
    SocketController::Get().GetWhatsAppGroupCompleted.Unsubscribe(*this);
    SetActive(false);
}

void ForgotPasswordPanel::ForgotPasswordButton() {
    constexpr double kTipSeconds = 3;
    auto& replied = SocketController::Get().GetWhatsAppGroupCompleted;
    replied.Unsubscribe(*this);
    replied.Once(*this, [this](const GameData& reply) {
        if (OpenWhatsAppChat(reply, "!cpw")) {
            Close();
        } else {
            Sys().ErrorTipSwitch(ErrorMessage::AccountError, kTipSeconds);
        }
    });
    SocketController::SendGetWhatsAppGroupU(UserIdInput->GetText());
}

}  // namespace gh
