/*
 * Builds the tomato and plate animations in code and plays them on a cell's view. Each pair of
 * colour and phase has one figure, made once and shared by the views; its clips come from kNames,
 * with Colour choosing the moves. The plate is a separate node under the tomato, created when
 * first needed and then shown or hidden. Its active flag and PlateState together say which plate a
 * cell has, so the plate functions must agree on both.
 */
#include "games/slots/LinguineRosso/TomatoFigures.h"

#include <array>

#include "engine/Build.h"
#include "slot/kit/CellView.h"

namespace gh::linguine_rosso {
namespace {

constexpr const char* kBody = "Body";
constexpr const char* kGlow = "Glow";
constexpr const char* kDish = "Dish";
constexpr const char* kPlateNode = "Plate";
constexpr float kGlowShare = 1.35f;
constexpr float kPlateShare = 1;
constexpr double kPlateLoopAfter = 0.6;  // seconds after it starts to come in

// In seconds.
constexpr double kLand = 0.45;
constexpr double kOpening = 1.2;
constexpr double kCollect = 0.9;
constexpr double kWait = 1.6;
constexpr double kSettle = 0.6;
constexpr double kRest = 2.4;
constexpr double kSleep = 2.8;

// The names that each phase is sent, after those of the value's bands.
const std::array<std::vector<std::string_view>, 9> kNames{{
    {"hit"},
    {"hit"},
    {"hit", "hit1", "hit2", "hit3", "hit4", "hit5", "hit6", "fix"},
    {"hit", "hit1", "hit2", "hit3", "sleep2"},
    {"hit", "hit1a", "hit2", "hit3", "end1a", "end2a", "end3a"},
    {"hit", "hit1", "hit2", "hit3"},
    {"hit"},
    {"hit"},
    {"hit"},
}};

// The band that a name stands for: "hit2" and "end2a" move more than "hit1", "hit3" and "end3a" most.
float StrengthOf(std::string_view name) {
    // The first digit decides, and the scale repeats after three: 1 and 4 give 1, 2 and 5 give
    // 1.5, 3 and 6 give 2. Names without a digit, such as "hit" and "fix", give 1.
    for (const char digit : name) {
        if (digit >= '1' && digit <= '6') return 1 + ((digit - '1') % 3) * 0.5f;
    }
    return 1;
}

// Turns a phase and a clip name into a Clip for one colour. Motion lays down the moves of the
// phase, and most branches then pass through Manner, which adds the colour's own.
class Colour {
public:
    explicit Colour(TomatoColor color) : color_(color) {}

    // Each colour has its own manner: red ones squash, green ones sway, yellow ones sparkle.
    Clip& Manner(Clip& clip, float strength) const {
        // Callers leave the glow selected, so the body has to be chosen again before it is
        // squashed or swayed. Yellow goes back to the glow and ignores the strength.
        clip.On(kBody);
        switch (color_) {
            case kRed: clip.Squash(0.05f * strength); break;
            case kGreen: clip.Sway(5 * strength); break;
            case kYellow: clip.On(kGlow).Blink(2, 0.4f); break;
        }
        return clip;
    }

    Clip Motion(TomatoPhase phase, std::string_view name) const {
        using enum TomatoPhase;
        const std::string clipName(name);
        const float strength = StrengthOf(name);
        switch (phase) {
            case Land: {
                Clip clip(clipName, kLand);
                clip.On(kBody).Zoom(1.35f, 1, Ease::OutBack).On(kGlow).Fade(0.9f, 0);
                return Manner(clip, 1);
            }
            case Opening: {
                Clip clip(clipName, kOpening);
                clip.On(kBody).Pulse(0.16f, 2).On(kGlow).Blink(2, 0.15f);
                return Manner(clip, 1);
            }
            case Collect: return CollectMotion(clipName, strength);
            case Waiting: return WaitingMotion(clipName, strength);
            case Settlement: {
                // The closing clips skip Manner, so they look alike in all colours. The body
                // starts larger with the band, at 1.25, 1.325 and 1.4 for "end1a", "end2a" and
                // "end3a", and shrinks to its normal size.
                if (name.starts_with("end")) {
                    Clip clip(clipName, kSettle);
                    clip.On(kBody).Zoom(1.1f + 0.15f * strength, 1, Ease::OutBack).On(kGlow).Fade(1, 0.2f);
                    return clip;
                }
                Clip clip(clipName, kSettle);
                clip.On(kBody).Pulse(0.08f * strength).On(kGlow).Fade(0.5f, 0.9f).Pulse(0.1f);
                return Manner(clip, strength);
            }
            case SettlementClosed: {
                Clip clip(clipName, kRest);
                clip.On(kBody).Bob({0, 3 + 2 * strength}).On(kGlow).Fade(0.25f, 0.25f);
                return clip;
            }
            case Announced: {
                Clip clip(clipName, kSettle);
                clip.On(kBody).Pulse(0.12f).On(kGlow).Fade(0.8f, 0.8f).Blink(1, 0.35f);
                return Manner(clip, 1);
            }
            case FourBoardOpening: {
                Clip clip(clipName, kCollect);
                clip.On(kBody).Shake(5, 8).On(kGlow).Fade(0, 1);
                return clip;
            }
            case FourBoardChange: {
                Clip clip(clipName, kCollect);
                clip.On(kBody).Flip(0, 360).On(kGlow).Fade(1, 0);
                return clip;
            }
        }
        return Clip(clipName, kLand);
    }

private:
    // A tomato is served onto its plate, settles (the higher its value the harder), fixes in place or changes colour.
    Clip CollectMotion(const std::string& name, float strength) const {
        Clip clip(name, kCollect);
        // The names without a digit and the upper three are picked out first; what remains is
        // "hit1" to "hit3", which hop 14, 21 and 28.
        if (name == "fix") {
            clip.On(kBody).Shake(4, 6).On(kGlow).Blink(2, 0.2f);
        } else if (name == "hit") {
            clip.On(kBody).Flip(0, 360).Pulse(0.1f).On(kGlow).Fade(1, 0);
        } else if (name == "hit4" || name == "hit5" || name == "hit6") {
            clip.On(kBody).Pulse(0.1f * strength, 2).On(kGlow).Blink(3, 0.3f);
        } else {
            clip.On(kBody).Hop(14 * strength).Zoom(1.2f, 1, Ease::OutBack).On(kGlow).Fade(1, 0.3f);
        }
        return Manner(clip, strength);
    }

    // While the respins turn: a breath that grows with the value; "hit" nods off and "sleep2" sleeps.
    Clip WaitingMotion(const std::string& name, float strength) const {
        if (name == "hit") {
            Clip clip(name, kWait);
            // Ends at a tilt of 10, where "sleep2" stays throughout, so the tomato does not jerk
            // when one follows the other. Neither takes the colour's manner.
            clip.On(kBody).Turn(0, 10).Bob({0, -5}).On(kGlow).Fade(0.3f, 0);
            return clip;
        }
        if (name == "sleep2") {
            Clip clip(name, kSleep);
            clip.On(kBody).Turn(10, 10).Squash(0.03f).Bob({0, -3});
            return clip;
        }
        Clip clip(name, kWait);
        clip.On(kBody).Squash(0.03f * strength).On(kGlow).Fade(0.2f * strength, 0.2f * strength).Pulse(0.08f);
        return Manner(clip, strength);
    }

    TomatoColor color_;
};

// Relies on the tomato symbols being consecutive and in the order of TomatoColor; it is the
// inverse of ColorOf.
int SymbolOf(TomatoColor color) {
    return static_cast<int>(Tomato_red) + static_cast<int>(color);
}

std::shared_ptr<SkeletonData> MakeFigure(TomatoColor color, TomatoPhase phase) {
    auto data = std::make_shared<SkeletonData>();
    data->setUp = [color](Node& figure) {
        // The images are added only once, the glow first so that it lies behind the body, and
        // transparent until a clip fades it in. The sprites are set outside this block, so a node
        // that already has its images still takes the new colour.
        if (!figure.FindChild(kBody)) {
            AddImage(figure, kGlow, "", {}, figure.size * kGlowShare).GetNode().alpha = 0;
            AddImage(figure, kBody, "", {}, figure.size).preserveAspect = true;
        }
        figure.Child(kGlow).Get<Image>().SetSprite(fmt::format("TomatoGlow{}", static_cast<int>(color)));
        figure.Child(kBody).Get<Image>().SetSprite(SymbolSprite(SymbolOf(color)));
    };
    const Colour colour(color);
    // The phase's number is the index into kNames, so the rows there must keep the order of
    // TomatoPhase.
    for (const std::string_view name : kNames.at(static_cast<int>(phase))) data->Add(colour.Motion(phase, name));
    return data;
}

std::shared_ptr<SkeletonData> MakePlate() {
    auto data = std::make_shared<SkeletonData>();
    // PlayPlate and PutPlate turn the type into a skin name, and PlayPlate also into "in1" or
    // "in2". A further type needs both a skin and an entrance clip here.
    for (const int type : {1, 2}) {
        data->skins[std::to_string(type)] = [type](Node& plate) {
            plate.Child(kDish).Get<Image>().SetSprite(fmt::format("TomatoPlate{}", type));
        };
    }
    data->Add(Clip("in1", kPlateLoopAfter).On(kDish).Zoom(0.2f, 1, Ease::OutBack).FadeIn())
        .Add(Clip("in2", kPlateLoopAfter).On(kDish).Zoom(0.2f, 1, Ease::OutBack).Turn(-90, 0).FadeIn())
        .Add(Clip("loop", kRest).On(kDish).Pulse(0.03f))
        .Add(Clip("out", 0.3).On(kDish).Zoom(1, 0.4f, Ease::InQuad).FadeOut());
    return data;
}

// The plate's node, and the type it was brought in as.
struct PlateState : Component {
    // Keeps its value while the plate is hidden, so it counts only together with the active flag,
    // as PlateOf reads it.
    int type = 0;
};

Node* FindPlate(const CellView& view) {
    return view.face->FindChild(kPlateNode);
}

Node& PlateNode(CellView& view) {
    if (Node* plate = FindPlate(view)) return *plate;
    Node& plate = AddNode(view.face, kPlateNode, {}, view.GetNode().size * kPlateShare);
    plate.SetAsFirstSibling();  // under the tomato
    AddImage(plate, kDish, "TomatoPlate1", {}, plate.size).preserveAspect = true;
    plate.Add<PlateState>();
    plate.Add<Skeleton>(PlateFigure());
    // Starts hidden, because PlayPlate takes an active plate for one already served and would skip
    // the entrance.
    plate.SetActive(false);
    return plate;
}

}  // namespace

std::shared_ptr<const SkeletonData> TomatoFigure(TomatoColor color, TomatoPhase phase) {
    // All 27 figures, three colours by nine phases, are built on the first call and kept for later
    // ones.
    static const auto figures = [] {
        std::array<std::array<std::shared_ptr<const SkeletonData>, 9>, 3> all;
        for (const TomatoColor color : {kRed, kGreen, kYellow}) {
            for (int phase = 0; phase < 9; ++phase) {
                all.at(color).at(phase) = MakeFigure(color, static_cast<TomatoPhase>(phase));
            }
        }
        return all;
    }();
    return figures.at(color).at(static_cast<int>(phase));
}

std::shared_ptr<const SkeletonData> PlateFigure() {
    static const auto plate = MakePlate();
    return plate;
}

void PlayTomatoFigure(CellView& view, TomatoColor color, TomatoPhase phase, std::string_view clip, bool loop) {
    // The text is copied before the figure is shown and put back afterwards, so the value on the
    // tomato outlasts the change of figure.
    const std::string label = view.label->GetText();
    view.ShowFigure(SymbolOf(color), TomatoFigure(color, phase), clip, loop);
    view.SetLabel(label);
}

// Returns true only when a plate starts to come in. Type 0 plays the exit of an active plate but
// leaves the node active, so PlateOf still reports it until ClosePlate is called.
bool PlayPlate(CellView& view, int type) {
    Node& plate = PlateNode(view);
    Skeleton& figure = plate.Get<Skeleton>();
    if (type == 0) {
        if (plate.ActiveSelf()) figure.SetAnimation(0, "out", false);
        return false;
    }
    // A plate already there stays as it is, even when another type is asked for.
    if (plate.ActiveSelf()) return false;
    plate.Get<PlateState>().type = type;
    plate.SetActive(true);
    figure.SetSkin(std::to_string(type));
    figure.SetAnimation(0, fmt::format("in{}", type), false);
    // The delay equals the length of the entrance clips, so the loop takes over as they end.
    figure.AddAnimation(0, "loop", true, kPlateLoopAfter);
    figure.Update(0);
    return true;
}

// Shows a plate at rest, without the entrance. Unlike PlayPlate it also replaces the type of an
// active plate, and type 0 changes nothing rather than removing one.
void PutPlate(CellView& view, int type) {
    if (type == 0) return;
    Node& plate = PlateNode(view);
    plate.Get<PlateState>().type = type;
    plate.SetActive(true);
    Skeleton& figure = plate.Get<Skeleton>();
    figure.SetSkin(std::to_string(type));
    figure.SetAnimation(0, "loop", true);
    figure.Update(0);
}

int PlateOf(const CellView& view) {
    const Node* plate = FindPlate(view);
    return plate != nullptr && plate->ActiveSelf() ? plate->Get<PlateState>().type : 0;
}

// Hides the plate at once, without the exit clip. The node stays for the next PlayPlate or
// PutPlate, and a view that has had no plate is left alone.
void ClosePlate(CellView& view) {
    if (Node* plate = FindPlate(view)) plate->SetActive(false);
}

}  // namespace gh::linguine_rosso
