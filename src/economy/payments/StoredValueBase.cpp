#include "economy/payments/StoredValueBase.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/link/MyPlayerData_Enum.h"
#include "economy/ClockText.h"
#include "economy/payments/StoredValue.h"
#include "economy/payments/StoredValueMode2.h"
#include "net/SocketController.h"
#include "net/protocol/Message.h"
#include "platform/Links.h"

namespace gh {
namespace {

constexpr double kOrderSeconds = 15;  // gateways are slower than the login server
constexpr const char* kPayoutTimer = "Payout";

constexpr std::string_view kPayoutAccepted = "10002";
constexpr std::string_view kExplainedRefusal = "100099";

std::int64_t AmountIn(const InputField& field) {
    return ParseInt64(field.GetText()).value_or(0);
}

std::int64_t WholeCredit() {
    return SaturateToInt64(UserInterfaceInfo().RoundDownPoint(MainUser().CurCredit(), 0));
}

bool HasForbiddenLetter(const std::string& text) {
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t letter) {
        return letter == U',' || letter < U' ' || (letter >= 0x7f && letter <= 0x9f);
    });
}

}  // namespace

StoredValueBase& StoredValueBase::Build(Node& parent) {
    Node& node = AddNode(parent, "Storedvalue").Stretch();
    const bool bankList = StoredValueSetting::Get().Mode == StoredValueSetting::kBankListMode;
    StoredValueBase& screen =
        bankList ? static_cast<StoredValueBase&>(node.Add<StoredValue>()) : node.Add<StoredValueMode2>();
    screen.Assemble();
    SocketController& net = SocketController::Get();
    net.VnpayDepositRequestCompleted.Subscribe(screen, &StoredValueBase::DepositRequestCompletedHandler);
    net.VnpayPayoutRequestCompleted.Subscribe(screen, &StoredValueBase::PayoutRequestCompletedHandler);
    return screen;
}

// --- Pages ---

void StoredValueBase::SettingPage(int NowPage) {
    StoreedPage->SetActive(true);
    ChangeStoredValuePage(NowPage != 0);
}

void StoredValueBase::ChangeStoredValuePage(bool withdraw) {
    addValue.amount->SetText("");
    payOut.amount->SetText("");
    PayOutWaitPanel.root->SetActive(false);
    ErrorTipPlane->SetActive(false);
    tabs_[withdraw]->SetOnWithoutNotify(true);
    addValue.page->SetActive(!withdraw);
    payOut.page->SetActive(withdraw);
    if (!withdraw) return ResetAddValuePanel();

    payOutBank.save->SetOn(false);
    ResetPayOutPanel();
    payOutNote_->SetActive(false);
    payOut.amount->SetText(std::to_string(WholeCredit()));
    PayOutAmount = AmountIn(*payOut.amount);
    OnWithdrawPageOpened();
}

void StoredValueBase::ReadAmount(const std::string& text, std::int64_t& amount) {
    if (text.empty()) return;
    if (const auto number = ParseInt64(text)) {
        amount = *number;
    } else {
        LogWarning("Error: the amount {} is no whole number", text);
    }
}

// Each page is reset, and its channel asked for again, when it is next shown; a mode may do so as it closes too.
void StoredValueBase::CloseStoredvalue() {
    OnClosing();
    StoreedPage->SetActive(false);
}

void StoredValueBase::Dismiss() {
    CancelAllInvokes();
    // The next player's form waits for their own check.
    for (const Ref<Node>& page : {StoreedPage, PayOutWaitPanel.root, ErrorTipPlane, payOut.form}) {
        page->SetActive(false);
    }
    for (InputField* field : GetNode().FindAllInChildren<InputField>(true)) field->SetText("");
    PayOutPageState = PayOutState::Unknown;
    AddValueAmount = PayOutAmount = 0;
    order_ = {};
}

void StoredValueBase::ShowError(const Phrase& message, bool payout) {
    SetPhrase(*ErrorTip_Title, Tr(payout ? "pay.withdraw" : "pay.deposit"));
    SetPhrase(*ErrorTip_Text, message);
    ErrorTipPlane->SetActive(true);
}

// --- Banks, limits and fields ---

void StoredValueBase::OfferBanks(const BankForm& form) const {
    std::vector<std::string> options{""};
    for (const auto& [name, code] : BankCodeDict) options.push_back(name);
    form.fields.bank->SetOptions(std::move(options));
}

std::string StoredValueBase::BankCodeOf(const std::string& bankName) const {
    return BankCodeDict.contains(bankName) ? BankCodeDict.at(bankName) : "";
}

void StoredValueBase::SaveIfAsked(const BankForm& form, const BankAccount& account) const {
    if (form.save->IsOn()) SaveBankAccount({SavedBankId(account.bank), account.name, account.number});
}

void StoredValueBase::SetLimits(Side& side, AmountLimits limits) const {
    const bool inSubCurrency = &side == &addValue ? setting.AddValue_IsRate : setting.PayOut_IsRate;
    const char* wording = limits.max == AmountLimits::kNone ? "pay.atLeast" : "pay.limits";
    side.limits = limits;
    SetPhrase(*side.limitText,
              Tr(wording, limits.min, limits.max, inSubCurrency ? setting.subCurrency : setting.mainCurrency));
}

bool StoredValueBase::AreSendable(const std::vector<std::string>& fields) {
    const bool forbidden = std::ranges::any_of(fields, HasForbiddenLetter);
    const bool missing = std::ranges::any_of(fields, &std::string::empty);
    if (forbidden) ShowNotice(GetNode(), Tr("pay.noCommas"));
    return !forbidden && !missing;
}

// --- Deposits ---

// The corrected amount in the field says what was wrong.
std::optional<std::int64_t> StoredValueBase::TakeDepositAmount() {
    const std::int64_t amount = AddValueAmount;
    AddValueAmount = addValue.limits.CorrectDeposit(amount, setting.AddValueMod);
    addValue.amount->SetText(std::to_string(AddValueAmount));
    if (addValue.limits.AllowsDeposit(amount, setting.AddValueMod)) return amount;
    return std::nullopt;
}

void StoredValueBase::TellIfUnsent(bool sent) {
    if (!sent) ShowError(Tr("pay.notSent"));
}

void StoredValueBase::DepositRequestCompletedHandler(const VnpayInfo& reply) {
    if (!MainUser().LoginStatus) return;
    const VnpayDepositRequest deposit = Message::GetVnpayDepositRequest(reply.Msg);
    if (!NamesChannel(deposit.Ret_Msg)) {
        if (!WaitsForDepositReply()) return;
        return ShowError(deposit.Status == kExplainedRefusal ? Phrase(*deposit.Ret_Msg) : Tr("pay.otherError"));
    }
    if (WaitsForDepositReply()) {
        CloseStoredvalue();
        ErrorTipPlane->SetActive(false);
    }
    if (deposit.Call_Back_Url.empty() || !OpensCallback(deposit.Ret_Msg)) return;
    if (!OpenLink(deposit.Call_Back_Url)) ShowError(Tr("pay.noBrowser"));
}

// --- Withdrawals ---

void StoredValueBase::ChangePayOutPage(int pageIndex) {
    if (pageIndex < -1 || pageIndex > 1) return;
    PayOutPanel->SetActive(pageIndex != 1);
    PayOutConfirmPanel->SetActive(pageIndex == 1);
    // Without a channel the page stays empty; a note the last check left stands.
    if (pageIndex < 0) {
        hasPayOutChannel_ = false;
        payOut.form->SetActive(false);
    }
    if (pageIndex != 0) return;

    // The form shows at once where the last check found payouts open; a note left by it stands until the answer.
    if (!std::exchange(hasPayOutChannel_, true)) payOutNote_->SetActive(false);
    // Unanswered, the page stays as it stands for as long as the screen lives.
    SocketController::SendGetIntroducerPayOutFg(MainUser().UniquelID);
    // An answer that came in this frame, and has not been read yet, is read as the check starts.
    if (MyPlayerDataEnum& flag = MyPlayerData_Enum::Get().PayOutInfo; flag == MyPlayerDataEnum::GetData) {
        flag = MyPlayerDataEnum::None;
        ShowAvailability();
    }
    if (PayOutPageState == PayOutState::Open) ShowPayOutNote("");
}

// The note stands in place of the form.
void StoredValueBase::ShowPayOutNote(const Phrase& note) {
    SetPhrase(*payOutNote_, note);
    payOutNote_->SetActive(!note.IsEmpty());
    payOut.form->SetActive(note.IsEmpty());
}

void StoredValueBase::OnFrame() {
    MyPlayerDataEnum& flag = MyPlayerData_Enum::Get().PayOutInfo;
    if (flag != MyPlayerDataEnum::GetData) return;
    flag = MyPlayerDataEnum::None;
    if (hasPayOutChannel_) ShowAvailability();
}

void StoredValueBase::ShowAvailability() {
    const PaymentInfomation& payment = Players().PaymentInfo;
    if (!setting.IsPayOutTime(Time::Date())) {
        PayOutPageState = PayOutState::OutOfHours;
        ShowPayOutNote(
            Tr("pay.hours", ClockText(setting.PayOut_LimitTime_Start), ClockText(setting.PayOut_LimitTime_End)));
    } else if (payment.PayOutFg != 0) {
        PayOutPageState = PayOutState::Limited;
        const double lessMoney = payment.PayOutLimit_MaxValue;
        ShowPayOutNote(Tr("pay.limited", UserInterfaceInfo().CreditConvertRatioForText(lessMoney, false, true, true)));
    } else {
        PayOutPageState = PayOutState::Open;
        if (!ShowsPayOutFormOnCheck()) return payOutNote_->SetActive(false);
        return ShowPayOutNote("");
    }
    PayOutPanel->SetActive(true);
    PayOutConfirmPanel->SetActive(false);
}

bool StoredValueBase::AllowsPayout(std::int64_t amount, const AmountLimits& limits) const {
    return limits.Allows(amount) && amount <= WholeCredit();
}

bool StoredValueBase::IsComplete(const PayoutOrder& order) const {
    const bool account = !order.account.name.empty() && !order.account.number.empty();
    return account && (!phone || !order.phone.empty()) && (!payoutNeedsBankCode_ || !order.code.empty());
}

void StoredValueBase::ConfirmOrderButton() {
    const BankAccount account = payOutBank.fields.Read();
    order_ = {account, BankCodeOf(account.bank), phone ? phone->GetText() : "", PayOutAmount};
    std::vector<std::string> fields{account.bank, account.name, account.number};
    if (phone) fields.push_back(order_.phone);
    const AmountLimits limits = ConfirmLimits();
    const bool allowed = AllowsPayout(order_.amount, limits);
    // The corrected amount in the field says what was wrong.
    PayOutAmount = std::min(limits.Clamp(order_.amount), WholeCredit());
    payOut.amount->SetText(std::to_string(PayOutAmount));
    if (!allowed || !AreSendable(fields)) return;
    ShowOrder(PayOutConfirmPanel_Info);
    ChangePayOutPage(1);
}

void StoredValueBase::ShowOrder(const OrderLines& lines) const {
    const std::string values[] = {order_.account.bank, order_.account.name, order_.account.number,
                                  std::to_string(order_.amount), order_.phone};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        lines[line]->SetText(values[line]);
        lines[line]->GetNode().Parent()->SetActive(!values[line].empty());
    }
}

// The credit or the limits may have changed since the form was confirmed. A credit now short leaves the order as it
// stands; an amount out of the limits is corrected on the confirmation too, so that the next press sends what it shows.
void StoredValueBase::SendPayoutInfoConfirmButton() {
    if (!AllowsPayout(order_.amount, payOut.limits)) {
        const std::int64_t corrected = payOut.limits.Clamp(order_.amount);
        if (corrected == std::exchange(order_.amount, corrected)) return;
        PayOutAmount = corrected;
        payOut.amount->SetText(std::to_string(corrected));
        return ShowOrder(PayOutConfirmPanel_Info);
    }
    if (!IsComplete(order_)) return;
    SaveIfAsked(payOutBank, order_.account);
    const bool sent = SendPayoutInfo(order_);
    CloseStoredvalue();
    ShowOrder(PayOutWaitPanel_Info);
    if (!sent) return ShowPayoutResult(Tr("pay.orderFailed"), look::kBad, Tr("pay.notSent"));

    ShowPayoutResult("", kWhite, "");
    const auto giveUp = [this] { ShowPayoutResult(Tr("pay.orderUnknown"), look::kGold, Tr("pay.unanswered")); };
    Invoke(kPayoutTimer, kOrderSeconds, giveUp, Clock::Real);
}

// Without a verdict the panel waits.
void StoredValueBase::ShowPayoutResult(const Phrase& verdict, Color color, const Phrase& reason) {
    CancelInvoke(kPayoutTimer);
    PayOutWaitPanel.root->SetActive(true);
    PayOutWaitPanel.close->SetActive(!verdict.IsEmpty());
    Loading->SetActive(verdict.IsEmpty());
    PayOutOrderState_Text->style.color = color;
    SetPhrase(*PayOutOrderState_Text, verdict);
    SetPhrase(*payOutReason_, reason);
}

void StoredValueBase::PayoutRequestCompletedHandler(const VnpayInfo& reply) {
    if (!MainUser().LoginStatus) return;
    const VnpayPayoutRequest payout = Message::GetVnpayPayoutRequest(reply.Msg);
    const std::string& status = payout.Status;
    ShowOrder(PayOutWaitPanel_Info);
    if (status == kPayoutAccepted) {
        ErrorTipPlane->SetActive(false);
        return ShowPayoutResult(Tr("pay.orderSuccessful"), look::kGood, "");
    }
    // The wait panel says that it failed, and the error notice over it why.
    const bool explained = status == "10004" || status == "10005" || status == kExplainedRefusal;
    ShowPayoutResult(Tr("pay.orderFailed"), look::kBad, "");
    ShowError(explained ? Phrase(*payout.Ret_Msg) : Tr("pay.otherError"), true);
}

}  // namespace gh
