// The dialog that lists the recent winners of each jackpot level.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui/Look.h"
#include "engine/GameLooby_JPObjPool.h"
#include "net/protocol/PlayerRecords.h"

namespace gh {

struct JackpotLevel {
    const char* name;
    JpAward type;
    look::Tone tone;
};

// In the order of the tabs.
inline constexpr std::array<JackpotLevel, 4> kJackpotLevels{{{"Super", JpAward::SUPER, look::Tone::Red},
                                                             {"Mega", JpAward::MEGA, look::Tone::Purple},
                                                             {"Major", JpAward::MAJOR, look::Tone::Blue},
                                                             {"Minor", JpAward::MINOR, look::Tone::Green}}};

// "abcdef" as "abxxef", and "abcde" as "axxxe".
std::string MaskWinnerName(std::string_view name);

class GameLobby_JPUIChange : public Component {
public:
    // The component is on the dialog's root, which starts hidden.
    static GameLobby_JPUIChange& Build(Node& parent);

    Ref<Text> totalText;

    // Shows the dialog on that tab, and asks the server for its winners.
    void SendJPMessage(int tab);
    void JpMoneyUnitChange();

    // A tab turned on (Is) or off. The list is shown while a tab is on; the jackpot box under it only on Super.
    void HistoryPlaneSwitch(int tab, bool Is);
    // The chosen tab loses its shadow and the pointer moves to it.
    void HistoryIndexChange(int index);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void ShowWinners(const std::vector<JPAccountData>& winners);

    void ShowChosenTab(int index);

    std::vector<Ref<Toggle>> tabs_;
    std::vector<Ref<Node>> Shadows;  // by tab
    Ref<Node> Pointer;
    std::vector<Vec3> PointVector3;  // where the pointer stands by each tab
    Ref<Node> DownHistoryPlane;
    Ref<Node> DownJPlane;
    Ref<ScrollView> jackpot_;
    Ref<GameLooby_JPObjPool> pool_;
    Ref<Node> topObj_;
    Ref<Node> bottomObj_;
    JpAward awaited_ = JpAward::None;
    std::vector<double> amounts_;  // by row
};

}  // namespace gh
