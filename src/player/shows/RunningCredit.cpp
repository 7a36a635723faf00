#include "player/shows/RunningCredit.h"

#include <algorithm>
#include <span>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/traits/Families.h"
#include "core/ui/Look.h"
#include "core/ui/MoneyController.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Tween.h"
#include "player/MyFontStyle.h"

namespace gh {
namespace {

constexpr Vec2 kPurseSize{250, 52};
// The room beside the coin, whatever the scale of the text.
constexpr Vec2 kTextBox{186, 40};
// The tables and the fish games start from the credit they have shown; the hall, the lobby and the slots from the
// server's balance.
constexpr KindSet kShownCreditGames = kArcadeGames | kFishGames;

// These games keep their own credit display while a reward is presented; RoadRush's "_Game" scene does as well, and so
// do BambooCubFortune, CrimsonMaiden and Sirrocco.
constexpr GameKind kOwnCreditGames[] = {GameKind::QuirkyLemur,   GameKind::Motrix3D,   GameKind::Corvane,
                                        GameKind::MightyNugget,  GameKind::ApeRegent2, GameKind::Nova97,
                                        GameKind::Goalfest2022,  GameKind::Q12Prize,   GameKind::LotusLadRisen,
                                        GameKind::VenomFruit,    GameKind::DazUdida,   GameKind::RoadRush,
                                        GameKind::CrimsonMaiden, GameKind::Sirrocco,   GameKind::BambooCubFortune};
// Upright, these write it from the left.
constexpr GameKind kTurningGames[] = {GameKind::LuckyMaru3, GameKind::HoardOfTolan, GameKind::TileGloryUltraSpread,
                                      GameKind::StoneSage};
// The fish halls only place it: their own display stays, and the running one is not shown.
constexpr GameKind kFishHalls[] = {GameKind::Tidelord,  GameKind::Tidelord2, GameKind::Tidelord3, GameKind::Tidelord4,
                                   GameKind::Tidelord5, GameKind::Tidelord6, GameKind::Tidelord7, GameKind::Tidelord8};

// The scale the display takes in a game's scene, where it is not the slots' usual 1.3. Lobbies, the hall, the lamp
// rings on the tool plane and the fish halls keep it as it is.
struct StandInScale {
    GameKind kind;
    Vec3 scale;
};
constexpr Vec3 kUnscaled{1, 1, 1};
constexpr Vec3 kInfoPanelScale{1.3f, 1.3f, 1};
constexpr Vec3 kToolPlaneScale{1.2f, 1.2f, 1};
constexpr StandInScale kStandInScales[] = {
    {GameKind::VRQ_EastwardTrek, kUnscaled},
    {GameKind::Rapidora, kUnscaled},
    {GameKind::FairwayRally, kToolPlaneScale},
    {GameKind::RichesSage5, kToolPlaneScale},
    {GameKind::ProsPerOak, kToolPlaneScale},
    {GameKind::PrizeGrizzly, kToolPlaneScale},
    {GameKind::JaguarNight, kToolPlaneScale},
    {GameKind::VastAzure, kToolPlaneScale},
    {GameKind::TrioSerpents, kToolPlaneScale},
    {GameKind::SunnyPoult, kToolPlaneScale},
    {GameKind::Tumblewick3, kToolPlaneScale},
    {GameKind::Wingdancer, kToolPlaneScale},
    {GameKind::PorpoiseLagoon, kToolPlaneScale},
    {GameKind::GroovyGibbom, kToolPlaneScale},
    {GameKind::HarborSkipper, kToolPlaneScale},
    {GameKind::IngotStack, kToolPlaneScale},
    {GameKind::GrandGallop, {1.5f, 1.5f, 1}},
    {GameKind::AnchorOdysseyPlus, {1.5f, 1.5f, 1}},
    {GameKind::LusterTokens, {1.25f, 1.28f, 1}},
    {GameKind::TimberFiesta, {1.25f, 1.28f, 1}},
    {GameKind::TileTriumph, {1.3f, 1.3f, 1.3f}},
    {GameKind::FrontierGulchMultiPath, kUnscaled},
    {GameKind::NovaLounge, kUnscaled},
    {GameKind::FrontierGulch, kUnscaled},
    {GameKind::Mighty8, kUnscaled},
    {GameKind::FrontierGulch3H, {1, 1.1f, 1}},
    {GameKind::TabbyRanger, {1.1f, 1.1f, 1}},
};

// The face of the panel's list that the display takes in a game's scene, where it is not the first.
struct StandInFont {
    GameKind kind;
    std::size_t entry;
};
constexpr StandInFont kStandInFonts[] = {
    {GameKind::GrandGallop, 1}, {GameKind::Mighty8, 2},     {GameKind::CorsairHoard, 3}, {GameKind::FrontierGulch, 4},
    {GameKind::TabbyRanger, 4}, {GameKind::LeYunDaHao3, 6}, {GameKind::NovaLounge, 7},   {GameKind::FrontierGulch3H, 8},
};

Font StandInFontOf(std::string_view scene) {
    for (const StandInFont& row : kStandInFonts) {
        if (GameScense(row.kind) == scene) return MyFontStyle.at(row.entry);
    }
    return MyFontStyle.front();
}

Vec3 StandInScaleOf(std::string_view scene) {
    for (const StandInScale& row : kStandInScales) {
        if (GameScense(row.kind) == scene) return row.scale;
    }
    return scene.starts_with("Scean005_") ? kInfoPanelScale : kUnscaled;
}

bool IsSceneOf(std::string_view scene, std::span<const GameKind> kinds) {
    return std::ranges::any_of(kinds, [scene](GameKind kind) { return GameScense(kind) == scene; });
}

// The hall, the tool plane and the bet panels name it "CreditText"; the tables' readouts "CreditValue".
Node* SceneCredit() {
    for (const std::string_view name : {"CreditText", "CreditValue"}) {
        if (Node* credit = Scenes::Current().FindDescendant(name, false)) return credit;
    }
    return nullptr;
}

// Over the scene's own display, and wholly on the screen at the scale it is drawn.
Vec2 CreditPlace(Vec2 scale = {1, 1}) {
    const Vec2 corner = (Screen::Size() - kPurseSize * scale) / 2;
    const Node* credit = SceneCredit();
    if (credit == nullptr) return -corner;
    const Vec2 place = Screen::RectOf(*credit).Centre();
    return {std::clamp(place.x, -corner.x, corner.x), std::clamp(place.y, -corner.y, corner.y)};
}

}  // namespace

std::optional<CreditStandIn> CreditStandInOf(std::string_view scene, Orientation game) {
    if (scene == kHallScene) return CreditStandIn{};
    const bool lobby = scene == kSlotLobbyScene || scene == kArcadeLobbyScene;
    if (!lobby && (!scene.starts_with("Scean005_") || IsSceneOf(scene, kOwnCreditGames))) return std::nullopt;
    if (IsSceneOf(scene, kFishHalls)) return std::nullopt;
    CreditStandIn standIn{.scale = StandInScaleOf(scene)};

    // The running text hangs from the top of its box, across its middle.
    TextStyle style = look::kValue.Sized(29).Aligned(Align::Center, VAlign::Top);
    style.color = kWhite;
    style.gradient.reset();
    style.font = StandInFontOf(scene);
    if (scene == GameScense(GameKind::GrandGallop)) style.color = {1, 1, 0, 1};
    if (scene == GameScense(GameKind::Mighty8)) {
        style = style.Sized(37);
        style.color = {0.9843137f, 0.09019608f, 0.09019608f, 1};
        style = style.Aligned(Align::Right);
        standIn.textScale = kInfoPanelScale;
    }
    if (game == Orientation::Vertical && IsSceneOf(scene, kTurningGames)) style.align = Align::Left;
    standIn.style = style;
    standIn.scaledByLength = scene == GameScense(GameKind::SkyFalcon);
    return standIn;
}

// Ten characters or more at full size, nine a little larger, fewer as the other slots.
Vec3 StandInScaleForLength(std::size_t characters) {
    constexpr std::size_t kLong = 10;
    if (characters >= kLong) return kUnscaled;
    if (characters == kLong - 1) return {1.15f, 1.15f, 1};
    return kInfoPanelScale;
}

RunningCredit& RunningCredit::Add(Node& stage) {
    Node& purse = Hidden(AddImage(stage, "RunningCredit", "Hall_Purse", {}, kPurseSize)).GetNode();
    AddImage(purse, "Coin", "Coin", {-100, 0}, {42, 42});
    auto& credit = purse.Add<RunningCredit>();
    credit.text_ = AddText(purse, "RunningCreditText", "", {20, 0}, kTextBox, look::kGoldValue.Sized(29));
    credit.ownStyle_ = credit.text_->style;
    return credit;
}

void RunningCredit::TakeSnapshot() {
    const bool shown = kShownCreditGames.Contains(Sys().mGameKind);
    const double credit = shown ? MainUser().ArtCredit() : MainUser().CurCredit();
    CreditNumber = RoundHalfEven(credit, UserInterfaceInfo().CreditRound);
    text_->SetText(CreditText(CreditNumber));
}

void RunningCredit::SwapIn() {
    if (CreditNumber >= UserInterfaceInfo().GetCreditDisplay_MaxLimit()) return;
    const std::optional<CreditStandIn> standIn =
        CreditStandInOf(Scenes::CurrentName(), UserInterfaceInfo().GameOientation);
    if (!standIn) return;
    text_->style = standIn->style.value_or(ownStyle_);
    GetNode().scale =
        standIn->scaledByLength ? StandInScaleForLength(DecodeUtf8(text_->GetText()).size()) : standIn->scale;
    const Vec3 textScale = standIn->textScale;
    text_->GetNode().scale = textScale;
    text_->GetNode().size = {kTextBox.x / textScale.x, kTextBox.y / textScale.y};
    GetNode().position = Screen::ToLocal(*GetNode().Parent(), CreditPlace(GetNode().scale.XY()));
    SetActive(true);
    swappedOut_ = SceneCredit();
    if (swappedOut_) swappedOut_->alpha = 0;
}

void RunningCredit::Count(double amount, bool stirs) {
    CreditNumber += amount;
    text_->SetText(CreditText(CreditNumber));
    if (stirs) Tweens::PunchScale(text_->GetNode(), {0.2f, 0.2f, 0}, 0.3);
}

void RunningCredit::OnDisable() {
    if (swappedOut_) swappedOut_->alpha = 1;
    swappedOut_ = nullptr;
}

Routine MoneyBuild(MoneyController& coins, const Node& from) {
    constexpr int kPairs = 15;
    constexpr double kGap = 0.1;
    constexpr float kLifetime = 1.2f;
    constexpr float kQuickSpeed = 1.8f;
    const Vec2 start = Screen::ToLocal(coins.GetNode(), Screen::FromLocal(from));
    const Vec2 end = Screen::ToLocal(coins.GetNode(), CreditPlace());
    HallAudio().PlaySound(Sound::MoneySound);
    for (int pair = 0; pair < kPairs; ++pair) {
        const int height = Random::Range(-5, 5);
        coins.Buid(start, end, height, kLifetime, kQuickSpeed);
        coins.BuidFlash(start, end, height, kLifetime, kQuickSpeed);
        co_await Seconds(kGap);
    }
}

}  // namespace gh
