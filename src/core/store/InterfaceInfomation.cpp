/*
 * Turns money amounts into the texts that players see, and keeps the auto-play and mute switches.
 * A conversion first chooses between money and score, then scales and rounds down into a Shown
 * value, and only then formats it with separators or a short suffix. Scores are scaled by the
 * current rate times the exchange ratio; money is only rounded. History has rates of its own.
 */
#include "core/store/InterfaceInfomation.h"

#include <cmath>
#include <limits>

#include "base/Log.h"
#include "base/Numbers.h"
#include "core/SysManager.h"
#include "core/store/RoomGlobal.h"
#include "core/text/LocalizationManager.h"

namespace gh {
namespace {

constexpr int kAlwaysScore = 0;
constexpr int kAlwaysMoney = 3;
// No finite amount reaches it, so the forms with only a "k" limit can share the code of those with
// "m".
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr const char* kHallMuteSetting = "UserSetting_IsMute";
constexpr const char* kRoomMuteSetting = "UserSetting_IsMute_Room";

// An amount converted to the unit it is shown in.
struct Shown {
    double value;
    int decimals;

    // The ungrouped form ignores `decimals` as well as the separators.
    std::string Text(bool grouped = true) const {
        return grouped ? FormatNumber(value, fmt::format("N{}", decimals)) : FormatNumber(value);
    }

    std::string ShortText(bool grouped, double thousandsFrom, double millionsFrom) const {
        // Written as a negation so that a NaN also takes the plain form. Negative amounts below
        // the limit are not shortened either.
        if (!(value >= thousandsFrom)) {
            return Text(grouped);
        }
        // With limits of 10,000 and 1,000,000, an amount of 25,000 becomes 25 with "k" and
        // 2,500,000 becomes 2.5 with "m". The "m" limit counts only once the "k" limit is reached.
        return value >= millionsFrom ? FormatNumber(value / 1e6) + "m" : FormatNumber(value / 1e3) + "k";
    }
};

bool ShowsMoney(const InterfaceInfomation& display, bool isRate) {
    return display.RateType == kAlwaysMoney || (display.RateType != kAlwaysScore && !isRate);
}

Shown AsMoney(const InterfaceInfomation& display, double amount) {
    return {display.RoundDownPoint(amount, display.DecimalPlaces), display.DecimalPlaces};
}

Shown AsScore(const InterfaceInfomation& display, double amount, double rate) {
    return {display.MoneyConvertScore(amount, rate, display.ScoreDecimalPlaces), display.ScoreDecimalPlaces};
}

Shown Convert(const InterfaceInfomation& display, double amount, bool asMoney) {
    // The rate is asked for explicitly, because a caller can force scores while IsRate is off.
    return asMoney ? AsMoney(display, amount) : AsScore(display, amount, display.CalConvertRatio(true));
}

std::string MoneySign(bool wanted) {
    return wanted ? Localization().TxtMoneyUnit : std::string();
}

}  // namespace

double InterfaceInfomation::GetCurRate() const {
    const GameKind kind = Sys().mGameKind;
    const bool inGame = kind != GameKind::None && kind != GameKind::Hall;
    // A room rate of 0 or less counts as none, and the hall's rate is used.
    return inGame && Room().ConversionRaito > 0 ? Room().ConversionRaito : Rate;
}

double InterfaceInfomation::CalConvertRatio(bool isRate) const {
    return isRate ? GetCurRate() * ExchangeRatio : ExchangeRatio;
}

RateKind InterfaceInfomation::GetRateKind() const {
    return ShowsMoney(*this, IsRate) ? RateKind::Money : RateKind::Score;
}

double InterfaceInfomation::GetCreditDisplay_MaxLimit() const {
    // The floating-point factor keeps the product out of int arithmetic, where a limit above
    // 214,748 would overflow.
    return CreditDisplay_MaxLimit * 10'000.0;
}

double InterfaceInfomation::MoneyConvertScore(double money, double rate, int point) const {
    return RoundDownPoint(money * rate, point);
}

double InterfaceInfomation::RoundDownPoint(double number, int point) const {
    const double scale = std::pow(10.0, point);
    // 0.29 * 100 is slightly under 29 in doubles, and flooring it directly would give 0.28;
    // rounding to PrecisionRound places first restores 29. True excess is still cut, so 1.239
    // becomes 1.23 at two decimals. The floor goes downwards for negatives too: -1.231 becomes
    // -1.24.
    return std::floor(RoundHalfEven(number * scale, PrecisionRound)) / scale;
}

std::string InterfaceInfomation::ScoreConvertRatioForText(double score, int ShowType) const {
    const bool asMoney = ShowType == kShowAsMoney || (ShowType != kShowAsScore && ShowsMoney(*this, IsRate));
    Shown shown = Convert(*this, score, asMoney);
    if (ShowType != kShowShort) {
        return shown.Text();
    }
    // Matters for scores only, since money takes the ungrouped form below.
    shown.decimals = 0;
    return shown.Text(!asMoney);
}

std::string InterfaceInfomation::ScoreConvertRatioForText_Symbol(double score, double minLimit, int ShowType) const {
    return ScoreConvertRatioForText_Symbol_M(score, minLimit, kNoLimit, ShowType);
}

std::string InterfaceInfomation::ScoreConvertRatioForText_Symbol_M(double score, double minLimit, double minLimit_m,
                                                                   int ShowType) const {
    Shown shown = Convert(*this, score, ShowsMoney(*this, IsRate));
    // Affects amounts under the limits; shortened ones don't use `decimals`.
    if (ShowType == 1) {
        shown.decimals = 0;
    }
    return shown.ShortText(true, minLimit, minLimit_m);
}

std::string InterfaceInfomation::CreditConvertRatioForText(double credit, bool isRate, bool isFormat,
                                                           bool isCurrencySymbol) const {
    // The caller's isRate decides here, not the stored IsRate that the _Symbol forms use.
    const bool asMoney = ShowsMoney(*this, isRate);
    return MoneySign(asMoney && isCurrencySymbol) + Convert(*this, credit, asMoney).Text(isFormat);
}

std::string InterfaceInfomation::CreditConvertRatioForText_Symbol(double credit, bool isFormat, bool isCurrencySymbol,
                                                                  double minLimit_k) const {
    return CreditConvertRatioForText_Symbol_M(credit, isFormat, isCurrencySymbol, minLimit_k, kNoLimit);
}

std::string InterfaceInfomation::CreditConvertRatioForText_Symbol_M(double credit, bool isFormat, bool isCurrencySymbol,
                                                                    double minLimit_k, double minLimit_m) const {
    const bool asMoney = ShowsMoney(*this, IsRate);
    return MoneySign(asMoney && isCurrencySymbol) +
           Convert(*this, credit, asMoney).ShortText(isFormat, minLimit_k, minLimit_m);
}

std::string InterfaceInfomation::HistoryConvertRatioForText(double score) const {
    if (History_ShowType == kShowAsScore) {
        // Uses the history's rate alone, without the room's rate or the exchange ratio.
        return AsScore(*this, score, History_ScoreRate).Text();
    }
    const Shown money = AsMoney(*this, score);
    // A rate of 0 means that the server sent none.
    const bool converted = History_MoneyRate != 1 && History_MoneyRate != 0;
    // The amount is rounded down before the division: 10.129 at two decimals and a rate of 4 gives
    // 10.12 / 4 = 2.53. The quotient is not padded to fixed decimals.
    return converted ? FormatNumber(money.value / History_MoneyRate) : money.Text();
}

void InterfaceInfomation::AutoStart_LOOP() {
    AutoStart_Times(AutoTimeUnlimited);
    // Set after AutoStart_Times, which clears it.
    AutoLoop = true;
}

void InterfaceInfomation::AutoStart_Times(int Value) {
    AutoTime = Value;
    // A counted run replaces an endless one.
    AutoLoop = false;
    Auto = true;
}

int InterfaceInfomation::CheckAutoType() const {
    // Tested first, because an endless run has Auto set too.
    if (AutoLoop) {
        return 2;
    }
    return Auto ? 1 : 0;
}

// Leaves FreeAuto alone, which has its own reset.
void InterfaceInfomation::AutoReset() {
    AutoTime = 0;
    AutoLoop = false;
    Auto = false;
    IsBetSetting = false;
    IsAutoSetting = false;
}

void InterfaceInfomation::LoadingMuteSetting(MuteKind type) {
    // Every kind but Room selects the hall's setting, None included.
    MuteSettingFile = type == MuteKind::Room ? kRoomMuteSetting : kHallMuteSetting;
}

std::string InterfaceInfomation::GetMuteSettingName() const {
    // Nothing has been picked yet. The field stays empty, so the warning repeats until
    // LoadingMuteSetting is called.
    if (MuteSettingFile.empty()) {
        LogWarning("MuteSaveName 未設定");
        return kHallMuteSetting;
    }
    return MuteSettingFile;
}

}  // namespace gh
