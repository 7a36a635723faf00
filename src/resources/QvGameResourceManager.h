// The working part of a hall game button: it knows whether the game is on the device, downloads it on a tap when it is
// not, and then asks to enter it. The hall builds the button's nodes and wires them here; any of them may be left out.
// The button's parent node is its slot in the row.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "resources/ResourceBase.h"

namespace gh {

class QvGameResourceManager;

// The art from which a button is dressed at run time.
struct GameButtonRes {
    // A game's layers; the first is its face. Empty for a game that the table lacks.
    std::function<std::vector<Sprite>(GameKind)> GetGameButtonItem;
    std::array<Sprite, 3> TipSprite;
    std::vector<Template> SpecialEffects;
};

// What makes a button that of one game, as the recent-games record keeps it.
struct GameButtonInfo {
    GameKind gameKind = GameKind::None;
    GameServerCode gameServerCode = GameServerCode::None;
    int TipIndex = 1;
    bool FreeArrow_Active = false;
    bool LightningFrame_Active = false;
    bool FireFrame_Acitve = false;
    bool BetRange_Acitve = false;
    std::string ResourceADD;        // the game's folder below the data folder, as "/Name/"
    std::string GameNameTitle_Key;  // the name of the title's sprite
    int SpecialEffect = 0;          // 0 none, else from 1
    std::string betRangeTxt;
};

// What the buttons tell the hall.
struct GameButtonEvents : Shared<GameButtonEvents> {
    Event<bool, GameKind> DownloadTip;           // a download starts, or ends
    Event<QvGameResourceManager&> GameEntering;  // time to keep the scroll position and the recent-games record
};

// The way into a game's server; the sign-in controller provides it.
class GameEntrance : public Component, public Singleton<GameEntrance> {
public:
    // While an entry is under way, taps on game buttons are ignored.
    virtual bool IsEntering() const = 0;
    virtual void SelectGame(GameServerCode server) = 0;
};

// Shows (`open`) or hides the tap target of every game button, so that one download runs at a time.
void GameSelectLock(bool open);

class QvGameResourceManager : public ResourceBase {
public:
    bool IsActive = true;  // false: a recent-games slot without a game
    bool IsOn = false;     // downloading or ready
    int Status = 0;        // the maintenance status last applied
    GameServerCode mServer = GameServerCode::None;

    std::shared_ptr<const GameButtonRes> gameButtonRes;
    std::array<Sprite, 2> DownloadIcon;  // while downloading; while a download is needed
    std::vector<Ref<Image>> GameButtonRect;
    std::vector<Ref<Image>> LoadingMaskRect;  // one per layer; its fill is the share still to come
    Ref<Node> ClickButton;                    // bind its click to GameSignIn
    Ref<Image> DownLoadButton;
    Ref<Node> LoadObject;  // shown while downloading; an Animator on it gets the bool "Loading_W"
    Ref<Node> Obj_Maintain;
    Ref<Node> Obj_Building;
    Ref<Image> GameNameTitle_Image;
    Ref<Node> Obj_RankIcon;
    Ref<Node> SpecialEffectRoot;
    Ref<Image> Obj_Tip;
    Ref<Node> Obj_FreeArrow;
    Ref<Node> Obj_LightningFrame;
    Ref<Node> Obj_FireFrame;
    Ref<Text> Txt_FishGameBetRange;

    Event<float> OnProgress;  // the share downloaded, for a percentage or a bar

    // Makes it the button of that game, and shows its slot. Call it once the nodes are wired.
    void GameButtonSetting(const GameButtonInfo& info);
    // Leaves the slot without a game, and hides it.
    void ClearGame();
    // With the bet-range caption as it reads now.
    GameButtonInfo Info() const;

    // Ready exactly when the device has the server's version.
    void CheckData(const std::string& mDBVersion);
    // Any status but 0 is maintenance, and hides the slot.
    void CheckStatus(int kind);
    void RankIconCtrl(bool state);
    void LightningFrameCtrl(bool state);
    void FireFrameCtrl(bool state);

    bool IsDownloading() const { return IsOn && !IsComplete; }
    // The tap: downloads when needed, then enters.
    void GameSignIn();
    // The same behind the loading panel.
    void DeepLinkLoading();
    // After its files turned out to be bad: the next tap downloads the game again.
    void ResetAfterFailedLoad();

    void OnCreate() override;
    void OnDisable() override;

private:
    void OutLine(float share) override;
    void GameButtonInit();
    void DressLayers();
    void ShowTitle();
    void ShowReady();
    void ShowNeedsDownload();
    void ShowMasks(bool shown);
    void FillMasks(float amount);
    void ShowDownloading(bool downloading);
    void GiveUpDownload();
    Routine CheckUpData();
    void EnterGame();

    GameButtonInfo info_;
    bool isDeepLinkLoad_ = false;
};

}  // namespace gh
