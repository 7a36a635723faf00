#include "account/AccountInfoInitSetting.h"

#include "account/AccountInGui.h"
#include "base/Strings.h"
#include "core/Stores.h"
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

// A valid choice closes the plane as it is sent; the reply only decides whether the new password is the one kept.
void AccountInfoInitSetting::ConfirmChangePwdButton() {
    const std::string chosen = newPassword->GetText();
    const bool isValid = chosen == newPasswordAgain->GetText() && DecodeUtf8(chosen).size() == kPasswordLength;
    if (isValid && !HasInitialPassword()) {
        return;
    }
    newPassword->SetText("");
    newPasswordAgain->SetText("");
    if (isValid) {
        AccountInGui::ChangePassword(Players().PassWord, chosen);
        SetActive(false);
    }
}

}  // namespace gh
