/*
 * Derives the hall's content from fixed sets of games: which games a category lists and in what
 * order, which version code it polls with, and what decorations a button gets. The functions keep
 * no state, so a game's place and look change by editing the sets. GamesOf and GameTitled leave
 * out games that are not in the build; ButtonInfoOf does not check that.
 */
#include "hall/games/GameCatalog.h"

#include "core/GameTraits.h"
#include "core/traits/Downloads.h"
#include "engine/Translations.h"

namespace gh {
namespace {

using enum GameKind;

constexpr int kNoTip = 0;
constexpr int kHotTip = 1;
constexpr int kNewTip = 2;
constexpr int kSparkleEffect = 1;
constexpr int kBubbleEffect = 2;

constexpr KindSet kHotGames{PrizeGrizzly, LadRegentHoard, PayoutTorrent, Tidelord8,   VRQ_EastwardTrek, SunWyrm,
                            GrandGallop,  Tangy7,         SkyFalcon,     TileTriumph, BambooCubFortune};
constexpr KindSet kNewGames = KindSet::Range(Stonegaze, HoardOfTolan);
// Their free games can be bought.
constexpr KindSet kFreeArrowGames{JesterPrizeRiot, GhostRover, TileTriumph, TileGloryUltraSpread, AnchorOdysseyPlus};
// Contains kNewGames, so a game added to that range gets the lightning frame as well as the new
// tip.
constexpr KindSet kLightningGames = kNewGames | KindSet{PayoutTorrent, Tidelord8};
constexpr KindSet kFireGames{SunWyrm, BlazeWhirl, GhostRover, VRQ_EastwardTrek};

KindSet MembersOf(Category category) {
    switch (category) {
        case Category::All: return kAllGames;
        case Category::Slots: return kSlotGames;
        case Category::Fish: return kFishGames;
        case Category::Arcade: return kArcadeGames;
        // Recent, Partners and Live have no fixed members, so GamesOf returns an empty list for
        // them.
        default: return {};
    }
}

}  // namespace

std::vector<GameKind> GamesOf(Category category) {
    std::vector<GameKind> games = MembersOf(category).Kinds();
    std::erase_if(games, [](GameKind kind) { return !IsGameInBuild(kind); });
    // The favourites lead; then the newest.
    std::ranges::reverse(games);
    // The partition must be stable to keep the reversed order within both parts. From A, B, C, D
    // with B and D hot, the reversal gives D, C, B, A and the partition D, B, C, A.
    std::ranges::stable_partition(games, [](GameKind kind) { return kHotGames.Contains(kind); });
    return games;
}

std::optional<VersionCode> VersionCodeOf(Category category) {
    switch (category) {
        case Category::All:
        // Recent games can be of any kind, so this category polls for all of them, as All does.
        case Category::Recent: return VersionCode::AllGames;
        case Category::Slots: return VersionCode::老虎機;
        case Category::Fish: return VersionCode::捕魚機;
        case Category::Arcade: return VersionCode::押分機;
        default: return std::nullopt;
    }
}

GameButtonInfo ButtonInfoOf(GameKind kind) {
    GameButtonInfo info;
    info.gameKind = kind;
    info.gameServerCode = GameServerCodeOf(kind);
    info.TipIndex = kNoTip;
    if (kNewGames.Contains(kind)) info.TipIndex = kNewTip;
    // Set after the new tip on purpose: a game in both sets shows the hot one.
    if (kHotGames.Contains(kind)) info.TipIndex = kHotTip;
    info.FreeArrow_Active = kFreeArrowGames.Contains(kind);
    info.LightningFrame_Active = kLightningGames.Contains(kind);
    info.FireFrame_Acitve = kFireGames.Contains(kind);
    info.BetRange_Acitve = kFishGames.Contains(kind);
    info.ResourceADD = GameFolder(kind);
    info.GameNameTitle_Key = fmt::format("Title_{}", kind);
    if (kHotGames.Contains(kind)) info.SpecialEffect = kSparkleEffect;
    // Replaces the sparkle for a fish game that is also hot, as a button has one effect.
    if (kFishGames.Contains(kind)) info.SpecialEffect = kBubbleEffect;
    return info;
}

std::optional<GameKind> GameTitled(std::string_view title) {
    for (const GameKind kind : GamesInBuild().Kinds()) {
        if (title == EnumName(kind) || title == TryFindTextIn("zh", fmt::format("GameName_{}", kind))) return kind;
    }
    return std::nullopt;
}

}  // namespace gh
