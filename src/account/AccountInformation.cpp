#include "account/AccountInformation.h"

#include "core/Stores.h"
#include "core/link/MyPlayerData_Enum.h"

namespace gh {

void AccountInformation::OpenAccountInformationPlane() {
    bank.Show(SavedBankAccount());
}

Routine AccountInformation::waitRecivePhoneData() {
    auto& flag = MyPlayerData_Enum::Get().PhoneNumber;
    while (flag != MyPlayerDataEnum::GetData) co_await NextFrame();
    phoneNumber->SetText(MainUser().PhoneNumber);
    flag = MyPlayerDataEnum::None;
}

void AccountInformation::AccountInformationConfirmButton() {
    SaveBankAccount(bank.Read());
    Saved.Raise();
}

}  // namespace gh
