#include "account/Forms.h"

#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr Vec2 kFieldSize{380, 54};
constexpr Vec2 kButtonSize{240, 62};
constexpr float kRowHeight = 68;
constexpr int kLongestEntry = 64;

// Lays out captioned controls from the top down.
class Rows {
public:
    Rows(Node& page, float top) : page_(page), y_(top + kRowHeight) {}

    InputField& Field(const std::string& name, const Phrase& caption, const Phrase& hint = {},
                      InputKind kind = InputKind::Standard) {
        InputField& field = look::AddField(page_, name, hint, Next(name, caption), kFieldSize, kind);
        field.characterLimit = kLongestEntry;
        return field;
    }

    Dropdown& Choice(const std::string& name, const Phrase& caption, std::vector<std::string> options) {
        return look::AddDropdown(page_, name, std::move(options), Next(name, caption), kFieldSize);
    }

private:
    // Adds the caption, and gives the place of its control.
    Vec2 Next(const std::string& name, const Phrase& caption) {
        y_ -= kRowHeight;
        look::AddLabel(page_, name + "Caption", caption, {-205, y_}, {190, 54}, look::kBody.Aligned(Align::Right));
        return {100, y_};
    }

    Node& page_;
    float y_;
};

// A tap on the button, or Return in the form's last field.
template <class Form>
void OnSend(Button& button, InputField& lastField, Form& form, void (Form::*send)()) {
    button.onClick.Subscribe(form, send);
    lastField.onSubmit.Subscribe(form, send);
}

BankAccountFields AddBankRows(Rows& rows, const std::string& prefix, std::vector<std::string> banks) {
    BankAccountFields fields;
    fields.bank = rows.Choice(prefix + "Bank", Tr("account.bank"), std::move(banks));
    fields.name = rows.Field(prefix + "BankName", Tr("account.bankName"));
    fields.number = rows.Field(prefix + "BankNumber", Tr("account.bankNumber"));
    return fields;
}

void AddWay(RegisterPanel& form, const std::string& name, const char* picture, const Phrase& label, const Phrase& note,
            float x, RegisterPanel::Page page) {
    Button& card = AddButton(form.SignUpTypePage, name, "Card", {x, -20}, {300, 380});
    AddImage(card, "Picture", picture, {0, 80});
    look::AddLabel(card, "Title", label, {0, -36}, {270, 44}, look::kTitle.Sized(30));
    look::AddLabel(card, "Note", note, {0, -112}, {260, 100}, look::kBody.Sized(20));
    card.onClick.Subscribe(form, [&form, page] { form.SignUpPageChange(page); });
}

void AddBackButton(RegisterPanel& form, Node& page, const std::string& name) {
    look::AddPill(page, name, Tr("account.back"), {-135, -222}, kButtonSize, look::Tone::Dark)
        .onClick.Subscribe(form, [&form] { form.SignUpPageChange(RegisterPanel::Page::Choice); });
}

void AddSignUpPage(RegisterPanel& form, Node& page) {
    Rows rows(page, 160);
    form.account = rows.Field("RegisterAccount", Tr("account.account"));
    form.password = rows.Field("RegisterPassword", Tr("account.password"), {}, InputKind::Password);
    form.passwordAgain = rows.Field("RegisterPasswordAgain", Tr("account.passwordAgain"), {}, InputKind::Password);
    form.referralCode = rows.Field("RegisterReferral", Tr("account.referral"));
    form.phoneNumber = rows.Field("RegisterPhone", Tr("account.phone"));
    AddBackButton(form, page, "SignUpBack");
    OnSend(look::AddPill(page, "RegisterSend", Tr("account.register"), {135, -222}, kButtonSize), *form.phoneNumber,
           form, &RegisterPanel::HallRegistered);
}

void AddWhatsAppPage(RegisterPanel& form, Node& page) {
    AddImage(page, "Picture", "Account_Chat", {0, 125});
    look::AddLabel(page, "Note", Tr("account.whatsAppHow"), {0, 5}, {600, 80});
    form.WhatsAppReferralCode = Rows(page, -95).Field("WhatsAppReferral", Tr("account.referral"));
    AddBackButton(form, page, "WhatsAppBack");
    OnSend(look::AddPill(page, "WhatsAppSend", Tr("account.openChat"), {135, -222}, kButtonSize),
           *form.WhatsAppReferralCode, form, &RegisterPanel::WhatsappRegisterButton);
}

void AddNewPasswordPage(AccountInfoInitSetting& form, Node& page) {
    look::AddLabel(page, "Note", Tr("account.firstHow"), {0, 105}, {620, 70});
    Rows rows(page, 20);
    form.newPassword = rows.Field("FirstPassword", Tr("account.newPassword"), Tr("account.six"), InputKind::Password);
    form.newPasswordAgain = rows.Field("FirstPasswordAgain", Tr("account.passwordAgain"), {}, InputKind::Password);
    look::AddPill(page, "FirstBankButton", Tr("account.bankAccount"), {-135, -160}, kButtonSize, look::Tone::Dark)
        .onClick.Subscribe(form, [&form] { form.ShowBankPage(true); });
    OnSend(look::AddPill(page, "FirstPasswordConfirm", Tr("account.confirm"), {135, -160}, kButtonSize),
           *form.newPasswordAgain, form, &AccountInfoInitSetting::ConfirmChangePwdButton);
}

void AddFirstBankPage(AccountInfoInitSetting& form, Node& page) {
    Rows rows(page, 95);
    form.bank = AddBankRows(rows, "First", {});
    look::AddPill(page, "FirstBankBack", Tr("account.back"), {-135, -160}, kButtonSize, look::Tone::Dark)
        .onClick.Subscribe(form, [&form] { form.ShowBankPage(false); });
    OnSend(look::AddPill(page, "FirstBankConfirm", Tr("account.confirm"), {135, -160}, kButtonSize), *form.bank.number,
           form, &AccountInfoInitSetting::AccountInformationConfirmButton);
}

}  // namespace

RegisterPanel& AddRegisterPanel(Node& parent) {
    const look::Dialog dialog =
        look::AddDialog(parent, "RegisterPlane", Tr("account.registerTitle"), {740, 580}, look::Closing::ByOwner);
    auto& form = Hidden(*dialog.root).Add<RegisterPanel>();
    dialog.close->onClick.Subscribe(form, &RegisterPanel::Close);
    form.SignUpTypePage = AddNode(dialog.panel, "SignUpTypePage");
    form.SignUpPage = AddNode(dialog.panel, "SignUpPage");
    form.WhatsAppPage = AddNode(dialog.panel, "WhatsAppPage");
    AddWay(form, "RegisterByForm", "Account_Form", Tr("account.byForm"), Tr("account.byFormNote"), -165,
           RegisterPanel::Page::SignUp);
    AddWay(form, "RegisterByWhatsApp", "Account_Chat", "WhatsApp", Tr("account.byChatNote"), 165,
           RegisterPanel::Page::WhatsApp);
    AddSignUpPage(form, *form.SignUpPage);
    AddWhatsAppPage(form, *form.WhatsAppPage);
    return form;
}

ForgotPasswordPanel& AddForgotPasswordPanel(Node& parent) {
    const look::Dialog dialog =
        look::AddDialog(parent, "ForgotPasswordPlane", Tr("account.forgotTitle"), {740, 480}, look::Closing::ByOwner);
    auto& form = Hidden(*dialog.root).Add<ForgotPasswordPanel>();
    dialog.close->onClick.Subscribe(form, &ForgotPasswordPanel::Close);
    AddImage(dialog.panel, "Picture", "Account_Key", {0, 112});
    look::AddLabel(dialog.panel, "Note", Tr("account.forgotHow"), {0, 14}, {620, 70});
    form.UserIdInput = Rows(*dialog.panel, -68).Field("ForgotAccount", Tr("account.account"));
    OnSend(look::AddPill(dialog.panel, "ForgotSend", Tr("account.openChat"), {0, -165}, kButtonSize), *form.UserIdInput,
           form, &ForgotPasswordPanel::ForgotPasswordButton);
    return form;
}

AccountInfoInitSetting& AddFirstSignInPanel(Node& parent) {
    const look::Dialog dialog = look::AddDialog(parent, "AccountInfoInitSettingPlane", Tr("account.firstTitle"),
                                                {740, 460}, look::Closing::NoButton);
    auto& form = Hidden(*dialog.root).Add<AccountInfoInitSetting>();
    form.ResetPasswordPlane = AddNode(dialog.panel, "ResetPasswordPlane");
    form.BankAccountInfoPlane = AddNode(dialog.panel, "BankAccountInfoPlane");
    AddNewPasswordPage(form, *form.ResetPasswordPlane);
    AddFirstBankPage(form, *form.BankAccountInfoPlane);
    return form;
}

AccountInformation& AddBankAccountPage(Node& parent, Vec2 at) {
    Node& page = AddNode(parent, "BankAccountPage", at, {620, 400});
    auto& form = page.Add<AccountInformation>();
    std::vector<std::string> banks = BankList();
    banks.insert(banks.begin(), "");
    Rows rows(page, 150);
    form.bank = AddBankRows(rows, "Account", std::move(banks));
    form.phoneNumber = rows.Field("AccountPhone", Tr("account.phone"));
    form.phoneNumber->readOnly = true;
    OnSend(look::AddPill(page, "BankAccountConfirm", Tr("account.confirm"), {0, -150}, kButtonSize), *form.bank.number,
           form, &AccountInformation::AccountInformationConfirmButton);
    return form;
}

}  // namespace gh
