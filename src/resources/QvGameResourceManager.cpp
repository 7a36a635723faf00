#include "resources/QvGameResourceManager.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "core/traits/Downloads.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "resources/LoadingPanel.h"
#include "resources/QvGameAssetBundle.h"
#include "resources/VersionRecord.h"

namespace gh {
namespace {

constexpr size_t kDownloadingIcon = 0;
constexpr size_t kDownloadNeededIcon = 1;
constexpr float kDeepLinkShare = 0.95f;  // of the loading panel's bar; a full bar would close the panel

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void SetFace(const Ref<Node>& part, const Sprite& face) {
    if (Image* image = part ? part->Find<Image>() : nullptr) image->sprite = face;
}

}  // namespace

void GameSelectLock(bool open) {
    for (const auto* button : Scenes::Root().FindAllInChildren<QvGameResourceManager>(true)) {
        Show(button->ClickButton, open);
    }
}

void QvGameResourceManager::OnCreate() {
    Localization().TheEvent.Subscribe(*this, &QvGameResourceManager::ShowTitle);
    GameButtonInit();
}

// Hiding the slot, for maintenance or a sign-out, has ended the download's routine.
void QvGameResourceManager::OnDisable() {
    if (IsDownloading()) GiveUpDownload();
}

void QvGameResourceManager::GameButtonSetting(const GameButtonInfo& info) {
    IsActive = true;
    info_ = info;
    mGameKind = info.gameKind;
    mServer = info.gameServerCode;
    DressLayers();
    if (Txt_FishGameBetRange && !info.betRangeTxt.empty()) Txt_FishGameBetRange->SetText(info.betRangeTxt);
    if (const auto effect = static_cast<size_t>(info.SpecialEffect) - 1;
        SpecialEffectRoot && gameButtonRes && effect < gameButtonRes->SpecialEffects.size()) {
        SpecialEffectRoot->Instantiate(gameButtonRes->SpecialEffects[effect]);
    }
    GetNode().Parent()->SetActive(true);
    GameButtonInit();
}

void QvGameResourceManager::ClearGame() {
    IsActive = false;
    GetNode().Parent()->SetActive(false);
}

GameButtonInfo QvGameResourceManager::Info() const {
    GameButtonInfo info = info_;
    if (Txt_FishGameBetRange) info.betRangeTxt = Txt_FishGameBetRange->GetText();
    return info;
}

void QvGameResourceManager::DressLayers() {
    if (!gameButtonRes || !gameButtonRes->GetGameButtonItem) return;
    const std::vector<Sprite> layers = gameButtonRes->GetGameButtonItem(mGameKind);
    for (const auto* images : {&GameButtonRect, &LoadingMaskRect}) {
        for (size_t layer = 0; layer < images->size(); ++layer) {
            const Ref<Image>& image = (*images)[layer];
            image->sprite = layer < layers.size() ? layers[layer] : Sprite();
        }
    }
    if (layers.empty()) return;
    for (const Ref<Node>& part : {ClickButton, Obj_Maintain, Obj_Building}) SetFace(part, layers.front());
}

void QvGameResourceManager::GameButtonInit() {
    isDeepLinkLoad_ = false;
    ShowMasks(false);
    LightningFrameCtrl(UserInterfaceInfo().IsHighQuality);
    FireFrameCtrl(UserInterfaceInfo().IsHighQuality);
    Show(Obj_FreeArrow, info_.FreeArrow_Active);
    Show(Txt_FishGameBetRange, info_.BetRange_Acitve);
    if (Obj_Tip && gameButtonRes) {
        const bool hasOwnTip = info_.TipIndex == 1 || info_.TipIndex == 2;
        Obj_Tip->sprite = gameButtonRes->TipSprite.at(hasOwnTip ? static_cast<size_t>(info_.TipIndex) : 0);
    }
    Show(Obj_Building, !IsActive);
    Show(DownLoadButton, IsActive && !IsComplete);
    Show(Obj_Tip, IsActive);
    Show(LoadObject, IsDownloading());
    ShowTitle();
}

void QvGameResourceManager::ShowTitle() {
    if (GameNameTitle_Image) GameNameTitle_Image->sprite = TryFindSprite(info_.GameNameTitle_Key);
}

void QvGameResourceManager::CheckData(const std::string& mDBVersion) {
    // A running download decides for itself, and records the version it was started for.
    if (IsDownloading() && !DBVersion.empty()) return;
    DBVersion = mDBVersion;
    if (IsDownloading()) return;
    NowVersion = LocalVersion(mGameKind);
    if (IsCurrentVersion(NowVersion, DBVersion)) {
        ShowReady();
    } else {
        ShowNeedsDownload();
        FillMasks(1);
    }
}

void QvGameResourceManager::CheckStatus(int kind) {
    if (kind == Status) return;
    Status = kind;
    const bool open = kind == 0;
    Show(Obj_Maintain, !open);
    if (Obj_FreeArrow) Obj_FreeArrow->color = open ? kWhite : Gray(0.5f);
    if (DownLoadButton) DownLoadButton->SetEnabled(open);
    GetNode().Parent()->SetActive(open);
}

void QvGameResourceManager::RankIconCtrl(bool state) {
    Show(Obj_RankIcon, state);
}

void QvGameResourceManager::LightningFrameCtrl(bool state) {
    Show(Obj_LightningFrame, state && info_.LightningFrame_Active);
}

void QvGameResourceManager::FireFrameCtrl(bool state) {
    Show(Obj_FireFrame, state && info_.FireFrame_Acitve);
}

// Every tap veils the button first, whatever it leads to: a download, an entry, or nothing while another entry is
// under way.
void QvGameResourceManager::GameSignIn() {
    ShowMasks(true);
    const auto entrance = GameEntrance::Instance();
    if ((entrance && entrance->IsEntering()) || IsDownloading()) return;
    if (IsComplete) {
        EnterGame();
    } else {
        StartRoutine(CheckUpData());
    }
}

void QvGameResourceManager::DeepLinkLoading() {
    const auto panel = LoadingPanel::Instance();
    isDeepLinkLoad_ = true;
    panel->LoadingSence();
    if (!IsComplete) panel->SetLoadingProgress(kDeepLinkShare);
    GameSignIn();
    // The hidden button of a game under maintenance starts no download, and the panel would never close.
    const auto entrance = GameEntrance::Instance();
    if (!IsComplete && !IsDownloading() && !(entrance && entrance->IsEntering())) {
        isDeepLinkLoad_ = false;
        panel->CloseLoad();
    }
}

Routine QvGameResourceManager::CheckUpData() {
    IsOn = true;
    IsFailed = false;
    NowVersion = LocalVersion(mGameKind);
    ShowDownloading(true);

    const std::string name = EnumName(mGameKind);
    const std::string address = DownloadAddress(Players().DownLoadPath.ResourceDownloadAdd, name);
    if (kPerBundleGames.Contains(mGameKind)) {
        co_await CheckDownLoadMultipleData(address);
    } else {
        const std::string archive = address + ".zip";
        co_await CheckDownLoadData(name, archive, DBVersion, NowVersion);
    }

    // The badge asks for the download again; the reason is in the log.
    if (IsFailed) {
        GiveUpDownload();
        co_return;
    }
    ShowDownloading(false);
    RecordVersion(mGameKind, DBVersion);
    NowVersion = LocalVersion(mGameKind);
    // The game has a button in more than one category. This one keeps its veil as the download left it.
    for (auto* button : Scenes::Current().FindAllInChildren<QvGameResourceManager>(true)) {
        if (button->mGameKind == mGameKind && button != this) button->ShowReady();
    }
    IsOn = IsComplete = true;
    Show(DownLoadButton, false);
    EnterGame();
}

void QvGameResourceManager::GiveUpDownload() {
    ShowDownloading(false);
    ShowNeedsDownload();
    if (const auto panel = LoadingPanel::Instance(); panel && std::exchange(isDeepLinkLoad_, false)) panel->CloseLoad();
}

void QvGameResourceManager::EnterGame() {
    isDeepLinkLoad_ = false;
    auto& bundles = QvGameAssetBundle::Get();
    bundles.Z = this;
    Sys().ResourceAD = info_.ResourceADD;
    GameButtonEvents::Get().GameEntering.Raise(*this);
    if (mServer != GameServerCode::None) {
        GameEntrance::Instance()->SelectGame(mServer);
    } else if (Scenes::CanLoad(bundles.ScenceName)) {
        Scenes::Load(bundles.ScenceName);
    }
}

void QvGameResourceManager::ResetAfterFailedLoad() {
    NowVersion = kNoVersion;
    RecordVersion(mGameKind, kNoVersion);
    ShowNeedsDownload();
    FillMasks(1);
    ShowMasks(true);
}

void QvGameResourceManager::OutLine(float share) {
    fLoading = 1 - share;
    FillMasks(fLoading);
    // 0 would hand the bar back to the panel's timer, which closes it.
    constexpr float kLeastShare = 0.001f;
    if (isDeepLinkLoad_) LoadingPanel::Instance()->SetLoadingProgress(std::max(share * kDeepLinkShare, kLeastShare));
    OnProgress.Raise(share);
}

void QvGameResourceManager::ShowReady() {
    IsOn = IsComplete = true;
    Show(DownLoadButton, false);
    ShowMasks(false);
}

void QvGameResourceManager::ShowNeedsDownload() {
    IsOn = IsComplete = false;
    if (DownLoadButton) DownLoadButton->sprite = DownloadIcon[kDownloadNeededIcon];
    Show(DownLoadButton, true);
}

void QvGameResourceManager::ShowDownloading(bool downloading) {
    GameSelectLock(!downloading);
    if (downloading && DownLoadButton) DownLoadButton->sprite = DownloadIcon[kDownloadingIcon];
    Show(LoadObject, downloading);
    if (auto* animator = LoadObject ? LoadObject->Find<Animator>() : nullptr)
        animator->SetBool("Loading_W", downloading);
    MultipleAssetBundleTextCtrl(false);
    GameButtonEvents::Get().DownloadTip.Raise(downloading, mGameKind);
}

void QvGameResourceManager::ShowMasks(bool shown) {
    for (const Ref<Image>& mask : LoadingMaskRect) mask->SetActive(shown);
}

void QvGameResourceManager::FillMasks(float amount) {
    for (const Ref<Image>& mask : LoadingMaskRect) mask->fillAmount = amount;
}

}  // namespace gh
