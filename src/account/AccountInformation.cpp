#include "account/AccountInformation.h"

#include "core/Stores.h"
#include "net/SocketController.h"

namespace gh {

void AccountInformation::OpenAccountInformationPlane() {
    bank.Show(SavedBankAccount());
    phoneNumber->SetText(MainUser().PhoneNumber);
}

void AccountInformation::AccountInformationConfirmButton() {
    SaveBankAccount(bank.Read());
    Saved.Raise();
}

}  // namespace gh
