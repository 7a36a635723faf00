// AbyssHexer's panel and its win presentation: the win box and the free-game counter, the veil over the reels, the
// extra reel of the orb feature, the figures and banners of the panel's slots, the landing of scatters and orbs, the
// line and scatter wins, the orb feature's show, the free-game transitions and the hold of the celebration.
#pragma once

#include "games/slots/AbyssHexer/Rules.h"
#include "slot/kit/WinShow.h"

namespace gh {
class Slot_ArtWinController;
class Text;
}  // namespace gh

namespace gh::abyss_hexer {

// The figures of multipliers, by their size class.
inline constexpr Color kMultiplierColors[] = {Rgb(0xE8F6FF), Rgb(0x9FE8FF), Rgb(0x7CFFB2), Rgb(0xFFD04A),
                                              Rgb(0xFF7AE0)};

class AbyssHexer_PanelControl : public Component {
public:
    static constexpr int kSlots = 13;

    // Its pieces stand around the reels on `stage`; the veil is to go under the reels' front, the rest over it.
    static AbyssHexer_PanelControl& AddTo(Node& stage, Vec2 window);
    void AddOverFront(Node& stage);

    Ref<Node> Filter;
    Ref<Node> Win;
    Ref<Text> win_Text;
    Ref<Node> free;
    Ref<Text> free_Text;
    Ref<Text> freeWin;
    Ref<Text> multipleOrb;
    Ref<Text> multipleBox;
    std::vector<Ref<Node>> GOskeletons;
    Ref<Node> purpleScenery;
    Ref<Image> frame;

    // Slot i plays an animation and is shown; `shown` false plays it hidden.
    void Play(int slot, const std::string& animation, bool loop = false, bool shown = true);
    void Hide(int slot) { GOskeletons.at(slot)->SetActive(false); }
    // Hides the slot after its clip's `seconds`, whatever becomes of the routine that played it.
    void HideAfter(int slot, float seconds);
    bool Shown(int slot) const { return GOskeletons.at(slot)->ActiveSelf(); }
    const std::string& Playing(int slot) const { return playing_.at(slot); }
    void SlowSlot(int slot, float speed);
    // The purple orb's look of the scenery and the reels' frame, or the usual one.
    void PurpleLook(bool on);

private:
    Vec2 window_;
    std::vector<std::string> playing_ = std::vector<std::string>(kSlots);
    std::vector<RoutineHandle> hides_ = std::vector<RoutineHandle>(kSlots);
    std::vector<Ref<Text>> captions_;
};

// The extra reel of the orb feature: four numbers that spin, and settle on the values that the server sends.
class AbyssHexer_AddRoulette : public Component {
public:
    static AbyssHexer_AddRoulette& AddTo(Node& parent, Vec2 at);

    bool stop = false;
    void AddAni();
    void HitNum();
    void OnFrame() override;

private:
    void Change(int position, int value);
    int RandomValue();

    std::vector<Ref<Image>> circles_;
    std::vector<Ref<Text>> texts_;
    int reel_ = 0;
    double nextChange_ = 0;
};

// The grid on show and what it won, as the presentation reads them.
struct GridOnShow {
    Board symbols;
    std::vector<int> multipliers;  // 15, or 30 in the orb feature
    std::vector<Win> wins;
    Cells scatters;
    Orbs orbs;
    bool bonusTime = false;
};

class AbyssHexer_BingoArtControl : public Component {
public:
    static AbyssHexer_BingoArtControl& AddTo(Node& parent, ReelSet& reels, WinShow& lines,
                                             AbyssHexer_PanelControl& panel, AbyssHexer_AddRoulette& addSlot,
                                             Slot_ArtWinController& celebration);

    GridOnShow grid;
    bool bingoAnimPlay = false;
    bool AwardEnd = false;

    void Appear(int cell);
    void AwardAnimationStart();
    void StillScatter();
    void PlayAddAnimation();
    void PlayOrbEnd();
    void CelebrateAnimation_Start(int rank, float second, double winScore);
    void Allclose();
    void BackPlay();
    RoutineHandle PlaySC(Routine transition) { return StartRoutine(std::move(transition)); }
    Routine Trans1();
    Routine Trans2();

    // The frame of an orb as it pays, by its multiplier: from 9, from 6, and below.
    static Color PayoutTint(int multiplier);
    // The look of an orb or a scatter in a cell's front view: its glow and, for an orb, its multiplier.
    static void PaintSpecial(CellView& front, int symbol, int multiplier);
    // An orb's multiplier, sized and placed by its value: a hundred smaller and lower.
    static void WriteMultiplier(CellView& front, int multiplier);
    // A new value for an orb's multiplier in the look of its size class, where and as large as it stood.
    static void RewriteMultiplier(CellView& front, int multiplier);

private:
    Routine AwardAnimation();
    Routine AddAnimation();
    Routine OrbEnd();
    Routine KeepTime(float second);
    void Finish();
    int Frame() const { return grid.orbs.purplePostion < 0 ? 1 : 2; }
    int Figure() const { return grid.orbs.purplePostion < 0 ? 6 : 7; }
    int Multiplier(int cell) const;
    // The glow behind a cell whose scatter or orb has come to rest, the purple orb's of its own, until the wins close.
    void LightBacking(int cell, bool purple);
    // The orb of the largest multiplier stands over its neighbours while the orbs pay.
    void DrawInFront(int cell);
    void DrawInPlace();

    Ref<ReelSet> reels_;
    Ref<WinShow> lines_;
    Ref<AbyssHexer_PanelControl> panel_;
    Ref<AbyssHexer_AddRoulette> addSlot_;
    Ref<Slot_ArtWinController> celebration_;
    std::vector<std::pair<Ref<Node>, int>> inFront_;  // raised nodes and their places before
    std::vector<Ref<Image>> backings_;                // one behind each cell, in cell order
};

}  // namespace gh::abyss_hexer
