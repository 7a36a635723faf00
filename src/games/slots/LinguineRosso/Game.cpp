#include "games/slots/LinguineRosso/Manager.h"
#include "games/slots/LinguineRosso/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace linguine_rosso {
namespace {

constexpr int kBlockSeparator = -1;

// Cuts a list into its screens at the separators: a run of 15 goes to `boards`, one of 60 to `fourBoards`, and a run
// of any other length joins the next; what is left over at the end is dropped.
void CutScreens(const std::vector<int>& list, std::vector<int>& boards, std::vector<int>& fourBoards) {
    std::vector<int> run;
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index] == kBlockSeparator) {
            continue;
        }
        run.push_back(list[index]);
        const bool ends = index + 1 == list.size() || list[index + 1] == kBlockSeparator;
        if (!ends) {
            continue;
        }
        if (run.size() == kCells) {
            boards.insert(boards.end(), run.begin(), run.end());
            run.clear();
        } else if (run.size() == kFourBoardCells) {
            fourBoards.insert(fourBoards.end(), run.begin(), run.end());
            run.clear();
        }
    }
}

// The respins of a feature come whole with the round that starts it: values and symbols, a screen of 15 for each
// respin of the respin game and one of 60 for each of the four-board game.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.WheelInfo.clear();
    store.EnemyFightMove.clear();
    store.LeftWild_X.clear();
    store.RightWild_X.clear();
    decode::LogStoredFreeGame();
    const std::vector<int>& values = decode::Sent(info.MagnificationForm, "tomato values (MagnificationForm)");
    if (values.size() == kCells) {
        store.PlayerFightMove = values;
    }
    if (info.PlayerFightMove.has_value() && info.FreeGameMultiplier > 0 && !store.PlayerFightMove.empty()) {
        store.FreeGameMultiplier = info.FreeGameMultiplier;
        store.FreeGameAction = true;
        CutScreens(*info.PlayerFightMove, store.LeftWild_X, store.RightWild_X);
        // The values' screens are kept even when the symbols' list is missing; the board is not published then.
        CutScreens(decode::Sent(info.EnemyFightMove, "feature's symbols (EnemyFightMove)"), store.WheelInfo,
                   store.EnemyFightMove);
    } else {
        store.FreeGameMultiplier = 0;
        store.FreeGameAction = false;
    }
    decode::JackpotWithoutCommand(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("lgr.help.pays")),
            FeaturesPage({{{Tomato_red, Tomato_green, Tomato_yellow}, Tr("lgr.tomatoes"), Tr("lgr.help.tomatoes")},
                          {{Tomato_green}, Tr("lgr.respin"), Tr("lgr.help.respin", kTomatoesForRespins, kRespins)},
                          {{Tomato_yellow, Scatter},
                           Tr("lgr.four_boards"),
                           Tr("lgr.help.four_boards", kYellowsForFourBoards, kFourBoardRespins)}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace linguine_rosso

GameDescriptor DescribeLinguineRosso() {
    using namespace linguine_rosso;
    return {.kinds = {GameKind::LinguineRosso},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<LinguineRosso_Song, LinguineRosso_Sound>(),
            .help = Help()};
}

}  // namespace gh
