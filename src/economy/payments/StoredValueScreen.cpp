// The nodes of the stored-value screen.
#include <array>
#include <span>

#include "base/Numbers.h"
#include "core/audio/SysAudioHelper.h"
#include "economy/payments/StoredValueBase.h"

namespace gh {
namespace {

constexpr Vec2 kScreenSize{1100, 580};
constexpr Vec2 kFormAt{122, -42};
constexpr Vec2 kFormSize{800, 456};
constexpr Vec2 kFieldSize{360, 50};
// Half the distance between the two columns. Fields 360 wide at -195 and 195 reach to -15 and 15,
// so a gap of 30 stays between them, and the pair is 750 wide inside the 800 of kFormSize.
constexpr float kColumnX = 195;
constexpr Vec2 kConfirmSize{280, 60};
constexpr float kConfirmY = -186;
constexpr TextStyle kCaption = look::kLabel.Aligned(Align::Left);

// `fieldAt` is the centre of the field, not of the caption. A field 50 high ends 25 above its
// centre and the caption starts 26 above it, so a change to either height has to move the 39 as
// well.
void AddCaption(Node& form, const Phrase& caption, Vec2 fieldAt) {
    look::AddLabel(form, "Caption", caption, fieldAt + Vec2(0, 39), {kFieldSize.x - 8, 26}, kCaption);
}

}  // namespace

// The order of the calls matters: BuildSide fills in the form and the channel tabs of a side, and
// BuildDepositForm and BuildPayoutForm then hang their fields and click handlers on them. Texts
// made from `setting`, such as the rate, are set once here.
void StoredValueBase::BuildScreen(const std::vector<std::string>& depositChannels,
                                  const std::vector<std::string>& payoutChannels) {
    const look::Dialog dialog = look::AddDialog(*this, "StoredValue", "", kScreenSize, look::Closing::ByOwner);
    StoreedPage = Hidden(*dialog.root);
    Node& panel = *dialog.panel;
    panel.position.y = -66;
    // Closed without a sound, as it opens.
    dialog.close->onClick.Subscribe(*this, [this] { CloseStoredvalue(); });

    tabs_ = look::AddTabs(
        panel, "ChangeButtons",
        {{"DepositTab", Tr("pay.deposit"), "Hall_Deposit"}, {"WithdrawTab", Tr("pay.withdraw"), "Economy_Bank"}},
        {-276, 236}, {240, 58});
    // The flag doubles as the index, false being 0 and true 1, so the deposit tab has to stay
    // first in the list above.
    for (const bool withdraw : {false, true}) {
        tabs_[withdraw]->onClick.Subscribe(*this, [this, withdraw] {
            HallAudio().PlaySound(Sound::ButtonClick);
            ChangeStoredValuePage(withdraw);
        });
    }
    // Gives what ExchangeRate_Value main units are worth: 1 at a rate of 25000 reads as 25000, and
    // 2 would read as 50000. The product is taken in double, so a large rate cannot overflow an
    // integer.
    const double inSubCurrency = setting.ExchangeRate_Value * static_cast<double>(setting.ExchangeRate);
    look::AddLabel(panel, "ExchangeRateText",
                   Tr("pay.rate", setting.ExchangeRate_Value, setting.mainCurrency, FormatNumber(inSubCurrency),
                      setting.subCurrency),
                   {270, 236}, {400, 36}, look::kLabel.Sized(24).Aligned(Align::Right));

    BuildSide(addValue, panel, "Deposit", depositChannels);
    BuildDepositForm();
    BuildSide(payOut, panel, "Payout", payoutChannels);
    BuildPayoutForm();
    BuildDialogs();
}

// Makes the part that both sides share: the channel tabs on the left, and on the right a card with
// an empty form and its two header texts. The click handlers are left to the caller, since the
// sides react differently.
void StoredValueBase::BuildSide(Side& side, Node& panel, std::string_view name,
                                const std::vector<std::string>& channels) {
    side.page = AddNode(panel, fmt::format("{}Page", name));
    // The well spans -522 to -290 and the card -278 to 522, so they stand 12 apart and centred on
    // the panel.
    Image& well = look::AddWell(side.page, "ChannelWell", {-406, kFormAt.y}, {232, kFormSize.y});
    std::vector<look::Tab> tabs;
    // The size before the push serves as the number in the node name, so the first is
    // "DepositChannel0". Tabs keep the order of `channels`, which makes a tab's index the
    // channel's index too.
    for (const std::string& channel : channels)
        tabs.push_back({fmt::format("{}Channel{}", name, tabs.size()), channel});
    side.channels = look::AddTabs(well, "Channels", tabs, {}, {208, 62}, Axis::Vertical);

    Node& card = look::AddCard(side.page, "Card", kFormAt, kFormSize).GetNode();
    // The "Panel" node between card and form is needed: BuildPayoutForm takes it as PayOutPanel
    // and puts the confirmation beside it on the card.
    side.form = AddNode(AddNode(card, "Panel"), fmt::format("{}Form", name));
    side.channelText =
        AddText(side.form, "ChannelText", "", {-kColumnX, 192}, {360, 44}, look::kTitle.Sized(32).Aligned(Align::Left));
    side.limitText = AddText(side.form, fmt::format("{}LimitText", name), "", {kColumnX, 192}, {360, 34},
                             look::kBody.Sized(20).Aligned(Align::Right));
}

InputField& StoredValueBase::AddFormField(Node& form, std::string_view name, const Phrase& caption, Vec2 at,
                                          InputKind kind) {
    constexpr int kLongestField = 64;
    AddCaption(form, caption, at);
    InputField& field = look::AddField(form, name, "", at, kFieldSize, kind);
    field.characterLimit = kLongestField;
    return field;
}

// All parts hang on one root, moved to the right column, so they sit at x 0 and can be shown or
// hidden together. The fields step down by 84: 25 for the lower half of one, 52 up to the top of
// the next one's caption, and 7 left free.
StoredValueBase::BankForm StoredValueBase::AddBankForm(Node& form, std::string_view prefix) {
    const auto named = [prefix](std::string_view part) { return fmt::format("{}{}", prefix, part); };
    BankForm bank;
    Node& root = AddNode(form, named("BankForm"), {kColumnX, 0});
    bank.root = root;
    AddCaption(root, Tr("pay.bank"), {0, 108});
    bank.fields.bank = look::AddDropdown(root, named("Bank"), {""}, {0, 108}, kFieldSize);
    bank.fields.name = AddFormField(root, named("AccountName"), Tr("pay.accountName"), {0, 24}, InputKind::Standard);
    bank.fields.number =
        AddFormField(root, named("AccountNumber"), Tr("pay.accountNumber"), {0, -60}, InputKind::Standard);
    bank.save = look::AddCheckBox(root, named("SaveBank"), Tr("pay.save"), {0, -118}, {kFieldSize.x, 36});
    return bank;
}

void StoredValueBase::BuildDepositForm() {
    // The handlers get the channel by its index, copied into the lambda because the loop variable
    // is gone by the time of a click.
    for (int channel = 0; channel < std::ssize(addValue.channels); ++channel) {
        addValue.channels[channel]->onClick.Subscribe(*this,
                                                      [this, channel] { ChioceAddValuePaymentFlowPanel(channel); });
    }
    // Holds the amount field and the presets only. The confirm button hangs on the side's form
    // instead, so it does not follow when this node is hidden.
    amountForm = AddNode(addValue.form, "AmountForm", {-kColumnX, 0});
    addValue.amount = AddFormField(*amountForm, "DepositAmount", Tr("pay.amountIn", setting.mainCurrency), {0, 108},
                                   InputKind::Digits);
    addValue.amount->onEndEdit.Subscribe(*this, [this](const std::string& text) { ReadAmount(text, AddValueAmount); });
    // Two cells of 174 and the gap of 12 make 360, the width of the amount field above. The
    // setting holds exactly six presets, which fill three rows.
    GridLayout& presets = AddGrid(amountForm, "Presets", {0, -30}, 2, {174, 56}, {12, 10});
    for (int index = 0; const std::int64_t amount : setting.AddValues) {
        look::AddPill(presets, fmt::format("Preset{}", index++), std::to_string(amount), {}, presets.cellSize,
                      look::Tone::Purple)
            .onClick.Subscribe(*this, [this, amount] {
                // The number is stored here as well as written to the field, so the two agree
                // without relying on the field to report an edit.
                AddValueAmount = amount;
                addValue.amount->SetText(std::to_string(amount));
            });
    }
    look::AddPill(addValue.form, "DepositConfirmButton", Tr("pay.confirm"), {0, kConfirmY}, kConfirmSize)
        .onClick.Subscribe(*this, &StoredValueBase::SendAddValueConfirmButton);
}

void StoredValueBase::BuildPayoutForm() {
    for (int channel = 0; channel < std::ssize(payOut.channels); ++channel) {
        payOut.channels[channel]->onClick.Subscribe(*this, [this, channel] { ChiocePayOutPaymentFlowPanel(channel); });
    }
    Node& form = Hidden(*payOut.form);
    // Has to be set before the note and the confirmation below, which are both placed by way of
    // it.
    PayOutPanel = *form.Parent();
    payOut.amount = AddFormField(form, "PayoutAmount", Tr("pay.amountIn", setting.mainCurrency), {-kColumnX, 108},
                                 InputKind::Digits);
    payOut.amount->onEndEdit.Subscribe(*this, [this](const std::string& text) { ReadAmount(text, PayOutAmount); });
    payOutBank = AddBankForm(form, "Payout");
    look::AddPill(form, "PayoutConfirmButton", Tr("pay.confirm"), {0, kConfirmY}, kConfirmSize)
        .onClick.Subscribe(*this, &StoredValueBase::ConfirmOrderButton);
    // The note is a sibling of the form, not a part of it, so it can be shown while the form is
    // hidden.
    payOutNote_ = AddText(PayOutPanel, "PayoutNote", "", {}, {700, 220}, look::kBody.Sized(28));

    // Stands next to PayOutPanel on the same card, so that either can be hidden without taking the
    // other along. It starts hidden, and its back button returns to page 0.
    Node& confirm = Hidden(AddNode(*PayOutPanel->Parent(), "PayOutConfirmPanel"));
    PayOutConfirmPanel = confirm;
    look::AddLabel(confirm, "Title", Tr("pay.checkOrder"), {0, 184}, {700, 46}, look::kTitle.Sized(32));
    PayOutConfirmPanel_Info = AddOrderLines(confirm, 110, true);
    look::AddPill(confirm, "PayoutBackButton", Tr("pay.back"), {-150, kConfirmY}, {240, 60}, look::Tone::Dark)
        .onClick.Subscribe(*this, [this] { ChangePayOutPage(0); });
    look::AddPill(confirm, "PayoutSendButton", Tr("pay.send"), {150, kConfirmY}, {240, 60})
        .onClick.Subscribe(*this, &StoredValueBase::SendPayoutInfoConfirmButton);
}

// Returns the value texts in the order of kItems, so whoever fills them goes by position. The
// phone comes last, and leaving it out does not shift the others.
StoredValueBase::OrderLines StoredValueBase::AddOrderLines(Node& parent, float top, bool withPhone) const {
    constexpr float kStep = 46;
    constexpr std::array kItems{"bank", "accountName", "accountNumber", "amount", "phone"};
    const std::size_t count = withPhone ? kItems.size() : kItems.size() - 1;
    OrderLines lines;
    for (const char* item : std::span(kItems).first(count)) {
        // The number of lines made so far gives the height: from a top of 110 the rows lie at 110,
        // 64, 18, -28 and -74.
        Node& line = AddNode(parent, item, {0, top - kStep * lines.size()});
        // The node name is also the end of the phrase key, as in "pay.bank", so renaming an item
        // changes which text is looked up.
        look::AddLabel(line, "Caption", Tr(fmt::format("pay.{}", item)), {-170, 0}, {260, 36},
                       look::kLabel.Sized(23).Aligned(Align::Right));
        Text& value = AddText(line, "Value", "", {150, 0}, {330, 36}, look::kBody.Sized(24).Aligned(Align::Left));
        // Order details can hold what the player typed, and with tags off anything that looks like
        // markup is shown as written.
        value.style.tags = false;
        lines.emplace_back(value);
    }
    return lines;
}

// These dialogs hang on the screen itself and not on StoreedPage, so hiding that page does not
// hide them.
void StoredValueBase::BuildDialogs() {
    PayOutWaitPanel = look::AddDialog(*this, "PayOutWait", Tr("pay.withdraw"), {740, 480});
    PayOutWaitPanel.root->SetActive(false);
    Node& wait = *PayOutWaitPanel.panel;
    wait.position.y = -40;
    Loading = look::AddSpinner(wait, "PayoutSpinner", {0, 116}).GetNode();
    PayOutOrderState_Text = AddText(wait, "PayoutState", "", {0, 146}, {640, 50}, look::kValue.Sized(38));
    payOutReason_ = AddText(wait, "PayoutReason", "", {0, 84}, {660, 64}, look::kBody);
    PayOutWaitPanel_Info = AddOrderLines(wait, 10, false);

    const look::Dialog error = look::AddDialog(*this, "DepositError", Tr("pay.deposit"), {680, 280});
    ErrorTipPlane = Hidden(*error.root);
    ErrorTip_Title = error.title;
    ErrorTip_Text = AddText(error.panel, "DepositErrorText", "", {0, -16}, {590, 150}, look::kBody.Sized(26));
    // Both texts are empty until a message is put in, and markup in such a message is to appear as
    // plain characters.
    payOutReason_->style.tags = ErrorTip_Text->style.tags = false;
}

}  // namespace gh
