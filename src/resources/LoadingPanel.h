// The full-screen panel that covers a change of scene: logo, background, bar and percentage. It outlives scenes, and
// closes itself when its bar is full.
#pragma once

#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace gh {

class ProgressView;

class LoadingPanel : public Component, public Singleton<LoadingPanel> {
public:
    // Makes the panel, closed, on `node`.
    static LoadingPanel& Build(Node& node);

    // Opens it, with a bar that fills in one second.
    void LoadingSence();
    void CloseLoad();
    bool IsOpen() const;
    // Shows the background of the game's orientation.
    void HV_BgSwitch();
    // While above 0 this stands in for the timer, and the panel stays until it is 1.
    void SetLoadingProgress(float progress) { explicitProgress_ = progress; }
    // The seconds in which the timer fills the bar; each opening sets it back to 1.
    void SetLoadingWaitTime(float seconds) { loadingTime_ = seconds; }

    void OnFrame() override;

private:
    void ShowBrandArt();
    void ShowAdverts();

    Ref<Node> image_;
    Ref<Image> logo_;
    Ref<Image> backgroundH_;
    Ref<Image> backgroundV_;
    Ref<ProgressView> bar_;
    float loadingTime_ = 1;
    float timerProgress_ = 0;
    float explicitProgress_ = 0;
    size_t adsChangeModCnt_ = 0;
};

}  // namespace gh
