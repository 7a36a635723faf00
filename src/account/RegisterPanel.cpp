/*
 * Shows one of three sign-up pages at a time, sends what was typed through SocketController, and
 * acts on the answer. Answers come back by two paths: the form's result is a code left in
 * ClientConnect::RegisterErrorCode and polled each frame, while the WhatsApp lookup answers
 * through a one-shot event subscription. Closing drops that subscription, so a late lookup reply
 * can't open a chat from a closed panel.
 */
#include "account/RegisterPanel.h"

#include <algorithm>
#include <utility>

#include "account/WhatsAppChat.h"
#include "core/SysManager.h"
#include "core/link/ClientConnect.h"
#include "net/SocketController.h"

namespace gh {
namespace {

constexpr double kTipSeconds = 3;
constexpr std::string_view kRegistered = "0";
constexpr std::string_view kPlayerReferral = "V+";

struct Refusal {
    std::string_view code;
    ErrorMessage tip;
};

constexpr Refusal kRefusals[] = {
    {"9000", ErrorMessage::InvitationCodeError}, {"9001", ErrorMessage::ReferError},
    {"9002", ErrorMessage::AccountAlreadyUsed},  {"9003", ErrorMessage::ConfirmPasswordError},
    {"9004", ErrorMessage::AccountEmpty},        {"9005", ErrorMessage::AccountTooShort},
    {"9006", ErrorMessage::AccountTooLong},      {"9007", ErrorMessage::PasswordEmpty},
    {"9008", ErrorMessage::PasswordTooShort},    {"9009", ErrorMessage::PasswordTooLong},
    {"9010", ErrorMessage::AccountFormatError},  {"9011", ErrorMessage::PasswordFormatError},
    {"9012", ErrorMessage::PlayerReferError},    {"9013", ErrorMessage::ReferEmpty},
};

}  // namespace

void RegisterPanel::Open(const std::string& referral) {
    SetActive(true);
    SignUpPageChange(Page::Choice);
    // An empty referral leaves whatever the field already holds, so an earlier code survives a
    // plain reopening.
    if (!referral.empty()) referralCode->SetText(referral);
}

// What was typed stays for the next opening.
void RegisterPanel::Close() {
    SocketController::Get().GetWhatsAppGroupCompleted.Unsubscribe(*this);
    SignUpPageChange(Page::Choice);
    SetActive(false);
}

void RegisterPanel::SignUpPageChange(Page page) {
    SignUpTypePage->SetActive(page == Page::Choice);
    SignUpPage->SetActive(page == Page::SignUp);
    WhatsAppPage->SetActive(page == Page::WhatsApp);
}

void RegisterPanel::HallRegistered() {
    const std::string& code = referralCode->GetText();
    // The prefix alone does not count as a player: "V+abc" sends introducer "abc" and an empty
    // manager, while "V+" is sent as manager "V+". One of the two values is therefore always
    // empty.
    const bool byPlayer = code.size() > kPlayerReferral.size() && code.starts_with(kPlayerReferral);
    const std::string manager = byPlayer ? "" : code;
    const std::string introducer = byPlayer ? code.substr(kPlayerReferral.size()) : "";
    SocketController::SendUserRegisteredData(account->GetText(), password->GetText(), passwordAgain->GetText(), manager,
                                             phoneNumber->GetText(), introducer);
}

// The reply is taken up while the plane is open; one that comes while it is closed waits for its next opening.
void RegisterPanel::OnFrame() {
    const Ref<ClientConnect> connect = ClientConnect::Instance();
    if (!connect || connect->RegisterErrorCode.empty()) return;
    // The exchange empties the stored code before it is handled, so one reply is acted on once and
    // not again on the next frame.
    RegisterError(std::exchange(connect->RegisterErrorCode, {}));
}

// A code that is neither "0" nor in kRefusals changes nothing, and the panel stays open.
void RegisterPanel::RegisterError(const std::string& code) {
    if (code == kRegistered) {
        // These are copies, so the listeners of SuccessRegistered get stable texts even if one of
        // them changes the fields.
        const std::string name = account->GetText();
        const std::string secret = password->GetText();
        Close();
        SuccessRegistered.Raise(name, secret);
    } else if (const auto* refusal = std::ranges::find(kRefusals, code, &Refusal::code);
               refusal != std::end(kRefusals)) {
        Sys().ErrorTipSwitch(refusal->tip, kTipSeconds);
    }
}

void RegisterPanel::WhatsappRegisterButton() {
    auto& replied = SocketController::Get().GetWhatsAppGroupCompleted;
    // Dropping the earlier subscription keeps repeated presses from stacking handlers, each of
    // which would open the chat.
    replied.Unsubscribe(*this);
    // The handler is in place before the request goes out, so the reply cannot arrive unheard.
    replied.Once(*this, [this](const GameData& reply) {
        if (OpenWhatsAppChat(reply, "!join")) {
            Close();
        } else {
            Sys().ErrorTipSwitch(ErrorMessage::ReferError, kTipSeconds);
        }
    });
    SocketController::SendGetWhatsAppGroupR(WhatsAppReferralCode->GetText());
}

}  // namespace gh
