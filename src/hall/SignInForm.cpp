/*
 * Fills the sign-in fields from the remembered account and keeps that memory in step with the
 * toggle. The password arrives late: ShowAccount starts a lookup and OnFrame polls it, while Fill
 * drops one still pending.
 */
#include "hall/SignInForm.h"

#include "core/Stores.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"

namespace gh {
namespace {

constexpr const char* kRememberKey = "RememberToggleState";
constexpr const char* kAccountKey = "AccountNumber";
constexpr const char* kPasswordEntry = "AccountPassword";

}  // namespace

void SignInForm::OnCreate() {
    const bool remember = Prefs().GetInt(kRememberKey) == 1;
    // Set silently and before subscribing, so that restoring the toggle does not write the
    // preference back.
    rememberToggle->SetOnWithoutNotify(remember);
    rememberToggle->onValueChanged.Subscribe(*this, [](bool on) {
        Prefs().SetInt(kRememberKey, on ? 1 : 0);
        if (!on) Secrets().Erase(kPasswordEntry);
    });
    if (remember) {
        ShowAccount(Prefs().GetString(kAccountKey));
    } else if (!Prefs().GetString(kAccountKey).empty()) {
        // The toggle is off here, so this takes the forgetting branch and clears the name left
        // behind when it was switched off.
        RememberAccount("", "");
    }
}

void SignInForm::OnFrame() {
    // The readiness check keeps get() from blocking the frame; get() also leaves the future
    // invalid, so a result is used once.
    if (!passwordLookup_.valid() || !IsReady(passwordLookup_)) return;
    const std::string secret = passwordLookup_.get();
    // A slow keyring must not overwrite what the player has typed meanwhile.
    if (password->GetText().empty() && account->GetText() == Prefs().GetString(kAccountKey)) password->SetText(secret);
}

void SignInForm::Fill(const std::string& name, const std::string& secret) {
    passwordLookup_ = {};
    account->SetText(name);
    password->SetText(secret);
}

void SignInForm::ShowAccount(const std::string& name) {
    // Must precede the lookup, since Fill would discard it.
    Fill(name, "");
    if (!name.empty() && name == Prefs().GetString(kAccountKey)) passwordLookup_ = Secrets().Lookup(kPasswordEntry);
}

void SignInForm::RememberAccount(const std::string& name, const std::string& secret) {
    if (rememberToggle->IsOn()) {
        Prefs().SetString(kAccountKey, name);
        Secrets().Store(kPasswordEntry, secret);
    } else {
        Prefs().SetString(kAccountKey, "");
        Secrets().Erase(kPasswordEntry);
    }
}

void SignInForm::PasswordChanged(const std::string& secret) {
    // Without the account check, another account's password would be stored under the remembered
    // name.
    if (rememberToggle->IsOn() && Players().AccountID == Prefs().GetString(kAccountKey)) {
        Secrets().Store(kPasswordEntry, secret);
    }
    password->SetText(secret);
}

void SignInForm::ClearUnlessRemembered() {
    if (!rememberToggle->IsOn()) Fill("", "");
}

}  // namespace gh
