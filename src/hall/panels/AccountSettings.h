// The dialog in which the player changes the password, the bank details or the phone number.
#pragma once

#include <array>
#include <vector>

#include "account/AccountInGui.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"

namespace gh {

class AccountInformation;

class AccountSettings : public Component {
public:
    enum Page { kPassword, kBank, kPhone, kPageCount };

    // The component is on the dialog's root, which starts hidden and always opens on the password.
    static AccountSettings& Build(Node& parent);

    void ChioceAccountInfoEdit(int chioce);
    void ConfirmChangePwdButton();
    void ConfirmChangePhoneButton();

    void OnEnable() override;

private:
    void BuildPasswordPage(Node& page);
    void BuildPhonePage(Node& page);
    void PasswordChangeEnded(const AccountInGui::PasswordChange& end);

    std::vector<Ref<Toggle>> tabs_;
    std::array<Ref<Node>, kPageCount> pages_;
    Ref<AccountInformation> bank_;
    Ref<InputField> currentPassword_;
    Ref<InputField> newPassword_;
    Ref<InputField> newPasswordAgain_;
    Ref<Text> problem_;  // why the password was not changed
    bool awaitingChange_ = false;
    Ref<InputField> phone_;
};

}  // namespace gh
