// The plane that makes a player who signed in with the operator's initial password (the setting "InitPwd") choose a new
// one. It also offers the bank-account page.
#pragma once

#include "account/BankAccount.h"
#include "engine/Node.h"

namespace gh {

class AccountInfoInitSetting : public Component {
public:
    Ref<Node> BankAccountInfoPlane;
    Ref<Node> ResetPasswordPlane;
    BankAccountFields bank;
    Ref<InputField> newPassword;
    Ref<InputField> newPasswordAgain;

    // Call right after a sign-in; it opens only for the initial password.
    void Init();
    void ShowBankPage(bool shown);
    void AccountInformationConfirmButton();
    void ConfirmChangePwdButton();
};

}  // namespace gh
