/*
 * Builds the table of a fish game, seats its players and runs each frame of play, with the
 * edition's options choosing between variants. Set-up comes in two steps: OnCreate makes the
 * camera, the sea and the canvases, and SeatPlayers, once the room's data names the player's own
 * seat, has GameSetting add the fish, bullets, seats and panels. OnFrame only updates the scene
 * states; a frame of play is RunSeats, which first takes the server's news for the seats from
 * GameInfoManager and then ticks weapons, bullets and fish. Whoever sits down or leaves passes
 * through SetPlayer, which keeps the seat, its gun and its bet panel in step.
 */
#include "games/fish/FishGame.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "core/store/FishGameInfoGlobal.h"
#include "core/ui/Look.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "games/fish/Effects.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/awards/Banners.h"
#include "games/fish/awards/JPAward.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/seats/AIFishingManager.h"
#include "games/fish/seats/AutoTestSetting.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/seats/FishUIManager.h"
#include "games/fish/stage/Background.h"
#include "games/fish/stage/SceneStates.h"
#include "games/fish/stage/ToolPlane.h"
#include "games/fish/stage/Transition.h"
#include "games/fish/weapons/BulletManager.h"
#include "games/fish/weapons/WeaponController.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/help/Instruction.h"
#include "player/ChangePageController.h"

namespace gh::fish {
namespace {

// By seat, in the view of seats 1 and 2.
constexpr Vec2 kGunPlaces[kMaxPlayer] = {{-290, -338}, {290, -338}, {-290, 338}, {290, 338}};
// In design units, from a gun towards the middle of the screen.
constexpr float kAwardDistance = 190;
constexpr Vec2 kMenuPlace{-636, 190};
constexpr int kPanelOrder = 0, kOverlayOrder = 10, kMenuOrder = 30;  // on the UI layer
// A fish with less than this left to run when the player enters is not shown.
constexpr double kLeastTimeLeft = 1;

template <class T>
T& AddPart(Node& parent, std::string_view name, int order) {
    Node& node = AddNode(parent, name);
    SetSorting(node, order);
    return node.Add<T>();
}

// The marker is built hidden at every seat; SeatPlayers shows it at the player's own alone.
Node& AddYourPosition(Node& seat) {
    Node& marker = Hidden(AddNode(seat, "YourPosition"));
    // A second out and a second back, easing in and out of each.
    AddLight(marker, "Halo", "Ring", {190, 190}, look::kGold)
        .GetNode()
        .Add<Animator>(Clip("Pulse", 2).Looping().Breathe(0.3f, Ease::InOutQuad));
    Node& arrow = AddImage(marker, "Arrow", "Sea_WheelPointer", {0, 134}).GetNode();
    arrow.Add<Animator>(Clip("Point", 1.2).Looping().Hop(60));
    KeepPulsing(look::AddLabel(arrow, "Here", Tr("fish.your_seat"), {0, 46}, {260, 44}, look::kTitle.Sized(30)), 0.2f,
                1.2);
    return marker;
}

// For developers: a seat and a room that no server has to describe.
void FillTestValues() {
    constexpr double kCredit = 20000;
    constexpr int kMermaidOverTheLagoon = 236;
    Room().SettingBetUnit("0.1_0.2_0.5_1_1.5_2_3_5_10_20_30_50");
    Room().MaxRateLimit = 20;
    Room().MinStartRateLimit = 0.01;
    Room().BetTime = 30;
    Room().ConversionRaito = UserInterfaceInfo().Rate = 100;
    auto& store = FishGameInfoGlobal::Get();
    store.sceneType = kMermaidOverTheLagoon;
    // The one platform carries the player's own ID, so SeatPlayers finds a seat at its first try,
    // and the other three stay empty.
    store.mGunPlatformInfo = {{.GunPlatformNo = 1, .PlayerID = MainUser().PlayerID, .Credit = kCredit}};
}

bool PlayerPanelIsOpen() {
    // No panel at all counts as a closed one.
    const Ref<ChangePageController> panel = ChangePageController::Instance();
    return panel && panel->MyPlayerDataOpening();
}

}  // namespace

void InputManager::InputControl() {
    // Where a touch began is noted only as it goes down and holds until the next one. A finger
    // that starts on a button and slides onto the sea therefore never fires. It is noted ahead of
    // the checks below, so a touch that begins during a lock counts as held, without a click down,
    // once the lock is gone.
    if (Input::PointerDown()) beganOnSea_ = !Input::IsPointerOverWidget();
    // Leaving here means no touch: ResetInput cleared both flags at the end of the last frame of
    // play.
    if (IsLock || !beganOnSea_ || Instruction::IsOpen() || MainPlaneManager::Instance()->OtherButton.IsLock) return;
    if (Game().edition.touchesWaitForThePlayerPanel && PlayerPanelIsOpen()) return;
    onClickDown = Input::PointerDown();
    onClick = onClickDown || Input::PointerHeld();
}

// The states are chosen from the member, not from the parameter, which has been moved from by
// then. This relies on `edition` being declared before `states_` in the class.
FishGame::FishGame(Edition game)
    : edition(std::move(game)),
      states_(edition.hasTransition ? MakeTransitionStates() : std::make_unique<SceneStates>()) {}

// Defined here because the header only declares StateManager, and destroying the unique_ptr needs
// the whole type.
FishGame::~FishGame() = default;

// ---- Set-up

void FishGame::OnCreate() {
    QvGM_Base::OnCreate();
    if (TsetStaticVar) FillTestValues();
    AttachEnergyBar();
    HallAudio().StopSong(Song::MainMusic);
    UserInterfaceInfo().Auto = false;

    Node& scene = *GetNode().Parent();
    mainCamera = AddCamera(scene);
    sea = AddNode(scene, "Sea");
    SetSorting(sea, 0).camera = mainCamera;
    overlay = AddCanvas(scene, "Overlay", SortingLayer::UI, kOverlayOrder);
    backgroundManager = AddPart<BackgroundManager>(*sea, "Background", order::kBackground);
    if (edition.hasTransition) transitionalControl = AddPart<TransitionalControl>(*sea, "Transitional", order::kScreen);
    AddNode(AddCanvas(scene, "Menu", SortingLayer::UI, kMenuOrder), "ToolPlane", kMenuPlace).Add<ToolPlane>();
    Node& top = AddNode(AddNode(AddCanvas(scene, "Info", SortingLayer::UI, kPanelOrder), "Screen").Stretch(), "Top");
    top.anchors = Anchors::At({0.5, 1});
    mUIManager = top.Add<FishUIManager>();
    // Comes last, so that the states start with the background, the transition and the info row in
    // place. The parts that GameSetting makes are still null at this point.
    states_->ToResetState();
}

// Runs once the player's seat is known, since AddSeat places the guns as that seat sees them.
void FishGame::GameSetting() {
    octopusRootTransCtrl = AddPart<OctopusRootTransCtrl>(*sea, "OctopusRoots", 0);
    fishManager = AddPart<FishManager>(*sea, "Fish", 0);
    bulletManager = AddPart<BulletManager>(*sea, "Bullets", order::kBullets);
    CoinEFX = AddPart<AwardCoinObjPool>(*sea, "Coins", order::kCoins);
    for (int seat = 1; seat <= kMaxPlayer; ++seat) AddSeat(seat);

    Node& panels = AddCanvas(*GetNode().Parent(), "Panels", SortingLayer::UI, kPanelOrder);
    mBetPlaneController = panels.Add<BetPlaneController>();
    mBetPlaneController->Init();
    aIFishingManager = AddNode(panels, "AutoFishing").Add<AIFishingManager>();
    tipControl = AddNode(panels, "Tips").Add<TipControl>();
    if (edition.hasAutoTestPanel) autoTestSetting = AutoTestSettingControl::AddTo(*GetNode().Parent());
    // Orders 28 and 29 put the banner and the jackpot above the rest of the overlay at 10 and
    // below the menu at 30.
    SpecialAward = AddPart<SpecialAwardBanner>(*overlay, "SpecialAwards", kMenuOrder - 2);
    jpAward = AddPart<JPAward>(*overlay, "Jackpot", kMenuOrder - 1);
}

void FishGame::AddSeat(int number) {
    // The places are design units while ToView takes world units, hence the division. Seat 1's gun
    // at (-290, -338) is seen there from seats 1 and 2, and at (290, 338) from seats 3 and 4.
    const Vec2 place = ToView(kGunPlaces[number - 1] / kUnit);
    Node& node = AddNode(sea, fmt::format("Player{}", number), place);
    SetSorting(node, order::kGuns);
    auto& seat = node.Add<PlayerController>();
    Players[number - 1] = seat;
    seat.PlayerSeat = number;
    AddImage(node, "GunPlatform", "Sea_GunBase");
    seat.weaponController = AddNode(node, "Gun").Add<WeaponController>(seat);
    seat.YourPosition = AddYourPosition(node);
    // Stays out of sight until SetPlayer puts someone here.
    node.SetActive(false);

    // The copied sign makes the step lead inwards from either edge: a gun at y -338 gets its award
    // point at -148, one at 338 at 148. The node hangs on the overlay and not on the seat, so
    // hiding the seat does not hide its titles.
    seat.awardTrans =
        AddNode(overlay, fmt::format("Award{}", number), place - Vec2(0, std::copysign(kAwardDistance, place.y)));
    seat.awardTitleControler = seat.awardTrans->Add<SeatTitles>();
    seat.jpAwardTitle = AddPart<JpAwardTitle>(*seat.awardTrans, "JpAwardTitle", kOverlayOrder + 1);
}

bool FishGame::SeatPlayers() {
    const auto& platforms = FishGameInfoGlobal::Get().mGunPlatformInfo;
    // Numbers from the server are checked before use, because Seat() throws on one outside 1 to 4.
    const auto isSeat = [](const GunPlatformInfo& at) {
        return at.GunPlatformNo >= 1 && at.GunPlatformNo <= kMaxPlayer;
    };
    const auto own = std::ranges::find_if(platforms, [&](const GunPlatformInfo& platform) {
        return isSeat(platform) && ToLower(*platform.PlayerID) == ToLower(MainUser().PlayerID);
    });
    // Nothing has been changed yet, so the scene states can ask again later.
    if (own == platforms.end()) return false;

    // Must precede GameSetting, which places the seats through a view that depends on where the
    // player sits.
    MainUser().SeatID = own->GunPlatformNo;
    MainUser().SetCurCredit(own->Credit);
    UserInterfaceInfo().BackToWait = false;
    GameSetting();
    MainPlayer = Seat(own->GunPlatformNo);
    MainPlayer->YourPosition->SetActive(true);
    mBetPlaneController->SetMainPlayerButton(own->GunPlatformNo);
    // Taking the gun announces the seat to the server.
    SetPlayer(MainUser().Nickname, own->GunPlatformNo, PlayerType::MainPlayer, WeaponType::Normal);
    mBetPlaneController->UpdatePlayerInfo(own->GunPlatformNo, own->Credit, Room().MinRateLimit);
    MainUser().SetArtCredit(MainUser().CurCredit());
    mUIManager->ResetInfoValue();
    if (edition.hidesTheInfoRow) mUIManager->UpPlaneInfomation->SetActive(false);
    if (edition.reportsTheGunOnceSeated) {
        MainPlayer->weaponController->Send(
            {.action = CommandType::Move, .gun = WeaponType::Normal, .bet = MainUser().TotalBet});
    }

    for (const GunPlatformInfo& platform : platforms) {
        // Passes over the player's own seat, taken above, and a number listed twice, whose first
        // entry stands.
        if (!isSeat(platform) || Seat(platform.GunPlatformNo).havePlayer) continue;
        // The room's data restores no special weapon.
        const WeaponType gun = edition.numbering.Weapon(platform.GunType);
        // A crab's or jellyfish's weapon becomes the normal gun here. None is passed on only where
        // the edition leaves such seats bare, and SetPlayer then hides the barrel.
        const bool takesIt = IsBasicGun(gun) || (gun == WeaponType::None && edition.seatsWithoutAGunStayBare);
        SetPlayer(*platform.PlayerID, platform.GunPlatformNo, PlayerType::OtherPlayer,
                  takesIt ? gun : WeaponType::Normal);
        mBetPlaneController->UpdatePlayerInfo(platform.GunPlatformNo, platform.Credit, Room().MinRateLimit);
    }
    if (autoTestSetting) autoTestSetting->AutoSettingOpen(UserInterfaceInfo().IsAutoTestSetting_Fish, *this);
    edition.install(*this);
    return true;
}

void FishGame::FishGameStart() {
    if (!edition.spawnsRoomFish) return;
    for (const FishPathInfo& entry : FishGameInfoGlobal::Get().mFishPathInfo) {
        // With a path of 20 s, a fish 19 s along is still created, and one 19.5 s along is left
        // out.
        if (entry.SyncValue <= entry.TotalTime - kLeastTimeLeft) fishManager->CreateFish(entry);
    }
}

// Needs the parts from GameSetting, so it may run only after SeatPlayers has returned true.
void FishGame::ChangeStage(SceneType scene, BackgroundType background, bool bossChange) {
    mBackgroundType = background;
    mSceneType = scene;
    if (bossChange) {
        MusicMessage::TransitionalBossScene(scene, edition.keepsSongForPlainScenes);
        fishManager->BossPoolChange(scene);
        // Handlers already find the new scene and sea in mSceneType and mBackgroundType, and the
        // king's pool swapped.
        onBossChange.Raise(scene);
        backgroundManager->SceneTitleChange(scene);
    }
    backgroundManager->BackgroundChange(background);
    octopusRootTransCtrl->Reset();
    if (edition.stageChangeResetsWeapons) {
        for (const Ref<PlayerController>& seat : Players) seat->weaponController->ChangeStageReset();
    }
}

// The same point for either orientation.
Vec3 FishGame::紅包錨點位置(bool) const {
    return {-632, 96};
}

// ---- Each frame

void FishGame::OnFrame() {
    states_->Update(Time::Delta());
}

void FishGame::RunSeats(float dt) {
    // Newcomers are seated first, and quits are taken after the other news. A catch that arrives
    // along with its player's quit is thus still settled, and a seat taken and left within one
    // frame ends up empty.
    AddPlayers();
    for (const auto& seat : Players) UpdatePlayerInfo(*seat);
    QuitPlayer();
    GameProcessing(dt);
}

void FishGame::AddPlayers() {
    for (const auto& seat : Players) AddPlayer(*seat, CommandType::New);
}

void FishGame::SetPlayer(const std::string& name, int number, PlayerType type, WeaponType gun) {
    PlayerController& seat = Seat(number);
    seat.currentPlayerType = type;
    seat.havePlayer = type != PlayerType::None;
    // The seat is active while its weapon changes, even when it is being emptied; the last
    // SetActive hides it again if nobody sits there.
    seat.SetActive(true);
    // A special weapon that needs the fish it came from can't be taken up from a Move: the seat gets the normal gun. So
    // does a gun the table has not, unless the edition leaves such a seat without one.
    const WeaponType taken = seat.havePlayer ? gun : WeaponType::None;
    // Relies on the enum's order: every weapon from Bomb to JellyFish needs its fish.
    const bool needsItsFish = gun >= WeaponType::Bomb && gun <= WeaponType::JellyFish;
    const bool staysBare = edition.seatsWithoutAGunStayBare && !needsItsFish;
    // ChangeWeapon stands first because it must run in every case. The fallback is only for an
    // occupied seat left with no weapon at all; a seat whose change was refused while it held a
    // gun keeps that gun.
    if (!seat.ChangeWeapon(taken) && seat.havePlayer && seat.GetWeaponType() == WeaponType::None) {
        if (staysBare) {
            seat.weaponController->ShowBarrel(false);
        } else {
            seat.ChangeWeapon(WeaponType::Normal);
        }
    }
    seat.SetActive(seat.havePlayer);
    mBetPlaneController->SetPlayer(number, type, name);
}

// A player who was there first is known by their first Move.
void FishGame::AddPlayer(PlayerController& seat, CommandType news) {
    // News for a taken seat is left unread here.
    if (seat.havePlayer) return;
    const auto action = GameInfoManager::ReciveChooseGunAction(seat.PlayerSeat, news);
    if (!action) return;
    SetPlayer(action->Info, seat.PlayerSeat, PlayerType::OtherPlayer,
              news == CommandType::Move ? action->GunType : WeaponType::Normal);
    mBetPlaneController->UpdatePlayerInfo(seat.PlayerSeat, action->Credit, Room().MinRateLimit);
    // Also done when a Move seated the player. A New left waiting would otherwise seat them again
    // after they quit.
    GameInfoManager::ClearReciveChooseGunAction(seat.PlayerSeat, CommandType::New);
}

void FishGame::UpdatePlayerInfo(PlayerController& seat) {
    AddPlayer(seat, CommandType::Move);
    // Without a player, hits and jackpots stay unread.
    if (!seat.havePlayer) return;
    // All of them, or an old credit could follow a catch's.
    while (const auto hit = GameInfoManager::ReciveChooseGunAction(seat.PlayerSeat, CommandType::GetHit))
        TakeHit(seat, *hit);

    const auto jackpot = GameInfoManager::ReciveChooseGunAction(seat.PlayerSeat, CommandType::HitJP);
    if (jackpot && jackpot->jackpotKind > 0)
        seat.jpAwardTitle->JpAwardTitleShow(jackpot->jackpotKind, jackpot->jackpotAmount);
}

void FishGame::TakeHit(PlayerController& seat, const SeatAction& hit) {
    // A wheel, at any seat, and the player's own awakening show their win later, so the credit
    // that already includes it is not written yet. The rest of the hit is still taken in.
    const bool isHeldBack = seat.GetWeaponType() == WeaponType::Wheel || (seat.IsMain() && IsBossAnim);
    if (seat.IsMain() && !isHeldBack) MainUser().SetCurCredit(hit.Credit);
    if (!isHeldBack) mBetPlaneController->UpdatePlayerInfo(seat.PlayerSeat, hit.Credit);
    if (!seat.IsMain()) return;

    // Stays at 0 when an answer comes for which no shot is counted.
    unansweredHits_ = std::max(0, unansweredHits_ - 1);
    const std::vector<std::string> info = Split(hit.Info, ':');
    // "JP:3" splits into "JP" and "3" and shows jackpot kind 3. "AB:3" does so only if the edition
    // takes any word, and a text without a colon never does.
    const bool isMark = info.size() > 1 && (info[0] == "JP" || edition.jackpotMarkOfAnyWord);
    if (const auto kind = isMark ? ParseInt(info[1]) : std::nullopt) {
        jpAward->GetJpAward(*kind, hit.FishNo);
    }
    onPalmEnergy.Raise(hit.ExtData2);
    UpdateEnergyAndGameRedEnvelope(hit);
    // Comes after the new star and energy values are stored, since it refreshes the button that
    // shows them.
    能量條.更新能量條內容();
}

void FishGame::QuitPlayer() {
    using enum CommandType;
    for (const int number : GameInfoManager::ReciveQuitPlayer()) {
        if (number < 1 || number > kMaxPlayer) continue;
        // An empty seat has type None, so a quit repeated or sent for a free seat does nothing and
        // raises no event.
        const PlayerType type = Seat(number).currentPlayerType;
        const bool leaves =
            type == PlayerType::OtherPlayer || (type == PlayerType::MainPlayer && edition.ownSeatEmptiesOnQuit);
        if (!leaves) continue;
        SetPlayer("", number, PlayerType::None, WeaponType::None);
        // Leftover news would otherwise be played out for the next player here. New is not in the
        // list, so one that is already waiting can still seat that player in the next frame.
        for (const CommandType kind : {Fire, GetWin, Move, GetHit, HitJP, SFire, SFRES}) {
            GameInfoManager::ClearReciveChooseGunAction(number, kind);
        }
        // Handlers get the seat already emptied and hidden.
        onSeatLeft.Raise(Seat(number));
    }
}

void FishGame::GameProcessing(float dt) {
    // The touch flags hold only from here to ResetInput below. Whatever reads them has to run in
    // between, as the weapons do.
    input.InputControl();
    for (const auto& seat : Players) {
        if (seat->havePlayer) seat->weaponController->Tick(dt);
    }
    bulletManager->Tick(dt);
    fishManager->Tick(dt);
    mBetPlaneController->CloseBetList();
    input.ResetInput();
}

void FishGame::UpdateEnergyAndGameRedEnvelope(const SeatAction& action) {
    MainUser().Star = action.Star;
    MainUser().Energy = action.Energy;
    Round().GameRedEnvelopeActor = action.GameRedEnvelope > 0;
    // Without a red envelope only the flag goes off; the last amount stays stored, so the flag has
    // to be read first.
    if (Round().GameRedEnvelopeActor) Round().GameRedEnvelope = action.GameRedEnvelope;
}

void FishGame::SpecialAwardCtrl(Vec2 awardPlayerPos, Vec2 fishPos) {
    SpecialAward->SpecialAwardCtrl(awardPlayerPos, fishPos);
}

}  // namespace gh::fish
