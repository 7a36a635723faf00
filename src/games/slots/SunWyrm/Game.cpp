/*
 * Describes SunWyrm to the client: its scene, sounds and help, and how the server's replies are
 * read. DecodeRound and ReadRoomInfo copy a reply into the shared Round() store, from which the
 * game's manager takes the bowl's prize and the amounts on its panel.
 */
#include "games/slots/SunWyrm/Manager.h"
#include "games/slots/SunWyrm/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace sun_wyrm {
namespace {

void DecodeRound(const GameData& round) {
    decode::Credit(round);  // first: a round without its record still brings the credit
    const GameInfo& info = *round.gameInfo;
    // The manager takes JpGamePoint off the round's win to write the board's own: a win of 105
    // with a bowl of 75 shows 30.
    Round().JpGameType = info.JpGameType;
    Round().JpGamePoint = info.JpGamePoint;
    decode::FreeGame(round, {.roundsAdded = true});
    decode::RedEnvelope(round);
    decode::Jackpot(round);
    decode::Cells(round);
}

// The bowl's four prizes come with whatever room information the server sends, from the smallest.
void ReadRoomInfo(const GameData& reply) {
    // A reply without extra data leaves the prizes shown before as they are.
    if (!reply.extraData) {
        return;
    }
    const std::vector<double>& values = reply.extraData->Data5;
    // The fields' names run one step behind the titles on the panel: Major is shown as sw.grand,
    // and Grand as sw.jackpot. at() throws if the list has fewer than four values.
    Round().JPGameMiniShow = values.at(0);
    Round().JPGameMinorShow = values.at(1);
    Round().JPGameMajorShow = values.at(2);
    Round().JPGameGrandShow = values.at(3);
}

std::vector<HelpPage> Help() {
    // A function rather than a finished table, so the room's form is read when it is called.
    // Evaluate chooses its pays by the same expression; change both together, or the help and the
    // wins will differ.
    const auto pays = [] { return ServerPaysOr(kPays, Room().MagnificationForm, kServerTableFrom); };
    return {PayTablePage(pays, Tr("sw.pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("sw.wild")},
                          {{Scatter}, Tr("slot.free_spins"), Tr("sw.scatter", kFreeSpins)},
                          {{GoldenIngot, GoldenCarp, GoldenShip, SunWyrm}, Tr("sw.levels"), Tr("sw.levels_text")},
                          {{Golden}, Tr("sw.bowl"), Tr("sw.bowl_text")}}),
            WaysPage(kGrid)};
}

}  // namespace
}  // namespace sun_wyrm

GameDescriptor DescribeSunWyrm() {
    using namespace sun_wyrm;
    return {.kinds = {GameKind::SunWyrm},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound, .onRoomInfo = ReadRoomInfo},
            .sounds = {.sounds = &DescribeEnum(SunWyrm_Sound())},
            .help = Help()};
}

}  // namespace gh
