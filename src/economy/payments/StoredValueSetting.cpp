/*
 * Reads the terms for deposits and withdrawals from the settings once, while the object is
 * constructed. Most values have a fallback, but a malformed time of day or preset list throws, so
 * no half-read object comes about. The limits are multiplied by the exchange rate here where their
 * side asks for it, and users of the fields compare amounts without converting again.
 */
#include "economy/payments/StoredValueSetting.h"

#include <algorithm>
#include <stdexcept>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "platform/AppResources.h"

namespace gh {
namespace {

constexpr std::size_t kPresetCount = 6;

std::string SettingKey(std::string_view name) {
    return fmt::format("StoredValue.{}", name);
}

Phrase Currency(const std::string& name, std::string_view fallback) {
    return BoolSetting(SettingKey(name + "_IsPoint")) ? Tr("BankInfoPanel.Point")
                                                      : TextSetting(SettingKey(name), fallback);
}

// With the fallbacks of 1 and 10000, a rate of 25000 gives 25000 to 250000000, and a rate of 1
// leaves them as set.
AmountLimits Limits(const std::string& name, std::int64_t rate) {
    const auto factor = static_cast<double>(rate);
    return {SaturateToInt64(NumberSetting(SettingKey(name + "_Min"), 1) * factor),
            SaturateToInt64(NumberSetting(SettingKey(name + "_Max"), 10'000) * factor)};
}

DateTime TimeOfDay(std::string_view name) {
    const auto time = DateTime::Parse("2000-01-01 " + TextSetting(SettingKey(name), "00:00:00"));
    if (!time) throw std::runtime_error(fmt::format("the setting {} must read like 09:30:00", SettingKey(name)));
    return *time;
}

std::vector<std::int64_t> Presets() {
    std::vector<std::int64_t> amounts;
    const std::string list = TextSetting(SettingKey("AddValues"), "50000,250000,500000,1250000,2500000,5000000");
    // An item that is no number becomes 0, which the check below refuses. The count is checked
    // first because the minimum of an empty list is undefined.
    for (const std::string& item : Split(list, ',')) amounts.push_back(ParseInt64(item).value_or(0));
    if (amounts.size() != kPresetCount || std::ranges::min(amounts) <= 0) {
        throw std::runtime_error(
            fmt::format("the setting {} must be six amounts joined by commas", SettingKey("AddValues")));
    }
    return amounts;
}

double SecondOfDay(const DateTime& time) {
    return time.SecondsSince(time.Date());
}

}  // namespace

StoredValueSetting::StoredValueSetting()
    : Mode(IntSetting(SettingKey("Mode"), 1)),
      mainCurrency(Currency("MainCurrency", "USD")),
      subCurrency(Currency("SubCurrency", "VND")),
      ExchangeRate_Value(IntSetting(SettingKey("ExchangeRate_Value"), 1)),
      ExchangeRate(SaturateToInt64(NumberSetting(SettingKey("ExchangeRate"), 25'000))),
      AddValueMod(IntSetting(SettingKey("AddValueMod"), 25'000)),
      AddValues(Presets()),
      AddValue_IsRate(BoolSetting(SettingKey("AddValue_IsRate"))),
      PayOut_IsRate(BoolSetting(SettingKey("PayOut_IsRate"))),
      PayOut_LimitTime_Start(TimeOfDay("PayOut_LimitTime_Start")),
      PayOut_LimitTime_End(TimeOfDay("PayOut_LimitTime_End")) {
    // Runs in the constructor's body, as it needs ExchangeRate and both rate flags already read.
    const auto limitsOf = [this](const std::string& channel) {
        return ChannelLimits{Limits(channel + "_AddValueLimit", AddValue_IsRate ? ExchangeRate : 1),
                             Limits(channel + "_PayOutLimit", PayOut_IsRate ? ExchangeRate : 1)};
    };
    PayEssense = limitsOf("PayEssense");
    i1bayar = limitsOf("i1bayar");
}

// Only seconds since midnight are compared, so the date given to the stored times has no effect.
// For 09:30:00 to 18:00:00 the second must lie above 34200 and below 64800.
bool StoredValueSetting::IsPayOutTime(const DateTime& now) const {
    const double second = SecondOfDay(now);
    return second > SecondOfDay(PayOut_LimitTime_Start) && second < SecondOfDay(PayOut_LimitTime_End);
}

}  // namespace gh
