/*
 * A text on a persistent node follows MainUser().RoomIndex every frame and is hidden while that is
 * below 1.
 */
#include "lobby/MachineNumberShow.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Scenes.h"

namespace gh {

void MachineNumberShow::Create() {
    Node& root = Scenes::AddPersistent("MachineNumberShow");
    SetSorting(root, SortingLayer::Sys);
    Text& number = Hidden(AddText(root, "MachineNumber", "", {8, -84}, {68, 32}, look::kGoldValue.Sized(24)));
    number.GetNode().PinTo({0, 1});
    root.Add<MachineNumberShow>().number_ = number;
}

void MachineNumberShow::OnFrame() {
    const int machine = MainUser().RoomIndex;
    // Only the text is hidden; the component is on the root and keeps getting frames.
    number_->SetActive(machine >= 1);
    number_->SetText(machine >= 1 ? std::to_string(machine) : "");
}

}  // namespace gh
