// How deposits and withdrawals are offered. Each field comes from the setting "StoredValue." + its name.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Shared.h"
#include "core/text/Phrase.h"

namespace gh {

struct AmountLimits {
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();

    std::int64_t min = 0;
    std::int64_t max = 0;

    // The minimum wins where the limits cross.
    std::int64_t Clamp(std::int64_t amount) const { return amount < min ? min : amount > max ? max : amount; }
    bool Allows(std::int64_t amount) const { return amount > 0 && amount >= min && amount <= max; }

    // A deposit is a whole multiple of `mod`, of either sign; a multiple of 0 would divide by zero, so none is asked.
    static std::int64_t WholeMultiple(std::int64_t amount, std::int64_t mod) {
        return mod == 0 ? amount : amount / mod * mod;
    }
    bool AllowsDeposit(std::int64_t amount, std::int64_t mod) const {
        return amount == WholeMultiple(amount, mod) && Allows(amount);
    }
    // What a deposit field is corrected to, whether or not the order went: cut down, then kept within the limits.
    std::int64_t CorrectDeposit(std::int64_t amount, std::int64_t mod) const {
        return Clamp(WholeMultiple(amount, mod));
    }
};

struct ChannelLimits {
    AmountLimits addValue;
    AmountLimits payOut;
};

struct StoredValueSetting : Shared<StoredValueSetting> {
    static constexpr int kBankListMode = 0;

    StoredValueSetting();

    int Mode;  // 0: channels from the text resource "BankList"; 1: from the server
    Phrase mainCurrency;
    Phrase subCurrency;
    int ExchangeRate_Value;
    std::int64_t ExchangeRate;  // sub-currency units to a main one
    int AddValueMod;            // deposits are whole multiples of this, used as it is set
    std::vector<std::int64_t> AddValues;
    // The limits of that side are set in the main currency, and used in the sub currency.
    bool AddValue_IsRate;
    bool PayOut_IsRate;
    ChannelLimits PayEssense;  // already in the currency used
    ChannelLimits i1bayar;
    DateTime PayOut_LimitTime_Start;  // only the time of day counts
    DateTime PayOut_LimitTime_End;

    // Both ends are outside, and the window never wraps over midnight.
    bool IsPayOutTime(const DateTime& now) const;
};

}  // namespace gh
