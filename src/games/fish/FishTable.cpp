/*
 * Builds the descriptor from which a fish game gets its room, scene, sounds and help pages. The
 * edition decides which gun cards the help shows and which texts they use, and is then handed on
 * to the scene's game object. The two page makers return a title with a callback that fills a page
 * node, so each callback owns its list and needs nothing from the call that made it. Both lay
 * their cards out through one grid helper.
 */
#include "games/fish/FishTable.h"

#include "core/ui/Look.h"
#include "engine/widgets/Image.h"
#include "games/fish/Sounds.h"
#include "games/fish/sea/Fish.h"
#include "rooms/FishRoom.h"

namespace gh::fish {
namespace {

// The middle of a cell of a grid that is centred on the page.
Vec2 CellPlace(int index, int count, int columns, Vec2 cell) {
    // Rounds up, so a part-filled last row counts: 20 cards in 8 columns give 27 / 8 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Row and column come from whole-number division, and y falls as the index grows. Of 20 cards
    // in 8 columns, the first has the factors (-3.5, 1). A short last row starts at the left and
    // is not centred.
    return Vec2(index % columns - (columns - 1) / 2.f, (rows - 1) / 2.f - index / columns) * cell;
}

}  // namespace

// Steps through the enum's numeric values, both ends included; equal ends give one type. Each
// number between the ends is cast unchecked, so a range must not span a gap in the enum.
std::vector<EFishType> FishTypes(EFishType first, EFishType last) {
    std::vector<EFishType> types{first};
    while (types.back() != last) types.push_back(static_cast<EFishType>(ToInt(types.back()) + (first < last ? 1 : -1)));
    return types;
}

HelpPage OddsPage(Phrase title, std::vector<EFishType> types) {
    constexpr int kColumns = 8;
    constexpr Vec2 kCell{146, 170};
    return {std::move(title), [types = std::move(types), kCell](Node& page) {
                const int count = static_cast<int>(types.size());
                for (int index = 0; index < count; ++index) {
                    // The card is smaller than its cell, which leaves 8 units between columns and
                    // 10 between rows.
                    Image& card =
                        look::AddCard(page, "Card", CellPlace(index, count, kColumns, kCell), kCell - Vec2(8, 10));
                    AddImage(card, "Fish", FishIcon(types[index]), {0, 18}, {120, 100}).preserveAspect = true;
                    AddText(card, "Odds", "× " + LockMagnification(types[index]), {0, -56}, {126, 30},
                            look::kGoldValue.Sized(24));
                }
            }};
}

HelpPage FeaturesPage(Phrase title, std::vector<Feature> features) {
    constexpr int kColumns = 2;
    constexpr Vec2 kCell{586, 176};
    return {std::move(title), [features = std::move(features), kCell](Node& page) {
                const int count = static_cast<int>(features.size());
                for (int index = 0; index < count; ++index) {
                    const Feature& feature = features[index];
                    Image& card =
                        look::AddCard(page, "Card", CellPlace(index, count, kColumns, kCell), kCell - Vec2(12, 12));
                    AddImage(card, "Picture", feature.sprite, {-208, 0}, {132, 132}).preserveAspect = true;
                    look::AddLabel(card, "Name", Tr(feature.key), {72, 52}, {400, 34},
                                   look::kGoldValue.Sized(27).Aligned(Align::Left));
                    look::AddLabel(card, "About", Tr(feature.key + ".about"), {72, -20}, {400, 104},
                                   look::kBody.Sized(20).Aligned(Align::Left, VAlign::Top));
                }
            }};
}

GameDescriptor DescribeFishGame(std::vector<GameKind> kinds, Edition edition) {
    using enum EFishType;
    std::vector<Feature> guns{{"Sea_Gun_Normal", "fish.help.normal"},
                              {"Sea_Gun_Lock", edition.hasLockMultiple ? "fish.help.lock" : "fish.help.lock_plain"},
                              {"Sea_Gun_Lightning", "fish.help.lightning"},
                              {"Sea_Button_Auto", "fish.help.auto"}};
    // With this card the page has six, three full rows; without it five, and the bet card stands
    // alone at the left of the third row.
    if (!edition.autoTargets.empty()) guns.push_back({"Sea_Button_Hunt", "fish.help.hunt"});
    guns.push_back({"Sea_Gold0", edition.hasBetList ? "fish.help.bet_list" : "fish.help.bet"});
    // The edition is moved into the scene builder here, so the gun list above has to read it
    // first. The builder passes on its own copy without moving it, and so can run again.
    return {.kinds = std::move(kinds),
            .buildScene =
                [edition = std::move(edition)](Node& scene) { AddNode(scene, "GameManager").Add<FishGame>(edition); },
            .room = {.make = MakeRoom<FishRoom>},
            .sounds = SoundsOf<FishSong, FishSound>(),
            .help = {FeaturesPage(Tr("fish.help.guns"), std::move(guns)),
                     OddsPage(Tr("fish.help.odds"), FishTypes(Gurnard, GaintPufferFish)),
                     FeaturesPage(Tr("fish.help.weapons"), {{FishIcon(BoomCrab), "fish.help.bomb"},
                                                            {FishIcon(RainbowGunCrab), "fish.help.rainbow"},
                                                            {FishIcon(DrillCrab), "fish.help.drill"},
                                                            {FishIcon(HammerCrab), "fish.help.hammer"},
                                                            {FishIcon(WheelCrab), "fish.help.wheel"},
                                                            {FishIcon(JellyFish), "fish.help.jellyfish"}})}};
}

}  // namespace gh::fish
