#include "account/BankAccount.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/Stores.h"
#include "platform/AppResources.h"
#include "platform/Preferences.h"

namespace gh {
namespace {

constexpr char kBankKey[] = "AccountInformation_BankId";
constexpr char kNameKey[] = "AccountInformation_BankName";
constexpr char kNumberKey[] = "AccountInformation_BankAccountNumber";

}  // namespace

BankAccount SavedBankAccount() {
    const std::string& player = MainUser().PlayerID;
    return {Prefs().GetString(player + kBankKey), Prefs().GetString(player + kNameKey),
            Prefs().GetString(player + kNumberKey)};
}

void SaveBankAccount(const BankAccount& account) {
    const std::string& player = MainUser().PlayerID;
    Prefs().SetString(player + kBankKey, account.bank);
    Prefs().SetString(player + kNameKey, account.name);
    Prefs().SetString(player + kNumberKey, account.number);
}

// The first line reads "<label>:<bank>;<bank>;...".
std::vector<std::string> BankList() {
    const std::string text = TextResource("BankList").value_or("");
    const auto fields = Split(text.substr(0, text.find_first_of("\r\n")), ':');
    return fields.size() > 1 ? SplitNonEmpty(fields[1], ";") : std::vector<std::string>();
}

BankAccount BankAccountFields::Read() const {
    const auto& options = bank->Options();
    const std::string caption = options.empty() ? "" : options.at(static_cast<size_t>(bank->GetValue()));
    return {caption, name->GetText(), number->GetText()};
}

void BankAccountFields::Show(const BankAccount& account) const {
    const auto& options = bank->Options();
    const auto saved = std::ranges::find(options, account.bank);
    bank->SetValue(saved == options.end() ? 0 : static_cast<int>(saved - options.begin()));
    name->SetText(account.name);
    number->SetText(account.number);
}

}  // namespace gh
