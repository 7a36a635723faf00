/*
 * Builds a centred row of sockets, each with a hidden light, and shows a count by switching the
 * lights.
 */
#include "slot/kit/LampRow.h"

#include "engine/motion/Animator.h"

namespace gh {

LampRow& LampRow::AddTo(NodeArg parent, std::string_view name, Vec2 at, const LampLayout& layout) {
    LampRow& row = AddNode(parent, name, at).Add<LampRow>();
    for (int lamp = 0; lamp < layout.count; ++lamp) {
        // Three lamps with a pitch of 56 stand at -56, 0 and 56.
        Node& socket = AddNode(row, "Lamp", {(lamp - (layout.count - 1) / 2.f) * layout.pitch, 0});
        if (!layout.off.empty()) {
            AddImage(socket, "Off", layout.off, {}, layout.size);
        }
        Node& light = Hidden(AddImage(socket, "On", layout.on, {}, layout.size)).GetNode();
        light.Add<Animator>()
            .Add(Clip("Light", 0.35).Pop())
            .Add(Clip("Glow", 1.4).Looping().Pulse(0.06f))
            .Then("Light", "Glow");
        row.lights_.emplace_back(light);
    }
    return row;
}

void LampRow::Show(int lit, int from) {
    // Lit() counts the skipped lamps too: Show(3, 1) on three lamps lights the last two and stores
    // 3.
    lit_ = std::clamp(lit, 0, Count());
    for (int lamp = 0; lamp < Count(); ++lamp) {
        lights_[lamp]->SetActive(lamp >= from && lamp < lit_);
    }
}

}  // namespace gh
