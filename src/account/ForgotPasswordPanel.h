// Password recovery: finds the WhatsApp number in charge of an account and opens a chat with it. The password itself
// is reset there.
#pragma once

#include "engine/Node.h"
#include "engine/widgets/InputField.h"

namespace gh {

class ForgotPasswordPanel : public Component {
public:
    Ref<InputField> UserIdInput;

    void Open();
    void Close();
    void ForgotPasswordButton();
};

}  // namespace gh
