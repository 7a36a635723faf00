// TarmacMonarchPlus: lorries and spare parts on a roadside at the edge of town. Nine paths pay from both ends, wilds
// multiply a line by their kind, and scatters chain from either side. The server turns day into night, and a round
// that pays twenty times the bet sets the road alight before the reels stop together.
#include "base/Numbers.h"
#include "core/Stores.h"
#include "engine/motion/Tween.h"
#include "games/history/BothWaysRecord.h"
#include "games/history/GameHistory.h"
#include "games/slots/TarmacMonarchPlus/Rules.h"
#include "games/slots/corsair_line/CorsairLineGame.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Offline.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/LineScores.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace tarmac_monarch_plus {

GH_ENUM(TarmacMonarchPlus_Song, TMPA_NormalGameBGM, TMPA_NightGameBGM, TMPA_megawin);
GH_ENUM(TarmacMonarchPlus_Sound, TMPA_bigwinfire, TMPA_daynightchange, TMPA_reelstop, TMPA_reelstart,
        TMPA_symbol_normal, TMPA_symbol_scatter, TMPA_symbol_wild, TMPA_symbol_wild_Dingding, TMPA_symbol_wild_OhYes2,
        TMPA_symbol_wild_Tires3);

// The win, in total bets, from which the road catches fire; the reels then stop together after the first wait.
constexpr double kFireRate = 20;
constexpr float kFireHold = 2.25f;
constexpr float kFireShow = 3.4f;
constexpr float kDusk = 1.5f;  // the change of light
// From the settlement's opening: the free game's frame fades as its closing is over, and the box goes a second later.
constexpr float kFrameAfterSettlement = 11;
constexpr float kBoxAfterSettlement = 12;
// The records list its rows 125 apart, and shows its mark over the top once it holds more than three of them.
constexpr float kHistoryRowHeight = 125;
constexpr int kRowsUnderTheTopMark = 3;
// The phases that the server sends in SCWild_X.
constexpr int kDay = 0;
constexpr int kNight = 1;
// The reels stand 192.5 apart.
constexpr Vec2 kReelWindow{5 * 192.5f, 498};
// A winning path's number beside the reels, against the others'.
constexpr float kWonNumber = 1.45f;

// The scenery behind the reels: the night that falls over the day, its street lights, and the fire, which burns over
// the free game's frame as well.
class Roadside : public Component {
public:
    static Roadside& AddTo(Node& scene) {
        Node& node = AddNode(scene, "Roadside");
        node.SetSiblingIndex(scene.Child("Backdrop").SiblingIndex() + 1);  // over the day, under the reels
        Roadside& roadside = node.Add<Roadside>();
        roadside.night_ = AddNode(node, "Night");
        AddBackdrop(roadside.night_, "NightBackdrop", "NightBackdrop");
        for (const Vec2 at : {Vec2(-610, -20), Vec2(-380, 330), Vec2(380, 330), Vec2(610, -20)}) {
            AddImage(roadside.night_, "StreetGlow", "StreetGlow", at, {200, 200}).additive = true;
        }
        roadside.night_->alpha = 0;
        roadside.night_->SetActive(false);

        // The fire burns over the free game's frame too.
        Node* frame = scene.FindChild("FreeBackdrop");
        roadside.fire_ = Hidden(AddNode(scene, "Fire"));
        roadside.fire_->SetSiblingIndex((frame != nullptr ? *frame : node).SiblingIndex() + 1);
        int flame = 0;
        for (const Vec2 at : {Vec2(-600, -130), Vec2(-520, -200), Vec2(520, -200), Vec2(600, -130)}) {
            Image& image = AddImage(roadside.fire_, fmt::format("Flame{}", flame), "Flame", at, {220, 330});
            image.additive = true;
            Clip flicker = Clip("Flicker", 0.5 + 0.07 * flame).Looping().Squash(0.1f, 2);
            image.GetNode().Add<Animator>(flicker.Pulse(0.06f, 3));
            ++flame;
        }
        return roadside;
    }

    // The light changes only when the phase does; true if it did. The scene opens by day.
    bool SetPhase(bool night) {
        if (night == isNight_) {
            return false;
        }
        isNight_ = night;
        fade_.Kill();
        night_->SetActive(true);
        fade_ = Tweens::Value(*this, night_->alpha, night ? 1 : 0, kDusk, [this](double alpha) {
                    night_->alpha = static_cast<float>(alpha);
                }).OnComplete([this, night] { night_->SetActive(night); });
        return true;
    }

    void Burn() {
        burning_.Stop();
        burning_ = StartRoutine(Fire());
    }

private:
    Routine Fire() {
        fire_->SetActive(true);
        co_await Tweens::Value(*this, 0, 1, 0.3, [this](double alpha) { fire_->alpha = static_cast<float>(alpha); });
        co_await Seconds(kFireShow - 0.9f);
        co_await Tweens::Value(*this, 1, 0, 0.6, [this](double alpha) { fire_->alpha = static_cast<float>(alpha); });
        fire_->SetActive(false);
    }

    Ref<Node> night_;
    Ref<Node> fire_;
    Tween fade_;
    RoutineHandle burning_;
    bool isNight_ = false;
};

class TarmacMonarchPlus_QvGM : public CorsairLineGame {
public:
    TarmacMonarchPlus_QvGM() {
        using enum TarmacMonarchPlus_Sound;
        cues = {.normalSong = TarmacMonarchPlus_Song::TMPA_NormalGameBGM,
                .reelStart = TMPA_reelstart,
                .reelStop = TMPA_reelstop,
                .win = TMPA_symbol_normal,
                .wildWin = TMPA_symbol_wild,
                .scatterWin = TMPA_symbol_scatter};
        megaWinSong = TarmacMonarchPlus_Song::TMPA_megawin;
        rhythm = {.gap = 0.15f, .turboWait = 0.01f};
        endDelay = 1.35f;
        freeSpinsNeedNoCredit = true;
        times.message = 6;
        times.afterMessage = 0;
        times.retrigger = 4;
        times.afterRetrigger = 3;
        // The box takes the added spins only as the wait after the "again" message is over.
        recountsAfterRetrigger = true;
        songAgainAsSettlementCloses = true;
        boxHeldAfterSettlement = kBoxAfterSettlement;
        frameAfterSettlement = kFrameAfterSettlement;
        winStaysUntilSpin = true;
    }

    void BuildScene(Node& scene);

    // Without the server: a room of its own of nine lines, seated, and neither the reels nor the wins sound.
    void OnCreate() override {
        CorsairLineGame::OnCreate();
        if (TsetStaticVar) {
            offline::UseTestRoom(kPaths);
            MainUser().InGameServer = Place::Seated;
            cues.reelStart = cues.reelStop = cues.win = cues.wildWin = cues.scatterWin = {};
        }
        Room().SetLineMinLimit(kPaths);
    }
    void OnStart() override {
        CorsairLineGame::OnStart();
        winShow->dims = false;
        // The free game's board writes its multiplier as a bare number, whatever it is, 1 as well.
        freeGamePanel->multiplierText = [](int multiplier) { return std::to_string(multiplier); };
    }

    // The night's own music may play on.
    bool CheckBGM() override {
        if (GameAudio().IsSpecialSongPlaying(TarmacMonarchPlus_Song::TMPA_NightGameBGM) ||
            GameAudio().IsSpecialSongPlaying(cues.normalSong)) {
            return false;
        }
        GameAudio().PlaySong(cues.normalSong);
        return true;
    }

    void ReelRoll() override {
        if (MainUser().TotalBet > 0 && MainUser().GameWinCredit() / MainUser().TotalBet >= kFireRate) {
            GameAudio().PlaySound(TarmacMonarchPlus_Sound::TMPA_bigwinfire);
            roadside_->Burn();
            bigwin_ = true;
        }
        const int phase = Round().SCWild_X;
        if ((phase == kDay || phase == kNight) && roadside_->SetPhase(phase == kNight)) {
            GameAudio().PlaySong(phase == kNight ? TarmacMonarchPlus_Song::TMPA_NightGameBGM : cues.normalSong);
            GameAudio().PlaySound(TarmacMonarchPlus_Sound::TMPA_daynightchange);
        }
        CorsairLineGame::ReelRoll();
    }

    // Closing the wins gives every cell its own picture back, and takes the line numbers away.
    void 關閉中獎動畫() override {
        CorsairLineGame::關閉中獎動畫();
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            CellView& view = reels->Cell(cell);
            view.icon->SetSprite(SymbolSprite(view.Symbol()));
        }
        ShowLineNumbers(false);
    }

    // While the road burns a tap doesn't stop the reels.
    void QuickResult() override {
        if (!bigwin_) {
            CorsairLineGame::QuickResult();
        }
    }

private:
    // Without auto play each free spin waits for a tap.
    bool SpinsByItself() const override { return false; }
    bool CelebratesEachFreeSpin() const override { return true; }

    Outcome Evaluate(const Board& board) override { return 對獎規則試算(board, stake).outcome; }

    // A reel lands with its stop sound alone; its scatters don't stir until the wins show.
    void OnReelLanded(int) override { PlayOnce(cues.reelStop); }

    Routine ReelStop() override {
        if (!bigwin_) {
            co_await CorsairLineGame::ReelStop();
            co_return;
        }
        co_await Seconds(kFireHold);
        reels->StopAll();
        bigwin_ = false;
        ReelEndSetAnim(endDelay);
    }

    // The line numbers stand beside the reels only while lines' wins show, each winning path's own number larger.
    void ShowLineNumbers(bool on) {
        numbersUp_ = on;
        for (int path = 1; path <= kPaths; ++path) {
            const bool won =
                on && std::ranges::any_of(outcome.wins, [path](const Win& win) { return PathOf(win.line) == path; });
            reels->GetNode().Child("LineMarks").Child(path - 1).SetScale(won ? kWonNumber : 1);
        }
    }

    // Every line with its own win, and a five of a kind once, on its line from the left; with any win every symbol on
    // the reels turns to gold.
    void ShowWins() override {
        ShowLineNumbers(!outcome.wins.empty());
        Cells tagged;
        for (const Win& win : outcome.wins) {
            winShow->ShowWin(win);
            if (!IsFive(win)) {
                ShowScoreOnOwnCell(*winShow, tagged, win.cells, win.amount);
            } else if (win.line <= kPaths) {
                ShowScoreOnOwnCell(*winShow, tagged, win.cells, 2 * win.amount);
            }
        }
        if (outcome.scatters.isWin) {
            winShow->ShowCells(outcome.scatters.cells);
            ShowScoreOnOwnCell(*winShow, tagged, outcome.scatters.cells, outcome.scatters.amount);
        }
        if (outcome.Total() > 0) {
            for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
                CellView& view = reels->Cell(cell);
                view.icon->SetSprite(TryFindSprite(fmt::format("Gold{}", view.Symbol())));
            }
        }
        winShow->ShowAmount(LocalTotalWin);
        PlayWinSounds();
    }

    void PlayWinSounds() override {
        using enum TarmacMonarchPlus_Sound;
        if (TsetStaticVar) {
            return;
        }
        if (std::ranges::any_of(outcome.wins, [](const Win& win) { return win.multiplier >= 2; })) {
            StartRoutine(WildVoice());
        }
        if (!outcome.wins.empty() && !GameAudio().IsSoundPlaying(TMPA_symbol_wild)) {
            GameAudio().PlaySound(cues.win);
        }
        if (outcome.scatters.isWin) {
            GameAudio().PlaySound(cues.scatterWin);
        }
    }

    // A bell, a cheer, the wild's own sound and the squeal of tyres.
    Routine WildVoice() {
        using enum TarmacMonarchPlus_Sound;
        GameAudio().PlaySound(TMPA_symbol_wild_Dingding);
        co_await Seconds(0.5f);
        GameAudio().PlaySound(TMPA_symbol_wild_OhYes2);
        co_await Seconds(0.5f);
        GameAudio().PlaySound(TMPA_symbol_wild);
        co_await Seconds(1);
        GameAudio().PlaySound(TMPA_symbol_wild_Tires3);
    }

    // The day's music comes back with the settlement, night or not.
    Routine ShowSettlement() override {
        GameAudio().PlaySong(cues.normalSong);
        co_await CorsairLineGame::ShowSettlement();
    }

    Ref<Roadside> roadside_;
    bool bigwin_ = false;     // this round set the road alight
    bool numbersUp_ = false;  // the line numbers stand beside the reels
};

void TarmacMonarchPlus_QvGM::BuildScene(Node& scene) {
    BuildSlotScene(scene, *this,
                   {.reels = {.grid = kGrid, .size = kReelWindow, .plainSymbols = Scatter}, .lines = kLines});
    roadside_ = Roadside::AddTo(scene);
    // Reels 1 and 3 blur every symbol but Wildx3 and Wildx4; the others no scatter either.
    reels->spinSymbol = [this](int reel) { return 隨機_針對海豚(reels->CellsOf(reel).front()); };
    AddLineMarks(*reels, {kLines.begin(), kLines.begin() + kPaths}, [this](int) { return numbersUp_; });
    GameHistory::AddTo(scene, {.read =
                                   [](const HistoryRow& row) {
                                       return ReadBothWaysRecord(row, {.grid = kGrid,
                                                                       .lines = kLines,
                                                                       .awardOf = AwardOf,
                                                                       .wild = Wild,
                                                                       .scatter = Scatter,
                                                                       .wildFactor = true,
                                                                       .exchangeOrder = true,
                                                                       .chainFactor = true,
                                                                       .sideArrows = false,
                                                                       .leavesOutShortLinesWhenJoined = true});
                                   },
                               .marksTheEndReached = true,
                               .marksStayTillTheMiddle = true,
                               .goldWins = false,
                               .busyWaitsOutTheClock = true,
                               .busyThroughClosing = true,
                               .holdsFirstOfEveryPage = true,
                               .clockThroughClosing = true,
                               .closeResetsPage = true,
                               .filtersResetOnOpen = true,
                               .detailNamesNoRecord = true,
                               .rowHeight = kHistoryRowHeight,
                               .pageSizeAtTheReply = true,
                               .marksAfterAFormerList = true,
                               .formerListIsTheLastReply = true,
                               .turnsAtTheDrawnSize = true,
                               .turnsOnFromAnEmptyPage = true,
                               .topMarkOverRows = kRowsUnderTheTopMark,
                               // The window is made as it first opens: opened so during a round, it lists that
                               // round's record.
                               .firstOpeningListsRoundInPlay = true});
}

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::FreeGame(round, decode::kCounting);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    Round().SCWild_X = round.gameInfo->BankerPlayer;
    decode::SentCells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_and_scatter_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("tarmac.wild")},
                          {{Wildx3, Wildx4}, Tr("tarmac.wilds"), Tr("tarmac.wilds_text")},
                          {{Scatter}, Tr("slot.scatter"), Tr("tarmac.scatter")}}),
            LinesPage(kGrid, {kLines.begin(), kLines.begin() + kPaths}, Tr("slot.help.both_ways_note")),
            RulesPage(Tr("tarmac.road"), {Tr("tarmac.night"), Tr("tarmac.fire")})};
}

}  // namespace tarmac_monarch_plus

GameDescriptor DescribeTarmacMonarchPlus() {
    using namespace tarmac_monarch_plus;
    return {.kinds = {GameKind::TarmacMonarchPlus},
            .buildScene = [](Node& scene) { AddGameManager<TarmacMonarchPlus_QvGM>(scene).BuildScene(scene); },
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<TarmacMonarchPlus_Song, TarmacMonarchPlus_Sound>(),
            .help = Help()};
}

}  // namespace gh
