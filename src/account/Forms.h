// The account forms, for the hall to place in its scene. Each is a whole dialog (shade, panel, fields, buttons) that
// starts hidden, except the bank page, which is a bare page of about 620 x 400 for the account settings.
#pragma once

#include "account/AccountInfoInitSetting.h"
#include "account/AccountInformation.h"
#include "account/ForgotPasswordPanel.h"
#include "account/RegisterPanel.h"

namespace gh {

RegisterPanel& AddRegisterPanel(Node& parent);
ForgotPasswordPanel& AddForgotPasswordPanel(Node& parent);
AccountInfoInitSetting& AddFirstSignInPanel(Node& parent);
AccountInformation& AddBankAccountPage(Node& parent, Vec2 at);

}  // namespace gh
