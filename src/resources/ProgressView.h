// The bar of the loading screens, with its percentage above it.
#pragma once

#include <string_view>

#include "engine/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace gh {

class ProgressView : public Component {
public:
    // Near the bottom of `parent`, in either orientation.
    static ProgressView& Build(Node& parent, std::string_view barName, std::string_view percentageName);

    // From 0 to 1.
    void Show(float share);

private:
    Ref<Slider> bar_;
    Ref<Text> percentage_;
};

}  // namespace gh
