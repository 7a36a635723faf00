/*
 * Fills the hall's game buttons and then keeps them current. Init comes first: it puts the recent
 * games on their buttons, gathers the buttons of the planes that have a GameClassManager into
 * AllGameButton and the status registry, and starts the repeating status update. SetRankIcon and
 * ShowBetRanges go through AllGameButton, so they change nothing before that, while QualitySetting
 * walks the planes themselves. When a game is entered, KeepPlace stores the row's place and the
 * record from which the next Init fills the recent row.
 */
#include "hall/games/GameButtonManager.h"

#include "core/GameTraits.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/widgets/Text.h"
#include "hall/games/RecentGames.h"

namespace gh {
namespace {

constexpr double kMaintenanceUpdatePeriod = 0.5;
constexpr Color kLightningColors[] = {Rgb(0x66E0FF), Rgb(0xFFE45C), Rgb(0xFF6AD5), Rgb(0x7CFF6B),
                                      Rgb(0xFF8A3C), Rgb(0xB48CFF), Rgb(0xFF5C5C)};

// Files each button under its server code and skips one that is already there, so that registering
// a list again does not hand a button the same status twice.
template <class Button>
void Register(std::map<int, std::vector<Ref<Button>>>& registry, const std::vector<Ref<Button>>& buttons) {
    for (const auto& button : buttons) {
        auto& known = registry[ToInt(button->mServer)];
        if (std::ranges::find(known, button) == known.end()) known.push_back(button);
    }
}

// Every run of seven frames shows seven different colours.
void DealLightningColors(const GamePlaneObj& plane) {
    std::vector<Color> left;
    for (const auto& button : plane.Buttons()) {
        if (!button->Info().LightningFrame_Active) continue;
        // A new shuffled set is taken only when the last one is used up. With nine frames, the
        // first seven all differ, and the last two draw from a second shuffle.
        if (left.empty()) {
            left.assign(std::begin(kLightningColors), std::end(kLightningColors));
            Random::Source().Shuffle(left);
        }
        button->Obj_LightningFrame->color = left.back();
        button->Obj_LightningFrame->Child(0).color = Lerp(left.back(), kWhite, 0.5f);
        left.pop_back();
    }
}

}  // namespace

void GameMaintainController::SetMaintainStatusDict(const std::vector<Ref<QvGameResourceManager>>& buttons) {
    Register(GameStatusDict, buttons);
}

void GameMaintainController::SetMaintainStatusDict(const std::vector<Ref<LinkedGameButton>>& buttons) {
    Register(LinkedGameStatusDict, buttons);
}

void GameMaintainController::UpdateGameStatus() {
    if (MainUser().InGameServer < Place::Hall) return;
    for (const auto& [code, status] : Players().AllGameStatus) {
        // Game buttons are looked up first, so a code filed in both registries reaches only those.
        // A code without buttons is passed over.
        if (GameStatusDict.contains(code)) {
            for (const auto& button : GameStatusDict.at(code)) button->CheckStatus(status);
        } else if (LinkedGameStatusDict.contains(code)) {
            for (const auto& button : LinkedGameStatusDict.at(code)) button->CheckStatus(status);
        }
    }
}

void GameButtonManager::Init() {
    // Comes before the loop, so that the colours are dealt to the recent buttons with their games
    // already set.
    RecentGameButtonSetting();
    for (const auto& plane : categories->planeObjs) {
        if (!plane->GameClassManager) continue;
        plane->GameClassManager->SetVersionStatus_Active();
        maintainController.SetMaintainStatusDict(plane->GameClassManager->VersionStatus);
        // Appends without looking for duplicates, so Init is to run once for each manager.
        std::ranges::copy(plane->Buttons(), std::back_inserter(AllGameButton));
        DealLightningColors(*plane);
    }
    InvokeRepeating("UpdateGameStatus", 0, kMaintenanceUpdatePeriod, [this] { maintainController.UpdateGameStatus(); });
    GameButtonEvents::Get().GameEntering.Subscribe(*this, &GameButtonManager::KeepPlace);
}

void GameButtonManager::RecentGameButtonSetting() {
    std::vector<GameButtonInfo> games = ReadRecentGames();
    std::erase_if(games, [](const GameButtonInfo& game) { return !IsGameInBuild(game.gameKind); });
    // The column must have a Recent plane, as the result of PlaneOf is used unchecked here.
    GamePlaneObj& plane = *categories->PlaneOf(ToInt(Category::Recent));
    const auto buttons = plane.Buttons();
    // Games go on the buttons by position. With 5 games and 20 buttons, buttons 0 to 4 are set, 5
    // to 19 are cleared, and the row is sized for 5.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (i < games.size()) {
            buttons[i]->GameButtonSetting(games[i]);
            buttons[i]->ClickButton->name = fmt::format("Game_{}", games[i].gameKind);
        } else {
            buttons[i]->ClearGame();
        }
    }
    plane.scrollViewFocusCtrl->SetScrollSizeDelta(static_cast<int>(std::min(games.size(), buttons.size())));
    // The kept versions go by position, and the order may have changed: the next choice of this category polls again.
    if (Sys().NowGameKind == ToInt(Category::Recent)) Sys().Game_DBVersion.clear();
}

void GameButtonManager::KeepPlace(const QvGameResourceManager& entered) {
    // The place saved is that of the category on show, which need not be the entered game's own
    // kind: a game can be started from the recent row.
    if (const GamePlaneObj* plane = categories->PlaneOf(Sys().NowGameKind)) plane->SaveScrollPosition();
    RecentGameRecord(entered.Info());
}

void GameButtonManager::SetRankIcon() {
    const auto& codes = Players().RankInfo.rankDataInfo.RankEventGameData;
    for (const auto& button : AllGameButton) {
        // The list holds the codes as decimal text, hence the conversion. A button that is not in
        // it is told false, so a mark from an earlier list does not stay.
        button->RankIconCtrl(std::ranges::find(codes, std::to_string(ToInt(button->mServer))) != codes.end());
    }
}

void GameButtonManager::ShowBetRanges() {
    const auto& ranges = UserInterfaceInfo().GameBetRangeDict;
    if (ranges.empty()) return;
    for (const auto& button : AllGameButton) {
        if (!button->Info().BetRange_Acitve) continue;
        if (const auto range = ranges.find(button->mServer); range != ranges.end()) {
            button->Txt_FishGameBetRange->SetText(range->second);
        } else {
            LogInfo("BetRange.txt : 缺少 {} 項目", button->mServer);
        }
    }
}

void GameButtonManager::QualitySetting(bool high) {
    for (const auto& plane : categories->planeObjs) {
        plane->scrollViewFocusCtrl->SetEnabled(high);
        for (const auto& button : plane->Buttons()) {
            button->LightningFrameCtrl(high);
            button->FireFrameCtrl(high);
        }
    }
}

}  // namespace gh
