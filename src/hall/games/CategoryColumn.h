// The column of category buttons, and the planes of game buttons that it chooses between.
#pragma once

#include <array>
#include <vector>

#include "core/ui/ScrollViewFocus.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "hall/games/GameCatalog.h"
#include "resources/GameClassManager.h"

namespace gh {

// One category's plane: a row of buttons that scrolls sideways.
class GamePlaneObj : public Component {
public:
    Category PlaneIndex = Category::All;
    Ref<Node> categoryButton;
    Ref<Node> chosenMark;
    Ref<ScrollView> GamePlaneScrollRect;
    Ref<ScrollViewFocusCtrl> scrollViewFocusCtrl;  // sizes the row for its shown buttons
    Ref<gh::GameClassManager> GameClassManager;    // none on a plane of outside providers

    std::vector<Ref<QvGameResourceManager>> Buttons() const;

    // The position is kept in the preferences, so that the row is as it was when the player comes back from a game.
    // A kept place beyond the row's end is taken as it is: the row springs back from there.
    void SaveScrollPosition() const;
    void RestoreScrollPosition();
    // Saves the row's place with the button near its start, where the row stands when the hall comes back.
    void KeepInView(const QvGameResourceManager& button);

private:
    std::string ButtonListXposSaveName() const;
};

class CategoryColumn : public Component {
public:
    std::vector<Ref<GamePlaneObj>> planeObjs;
    Ref<Node> column;
    Ref<ScrollView> GameTypePlaneScrollRect;
    std::array<Ref<Node>, 2> GameTypePlaneArrow;  // shown at the column's end; shown elsewhere
    Ref<Node> handleArrow;

    // Shows that category's plane and brings its buttons' versions up to date. The result can be awaited.
    RoutineHandle ChoiceGameKind(Category Index);
    // The category stored last. With shownLastForNone, as behind the sign-in form, a stored 0 (nothing stored, or
    // Recent) stands for the category shown last, Sys().NowGameKind: so Recent comes back after a sign-out, and after
    // a restart the hall opens on All.
    void ChooseStoredCategory(bool shownLastForNone = false);
    // Fits the column to the categories that are offered.
    void Arrange();
    // Puts the column out of the way, or back, at once; not while the column still moves.
    void ChangeGamePlanePos();

    // Null when no plane has that number.
    GamePlaneObj* PlaneOf(int index) const;

    void OnCreate() override;

private:
    RoutineHandle RefreshVersions(GamePlaneObj& plane);
    void ShowArrows();
    void PlacePlanes();

    bool GameTypePlaneOpen = true;
    bool scrolls_ = false;
    float tuckedAway_ = 0;  // how far the column stands off the screen
    Ref<GamePlaneObj> shown_;
};

}  // namespace gh
