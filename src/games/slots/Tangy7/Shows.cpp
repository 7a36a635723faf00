/*
 * Builds and plays the visual side of a Tangy7 round. The panel owns the pot pills, the win box,
 * the free-game counter and a numbered row of hidden banners, which Play captions and starts. The
 * art control draws over the reels from the shared round data: Appear handles landings,
 * AwardAnimation shows the wins, pots and scatters in turn, and Finish ends that show. IIingo
 * restores the cells and BBingo dims them, and both bring landed scatters back through scatterUp_.
 * The flags bingoAnimPlay and AwardEnd are raised while a show or a hold is running.
 */
#include "games/slots/Tangy7/Shows.h"

#include "core/Stores.h"
#include "core/text/Phrase.h"
#include "core/ui/Look.h"
#include "engine/draw/Canvas.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/slots/ring/RingViews.h"
#include "slot/RoundChecks.h"
#include "slot/celebration/Slot_ArtWinController.h"
#include "slot/kit/SlotScene.h"

namespace gh::tangy7 {
namespace {

using enum Tangy7_Sound;

constexpr Vec2 kBannerSize{560, 130};
// The free-games-win ribbon is taller than the opening's, so that its words rise and its amount stands on it under
// them, clear of its lower edge.
constexpr Vec2 kFreeWinBannerSize{560, 190};
// A share of the ribbon's height: 0.24 * 190 puts the words about 46 above the middle, while the
// amount sits 10 below it.
constexpr float kFreeWinCaptionRise = 0.24f;
constexpr float kFreeScoreBelow = 10;  // from the ribbon's middle to that of its amount
constexpr Vec2 kPotSize{150, 40};
constexpr float kPotStep = 46;
constexpr float kPotTop = 96;
constexpr Color kPotGlow = Rgb(0xFF5A3C);
constexpr const char* kFocus = "focus";

// Stacks the pots upwards from the smallest: pot 4 stands at y = 96 and pot 0 at 96 - 4 * 46 =
// -88. The pills and their glows both take their place from here, which keeps them aligned.
Vec2 PotPlace(int pot) {
    return {-kSideColumnX, kPotTop - (kPots - 1 - pot) * kPotStep};
}

// The index is the pot's distance from MINI, 0 to 4, and is not checked.
const char* PotKey(int pot) {
    static constexpr const char* kKeys[] = {"t7.mini", "t7.small", "t7.medium", "t7.big", "t7.grand"};
    return kKeys[pot];
}

// An empty sprite means a slot with no picture. Letters of 0 mark a slot that shows art without
// words.
struct SlotLook {
    const char* sprite;
    Vec2 at;
    Vec2 size;
    float letters = 48;
    float captionRise = 0.1f;  // of the height, from the middle
};

SlotLook LookOf(int slot) {
    // Slots 4 to 8 are the pots' glows and 9 to 13 their banners, both in pot order. Pot() reaches
    // them as 4 + index and 9 + index, so the two ranges must move together with it.
    if (slot >= 4 && slot <= 8) {
        return {"PotGlow", PotPlace(slot - 4), kPotSize + Vec2(24, 20), 0};
    }
    if (slot >= 9 && slot <= 13) {
        return {"PotBanner", {0, 30}, {520, 200}, 54};
    }
    switch (slot) {
        case 2: return {"FreeBanner", {0, 60}, kFreeWinBannerSize, 46, kFreeWinCaptionRise};
        case 3: return {"FreeBanner", {}, kBannerSize, 52};
        case 14: return {"RespinBanner", {0, 230}, {360, 84}, 40};
        case kFreeEndBurstSlot: return {"Burst", {}, {520, 520}, 0};
        case 16: return {"RespinBanner", {0, 230}, {360, 84}, 40};
        case 17: return {"Spark", {0, 230}, {420, 140}, 0};
        default: return {"", {}, {}, 0};
    }
}

// A slot's "hit": the respins' award banner plays it over and over while it stands, the free games' closing burst
// flares and is spent, and every other pops in and stays.
Clip HitOf(int slot) {
    if (slot == kRespinAwardSlot) {
        return Clip("hit", 1.4).Looping().Pulse(0.05f);
    }
    if (slot == kFreeEndBurstSlot) {
        return Clip("hit", 1.2).During(0, 0.45).Pop().During(0.45, 1.2).FadeOut();
    }
    return Clip("hit", 0.45).Pop();
}

// Depends on the animation's name as well as the slot. For slot 3, "hit_0" is the opening for a
// total other than 5, 7 or 10 and shows the title without a number. The number otherwise comes
// from the round as it stands when Play is called.
Phrase CaptionOf(int slot, const std::string& animation) {
    if (slot >= 9 && slot <= 13) {
        return Tr(PotKey(slot - 9));
    }
    switch (slot) {
        case 2: return Tr("t7.free_total");
        case 3: return animation == "hit_0" ? Tr("t7.free_game") : Tr("t7.free_games", Round().FreeGameRoundTotal);
        case 14: return Tr("t7.respin");
        case 16: return Tr(animation == "bonus" ? "t7.free_respin" : "t7.respin");
        default: return {};
    }
}

Image& MarkOf(CellView& front) {
    // The mark's image is made on the first call for a cell and found by name afterwards, so
    // callers may ask for it freely without piling up nodes.
    if (Node* mark = front.face->FindChild("Mark")) {
        return mark->Get<Image>();
    }
    Image& image = AddImage(*front.face, "Mark", "");
    image.preserveAspect = true;
    // A pot mark flashes on its own as the award that carries it is shown.
    image.GetNode().Add<Animator>().Add(Clip("Rest", 1)).Add(Clip(kFocus, 0.5).Pulse(0.3f)).Then(kFocus, "Rest");
    return image;
}

}  // namespace

// Matches the totals that FreeSpinsFor gives for 3, 4 and 5 scatters. The result picks one of the
// clips "hit_0" to "hit_3" that Build adds, so a new variant needs a clip there too.
int FreeStartVariant(int total) {
    switch (total) {
        case 5: return 1;
        case 7: return 2;
        case 10: return 3;
        default: return 0;
    }
}

// --- Panel ---

Tangy7_PanelControl& Tangy7_PanelControl::AddTo(Node& stage, Vec2 window) {
    auto& panel = AddNode(stage, "Tangy7Panel").Add<Tangy7_PanelControl>();
    // Building before returning means that callers never see a panel whose labels and slots are
    // still unset.
    panel.Build(stage, window);
    return panel;
}

void Tangy7_PanelControl::Build(Node& stage, Vec2 window) {
    Node& pots = AddNode(stage, "Pots");
    look::AddLabel(pots, "PotsCaption", Tr("t7.pots"), PotPlace(kPots - 1) + Vec2(0, kPotStep * 0.9f), {170, 28},
                   look::kTitle.Sized(22));
    for (int pot = 0; pot < kPots; ++pot) {
        pot_Text.emplace_back(look::AddJackpotPill(pots, fmt::format("Pot{}", pot), Tr(PotKey(pot)),
                                                   pot == kPots - 1 ? look::Tone::Red : look::Tone::Purple,
                                                   PotPlace(pot), kPotSize));
    }
    Node& slots = AddNode(stage, "Slots");
    // Every slot gets a node and a caption, even one without a look, because GOskeletons and
    // captions_ are indexed by slot number. Skipping one would shift all those after it.
    for (int slot = 0; slot < kSlots; ++slot) {
        const SlotLook look = LookOf(slot);
        Node& node = Hidden(AddNode(slots, fmt::format("Slot{}", slot), look.at, look.size));
        if (*look.sprite != 0) {
            Image& picture = AddImage(node, "Picture", look.sprite, {}, look.size);
            // The glows, the burst and the spark add their light to what lies behind them, while
            // the banners cover it.
            picture.additive = slot == kFreeEndBurstSlot || slot == 17 || (slot >= 4 && slot <= 8);
            if (slot >= 4 && slot <= 8) {
                picture.GetNode().color = kPotGlow;
            }
        }
        // Slots with letters of 0 get size 40 here, though CaptionOf leaves their text empty.
        captions_.emplace_back(AddText(node, "Caption", "", {0, look.size.y * look.captionRise},
                                       look.size - Vec2(60, 30),
                                       look::kTitle.Sized(look.letters > 0 ? look.letters : 40)));
        node.Add<Animator>()
            .Add(HitOf(slot))
            .Add(Clip("loop", 1.4).Looping().Pulse(0.05f))
            .Add(Clip("in", 0.4).Slide({0, 120}, {}).FadeIn());
        if (slot == kFreeStartSlot) {
            // The free games' opening: one for each of the usual totals, and one for any other.
            for (int variant = 0; variant <= 3; ++variant) {
                node.Get<Animator>().Add(Clip(fmt::format("hit_{}", variant), 0.45).Pop());
            }
        }
        GOskeletons.emplace_back(node);
    }
    // Runs after the slot loop because it needs the banner nodes to exist. payOut[0] belongs to
    // slot 9, the MINI banner, and so on up to GRAND.
    for (int slot = 9; slot <= 13; ++slot) {
        payOut.emplace_back(AddText(*GOskeletons[slot], "PayOut", "", {0, -48}, {420, 64}, look::kGoldValue.Sized(50)));
    }
    FreeScore = AddText(*GOskeletons[2], "FreeScore", "", {0, -kFreeScoreBelow}, {420, 64}, look::kGoldValue.Sized(52));

    Win = ring::AddWinBox(stage, window, win_Text);
    free = ring::AddFreeCounter(stage, {kSideColumnX, 130}, Tr("t7.free_game"), free_Text);
}

// The caption is set even when the slot is being hidden, but the animator is touched only when it
// is shown.
void Tangy7_PanelControl::Play(int slot, const std::string& animation, bool loop, bool shown) {
    Node& node = *GOskeletons.at(slot);
    SetPhrase(*captions_.at(slot), CaptionOf(slot, animation));
    node.SetActive(shown);
    if (shown) {
        Animator& animator = node.Get<Animator>();
        // A name without a clip falls back to "loop" or "hit". That is how slot 16 can be played
        // as "bonus": the name changes its caption, while the movement is one of the common clips.
        animator.Play(animator.HasState(animation) ? animation : loop ? "loop" : "hit", 0);
    }
}

// The backdrop and the frame change together, at once.
void Tangy7_PanelControl::FreeLook(bool on) {
    ring::FadeLook(frame, "FreeReelFrame", freeScenery, on, 0);
}

// Each pot pays its multiple of the current total bet.
void Tangy7_PanelControl::OnFixedStep() {
    // Text is written afresh at each step, so the pills follow a change of bet without being told.
    // With a total bet of 2, a multiple of 10 shows as 20. A pot the round gives no multiple for
    // shows a dash.
    const std::vector<int>& pots = Round().LineMagnificationForm;
    for (int pot = 0; pot < std::ssize(pot_Text); ++pot) {
        pot_Text[pot]->SetText(pot < std::ssize(pots) ? ScoreText(MainUser().TotalBet * pots[pot]) : "-");
    }
}

// --- Art ---

Tangy7_BingoArtControl& Tangy7_BingoArtControl::AddTo(Node& parent, ReelSet& reels, WinShow& lines,
                                                      Tangy7_PanelControl& panel, Slot_ArtWinController& celebration,
                                                      Tangy7_MusicMessage& music) {
    // The other methods use these links without testing them, so all must be set before any show
    // starts.
    auto& art = AddNode(parent, "BingoArt").Add<Tangy7_BingoArtControl>();
    art.reels_ = reels;
    art.lines_ = lines;
    art.panel_ = panel;
    art.celebration_ = celebration;
    art.music_ = &music;
    return art;
}

// A fruit mark or a scatter shows under a red 7; a pot or a wild multiplier under a red 7 or a fruit.
void Tangy7_BingoArtControl::PaintFront(CellView& front, int symbol, int mark) {
    // Any symbol other than a red 7 leaves the front empty here, so the reel's own art is seen.
    // Callers that want the symbol in front must call Show again afterwards.
    front.Show(symbol == Red7 ? Red7 : 0);
    Image& image = MarkOf(front);
    const bool carrier = IsFruit(symbol) || symbol == Red7;
    const Vec2 cell = front.GetNode().size;
    // The first matching case wins and a cell has one mark. A fruit mark on a plain fruit matches
    // none of them and is hidden.
    if (symbol == Red7 && (IsFruit(mark) || mark == Scatter)) {
        image.SetSprite(fmt::format("Symbol{}", mark));
        image.GetNode().size = cell * 0.42f;
        image.GetNode().position = cell * Vec2(0.26f, -0.26f);
    } else if (carrier && IsPot(mark)) {
        image.SetSprite(fmt::format("Symbol{}", mark));
        image.GetNode().size = cell * Vec2(0.9f, 0.36f);
        image.GetNode().position = {0, -cell.y * 0.3f};
    } else if (carrier && IsWild(mark)) {
        image.SetSprite(fmt::format("WildMark{}", mark));
        image.GetNode().size = cell * 0.46f;
        image.GetNode().position = cell * Vec2(0.26f, 0.26f);
    } else {
        // The image is kept and only switched off, ready for the next mark on this cell.
        image.SetActive(false);
        return;
    }
    image.SetActive(true);
}

void Tangy7_BingoArtControl::Appear(int cell) {
    CellView& front = reels_->FrontCell(cell);
    // With a first page in the round, the symbol is the one the reels hold now; otherwise it comes
    // from round.symbols.
    const int symbol = !round.page.empty() ? reels_->mResult.at(cell) : round.symbols.at(cell);
    // A scatter's art that is up already stays as it is through the respins' landings, while the cell holds it.
    if (scatterUp_.at(cell) && symbol == Scatter) {
        KeepScatter(cell);
        return;
    }
    // The cell holds no kept scatter any more. Left true, the flag would make KeepScatter draw a
    // scatter over whatever landed here.
    scatterUp_.at(cell) = false;
    if (symbol == Scatter) {
        scatterUp_.at(cell) = true;
        front.Show(Scatter);
        front.Land();
    } else if (symbol == Red7) {
        redFront_.at(cell) = true;
        front.Land();
        if (round.respin) {
            constexpr double kStackedLoop = 1.5;
            constexpr double kLoop = 1.167;
            front.Frame(true, round.bonusTime ? look::kGold : kPotGlow);
            // Red 7s on the first reel have their own sound and a longer wait before looping, 1.5
            // seconds against 1.167.
            const bool first = kGrid.ReelOf(cell) == 0;
            if (first) {
                if (checkBgm) {
                    checkBgm();
                }
                music_->EffectMusic(snd_high_stack);
            }
            StartRoutine(LoopRed7(cell, first ? kStackedLoop : kLoop));
        }
    }
}

// A red 7 of the respins loops once its landing has played; the end of the awards' show cancels a loop still to come.
Routine Tangy7_BingoArtControl::LoopRed7(int cell, double after) {
    co_await Seconds(after);
    reels_->FrontCell(cell).Pulse(true);
}

// Red 7s and scatters loop their idle art, in the place of any award art they had.
void Tangy7_BingoArtControl::Still() {
    for (int cell = 0; cell < kCells; ++cell) {
        if (round.symbols.at(cell) == Red7 || round.symbols.at(cell) == Scatter) {
            CellView& front = reels_->FrontCell(cell);
            front.Frame(false);
            front.Pulse(true);
        }
    }
}

// The red 7s that mark a fruit flash, and every cell of that fruit turns into a red 7.
void Tangy7_BingoArtControl::ChangeToRed7() {
    bingoAnimPlay = true;
    for (int cell : round.change.red7_Position) {
        reels_->FrontCell(cell).Land();
        redFront_.at(cell) = true;
    }
    for (int cell : round.change.change_Position) {
        redFront_.at(cell) = true;
        // The reel's cell and the art in front of it flip together, so the red 7 is still there
        // when the front is cleared.
        reels_->Cell(cell).FlipTo(Red7);
        CellView& front = reels_->FrontCell(cell);
        front.FlipTo(Red7);
        front.Frame(true, kPotGlow);
    }
    music_->EffectMusic(snd_change_high);
    bingoAnimPlay = false;
}

void Tangy7_BingoArtControl::AwardAnimationStart() {
    // Raised before the routine starts, so a caller that looks at the flag straight after this
    // call already finds it set. Finish lowers it.
    bingoAnimPlay = true;
    StartRoutine(AwardAnimation());
}

void Tangy7_BingoArtControl::RespinAwards(bool run) {
    panel_->Play(kRespinAwardSlot, "hit", true, run);
}

Routine Tangy7_BingoArtControl::AwardAnimation() {
    if (!round.awards.empty()) {
        // The order matters: IIingo lifts the dimming and clears the old lines, then BBingo dims
        // every cell again. The other way round, the losing cells would stay bright.
        IIingo();
        BBingo();
        panel_->win_Text->SetText(ScoreText(MainUser().GameWinCredit()));
        panel_->Win->SetActive(true);
        music_->EffectMusic(snd_payout_1);
        // An award without pots waits for nothing, so such awards light up in the same step. Cells
        // are not dimmed between awards and stay lit together.
        for (const SymbolAward& award : round.awards) {
            lines_->ShowCells(award.cells);
            for (int cell : award.cells) {
                redFront_.at(cell) = true;
                CellView& front = reels_->FrontCell(cell);
                front.Show(round.symbols.at(cell));
                PaintFront(front, round.symbols.at(cell), round.marks.at(cell));
                // PaintFront has just replaced the front with a red 7 or nothing, so the winning
                // symbol is put back over it.
                front.Show(round.symbols.at(cell));
                front.Frame(true);
                front.Pulse(true);
            }
            // Wild multipliers, landed or carried, are brought to the front of the drawing order.
            if (!award.marked.empty()) {
                for (int cell : award.cells) {
                    if (round.symbols.at(cell) >= Wildx2 && round.symbols.at(cell) <= Wildx4) Raise(cell, true);
                }
                for (int cell : award.marked) {
                    if (IsWild(round.marks.at(cell))) Raise(cell, true);
                }
            }
            if (!award.pots.empty()) {
                for (int cell : award.pots) {
                    MarkOf(reels_->FrontCell(cell)).GetNode().Get<Animator>().Play(kFocus);
                }
                music_->EffectMusic(snd_multipot_hit01);
            }
            // Pots follow one another, each waiting for the last to end: two in one round take 7 +
            // 6 = 13 seconds.
            for (int cell : award.pots) {
                co_await Pot(cell, round.marks.at(cell));
            }
        }
    }
    // Scatters are shown only outside the bonus, after two seconds for any wins. The cells are
    // then reset, so the scatters stand out alone.
    if (std::ssize(round.scatters) >= kFewestScatters && !round.bonusTime) {
        if (!round.awards.empty()) {
            co_await Seconds(2);
        }
        IIingo();
        BBingo();
        panel_->Win->SetActive(false);
        music_->EffectMusic(snd_scatter_hit);
        for (int cell : round.scatters) {
            CellView& front = reels_->FrontCell(cell);
            front.Show(Scatter);
            front.Frame(true, look::kGold);
            front.Land();
        }
    }
    if (round.respin || round.bonusTime) {
        co_await Seconds(1.5);
    }
    // Comes last, since Finish stops every routine of this object, red 7 loops still waiting to
    // start included.
    Finish();
}

// A pot that a winning symbol carries: its banner with its payout, six seconds, a second more for the first.
Routine Tangy7_BingoArtControl::Pot(int cell, int pot) {
    // The mark becomes 0 for MINI up to 4 for GRAND, and that one index picks the glow, the
    // banner, the payout text and the voice.
    const int index = pot - MINI;
    RespinAwards(false);
    // std::exchange sets Multiple and hands back its old value, so the payout sound is cut and the
    // extra second spent only when it was false.
    if (!std::exchange(Multiple, true)) {
        GameAudio().StopSound(snd_payout_1);
        co_await Seconds(1);
    }
    Raise(cell, true);
    reels_->FrontCell(cell).Land();
    panel_->Play(4 + index, "hit", true);
    music_->EffectMusic(snd_multipot_hit02, false);
    co_await Seconds(0.5);
    music_->EffectMusic(snd_multipot_hit01, false);
    co_await Seconds(1.5);
    panel_->Win->SetActive(false);
    const std::vector<int>& multipliers = Round().LineMagnificationForm;
    // The same product that the pill shows, total bet times the pot's multiple, but a missing
    // multiple gives 0 here instead of a dash.
    panel_->payOut.at(index)->SetText(
        ScoreText(MainUser().TotalBet * (index < std::ssize(multipliers) ? multipliers[index] : 0)));
    panel_->Play(9 + index, "hit");
    // Listed in the order of the enum from MINI to GRAND, as the index requires.
    static constexpr Tangy7_Sound kVoices[] = {NMini, NSmall, NMedium, NUltra, NGrand};
    music_->EffectMusic(kVoices[index], false);
    co_await Seconds(1);
    Raise(cell, false);
    reels_->FrontCell(cell).Pulse(true);
    co_await Seconds(3);
}

// Over, or back in line with, the other cells' art.
void Tangy7_BingoArtControl::Raise(int cell, bool on) {
    Node& front = reels_->FrontCell(cell).GetNode();
    int above = 1;
    // Starts at the parent, so the cell's own canvas is not counted and raising twice does not
    // climb twice. The nearest ancestor that sets its own order decides: under one of order 3, the
    // cell draws at 4. With none, it draws at 1.
    for (const Node* node = front.Parent(); node != nullptr; node = node->Parent()) {
        if (const Canvas* canvas = node->Find<Canvas>(); canvas != nullptr && canvas->overrideSorting) {
            above = canvas->order + 1;
            break;
        }
    }
    Canvas& canvas = front.GetOrAdd<Canvas>();
    canvas.overrideSorting = on;
    canvas.order = above;
}

void Tangy7_BingoArtControl::ResetSlotInformationB() {
    for (int cell = 0; cell < kCells; ++cell) {
        // Raise adds a canvas where there is none, so cells that were never raised are passed
        // over.
        if (Raised(cell)) {
            Raise(cell, false);
        }
    }
}

bool Tangy7_BingoArtControl::Raised(int cell) const {
    const Canvas* canvas = reels_->FrontCell(cell).GetNode().Find<Canvas>();
    // Having a canvas is not enough: a lowered cell keeps its canvas with overrideSorting off.
    return canvas != nullptr && canvas->overrideSorting;
}

void Tangy7_BingoArtControl::Finish() {
    // Cleared by hand because StopAllRoutines also stops the timer of CelebrateAnimation_Start,
    // which would otherwise have lowered it.
    AwardEnd = false;
    bingoAnimPlay = false;
    StopAllRoutines();
}

RoutineHandle Tangy7_BingoArtControl::FreeGameStart() {
    bingoAnimPlay = true;
    // The waits add up to 1 + 4.5 + 3.167 = 8.667 seconds, after which the flag drops. The
    // returned handle stands for this routine.
    return StartRoutine([this]() -> Routine {
        panel_->Play(kFreeStartSlot, fmt::format("hit_{}", FreeStartVariant(Round().FreeGameRoundTotal)));
        if (checkBgm) {
            checkBgm();
        }
        co_await Seconds(1);
        music_->EffectMusic(snd_bonus_opening_1);
        co_await Seconds(4.5);
        music_->EffectMusic(snd_multipot_hit_2);
        co_await Seconds(3.167);
        bingoAnimPlay = false;
    });
}

RoutineHandle Tangy7_BingoArtControl::FreeGameEnd() {
    bingoAnimPlay = true;
    // The total's ribbon and the burst start together, and the flag drops after 2.367 seconds.
    return StartRoutine([this]() -> Routine {
        music_->EffectMusic(snd_bonus_ending_1);
        panel_->Play(2, "hit");
        panel_->Play(kFreeEndBurstSlot, "hit");
        co_await Seconds(2.367);
        bingoAnimPlay = false;
    });
}

void Tangy7_BingoArtControl::CelebrateAnimation_Start(int rank, float second, double winScore) {
    AwardEnd = true;
    // Ranks are one above their WinKind, so rank 6 plays kind 5. Rank 2 has its own branch for
    // when it lies below kFirstCelebratedType, and then the win box stays up.
    if (rank >= kFirstCelebratedType && rank <= 6) {
        panel_->Win->SetActive(false);
        celebration_->PlayAward(static_cast<WinKind>(rank - 1), winScore, false);
    } else if (rank == 2) {
        celebration_->PlayAward(WinKind::YouWin_Silver, winScore, false);
    }
    // The hold runs for any rank, even one that plays no celebration.
    StartRoutine([this, second]() -> Routine {
        co_await Seconds(second);
        AwardEnd = false;
    });
    // The clamp keeps the logged kind within 0 to 5 when the rank is 0 or above 6.
    LogDebug("{}  強制停秒: {}", EnumName(static_cast<WinKind>(std::clamp(rank - 1, 0, 5))), second);
}

void Tangy7_BingoArtControl::BBingo() {
    redFront_ = {};
    for (int cell = 0; cell < kCells; ++cell) {
        reels_->Cell(cell).Dim(true, kHalfStrength);
        CellView& front = reels_->FrontCell(cell);
        front.Calm();
        front.Show(0);
        MarkOf(front).SetActive(false);
        // Last for each cell, because Show(0) has just removed the scatter's art that this brings
        // back.
        KeepScatter(cell);
    }
}

// Every cell back to the reels' own look.
void Tangy7_BingoArtControl::IIingo() {
    redFront_ = {};
    for (int cell = 0; cell < kCells; ++cell) {
        CellView& front = reels_->FrontCell(cell);
        front.Calm();
        reels_->Cell(cell).Dim(false);
        // Without round data for the cell, it is only calmed and undimmed, so this can run before
        // a round has filled its boards.
        if (cell < std::ssize(round.symbols) && cell < std::ssize(round.marks)) {
            PaintFront(front, round.symbols[cell], round.marks[cell]);
        }
        KeepScatter(cell);
    }
    lines_->Clear();
}

// A landed scatter's art stands over the reels, dimmed or not, in full strength until the next spin.
void Tangy7_BingoArtControl::KeepScatter(int cell) {
    CellView& front = reels_->FrontCell(cell);
    // A front that already shows the scatter is left alone, so its art is not shown anew at every
    // reset.
    if (scatterUp_.at(cell) && front.Symbol() != Scatter) {
        front.Show(Scatter);
        MarkOf(front).SetActive(false);
    }
}

void Tangy7_BingoArtControl::ClearScatters() {
    for (int cell = 0; cell < kCells; ++cell) {
        // Reads and clears the flag in one go. Only cells with a kept scatter lose their front
        // art; the others are left as they are.
        if (std::exchange(scatterUp_.at(cell), false)) {
            reels_->FrontCell(cell).Show(0);
        }
    }
}

}  // namespace gh::tangy7
