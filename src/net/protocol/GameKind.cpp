/*
 * Translates between the three numberings of the games by way of one constant table, in which a
 * row holds a game's number in each of them. Every public function here is the same linear search
 * over a different column, followed by picking another field of the row found. When no row
 * matches, each function falls back to a fixed value of its own, and those values differ, so the
 * choice of function matters for numbers that have no game. Nothing is modified after compile
 * time, so calls need no order and no locking.
 */
#include "net/protocol/GameKind.h"

#include <algorithm>

namespace gh {
namespace {

// One game as a row of the table. The rows of kGames fill these fields by position, so a change of
// the field order has to be made in each row as well.
struct Numbering {
    GameKind kind;
    // Equal names don't promise equal numbers: FistForm is 36 as a kind, but 38 both here and as a
    // code.
    ServerType type;
    GameServerCode code;
};

// The rows follow the order of GameKind, but no lookup relies on that, and a row's index is not
// its number: the first row has kind 2, and DazUdida (84) has no row. What the lookups do rely on
// is that a number occurs once in its column, since a search stops at the first match. A new game
// needs a row here besides its three enumerators; without one the code still compiles, and the
// game's numbers get the fallbacks below.
constexpr Numbering kGames[] = {
    {GameKind::VRQ_EastwardTrek, ServerType::EastwardTrek, GameServerCode::EastwardTrekGame},
    {GameKind::RoadRush, ServerType::RoadeRushKing, GameServerCode::RoadeRushGame},
    {GameKind::VastAzure, ServerType::VastAzure, GameServerCode::WideAzure},
    {GameKind::SunnyPoult, ServerType::AmberHen, GameServerCode::BrassCockerel},
    {GameKind::PorpoiseLagoon, ServerType::PorpoiseLagoon, GameServerCode::PorpoiseLagoon},
    {GameKind::JaguarNight, ServerType::JaguarNight, GameServerCode::JaguarNight},
    {GameKind::FairwayRally, ServerType::FairwayRally, GameServerCode::FairwayRally},
    {GameKind::GroovyGibbom, ServerType::GroovyGibbom, GameServerCode::GroovyGibbom},
    {GameKind::RichesSage5, ServerType::RichesSage5, GameServerCode::ProsperTrio},
    {GameKind::ProsPerOak, ServerType::ProsPerOak, GameServerCode::ProsPerOak},
    {GameKind::Tumblewick3, ServerType::Tumblewick3, GameServerCode::Tumblewick3},
    {GameKind::Wingdancer, ServerType::Wingdancer, GameServerCode::Wingdancer},
    {GameKind::PrizeGrizzly, ServerType::PrizeGrizzly, GameServerCode::PrizeGrizzlys},
    {GameKind::BambooCubFortune, ServerType::BambooCubFortune, GameServerCode::BambooCubFortune},
    {GameKind::HarborSkipper, ServerType::HarborSkipper, GameServerCode::HarborSkipper},
    {GameKind::TrioSerpents, ServerType::TrioSerpents, GameServerCode::TrioSerpents},
    {GameKind::LusterTokens, ServerType::LusterTokens, GameServerCode::LusterTokens},
    {GameKind::IngotStack, ServerType::IngotStack, GameServerCode::IngotStack},
    {GameKind::GrandGallop, ServerType::GrandGallop, GameServerCode::GrandGallop},
    {GameKind::TimberFiesta, ServerType::TimberFiesta, GameServerCode::TimberFiesta},
    {GameKind::AnchorOdyssey, ServerType::AnchorOdyssey, GameServerCode::AnchorOdyssey},
    {GameKind::PrairieBison, ServerType::PrairieBison, GameServerCode::PrairieBison},
    {GameKind::Rapidora, ServerType::Rapidora, GameServerCode::Rapidora},
    {GameKind::QuirkyLemur, ServerType::QuirkyLemur, GameServerCode::QuirkyLemur},
    {GameKind::MaltPavilion, ServerType::MaltPavilion, GameServerCode::MaltPavilion},
    {GameKind::QuiverCub, ServerType::QuiverCub, GameServerCode::QuiverCub},
    {GameKind::Motrix3D, ServerType::Motrix3D, GameServerCode::Motrix3D},
    {GameKind::Corvane, ServerType::Corvane, GameServerCode::Corvane},
    {GameKind::MightyNugget, ServerType::MightyNugget, GameServerCode::MightyNugget},
    {GameKind::ApeRegent2, ServerType::ApeRegent2, GameServerCode::ApeRegent2},
    {GameKind::Mighty8, ServerType::Mighty8, GameServerCode::Mighty8},
    {GameKind::RichesSage2, ServerType::RichesSage2, GameServerCode::RichesSage2},
    {GameKind::Nova97, ServerType::Nova97, GameServerCode::Nova97},
    {GameKind::Goalfest2022, ServerType::Goalfest2022, GameServerCode::Goalfest2022},
    {GameKind::FistForm, ServerType::FistForm, GameServerCode::FistForm},
    {GameKind::Q12Prize, ServerType::Q12Prize, GameServerCode::Q12Prize},
    {GameKind::LadRegentHoard, ServerType::LadRegentHoard, GameServerCode::LadRegentHoard},
    {GameKind::CanopyCarnival, ServerType::CanopyCarnival, GameServerCode::CanopyCarnival},
    {GameKind::CorsairHoard, ServerType::CorsairHoard, GameServerCode::CorsairHoard},
    {GameKind::LotusLadRisen, ServerType::LotusLadRisen, GameServerCode::LotusLadRisen},
    {GameKind::TarmacMonarchPlus, ServerType::TarmacMonarchPlus, GameServerCode::TarmacMonarchPlus},
    {GameKind::BlazeWhirl, ServerType::BlazeWhirl, GameServerCode::BlazeWhirl},
    {GameKind::Strongroom, ServerType::Strongroom, GameServerCode::Strongroom},
    {GameKind::MightyDigger, ServerType::MightyDigger, GameServerCode::MightyDigger},
    {GameKind::NewSkyhall, ServerType::NewSkyhall, GameServerCode::NewSkyhall},
    {GameKind::LeYunDaHao3, ServerType::LeYunDaHao3, GameServerCode::LeYunDaHao3},
    {GameKind::TabbyRanger, ServerType::TabbyRanger, GameServerCode::TabbyRanger},
    {GameKind::PayoutTorrent, ServerType::PayoutTorrent, GameServerCode::PayoutTorrent},
    {GameKind::FrontierGulch, ServerType::FrontierGulch, GameServerCode::FrontierGulch},
    {GameKind::AnchorOdysseyPlus, ServerType::AnchorOdysseyPlus, GameServerCode::AnchorOdysseyPlus},
    {GameKind::SunnyShore, ServerType::SunnyShore, GameServerCode::SunnyShore},
    {GameKind::NovaLounge, ServerType::NovaLounge, GameServerCode::NovaLounge},
    {GameKind::Sirrocco, ServerType::Sirrocco, GameServerCode::Sirrocco},
    {GameKind::Tidelord, ServerType::Tidelord, GameServerCode::Tidelord},
    {GameKind::SkyFalcon, ServerType::SkyFalcon, GameServerCode::SkyFalcon},
    {GameKind::SunnyShoreFiesta, ServerType::SunnyShoreFiesta, GameServerCode::SunnyShoreFiesta},
    {GameKind::VenomFruit, ServerType::VenomFruit, GameServerCode::VenomFruit},
    {GameKind::FrontierGulchMultiPath, ServerType::FrontierGulchMultiPath, GameServerCode::FrontierGulchMultiPath},
    {GameKind::MekongKitchen, ServerType::MekongKitchen, GameServerCode::MekongKitchen},
    {GameKind::GalleryCaper, ServerType::GalleryCaper, GameServerCode::GalleryCaper},
    {GameKind::RetroDarling, ServerType::RetroDarling, GameServerCode::RetroDarling},
    {GameKind::ShireOutlaw, ServerType::ShireOutlaw, GameServerCode::ShireOutlaw},
    {GameKind::SilkWarrior, ServerType::SilkWarrior, GameServerCode::SilkWarrior},
    {GameKind::Tidelord2, ServerType::Tidelord2, GameServerCode::Tidelord2},
    {GameKind::Tidelord3, ServerType::Tidelord3, GameServerCode::Tidelord3},
    {GameKind::Tidelord4, ServerType::Tidelord4, GameServerCode::Tidelord4},
    {GameKind::Tidelord5, ServerType::Tidelord5, GameServerCode::Tidelord5},
    {GameKind::Tidelord6, ServerType::Tidelord6, GameServerCode::Tidelord6},
    {GameKind::CrimsonMaiden, ServerType::CrimsonMaiden, GameServerCode::CrimsonMaiden},
    {GameKind::LinguineRosso, ServerType::LinguineRosso, GameServerCode::LinguineRosso},
    {GameKind::LotusLadRisen2, ServerType::LotusLadRisen2, GameServerCode::LotusLadRisen2},
    {GameKind::Tidelord7, ServerType::Tidelord7, GameServerCode::Tidelord7},
    {GameKind::Wendimere, ServerType::Wendimere, GameServerCode::Wendimere},
    {GameKind::FrontierGulch3, ServerType::FrontierGulch3, GameServerCode::FrontierGulch3},
    {GameKind::Tidelord8, ServerType::Tidelord8, GameServerCode::Tidelord8},
    {GameKind::DuchessBloom, ServerType::DuchessBloom, GameServerCode::DuchessBloom},
    {GameKind::AbyssHexer, ServerType::AbyssHexer, GameServerCode::AbyssHexer},
    {GameKind::ShinyChime, ServerType::ShinyChime, GameServerCode::ShinyChime},
    {GameKind::MoonlitSpecter, ServerType::MoonlitSpecter, GameServerCode::MoonlitSpecter},
    {GameKind::FrontierGulch3H, ServerType::FrontierGulch3H, GameServerCode::FrontierGulch3H},
    {GameKind::Tangy7, ServerType::Tangy7, GameServerCode::Tangy7},
    {GameKind::ShadowBlade, ServerType::ShadowBlade, GameServerCode::ShadowBlade},
    {GameKind::GalleryCaper2, ServerType::GalleryCaper2, GameServerCode::GalleryCaper2},
    {GameKind::SunWyrm, ServerType::SunWyrm, GameServerCode::SunWyrm},
    {GameKind::MightyJoker, ServerType::MightyJoker, GameServerCode::MightyJoker},
    {GameKind::TileTriumph, ServerType::TileTriumph, GameServerCode::TileTriumph},
    {GameKind::JesterPrizeRiot, ServerType::JesterPrizeRiot, GameServerCode::JesterPrizeRiot},
    {GameKind::ThornChampionZ, ServerType::ThornChampionZ, GameServerCode::ThornChampionZ},
    {GameKind::GhostRover, ServerType::GhostRover, GameServerCode::GhostRover},
    {GameKind::Stonegaze, ServerType::Stonegaze, GameServerCode::Stonegaze},
    {GameKind::LuckyMaru3, ServerType::LuckyMaru3, GameServerCode::LuckyMaru3},
    {GameKind::MiserFrostHoard, ServerType::MiserFrostHoard, GameServerCode::MiserFrostHoard},
    {GameKind::StoneSage, ServerType::StoneSage, GameServerCode::StoneSage},
    {GameKind::TileGloryUltraSpread, ServerType::TileGloryUltraSpread, GameServerCode::TileGloryUltraSpread},
    {GameKind::HoardOfTolan, ServerType::HoardOfTolan, GameServerCode::HoardOfTolan},
};

// Searches the column that the member pointer selects, which ranges::find applies to each row as
// its projection. Number is deduced from both arguments, so a column paired with a value of
// another numbering doesn't compile. The result points into kGames and stays valid for the whole
// run; it is null when no row has the value, and callers must test for that before they read a
// field.
template <class Number>
const Numbering* Find(Number Numbering::* column, Number value) {
    // On an array the iterator is a plain pointer, which is why it can be returned as it is. The
    // end pointer is no row, so it must become null first.
    const Numbering* found = std::ranges::find(kGames, value, column);
    return found == std::end(kGames) ? nullptr : found;
}

}  // namespace

// The numbers can't simply be cast: code 4 is BrassCockerel, whose row gives SunnyPoult (5), while
// kind 4 is VastAzure. The fallback is itself a real game, so the result alone doesn't show
// whether the code had a row. Passing it on to GameServerCodeOf does: Login (1) comes back as
// EastwardTrekGame (2), a different code, whereas a code with a row comes back unchanged.
GameKind GameServerCodeTransGameKind(GameServerCode code) {
    const Numbering* game = Find(&Numbering::code, code);
    return game ? game->kind : GameKind::VRQ_EastwardTrek;
}

// The fallback is another game than the one in GameServerCodeTransGameKind. For a code without a
// row, such as WebBlazeWhirl (109), going through this function and then GameKindOf therefore ends
// at PorpoiseLagoon, not at VRQ_EastwardTrek. For a code with a row both ways agree: GhostRover
// (98) gives type 91 and kind 91.
ServerType ServerTypeOf(GameServerCode code) {
    const Numbering* game = Find(&Numbering::code, code);
    return game ? game->type : ServerType::PorpoiseLagoon;
}

// Here a miss is visible to the caller, because None is not the kind of any row. Neighbouring
// numbers can be swapped between the two sides: type 87, TileTriumph, gives kind 88, and type 88,
// MightyJoker, gives kind 87.
GameKind GameKindOf(ServerType type) {
    const Numbering* game = Find(&Numbering::type, type);
    return game ? game->kind : GameKind::None;
}

// Undoes GameServerCodeTransGameKind for every kind in the table: SunWyrm (86) gives code 89, and
// 89 gives SunWyrm again.
GameServerCode GameServerCodeOf(GameKind kind) {
    const Numbering* game = Find(&Numbering::kind, kind);
    return game ? game->code : GameServerCode::None;
}

// The argument's type selects between this overload and the one for codes, so the same number can
// lead to different games. The fallback has no row either: Hall gives Login, and GameKindOf turns
// Login into None, not back into Hall.
ServerType ServerTypeOf(GameKind kind) {
    const Numbering* game = Find(&Numbering::kind, kind);
    return game ? game->type : ServerType::Login;
}

}  // namespace gh
