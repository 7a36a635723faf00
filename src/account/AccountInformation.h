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

    // Fills the bank, name and number with the player's saved details; the phone field is left as it is.
    void OpenAccountInformationPlane();
    // Saves them, empty values included.
    void AccountInformationConfirmButton();
    // Waits, a frame at a time, for the phone number to arrive, then shows it and clears the flag.
    Routine waitRecivePhoneData();
};

}  // namespace gh
