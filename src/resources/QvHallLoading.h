// The loading scene. It opens the login link and learns the server's app version: the same as this build's, and the
// hall's loader takes over; another, and the update page does. No answer, or maintenance, ends in the error scene.
#pragma once

#include <string>

#include "engine/widgets/Image.h"
#include "net/protocol/VerGameData.h"
#include "resources/QvMainAssetBundle.h"
#include "resources/UpdatePage.h"

namespace gh {

void BuildLoadingScene(Node& scene);

class QvHallLoading : public Component {
public:
    Ref<Image> HallLoadingBG;
    Ref<Image> logo;
    Ref<Image> logoAnim;
    Ref<QvMainAssetBundle> mQvMainAssetBundle;
    Ref<UpdatePage> UDpage;

    void OnStart() override;
    void OnFrame() override;

private:
    enum class Stage { Waiting, LoadingHall, Updating, Left };

    void ReadResourceAdress();
    void ShowLogo();
    void ShowBackground();
    void CheckVersionCompletedHandler(const VerGameData& reply);
    void WaitForReply();
    void Leave();

    std::string APKVersion_;
    std::string APKName_;
    std::string iOSUrlName_;
    Stage stage_ = Stage::Waiting;
    float wait_ = 0;
};

}  // namespace gh
