#include "account/AccountInfoInitSetting.h"

#include "account/AccountInGui.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "net/SocketController.h"
#include "platform/AppResources.h"

namespace gh {
namespace {

constexpr size_t kPasswordLength = 6;

bool HasInitialPassword() {
    return !Players().PassWord.empty() && Players().PassWord == TextSetting("InitPwd");
}

}  // namespace

void AccountInfoInitSetting::Init() {
    if (!HasInitialPassword()) {
        return;
    }
    SetActive(true);
    ShowBankPage(false);
    bank.bank->SetOptions(BankList());
    bank.Show(SavedBankAccount());
    SocketController::Get().ModifyPassWordCompleted.Resubscribe(*this, [this](const GameData& reply) {
        if (reply.errorCode == ErrorCode::Ok) {
            SetActive(false);
        }
    });
}

void AccountInfoInitSetting::ShowBankPage(bool shown) {
    BankAccountInfoPlane->SetActive(shown);
    ResetPasswordPlane->SetActive(!shown);
}

void AccountInfoInitSetting::AccountInformationConfirmButton() {
    const BankAccount account = bank.Read();
    if (!account.name.empty() && !account.number.empty()) {
        SaveBankAccount(account);
        ShowBankPage(false);
    }
}

void AccountInfoInitSetting::ConfirmChangePwdButton() {
    const std::string chosen = newPassword->GetText();
    const bool isValid = chosen == newPasswordAgain->GetText() && DecodeUtf8(chosen).size() == kPasswordLength;
    if (isValid && !(HasInitialPassword() && AccountInGui::ChangePassword(Players().PassWord, chosen))) {
        return;
    }
    newPassword->SetText("");
    newPasswordAgain->SetText("");
}

}  // namespace gh
