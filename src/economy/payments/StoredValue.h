// The stored-value screen in bank-list mode. The text resource "BankList" has a line for each deposit channel, from its
// second on: "name:bank,code;bank,code". The first of those also gives the banks for withdrawals, and the third, as
// "name:gateway;gateway", the telco gateways. The limits come from the settings.
#pragma once

#include "economy/payments/StoredValueBase.h"

namespace gh {

class StoredValue : public StoredValueBase {
private:
    void Assemble() override;
    void ResetAddValuePanel() override;
    void ResetPayOutPanel() override {
        PayOutAmount = 0;
        ChiocePayOutPaymentFlowPanel(0);
    }
    void ChioceAddValuePaymentFlowPanel(int chioce) override;
    void ChiocePayOutPaymentFlowPanel(int chioce) override;
    void SendAddValueConfirmButton() override;
    bool NamesChannel(const std::string& retMsg) const override;
    bool OpensCallback(const std::string& retMsg) const override;
    // The screen closed as the order went; the player may have opened it again since.
    bool WaitsForDepositReply() const override { return false; }
    void OnWithdrawPageOpened() override;
    // Both pages are put back as they open, which asks once more whether payouts are open.
    void OnClosing() override;
    bool SendPayoutInfo(const PayoutOrder& order) override;
    std::string SavedBankId(const std::string& bankName) const override { return bankName; }
    // The send button holds the payout to the limits of the deposit channel last chosen, i1bayar's or PayEssence's.
    AmountLimits ConfirmLimits() const override { return setting.PayEssense.payOut; }

    void BuildTelcoForm(const std::vector<std::string>& gateways);
    // A button for each payout bank, under the payout channel. It opens the payout form, and greys as it is tapped.
    void AddBankButtons(const std::vector<std::string>& entries);
    void OpenPayOutPanel();
    void StoredValueConfirmButton_TelcoPayment();

    std::vector<std::string> channelNames_;
    Ref<Node> TelcoPayment_AddValuePanel;
    Ref<Dropdown> GatewayDropdown;
    std::vector<Ref<InputField>> TelcoInputs;
    // The bank last tapped among the bank buttons.
    int BankIndex = 0;
    std::string BankCode;
};

}  // namespace gh
