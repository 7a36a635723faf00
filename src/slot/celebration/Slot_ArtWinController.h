// The big-win celebration that all slots share. It stays up until it is stopped, and takes no taps.
#pragma once

#include "base/Enum.h"
#include "engine/Node.h"

namespace gh {

// A celebration type, less one.
GH_ENUM(WinKind, None, YouWin_Silver, YouWin_Golden, BigWin, MegaWin, SuperWin);

class Slot_ArtWinController : public Component {
public:
    // Adds "BingoAwardShow", closed.
    static Slot_ArtWinController& AddTo(Node& scene);

    void PlayAward(WinKind kind, double win, bool ultra = false);
    void StopShow();

    bool IsOpen = false;
};

}  // namespace gh
