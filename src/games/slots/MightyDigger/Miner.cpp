#include "games/slots/MightyDigger/Miner.h"

#include <map>

#include "core/audio/SysAudioHelper.h"
#include "engine/Build.h"
#include "games/slots/MightyDigger/Sounds.h"

namespace gh::mighty_digger {
namespace {

using enum MightyDigger_Sound;

constexpr const char* kBody = "Body";
constexpr const char* kPick = "Body/Pick";
constexpr const char* kLamp = "Body/Lamp";

// In the figure's size: the body fills it, the pick is held at the right hand, the lamp shines from the helmet.
constexpr Vec2 kPickAt{0.36f, -0.1f};
constexpr Vec2 kPickSize{0.55f, 0.55f};
constexpr Vec2 kLampAt{0, 0.4f};
constexpr Vec2 kLampSize{0.34f, 0.34f};

void SetUp(Node& figure) {
    if (figure.FindChild(kBody) != nullptr) return;
    const Vec2 size = figure.size;
    Node& body = AddImage(figure, kBody, "MinerBody", {}, size).GetNode();
    Node& pick = AddImage(body, "Pick", "MinerPick", size * kPickAt, size * kPickSize).GetNode();
    pick.pivot = {0.2f, 0.15f};  // the handle's end, in his hand
    AddImage(body, "Lamp", "MinerLamp", size * kLampAt, size * kLampSize);
}

}  // namespace

std::shared_ptr<const SkeletonData> MinerFigure() {
    auto data = std::make_shared<SkeletonData>();
    data->setUp = SetUp;
    data->Add(Clip("idle", 2).Looping().On(kBody).Bob({0, 6}).On(kPick).Sway(6).On(kLamp).Fade(
                  Curve{{0, 0.7f}, {0.5f, 1}, {1, 0.7f}}))
        // He jumps for joy, swinging his pick, his lamp flashing.
        .Add(Clip("excited", 1.1)
                 .On(kBody)
                 .Hop(16, 2)
                 .On(kPick)
                 .Sway(25, 2)
                 .On(kLamp)
                 .Pulse(0.3f, 2)
                 .Emit(0.28, "MinerBouncing1")
                 .Emit(0.83, "MinerBouncing2"))
        // Hangs his head, his lamp low and his pick down, until the next spin.
        .Add(Clip("sad", 1.4)
                 .Looping()
                 .On(kBody)
                 .Sway(8, 2)
                 .On(kLamp)
                 .Fade(Curve{{0, 0.4f}, {0.5f, 0.3f}, {1, 0.4f}})
                 .On(kPick)
                 .Turn(-30, -30));
    data->defaultClip = "idle";
    return data;
}

Skeleton& AddMiner(NodeArg parent, Vec2 at, Vec2 size) {
    static const std::map<std::string, MightyDigger_Sound, std::less<>> kSounds{
        {"MinerAward", MD_minerAward1},
        {"MinerAward2", MD_minerAward2},
        {"MinerDiceAward", MD_minerDiceAward},
        {"MinerDiceRollAward", MD_minerDiceRollAward},
        {"MinerRollAward", MD_minerRollAward},
        {"MinerBouncing1", MD_minerAward_bouncing1},
        {"MinerBouncing2", MD_minerAward_bouncing2},
    };
    Node& node = AddNode(parent, "Miner", at, size);
    Skeleton& miner = node.Add<Skeleton>();
    miner.SetData(MinerFigure());
    miner.onEvent.Subscribe(miner, [](TrackEntry&, const ClipEvent& event) {
        if (const auto sound = kSounds.find(event.name); sound != kSounds.end()) {
            if (!GameAudio().IsSoundPlaying(sound->second)) GameAudio().PlaySound(sound->second);
        }
    });
    return miner;
}

}  // namespace gh::mighty_digger
