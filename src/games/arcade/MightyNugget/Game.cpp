#include "games/arcade/lamp24/Game.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/LobbyRecords.h"
#include "games/arcade/MightyNugget/Sounds.h"
#include "games/arcade/lamp24/History.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace mighty_nugget {
namespace {

using namespace lamp24;

const Lamp24Row& Row() {
    using enum MightyNugget_Sound;
    static const Lamp24Row row{
        .kind = GameKind::MightyNugget,
        .normalRun = {.round = 8, .speedUp = true, .maxSpeed = 35},
        .bonusRun = {.round = 8, .speedUp = false, .maxSpeed = 40},
        .allPrizesRun = {.round = 8, .speedUp = false, .maxSpeed = 45},
        .trail = {.shortenFromRound = 7, .shootShrinks = true},
        .gameEndDelay = 0,
        .cues = {
            .lampRun = MightyNugget_LampRun,
            .shootLightStart = MightyNugget_ShootLightStart,
            .shootLightRun = MightyNugget_ShootLightRun,
            .allPrizesStart = MightyNugget_AllPrizesStart,
            .allPrizesRun = MightyNugget_AllPrizesRun,
            .lightningBonus = MightyNugget_LightningBonus,
            .flameDoubled = MightyNugget_FlameDoubled,
            .betBGM = MightyNugget_BetBGM,
            .bet = MightyNugget_BetClick,
            .rebet = MightyNugget_ReBetClick,
            .button = MightyNugget_ButtonClick,
            .cancel = MightyNugget_CancelBetClick,
            .vocals = {MightyNugget_RedCrocodile, MightyNugget_GreenCrocodile, MightyNugget_YellowCrocodile,
                       MightyNugget_RedElephant, MightyNugget_GreenElephant, MightyNugget_YellowElephant,
                       MightyNugget_RedLion, MightyNugget_GreenLion, MightyNugget_YellowLion, MightyNugget_RedTiger,
                       MightyNugget_GreenTiger, MightyNugget_YellowTiger},
            .maxOddsSongs = {MightyNugget_Song::MightyNugget_MaxOddsBGM01, MightyNugget_Song::MightyNugget_MaxOddsBGM02,
                             MightyNugget_Song::MightyNugget_MaxOddsBGM03}}};
    return row;
}

void AddOddsPage(Node& page) {
    constexpr int kRows = 3;
    for (int field = 1; field <= kResultKeys; ++field) {
        const Vec2 at{((field - 1) / kRows - 1.5f) * 250, 186 - (field - 1) % kRows * 146};
        Image& card = look::AddCard(page, "Field", at, {236, 134});
        AddImage(card, "Icon", fmt::format("Icon{}", field), {-56, 0}, {108, 108});
        const auto odds = Room().MagnificationForm.find(field - 1);
        const std::string text = odds == Room().MagnificationForm.end() ? "-" : fmt::format("×{}", odds->second);
        AddText(card, "Odds", text, {56, 0}, {110, 60}, look::kGoldValue.Sized(44));
    }
    look::AddLabel(page, "Note", Tr("nugget.help.odds_note"), {0, -224}, {1100, 70});
}

void AddPrizesPage(Node& page) {
    using enum lamp24::GameType;
    constexpr lamp24::GameType kPrizes[] = {ShootLight, LightningBonus, AllPrizes, FlameDoubled, MaxOdds};
    int index = 0;
    for (const lamp24::GameType kind : kPrizes) {
        const Vec2 at{(index % 2 - 0.5f) * 560, 190 - index / 2 * 140};
        Image& card = look::AddCard(page, "Prize", at, {540, 128});
        AddImage(card, "Emblem", AwardOf(kind), {-200, 0}, {100, 100});
        look::AddLabel(card, "Name", Tr(fmt::format("lamp24.prize.{}", ToInt(kind))), {60, 30}, {380, 44},
                       look::kTitle.Sized(30));
        look::AddLabel(card, "Text", Tr(fmt::format("nugget.prize.{}", ToInt(kind))), {60, -22}, {380, 60},
                       look::kBody.Sized(19));
        ++index;
    }
}

std::vector<HelpPage> Help() {
    return {
        RulesPage(Tr("nugget.help.rules"), {Tr("nugget.help.bet"), Tr("nugget.help.lamps"), Tr("nugget.help.keys")}),
        {Tr("nugget.help.odds"), AddOddsPage},
        {Tr("nugget.help.prizes"), AddPrizesPage}};
}

}  // namespace
}  // namespace mighty_nugget

GameDescriptor DescribeMightyNugget() {
    using namespace mighty_nugget;
    return {.kinds = {GameKind::MightyNugget},
            .buildScene = [](Node& scene) { lamp24::BuildScene(scene, Row()); },
            .room = ArcadeRoomOf(lamp24::StoreResult, decode::JackpotWithoutCommand),
            .sounds = SoundsOf<MightyNugget_Song, MightyNugget_Sound>(),
            .help = Help(),
            .addToLobby =
                [](Node& lobby) { AddRecordsToLobby(lobby, {.read = lamp24::ReadRecord}, Tr("nugget.records")); }};
}

}  // namespace gh
