// A scrolling list in a well, of which only the rows in view exist. A row is renamed for the item it shows:
// "Quest0", "Quest1", ...
#pragma once

#include "engine/Build.h"

namespace gh {

class RecycledList : public Component {
public:
    struct Rows {
        std::string name;
        float height = 0;
        std::function<void(Node& row)> build;  // the row has its size already
        std::function<void(Node& row, int item)> fill;
    };

    static RecycledList& Add(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, Rows rows);

    // Fills the rows again, and goes back to the first item unless told not to.
    void Show(int count, bool keepPosition = false);
    // The item that one of the rows shows now.
    int ItemOf(const Node& row) const { return items_.at(row.SiblingIndex()); }

    void OnLateFrame() override { FillRowsInView(); }

private:
    static constexpr int kNoItem = -1;

    void FillRowsInView();

    Rows rows_;
    Ref<ScrollView> view_;
    std::vector<int> items_;  // by row
    int count_ = 0;
};

}  // namespace gh
