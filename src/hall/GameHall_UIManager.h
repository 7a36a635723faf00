// The hall's screen manager: the money texts, the back key, the tool list with its switches and panels, and signing
// out.
#pragma once

#include <array>
#include <vector>

#include "core/UIManager.h"
#include "core/text/TargetLanguage.h"
#include "engine/widgets/Toggle.h"

namespace gh {

class GameLobby_JPUIChange;
class QvHall;

// The languages on offer, each by its own name, in the order of TargetLanguage from English on.
inline constexpr std::array kLanguageNames{"English", "简体中文", "繁體中文", "Tiếng Việt", "ไทย", "မြန်မာ"};

class GameHall_UIManager : public UIManager {
public:
    Ref<QvHall> mQvHall;
    Ref<Text> creditText;
    std::vector<Ref<Text>> jackpotTotalTexts;
    Ref<Animator> CoinAnimator;
    Ref<GameLobby_JPUIChange> jackpotUI;

    Ref<Toggle> soundSwitch;
    Ref<Toggle> Quality;
    Ref<Toggle> ADS;
    std::array<Ref<Toggle>, kLanguageNames.size()> LanguageToggle;
    Ref<Text> signInLanguage;

    // The notice's button is lit while the notice is open, and for a moment after each press.
    struct LitWhileOpen {
        Ref<Node> panel;
        Ref<Node> lit;
    } GameNotice;
    // The trade records' entry of the tool list, lit while the records are open.
    LitWhileOpen HistoryRecord;
    Ref<Node> ExitGamePlane;
    Ref<Node> toolListOnMainPlane;      // shown with the main plane only
    std::vector<Ref<Node>> toolPanels;  // they close when the player signs out

    void MoneyUnitChange() override;
    // The base's mute switch; the sound switch lights up for a moment before it shows the new state.
    void MuteControlButton() override;
    // Opens or closes the notice, lighting its button for a moment. An open tool list stays open under it.
    void GameNoticeButton();
    // Opens or closes the trade records; opening them closes the tool list first.
    void GameTradeRecord();
    // Signs out.
    void ExitHome() override;
    // The same for the player, who cannot sign out while a game is being entered.
    void SignOutButton();

    // Opens or closes a panel, with the sound that goes with that; the tool list makes way.
    void SwitchPanel(Node& panel);
    // Without a sound.
    void CloseToolList();
    // As the tool button does, with its sound, if the list is open.
    void SwitchToolListAway();
    void ChangeLanguageButton(TargetLanguage language);
    void QualityButton();
    void ADSButton();
    void ExitGame();

    void OnStart() override;
    void OnFrame() override;

private:
    void BackKey();
    void ShowMoney();
    void ShowLanguage();
    void FreeRowsWhileHeld();

    bool moneyChanged_ = true;
    // Until these times (game clock) the buttons show their lit look, whatever their state.
    double noticeLitUntil_ = -1;
    double soundLitUntil_ = -1;
    double recordsLitUntil_ = -1;
};

}  // namespace gh
