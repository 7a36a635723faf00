/*
 * Sets up the deposit and payout forms from the BankList text resource and sends what the player
 * enters in them. One channel index ties together the payment types, the lines of the resource,
 * the channel toggles and the names, and addValue.channel holds the one chosen for deposits. A
 * deposit goes out as an amount, or for the telco channel as a gateway and a card number; payouts
 * go out under the first payment type whichever deposit channel is chosen.
 */
#include "economy/payments/StoredValue.h"

#include <algorithm>
#include <array>

#include "base/Strings.h"
#include "core/Stores.h"
#include "net/SocketController.h"
#include "platform/AppResources.h"

namespace gh {
namespace {

// By deposit channel. The second has no form and no payment type, and is not offered.
constexpr std::array<std::string_view, 4> kPaymentTypes{"PayEssence", "", "TelcoPayment", "i1bayar"};
// These index kPaymentTypes, the channels read from BankList and addValue.channels alike, so a
// change of order has to be made in all of them together.
constexpr int kPayEssence = 0;
constexpr int kTelco = 2;
constexpr int kI1bayar = 3;
constexpr int kTelcoBoxes = 4;
constexpr int kDigitsPerBox = 4;

// One line of the resource, written as a name, a colon and entries parted by semicolons:
// "Name:a;b" gives the entries a and b. For kPayEssence an entry is itself a bank name and a code
// with a comma between them; for kTelco it is a gateway.
struct ChannelLine {
    std::string name;
    std::vector<std::string> entries;
};

// A missing line gives a channel without a name.
std::array<ChannelLine, kPaymentTypes.size()> ReadBankList() {
    std::array<ChannelLine, kPaymentTypes.size()> channels;
    // Carriage returns are removed first, or a file with Windows line endings would leave one at
    // the end of each line's last entry. An absent resource reads as empty text and yields four
    // nameless channels.
    const auto lines = Split(Replace(TextResource("BankList").value_or(""), "\r", ""), '\n');
    for (std::size_t channel = 0; channel < channels.size() && channel + 1 < lines.size(); ++channel) {
        // The first line of the resource is passed over: channel 0 is read from the second line,
        // channel 3 from the fifth.
        const std::string& line = lines[channel + 1];
        const std::size_t colon = line.find(':');
        channels[channel].name = line.substr(0, colon);
        // Without a colon the whole line is the name. The check is needed because npos + 1 wraps
        // to 0, which would read the name as an entry too.
        if (colon != std::string::npos) channels[channel].entries = SplitNonEmpty(line.substr(colon + 1), ";");
    }
    return channels;
}

}  // namespace

void StoredValue::Assemble() {
    const auto lines = ReadBankList();
    for (const ChannelLine& line : lines) channelNames_.push_back(line.name);
    BuildScreen(channelNames_, {channelNames_[kPayEssence]});
    for (std::size_t channel = 0; channel < lines.size(); ++channel) {
        // A toggle is offered only if its channel has both a payment type and a name, so leaving a
        // line out of the resource hides that channel without shifting the others.
        addValue.channels[channel]->SetActive(!kPaymentTypes[channel].empty() && !lines[channel].name.empty());
    }
    amountForm->position.x = 0;
    BuildTelcoForm(lines[kTelco].entries);

    for (const std::string& entry : lines[kPayEssence].entries) {
        const auto bank = Split(entry, ',');
        // Entries without a code are skipped, and the first code given for a name stands:
        // "A,1;A,2" leaves A with 1.
        if (bank.size() > 1 && !BankCodeDict.contains(bank[0])) BankCodeDict[bank[0]] = bank[1];
    }
    OfferBanks(payOutBank);
    AddBankButtons(lines[kPayEssence].entries);
    SetLimits(payOut, setting.PayEssense.payOut);
    // The field takes as many characters as the largest payout has digits; a maximum of 50000
    // would allow five.
    payOut.amount->characterLimit = static_cast<int>(std::to_string(payOut.limits.max).size());
    SetPhrase(*payOut.channelText, Tr("pay.pay"));
}

void StoredValue::BuildTelcoForm(const std::vector<std::string>& gateways) {
    constexpr TextStyle kCaption = look::kLabel.Aligned(Align::Left);
    Node& form = AddNode(addValue.form, "TelcoForm");
    TelcoPayment_AddValuePanel = form;
    // The blank first option stands for no choice, so real gateways start at index 1.
    // StoredValueConfirmButton_TelcoPayment relies on this when it refuses index 0.
    std::vector<std::string> options{""};
    options.insert(options.end(), gateways.begin(), gateways.end());
    look::AddLabel(form, "Caption", Tr("pay.gateway"), {0, 120}, {470, 26}, kCaption);
    GatewayDropdown = look::AddDropdown(form, "TelcoGateway", options, {0, 80}, {476, 50});
    look::AddLabel(form, "Caption", Tr("pay.cardNumber"), {0, 10}, {470, 26}, kCaption);
    LinearLayout& boxes = AddRow(form, "Boxes", {0, -30}, 12);
    for (int box = 0; box < kTelcoBoxes; ++box) {
        InputField& field =
            look::AddField(boxes, fmt::format("TelcoInput{}", box), "", {}, {110, 50}, InputKind::Digits);
        field.characterLimit = kDigitsPerBox;
        TelcoInputs.emplace_back(field);
    }
}

void StoredValue::AddBankButtons(const std::vector<std::string>& entries) {
    constexpr Vec2 kBankButtonSize{208, 48};
    static constexpr Color kTapped{0.8f, 0.8f, 0.8f, 1};
    // The buttons go beside the payout channel's own, so BuildScreen must have made at least one
    // before this runs.
    Node& column = *payOut.channels.front()->GetNode().Parent();
    for (int index = 0; const std::string& entry : entries) {
        const auto bank = Split(entry, ',');
        if (bank.size() < 2) continue;
        Button& button =
            look::AddPill(column, fmt::format("PayoutBank{}", index), bank[0], {}, kBankButtonSize, look::Tone::Dark);
        button.silent = true;
        // The index and the code are captured by value, since both the counter and the split entry
        // are gone or changed by the time of a tap.
        button.onClick.Subscribe(*this, [this, &button, index, code = bank[1]] {
            BankIndex = index;
            BankCode = code;
            OpenPayOutPanel();
            button.GetNode().color = kTapped;
        });
        // Counts only the entries that got a button: "A,1;B;C,3" numbers A as 0 and C as 1.
        ++index;
    }
}

void StoredValue::ResetAddValuePanel() {
    AddValueAmount = 0;
    for (const Ref<InputField>& box : TelcoInputs) box->SetText("");
    ChioceAddValuePaymentFlowPanel(kPayEssence);
}

// Switches the deposit form to a channel, both on a choice and on a reset. The toggle is set
// without notifying, so that its handler does not run again from here. Only kI1bayar has limits of
// its own; the others share those of PayEssense. The telco form takes the place of the amount
// form, because that deposit carries no amount.
void StoredValue::ChioceAddValuePaymentFlowPanel(int chioce) {
    addValue.channel = chioce;
    addValue.channels.at(chioce)->SetOnWithoutNotify(true);
    addValue.channelText->SetText(channelNames_.at(chioce));
    const ChannelLimits& limits = chioce == kI1bayar ? setting.i1bayar : setting.PayEssense;
    SetLimits(addValue, limits.addValue);
    SetLimits(payOut, limits.payOut);
    amountForm->SetActive(chioce != kTelco);
    TelcoPayment_AddValuePanel->SetActive(chioce == kTelco);
}

// The index is not needed: Assemble gives the payout side a single channel.
void StoredValue::ChiocePayOutPaymentFlowPanel(int) {
    OpenPayOutPanel();
}

// The saved account, and the check whether payouts are open.
void StoredValue::OpenPayOutPanel() {
    payOutBank.fields.Show(SavedBankAccount());
    ChangePayOutPage(0);
}

void StoredValue::SendAddValueConfirmButton() {
    if (addValue.channel == kTelco) return StoredValueConfirmButton_TelcoPayment();
    const auto amount = TakeDepositAmount();
    if (!amount) return;
    // Sent before CloseStoredvalue because it reads addValue.channel, which OnClosing puts back to
    // kPayEssence. The form closes whether or not the request went out, and the result is kept to
    // tell the player afterwards.
    const bool sent = SocketController::SendVnpayDepositInfo(std::string(kPaymentTypes.at(addValue.channel)),
                                                             MainUser().UniquelID, static_cast<double>(*amount));
    CloseStoredvalue();
    TellIfUnsent(sent);
}

void StoredValue::StoredValueConfirmButton_TelcoPayment() {
    const std::string TelcoGateway = GatewayDropdown->Options().at(GatewayDropdown->GetValue());
    std::string TelcoNumber;
    // The boxes are joined in order into one number: 1234, 5678, 9012 and 3456 are sent as
    // 1234567890123456.
    for (const Ref<InputField>& box : TelcoInputs) TelcoNumber += box->GetText();
    // Without a gateway or a number the button does nothing.
    if (GatewayDropdown->GetValue() == 0 || TelcoNumber.empty() || !AreSendable({TelcoGateway, TelcoNumber})) return;
    const bool sent = SocketController::SendVnpayDepositInfo(std::string(kPaymentTypes[kTelco]), MainUser().UniquelID,
                                                             TelcoGateway, TelcoNumber);
    CloseStoredvalue();
    TellIfUnsent(sent);
}

bool StoredValue::NamesChannel(const std::string& retMsg) const {
    // The empty text has to be ruled out by itself, since kPaymentTypes holds an empty entry for
    // the channel that is not offered and would match it.
    return !retMsg.empty() && std::ranges::count(kPaymentTypes, retMsg) > 0;
}

// A telco card is paid in full by its number: there is no page to pay on.
bool StoredValue::OpensCallback(const std::string& retMsg) const {
    return retMsg != kPaymentTypes[kTelco];
}

void StoredValue::OnClosing() {
    ResetAddValuePanel();
    addValue.amount->SetText("");
    payOut.amount->SetText("");
    payOutBank.save->SetOn(false);
    ResetPayOutPanel();
}

// Opening the form has asked already; the page asks once more.
void StoredValue::OnWithdrawPageOpened() {
    SocketController::SendGetIntroducerPayOutFg(MainUser().UniquelID);
}

bool StoredValue::SendPayoutInfo(const PayoutOrder& order) {
    return SocketController::SendVnpayPayoutInfo(std::string(kPaymentTypes[kPayEssence]), MainUser().UniquelID,
                                                 static_cast<double>(order.amount), order.code, order.account.name,
                                                 order.account.number, "");
}

}  // namespace gh
