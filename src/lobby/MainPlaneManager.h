// The tool plane: the controls along the top of every machine lobby and game. It has the exit button, the menu with
// history, sound, help, hand, bet limits and auto play, the jackpot bar and the machine number, and it keeps the
// numbers of a slot's bet plane up to date. Every such scene has one: MainPlaneManager::Instance().
//
// It takes the top 76 units of the screen (the top 116 while upright), and is drawn on the UI layer at kSortingOrder.
#pragma once

#include <utility>

#include "core/BetFormulas.h"
#include "core/UIManager.h"
#include "core/traits/ToolPlane.h"
#include "lobby/PlaneManager.h"

#include "lobby/tool/ToolButton.h"

namespace gh {

class ToolNotices;

// Where the exit button, the menu button and the menu stand, landscape (H) and upright (V). Back is the exit button,
// Other the menu button, OPlane the menu.
struct ToolBtnPosSetting {
    Vec3 BackBtnPosH, OtherBtnPosH, OPlanePosH;
    Vec3 BackBtnPosV, OtherBtnPosV, OPlanePosV;
};

class MainPlaneManager : public UIManager, public Singleton<MainPlaneManager> {
public:
    static constexpr int kSortingOrder = 100;
    // The drop-down's place from the top right corner, under the other button in its corner.
    static constexpr Vec2 kMenuAt = {-8, -84};

    // Builds the plane for a machine lobby, or for a seat at that game. It sets itself up when the scene starts.
    static MainPlaneManager& AddTo(Node& scene, GameKind kind, bool seated);
    MainPlaneManager(GameKind kind, bool seated);

    // --- What a game's scene hands over ---

    // A slot's bet plane; a game that turns with the device has a second one for portrait.
    void SetBetPlanes(Ref<PlaneManager> main, Ref<PlaneManager> portrait = {});
    // The history window, hidden at first. Its close button calls CloseHis.
    Ref<Node> historyObj;
    // The window was opened or closed: its dates and selectors go back to their first values.
    Event<> HistoryReset;
    // The player is leaving the seat, or the help has been closed: a win celebration should stop.
    Event<> StopWinShow;

    // --- Parts that games read, move or hide ---

    ToolButton ExitButton;
    ToolButton OtherButton;  // opens the menu; while it is locked, so are the tool buttons
    // The places of the two buttons, which a game that turns with the device moves as it turns.
    Ref<Node> ExitBtnRectransform;
    Ref<Node> OBtnRectransform;
    // From the middle of the screen, landscape; and from the top corners upright, by the screen's shape.
    ToolBtnPosSetting FixedToolBtnPos;
    ToolBtnPosSetting HVChangeToolBtnPos;
    ToolBtnPosSetting HVChangeToolBtnPos_4_3;
    ToolBtnPosSetting HVChangeToolBtnPos_16_10;
    // How long a tapped button looks pressed.
    double WaitTime = 0.1;
    Ref<Node> Credit;  // shown in the lobby, over the lamp-ring games and the oldest slots
    // Hands the credit's text to a lobby's own bar, which writes it from then on; the plane leaves it alone.
    Ref<Text> TakeCreditText() { return std::exchange(creditText_, {}); }
    Ref<Node> JpAward;                // the jackpot bar, in whichever form the game has it
    Ref<PlaneManager> mPlaneManager;  // the bet plane in use
    bool LoadGame = false;            // the seated set-up is done
    // The sound button of some lobbies turns only the lobby's own sound off and on, and keeps no choice.
    bool mutesHallOnly = false;
    // Off: its set-up leaves the bar at the top hidden, for a lobby that brings an exit of its own.
    bool showsBar = true;
    // Off: the exit leaves the player's pages as they are, and sounds only its own leaving.
    bool exitClosesPages = true;

    // --- Set-up ---

    // Resets the plane, and a moment later sets it up for its place.
    Routine Initial();
    // Resets and hides it.
    void ExitTool();
    // Takes up the main bet plane, and fits the screen to the game.
    void HVSwitch();
    void UIManagerSetting();
    // Shows the smallest bet that can win a jackpot.
    void JpInstructionCtrl(bool shown);

    // --- Locks ---

    // Locks menu and exit. On release the exit stays locked while auto play or one of the game's features runs.
    void LockButton(bool locked);
    // The exit is not released during auto play or a free game.
    void LockExit(bool locked);
    void IndepLockExit(bool locked);
    // Held by a slot from a paid spin's request until it is idle again, so that the spin, and the start of whatever it
    // wins, are shown at the seat that paid for them. The locks above neither take nor release this hold.
    void HoldExitForRound(bool held) { ExitButton.Hold(held); }
    // Keeps a game that turns with the device in landscape during a jackpot show. A show that holds the menu and exit
    // locked says so, and closing the history then leaves them locked for it.
    void JpGameLockLandscapeLeft(bool locked, bool holdsButtons = true);

    // --- The buttons; some games call them from a tool bar of their own ---

    void ExitClick();
    void OtherPlaneButtonClick();
    void HistoryButtonClick();
    void CloseHis();
    void MuteButtonClick();
    void InfoButtonClick();
    void HandLRClick();
    void AutoSettingClick();
    void BetLimitInfoButtonClick();

    // Ends demo play, if it is running.
    static void DemoGameLeave();
    // The line value, and the total bet with the extra bet.
    static LineAndResult SetLineAndResult();

    void MoneyUnitChange() override;
    void ExitHome() override {}
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Build();
    void BuildMenu(Node& corner);
    void SetUp();
    void SetUpSeat();
    void ShowSwitchIcons();
    void DressHistoryHeader();
    void OpenMenu(bool open);
    void CloseMenu();
    void HVUIManagerSwitch(Orientation orientation);
    void ToolPosSetting();
    void SetToolHV(bool vertical);
    void SetToolAnchorHV(bool vertical);
    // The drop-down hangs under the other button: moved with it from the button's corner place by shift.
    void HangMenu(Vec2 shift);
    // A tapped button looks pressed for WaitTime, then shows `lockedAfter`'s face. Only while the plane is shown.
    void PressedArt(const Ref<Button>& button, std::string_view name, bool lockedAfter = false);
    Routine ShowPressed(Ref<Button> button, bool lockedAfter);
    void UseBetPlane(PlaneManager& plane);
    bool HoldsLandscape() const;
    void ShowBets() const;
    void AnnounceJackpotChanges();
    void KeepFloatingButtonOffPages();
    Routine FadeMenu(bool in);

    GameKind kind_;
    bool seated_;
    ToolPlaneTraits traits_;
    bool jackpotHoldsLandscape_ = false;
    bool jackpotHoldsButtons_ = false;
    bool roundHoldsExit_ = false;
    bool floatingButtonPutAway_ = false;
    bool menuOpen_ = false;

    Ref<Node> tool_;
    Ref<Node> menu_;
    Ref<Text> creditText_;
    Ref<Text> roomNumber_;
    Ref<Node> roomFrame_;
    Ref<ToolNotices> notices_;
    Ref<Image> muteIcon_;
    Ref<Button> historyButton_;
    Ref<Button> muteButton_;
    Ref<Button> helpButton_;
    Ref<Button> handButton_;
    Ref<Button> autoSettingButton_;
    Ref<Image> handIcon_;
    Ref<PlaneManager> mainPlane_;
    Ref<PlaneManager> portraitPlane_;
};

}  // namespace gh
