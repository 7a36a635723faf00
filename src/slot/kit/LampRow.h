// A row of lamps that counts something: respins left, scatters collected, the level of a meter.
#pragma once

#include "engine/Build.h"

namespace gh {

struct LampLayout {
    int count = 3;
    std::string off, on;  // sprites; without `off` an unlit lamp is unseen
    Vec2 size{48, 48};
    float pitch = 56;  // negative for a row that fills from the right
};

class LampRow : public Component {
public:
    static LampRow& AddTo(NodeArg parent, std::string_view name, Vec2 at, const LampLayout& layout);

    // Lights the first lamps, as many as there are, but for the `from` first of them; those that were out pop up.
    void Show(int lit, int from = 0);
    int Lit() const { return lit_; }
    int Count() const { return static_cast<int>(lights_.size()); }
    Node& Socket(int lamp) const { return GetNode().Child(lamp); }

private:
    std::vector<Ref<Node>> lights_;
    int lit_ = 0;
};

}  // namespace gh
