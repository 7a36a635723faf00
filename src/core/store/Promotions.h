// The rebate and the ranking event as the server last described them, in maps of texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/text/TargetLanguage.h"
#include "net/protocol/Messages.h"

namespace gh {

// In both records an absent map changes nothing, an absent key keeps its field, and a value that cannot be read gives
// 0 or the earliest date.
using PromotionData = TextMap<std::string>;

struct RebateInfo {
    int RebateStat = 0;  // 1: a rebate is open
    double RebatePers = 0;
    double RebateMinOut = 0;
    DateTime RebateEventDateSt;
    DateTime RebateEventDateEnd;
    DateTime RebateClaimDateSt;
    DateTime RebateClaimDateEnd;
    int CreditRebateFg = 0;  // non-zero blocks the claim
    double ValidBets = 0;
    double CountRebate = 0;
    double Rebate = 0;
    std::string GetAwardInfo;  // the result code of the last claim

    void SetInfo(const PromotionData& data, std::string commandContext);
};

struct PromoInfo {
    int PromoInfoFg = 0;
    gh::RebateInfo RebateInfo;
    bool UpdateBoardCastInfo = false;  // a broadcast brought a record that has not been shown yet

    void SetRebateInfo(const PromotionData& data, std::string result = {}) {
        RebateInfo.SetInfo(data, std::move(result));
    }
};

struct RankInfoElement {
    int Rank = 0;
    std::string Name;
    std::vector<std::string> Info;
    std::vector<std::string> GameName;  // one per language

    std::string GetGameName(TargetLanguage language) const;
};

struct RankDataInfo {
    using Board = std::vector<RankInfoElement>;
    using OwnEntry = std::optional<RankInfoElement>;

    int RankStat = 0;  // 1: an event runs
    DateTime RankEventDateSt;
    DateTime RankEventDateEnd;
    DateTime RankClaimDateEnd;
    std::vector<std::string> RankEventName;      // one per language
    std::vector<std::string> RankEventGameData;  // the server codes of its games
    Board DragonInfo;
    Board TigerInfo;
    Board TopWinInfo;
    Board TopOddsInfo;
    Board DailyTopWinInfo;
    Board DailyTopOddsInfo;
    OwnEntry DragonInfo_Self;
    OwnEntry TigerInfo_Self;
    OwnEntry TopWinInfo_Self;
    OwnEntry TopOddsInfo_Self;
    OwnEntry DailyTopWinInfo_Self;
    OwnEntry DailyTopOddsInfo_Self;
    std::string GetAwardInfo;

    void SetInfo(const PromotionData& data, std::string commandContext);
    std::string GetRankEventName(TargetLanguage language) const;
};

struct RankInfo {
    RankDataInfo rankDataInfo;

    void SetRankInfo(const PromotionData& data, std::string result = {}) {
        rankDataInfo.SetInfo(data, std::move(result));
    }
};

}  // namespace gh
