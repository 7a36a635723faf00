/*
 * Turns the game server's replies about past rounds into the rows of the shared HistoryPage.
 * HistoryLayoutOf picks, by game kind, which columns the PlayInfo text is cut into, what stands
 * for a missing piece and what is logged. ReadHistoryPage then handles a reply with such a layout:
 * it logs, deals with errors and rebuilds the rows through ReadRow. The rows are replaced as a
 * whole, and getData is raised last to tell the window that a page is there.
 */
#include "lobby/HistoryPage.h"

#include "base/Strings.h"
#include "core/SysManager.h"
#include "core/traits/ByKind.h"
#include "core/traits/Families.h"

namespace gh {
namespace {

using Row = HistoryRow;
using Extra = HistoryLayout::Extra;

constexpr const char* kMissingPiece = "0";

// "50!20" becomes a jackpot of 50 with 20 in extraInfo; a plain "50" is left alone and extraInfo
// is "0". That "0" is fixed here and does not follow layout.missingPiece, so LuckyMaru3 gets it
// although its missing pieces are empty.
void SplitOffExtraBet(HistoryRow& row) {
    const std::vector<std::string> parts = Split(row.jpBonusWin, '!');
    const bool hasExtraBet = parts.size() >= 2 && !parts[1].empty();
    row.extraInfo = hasExtraBet ? parts[1] : kMissingPiece;
    if (hasExtraBet) row.jpBonusWin = parts[0];
}

HistoryRow ReadRow(const UserGameAccountData& record, const HistoryLayout& layout) {
    HistoryRow row;
    row.serialNO = record.SerialNo;
    row.logTime = record.LogTime;
    row.startBlance = record.startBalance;
    row.totalBet = record.TotalBet;
    row.totalWin = record.TotalWin;
    row.endBalance = record.EndBalance;
    row.result = record.Result;
    row.jptype = record.JPType;
    row.jpwin = record.JPWin;

    // A text sent empty is one empty piece; only a record sent without one has no piece at all.
    std::vector<std::string> pieces;
    if (record.PlayInfo.has_value()) pieces = Split(record.PlayInfo, ';');
    // Resizing pads a short text and cuts a long one to the layout's length, so the loop can index
    // both lists alike. With bet, lines and jpBonusWin, "5;20" gives 5, 20 and the missing piece;
    // a fourth piece would be dropped.
    pieces.resize(layout.pieces.size(), layout.missingPiece);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // For RoadRush, "1;2;3" sets bet to 1 and jpBonusWin to 3, and the 2 goes nowhere.
        if (layout.pieces[i] != nullptr) row.*layout.pieces[i] = pieces[i];
    }

    // Has to follow the loop, as it splits the jpBonusWin that the loop has just stored.
    if (layout.extraInfo == Extra::AfterJackpot) SplitOffExtraBet(row);
    if (layout.extraInfo == Extra::WholeText) row.extraInfo = record.PlayInfo;
    return row;
}

HistoryLayout::Logs LogsOf(GameKind kind) {
    using enum GameKind;
    using Logs = HistoryLayout::Logs;
    constexpr KindSet kReadPages{LotusLadRisen2,  LotusLadRisen,
                                 MoonlitSpecter,  ShadowBlade,
                                 QuiverCub,       BambooCubFortune,
                                 CrimsonMaiden,   JaguarNight,
                                 LinguineRosso,   CorsairHoard,
                                 VenomFruit,      DuchessBloom,
                                 TabbyRanger,     ShireOutlaw,
                                 MiserFrostHoard, HarborSkipper,
                                 NovaLounge,      Mighty8,
                                 MightyJoker,     MightyDigger,
                                 MekongKitchen,   SunnyShoreFiesta,
                                 SunnyShore,      FrontierGulch3H,
                                 FrontierGulch3,  FrontierGulchMultiPath,
                                 FrontierGulch,   Nova97,
                                 RetroDarling,    SkyFalcon,
                                 Strongroom,      GalleryCaper,
                                 GalleryCaper2,   ThornChampionZ,
                                 StoneSage};
    // The rooms from Q12Prize to NewSkyhall: most write both lines, some none.
    constexpr KindSet kRoomsReadingPages{
        Q12Prize,       Tumblewick3,    Sirrocco,     Wendimere,       TimberFiesta,      MaltPavilion,
        PayoutTorrent,  LadRegentHoard, Wingdancer,   JesterPrizeRiot, GhostRover,        AbyssHexer,
        PorpoiseLagoon, BlazeWhirl,     GroovyGibbom, LeYunDaHao3,     RichesSage2,       RichesSage5,
        ShinyChime,     LusterTokens,   SunWyrm,      FairwayRally,    TarmacMonarchPlus, AnchorOdysseyPlus,
        AnchorOdyssey,  SilkWarrior,    Tangy7,       CanopyCarnival,  FistForm,          Stonegaze,
        NewSkyhall};
    constexpr KindSet kSilentRooms{Corvane,    Motrix3D, QuirkyLemur,          Rapidora,   Goalfest2022, LuckyMaru3,
                                   IngotStack, RoadRush, TileGloryUltraSpread, TileTriumph};
    const ByKind<Logs> logs[] = {
        {kReadPages | kRoomsReadingPages, Logs::ArrivalAndRead},
        {{PrairieBison}, Logs::Read},
        {{TrioSerpents, ProsPerOak}, Logs::ArrivalAndEmptyPage},
        {{ApeRegent2}, Logs::EachRecord},
        {KindSet{HoardOfTolan, VRQ_EastwardTrek, MightyNugget, GrandGallop} | kFishGames | kSilentRooms, Logs::None},
    };
    // A kind that stands in none of the entries logs the arrival alone. A new game gets this until
    // it is listed.
    return LookUp(logs, kind, Logs::Arrival);
}

// The rooms that leave a piece the record lacks empty rather than "0".
constexpr KindSet kEmptyMissingPieces = {
    GameKind::Q12Prize,        GameKind::Tumblewick3,       GameKind::Sirrocco,
    GameKind::Wendimere,       GameKind::Corvane,           GameKind::TimberFiesta,
    GameKind::MaltPavilion,    GameKind::PayoutTorrent,     GameKind::Motrix3D,
    GameKind::PrizeGrizzly,    GameKind::LadRegentHoard,    GameKind::Wingdancer,
    GameKind::JesterPrizeRiot, GameKind::GhostRover,        GameKind::AbyssHexer,
    GameKind::PorpoiseLagoon,  GameKind::QuirkyLemur,       GameKind::Rapidora,
    GameKind::Goalfest2022,    GameKind::BlazeWhirl,        GameKind::LuckyMaru3,
    GameKind::ProsPerOak,      GameKind::GroovyGibbom,      GameKind::LeYunDaHao3,
    GameKind::RichesSage2,     GameKind::RichesSage5,       GameKind::IngotStack,
    GameKind::SunnyPoult,      GameKind::ShinyChime,        GameKind::LusterTokens,
    GameKind::SunWyrm,         GameKind::FairwayRally,      GameKind::VastAzure,
    GameKind::RoadRush,        GameKind::TarmacMonarchPlus, GameKind::AnchorOdysseyPlus,
    GameKind::AnchorOdyssey,   GameKind::SilkWarrior,       GameKind::Tangy7,
    GameKind::CanopyCarnival,  GameKind::FistForm,          GameKind::TileGloryUltraSpread,
    GameKind::TileTriumph,     GameKind::Stonegaze,         GameKind::NewSkyhall};

}  // namespace

// Joins three separate choices: the columns from the table, the logs from LogsOf and the missing
// piece from kEmptyMissingPieces. Goalfest2022 gets odds and bet, no logs and an empty missing
// piece, so a PlayInfo of "3" reads as odds 3 and an empty bet.
HistoryLayout HistoryLayoutOf(GameKind kind) {
    using enum GameKind;
    const std::vector<HistoryLayout::Column> lines = {&Row::bet, &Row::lines, &Row::jpBonusWin};
    const std::vector<HistoryLayout::Column> levels = {&Row::betLevel, &Row::betUnit, &Row::jpBonusWin};
    // An entry names just what differs; the other members keep the defaults of HistoryLayout, such
    // as tellsBusy being true.
    const ByKind<HistoryLayout> layouts[] = {
        {{SunnyPoult, ProsPerOak, GroovyGibbom, LeYunDaHao3}, {.pieces = levels}},
        {{TrioSerpents}, {.pieces = levels, .tellsBusy = false}},
        {{VastAzure}, {.pieces = {&Row::betUnit, &Row::betLevel}}},
        {{RoadRush}, {.pieces = {&Row::bet, nullptr, &Row::jpBonusWin}}},
        {{LuckyMaru3, TileGloryUltraSpread, HoardOfTolan}, {.pieces = lines, .extraInfo = Extra::AfterJackpot}},
        {{StoneSage}, {.pieces = lines, .extraInfo = Extra::WholeText}},
        {{Corvane, Motrix3D, MightyNugget, Goalfest2022}, {.pieces = {&Row::odds, &Row::bet}}},
        {{VRQ_EastwardTrek, ApeRegent2}, {.pieces = {&Row::odds, &Row::bet, &Row::bonusWin, &Row::jpBonusWin}}},
        {{Rapidora},
         {.pieces = {&Row::odds, &Row::bet, &Row::bonusWin, &Row::bingoWin, &Row::lottoWin, &Row::jpBonusWin}}},
        {kRaceGames, {.pieces = {&Row::odds, &Row::bet, &Row::jpWin}, .tellsBusy = false}},
        {kFishGames, {.pieces = {&Row::weaponType, &Row::bet, &Row::specialAward}}},
    };
    // Kinds without an entry are read as bet, lines and jpBonusWin.
    HistoryLayout layout = LookUp(layouts, kind, {.pieces = lines});
    // Set after the lookup, so a logs value written in the table would be overwritten.
    layout.logs = LogsOf(kind);
    if (kEmptyMissingPieces.Contains(kind)) layout.missingPiece = "";
    return layout;
}

void ReadHistoryPage(const GameData& reply, const HistoryLayout& layout) {
    using enum HistoryLayout::Logs;
    const std::size_t count = reply.usergameaccountdata.size();
    const auto logs = layout.logs;
    if (logs == Arrival || logs == ArrivalAndRead || logs == ArrivalAndEmptyPage) {
        LogDebug("{}{}", layout.arrivalWord, count);
    }
    HistoryPage& page = HistoryPage::Get();
    // With tellsBusy off, a busy reply goes straight to the return below: no tip is shown and
    // SearchType keeps its value.
    if (reply.errorCode == ErrorCode::CustomError && layout.tellsBusy) {
        page.SearchType = false;
        Sys().ErrorTipSwitch(ErrorMessage::ServerBusy, false);
    }
    if (reply.errorCode != ErrorCode::Ok) return;

    // useraccountdata is read only past the error check, so a reply marked Ok has to carry it.
    page.TotalPage = reply.useraccountdata->TotalPage;
    page.CurrentPage = reply.useraccountdata->CurrentPage;
    page.rows.clear();
    if (logs == ArrivalAndRead || logs == Read || (logs == ArrivalAndEmptyPage && count == 0)) LogDebug("{}", count);
    for (const UserGameAccountData& record : reply.usergameaccountdata) {
        // The number is the page's record count, not a position: three records write 3 three
        // times.
        if (logs == EachRecord) LogDebug("{}", count);
        page.rows.push_back(ReadRow(record, layout));
    }
    // Raised after the last row is in, and for a page without records too, so the window also
    // learns of an empty result.
    page.getData = true;
}

}  // namespace gh
