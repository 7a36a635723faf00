#include "resources/ProgressView.h"

#include "core/ui/Look.h"
#include "resources/ResourceBase.h"

namespace gh {

ProgressView& ProgressView::Build(Node& parent, std::string_view barName, std::string_view percentageName) {
    Node& node = AddNode(parent, "Progress", {0, 120});
    node.anchors = Anchors::At({0.5f, 0});
    auto& view = node.Add<ProgressView>();
    AddBox(node, "Plate", Rgb(0x0B0620, 0.92f), {0, 0}, {700, 148}, 24);
    view.bar_ = look::AddProgressBar(node, barName, {0, 0}, {620, 30}, look::Tone::Gold);
    view.percentage_ = AddText(node, percentageName, "0%", {0, 42}, {200, 44}, look::kValue);
    return view;
}

void ProgressView::Show(float share) {
    bar_->SetValue(share);
    percentage_->SetText(PercentText(bar_->GetValue()));
}

}  // namespace gh
