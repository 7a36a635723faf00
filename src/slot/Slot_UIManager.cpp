#include "slot/Slot_UIManager.h"

#include <array>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/motion/Particles.h"
#include "engine/widgets/Text.h"
#include "slot/RoundChecks.h"

namespace gh {
namespace {

double JackpotFactor() {
    const double bet = MainUser().TotalBet;
    const double share = bet < SpRank().HalfJPGetMinBet ? 0 : bet < SpRank().AllJPGetMinBet ? 0.5 : 1;
    return share / UserInterfaceInfo().ExchangeRatio;
}

// RoadRush, upright, spreads the sparkles over its own jackpot bar.
constexpr std::array<Vec2, 4> kRoadRushUprightSparkles{{{-160, 145}, {-50, 145}, {60, 145}, {155, 145}}};

}  // namespace

void Slot_UIManager::OnStart() {
    UIManager::OnStart();
    // LotusLadRisen writes its credit larger, in its box's own place.
    if (Sys().mGameKind == GameKind::LotusLadRisen && !NumberText.empty()) {
        constexpr float kScale = 1.2f;
        NumberText.front()->GetNode().scale = {kScale, kScale, 1};
    }
}

void Slot_UIManager::MoneyUnitChange() {
    const LineAndResult bet = SetLineAndResult();
    betUnitString_ = ScoreText(Room().GetBetUnitValue());
    TStorageString = {CurCreditRange(), FormatNumber(bet.lineValue, "N0"), betUnitString_, ScoreText(bet.totalBet),
                      ScoreText(MainUser().ArtWinCredit())};
    for (double jackpot : {SpRank().Super(), SpRank().Mega(), SpRank().Major(), SpRank().Minor()}) {
        TStorageString.push_back(ScoreText(jackpot * JackpotFactor()));
    }
}

std::string Slot_UIManager::CurCreditRange() const {
    const InterfaceInfomation& display = UserInterfaceInfo();
    const double credit = RoundHalfEven(MainUser().ArtCredit(), display.CreditRound);
    if (credit >= display.GetCreditDisplay_MaxLimit() && !seeCredit) {
        return ".........";
    }
    return display.CreditConvertRatioForText(credit, display.IsRate, true, true);
}

void Slot_UIManager::MuteControlButton() {
    UIManager::MuteControlButton();
    LogInfo("呼叫到Slot通用UI靜音");
}

void Slot_UIManager::OnFrame() {
    // Nova97 leaves the credit standing while its multiplier board opens.
    const bool frozen = Sys().mGameKind == GameKind::Nova97 && IsTriggerSpin();
    if (!NumberText.empty() && !TStorageString.empty() && !frozen) {
        NumberText.front()->SetText(TStorageString.front());
    }
    if (!betUnitString_.empty()) {
        for (const Ref<Text>& text : BetUnit) {
            text->SetText(betUnitString_);
        }
        betUnitString_.clear();
    }
}

void Slot_UIManager::JPEffect() {
    Node& effect = *Sys().JPEffect;
    if (Sys().mGameKind == GameKind::RoadRush && UserInterfaceInfo().GameOientation == Orientation::Vertical) {
        for (int level = 0; level < effect.ChildCount() && level < std::ssize(kRoadRushUprightSparkles); ++level) {
            effect.Child(level).position = kRoadRushUprightSparkles.at(level);
        }
    } else {
        Sys().JPEffectPostion();
    }
    if (effect.ChildCount() > 0) {
        if (const auto* first = effect.Child(0).Find<Particles>(); first && first->IsStopped()) {
            effect.SetActive(false);
        }
    }
    if (share_.ShareChanged()) {
        HallAudio().PlaySound(Sound::WinBGM_01);
        Sys().JPEffect->SetActive(true);
    }
}

double Slot_UIManager::ShownCredit() const {
    std::string digits = NumberText.at(0)->GetText();
    digits.erase(0, digits.find_first_of("0123456789"));
    return ParseDouble(Replace(digits, ",", "")).value_or(0) / UserInterfaceInfo().計算幣分單位();
}

}  // namespace gh
