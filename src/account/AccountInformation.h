// The bank-account page of the hall's account settings.
#pragma once

#include "account/BankAccount.h"
#include "engine/Node.h"

namespace gh {

class AccountInformation : public Component {
public:
    BankAccountFields bank;
    Ref<InputField> phoneNumber;

    Event<> Saved;

    // Fills the page with the player's saved details, and asks the server for the phone number.
    void OpenAccountInformationPlane();
    // Saves them, empty values included.
    void AccountInformationConfirmButton();

private:
    Routine waitRecivePhoneData();
};

}  // namespace gh
