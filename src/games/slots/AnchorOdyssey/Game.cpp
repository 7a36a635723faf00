// AnchorOdyssey: a voyage on fifteen lines from the left. A wild doubles the line it completes, scatters pay
// anywhere from two, and three start the free game, whose wins are multiplied.
#include "games/history/GameHistory.h"
#include "games/slots/AnchorOdyssey/History.h"
#include "games/slots/AnchorOdyssey/Rules.h"
#include "games/slots/corsair_line/CorsairLineGame.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Offline.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/LineScores.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace anchor_odyssey {

GH_ENUM(AnchorOdyssey_Song, AO_NormalGameBGM, AO_FreeGameBGM, AO_megawin);
GH_ENUM(AnchorOdyssey_Sound, AO_reelstop, AO_reelstart, AO_reelroll, AO_symbol_normal, AO_symbol_scatter,
        AO_symbol_wild, AO_FreeGame_title, AO_FreeGame_settlement, AO_FreeGame_getfree);

// Win frames: green, magenta in the free game.
constexpr Color kBaseFrame = Rgb(0x00FF00);
constexpr Color kFreeFrame = Rgb(0xFF00FF);
// The reels stand closer together than on CorsairHoard's board, 192 to its 204 (the outer two 192.5 further out), and
// 30 below the middle of the room, their lines and line scores with them; the bet bar covers the frame's lower rim.
constexpr float kReelsWidth = 5 * 192.2f;
const std::vector<float> kReelColumns{-384.5f, -192, 0, 192, 384.5f};
constexpr float kReelsLower = -30;
// A winning line's number stands out beside the reels this much larger through the win show.
constexpr float kWinningLineMark = 1.35f;
// The most scatters that still hold a reel back.
constexpr int kMostForAnticipation = 5;
// The free game's box goes as the settlement's closing ends, when its frame has faded.
constexpr float kBoxAfterSettlement = 12;

// Symbols with an animation of their own; the card suits only light up.
bool IsAnimated(int symbol) {
    return (symbol >= Hook && symbol <= Telescop) || symbol == Wild || symbol == Scatter;
}

class AnchorOdyssey_QvGM : public CorsairLineGame {
public:
    AnchorOdyssey_QvGM() {
        using enum AnchorOdyssey_Sound;
        cues = {.normalSong = AnchorOdyssey_Song::AO_NormalGameBGM,
                .freeSong = AnchorOdyssey_Song::AO_FreeGameBGM,
                .reelStart = AO_reelstart,
                .reelStop = AO_reelstop,
                .anticipation = AO_reelroll,
                .win = AO_symbol_normal,
                .wildWin = AO_symbol_wild,
                .scatterWin = AO_symbol_scatter,
                .retrigger = AO_FreeGame_getfree,
                .settlement = AO_FreeGame_settlement};
        megaWinSong = AnchorOdyssey_Song::AO_megawin;
        rhythm = {.gap = 0.5f, .turboWait = 0.5f, .holdLead = 0.5f, .hold = 2};
        endDelay = 0;
        countsUp = true;
        times.countUpSlow = 0.5;
        freeSpinsNeedNoCredit = true;
        times.message = 6;
        times.afterMessage = 0;
        times.retrigger = 4;
        times.afterRetrigger = 3;
        songAgainAsSettlementCloses = true;
        boxHeldAfterSettlement = kBoxAfterSettlement;
        recountsAfterRetrigger = true;
    }

    void BuildScene(Node& scene) {
        BuildSlotScene(
            scene, *this,
            {.reels = {.grid = kGrid, .size = {kReelsWidth, 498}, .plainSymbols = Wild, .columnX = kReelColumns},
             .lines = kLines,
             .offset = {0, kReelsLower}});
        AddLineMarks(*reels, kLines);
        GameHistory::AddTo(scene, {.read = ReadRecord, .detailNamesNoRecord = true});
    }

    // Without the server: a room of its own, of 1 to 15 lines, and no reel or win sound.
    void OnCreate() override {
        CorsairLineGame::OnCreate();
        if (TsetStaticVar) {
            offline::UseTestRoom(static_cast<int>(std::ssize(kLines)));
            cues.reelStart = cues.reelStop = cues.win = cues.wildWin = cues.scatterWin = {};
        }
    }

    void OnStart() override {
        reels->spinSymbol = [](int reel) { return SpinSymbol(reel); };
        CorsairLineGame::OnStart();
        winShow->dims = false;
        winShow->highlight = [this](CellView& view, int, bool on) {
            view.Frame(on, freeGame.bonusTime ? kFreeFrame : kBaseFrame);
            view.Pulse(on && IsAnimated(view.Symbol()));
        };
    }

private:
    // Reels 1 and 3 blur all but the wild and the scatter, the others all but the diamond and the scatter.
    static int SpinSymbol(int reel) {
        if (reel % 2 == 1) {
            return Random::Range(Hook, Wild);
        }
        return (Random::Range(0, 11) + 11) % 12 + 1;
    }

    // Without auto play each free spin waits for a tap.
    bool SpinsByItself() const override { return false; }

    Outcome Evaluate(const Board& board) override { return 對獎規則試算(board, stake, Room().MagnificationForm); }

    // The game counts the scatters itself: three start the free game, or add to one that runs.
    bool WonFreeSpins() const override { return outcome.scatters.Count() >= kScattersForFreeGames; }

    // A reel after the first is held back when two scatters have landed before it.
    bool Anticipates(int reel) const override {
        return reel >= 1 && FollowsScatters(reel) && outcome.scatters.UpTo(reel) <= kMostForAnticipation;
    }

    // The win show closes with the next spin, the winning lines' numbers with it.
    void 關閉中獎動畫() override {
        MarkWinningLines(false);
        CorsairLineGame::關閉中獎動畫();
    }

    void MarkWinningLines(bool on) {
        Node& marks = reels->GetNode().Child("LineMarks");
        for (int index = 0; index < marks.ChildCount(); ++index) {
            marks.Child(index).SetScale(1);
        }
        for (const Win& win : on ? outcome.wins : std::vector<Win>()) {
            marks.Child(win.line - 1).SetScale(kWinningLineMark);
        }
    }

    // Lines and scatters, each with its own win, without the round's total over the reels; the winning lines'
    // numbers stand out.
    void ShowWins() override {
        MarkWinningLines(true);
        Cells tagged;
        ShowLinesWithOwnScores(*winShow, outcome.wins, tagged);
        if (outcome.scatters.isWin) {
            winShow->ShowCells(outcome.scatters.cells);
            ShowScoreOnOwnCell(*winShow, tagged, outcome.scatters.cells, outcome.scatters.amount);
        }
        PlayWinSounds();
    }

    // The line sound doesn't wait for the wild's.
    void PlayWinSounds() override {
        if (!outcome.wins.empty()) {
            GameAudio().PlaySound(cues.win);
        }
        if (std::ranges::any_of(outcome.wins, [](const Win& win) { return win.multiplier >= 2; })) {
            PlayOnce(cues.wildWin);
        }
        if (outcome.scatters.isWin) {
            GameAudio().PlaySound(cues.scatterWin);
        }
    }

    // Outside the free game every win is celebrated for its kind's time, small ones too, that of the round that opens
    // it included: the free game begins only after that round.
    Routine Celebrate() override {
        if (freeGame.bonusTime || IsFreeSpin()) {
            co_await CorsairLineGame::Celebrate();
            co_return;
        }
        EndStep();
        co_await CelebrateWin(GetWinCredit_OnlySlot());
    }

    // The round doesn't wait for the reels' animations.
    Routine HoldEnd() override { co_await StateSecondsOrSkip(0.1f); }

    // The normal music comes back with the settlement.
    Routine ShowSettlement() override {
        GameAudio().PlaySong(cues.normalSong);
        co_await CorsairLineGame::ShowSettlement();
    }
};

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::FreeGame(round, decode::kCounting);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

std::vector<HelpPage> Help() {
    const auto pays = [] { return PaysWithRoom(Room().MagnificationForm); };
    return {PayTablePage(pays, Tr("slot.help.line_and_scatter_pays")),
            FeaturesPage(
                {{{Wild}, Tr("slot.wild"), Tr("anchor.wild")}, {{Scatter}, Tr("slot.scatter"), Tr("anchor.scatter")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace anchor_odyssey

GameDescriptor DescribeAnchorOdyssey() {
    using namespace anchor_odyssey;
    return {.kinds = {GameKind::AnchorOdyssey},
            .buildScene = [](Node& scene) { AddGameManager<AnchorOdyssey_QvGM>(scene).BuildScene(scene); },
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<AnchorOdyssey_Song, AnchorOdyssey_Sound>(),
            .help = Help()};
}

}  // namespace gh
