/*
 * Builds one button for each entry of kServices and later shows or hides them by the addresses the
 * player's data holds. Build does not look at the addresses, so CustomerServiceSetting has to run
 * once they are in, and again when they change.
 */
#include "hall/panels/CustomerServiceCtrl.h"

#include "core/Stores.h"
#include "hall/scene/Pieces.h"
#include "platform/Links.h"

namespace gh {
namespace {

using look::Tone;

struct Service {
    const char* name;
    // Names the field that holds the address, not the address itself, so the table can be constant
    // while the addresses come later.
    std::string CustomServiceInfomation::* link;
    Tone tone;
};

// Each one's picture is "Hall_Support_" + its name.
constexpr Service kServices[] = {
    {"Telegram", &CustomServiceInfomation::TelegramLink, Tone::Blue},
    {"WhatsApp", &CustomServiceInfomation::WhatsappLink, Tone::Green},
    {"LiveChat", &CustomServiceInfomation::LivechatLink, Tone::Red},
    {"Zalo", &CustomServiceInfomation::ZaloLink, Tone::Purple},
    {"Line", &CustomServiceInfomation::LineLink, Tone::Teal},
    {"Skype", &CustomServiceInfomation::SkypeLink, Tone::Blue},
    {"WeChat", &CustomServiceInfomation::WechatLink, Tone::Green},
};

constexpr Vec2 kPanelSize{640, 380};
// Two columns and the gap between them take 2 * 264 + 20 = 548 of the panel's 640 units.
constexpr Vec2 kButtonSize{264, 62};

}  // namespace

CustomerServiceCtrl& CustomerServiceCtrl::Build(Node& parent) {
    // The support dialog opens and closes without a sound.
    const look::Dialog dialog = AddHallDialog(parent, "Support", Tr("hall.service"), kPanelSize, false);
    auto& self = dialog.root->Add<CustomerServiceCtrl>();
    Image& mascot = AddImage(dialog.panel, "Mascot", "Hall_Support", {-236, 92}, {64, 64});
    mascot.preserveAspect = true;
    look::AddLabel(dialog.panel, "Lead", Tr("hall.serviceLead"), {36, 92}, {440, 64}, look::kBody);
    GridLayout& grid = AddGrid(dialog.panel, "Services", {0, -50}, 2, kButtonSize, {20, 14});
    for (const Service& service : kServices) {
        Button& button = AddPictureButton(grid, fmt::format("Support_{}", service.name),
                                          fmt::format("Hall_Support_{}", service.name), service.name, {}, grid.cellSize,
                                          service.tone);
        // The address is read at the press, so a button opens the current one even if it changed
        // after Build.
        button.onClick.Subscribe([link = service.link] { OpenLink(Players().CustomServiceInfo.*link); });
        // Kept in the order of kServices, because CustomerServiceSetting pairs the two by index.
        self.CustomServiceObj.push_back(button.GetNode());
    }
    return self;
}

void CustomerServiceCtrl::CustomerServiceSetting() {
    // A service without an address has no button; nothing stands in for the missing ones.
    for (std::size_t i = 0; i < CustomServiceObj.size(); ++i) {
        CustomServiceObj[i]->SetActive(!(Players().CustomServiceInfo.*kServices[i].link).empty());
    }
}

}  // namespace gh
