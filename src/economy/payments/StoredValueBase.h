// The screen for deposits and withdrawals, as far as its two modes share it: the tabs, the amount rules, the payout's
// availability, confirmation and wait panel. Orders go to the login server, never to a gateway; nothing here changes
// the credit, resends an order or logs a bank detail.
#pragma once

#include <optional>

#include "account/BankAccount.h"
#include "base/OrderedMap.h"
#include "economy/payments/StoredValueSetting.h"
#include "net/protocol/Payment.h"
#include "player/ui/Pieces.h"

namespace gh {

class StoredValueBase : public Component {
public:
    // The screen of the mode that the settings name, closed.
    static StoredValueBase& Build(Node& parent);

    // Opens on the deposit page for 0, else on the withdraw page.
    void SettingPage(int NowPage);
    void CloseStoredvalue();
    // Hides everything and expects no more replies: the player has signed out.
    void Dismiss();

    void OnFrame() override;

protected:
    struct BankForm {
        Ref<Node> root;
        BankAccountFields fields;
        Ref<Toggle> save;
    };
    // The deposit page or the withdraw page.
    struct Side {
        Ref<Node> page;
        std::vector<Ref<Toggle>> channels;
        Ref<Node> form;
        Ref<Text> channelText;
        Ref<Text> limitText;
        Ref<InputField> amount;
        AmountLimits limits;
        int channel = 0;
    };
    struct PayoutOrder {
        BankAccount account;
        std::string code;
        std::string phone;
        std::int64_t amount = 0;
    };

    // --- What a mode provides ---

    // Calls BuildScreen, and adds what is its own.
    virtual void Assemble() = 0;
    virtual void ResetAddValuePanel() = 0;
    virtual void ResetPayOutPanel() = 0;
    virtual void ChioceAddValuePaymentFlowPanel(int chioce) = 0;
    virtual void ChiocePayOutPaymentFlowPanel(int chioce) = 0;
    virtual void SendAddValueConfirmButton() = 0;
    // Whether a deposit reply with this Ret_Msg is an acceptance, which names the channel that took the order.
    virtual bool NamesChannel(const std::string& retMsg) const = 0;
    // Whether the callback address of an acceptance from this channel is opened.
    virtual bool OpensCallback(const std::string& /*retMsg*/) const { return true; }
    // Whether the screen waits open for a deposit's reply: an acceptance closes it and a refusal is shown. A screen
    // that closed as the order went shows no refusal.
    virtual bool WaitsForDepositReply() const { return true; }
    virtual bool SendPayoutInfo(const PayoutOrder& order) = 0;
    // The limits that the payout form's confirm button holds an amount to; the send button holds it to the side's.
    virtual AmountLimits ConfirmLimits() const { return payOut.limits; }
    // What is saved to tell the bank by.
    virtual std::string SavedBankId(const std::string& bankName) const = 0;
    virtual void OnWithdrawPageOpened() {}
    // Whether a check that finds payouts open shows the form at once; otherwise the next choice of a channel does.
    virtual bool ShowsPayOutFormOnCheck() const { return true; }
    // As the page closes, before it is hidden.
    virtual void OnClosing() {}

    // --- What the modes use ---

    void BuildScreen(const std::vector<std::string>& depositChannels, const std::vector<std::string>& payoutChannels);
    static BankForm AddBankForm(Node& form, std::string_view prefix);
    static InputField& AddFormField(Node& form, std::string_view name, const Phrase& caption, Vec2 at, InputKind kind);
    // After an empty option.
    void OfferBanks(const BankForm& form) const;
    std::string BankCodeOf(const std::string& bankName) const;
    void SaveIfAsked(const BankForm& form, const BankAccount& account) const;
    void SetLimits(Side& side, AmountLimits limits) const;

    // The deposit amount if it is allowed. Otherwise it is corrected, and the field shows what it has become.
    std::optional<std::int64_t> TakeDepositAmount();
    // An empty field holds an order back without a word; a letter that an order can't carry is named to the player.
    bool AreSendable(const std::vector<std::string>& fields);
    // A deposit that the link could not take is named to the player; a sent one waits for its reply in silence.
    void TellIfUnsent(bool sent);
    // -1 no form, 0 the form if payouts are open, 1 the confirmation.
    void ChangePayOutPage(int pageIndex);

    const StoredValueSetting& setting = StoredValueSetting::Get();
    // The amounts being edited: each field's last whole number as its edit ended, or the preset or credit written
    // into it. A field left empty keeps the amount it had.
    std::int64_t AddValueAmount = 0;
    std::int64_t PayOutAmount = 0;
    Side addValue;
    Side payOut;
    Ref<Node> amountForm;  // the part of the deposit form that asks for an amount
    BankForm payOutBank;
    Ref<InputField> phone;                              // in the modes that ask for it
    OrderedMap<std::string, std::string> BankCodeDict;  // by bank name
    bool payoutNeedsBankCode_ = false;                  // the send button holds an order back without one

private:
    enum class PayOutState { Unknown, Open, Limited, OutOfHours };
    using OrderLines = std::vector<Ref<Text>>;

    // StoredValueScreen.cpp
    void BuildSide(Side& side, Node& panel, std::string_view name, const std::vector<std::string>& channels);
    void BuildDepositForm();
    void BuildPayoutForm();
    void BuildDialogs();
    // The order's bank, account, amount and, on the confirmation only, phone number.
    OrderLines AddOrderLines(Node& parent, float top, bool withPhone) const;

    void ChangeStoredValuePage(bool withdraw);
    static void ReadAmount(const std::string& text, std::int64_t& amount);
    void ShowAvailability();
    void ShowPayOutNote(const Phrase& note);
    void ConfirmOrderButton();
    void SendPayoutInfoConfirmButton();
    // Within the limits and the credit.
    bool AllowsPayout(std::int64_t amount, const AmountLimits& limits) const;
    // The account, and where the mode asks for them the phone number and the bank's code.
    bool IsComplete(const PayoutOrder& order) const;
    void ShowOrder(const OrderLines& lines) const;
    void ShowPayoutResult(const Phrase& verdict, Color color, const Phrase& reason);
    // The screen's error notice, for a deposit or, with `payout`, a withdrawal.
    void ShowError(const Phrase& message, bool payout = false);
    void DepositRequestCompletedHandler(const VnpayInfo& reply);
    void PayoutRequestCompletedHandler(const VnpayInfo& reply);

    Ref<Node> StoreedPage;
    std::vector<Ref<Toggle>> tabs_;
    Ref<Node> PayOutPanel;
    Ref<Text> payOutNote_;
    Ref<Node> PayOutConfirmPanel;
    OrderLines PayOutConfirmPanel_Info;
    look::Dialog PayOutWaitPanel;
    OrderLines PayOutWaitPanel_Info;
    Ref<Node> Loading;
    Ref<Text> PayOutOrderState_Text;
    Ref<Text> payOutReason_;
    Ref<Node> ErrorTipPlane;
    Ref<Text> ErrorTip_Title;
    Ref<Text> ErrorTip_Text;

    PayOutState PayOutPageState = PayOutState::Unknown;
    bool hasPayOutChannel_ = false;
    PayoutOrder order_;
};

}  // namespace gh
