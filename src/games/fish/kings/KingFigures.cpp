/*
 * Builds a king's picture as a tree of nodes and fills in the king's skeleton, aim points, hit
 * areas and flashing parts. DressKing makes a Dresser, which hangs a figure under the king, picks
 * one builder by fish type and then gathers the parts that a hit's flash colours. The king's sheet
 * must be set before this, as several builders read it. Node and clip names are the link to the
 * kings' classes, which look up "target", "Broken" or "LV2" by name, so a rename has to be made on
 * both sides.
 */
#include "games/fish/kings/KingFigures.h"

#include "games/fish/show/Props.h"

namespace gh::fish {
namespace {

using enum EFishType;

// A pair that beats about its roots, which lie `span` to either side of `at`. The picture is the right one.
void AddWings(Node& parent, const std::string& sprite, Vec2 at, float span, float width, double beat) {
    // The mirror sits on the root, above the joint that sways, so one and the same clip beats the
    // two wings as mirror images.
    for (const int side : {-1, 1}) {
        Node& root = AddNode(parent, "Wing", at + Vec2(side * span, 0));
        root.scale.x = static_cast<float>(side);
        Node& joint = AddNode(root, "Joint");
        AddPicture(joint, sprite, {width * 0.42f, width * 0.15f}, width).GetNode().scale.x = -1;
        Loop(joint, Clip("Beat", beat).Sway(20));
    }
}

// Keeps its node at `offset` from its parent as seen on screen, whichever way the parent heads, as a swimming body's
// shadow lies.
class ScreenOffset : public Component {
public:
    Vec2 offset;

    // Undoes the parent's turn, and has to do so again each frame because the parent keeps
    // turning. Under a parent turned by 90, {9, -20} becomes {-20, -9}, which that parent turns
    // back into {9, -20} on screen. The node must have a parent.
    void OnLateFrame() override {
        Node& node = GetNode();
        node.position = offset.Rotated(-node.Parent()->WorldAngle());
    }
};

// Serves one king once: it holds references to the king and to the figure's root, and a second run
// would add the aim points and hit areas again.
class Dresser {
public:
    Dresser(FishKing& king, EFishType type)
        : king_(king), type_(type), theme_(ThemeOf(type)), root_(AddNode(king, "Figure")) {
        // Add reaches the skeleton through the king, so this has to be set before Dress gives it a
        // clip.
        king.figure = root_.Add<Skeleton>();
    }

    void Dress() {
        Add(Clip("SWIM", 3).Bob({0, 8}));
        switch (type_) {
            case King_Crocodile: Crocodile(); break;
            case King_SpiderCrab: SpiderCrab(); break;
            case King_GoldenSpiderCrab: GoldenCrab(); break;
            case King_DragonTurtle: Turtle(); break;
            case King_Mermaid:
            case King_Poseidon: Merfolk(); break;
            case King_AnglerFish: Angler(); break;
            case King_Phoenix:
            case King_IcePhoenix: Firebird(); break;
            case King_Octopus: Octopus(); break;
            case King_RockSkull: Skull(); break;
            case King_Vampire: Vampire(); break;
            case King_GhostShip: Ship(); break;
            default: Dragon();
        }
        // Runs after the builder, since it collects from the finished tree. An Image counts unless
        // it is additive, a FishBody counts, and a graphic of any other kind is left out. The
        // marks count only if the sheet says that they flash.
        for (Graphic* part : root_.FindAllInChildren<Graphic>(true)) {
            const auto* image = dynamic_cast<Image*>(part);
            if (IsInShadow(part->GetNode()) || (!king_.sheet.marksFlash && IsMark(part->GetNode()))) continue;
            if (image ? !image->additive : dynamic_cast<FishBody*>(part) != nullptr) {
                king_.skin.push_back(part->GetNode());
            }
        }
    }

private:
    // A figure's shadow, where it draws one of pictures, lies this far off it and takes no hit's flash.
    static constexpr std::string_view kShadowName = "Shadow";
    static constexpr Vec2 kPictureShadowOffset{9, -20};
    static constexpr std::string_view kOddsFrameName = "VampireOddsPlate", kTargetName = "target";

    void Add(const Clip& clip) { king_.figure->Add(clip); }

    // The vampire's odds frame and the octopus's target marker, which the king carries over its body.
    static bool IsMark(const Node& node) { return node.name == kOddsFrameName || node.name == kTargetName; }

    // Looks at the ancestors too, as a shadow's pictures have names of their own: a tentacle of
    // the octopus's shadow hangs from an arm's joint, and only the node above that is named as the
    // shadow.
    bool IsInShadow(const Node& node) const {
        for (const Node* at = &node; at != nullptr && at != &root_; at = at->Parent()) {
            if (at->name == kShadowName) return true;
        }
        return false;
    }

    // One node serves as aim point and as the centre of a hit circle, so moving it later moves
    // both. The order of calls matters: Angler takes the last point, and LanternKing reads the one
    // at index 1.
    Node& Aim(Node& parent, Vec2 at, float radius) {
        Node& point = AddNode(parent, "Attackpiont", at);
        king_.Attackpiont.push_back(point);
        king_.hitAreas.push_back({point, ColliderShape::Circle(radius)});
        return point;
    }

    // Most kings are a body in a halo, with two aim points along `reach`.
    Node& Body(Gait gait, float size, Vec2 reach) {
        AddAura(root_, {}, size * 1.6f, theme_.light);
        AddMotes(root_, theme_.mote, {}, {size, size * 0.7f}, 7);
        Aim(root_, -reach, size * 0.3f);
        Aim(root_, reach, size * 0.3f);
        FishBody& body = AddFishBody(root_, FishIcon(type_), gait, {size, size});
        body.beat = 0.7f;
        return body.GetNode();
    }

    void Crocodile() {
        Node& body = Body(Gait::Glide, 460, {100, 0});
        if (!king_.sheet.shadowSwimsThroughTheBite) {
            // No part is named with On here, so the lunge moves the whole figure, shadow included.
            Add(Clip("BITE", 1).Bob({70, 0}).Pulse(0.2f, 2));
            return;
        }
        // The bite is the body's alone: the shadow, a body of its own cast by it, swims on where it was.
        Node& shadow = AddNode(root_, kShadowName);
        shadow.size = body.size;
        // The shadow was just added as the last child, right after the body. Second from last puts
        // it directly before the body, so that it is drawn beneath.
        shadow.SetSiblingIndex(root_.ChildCount() - 2);
        shadow.Add<FishBody>().castBy = body.Get<FishBody>();
        body.Get<FishBody>().shadowApart = true;
        Add(Clip("BITE", 1).On(body).Bob({70, 0}).Pulse(0.2f, 2));
    }

    void SpiderCrab() {
        Body(Gait::Scuttle, 400, {70, 0});
        AddPicture(root_, "Show_Crown", {0, 90}, 120);
    }

    void GoldenCrab() {
        Node& body = Body(Gait::Scuttle, 400, {70, 0});
        Node& crown = AddPicture(root_, "Show_Crown", {0, 84}, 110).GetNode();
        body.name = "Shell";
        // The levels' sizes are 0.88, 1.01 and 1.14. The clips below start and end on them: LV1to2
        // goes from 0.88 to 1.01, LV2to3 from there to 1.14, and LV3_catch from 1.14 to the 1.4
        // that CATCH_LOOP holds. Change one and the crab jumps in size between clips.
        for (const int level : {1, 2, 3}) {
            const float size = 0.75f + 0.13f * level;
            Add(Clip(fmt::format("SWIM_LV{}", level), 2).Zoom(size, size).Bob({0, 8}).On(crown).Hop(12, 2));
        }
        Add(Clip("LV1to2", 2.1).Zoom({{0, 0.88}, {0.3, 0.7}, {0.6, 1.35}, {1, 1.01}}).Shake(12, 20));
        Add(Clip("LV2to3", 1.9).Zoom({{0, 1.01}, {0.3, 0.8}, {0.6, 1.5}, {1, 1.14}}).Shake(14, 20));
        Add(Clip("LV3_catch", 1.2).Zoom(1.14f, 1.4f, Ease::OutBack).On(crown).Spin(2).Slide({}, {0, 120}));
        Add(Clip("CATCH_LOOP", 0.4).Zoom(1.4f, 1.4f).Squash());
    }

    void Turtle() {
        Node& body = Body(Gait::Swim, 400, {60, 0});
        // Put together in steps, because the shade takes part only if the sheet asks for it. The
        // figure gets the clip once the shell is in it too.
        Clip spin("SPIN", 0.5);
        spin.On(body).Fade(0, 0);
        if (king_.sheet.shellCastsAShadow && !king_.sheet.castsNoShadow) {
            // Its shell's shadow lies under it, as the body's does, and spins with it.
            Node& shadow = AddNode(root_, kShadowName, kPictureShadowOffset);
            shadow.Add<ScreenOffset>().offset = kPictureShadowOffset;
            Node& shade = AddPicture(shadow, "Show_Shell", {}, 330).GetNode();
            // The sheet's colour is read directly, because KingKind hands it to the bodies only
            // after the king is dressed. Until then the body still has its own.
            shade.color = king_.sheet.shadow.value_or(body.Get<FishBody>().shadow);
            shade.alpha = 0;
            spin.On(shade).Fade(1, 1).Spin(-1);
        }
        Node& shell = AddPicture(root_, "Show_Shell", {}, 330).GetNode();
        shell.alpha = 0;
        // The beam is taller than it is wide, so a quarter turn lays its long side along x, ahead
        // of the turtle. It stays unseen until SPITFIRE fades it in.
        Node& fire = AddLight(root_, "Beam", {330, 0}, {170, 420}, theme_.light).GetNode();
        fire.rotation.z = 90;
        fire.alpha = 0;
        spin.On(shell).Fade(1, 1).Spin(-1);
        Add(spin);
        Add(Clip("SPITFIRE", 1.5).On(body).Pulse(0.15f).On(fire).Fade({{0, 0}, {0.2, 1}, {0.8, 1}, {1, 0}}));
    }

    void Merfolk() {
        // The waves come before the body and so lie behind it. The side also signs the sideways
        // bob, which makes the two roll apart and together instead of both drifting one way.
        for (const int side : {-1, 1}) {
            Node& wave = AddPicture(root_, "Show_Wave", {side * 150, -110}, 210).GetNode();
            wave.scale.x = static_cast<float>(side);
            Loop(wave, Clip("Roll", 1.8).Bob({side * 14, 10}).Sway(6));
        }
        Body(Gait::Drift, type_ == King_Poseidon ? 470 : 420, {0, 60});
    }

    void Angler() {
        Node& body = Body(Gait::Swim, 420, {60, 0});
        // The second of Body's two points, moved from {60, 0} to the lure. Its circle keeps the
        // radius of 126 that Body gave it.
        Node& lure = *king_.Attackpiont.back();
        lure.position = {140, 90};
        AddAura(lure, {}, 220, theme_.light);
        // Index 2 is just after the aura and the motes and before the two aim points, so the
        // lure's glow, a child of the second, is drawn over the body.
        body.SetSiblingIndex(2);
    }

    void Firebird() {
        if (type_ == King_IcePhoenix && king_.sheet.smokesAsItComes) AddFrostSmoke();
        AddFirebird(root_, type_, 400);
        Aim(root_, {0, 70}, 130);
        Aim(root_, {0, -30}, 130);
    }

    // A cloud that billows out as the king comes in and drifts away behind it.
    void AddFrostSmoke() {
        Particles& smoke = AddMotes(root_, "Glow", {}, {360, 260}, 14);
        smoke.GetNode().name = "Smoke";
        ParticleStyle& style = smoke.style;
        // One burst that waits to be played through king_.smoke. The puffs live for 2 to 3.5
        // seconds, longer than the 1.5 of the burst, so the cloud hangs on after it.
        style.loops = false;
        style.playsWhenShown = false;
        style.burst = 12;
        style.duration = 1.5f;
        style.size = {220, 420};
        style.endSize = 1.6f;
        style.speed = {20, 60};
        style.direction = {0, 360};
        style.life = {2, 3.5f};
        style.fadeOut = 0.6f;
        style.color = Color{0.9f, 0.97f, 1, 0.7f};
        style.otherColor = Color{1, 1, 1, 0.45f};
        king_.smoke = smoke;
    }

    void Octopus() {
        // INTO and LEAVE act on this node, which holds the figure and its shadow. The target
        // marker stays outside, on the root, and is switched by HoleKing.
        Node& arms = AddNode(root_, "Arms");
        // Its shadow is its own figure again, in the shadow's colour, a little below it; it comes and goes with it.
        if (king_.sheet.shadow) {
            Node& shadow = AddNode(arms, kShadowName, kPictureShadowOffset);
            AddOctopusFigure(shadow);
            for (Image* part : shadow.FindAllInChildren<Image>(true)) part->GetNode().color = *king_.sheet.shadow;
        }
        AddOctopusFigure(arms);
        Aim(root_, {0, 200}, 110);
        Aim(root_, {0, 90}, 110);
        Node& target = AddPicture(root_, "Icon_Target", {0, 200}, 90).GetNode();
        Loop(target, Clip("Turn", 4).Spin()).name = kTargetName;
        Add(Clip("INTO", 1.5).On(arms).Pop());
        Add(Clip("LEAVE", 1.2).On(arms).Shrink());
    }

    void AddOctopusFigure(Node& parent) {
        // The outer arms come first, so the inner ones lie over them. Arm 2 stands at x 80, turned
        // by -52, and waves in 2.8 seconds; arm -2 is at -80, turned by 52, and takes 1.6. No two
        // arms share a period, which keeps them out of step.
        for (const int arm : {-2, 2, -1, 1}) {
            Node& joint = AddNode(parent, "Arm", {arm * 40, 20});
            joint.rotation.z = static_cast<float>(-arm * 26);
            joint.scale.x = arm < 0 ? -1 : 1;
            AddPicture(joint, "Show_Tentacle", {0, 150}, 300);
            Loop(joint, Clip("Wave", 2.2 + 0.3 * arm).Sway(13).Squash());
        }
        AddPicture(parent, FishIcon(type_), {0, 110}, 300);
    }

    void Skull() {
        Node& broken = AddLight(root_, "Burst", {}, {620, 620}, theme_.light).GetNode();
        // SkullKing finds this node and its clip "Break" by name, and plays it on coming and on
        // leaving.
        broken.name = "Broken";
        broken.Add<Animator>(Clip("Break", 1).Zoom(0.3f, 1).FadeOut());
        Node& skull = AddRockSkull(root_);
        Aim(root_, {0, 40}, 120);
        Aim(root_, {0, -50}, 100);
        Add(Clip("Jump", 1).On(skull).Pop().Hop(160));
        // Its 1.2 seconds match the time after which SkullKing ends, so a longer clip would be cut
        // off.
        Add(Clip("JumpOut", 1.2).On(skull).Hop(160).During(0.4, 1.2).Shrink());
    }

    void Vampire() {
        AddAura(root_, {}, 520, theme_.light);
        AddMotes(root_, theme_.mote, {}, {300, 240}, 6);
        Node& coffin = AddPicture(root_, "Show_Coffin", {0, -30}, 320).GetNode();
        Node& lord = AddWingedVampire(root_);
        Node& wings = lord.Child("Wings");
        Aim(root_, {0, 0}, 110);
        Aim(root_, {0, -60}, 90);
        // Both capsules are always listed as hit areas. VampireKing switches on the one for its
        // level, or neither while it is in the coffin, where the two circles above remain.
        for (const auto& [name, width] : {std::pair("Collider2", 300), std::pair("Collider3", 540)}) {
            king_.hitAreas.push_back({AddNode(root_, name, {0, 40}), ColliderShape::Capsule({width, 190})});
        }
        AddNumberPlate(root_, "VampireOdds", "", {0, -150}, {170, 56});
        // The three levels are one set of parts with some hidden: LV1 hides the lord, LV2 his
        // wings, LV3 the coffin.
        Add(Clip("LV1", 1.5).On(lord).Fade(0, 0).On(coffin).Sway(7, 2));
        Add(Clip("LV2", 2).On(wings).Fade(0, 0).On(lord).Bob({0, 12}));
        Add(Clip("LV3", 2).On(coffin).Fade(0, 0).On(lord).Bob({0, 16}));
    }

    void Ship() {
        Node& hull = Body(Gait::Upright, 480, {90, -50});
        Loop(hull, Clip("Haunt", 3).Blink(1, 0.65f));
        Loop(AddPicture(root_, FishIcon(King_RockSkull), {0, 30}, 110), Clip("Leer", 2).Sway(12));
    }

    void Dragon() {
        const Serpent& serpent = AddSerpent(root_, type_);
        Aim(*serpent.parts.front(), {}, 105);
        // The head has its own larger circle, and then each second part gets one: of seven parts,
        // those at 2, 4 and 6. As children of the parts, the points follow the body as it is laid
        // along its route.
        for (std::size_t coil = 2; coil < serpent.parts.size(); coil += 2) Aim(*serpent.parts[coil], {}, 56);
    }

    FishKing& king_;
    EFishType type_;
    Theme theme_;
    Node& root_;
};

}  // namespace

// Sizes and places follow from the width, so the bird keeps its proportions. At 400 the aura is
// 640, the wings are 248 wide and their roots lie 50 to either side. Wings and body share a period
// of 1.1, which keeps the squash in time with the beat.
Node& AddFirebird(Node& parent, EFishType phoenix, float width) {
    const Theme theme = ThemeOf(phoenix);
    Node& bird = AddNode(parent, "Firebird");
    AddAura(bird, {}, width * 1.6f, theme.light);
    AddMotes(bird, theme.mote, {0, -width / 4}, {width, width / 2}, width / 32).style.direction = {240, 300};
    const char* wing = phoenix == King_IcePhoenix ? "Show_IceWing" : "Show_FireWing";
    AddWings(bird, wing, {0, -width / 8}, width / 8, width * 0.62f, 1.1);
    Loop(AddPicture(bird, FishIcon(phoenix), {}, width), Clip("Soar", 1.1).Squash(0.07f));
    return bird;
}

Node& AddRockSkull(Node& parent) {
    Node& skull = AddNode(parent, "Skull");
    AddAura(skull, {}, 560, kFireTheme.light);
    AddMotes(skull, kFireTheme.mote, {0, 90}, {230, 90}, 26).style.size = {60, 130};
    // The skull and its guitars, over its fire.
    Node& model = AddNode(skull, kModelPart);
    for (const int side : {-1, 1}) {
        // The mirror is on the swaying node itself here, so it doesn't turn the sway round, and
        // the side has to sign that as well.
        Node& guitar = AddPicture(model, "Show_Guitar", {side * 90, -30}, 330).GetNode();
        guitar.scale.x = static_cast<float>(side);
        Loop(guitar, Clip("Strum", 0.5).Sway(5.f * side));
    }
    Loop(AddPicture(model, FishIcon(King_RockSkull), {}, 300), Clip("Nod", 0.5).Bob({0, 9}).Squash(0.04f));
    return skull;
}

Node& AddWingedVampire(Node& parent) {
    Node& lord = AddNode(parent, "Lord", {0, 30});
    // The wings have a node of their own, since the vampire's LV2 clip hides them while the lord
    // stays.
    AddWings(AddNode(lord, "Wings"), "Show_BatWing", {0, -30}, 50, 250, 0.9);
    AddPicture(lord, FishIcon(King_Vampire), {}, 290);
    return lord;
}

void DressKing(FishKing& king, EFishType type) {
    Dresser(king, type).Dress();
}

}  // namespace gh::fish
