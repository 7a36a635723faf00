#include "games/arcade/lampring/UprightDeck.h"

#include "games/arcade/panel/BetPlaneController.h"
#include "games/arcade/panel/Planes.h"

namespace gh {

HistoryManager& AddUprightBetDeck(Node& scene, TableGame& game, Vec2 at, Vec2 size, BetCues cues,
                                  const BoardLook& fields, UprightDeckLook look) {
    constexpr int kUnitsBesideTheEraser = 5;
    constexpr Vec2 kToolSize{196, 60};
    auto& panel = AddDeck(scene, "BetPage", at, size).Add<BetPlaneController>(cues);
    game.mBetPlaneController = panel;
    panel.firstUnit = 1;
    if (look.shortChipValueWidth) {
        panel.narrowsLongChipValues = true;
        panel.shortChipValueWidth = *look.shortChipValueWidth;
    }
    // Five coins for the first chip, ten for the second and so on, on low arcs.
    panel.coinFlight = {.perChip = 5, .lowestLift = -2, .highestLift = 2, .life = 0.8f, .speedUp = 2.5f};
    // Each coin flies alone, without a spark beside it.
    panel.coinSparks = false;
    // The double is measured on every stake twice over, before the room's limit cuts the doubled stakes.
    panel.doubleMeasuredUncut = true;
    // A tool with nothing to do only looks so: its tap still sounds.
    panel.refusedToolsSound = true;
    // Taking every stake back tells the server of the empty form twice: the seat's record, then the form.
    panel.clearReportsOnce = false;
    game.mBetClock = BetClock::AddTo(panel, {550, 156}, 176);
    panel.AddFeatureButtons({550, 22}, {0, -76}, kToolSize);
    panel.AddDoubleButton({550, -206}, kToolSize);

    constexpr float kMiddle = -40;
    panel.AddBoard({kMiddle, 10}, fields);
    game.mPlayerInfo = PlayerInfoController::AddTo(panel, {kMiddle, 218}, 976, *panel.board);
    // The seats not on view are dimmed to half.
    game.mPlayerInfo->dimmedShade = 0.5f;
    HistoryManager& history = HistoryManager::AddTo(panel, {-606, 0}, {96, 498}, BetPlaneVersion::Vertical);
    // The newest round stands first, without a frame of its own.
    history.marksNewest = false;
    AddImage(panel, "Tray", "Table_Well", {kMiddle + 82, -209}, {810, 80});
    if (look.eraser) {
        panel.erasesLikeABet = panel.erasesSilently = true;
        panel.AddChips({kMiddle + 82, -209}, kUnitsBesideTheEraser, true, true);
    } else {
        panel.AddChips({kMiddle + 82, -209});
    }
    panel.AddRoomAndSeat({-470, -209}, RoomSeatStyle::Leading);
    return history;
}

ResultPlaneController& AddUprightResultPlane(Node& scene, Vec2 at, Vec2 size, BoardLook fields) {
    fields.bareResultOdds = true;
    return ResultPlaneController::AddTo(scene, at, size, fields);
}

}  // namespace gh
