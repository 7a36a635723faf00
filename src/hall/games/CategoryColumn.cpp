/*
 * Shows one category's plane of game buttons at a time, beside a column that can be tucked away. A
 * choice sets shown_, PlacePlanes lays out everything from shown_ and tuckedAway_, and
 * RefreshVersions sees to the games' versions. The chosen category and each row's scroll position
 * are kept in the preferences, so they can be restored when the hall is loaded again.
 */
#include "hall/games/CategoryColumn.h"

#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Engine.h"
#include "platform/Preferences.h"

namespace gh {
namespace {

constexpr const char* kCategoryKey = "ChoiceGameKind";
constexpr int kScrollsFromCount = 7;
constexpr float kColumnEnd = 0.1f;
// Planes are put away, not hidden, so that a download goes on while the player looks at another category.
constexpr float kPutAwayY = 3000;
// Where a deep link's button comes to stand, from the row's left edge.
constexpr float kLinkedButtonX = 150;

}  // namespace

std::vector<Ref<QvGameResourceManager>> GamePlaneObj::Buttons() const {
    return GameClassManager ? GameClassManager->GameStatus : std::vector<Ref<QvGameResourceManager>>();
}

std::string GamePlaneObj::ButtonListXposSaveName() const {
    return fmt::format("ButtonListXpos_{}", PlaneIndex);
}

void GamePlaneObj::SaveScrollPosition() const {
    Prefs().SetFloat(ButtonListXposSaveName(), GamePlaneScrollRect->content->position.x);
}

void GamePlaneObj::RestoreScrollPosition() {
    // A scrolled row has a negative x; zero or more leaves the row at its start.
    if (const float x = Prefs().GetFloat(ButtonListXposSaveName()); x < 0) GamePlaneScrollRect->content->position.x = x;
}

// Only writes the preference; RestoreScrollPosition applies it. A button whose parent stands at
// 900 gives 150 - 900 = -750, and one at 100 gives 50, which the restore ignores.
void GamePlaneObj::KeepInView(const QvGameResourceManager& button) {
    Prefs().SetFloat(ButtonListXposSaveName(), kLinkedButtonX - button.GetNode().Parent()->LocalPosition().x);
}

void CategoryColumn::OnCreate() {
    GameTypePlaneScrollRect->onValueChanged.Subscribe(*this, &CategoryColumn::ShowArrows);
    PlacePlanes();
}

GamePlaneObj* CategoryColumn::PlaneOf(int index) const {
    const auto plane = std::ranges::find(planeObjs, index, [](const auto& p) { return ToInt(p->PlaneIndex); });
    return plane == planeObjs.end() ? nullptr : plane->Get();
}

// Returns the handle of the version poll, or an empty one if none was started. An index without a
// plane puts all planes away and stores nothing.
RoutineHandle CategoryColumn::ChoiceGameKind(Category Index) {
    shown_ = PlaneOf(ToInt(Index));
    PlacePlanes();
    if (!shown_) return {};
    // Must come before NowGameKind is updated: RefreshVersions compares the plane with the
    // previous category to detect a change.
    const RoutineHandle poll = RefreshVersions(*shown_);
    Sys().NowGameKind = ToInt(Index);
    Prefs().SetInt(kCategoryKey, ToInt(Index));
    return poll;
}

RoutineHandle CategoryColumn::RefreshVersions(GamePlaneObj& plane) {
    if (!plane.GameClassManager) return {};
    GameClassManager& games = *plane.GameClassManager;
    // A change of category discards the known versions, which forces a new CheckStatus poll;
    // otherwise what is already there is reused through InGameBack_CheckStatus.
    if (ToInt(plane.PlaneIndex) != Sys().NowGameKind) {
        games.IsComplete = false;
        Sys().Game_DBVersion.clear();
    }
    if (!games.IsComplete && Sys().Game_DBVersion.empty()) return StartRoutine(games.CheckStatus());
    games.InGameBack_CheckStatus();
    return {};
}

void CategoryColumn::ChooseStoredCategory(bool shownLastForNone) {
    // Whether or not its button is offered now; a number no plane carries (a category of another build) is All.
    int number = Prefs().GetInt(kCategoryKey);
    if (shownLastForNone && number == 0) number = Sys().NowGameKind;
    const GamePlaneObj* stored = PlaneOf(number);
    // The choice is written back to the preferences, so a fallback becomes the stored category.
    ChoiceGameKind(stored ? stored->PlaneIndex : Category::All);
}

// Counts only active buttons, so it has to follow any change in which are offered. With cells 100
// high, a spacing of 20 and 8 buttons, the content is (100 + 10) * 8 + 10 * 1 = 890 high. Below 7
// buttons it is as high as the view and does not scroll.
void CategoryColumn::Arrange() {
    Node& content = *GameTypePlaneScrollRect->content;
    const auto& grid = content.Get<GridLayout>();
    const auto count = static_cast<float>(std::ranges::count_if(content.Children(), &Node::ActiveSelf));
    const float halfGap = grid.spacing.y / 2;
    scrolls_ = count >= kScrollsFromCount;
    GameTypePlaneScrollRect->movement = scrolls_ ? ScrollView::Movement::Elastic : ScrollView::Movement::Clamped;
    content.size.y = scrolls_ ? (grid.cellSize.y + halfGap) * count + halfGap * (count - kScrollsFromCount)
                              : GameTypePlaneScrollRect->GetNode().size.y;
    ShowArrows();
}

// While the column scrolls, exactly one arrow shows; otherwise none does.
void CategoryColumn::ShowArrows() {
    const bool atEnd = GameTypePlaneScrollRect->NormalizedPosition().y < kColumnEnd;
    GameTypePlaneArrow[0]->SetActive(scrolls_ && atEnd);
    GameTypePlaneArrow[1]->SetActive(scrolls_ && !atEnd);
}

void CategoryColumn::ChangeGamePlanePos() {
    // While the column still coasts from a drag, the handle does nothing.
    if (GameTypePlaneScrollRect->velocity.y != 0) return;
    GameTypePlaneOpen = !GameTypePlaneOpen;
    tuckedAway_ = GameTypePlaneOpen ? 0 : column->size.x;
    PlacePlanes();
    handleArrow->scale.x = GameTypePlaneOpen ? 1 : -1;
    HallAudio().PlaySound(GameTypePlaneOpen ? Sound::ButtonClick : Sound::ButtonCancle);
}

// Measures x from the screen's centre. For a screen 1280 wide and a column of 200, columnEdge is
// -440 and the planes are 640 + 440 - 26 = 1054 wide, centred at 113. Tucked away by 200, the edge
// moves to -640 and the planes widen to 1254.
void CategoryColumn::PlacePlanes() {
    constexpr float kHandleWidth = 26;
    const float screenEdge = kLandscapeSize.x / 2;
    const float columnEdge = -screenEdge + column->size.x - tuckedAway_;
    column->position.x = columnEdge - column->size.x / 2;
    for (const auto& plane : planeObjs) {
        Node& node = plane->GetNode();
        node.size.x = screenEdge - columnEdge - kHandleWidth;
        node.position = {screenEdge - node.size.x / 2, plane == shown_ ? 0 : kPutAwayY};
        node.alpha = plane == shown_ ? 1 : 0;
        plane->chosenMark->SetActive(plane == shown_);
    }
}

}  // namespace gh
