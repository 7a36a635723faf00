/*
 * Puts a spare value box beside the credit box in each bet bar of a scene and swaps which of the
 * two is active. AddTo fills `boxes_`, and Show and Hide only walk that list, so a bar built after
 * AddTo keeps its plain credit.
 */
#include "slot/kit/CreditStandIn.h"

#include "core/ui/Look.h"
#include "engine/widgets/Button.h"
#include "slot/Slot_UIManager.h"
#include "slot/kit/NumberLabel.h"

namespace gh {

void CreditStandIn::AddTo(Node& scene, std::string_view name, const Phrase& caption) {
    for (Slot_UIManager* values : scene.FindAllInChildren<Slot_UIManager>(true)) {
        Node& credit = *values->NumberText.at(0)->GetNode().Parent();
        Text& value =
            look::AddValueBox(*credit.Parent(), name, caption, {credit.position.x, credit.position.y}, credit.size);
        Node& box = *value.GetNode().Parent();
        box.Add<Button>().onClick.Subscribe(*values, &UIManager::MoneyUnitButton);
        box.SetActive(false);
        boxes_.push_back({credit, box, NumberLabel::AddTo(value)});
    }
}

void CreditStandIn::Show(std::function<double()> amount) {
    shown_ = true;
    for (const Box& box : boxes_) {
        box.credit->SetActive(false);
        box.box->SetActive(true);
        // Copied at each Show, so a `format` assigned while the box is up waits for the next one.
        if (format) {
            box.value->format = format;
        }
        box.value->Set(amount());
        box.value->Follow(amount);
    }
}

void CreditStandIn::Hide() {
    shown_ = false;
    for (const Box& box : boxes_) {
        box.credit->SetActive(true);
        box.box->SetActive(false);
        box.value->Follow(nullptr);
    }
}

}  // namespace gh
