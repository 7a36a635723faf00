/*
 * Lays a canvas with a screen and a skip switch over the game, then decides at scene start whether
 * the film plays on it. AddTo builds both hidden; OnStart either drops the opening or reads the
 * day's choice and hands it to Play, which ends by setting `over_`. The switch writes straight to
 * the preferences, so a tick made now counts from the next start.
 */
#include "slot/kit/DailyOpening.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "platform/Preferences.h"
#include "slot/kit/SlotScene.h"

namespace gh {

DailyOpening& DailyOpening::AddTo(Node& scene, OpeningKeys keys, std::function<Routine(DailyOpening&)> film,
                                  Ref<Node> before) {
    DailyOpening& opening = AddCanvas(scene, "Opening", SortingLayer::Interact, kSortingOrder).Add<DailyOpening>();
    opening.keys_ = std::move(keys);
    opening.film_ = std::move(film);
    opening.before_ = before;
    opening.screen = Hidden(AddNode(opening, "OpeningScreen").Stretch());
    AddShade(opening.screen, "OpeningBlocker", kBlack.WithAlpha(0));

    opening.toggle = Hidden(look::AddCheckBox(opening, "OpeningSkipToggle", Tr("slot.skip_today"), {}, {290, 40}));
    AddBox(opening.toggle, "Plate", kBlack.WithAlpha(0.6f), {}, {320, 60}, 18).GetNode().SetAsFirstSibling();
    WatchOrientation(opening.toggle, [&opening, &toggle = opening.toggle->GetNode()](bool portrait) {
        const TogglePlaces& places = opening.togglePlaces;
        toggle.position = portrait ? places.upright : places.lying;
        toggle.SetScale(portrait ? places.uprightScale : 1);
    });
    opening.toggle->onValueChanged.Subscribe(opening, [&opening](bool on) { Prefs().SetInt(opening.keys_.skip, on); });
    return opening;
}

void DailyOpening::OnStart() {
    // Leaves before TakeTodaysChoice, which on a new day would clear the switch and store the
    // date. `onPlayed` is not raised on this path.
    if (passesOver && passesOver()) {
        screen->Destroy();
        over_ = true;
        return;
    }
    StartRoutine(Play(TakeTodaysChoice()));
}

// The choice lasts until the date changes or another player opens the game.
bool DailyOpening::TakeTodaysChoice() const {
    const std::string today = Time::Date().Format("yyyy-MM-dd");
    // On a new date the stored 1 becomes 0 and the film plays; a tick then stores 1, and a second
    // start that day by the same player returns true.
    if (Prefs().GetString(keys_.date) != today || Prefs().GetString(keys_.player) != MainUser().PlayerID) {
        Prefs().SetInt(keys_.skip, 0);
        Prefs().SetString(keys_.player, MainUser().PlayerID);
        Prefs().SetString(keys_.date, today);
    }
    return Prefs().GetInt(keys_.skip) == 1;
}

Routine DailyOpening::Play(bool skipped) {
    co_await While([this] { return before_ && before_->ActiveSelf(); });
    if (!skipped) {
        screen->SetActive(true);
        toggle->SetActive(true);
        // As a routine of its own, so that a film that fails doesn't keep the game covered.
        co_await StartRoutine(film_(*this));
        toggle->SetActive(false);
        screen->Destroy();
        onPlayed.Raise();
    }
    over_ = true;
}

}  // namespace gh
