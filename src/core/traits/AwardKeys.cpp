/*
 * Answers which text numbers belong to a game by walking one constant table from top to bottom. A
 * kind with a row gets that row's pair. A kind without one gets a shared stand-by pair if its
 * number lies among the listed games, and a pair of zeros if it lies outside them.
 */
#include "core/traits/AwardKeys.h"

#include "core/traits/KindSet.h"

namespace gh {
namespace {

using enum GameKind;

// One game's entry. The kind is stored in the row and not implied by its position, so rows may
// stand in any order.
struct Row {
    GameKind kind;
    AwardKeys keys;
};

// Award 3 of RoadRush has the text 1300 + 3 = 1303. SunnyPoult starts at 1400, so an award number
// of 100 or more in RoadRush would read another game's names. Tidelord to Tidelord8 share the base
// 11200, and so their award names, but each has its own title.
constexpr Row kRows[] = {
    {RoadRush, {1300, 99002}},
    {VastAzure, {1500, 99004}},
    {SunnyPoult, {1400, 99003}},
    {PorpoiseLagoon, {1600, 99005}},
    {JaguarNight, {1800, 99006}},
    {FairwayRally, {2000, 99007}},
    {GroovyGibbom, {2200, 99008}},
    {RichesSage5, {2400, 99009}},
    {ProsPerOak, {2600, 99010}},
    {Tumblewick3, {2800, 99011}},
    {Wingdancer, {3000, 99012}},
    {PrizeGrizzly, {3200, 99013}},
    {BambooCubFortune, {3400, 99014}},
    {HarborSkipper, {3600, 99015}},
    {TrioSerpents, {3800, 99016}},
    {LusterTokens, {4000, 99017}},
    {IngotStack, {4200, 99018}},
    {GrandGallop, {4400, 99019}},
    {TimberFiesta, {4600, 99020}},
    {AnchorOdyssey, {4800, 99021}},
    {PrairieBison, {5000, 99022}},
    {Rapidora, {5200, 99023}},
    {QuirkyLemur, {5400, 99024}},
    {MaltPavilion, {5600, 99025}},
    {QuiverCub, {5800, 99026}},
    {Motrix3D, {6000, 99027}},
    {Corvane, {6200, 99028}},
    {MightyNugget, {6400, 99029}},
    {ApeRegent2, {6600, 99030}},
    {Mighty8, {6800, 99031}},
    {RichesSage2, {7000, 99032}},
    {Nova97, {7200, 99033}},
    {Goalfest2022, {7400, 99034}},
    {FistForm, {8000, 99037}},
    {Q12Prize, {7800, 99036}},
    {LadRegentHoard, {8200, 99038}},
    {CanopyCarnival, {7600, 99035}},
    {CorsairHoard, {8600, 99040}},
    {LotusLadRisen, {8400, 99039}},
    {TarmacMonarchPlus, {9000, 99042}},
    {BlazeWhirl, {9400, 99044}},
    {Strongroom, {9600, 99045}},
    {MightyDigger, {8800, 99041}},
    {NewSkyhall, {10000, 99047}},
    {LeYunDaHao3, {9800, 99046}},
    {TabbyRanger, {9200, 99043}},
    {PayoutTorrent, {10200, 99048}},
    {FrontierGulch, {10400, 99049}},
    {AnchorOdysseyPlus, {10600, 99050}},
    {SunnyShore, {10800, 99051}},
    {NovaLounge, {11400, 99054}},
    {Sirrocco, {11000, 99052}},
    {Tidelord, {11200, 99053}},
    {SkyFalcon, {11600, 99055}},
    {SunnyShoreFiesta, {12000, 99057}},
    {VenomFruit, {12200, 99058}},
    {FrontierGulchMultiPath, {11800, 99056}},
    {MekongKitchen, {14200, 99068}},
    {GalleryCaper, {12400, 99059}},
    {RetroDarling, {12600, 99060}},
    {ShireOutlaw, {13800, 99066}},
    {SilkWarrior, {14000, 99067}},
    {Tidelord2, {11200, 99061}},
    {Tidelord3, {11200, 99062}},
    {Tidelord4, {11200, 99063}},
    {Tidelord5, {11200, 99064}},
    {Tidelord6, {11200, 99065}},
    {CrimsonMaiden, {14400, 99069}},
    {LinguineRosso, {14600, 99070}},
    {LotusLadRisen2, {15200, 99073}},
    {Tidelord7, {11200, 99074}},
    {Wendimere, {14800, 99071}},
    {FrontierGulch3, {15000, 99072}},
    {Tidelord8, {11200, 99075}},
    {DuchessBloom, {15800, 99076}},
    {MoonlitSpecter, {16200, 99078}},
    {FrontierGulch3H, {17000, 99082}},
    {Tangy7, {16600, 99080}},
    {ShadowBlade, {17800, 99086}},
    {DazUdida, {17600, 99085}},
    {GalleryCaper2, {17400, 99084}},
    {SunWyrm, {18200, 99088}},
    {MightyJoker, {18000, 99087}},
    {TileTriumph, {17200, 99083}},
    {JesterPrizeRiot, {18400, 99089}},
    {ThornChampionZ, {18800, 99098}},
    {GhostRover, {18600, 99097}},
    {Stonegaze, {19000, 99104}},
    {LuckyMaru3, {19200, 99103}},
    {MiserFrostHoard, {19400, 99106}},
    {StoneSage, {19600, 99107}},
    {TileGloryUltraSpread, {19800, 99109}},
    {HoardOfTolan, {20000, 99110}},
};
// No row uses these two numbers; a new row has to keep clear of them as well.
constexpr AwardKeys kUnlistedGame = {16000, 99077};

}  // namespace

// The cost is one pass over the table for each call, and nothing is cached.
AwardKeys 遊戲索引編號(GameKind kind) {
    for (const Row& row : kRows) {
        // The first match ends the search, so a second row for the same kind would have no effect.
        if (row.kind == kind) return row.keys;
    }
    // Reached only when no row matched. The range includes both ends, and a kind outside it gets
    // base 0 and title 0 from the defaults of AwardKeys.
    return KindSet::Range(RoadRush, HoardOfTolan).Contains(kind) ? kUnlistedGame : AwardKeys{};
}

}  // namespace gh
