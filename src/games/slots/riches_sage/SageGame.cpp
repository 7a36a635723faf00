#include "games/slots/riches_sage/SageGame.h"

#include "games/history/GameHistory.h"
#include "games/slots/riches_sage/SageRound.h"
#include "slot/kit/HelpPages.h"

namespace gh::riches_sage {
namespace {

constexpr float kGap = 0.25f;         // between the reels' stops
constexpr float kLionLead = 0.5f;     // the first reel's, with a lion landing
constexpr float kFreeGap = 0.4f;      // in free games
constexpr float kFreeLionGap = 0.5f;  // in free games with three lions
constexpr float kSuspense = 2.25f;    // each reel after the second lion's, in RichesSage5
constexpr int kMorningFrom = 7, kAfternoonFrom = 15, kEveningFrom = 19;
// The history list's rows stand 125 apart; a round in play loses its row but for what is left once the list takes 120
// of it off. The mark over the list shows at its top only over more than three rows.
constexpr float kRecordRow = 125;
constexpr float kHeldBackRoom = kRecordRow - 120;
constexpr int kTopMarkOverRows = 3;
constexpr int kUprightMultiplier = 0;  // what the upright free game's box tells

// Where the reels and the layers over them stand on the reels' bed, lying and upright. The bed stands lying so that
// the reels are at the stage's middle, and upright low enough that the larger frame's top is where the lying one's is,
// where the logo and the free-game box expect it. The stage is drawn smaller upright to hold the wider frame.
constexpr Vec2 kLaidOutReelWindow{960, 498};
constexpr float kUprightScale = 1.25f;
const ReelPlaces kLyingReels{{-384, -192, 0, 192, 384}, -30, 1};
const ReelPlaces kUprightReels{{-490, -240, 0, 240, 490}, 105, kUprightScale};
struct LayerPlace {
    Vec2 at;
    Vec2 scale;
};
constexpr LayerPlace kLyingLines{{1, -32}, {1, 1}};
constexpr LayerPlace kUprightLines{{1, 95}, {1.2f, kUprightScale}};
constexpr LayerPlace kUprightLions{{1, 95}, {kUprightScale, kUprightScale}};
constexpr float kFrameRim = 44;
constexpr float kUprightSpan = 980;  // between the outer reels' middles
constexpr float kLyingBedY = 30;
constexpr float kUprightBedY = -105 - (kLaidOutReelWindow.y + kFrameRim) * (kUprightScale - 1) / 2;
constexpr float kUprightSideRoom =
    ((kUprightSpan / kUprightScale + kLaidOutReelWindow.x / 5 + kFrameRim) * kUprightScale -
     (kLaidOutReelWindow.x + kFrameRim)) /
    2;

void Place(Node& node, const LayerPlace& place) {
    node.position = {place.at.x, place.at.y, node.position.z};
    node.scale = {place.scale.x, place.scale.y, 1};
}

// Runs the layout once a frame, after the frame's routines.
class FreeGameLayout : public Component {
public:
    explicit FreeGameLayout(std::function<void()> apply) : apply_(std::move(apply)) {}
    void OnLateFrame() override { apply_(); }

private:
    std::function<void()> apply_;
};

}  // namespace

BgTimeEnum TimeOfDay(const DateTime& now, bool hasAfternoon) {
    const int hour = now.hour + (now.minute > 0 || now.second > 0 ? 1 : 0);
    if (hour < kMorningFrom || hour >= kEveningFrom) return BgTimeEnum::Evening;
    return hasAfternoon && hour >= kAfternoonFrom ? BgTimeEnum::Afternoon : BgTimeEnum::Morning;
}

SageGame::SageGame(Edition edition, SageCues sageCues) : edition_(edition), sageCues_(std::move(sageCues)) {
    cues = {.normalSong = "NormalGame",
            .freeSong = "FreeGame",
            .reelStart = "RollStart",
            .reelStop = "RollStop",
            .win = edition.symbolVoices ? AudioTag() : AudioTag("YouWin"),
            .retrigger = "FreeGame_Add",
            .settlement = "FreeGame_End"};
    times.settle = 0.1f;
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
    times.highlight = 6;
    // A celebration holds for its whole time from its own start: the free game's total is celebrated only after the
    // settlement has closed.
    times.celebrationRestartsClock = true;
    // The award's end leaves the clock running, so that the round's last hold is most often over already.
    times.clockRunsOnAfterHold = true;
    times.countUpSlow = 0.5;
    times.message = 5;  // the settlement, until it closes by itself
    times.afterMessage = 0;
    times.opening = 2.5f;  // the door into the free game
    times.retrigger = 2;
    times.afterRetrigger = 0;
}

void SageGame::BuildScene(Node& scene) {
    SlotLayout layout{.reels = {.grid = kGrid, .plainSymbols = 舞獅}, .lines = kLines};
    if (edition_.laysOutReels) {
        layout.reels.size = kLaidOutReelWindow;
        layout.sideRoom = kUprightSideRoom;
    }
    Node& stage = BuildSlotScene(scene, *this, layout);
    AddLineMarks(*reels, LineTable(kLines.begin(), kLines.begin() + kPaths));
    // The purple Fa runs past with the others, though the board never opens on one.
    reels->spinSymbol = [](int) { return Random::Range(RichesSage, 紫發 + 1); };
    // RichesSage5's suspense frames stand until their reels land; RichesSage2's falling lions until the last lands.
    reels->hintsUntilLanded = true;
    AddPathScores(stage);
    const int backdrop = scene.Child("Backdrop").SiblingIndex();
    const auto addBackdrop = [&](const char* name, int after) {
        Node& node = Hidden(AddBackdrop(scene, name, name)).GetNode();
        node.SetSiblingIndex(after + 1);
        return Ref<Node>(node);
    };
    evening_ = addBackdrop("EveningBackdrop", backdrop);
    if (edition_.afternoon) afternoon_ = addBackdrop("AfternoonBackdrop", backdrop);

    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const Vec2 top = reels->CellPosition(kGrid.Cell(reel, 0));
        Node& bat = Hidden(AddImage(stage, fmt::format("Bat{}", reel), "Bat",
                                    top + Vec2(0, reels->CellSize().y / 2 + 8), {120, 90}))
                        .GetNode();
        bat.Add<Animator>().Add(Clip("Idle", 1).Looping()).Add(Clip("Flap", 0.6).Looping().Sway(8, 3));
        batPictures_.emplace_back(bat);
    }
    overAll_ = Hidden(AddNode(stage, "OverAll"));
    overAllPicture_ = AddImage(overAll_, "Award", "OverAll0", {0, 40}, {300, 300});
    overAllPicture_->GetNode().Add<Animator>(Clip("Play", 0.8).Looping().Pulse(0.08f));
    AddBox(overAll_, "ScoreBack", kBlack.WithAlpha(0.6f), {0, -150}, {460, 96}, 40);
    overAllScore_ = AddText(overAll_, "Score", "", {0, -150}, {440, 90}, look::kGoldValue.Sized(72));
    // Only a free game laid out upright tells a multiplier; otherwise the box has none. The figure is the free game's
    // own, which nothing in play writes, a resumed free game's reply included: it stays as it starts. Its win figure
    // is written in landscape alone: upright it stays empty.
    freeGamePanel->multiplierText = [lays = edition_.laysOutFreeGame](int) {
        const bool upright = UserInterfaceInfo().GameOientation == Orientation::Vertical;
        return lays && upright ? std::to_string(kUprightMultiplier) : std::string();
    };
    if (edition_.laysOutFreeGame) {
        freeGamePanel->winShown = [](const FreeGameTracker& game) -> std::optional<double> {
            if (UserInterfaceInfo().GameOientation == Orientation::Vertical) return std::nullopt;
            return game.bonusWin;
        };
    }
    // The free game's backdrop stands in for the clock's at once, and gives way to it at once.
    freeGamePanel->sceneryFade = 0;
    // The free game's backdrop, and RichesSage2's box, come as the door in stands shut and stay until the door out
    // does.
    freeGamePanel->sceneryUp = [this](const FreeGameTracker& game) {
        return (game.bonusTime && !beforeDoor_) || behindDoor_;
    };
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) {
        return (game.bonusTime && !beforeDoor_) || behindDoor_;
    };
    if (edition_.laysOutFreeGame) AddFreeGameLayout(scene, stage);
    AddDoor(stage);
    if (edition_.laysOutReels) AddReelBed(stage);
    if (edition_.laysOutFreeGame || edition_.laysOutReels) {
        scene.Add<FreeGameLayout>([this] {
            if (edition_.laysOutReels) LayOutReels();
            if (edition_.laysOutFreeGame) LayOutFreeGame();
        });
    }
    banner->onClosed.Subscribe(*this, [this] { SettlementClosed(); });
    // Rows 125 apart. A busy reply waits out its five seconds; a query out as the window closes frees the search, its
    // clock stopping with the window; the round in play holds back the first record of every page. The close button
    // starts the list again, a button beside the search puts the period and the page size back (the dates only with a
    // period that moves), a reply is drawn at the page size chosen as it comes, and the arrows turn on from an empty
    // page. The marks over and under the list come only after a reply that held records (the last that came, drawn or
    // not), show the end reached, the one over it over more than three rows, and stay till the list is between its
    // ends. Opened for the first time during a round, the window lists that round's record till the round is over.
    // A round's win is written as the other amounts, won or not.
    GameHistory::AddTo(scene,
                       {.read = [bags = edition_.luckyBags](const HistoryRow& row) { return ReadRecord(row, bags); },
                        .plainTotalBet = true,
                        .noScrollMarks = !edition_.historyScrollMarks,
                        .marksTheEndReached = edition_.historyScrollMarks,
                        .marksStayTillTheMiddle = edition_.historyScrollMarks,
                        .goldWins = false,
                        .busyWaitsOutTheClock = true,
                        .holdsFirstOfEveryPage = true,
                        .heldBackRoom = kHeldBackRoom,
                        .clockThroughClosing = true,
                        .closeResetsPage = true,
                        .resetButton = true,
                        .resetDatesWithPeriodOnly = true,
                        .detailNamesNoRecord = true,
                        .rowHeight = kRecordRow,
                        .pageSizeAtTheReply = true,
                        .marksAfterAFormerList = edition_.historyScrollMarks,
                        .formerListIsTheLastReply = edition_.historyScrollMarks,
                        .turnsAtTheDrawnSize = true,
                        .turnsOnFromAnEmptyPage = true,
                        .topMarkOverRows = kTopMarkOverRows,
                        .firstOpeningListsRoundInPlay = true});
}

std::vector<HelpPage> Help(bool luckyBags) {
    PayTable lines, allOver;
    for (int symbol = RichesSage; symbol <= 銀發; ++symbol) {
        for (const auto& [count, pay] : kPays.PaysOf(symbol)) {
            (count == kAllOver ? allOver : lines).Set(symbol, count, pay);
        }
    }
    std::vector<FeatureNote> notes{{{金發, 銀發}, Tr("riches_sage.fa"), Tr("riches_sage.help.fa")},
                                   {{紫發}, Tr("riches_sage.purple"), Tr("riches_sage.help.purple")},
                                   {{舞獅}, Tr("riches_sage.lion"), Tr("riches_sage.help.lion")}};
    if (luckyBags) notes.push_back({{}, Tr("riches_sage.bags"), Tr("riches_sage.help.bags")});
    return {PayTablePage(lines, Tr("riches_sage.help.both_ways")),
            PayTablePage(allOver, Tr("riches_sage.help.all_over")), FeaturesPage(notes),
            LinesPage(kGrid, LineTable(kLines.begin(), kLines.begin() + kPaths), Tr("slot.help.both_ways_note"))};
}

// --- The round ---

// The reels land on the first board, when the server sent one.
Board SageGame::ResultBoard() const {
    const Board first = SymbolsOf(Round().SlotInfo_Frist);
    return !first.empty() && first.front() != none ? first : SymbolsOf(Round().SlotInfo);
}

// The labels stand just inside the frame, at the height of the path's number.
void SageGame::AddPathScores(Node& stage) {
    constexpr float kInset = 64;
    constexpr Vec2 kSize{104, 32};
    Node& layer = AddNode(stage, "PathScores");
    const Node& marks = reels->GetNode().Child("LineMarks");
    for (int path = 1; path <= kPaths; ++path) {
        // The mark lights with a golden ring around its number; the number stays above it.
        Node& markNode = marks.Child(path - 1);
        const float diameter = markNode.size.x;
        Node& light =
            Hidden(AddBox(markNode, "Lit", look::kGold, {}, Vec2(diameter + 6, diameter + 6), diameter / 2 + 3))
                .GetNode();
        AddBox(light, "Inside", Rgb(0x1A0C10), {}, Vec2(diameter - 2, diameter - 2), diameter / 2 - 1);
        light.SetAsFirstSibling();
        markLights_.emplace_back(light);
        const Vec2 mark = markNode.position.XY();
        for (const int side : {0, 1}) {
            const float sign = side == 0 ? -1 : 1;
            if (!edition_.scoresBothSides && (mark.x < 0) != (side == 0)) {
                pathScores_[side].emplace_back();
                continue;
            }
            const Vec2 at{sign * (std::abs(mark.x) - kInset), mark.y};
            Image& back =
                Hidden(AddBox(layer, fmt::format("PathScore{}", path), kBlack.WithAlpha(0.7f), at, kSize, 16));
            pathScores_[side].emplace_back(
                AddText(back, "Score", "", {}, kSize - Vec2(8, 4), look::kGoldValue.Sized(20)));
        }
    }
}

// Both readings of a path share its label: the later one's amount stands.
void SageGame::ShowPathScores(const std::vector<Win>& wins) {
    const bool left = !edition_.scoresBothSides || UserInterfaceInfo().BetUIOientation == BetUIKind::Right;
    for (const Win& win : wins) {
        if (win.line < 1) continue;
        const int path = PathOf(win.line) - 1;
        markLights_.at(path)->SetActive(true);
        Ref<Text> label = pathScores_[left ? 0 : 1][path];
        if (!label) label = pathScores_[left ? 1 : 0][path];
        if (!label) continue;
        label->SetText(ScoreText(win.amount));
        label->GetNode().Parent()->SetActive(true);
    }
}

void SageGame::HidePathScores() {
    for (const auto& side : pathScores_) {
        for (const Ref<Text>& label : side) {
            if (label) label->GetNode().Parent()->SetActive(false);
        }
    }
    for (const Ref<Node>& light : markLights_) light->SetActive(false);
}

void SageGame::StartRound() {
    HidePathScores();
    bats_ = Broadcast().BatChangePosition;
    SlotGame::StartRound();
    CheckBg();
    ShowBats(true);
}

Outcome SageGame::Evaluate(const Board& board) {
    first_ = board;
    final_ = SymbolsOf(Round().SlotInfo);
    shown_ = Split(first_, Broadcast().purpleFaChangeInformation);
    lions_.clear();
    hiddenLions_.clear();
    goldenFa_ = 0;
    lionsLanded_ = 0;
    for (int cell = 0; cell < std::ssize(first_); ++cell) {
        if (first_[cell] == 舞獅) {
            lions_.push_back(cell);
            if (final_.at(cell) == 金發) hiddenLions_.push_back(cell);
        } else if (first_[cell] == 金發) {
            ++goldenFa_;
        }
    }
    judgement_ = Judge(final_, stake, PaysInUse(Room().MagnificationForm));
    if (judgement_.allOver.isOverAll) LogInfo("OverAll");
    Outcome judged = judgement_.outcome;
    if (edition_.luckyBags) {
        // The bags come to the win as a whole: what they add is kept apart from the lines.
        const double lines = judged.Total();
        judged.extra += WithBags(lines, Broadcast().luckyBags) - lines;
    }
    return judged;
}

bool SageGame::Batted() const {
    return std::ranges::any_of(bats_, [](int bat) { return bat != 0; });
}

bool SageGame::IsBatReel(int reel) const {
    return reel < std::ssize(bats_) && bats_[reel] == 1;
}

std::array<StopWait, 5> StopSchedule(const Edition& edition, const std::vector<int>& lionReels, bool free,
                                     const std::vector<int>& bats) {
    const int lions = static_cast<int>(lionReels.size());
    const int secondLionReel = lions >= 2 ? lionReels[1] : kGrid.Reels();
    const auto isBat = [&bats](int reel) { return reel < std::ssize(bats) && bats[reel] == 1; };
    std::array<StopWait, 5> waits;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        StopWait& wait = waits[reel];
        if (!edition.lionSuspense) {
            // RichesSage2: a lion lengthens the first reel's wait; a free game has its own pace.
            if (free) {
                wait.frame = std::ssize(bats) >= kFreeGameLions && isBat(reel);
                wait.seconds = lions >= kFreeGameLions || reel == 0 ? kFreeLionGap : kFreeGap;
            } else {
                wait.seconds = reel == 0 && lions > 0 ? kLionLead : kGap;
            }
        } else if (free) {
            // RichesSage5: a bat's reel waits a frame, the reels after the one past the second lion's are held, and
            // with bats the others keep the free game's pace; without bats a reel stops at once.
            wait.frame = isBat(reel);
            wait.held = lions >= 2 && reel > secondLionReel + 1;
            if (wait.held) {
                wait.seconds = kSuspense;
            } else if (!wait.frame && !bats.empty()) {
                wait.seconds = reel == 0 ? kLionLead : kFreeGap;
            }
        } else {
            // RichesSage5: with three lions the reels after the second lion's are held, and the first waits longer.
            wait.held = lions >= kFreeGameLions && reel > secondLionReel;
            wait.seconds = wait.held ? kSuspense : reel == 0 && lions >= kFreeGameLions ? kLionLead : kGap;
        }
    }
    return waits;
}

// RichesSage2 leads with a longer wait when a lion lands; RichesSage5 holds the reels after the second lion's.
Routine SageGame::ReelStop() {
    // RichesSage2: with three lions every reel glows until it lands, in turbo too.
    if (!edition_.lionSuspense && lions_.size() >= kFreeGameLions) {
        for (int reel = 0; reel < kGrid.Reels(); ++reel) reels->ShowHint(reel, true);
        PlayOnce(sageCues_.lionAxis);
    }
    if (CheckQuick()) {
        co_await Seconds(edition_.turboWait);
        reels->StopAll();
        co_return;
    }
    std::vector<int> lionReels;
    for (const int cell : lions_) lionReels.push_back(kGrid.ReelOf(cell));
    const std::array<StopWait, 5> waits = StopSchedule(edition_, lionReels, freeGame.bonusTime, bats_);
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const StopWait& wait = waits[reel];
        if (wait.frame) co_await NextFrame();
        if (wait.seconds > 0) co_await Seconds(wait.seconds);
        reels->Stop(reel);
    }
}

// Golden Fa and lions announce themselves as they land; a bat's reel lands quietly.
void SageGame::OnReelLanded(int reel) {
    const bool batted = freeGame.bonusTime && IsBatReel(reel);
    // RichesSage2's reels land quietly while its lions fall, and the fall ends with the last reel.
    const bool falling = !edition_.lionSuspense && lions_.size() >= kFreeGameLions;
    if (!batted && !(falling && GameAudio().IsSoundPlaying(sageCues_.lionAxis))) PlayOnce(cues.reelStop);
    if (falling && reels->AtRest()) {
        GameAudio().StopSound(sageCues_.lionAxis);
        PlayOnce(sageCues_.lionFallEnd);
    }
    if (falling) {
        for (int each = 0; each < kGrid.Reels(); ++each) {
            if (each == reel || reels->AtRest()) reels->ShowHint(each, !reels->AtRest());
        }
    }
    for (const int cell : kGrid.CellsOf(reel)) {
        if (first_.at(cell) == 金發 && !batted) {
            reels->Cell(cell).Land();
            PlayOnce(sageCues_.goldenHit);
        } else if (first_.at(cell) == 舞獅) {
            reels->Cell(cell).Land();
            PlayOnce(sageCues_.lionHit);
        }
    }
    if (edition_.lionSuspense) LionSuspense(reel);
}

// The lions' reels count in the order of their cells, one landing each, so two lions on one reel bring no suspense.
// With bats, a reel brings it up unless the next is a bat's.
void SageGame::LionSuspense(int reel) {
    const int last = kGrid.Reels() - 1;
    if (lions_.size() < 2 || reel >= last || CheckQuick() || Flags().按鈕點擊紀錄 || Flags().跳過滾動紀錄) return;
    if (lionsLanded_ < 2 && reel == kGrid.ReelOf(lions_[lionsLanded_])) ++lionsLanded_;
    if (lionsLanded_ < 2) return;
    const bool brings = bats_.empty() ? reel >= kGrid.ReelOf(lions_[1]) : !IsBatReel(reel + 1);
    if (bats_.empty() || brings) GameAudio().PlaySound(sageCues_.lionAxis);
    if (brings) reels->ShowHint(reel + 1, true);
}

void SageGame::Resume() {
    SlotGame::Resume();
    if (freeGame.bonusTime) {
        doorOnResume_ = true;
        beforeDoor_ = true;
    }
}

// A resumed free game's door plays before its first spin, which then starts by itself.
Routine SageGame::BeforeSpin() {
    if (std::exchange(doorOnResume_, false)) {
        CheckBGM();
        co_await DoorIn();
    }
    co_await SlotGame::BeforeSpin();
}

// The backdrop follows the clock as the game opens and as each spin starts, not at the idle between them.
void SageGame::OnStart() {
    SlotGame::OnStart();
    CheckBg();
}

void SageGame::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    HidePathScores();
    reels->UnpinAll();
    overAll_->SetActive(false);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) reels->Cell(cell).Calm();
}

// The backdrop of the hour; the free game's own fades in over it.
void SageGame::CheckBg() {
    const BgTimeEnum time = TimeOfDay(Time::Date(), edition_.afternoon);
    evening_->SetActive(time == BgTimeEnum::Evening);
    if (afternoon_) afternoon_->SetActive(time == BgTimeEnum::Afternoon);
}

// The lions' backing lies under the reels, their frame over the reels' own.
void SageGame::AddFreeGameLayout(Node& scene, Node& stage) {
    constexpr Vec2 kAround{56, 56};
    title_ = scene.Child("Logo").Get<Image>();
    Node& window = *reels->GetNode().Parent();
    lionBack_ =
        Hidden(AddImage(stage, "LionBack", "LionBack", window.position.XY(), window.size + 2.f * kAround)).GetNode();
    lionBack_->SetSiblingIndex(window.SiblingIndex());
    lionFrame_ =
        Hidden(AddImage(stage, "LionFrame", "LionFrame", window.position.XY(), window.size + kAround)).GetNode();
    lionFrame_->SetSiblingIndex(window.SiblingIndex() + 1);
    // The free game's labels go as its settlement opens, with the rest of its layout.
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return game.bonusTime && !settling_ && !beforeDoor_; };
}

// The reels' window goes onto a bed with, behind it, the lions' backing, and over it the door, the lions' frame and the
// path scores. The lines and their marks stay with the reels, drawn for the reels lying.
void SageGame::AddReelBed(Node& stage) {
    layReels_ = LayReelsOnBed(stage, *reels,
                              {.lying = kLyingReels,
                               .upright = kUprightReels,
                               .lyingY = kLyingBedY,
                               .uprightY = kUprightBedY,
                               .marksFollow = false});
    reelBed_ = stage.Child("ReelBed");
    if (lionBack_) {
        lionBack_->SetParent(*reelBed_);
        lionBack_->SetAsFirstSibling();
    }
    door_->GetNode().SetParent(*reelBed_);
    if (lionFrame_) lionFrame_->SetParent(*reelBed_);
    stage.Child("PathScores").SetParent(*reelBed_);
    pathScoreLayer_ = reelBed_->Child("PathScores");
    for (const Ref<Node>& bat : batPictures_) batsBuiltAt_.push_back(bat->position.XY());
    const std::vector<float> lyingX = kLyingReels.x;
    winShow->pathPoint = [this, lyingX](int cell) {
        return Vec2(lyingX.at(kGrid.ReelOf(cell)), reels->CellPosition(cell).y);
    };
    LayOutReels();
}

// The reels at their places; the lines' layers and the lions' at theirs, the lines and their marks drawn within the
// reels as though they stood at the layers' place; the door over the reels and each bat over its reel.
void SageGame::LayOutReels() {
    const bool upright = UserInterfaceInfo().GameOientation == Orientation::Vertical;
    layReels_(upright);
    const ReelPlaces& reelsAt = upright ? kUprightReels : kLyingReels;
    const LayerPlace& lines = upright ? kUprightLines : kLyingLines;
    const LayerPlace& lions = upright ? kUprightLions : kLyingLines;
    const Vec2 window{0, reelsAt.y};
    const LayerPlace withinReels{(lines.at - window) / reelsAt.scale, lines.scale / reelsAt.scale};
    for (const char* name : {"Lines", "LineMarks"}) {
        if (Node* layer = reels->GetNode().FindChild(name)) Place(*layer, withinReels);
    }
    Place(*pathScoreLayer_, lines);
    if (lionBack_) Place(*lionBack_, lions);
    if (lionFrame_) Place(*lionFrame_, lions);
    Place(door_->GetNode(), {window, {reelsAt.scale, reelsAt.scale}});
    const Vec2 bed = reelBed_->position.XY();
    for (int reel = 0; reel < std::ssize(batPictures_); ++reel) {
        const Vec2 local{reels->ReelAt(reel).GetNode().position.x, batsBuiltAt_.at(reel).y};
        Place(*batPictures_[reel], {bed + window + local * reelsAt.scale, {reelsAt.scale, reelsAt.scale}});
    }
}

// Two leaves over the reels' window that meet in its middle and part again.
void SageGame::AddDoor(Node& stage) {
    constexpr Color kLeaf = Rgb(0x7A1420);
    const Node& window = *reels->GetNode().Parent();
    const Vec2 leaf{window.size.x / 2 + 40, window.size.y + 40};
    Node& door = Hidden(AddNode(stage, "FreeGameDoor", window.position.XY(), window.size));
    door.SetSiblingIndex(window.SiblingIndex() + 1);
    for (const float side : {-1.f, 1.f}) {
        Image& back = AddBox(door, side < 0 ? "Left" : "Right", look::kGold, {side * leaf.x / 2, 0}, leaf, 12);
        AddBox(back, "Leaf", kLeaf, {}, leaf - Vec2(12, 12), 8);
    }
    const Vec2 open{leaf.x, 0};
    door_ = door.Add<Animator>(Clip("Start", kDoorTime)
                                   .On("Left")
                                   .During(0, kDoorShut)
                                   .Slide(-open, {}, Ease::InQuad)
                                   .During(kDoorShut + kDoorStands, kDoorTime)
                                   .Slide({}, -open, Ease::OutQuad)
                                   .On("Right")
                                   .During(0, kDoorShut)
                                   .Slide(open, {}, Ease::InQuad)
                                   .During(kDoorShut + kDoorStands, kDoorTime)
                                   .Slide({}, open, Ease::OutQuad));
}

// The title, outside the free game's interface, takes the free game's look as it begins, the door into it still
// closing; the lions' backing and frame, within that interface, come as the door stands shut. Upright, they are left
// as they stand.
void SageGame::LayOutFreeGame() {
    const bool upright = UserInterfaceInfo().GameOientation == Orientation::Vertical;
    const bool free = freeGame.bonusTime && !settling_;
    title_->GetNode().SetActive(!(upright && free));
    title_->SetSprite(free && !upright ? "FreeTitle" : "Logo");
    if (!upright) {
        lionBack_->SetActive(free && !beforeDoor_);
        lionFrame_->SetActive(free && !beforeDoor_);
    }
    if (std::exchange(laidOutUpright_, upright) != upright) LocalUpdate();
}

// A bat hangs over every reel from the door's opening into the free game to its opening out of it; those of the
// spin's bat reels flap from its start to the lions' stage.
void SageGame::ShowBats(bool flap) {
    for (int reel = 0; reel < std::ssize(batPictures_); ++reel) {
        batPictures_[reel]->SetActive(freeGame.bonusTime && !beforeDoor_);
        Animator& animator = batPictures_[reel]->Get<Animator>();
        if (flap && freeGame.bonusTime && Round().FreeGameRound >= 1 && IsBatReel(reel)) {
            animator.Play("Flap");
        } else {
            animator.Rebind();
        }
    }
}

}  // namespace gh::riches_sage
