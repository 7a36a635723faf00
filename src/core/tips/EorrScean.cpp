/*
 * Builds the error scene and resets shared state when it starts. BuildErrorScene lays out the
 * backdrop, logo and notice, picks the words by the maintenance state, and adds the EorrScean
 * component. That component's OnStart turns the screen to landscape, clears the nickname and
 * raises OnClosePlayerData.
 */
#include "core/tips/EorrScean.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"

namespace gh {
namespace {

class EorrScean : public Component {
public:
    void OnStart() override {
        SysManager& sys = Sys();
        sys.SetGameOrientation(Orientation::Horizontal);
        sys.SetAspectRatio();
        sys.ToolB(false);
        MainUser().Nickname.clear();
        sys.OnClosePlayerData.Raise();
        sys.RewardIcon(false);
        // The scene carries its own maintenance notice, so the tip would be a second one. After
        // another failure a tip that is up stays up.
        if (sys.Maintenance == LinkState::ServerMaintenance) {
            sys.HideConnectionTip();
        }
    }
};

}  // namespace

void BuildErrorScene(Node& scene) {
    const LocalizationLogoRes& brand = Localization().CurrentLogoRes();
    // A brand may have no backgrounds; the scene then goes without a backdrop, and Pick is not
    // called on an empty list.
    if (const std::vector<Sprite> backgrounds = brand.TransitionsBG(); !backgrounds.empty()) {
        AddBackdrop(scene, "ErrorSceneBG", Random::Source().Pick(backgrounds));
    }
    Image& logo = AddImage(scene, "Logo", brand.TransitionsLogo(), {0, 230}, {520, 170});
    logo.preserveAspect = true;
    // A brand's own logo is drawn at the size it was made.
    if (Localization().BuildSprite != 0) {
        logo.SetNativeSize();
    }

    // Read once while building, so icon, title and layout agree with each other. A later change of
    // state doesn't alter a scene already built.
    const bool maintenance = Sys().Maintenance == LinkState::ServerMaintenance;
    Image& panel = look::AddPanel(scene, "Notice", {0, -80}, {820, 380});
    AddImage(panel, "Icon", maintenance ? "Error_Maintenance" : "Error_Link", {-270, 50}, {170, 170});
    look::AddLabel(panel, "ErrorTitle", Tr(maintenance ? "error.maintenance" : "error.title"), {100, 112}, {520, 60},
                   look::kTitle.Aligned(Align::Left));
    // The scene's notice stands in every case; maintenance adds its own beneath it.
    look::AddLabel(panel, "ErrorNotice", Tr("error.notice"), {100, maintenance ? 34.f : 10.f},
                   {520, maintenance ? 84.f : 120.f}, look::kBody.Sized(25).Aligned(Align::Left, VAlign::Top));
    // To make room for this label, the notice above was moved up from 10 to 34 and cut from 120 to
    // 84 in height.
    if (maintenance) {
        look::AddLabel(panel, "Server", Tr("error.maintenanceNotice"), {100, -44}, {520, 60},
                       look::kBody.Sized(24).Colored(look::kGoldLight).Aligned(Align::Left, VAlign::Top));
    }

    EorrScean& controller = scene.Add<EorrScean>();
    Button& back = look::AddPill(panel, "BackToSignInButton", Tr("connection.relogin"), {0, -116}, {300, 70});
    // The false goes back without the transition screen, unlike the buttons of the connection tip.
    back.onClick.Subscribe(controller, [] { Sys().LoginServerExit_ConnectError(false); });
}

}  // namespace gh
