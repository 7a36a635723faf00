#include "engine/draw/Screen.h"
#include "engine/motion/Particles.h"
#include "games/slots/StoneSage/History.h"
#include "games/slots/StoneSage/Manager.h"
#include "games/slots/StoneSage/ScaleWatcher.h"
#include "games/slots/StoneSage/Sounds.h"
#include "slot/kit/DailyOpening.h"
#include "slot/kit/InformationPage.h"
#include "slot/kit/SlotScene.h"

namespace gh::stone_sage {
namespace {

constexpr Vec2 kWindow{760, 560};
// Seconds.
constexpr float kLogoIn = 0.6f;
constexpr float kLogoHold = 2.4f;
constexpr float kLogoOut = 0.8f;
constexpr float kLogoStartScale = 4;

// In the left column, under the title; upright, over the reels beside the title, a little smaller.
constexpr Vec2 kIdleMonkeyAt{-kSideColumnX, -150};
constexpr Vec2 kIdleMonkeyUprightAt{-250, 430};
constexpr float kIdleMonkeyUprightScale = 0.8f;
constexpr Vec2 kIdleMonkeySize{170, 190};
// A screen taller than this many pixels, upright, has the idle monkey and its smoke grow with its height, up to twice
// their size, once the screen has been resized after the turn; the 3:4 and 10:16 screens keep their plain size.
constexpr float kTallScreen = 1366;
constexpr float kMostGrowth = 2;

// By the shape of the device's screen, not of the design area within it.
bool KeepsPlainUprightSize() {
    const Vec2 window = Screen::WindowSize();
    const float aspect = window.y > 0 ? window.x / window.y : 0;
    return (aspect >= 0.73f && aspect < 0.77f) || (aspect >= 0.62f && aspect < 0.63f);
}

Routine GrowWithTheHeight(StoneSage_QvGM& game) {
    const Vec2 size = Screen::WindowSize();
    co_await Until([size] { return Screen::WindowSize() != size; });
    const float height = Screen::WindowSize().y;
    if (game.idleSS && height > kTallScreen) {
        game.idleSS->SetScale(std::min(kIdleMonkeyUprightScale * height / kTallScreen, kMostGrowth));
        game.idleSmokeScale = std::min(height / kTallScreen, kMostGrowth);
    }
}

void PlaceIdleMonkey(StoneSage_QvGM& game) {
    auto growing = std::make_shared<RoutineHandle>();
    WatchOrientation(game.idleSS, [&game, growing](bool portrait) {
        Node& monkey = *game.idleSS;
        growing->Stop();
        monkey.position = portrait ? kIdleMonkeyUprightAt : kIdleMonkeyAt;
        monkey.SetScale(portrait ? kIdleMonkeyUprightScale : 1);
        game.idleSmokeScale = 1;
        if (portrait && !KeepsPlainUprightSize()) {
            *growing = game.StartRoutine(GrowWithTheHeight(game));
        }
    });
}

const OpeningKeys kOpeningKeys{.skip = "SgOpeningAnimSwitch", .player = "SgPlayerID", .date = "SgLastResetDate"};

// The monkey king's logo falls out of the clouds in a shower of gold, and he laughs.
Routine PlayOpening(DailyOpening& opening) {
    Node& film = AddNode(opening.screen, "Film").Stretch();
    AddShade(film, "OpeningSky", Rgb(0x140A24));
    AddNode(film, "OpeningGold", {0, 420})
        .Add<Particles>(ParticleStyle{.sprite = "Coin",
                                      .rate = 40,
                                      .loops = true,
                                      .life = {1.6f, 2.4f},
                                      .speed = {120, 260},
                                      .direction = {260, 280},
                                      .area = {1400, 40},
                                      .size = {26, 48},
                                      .spin = {-180, 180},
                                      .gravity = 200});
    Node& logo = AddImage(film, "OpeningLogo", "Logo", {0, 40}, {520, 460}).GetNode();
    logo.SetScale(kLogoStartScale);
    logo.alpha = 0;
    Tweens::Scale(logo, 1.f, kLogoIn).SetEase(Ease::OutBack);
    Tweens::Fade(logo, 1, kLogoIn);
    co_await Seconds(kLogoIn);
    GameAudio().PlaySound(StoneSage_Sound::SS_snd_symbol_laugh2);
    co_await Seconds(kLogoHold);
    opening.toggle->SetActive(false);
    Tweens::Fade(film, 0, kLogoOut);
    co_await Seconds(kLogoOut);
}

// The information pages stand half as large again upright as lying down, however often the screen turns.
class UprightPagesGrow : public Component {
public:
    static constexpr float kLying = 2.f / 3;
    static constexpr float kGrowth = 1.5f;

    explicit UprightPagesGrow(InformationPanelCtrl& panel) : panel_(panel) {}

    void OnLateFrame() override {
        const float scale = Screen::IsPortrait() ? kLying * kGrowth : kLying;
        for (const Ref<Node>& page : panel_.items) {
            if (page && page->scale.x != scale) page->SetScale(scale);
        }
    }

private:
    InformationPanelCtrl& panel_;
};

// Steal, respin and free games, a page each. Upright, the panel lays out its title and button anew, takes the upright
// backdrop, and its pages grow.
InformationPanelCtrl& AddInformation(Node& scene) {
    InformationPanelCtrl& panel = AddInformationPanel(
        scene, "Logo",
        {InformationPage("StealPage", {"Symbol14", "Symbol13", "Symbol14"}, Tr("ss.steal"), Tr("ss.help.steal")),
         InformationPage("RespinPage", {"Symbol15", "Symbol13"}, Tr("slot.respin"), Tr("ss.help.respin")),
         InformationPage("FreeGamePage", {"Symbol11", "Symbol11", "Symbol11"}, Tr("slot.free_spins"),
                         Tr("ss.help.scatter"))});
    WatchOrientation(panel, [&panel](bool portrait) {
        panel.HVS(portrait ? Orientation::Vertical : Orientation::Horizontal);
        panel.basePanel->SetSprite(portrait ? "Backdrop_V" : "Backdrop");
    });
    panel.GetNode().Add<UprightPagesGrow>(panel);
    panel.canvasObj->SetActive(!InformationPanelCtrl::IsSkipped());
    return panel;
}

// The records window of the line slots; the period, the dates and the page size stay as they were through a closing.
HistoryDescriptor Records() {
    HistoryDescriptor records = LineSlotRecords(ReadRecord);
    records.filtersResetOnOpen = false;
    // The list before a search is the last reply that came, one that came while the window was closed too.
    records.formerListIsTheLastReply = true;
    // A button beside the search puts the period and the page size back to their first choices; the dates follow
    // only a period that goes back to today.
    records.resetButton = true;
    records.resetDatesWithPeriodOnly = true;
    // The window's first opening during a round lists that round's record, till the round is over.
    records.firstOpeningListsRoundInPlay = true;
    // The detail's boards lie side by side, each under its title and marks, in a view that the player drags and that
    // stays where it is let go; the arrows put it on a board at once, from the board they last put it on, and a round
    // of one board has none. The table stays beside them.
    records.snapping = true;
    records.snapsAtOnce = true;
    records.snapBoardsAlone = true;
    records.snapBoardsTitled = true;
    records.snapLetGoStays = true;
    records.snapLoneStepArrowless = true;
    return records;
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<StoneSage_QvGM>(scene);
    Node& stage = BuildSlotScene(
        scene, game,
        {.reels = {.grid = heist::kGrid, .size = kWindow, .plainSymbols = GoldenCudgel, .opensAsItSpins = true},
         .lines = heist::kLines,
         .panel = {.extraBet = true, .extraBetInfo = Tr("ss.extra_bet")}});
    AddLineMarks(*game.reels, heist::kLines);
    game.respinCtrl = AddRespinPanel(stage, kWindow);
    game.idleSS = AddImage(stage, "IdleMonkey", "IdleMonkey", kIdleMonkeyAt, kIdleMonkeySize).GetNode();
    PlaceIdleMonkey(game);
    GameHistory::AddTo(scene, Records());
    game.information = AddInformation(scene);
    scene.Add<StoneSage_CanvasScaleWatcher>();
    scene.Add<StoneSage_MaterialMgr>();
    // A free game taken up again goes straight on once the pages are closed.
    if (!Round().FreeGameAction) {
        DailyOpening::AddTo(scene, kOpeningKeys, PlayOpening, game.information->canvasObj);
    }
}

}  // namespace gh::stone_sage
