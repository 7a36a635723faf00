// The stored-value screen in gateway mode: the login server names the open channels, their limits and their banks.
#pragma once

#include "economy/payments/StoredValueBase.h"

namespace gh {

class StoredValueMode2 : public StoredValueBase {
private:
    void Assemble() override;
    void ResetAddValuePanel() override;
    void ResetPayOutPanel() override {
        PayOutAmount = 0;
        ChiocePayOutPaymentFlowPanel(payOut.channel);
    }
    void ChioceAddValuePaymentFlowPanel(int chioce) override;
    void ChiocePayOutPaymentFlowPanel(int chioce) override;
    void SendAddValueConfirmButton() override;
    bool NamesChannel(const std::string& retMsg) const override;
    bool SendPayoutInfo(const PayoutOrder& order) override;
    std::string SavedBankId(const std::string& bankName) const override { return BankCodeOf(bankName); }
    void OnWithdrawPageOpened() override;
    // The channel's information, which follows the check, brings the form with its banks and limits.
    bool ShowsPayOutFormOnCheck() const override { return false; }
    // Both sides are reset, so that their channels are asked for again and payouts checked anew.
    void OnClosing() override;

    void Choose(Side& side, const BankForm& bank, int chioce);
    // The limits of the last channel information, for the channel chosen on that side.
    void SetLimitValue(Side& side);
    void SetAddValuePaymentFlow(int chioce);
    void SetPayOutPaymentFlow(int chioce);
    void AskForChannel(int chioce, std::string_view side);
    void GetPaymentInfoCompletedHandler(const VnpayInfo& reply);
    // The id of the channel to select, perhaps empty; nothing for an unreadable text.
    std::optional<std::string> ReadInfo(const std::string& info);
    void SetBankDropDown(const std::vector<VnpayBankInfo>& banks);
    void ShowSavedBank(const BankForm& form) const;
    void ShowOpenChannels();
    void ThailandInputLimit_EndEdit(const Side& side, const BankForm& bank);

    BankForm addValueBank;
    ChannelLimits limits_;  // of the last channel information
    std::vector<std::string> ChannelList;
    std::string RecivePaymentType;
};

}  // namespace gh
