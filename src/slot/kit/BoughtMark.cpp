/*
 * Builds a small captioned plate, hidden at first and sorted one step above the feature layer.
 */
#include "slot/kit/BoughtMark.h"

#include "core/ui/Look.h"
#include "slot/kit/SlotLayers.h"

namespace gh {

Node& AddBoughtMark(Node& scene, Vec2 at) {
    Image& mark = Hidden(AddImage(scene, "BoughtMark", "Plate", at, {160, 48}));
    SetSorting(mark, kFeatureOrder + 1);
    look::AddLabel(mark, "Caption", Tr("history.bought"), {}, {136, 36}, look::kGoldValue.Sized(24));
    return mark.GetNode();
}

}  // namespace gh
