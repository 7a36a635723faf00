#include "economy/payments/StoredValueMode2.h"

#include <algorithm>
#include <array>

#include "base/Strings.h"
#include "core/Stores.h"
#include "net/SocketController.h"
#include "net/protocol/Message.h"

namespace gh {
namespace {

// The server's channel ids are these in lower case.
constexpr std::array kChannels{"PaymentPro", "ThaiJustPay", "BitPayZ", "HeroPay", "BankTransfer"};
constexpr int kHeroPay = 3;
constexpr int kBankTransfer = 4;
constexpr std::string_view kDeposit = "deposit";
constexpr std::string_view kWithdraw = "withdraw";
constexpr int kPayoutDigits = 7;

// Of the comma-separated "info": four limits and six presets, then these two.
constexpr std::size_t kChannelField = 10;
constexpr std::size_t kSideField = 11;

bool IsThai(const std::string& text) {
    return std::ranges::all_of(DecodeUtf8(text), [](char32_t letter) { return letter >= 0x0E00 && letter <= 0x0E7F; });
}

int ChannelWithId(const std::string& id) {
    const auto found = std::ranges::find(kChannels, id, ToLower);
    return found == kChannels.end() ? -1 : static_cast<int>(found - kChannels.begin());
}

}  // namespace

void StoredValueMode2::Assemble() {
    const std::vector<std::string> channels(kChannels.begin(), kChannels.end());
    BuildScreen(channels, channels);
    addValueBank = AddBankForm(*addValue.form, "Deposit");
    payOut.amount->characterLimit = kPayoutDigits;
    payoutNeedsBankCode_ = true;
    const Vec2 belowAmount = payOut.amount->GetNode().position.XY() - Vec2(0, 84);
    phone = AddFormField(*payOut.form, "PayoutPhone", Tr("pay.phone"), belowAmount, InputKind::Standard);

    addValueBank.fields.name->onEndEdit.Subscribe(*this,
                                                  [this] { ThailandInputLimit_EndEdit(addValue, addValueBank); });
    payOutBank.fields.name->onEndEdit.Subscribe(*this, [this] { ThailandInputLimit_EndEdit(payOut, payOutBank); });
    SocketController& net = SocketController::Get();
    net.VnpayGetBankListRequestCompleted.Subscribe(*this, &StoredValueMode2::GetPaymentInfoCompletedHandler);
    net.GetPhoneDataCompleted.Subscribe(*this, [this](const PhoneNumberData& reply) {
        if (reply.Status == "0") phone->SetText(reply.PhoneNumber);
    });
    // A hall built for a player back from a game asks at once; at the first sign-in the withdraw page asks.
    if (MainUser().LoginStatus) SocketController::SendGetPhoneData(MainUser().UniquelID);
}

void StoredValueMode2::OnWithdrawPageOpened() {
    SocketController::SendGetPhoneData(MainUser().UniquelID);
}

void StoredValueMode2::OnClosing() {
    addValue.amount->SetText("");
    payOut.amount->SetText("");
    payOutBank.save->SetOn(false);
    ResetAddValuePanel();
    ResetPayOutPanel();
}

void StoredValueMode2::ResetAddValuePanel() {
    AddValueAmount = 0;
    addValueBank.save->SetOn(false);
    ChioceAddValuePaymentFlowPanel(addValue.channel);
}

// --- Channels ---

void StoredValueMode2::ChioceAddValuePaymentFlowPanel(int chioce) {
    SetAddValuePaymentFlow(chioce);
    AskForChannel(chioce, kDeposit);
}

void StoredValueMode2::ChiocePayOutPaymentFlowPanel(int chioce) {
    SetPayOutPaymentFlow(chioce);
    AskForChannel(chioce, kWithdraw);
}

void StoredValueMode2::AskForChannel(int chioce, std::string_view side) {
    // Unanswered, the page stays as the last information left it, without a word.
    SocketController::SendGetVnpayBankList(MainUser().UniquelID, kChannels.at(chioce), std::string(side));
}

void StoredValueMode2::Choose(Side& side, const BankForm& bank, int chioce) {
    side.channel = chioce;
    side.channels.at(chioce)->SetOnWithoutNotify(true);
    side.channelText->SetText(kChannels.at(chioce));
    SetLimitValue(side);
    bank.fields.bank->Close();
    ThailandInputLimit_EndEdit(side, bank);
}

void StoredValueMode2::SetAddValuePaymentFlow(int chioce) {
    addValue.form->SetActive(chioce >= 0);
    if (chioce < 0) return;
    Choose(addValue, addValueBank, chioce);
    addValueBank.root->SetActive(chioce != kBankTransfer);
    amountForm->position.x = chioce == kBankTransfer ? 0 : -addValueBank.root->position.x;
}

void StoredValueMode2::SetPayOutPaymentFlow(int chioce) {
    if (chioce >= 0) Choose(payOut, payOutBank, chioce);
    ChangePayOutPage(chioce >= 0 ? 0 : -1);
}

// Bank transfer takes no maximum.
void StoredValueMode2::SetLimitValue(Side& side) {
    AmountLimits limits = &side == &addValue ? limits_.addValue : limits_.payOut;
    if (side.channel == kBankTransfer) limits.max = AmountLimits::kNone;
    SetLimits(side, limits);
}

// A HeroPay account name is written in Thai letters; any other is taken away, without a word.
void StoredValueMode2::ThailandInputLimit_EndEdit(const Side& side, const BankForm& bank) {
    if (side.channel == kHeroPay && !IsThai(bank.fields.name->GetText())) bank.fields.name->SetText("");
}

// --- Channel information ---

void StoredValueMode2::GetPaymentInfoCompletedHandler(const VnpayInfo& reply) {
    const auto bankinfo = Message::GetVnpayBankList(reply.Msg);
    const auto wanted = bankinfo ? ReadInfo(bankinfo->info) : std::nullopt;
    if (!wanted) return LogWarning("The payment channel's information can't be read");

    if (bankinfo->mChannelList) {
        ChannelList = bankinfo->mChannelList;
        const int channel = ChannelList.empty() ? -1 : ChannelWithId(*wanted);
        if (channel >= 0) (RecivePaymentType == kDeposit ? addValue : payOut).channel = channel;
        if (channel < 0 && !ChannelList.empty()) LogWarning("金流更換有誤");
    }
    // Every reply carries both sides' limits, whichever side it was asked for. The saved details come last: choosing
    // HeroPay here does not take a saved name away.
    SetBankDropDown(bankinfo->mBankList);
    SetLimitValue(addValue);
    SetLimitValue(payOut);
    ShowOpenChannels();
    ShowSavedBank(addValueBank);
    ShowSavedBank(payOutBank);
}

std::optional<std::string> StoredValueMode2::ReadInfo(const std::string& info) {
    const std::vector<std::string> fields = Split(info, ',');
    if (fields.size() < kChannelField) return "";
    std::vector<std::int64_t> numbers;
    for (std::size_t field = 0; field < kChannelField; ++field) {
        const auto number = ParseInt64(fields[field]);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    limits_ = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    if (fields.size() > kSideField) RecivePaymentType = fields[kSideField];
    return fields.size() > kChannelField ? fields[kChannelField] : "";
}

void StoredValueMode2::SetBankDropDown(const std::vector<VnpayBankInfo>& banks) {
    if (banks.empty()) return;
    BankCodeDict.clear();
    for (const VnpayBankInfo& bank : banks) {
        if (!BankCodeDict.contains(bank.English_name)) BankCodeDict[bank.English_name] = bank.Bank_code;
    }
    OfferBanks(addValueBank);
    OfferBanks(payOutBank);
}

void StoredValueMode2::ShowSavedBank(const BankForm& form) const {
    BankAccount saved = SavedBankAccount();
    const auto bank = std::ranges::find_if(BankCodeDict, [&](const auto& entry) { return entry.second == saved.bank; });
    saved.bank = bank == BankCodeDict.end() ? "" : bank->first;
    form.fields.Show(saved);
}

void StoredValueMode2::ShowOpenChannels() {
    const auto offer = [this](const Side& side) {
        for (std::size_t channel = 0; channel < kChannels.size(); ++channel) {
            side.channels[channel]->SetActive(std::ranges::count(ChannelList, ToLower(kChannels[channel])) > 0);
        }
        return ChannelList.empty() ? -1 : side.channel;
    };
    const bool forDeposits = RecivePaymentType == kDeposit;
    if (forDeposits || ChannelList.empty()) SetAddValuePaymentFlow(offer(addValue));
    if (!forDeposits || ChannelList.empty()) SetPayOutPaymentFlow(offer(payOut));
}

// --- Orders ---

void StoredValueMode2::SendAddValueConfirmButton() {
    const auto amount = TakeDepositAmount();
    if (!amount) return;
    BankAccount account;
    std::string code;  // none for bank transfer
    if (addValue.channel != kBankTransfer) {
        account = addValueBank.fields.Read();
        code = BankCodeOf(account.bank);
        if (!AreSendable({account.bank, code, account.name, account.number})) return;
        SaveIfAsked(addValueBank, account);
    }
    TellIfUnsent(SocketController::SendVnpayDepositInfo(kChannels.at(addValue.channel), MainUser().UniquelID,
                                                        static_cast<double>(*amount), code, account.name,
                                                        account.number));
}

bool StoredValueMode2::NamesChannel(const std::string& retMsg) const {
    return std::ranges::count(kChannels, retMsg) > 0;
}

bool StoredValueMode2::SendPayoutInfo(const PayoutOrder& order) {
    return SocketController::SendVnpayPayoutInfo(kChannels.at(payOut.channel), MainUser().UniquelID,
                                                 static_cast<double>(order.amount), order.code, order.account.name,
                                                 order.account.number, order.phone);
}

}  // namespace gh
