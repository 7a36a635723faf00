// The bank account that a player keeps on the device, for the account settings and the withdrawal form.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"

namespace gh {

struct BankAccount {
    std::string bank;  // as BankList() names it
    std::string name;
    std::string number;
};

// Those of the signed-in player; empty texts when none were saved.
BankAccount SavedBankAccount();
void SaveBankAccount(const BankAccount& account);

// The banks of the text resource "BankList".
std::vector<std::string> BankList();

// The three controls of a bank page.
struct BankAccountFields {
    Ref<Dropdown> bank;
    Ref<InputField> name;
    Ref<InputField> number;

    BankAccount Read() const;
    // A bank that is not among the options selects the first.
    void Show(const BankAccount& account) const;
};

}  // namespace gh
