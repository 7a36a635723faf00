// Registration: a choice of two ways, the sign-up form, and joining through a WhatsApp group. The server checks every
// value; its refusals are shown as tips.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/widgets/InputField.h"

namespace gh {

class RegisterPanel : public Component {
public:
    enum class Page { Choice, SignUp, WhatsApp };

    Ref<Node> SignUpTypePage;
    Ref<Node> SignUpPage;
    Ref<Node> WhatsAppPage;
    Ref<InputField> account;
    Ref<InputField> password;
    Ref<InputField> passwordAgain;
    Ref<InputField> referralCode;
    Ref<InputField> phoneNumber;
    Ref<InputField> WhatsAppReferralCode;

    // The account and password of the form as the registration is confirmed; the panel has closed, and the hall signs
    // in with them.
    Event<const std::string&, const std::string&> SuccessRegistered;

    // On its first page. A referral code, from a deep link, fills the form's referral field.
    void Open(const std::string& referral = {});
    // Back to the first page; the fields keep their texts.
    void Close();
    void SignUpPageChange(Page page);

    // Sends the form. A referral code "V+<name>" names a player, any other a manager.
    void HallRegistered();
    void WhatsappRegisterButton();

    void OnFrame() override;

private:
    void RegisterError(const std::string& code);
};

}  // namespace gh
