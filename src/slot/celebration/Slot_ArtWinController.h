// The big-win celebration that all slots share. It stays up until it is stopped, and takes no taps.
#pragma once

#include "base/Enum.h"
#include "engine/Node.h"

namespace gh {

class Animator;
class FireWorkBox;
class Image;
class Text;

// A celebration type, less one.
GH_ENUM(WinKind, None, YouWin_Silver, YouWin_Golden, BigWin, MegaWin, SuperWin);

class Slot_ArtWinController : public Component {
public:
    // Adds "BingoAwardShow", closed.
    static Slot_ArtWinController& AddTo(Node& scene);

    // A silver win is not celebrated. `ultra` is a wilder entrance.
    void PlayAward(WinKind kind, double win, bool ultra = false);
    void StopShow();

    bool IsOpen = false;
    WinKind _WinKind = WinKind::None;

    void OnFrame() override;

private:
    void Build();
    void CountUp(double win);
    void VerticalSetting();

    Ref<Node> show_;
    Ref<Node> stage_;
    Ref<Node> rays_;
    Ref<Image> emblem_;
    Ref<Image> word_;
    Ref<Text> money_;
    Ref<Node> coinFountain_;
    Ref<Node> coinRain_;
    Ref<FireWorkBox> fireWorks_;
};

}  // namespace gh
