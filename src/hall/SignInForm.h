// The account and password fields, and the remembered account that fills them. The name is kept in the preferences,
// the password only in the secret store.
#pragma once

#include <future>
#include <string>

#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"

namespace gh {

class SignInForm : public Component {
public:
    Ref<InputField> account;
    Ref<InputField> password;
    Ref<Toggle> rememberToggle;

    void Fill(const std::string& name, const std::string& secret);
    // With the remembered password if this is the remembered account.
    void ShowAccount(const std::string& name);
    // Remembers these, or forgets what was remembered if the toggle is off.
    void RememberAccount(const std::string& name, const std::string& secret);
    void PasswordChanged(const std::string& secret);
    void ClearUnlessRemembered();

    void OnCreate() override;
    void OnFrame() override;

private:
    std::future<std::string> passwordLookup_;
};

}  // namespace gh
