/*
 * Builds one dialog with three tabbed pages, shows a single page at a time, and sends off what the
 * player confirms there. A password change is checked here, handed to AccountInGui and followed by
 * closing the dialog. From then on awaitingChange_ marks the next PasswordChangeEnded as this
 * dialog's own, and a failure opens the dialog again with the reason. A phone change is sent
 * without waiting for an outcome, and the bank page reports back through its Saved event.
 */
#include "hall/panels/AccountSettings.h"

#include "account/AccountInGui.h"
#include "account/Forms.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "hall/scene/Pieces.h"
#include "net/SocketController.h"

namespace gh {
namespace {

constexpr std::size_t kPasswordLength = 6;
constexpr Vec2 kPagePosition{120, -30};
constexpr Vec2 kFieldSize{440, 56};

}  // namespace

AccountSettings& AccountSettings::Build(Node& parent) {
    const look::Dialog dialog = AddHallDialog(parent, "AccountSettings", Tr("hall.account"), {940, 510});
    Node& panel = *dialog.panel;
    auto& self = dialog.root->Add<AccountSettings>();
    // The tabs stand in the order of Page, because a tab's index is passed on as the page number
    // and picks the entry of pages_ too.
    self.tabs_ = look::AddTabs(
        panel, "Tabs",
        {{"PasswordTab", Tr("hall.password")}, {"BankTab", Tr("hall.bank")}, {"PhoneTab", Tr("hall.phone")}},
        {-330, 60}, {216, 60}, Axis::Vertical);
    for (int page = 0; page < kPageCount; ++page) {
        self.tabs_[page]->onClick.Subscribe(self, [&self, page] { self.ChioceAccountInfoEdit(page); });
    }
    self.pages_ = {AddNode(panel, "PasswordPage", kPagePosition), AddNode(panel, "BankPage", kPagePosition),
                   AddNode(panel, "PhonePage", kPagePosition)};
    self.BuildPasswordPage(*self.pages_[kPassword]);
    self.bank_ = AddBankAccountPage(*self.pages_[kBank], {});
    self.bank_->Saved.Subscribe(self, [&self] { self.SetActive(false); });
    self.BuildPhonePage(*self.pages_[kPhone]);
    if (const auto entry = AccountInGui::Instance()) {
        entry->PasswordChangeEnded.Subscribe(self, &AccountSettings::PasswordChangeEnded);
    }
    return self;
}

void AccountSettings::BuildPasswordPage(Node& page) {
    const auto addField = [&page](std::string_view name, std::string_view hint, float y) {
        return Ref(look::AddField(page, name, Tr(hint), {0, y}, kFieldSize, InputKind::Password));
    };
    currentPassword_ = addField("CurrentPasswordInput", "hall.currentPassword", 150);
    newPassword_ = addField("NewPasswordInput", "hall.newPassword", 76);
    newPasswordAgain_ = addField("NewPasswordAgainInput", "hall.newPasswordAgain", 2);
    problem_ = AddText(page, "PasswordProblem", "", {0, -66}, {600, 56}, look::kBody.Colored(look::kBad));
    look::AddPill(page, "ChangePasswordButton", Tr("hall.confirm"), {0, -146})
        .onClick.Subscribe(*this, &AccountSettings::ConfirmChangePwdButton);
}

void AccountSettings::BuildPhonePage(Node& page) {
    phone_ = look::AddField(page, "NewPhoneInput", Tr("hall.newPhone"), {0, 76}, kFieldSize);
    look::AddPill(page, "ChangePhoneButton", Tr("hall.confirm"), {0, -146})
        .onClick.Subscribe(*this, &AccountSettings::ConfirmChangePhoneButton);
}

// The fields keep what was left in them; a sent change or a wrong entry empties them.
void AccountSettings::OnEnable() {
    SetPhrase(*problem_, "");
    // Set without notice, since the call below switches the page itself.
    tabs_[kPassword]->SetOnWithoutNotify(true);
    ChioceAccountInfoEdit(kPassword);
}

void AccountSettings::ChioceAccountInfoEdit(int chioce) {
    for (int page = 0; page < kPageCount; ++page) pages_[page]->SetActive(page == chioce);
    // The bank page is opened anew each time its tab is chosen, while the other two are merely
    // shown.
    if (chioce == kBank) bank_->OpenAccountInformationPlane();
}

void AccountSettings::ConfirmChangePwdButton() {
    const std::string current = currentPassword_->GetText();
    const std::string wanted = newPassword_->GetText();
    // An empty entry never passes, not even when the stored password is empty as well.
    const bool currentIsRight = !current.empty() && current == Players().PassWord;
    // The length is counted in decoded characters, not bytes: six Cyrillic letters pass, though
    // they take twelve bytes in UTF-8.
    const bool wantedIsGood = wanted == newPasswordAgain_->GetText() && DecodeUtf8(wanted).size() == kPasswordLength;

    // A wrong entry only empties its fields; the panel speaks of the server's answer alone.
    SetPhrase(*problem_, "");
    if (!wantedIsGood) {
        LogInfo("New Password Error");
        newPassword_->SetText("");
        newPasswordAgain_->SetText("");
    }
    if (!currentIsRight) {
        LogInfo("Old Password Error");
        currentPassword_->SetText("");
    }
    // ChangePassword is reached only when both checks hold. If it returns false, the dialog stays
    // open with its entries in place, as nothing below runs.
    if (!currentIsRight || !wantedIsGood || !AccountInGui::ChangePassword(current, wanted)) return;
    for (const auto& field : {currentPassword_, newPassword_, newPasswordAgain_}) field->SetText("");
    SetActive(false);
    LogInfo("Change Password sucesss");
    awaitingChange_ = true;
}

// The dialog closes as the change is sent. Should the server refuse it, or not answer, the dialog comes back to say
// so: a change that did not happen must not pass for one that did.
void AccountSettings::PasswordChangeEnded(const AccountInGui::PasswordChange& end) {
    if (!std::exchange(awaitingChange_, false)) return;  // the first-sign-in plane's change
    using enum AccountInGui::PasswordChange::Outcome;
    // After a success the dialog stays closed, and so it does when the user is no longer signed
    // in. The flag is already cleared by then, so a later outcome is not taken for this one.
    if (end.outcome == Changed || !MainUser().LoginStatus) return;
    // Opened before the message is written: OnEnable clears problem_ and would wipe a text set
    // earlier.
    SetActive(true);
    if (end.outcome == Unanswered) {
        SetPhrase(*problem_, Tr("hall.passwordUnanswered"));
    } else {
        SetPhrase(*problem_,
                  end.reason.empty() ? Tr("hall.passwordNotChanged") : Tr("hall.passwordRefused", end.reason));
    }
}

void AccountSettings::ConfirmChangePhoneButton() {
    const std::string number = phone_->GetText();
    // An empty number is not sent, and a failed send leaves the dialog open with the number still
    // in its field.
    if (number.empty() || !SocketController::SendEditPhoneData(MainUser().UniquelID, number)) return;
    LogInfo("Change Phone sucesss");
    SetActive(false);
}

}  // namespace gh
