#include "hall/panels/CustomerServiceCtrl.h"

#include "core/Stores.h"
#include "hall/scene/Pieces.h"
#include "platform/Links.h"

namespace gh {
namespace {

using look::Tone;

struct Service {
    const char* name;
    std::string CustomServiceInfomation::* link;
    Tone tone;
};

constexpr Service kServices[] = {
    {"Telegram", &CustomServiceInfomation::TelegramLink, Tone::Blue},
    {"WhatsApp", &CustomServiceInfomation::WhatsappLink, Tone::Green},
    {"LiveChat", &CustomServiceInfomation::LivechatLink, Tone::Red},
    {"Zalo", &CustomServiceInfomation::ZaloLink, Tone::Purple},
    {"Line", &CustomServiceInfomation::LineLink, Tone::Teal},
    {"Skype", &CustomServiceInfomation::SkypeLink, Tone::Blue},
    {"WeChat", &CustomServiceInfomation::WechatLink, Tone::Green},
};

}  // namespace

CustomerServiceCtrl& CustomerServiceCtrl::Build(Node& parent) {
    const look::Dialog dialog = AddHallDialog(parent, "Support", Tr("hall.service"), {640, 420});
    auto& self = dialog.root->Add<CustomerServiceCtrl>();
    GridLayout& grid = AddGrid(dialog.panel, "Services", {0, -24}, 2, {264, 62}, {20, 14});
    for (const Service& service : kServices) {
        Button& button =
            look::AddPill(grid, fmt::format("Support_{}", service.name), service.name, {}, grid.cellSize, service.tone);
        button.onClick.Subscribe([link = service.link] { OpenLink(Players().CustomServiceInfo.*link); });
        self.CustomServiceObj.push_back(button.GetNode());
    }
    self.noServiceNote_ = look::AddLabel(dialog.panel, "NoService", Tr("hall.noService"), {}, {520, 80}).GetNode();
    return self;
}

void CustomerServiceCtrl::CustomerServiceSetting() {
    bool any = false;
    for (std::size_t i = 0; i < CustomServiceObj.size(); ++i) {
        const bool offered = !(Players().CustomServiceInfo.*kServices[i].link).empty();
        CustomServiceObj[i]->SetActive(offered);
        any |= offered;
    }
    noServiceNote_->SetActive(!any);
}

}  // namespace gh
