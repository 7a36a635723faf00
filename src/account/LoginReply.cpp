#include "account/LoginReply.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/notices/AdsSetting.h"
#include "core/notices/Marquees.h"
#include "net/SocketController.h"

namespace gh {
namespace {

struct DisplaySettings {
    double rate;
    int historyShowType;
    double historyMoneyRate;
    double historyScoreRate;
    int decimalPlaces;
    int scoreDecimalPlaces;
    int rateType;
    int creditDisplayMaxLimit;
    CountryCode country;
};

CountryCode KnownCountry(int number) {
    if (const auto country = EnumFromInt<CountryCode>(number)) return *country;
    LogWarning("The sign-in reply names an unknown country {}", number);
    return CountryCode::Unknow;
}

// More decimals than this would scale amounts past what a double holds exactly.
constexpr int kMostDecimalPlaces = 8;

// Eight numbers joined by ";", and optionally the country.
std::optional<DisplaySettings> ReadDisplaySettings(std::string_view group) {
    constexpr size_t kCountryField = 8;
    const auto fields = Split(group, ';');
    try {
        const auto real = [&](size_t index) { return ParseDouble(fields.at(index)).value(); };
        const auto whole = [&](size_t index) { return ParseInt(fields.at(index)).value(); };
        const auto decimals = [&](size_t index, std::string_view name) {
            return BoundSetting(name, whole(index), 0, kMostDecimalPlaces);
        };
        const int country = fields.size() > kCountryField ? ParseInt(fields[kCountryField]).value_or(0) : 0;
        return DisplaySettings{real(0),
                               whole(1),
                               real(2),
                               real(3),
                               decimals(4, "DecimalPlaces"),
                               decimals(5, "ScoreDecimalPlaces"),
                               whole(6),
                               whole(7),
                               KnownCountry(country)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void StoreDisplaySettings(const DisplaySettings& settings) {
    InterfaceInfomation& info = UserInterfaceInfo();
    info.Rate = settings.rate;
    info.History_ShowType = settings.historyShowType;
    info.History_MoneyRate = settings.historyMoneyRate;
    info.History_ScoreRate = settings.historyScoreRate;
    info.DecimalPlaces = settings.decimalPlaces;
    info.ScoreDecimalPlaces = settings.scoreDecimalPlaces;
    info.RateType = settings.rateType;
    info.CreditDisplay_MaxLimit = settings.creditDisplayMaxLimit;
    info.IsRate = settings.rateType != 1;
    MainUser().Country = settings.country;
}

void StoreServiceLinks(const std::vector<std::string>& groups) {
    CustomServiceInfomation& service = Players().CustomServiceInfo;
    service.Reset();
    if (groups.size() < 2) {
        LogInfo("無客服連結資訊");
        return;
    }
    const auto links = Split(groups[1], ';');
    auto link = links.begin();
    for (std::string* stored : {&service.TelegramLink, &service.WhatsappLink, &service.LivechatLink, &service.ZaloLink,
                                &service.LineLink, &service.SkypeLink, &service.WechatLink}) {
        if (link != links.end()) {
            *stored = *link++;
        }
    }
}

// The switches of the reply are 16-bit numbers.
std::optional<int> ReadSwitch(std::string_view key, std::string_view text) {
    const auto value = ParseInt(text);
    if (value && std::in_range<std::int16_t>(*value)) {
        return value;
    }
    LogWarning("The sign-in reply has an unreadable switch \"{}\"", key);
    return std::nullopt;
}

// Unlike the other switches, these are whole numbers of any size.
void StoreAdvertSwitches(std::string_view list) {
    auto& enabled = AdsSetting::Get().MainGameAdsEnable;
    const auto values = Split(list, ',');
    for (size_t index = 0; index < std::min(values.size(), enabled.size()); ++index) {
        if (const auto value = ParseInt(values[index])) {
            enabled[index] = *value;
        } else {
            LogWarning("The sign-in reply has an unreadable switch \"QDXAdFg\"");
        }
    }
}

// By its name or by its number.
std::optional<LinkedGameFg> LinkedGroupNamed(std::string_view key) {
    const auto number = ParseInt(key);
    return number ? EnumFromInt<LinkedGameFg>(*number) : EnumFromName<LinkedGameFg>(Trim(key));
}

// "key:value;key:value".
void PaymentAndLinkedGameSetting(std::string_view entries) {
    for (const std::string& entry : SplitNonEmpty(entries, ";")) {
        const auto parts = Split(entry, ':');
        const std::string& key = parts[0];
        const std::string text = parts.size() > 1 ? parts[1] : "";
        if (key == "QDXAdFg") {
            StoreAdvertSwitches(text);
            continue;
        }
        const auto value = ReadSwitch(key, text);
        const auto group = LinkedGroupNamed(key);
        if (value && key == "PaymentFg") {
            Players().PaymentInfo.PaymentFg = *value;
        } else if (value && group) {
            Players().LinkedGameInfo.LinkedGameFg[*group] = *value;
        }
    }
}

std::string BetBoundText(double bound) {
    const InterfaceInfomation& info = UserInterfaceInfo();
    const int decimals = std::fmod(bound * 10, 10) > 0 ? info.ScoreDecimalPlaces : 0;
    return FormatNumber(info.MoneyConvertScore(bound, info.CalConvertRatio(true), decimals));
}

// One "<server code>,<smallest bet>,<largest bet>" for each game.
void StoreBetRanges(const std::vector<std::string>& games) {
    auto& ranges = UserInterfaceInfo().GameBetRangeDict;
    ranges.clear();
    for (const std::string& game : games) {
        const auto fields = Split(game, ',');
        if (fields.size() < 3) {
            continue;
        }
        const auto code = ParseInt(fields[0]);
        const auto smallest = ParseDouble(fields[1]);
        const auto largest = ParseDouble(fields[2]);
        if (!code || !smallest || !largest || ranges.contains(static_cast<GameServerCode>(*code))) {
            LogWarning("The sign-in reply has a bad bet range \"{}\"", game);
            continue;
        }
        ranges[static_cast<GameServerCode>(*code)] = BetBoundText(*smallest) + " - " + BetBoundText(*largest);
    }
}

void StoreFeatureSwitches(const TextMap<std::string>& data) {
    SysPlayerController& store = Players();
    const std::pair<std::string, int*> switches[] = {
        {"SignInRewardsFg", &store.MyPlayerDataInfo.CheckDayFg},
        {"TaskRewardsFg", &store.MyPlayerDataInfo.QuestFg},
        {"LotteryFg", &store.MyPlayerDataInfo.LotteryFg},
        {"PlayerInfoFg", &store.MyPlayerDataInfo.MachineInfoFg},
        {"PromotionAreaFg", &store.PromoInfo.PromoInfoFg},
    };
    for (const auto& [key, flag] : switches) {
        if (data.contains(key)) {
            *flag = ReadSwitch(key, data.at(key)).value_or(*flag);
        }
    }
    store.PromoInfo.RebateInfo.RebateStat = 0;
    store.PromoInfo.UpdateBoardCastInfo = false;
    store.PromoInfo.SetRebateInfo(data);
    store.RankInfo = {};
    store.RankInfo.SetRankInfo(data);
}

void StoreJackpots(const JPInfo& jackpots) {
    SpecialRank& rank = SpRank();
    rank.SetCurSuper(jackpots.Super);
    rank.SetCurMega(jackpots.Mege);
    rank.SetCurMajor(jackpots.Major);
    rank.SetCurMinor(jackpots.Minor);
    rank.SuperBase = jackpots.SuperBase;
    rank.MegaBase = jackpots.MegeBase;
    rank.MajorBase = jackpots.MajorBase;
    rank.MinorBase = jackpots.MinorBase;
    rank.HalfJPGetMinBet = jackpots.HalfJPGetMinBet;
    rank.AllJPGetMinBet = jackpots.AllJPGetMinBet;
    rank.JPGetLevelCount = jackpots.JPGetLevelCount;
}

void StoreSmallJackpots(std::string_view list) {
    auto amounts = SpRank().JpMoneyList;
    const auto fields = Split(list, ';');
    for (size_t index = 0; index < amounts.size(); ++index) {
        const auto amount = index < fields.size() ? ParseDouble(fields[index]) : std::nullopt;
        if (!amount) {
            LogWarning("小JP顯示設定值錯誤!!");
            return;
        }
        amounts[index] = *amount;
    }
    SpRank().JpMoneyList = amounts;
    LogInfo("小JP：{} ", Join(amounts, "_"));
}

void StorePlayer(const UserData& user) {
    PLGameData& player = MainUser();
    player.UniquelID = user.memberUniquelID;
    player.PlayerID = user.memberID;
    player.Nickname = user.memberID;
    player.LoginStatus = true;
    player.InGameServer = Place::Hall;
    player.sex = user.Sex;
    player.SetCurCredit(user.Balnce);
    player.Star = user.Star;
    player.Energy = user.Energy;
    Sys().Niname = player.Nickname;
}

}  // namespace

bool StoreLoginReply(const GameData& reply) {
    if (!reply.userData) return false;
    const auto groups = Split(reply.userData->ExtInfo, '#');
    const auto display = ReadDisplaySettings(groups.front());
    if (!display) {
        return false;
    }
    const UserData& user = *reply.userData;
    StorePlayer(user);
    SocketController::SendAskLobbyBonusData(user.memberUniquelID);
    StoreDisplaySettings(*display);
    StoreServiceLinks(groups);
    if (reply.webInfo && !reply.webInfo->CalculateInfo.empty()) {
        PaymentAndLinkedGameSetting(reply.webInfo->CalculateInfo.front());
    }
    const ExtraData extra = reply.extraData ? *reply.extraData : ExtraData();
    StoreBetRanges(extra.Data2);
    if (extra.Data4.has_value()) {
        StoreFeatureSwitches(extra.Data4);
    }
    Players().RefreshMoneyTexts();
    MarqueeManager::SetGreetings({user.SysTemText.begin(), user.SysTemText.end()});
    CarouselMarqueeManager::ReStart();
    Players().AllGameStatus = reply.LockGameList.ToMap();
    if (reply.jpInfo) {
        StoreJackpots(*reply.jpInfo);
    }
    StoreSmallJackpots(user.NewPW);
    LogInfo("signed in");
    return true;
}

void StoreVerifiedPlayer(const GameData& reply) {
    if (!reply.userData || reply.userData->memberUniquelID <= 0) {
        return;
    }
    const UserData& user = *reply.userData;
    if (PLGameData& player = MainUser(); user.memberUniquelID == player.UniquelID) {
        player.SetCurCredit(user.Balnce);
        player.SetArtCredit(user.Balnce);
        player.Star = user.Star;
        player.Energy = user.Energy;
    }
    if (!user.ExtInfo.has_value()) {
        return;
    }
    const auto lastBet = ParseDouble(GetExtInfoValue(user.ExtInfo, "LasTotBet").value_or(""));
    Round().LastTotBet = lastBet.value_or(0);
    if (lastBet) {
        LogInfo("LasTotBet: {}", *lastBet);
    } else {
        LogInfo("LasTotBet not found in ExtInfo.");
    }
}

std::optional<std::string> GetExtInfoValue(std::string_view extInfo, std::string_view key) {
    for (const std::string& entry : Split(extInfo, ';')) {
        const auto parts = Split(entry, ':');
        if (parts.size() == 2 && Trim(parts[0]) == key) {
            return std::string(Trim(parts[1]));
        }
    }
    return std::nullopt;
}

}  // namespace gh
