// A player who has no idea: random taps, drags and keys. And the way back to calm afterwards.
#include "base/Strings.h"
#include "core/Stores.h"
#include "devtools/drive/Driver.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Toggle.h"

namespace gh {
namespace {

enum Deed { kTapWidget, kTapAnywhere, kDrag, kKey, kType, kLinger };
constexpr int kDeedWeights[] = {55, 20, 8, 9, 3, 5};
constexpr const char* kTexts[] = {"0", "7", "99999999999999999999", "-1", "1.5", "a,b;c", "龍", "<color=#f00>", " "};

// It would soon be out of whatever it is meant to try, so it takes the ways out only now and then.
bool LeadsOut(const Node* node) {
    return node != nullptr && (Contains(node->name, "Exit") || Contains(node->name, "SignOut") ||
                               Contains(node->name, "Quit") || node->name.starts_with("Game_"));
}

Vec2 AnyPoint(Chance& chance) {
    return Screen::Size() * Vec2(chance.Between(-0.5, 0.5), chance.Between(-0.5, 0.5));
}

Vec2 AnyWidgetPoint(Chance& chance) {
    auto widgets = Scenes::Root().FindAllInChildren<PointerHandler>();
    chance.Shuffle(widgets);
    for (const PointerHandler* widget : widgets) {
        if (const auto point = Input::FindTapPoint(widget->GetNode())) return *point;
    }
    return AnyPoint(chance);
}

}  // namespace

void Driver::Monkey(double seconds) {
    constexpr int kWayOutOdds = 25;
    StartClient();
    Chance chance(options.seed + Time::FrameCount());
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
        switch (const int deed = chance.Weighted(kDeedWeights)) {
            case kTapWidget:
            case kTapAnywhere: {
                const Vec2 point = deed == kTapWidget ? AnyWidgetPoint(chance) : AnyPoint(chance);
                if (!LeadsOut(Input::HitTest(point)) || chance.OneIn(kWayOutOdds)) Tap(point);
                break;
            }
            case kDrag: {
                const Vec2 from = AnyWidgetPoint(chance);
                if (!LeadsOut(Input::HitTest(from))) Drag(from, AnyPoint(chance));
                break;
            }
            case kKey: Press(static_cast<Key>(chance.Range(1, ToInt(Key::Count)))); break;
            case kType: Type(chance.Pick(kTexts)); break;
            case kLinger: Wait(chance.Between(1, 4)); break;
        }
        Wait(chance.OneIn(3) ? Time::kFrame : chance.Between(0, 0.4f));
    }
}

bool Driver::TryStopAutoPlay() {
    for (const Toggle* toggle : Scenes::Current().FindAllInChildren<Toggle>()) {
        if (toggle->IsOn() && toggle->GetNode().name.starts_with("Auto") && TryTap(PlayProbe::Tap{toggle->GetNode()})) {
            return true;
        }
    }
    return UserInterfaceInfo().CheckAuto() && TryTap("SpinButton");
}

void Driver::Settle() {
    constexpr double kLook = 0.25, kCalm = 2;
    StartClient();
    double busyAt = Time::UnscaledNow();
    const auto calm = [&] {
        Wait(kLook);
        const PlayProbe* game = Sight::Game();
        const bool busy = game != nullptr && !game->IsAtRest();
        const auto featureTap = game != nullptr ? game->NextFeatureTap() : std::nullopt;
        // A dialog that asks before a purchase has no close button, only its cancel; an open drop-down list is
        // dismissed by a tap beside it before anything under it can be tapped.
        // The tool plane's menu stays open until its button is tapped again, and may lie over the game's own
        // buttons, auto play's among them.
        const bool closed = TryTap("Outside") || TryTap("*CloseButton") || TryTap("BuyCancel") ||
                            (Sight::Find("TopRight/Menu") != nullptr && TryTap("MenuButton"));
        if (closed || TryStopAutoPlay() || TryTap(featureTap) || busy) busyAt = Time::UnscaledNow();
        return Time::UnscaledNow() - busyAt >= kCalm;
    };
    WaitUntil("everything to come to rest", calm, kRoundTimeout);
}

}  // namespace gh
