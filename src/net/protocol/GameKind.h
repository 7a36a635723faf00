// The three numberings of the games, and the only ways from one to another. One game often has a different number,
// and sometimes a different name, in each.
#pragma once

#include "base/Enum.h"

namespace gh {

// The client's own numbering. A name is also that of the game's archive, folder and version preference.
GH_ENUM(GameKind, None = 0, Hall = 1, VRQ_EastwardTrek = 2, RoadRush = 3, VastAzure = 4, SunnyPoult = 5,
        PorpoiseLagoon = 6, JaguarNight = 7, FairwayRally = 8, GroovyGibbom = 9, RichesSage5 = 10, ProsPerOak = 11,
        Tumblewick3 = 12, Wingdancer = 13, PrizeGrizzly = 14, BambooCubFortune = 15, HarborSkipper = 16,
        TrioSerpents = 17, LusterTokens = 18, IngotStack = 19, GrandGallop = 20, TimberFiesta = 21, AnchorOdyssey = 22,
        PrairieBison = 23, Rapidora = 24, QuirkyLemur = 25, MaltPavilion = 26, QuiverCub = 27, Motrix3D = 28,
        Corvane = 29, MightyNugget = 30, ApeRegent2 = 31, Mighty8 = 32, RichesSage2 = 33, Nova97 = 34,
        Goalfest2022 = 35, FistForm = 36, Q12Prize = 37, LadRegentHoard = 38, CanopyCarnival = 39, CorsairHoard = 40,
        LotusLadRisen = 41, TarmacMonarchPlus = 42, BlazeWhirl = 43, Strongroom = 44, MightyDigger = 45,
        NewSkyhall = 46, LeYunDaHao3 = 47, TabbyRanger = 48, PayoutTorrent = 49, FrontierGulch = 50,
        AnchorOdysseyPlus = 51, SunnyShore = 52, NovaLounge = 53, Sirrocco = 54, Tidelord = 55, SkyFalcon = 56,
        SunnyShoreFiesta = 57, VenomFruit = 58, FrontierGulchMultiPath = 59, MekongKitchen = 60, GalleryCaper = 61,
        RetroDarling = 62, ShireOutlaw = 63, SilkWarrior = 64, Tidelord2 = 65, Tidelord3 = 66, Tidelord4 = 67,
        Tidelord5 = 68, Tidelord6 = 69, CrimsonMaiden = 70, LinguineRosso = 71, LotusLadRisen2 = 72, Tidelord7 = 73,
        Wendimere = 74, FrontierGulch3 = 75, Tidelord8 = 76, DuchessBloom = 77, AbyssHexer = 78, ShinyChime = 79,
        MoonlitSpecter = 80, FrontierGulch3H = 81, Tangy7 = 82, ShadowBlade = 83, DazUdida = 84, GalleryCaper2 = 85,
        SunWyrm = 86, MightyJoker = 87, TileTriumph = 88, JesterPrizeRiot = 89, ThornChampionZ = 90, GhostRover = 91,
        Stonegaze = 92, LuckyMaru3 = 93, MiserFrostHoard = 94, StoneSage = 95, TileGloryUltraSpread = 96,
        HoardOfTolan = 97);

// The client's numbering of its server connections.
GH_ENUM(ServerType, Login = 0, EastwardTrek = 1, RoadeRushKing = 2, SmallGame = 3, VastAzure = 4, AmberHen = 5,
        PorpoiseLagoon = 6, JaguarNight = 7, FairwayRally = 8, GroovyGibbom = 9, RichesSage5 = 10, ProsPerOak = 11,
        Tumblewick3 = 12, Wingdancer = 13, PrizeGrizzly = 14, BambooCubFortune = 15, HarborSkipper = 16,
        TrioSerpents = 17, LusterTokens = 18, IngotStack = 19, GrandGallop = 20, TimberFiesta = 21, AnchorOdyssey = 22,
        PrairieBison = 23, Rapidora = 24, QuirkyLemur = 25, MaltPavilion = 26, QuiverCub = 27, Motrix3D = 28,
        Corvane = 29, MightyNugget = 30, ApeRegent2 = 31, Mighty8 = 32, RichesSage2 = 33, Nova97 = 34,
        Goalfest2022 = 35, CanopyCarnival = 36, Q12Prize = 37, FistForm = 38, LadRegentHoard = 39, CorsairHoard = 40,
        MightyDigger = 41, LotusLadRisen = 42, TarmacMonarchPlus = 43, TabbyRanger = 44, BlazeWhirl = 45,
        Strongroom = 46, LeYunDaHao3 = 47, NewSkyhall = 48, PayoutTorrent = 49, FrontierGulch = 50,
        AnchorOdysseyPlus = 51, SunnyShore = 52, Sirrocco = 53, Tidelord = 54, NovaLounge = 55, SkyFalcon = 56,
        SunnyShoreFiesta = 57, VenomFruit = 58, FrontierGulchMultiPath = 59, MekongKitchen = 60, GalleryCaper = 61,
        RetroDarling = 62, ShireOutlaw = 63, SilkWarrior = 64, Tidelord2 = 65, Tidelord3 = 66, Tidelord4 = 67,
        Tidelord5 = 68, Tidelord6 = 69, CrimsonMaiden = 70, LinguineRosso = 71, LotusLadRisen2 = 72, Tidelord7 = 73,
        Wendimere = 74, FrontierGulch3 = 75, Tidelord8 = 76, DuchessBloom = 77, AbyssHexer = 78, ShinyChime = 79,
        MoonlitSpecter = 80, FrontierGulch3H = 81, Tangy7 = 82, ShadowBlade = 83, DazUdida = 84, GalleryCaper2 = 85,
        SunWyrm = 86, TileTriumph = 87, MightyJoker = 88, JesterPrizeRiot = 89, ThornChampionZ = 90, GhostRover = 91,
        Stonegaze = 92, LuckyMaru3 = 93, MiserFrostHoard = 94, StoneSage = 95, TileGloryUltraSpread = 96,
        HoardOfTolan = 97);

// The numbering on the wire. It also names the outside providers whose lobbies the login server brokers.
GH_ENUM(GameServerCode, None = 0, Login = 1, EastwardTrekGame = 2, RoadeRushGame = 3, BrassCockerel = 4, WideAzure = 5,
        PorpoiseLagoon = 6, JaguarNight = 7, FairwayRally = 8, GroovyGibbom = 9, ProsperTrio = 10, ProsPerOak = 11,
        Tumblewick3 = 12, Wingdancer = 13, PrizeGrizzlys = 14, BambooCubFortune = 15, HarborSkipper = 16,
        TrioSerpents = 17, LusterTokens = 18, IngotStack = 19, GrandGallop = 20, TimberFiesta = 21, AnchorOdyssey = 22,
        PrairieBison = 23, Rapidora = 24, QuirkyLemur = 25, MaltPavilion = 26, QuiverCub = 27, Motrix3D = 28,
        Corvane = 29, MightyNugget = 30, ApeRegent2 = 31, Mighty8 = 32, RichesSage2 = 33, Nova97 = 34,
        Goalfest2022 = 35, CanopyCarnival = 36, Q12Prize = 37, FistForm = 38, LadRegentHoard = 39, LotusLadRisen = 40,
        CorsairHoard = 41, MightyDigger = 42, TarmacMonarchPlus = 43, TabbyRanger = 44, BlazeWhirl = 45,
        Strongroom = 46, LeYunDaHao3 = 47, NewSkyhall = 48, PayoutTorrent = 49, FrontierGulch = 50,
        AnchorOdysseyPlus = 51, SunnyShore = 52, Sirrocco = 53, Tidelord = 54, NovaLounge = 55, SkyFalcon = 56,
        FrontierGulchMultiPath = 57, SunnyShoreFiesta = 58, VenomFruit = 59, GalleryCaper = 60, RetroDarling = 61,
        Tidelord2 = 62, Tidelord3 = 63, Tidelord4 = 64, Tidelord5 = 65, Tidelord6 = 66, ShireOutlaw = 67,
        SilkWarrior = 68, MekongKitchen = 69, CrimsonMaiden = 70, LinguineRosso = 71, Wendimere = 72,
        FrontierGulch3 = 73, LotusLadRisen2 = 74, Tidelord7 = 75, Tidelord8 = 76, DuchessBloom = 77, AbyssHexer = 78,
        MoonlitSpecter = 79, ShinyChime = 80, Tangy7 = 81, MightyToken1000 = 82, FrontierGulch3H = 83, TileTriumph = 84,
        GalleryCaper2 = 85, DazUdida = 86, ShadowBlade = 87, MightyJoker = 88, SunWyrm = 89, JesterPrizeRiot = 90,
        PgSlot = 91, JILI = 92, FC = 93, AceWin = 94, JDB = 95, DCT = 96, Habanero = 97, GhostRover = 98,
        ThornChampionZ = 99, FastSpin = 100, Spade = 101, PlayTech = 102, QV = 103, LuckyMaru3 = 104, Stonegaze = 105,
        WebGalleryCaper2 = 106, MiserFrostHoard = 107, StoneSage = 108, WebBlazeWhirl = 109, TileGloryUltraSpread = 110,
        HoardOfTolan = 111);

// A code without a game of its own gives VRQ_EastwardTrek.
GameKind GameServerCodeTransGameKind(GameServerCode code);

// A code without a game of its own gives PorpoiseLagoon.
ServerType ServerTypeOf(GameServerCode code);

// None for Login, SmallGame, DazUdida and unknown values.
GameKind GameKindOf(ServerType type);

// None for the kinds that have no server: None, Hall and DazUdida.
GameServerCode GameServerCodeOf(GameKind kind);

// Login for the kinds that have no server.
ServerType ServerTypeOf(GameKind kind);

}  // namespace gh
