#include <algorithm>
#include <numeric>

#include "core/BetFormulas.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/GrandGallop/BetPlane.h"
#include "games/arcade/GrandGallop/History.h"
#include "games/arcade/GrandGallop/Manager.h"
#include "games/arcade/GrandGallop/Sounds.h"
#include "games/arcade/GrandGallop/View.h"
#include "games/history/GameHistory.h"
#include "lobby/MainPlaneManager.h"

namespace gh::grand_gallop {

bool GallopBetPlane::DoubleFits(double, double doubled) const {
    return CorrectionPrecision(doubled) <= CorrectionPrecision(MainUser().CurCredit());
}

// Before any round has closed nothing has locked repeat yet. After it, last round's stakes are those saved as its
// betting closed, with the multipliers they were placed at.
bool GallopBetPlane::RepeatTakesATap() const {
    const bool saved = std::ranges::any_of(autoOdd, [](int multiplier) { return multiplier != 0; });
    const double stakes = std::accumulate(autoBet.begin(), autoBet.end(), 0.0);
    return !saved || (stakes > 0 && CorrectionPrecision(stakes) <= CorrectionPrecision(MainUser().CurCredit()));
}

void GallopBetPlane::OnFrame() {
    PairBetPlane::OnFrame();
    const bool open = IsBet && OddsReady() && !UserInterfaceInfo().BackToWait;
    const bool own = open && TakesStakes();
    const double total = MainUser().CalTotalBet();
    if (!own) cancelInSight_ = false;
    if (lastTotal_ > 0 && total <= 0) cancelInSight_ = false;
    lastTotal_ = total;
    if (std::exchange(wasOpen_, open) != open && open && own) cancelInSight_ = true;
    if (own && total > 0) cancelInSight_ = true;
    const auto show = [this](std::string_view tool, bool shown) { GetNode().Child(tool).alpha = shown ? 1 : 0; };
    show("CancelButton", cancelInSight_);
    show("DoubleButton", own);
    show("AutoButton", own);
    show("RepeatButton", open);
    // The eraser is labelled as the level of nothing, beside the units of the chips.
    if (const Node* eraser = GetNode().FindChild("Eraser")) eraser->Child("Value").Get<Text>().SetText(ScoreText(0));
    // In the first bet time repeat takes a tap with nothing to repeat too: it clicks and places nothing.
    GetNode().Child("RepeatButton").Get<Button>().interactable = own && RepeatTakesATap();
}

namespace {

using Cue = GrandGallop_Sound;

constexpr Vec2 kDeckAt{0, -22};
constexpr Vec2 kDeckSize{1350, 570};
constexpr int kColumns = 5;
constexpr int kChipUnits = 3;

using pair_race::kKeyCaps;
using pair_race::kPairKeys;

int Shown(int step) {
    return Multiplier(step);
}

// In pair order, three to a column.
BoardLook Pairs() {
    // On the result plane the odds are bare numbers with separators, and the winners' blink: nothing else marks them,
    // no field is covered or framed, and no stake dimmed; the stakes are written whole, without "k". On the bet panel
    // the odds are bare numbers.
    BoardLook board{.cellSize = {186, 104},
                    .shownOdds = Shown,
                    .seatLine = false,
                    .bareBettingOdds = true,
                    .plainResultStakes = true,
                    .wholeResultStakes = true,
                    .groupedResultOdds = true,
                    .blinkWinningOdds = true,
                    .winnersByOddsAlone = true};
    for (int pair = 0; pair < kPairs; ++pair) {
        const int horse = kPairHorses[pair].first;
        board.fields.push_back({fmt::format("GG_Plate{}", horse), fmt::format("GG_Pair{}", pair),
                                board.GridPlace(pair / 3, pair % 3, kColumns), kKeyCaps[pair]});
    }
    return board;
}

std::vector<AudioTag> PairSounds() {
    std::vector<AudioTag> sounds;
    for (int pair = 0; pair < kPairs; ++pair) {
        sounds.emplace_back(static_cast<Cue>(ToInt(Cue::GrandGallop_Bet1) + pair));
    }
    return sounds;
}

void AddBetPanel(Node& scene, GrandGallopGM& game) {
    auto& panel = AddDeck(scene, "ScorePanel", kDeckAt, kDeckSize)
                      .Add<GallopBetPlane>(BetCues{.bet = Cue::GrandGallop_Bet1,
                                                   .chip = Cue::GrandGallop_Button,
                                                   .feature = Cue::GrandGallop_Button,
                                                   .fieldBets = PairSounds()},
                                           kPairKeys);
    game.mBetPlaneController = panel;
    game.betPlane = panel;
    // The room's second unit is the first chip.
    panel.firstUnit = 1;
    // The chosen chip is lit green, and nothing more. A chip wants more credit left than itself; the eraser sounds and
    // sends on any pair; auto and double are ready before the first stake.
    panel.chosenChipTint = Rgb(0x00FF00);
    // The units are written whole, as the bet and the win are.
    panel.fullChipFigures = true;
    panel.chipMarkedByColourAlone = true;
    panel.keepsMoreThanAChip = true;
    panel.raisesWhileBothBelowMinimum = true;
    // A stake flies no coins to its pair, and the pair's button keeps still.
    panel.flyingCoins = false;
    panel.kicksFields = false;
    panel.erasesLikeABet = true;
    panel.toolsReadyWithoutStakes = true;
    // Taking the stakes back sends the server one empty form.
    panel.clearReportsOnce = true;
    // Outside the player's own betting, on another seat's view too, the chips and tools are still.
    panel.chipsOnlyWhileBetting = true;
    panel.toolsOnlyWhileBetting = true;
    panel.AddBoard({-28, 20}, Pairs());
    game.mBetClock = BetClock::AddTo(panel, {566, 176}, 160);
    panel.AddFeatureButtons({566, 36}, {0, -72}, {190, 60});
    panel.AddDoubleButton({566, -180}, {190, 60});
    game.latest = LatestRounds::AddTo(panel, {-598, 40});
    AddImage(panel, "Tray", "Table_Well", {20, -226}, {720, 82});
    panel.AddChips({20, -226}, kChipUnits, true);
    panel.AddRoomAndSeat({-560, -226});
    game.mPlayerInfo = PlayerInfoController::AddTo(panel, {-40, 244}, 1020, *panel.board);
    panel.seats = game.mPlayerInfo;
    // Another seat's stakes are those of the moment its page was tapped; the whole table's follow the table.
    panel.seatViewTakenOnce = true;
    // Every seat page clicks as it is tapped, as the board's other buttons do.
    game.mPlayerInfo->seatSound = Cue::GrandGallop_Button;
    game.mPlayerInfo->everyPageSounds = true;
    // The page in view is framed as well as lit.
    game.mPlayerInfo->AddChosenMarks("GG_SeatChosen");
}

RaceCamera::Panels AddOverlays(Node& scene, GrandGallopGM& game) {
    RaceCamera::Panels panels;
    Node& gray = Hidden(AddNode(scene, "ResultGray"));
    AddShade(gray, "Shade", Gray(0, 0.55f));
    Image& board = look::AddCard(gray, "Board", {0, 40}, {720, 300});
    AddImage(board, "Title", "GG_PhotoFinish", {0, 104}, {600, 90}).preserveAspect = true;
    look::AddLabel(board, "FirstLabel", Tr("gallop.first"), {-230, 10}, {200, 40}, look::kLabel.Sized(24));
    look::AddLabel(board, "SecondLabel", Tr("gallop.second"), {0, 10}, {200, 40}, look::kLabel.Sized(24));
    look::AddLabel(board, "OddLabel", Tr("gallop.odds"), {230, 10}, {200, 40}, look::kLabel.Sized(24));
    panels.first = &AddText(board, "First", "", {-230, -60}, {200, 90}, look::kGoldValue.Sized(64));
    panels.second = &AddText(board, "Second", "", {0, -60}, {200, 90}, look::kGoldValue.Sized(64));
    panels.odd = &AddText(board, "Odd", "", {230, -60}, {200, 90}, look::kGoldValue.Sized(64));
    panels.gray = gray;

    Node& waiting = AddNode(scene, "WaitingPanel");
    AddShade(waiting, "Shade", Gray(0, 0.35f));
    AddImage(waiting, "Sign", "GG_Waiting", {0, 150}, {620, 180}).preserveAspect = true;
    panels.waiting = waiting;

    game.bar = UnderBar::AddTo(scene, {0, -262}, game);
    panels.underBar = game.bar->GetNode();
    panels.score = game.mBetPlaneController->GetNode();
    panels.result = game.ResultPlane->GetNode();
    return panels;
}

void AddFoot(Node& scene, GrandGallopGM& game) {
    game.mUIManager = TableReadouts::AddTo(scene);
    Button& help = look::AddIconButton(game.mUIManager, "HelpButton", "Icon_Help", {-630, -1}, 60, look::Tone::Red);
    help.silent = true;
    help.onClick.Subscribe(game, [] {
        MainPlaneManager::Instance()->InfoButtonClick();
        GameAudio().PlaySound(Cue::GrandGallop_Button);
    });
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddNode(scene, "GameManager").Add<GrandGallopGM>();
    game.view = RaceView::AddTo(scene, game);
    AddBetPanel(scene, game);
    game.ResultPlane = ResultPlaneController::AddTo(scene, kDeckAt, kDeckSize, Pairs());
    // The stakes on the result plane are those of the seat on view on the bet panel.
    game.ResultPlane->shownStakes = [&game]() -> const BetForm& { return game.mPlayerInfo->ChosenForm(); };
    game.resultRounds = LatestRounds::AddRowTo(game.ResultPlane, {0, -250});
    game.resultSeats = ResultSeats::AddTo(game.ResultPlane, {0, 168});
    game.resultViews = ResultViews::AddTo(game.ResultPlane, {0, 226});
    game.resultLevels = ResultLevels::AddTo(game.ResultPlane, {-612, 10}, *game.betPlane);
    game.camera = AddNode(scene, "CamPerformance").Add<RaceCamera>(game, AddOverlays(scene, game));
    AddFoot(scene, game);
    game.Status = TipPlaneManager::AddTo(scene, {0, -40}, {0, 230});
    // The waiting tip is a board four times as wide as high, the result's eight; the others keep the board as it was.
    game.Status->sizes = {{730, 182}, {730, 91}};
    // The round in play keeps back the first record of every page, and its row with it, unless the window was first
    // opened during that round; the close button starts the list again; a reply is drawn at the page size chosen as
    // it comes, and a page turn after a change of size searches again. The detail of the record opened last opens as
    // it was left, and names no record over its table. A query unanswered for five seconds only frees the search:
    // the wait goes on under the loading tip. Rows are 70 high, with 20 under the last.
    constexpr float kRecordRowHeight = 70, kRoomUnderRecords = 20;
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .holdsFirstOfEveryPage = true,
                               .closeResetsPage = true,
                               .detailKeepsItsRecord = true,
                               .detailNamesNoRecord = true,
                               .rowHeight = kRecordRowHeight,
                               .roomUnderRows = kRoomUnderRecords,
                               .pageSizeAtTheReply = true,
                               .turnsAtTheDrawnSize = true,
                               .firstOpeningListsRoundInPlay = true,
                               .timeOutFreesTheSearchOnly = true});
}

}  // namespace gh::grand_gallop
