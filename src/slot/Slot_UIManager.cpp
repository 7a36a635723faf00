/*
 * Turns credit, bet, win and jackpots into texts for the information bar. MoneyUnitChange prepares
 * the strings and OnFrame puts the credit and the bet unit on screen, so a new amount shows only
 * after both have run. ShownCredit goes the other way, from the text on screen back to an amount.
 */
#include "slot/Slot_UIManager.h"

#include <array>
#include <optional>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/traits/KindSet.h"
#include "engine/motion/Particles.h"
#include "engine/widgets/Text.h"
#include "player/MyFontStyle.h"
#include "slot/RoundChecks.h"

namespace gh {
namespace {

double JackpotFactor() {
    const double bet = MainUser().TotalBet;
    // With minimum bets of 10 for half and 20 for all, a bet of 5 gives 0, 10 gives 0.5 and 20
    // gives 1; a bet equal to a minimum qualifies. At an exchange ratio of 2, a jackpot of 1000 is
    // then shown as 250 for the bet of 10.
    const double share = bet < SpRank().HalfJPGetMinBet ? 0 : bet < SpRank().AllJPGetMinBet ? 0.5 : 1;
    return share / UserInterfaceInfo().ExchangeRatio;
}

// The games whose credit keeps the face that the bar gave it; so do the numbers that name no slot.
constexpr KindSet kOwnCreditFace =
    KindSet{GameKind::GroovyGibbom, GameKind::ProsPerOak, GameKind::GrandGallop,  GameKind::Rapidora,
            GameKind::QuirkyLemur,  GameKind::Nova97,     GameKind::Goalfest2022, GameKind::Q12Prize,
            GameKind::Tidelord,     GameKind::Tidelord7,  GameKind::Tidelord8,    GameKind::DazUdida} |
    KindSet::Range(GameKind::Motrix3D, GameKind::Mighty8) | KindSet::Range(GameKind::Tidelord2, GameKind::Tidelord6);

// The entry of the player-data panel's faces that the credit takes.
std::optional<std::size_t> CreditFaceIndex(GameKind kind) {
    const auto number = static_cast<int>(kind);
    // No value means that OnStart leaves the font alone. That differs from 0, the entry that a
    // slot in the range gets when neither the set above nor the switch names it.
    if (number < static_cast<int>(GameKind::RoadRush) || number > static_cast<int>(GameKind::HoardOfTolan) ||
        kOwnCreditFace.Contains(kind)) {
        return std::nullopt;
    }
    switch (kind) {
        case GameKind::CorsairHoard: return 3;
        case GameKind::LotusLadRisen:
        case GameKind::TabbyRanger:
        case GameKind::FrontierGulch:
        case GameKind::VenomFruit: return 4;
        case GameKind::Sirrocco: return 5;
        case GameKind::LeYunDaHao3: return 6;
        case GameKind::NovaLounge: return 7;
        case GameKind::FrontierGulch3H: return 8;
        default: return 0;
    }
}

// RoadRush, upright, spreads the sparkles over its own jackpot bar.
constexpr std::array<Vec2, 4> kRoadRushUprightSparkles{{{-160, 145}, {-50, 145}, {60, 145}, {155, 145}}};

}  // namespace

void Slot_UIManager::OnStart() {
    UIManager::OnStart();
    if (NumberText.empty()) return;
    Text& credit = *NumberText.front();
    if (const std::optional<std::size_t> face = CreditFaceIndex(Sys().mGameKind)) {
        credit.style.font = MyFontStyle.at(*face);
    }
    // LotusLadRisen writes its credit larger, a little left of the middle of its box.
    if (Sys().mGameKind == GameKind::LotusLadRisen) {
        constexpr float kScale = 1.2f;
        credit.GetNode().scale = {kScale, kScale, 1};
        credit.GetNode().SetLocalPosition({-7.14f, -45, 1});
    }
}

void Slot_UIManager::MoneyUnitChange() {
    const LineAndResult bet = SetLineAndResult();
    betUnitString_ = ScoreText(Room().GetBetUnitValue());
    // The credit must stay first, as OnFrame writes the front entry into the credit text.
    // Assigning the whole list drops the old entries, so the four jackpots appended below don't
    // pile up from call to call.
    TStorageString = {CurCreditRange(), FormatNumber(bet.lineValue, "N0"), betUnitString_, ScoreText(bet.totalBet),
                      ScoreText(MainUser().ArtWinCredit())};
    for (double jackpot : {SpRank().Super(), SpRank().Mega(), SpRank().Major(), SpRank().Minor()}) {
        TStorageString.push_back(ScoreText(jackpot * JackpotFactor()));
    }
}

std::string Slot_UIManager::CurCreditRange() const {
    const InterfaceInfomation& display = UserInterfaceInfo();
    const double credit = RoundHalfEven(MainUser().ArtCredit(), display.CreditRound);
    // The rounded credit is compared: with a limit of 1000 and two decimals, 999.996 becomes 1000
    // and is already masked by the dots.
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
        // Emptied so that the labels are written once after each MoneyUnitChange, not in every
        // frame.
        betUnitString_.clear();
    }
}

void Slot_UIManager::JPEffect() {
    Node& effect = *Sys().JPEffect;
    if (Sys().mGameKind == GameKind::RoadRush && UserInterfaceInfo().GameOientation == Orientation::Vertical) {
        // Stops at the shorter of the two: with six children the first four are moved, with two
        // only those two.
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
    // Comes after the switch-off above, so when the share changes in the same call that finds the
    // old sparkles burnt out, the effect still ends up active.
    if (share_.ShareChanged()) {
        HallAudio().PlaySound(Sound::WinBGM_01);
        Sys().JPEffect->SetActive(true);
    }
}

double Slot_UIManager::ShownCredit() const {
    // At a unit of 10, a text of $1,234.5 loses what stands before its first digit, then its
    // commas, and 1234.5 gives 123.45. The dots that mask a large credit hold no digit, so the
    // whole text is erased and the result is 0. NumberText must not be empty, or at() throws.
    std::string digits = NumberText.at(0)->GetText();
    digits.erase(0, digits.find_first_of("0123456789"));
    return ParseDouble(Replace(digits, ",", "")).value_or(0) / UserInterfaceInfo().計算幣分單位();
}

}  // namespace gh
