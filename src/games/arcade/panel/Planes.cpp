/*
 * Builds and drives the screen parts of an arcade table: the money bar, the bet clock, the tip
 * banner, the row of seat pages and the result board. Static `AddTo` functions create the nodes,
 * attach the component and hand it back, so options set by the caller come after construction and
 * are read in `OnStart` or at later calls. What is shown comes from shared state: `MainUser()` for
 * the player's money and bets, `Players().NeighborBetInfo` for the seats, with the whole table's
 * entry at `kWholeTable`, and `Sys()` for the jackpot sparkles and the flag that a tip is up. Seat
 * pages are kept by seat number, so an index into `pages_` is also an index into
 * `NeighborBetInfo`.
 */
#include "games/arcade/panel/Planes.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/CreditDisplay.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/tool/JackpotFigures.h"
#include "rooms/ArcadeRoom.h"

namespace gh {
namespace {

// Indices into `NumberText`, so `AddTo` has to create the three value boxes in this order;
// `ComposeTexts` fills its list in the same order.
enum Readout { kCredit, kTotalBet, kWin };

constexpr int kClockRange = 100;
constexpr float kDimmedPage = 0.5f;
constexpr float kPictureOnBackground = 0.78f;
// The tip's words, within the banner.
constexpr float kWordsWidth = 560;

// Indexed by the numeric value of `TipStatus`, so the order must follow that enum; a status added
// there needs its text at the same place here.
constexpr const char* kTipTexts[] = {"table.waiting",           "table.connecting", "table.same_status", "table.result",
                                     "table.connecting_system", "table.open_award", "table.you_win"};

SeatStatus StatusOf(int seat) {
    return Players().NeighborBetInfo.at(seat).mSeatStatus;
}

// The cases are tried in order: a free or locked seat shows as such even when the table is
// anonymous. An occupant whose neighbour data isn't found gets the same picture as one whose `Sex`
// isn't 0.
const char* SeatPicture(int seat, bool anonymous) {
    if (StatusOf(seat) == SeatStatus::NoneSeat) return "Table_SeatFree";
    if (StatusOf(seat) == SeatStatus::Lock) return "Icon_Lock";
    if (anonymous) return "Table_SeatTaken";
    const NeighborData* neighbor = ArcadeRoom::Instance()->NeighborAt(seat);
    return neighbor && neighbor->Sex == 0 ? "Table_SeatWoman" : "Table_SeatMan";
}

class ChaseLights : public Graphic {
public:
    void Draw(Painter& painter) override {
        // Bulbs keep 30 units clear of the corners, and 34 is the least distance between them: the
        // count is rounded down and the bulbs are then spread evenly. A node 400 wide has a half
        // width of 194 after the inset and a reach of 164, so 328 / 34 gives 9 gaps, hence 10
        // bulbs about 36.4 apart.
        constexpr float kPitch = 34, kCorner = 30, kInset = 6;
        constexpr int kPhases = 3, kStepsPerSecond = 5;
        const Vec2 half = painter.NodeRect().Size() / 2 - Vec2(kInset, kInset);
        // The count starts from the time and runs on from side to side, so one bulb in three is
        // lit right round the frame. Five times a second it starts one higher, which moves the lit
        // bulbs one place back against the drawing order; no state is kept between frames.
        int bulb = static_cast<int>(Time::Now() * kStepsPerSecond);
        for (const Vec2 along : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
            const float reach = std::abs(Dot(along, half)) - kCorner;
            const int gaps = static_cast<int>(2 * reach / kPitch);
            for (int step = 0; step <= gaps; ++step) {
                // The first factor picks the side's middle by turning the direction a quarter:
                // going along (1, 0) it gives (0, -1), the bottom side. The second walks from
                // `-reach` to `reach` along it.
                const Vec2 at = Vec2(along.y, -along.x) * half + along * (2 * reach * step / gaps - reach);
                const bool lit = bulb++ % kPhases == 0;
                if (lit) painter.DrawSprite(glow_, Rect::Around(at, {34, 34}), look::kGoldLight);
                painter.DrawSprite(bulb_, Rect::Around(at, {8, 8}), lit ? kWhite : Rgb(0xB3261E));
            }
        }
    }

private:
    Sprite glow_ = FindSprite("Glow");
    Sprite bulb_ = FindSprite("Circle");
};

}  // namespace

void AddLitFrame(NodeArg parent, Vec2 size) {
    AddNode(AddImage(parent, "Frame", "Table_Frame", {}, size), "Bulbs", {}, size).Add<ChaseLights>();
}

Node& AddDeck(NodeArg parent, std::string_view name, Vec2 at, Vec2 size) {
    Node& deck = AddImage(parent, name, "Table_Deck", at, size).GetNode();
    // The frame reaches 4 units beyond the deck on each side; with the lights' inset of 6, the
    // bulbs' centres lie 2 units within the deck's edge.
    AddLitFrame(deck, size + Vec2(8, 8));
    return deck;
}

// --- Readouts ---

bool JackpotShareEffect::Rebuild(double totalBet, double halfFrom, double allFrom) {
    // `count_` remembers which thresholds have already fired. From 1, reaching `halfFrom` makes it
    // 2 and reaching `allFrom` then makes it 4, each returning true once; going straight to
    // `allFrom` makes it 3, after which falling back to the half range fires nothing. A bet below
    // `halfFrom` sets it back to 1, so both can fire again. The larger threshold has to be tested
    // first, since such a bet passes the smaller one too.
    constexpr int kNone = 1, kHalf = 1, kAll = 2;
    if (totalBet >= allFrom) {
        if (count_ > kAll) return false;
        count_ += kAll;
        return true;
    }
    if (totalBet >= halfFrom) {
        if (count_ > kHalf) return false;
        count_ += kHalf;
        return true;
    }
    count_ = kNone;
    return false;
}

TableReadouts& TableReadouts::AddTo(NodeArg parent) {
    const float width = Screen::Size().x;
    // With the origin at the screen's middle, half the bar's height less half the screen's puts
    // the bar flush with the bottom edge.
    Image& bar =
        AddBox(parent, "Readouts", Rgb(0x160608, 0.96f), {0, (kHeight - Screen::Size().y) / 2}, {width, kHeight});
    AddBox(bar, "Edge", look::kGold, {0, kHeight / 2}, {width, 2});
    auto& readouts = bar.GetNode().Add<TableReadouts>();
    readouts.NumberText = {look::AddValueBox(bar, "CreditValue", Tr("table.credit"), {-330, -1}, {310, 64}),
                           look::AddValueBox(bar, "TotalBetValue", Tr("table.total_bet"), {0, -1}, {310, 64}),
                           look::AddValueBox(bar, "WinValue", Tr("table.win"), {330, -1}, {310, 64})};
    TextStyle& win = readouts.NumberText[kWin]->style;
    win = win.Colored(look::kGoldLight, look::kGoldDeep);
    return readouts;
}

void TableReadouts::OnCreate() {
    Players().mUIManager = *this;
}

void TableReadouts::OnStart() {
    // `jackpotsByShare` is read here rather than in `AddTo`, so the caller can still set it on the
    // readouts it got back. The labels are added before the base class starts, which then finds
    // `NumberText` at its full length.
    if (jackpotsByShare) AddJackpotLabels();
    UIManager::OnStart();
}

// The credit, the bet and the win narrow to make room for the four jackpots, between the help button's place and the
// floating button's.
void TableReadouts::AddJackpotLabels() {
    constexpr float kLeft = -595, kGap = 8;
    // Three money texts, then four jackpots, laid out from the left with a gap of 8. The first box
    // covers -595 to -365 and is centred at -480, the second begins at -357, and the last ends at
    // 555. The first `kMoneyTexts` widths resize existing boxes, the others belong to new ones.
    constexpr float kWidths[] = {230, 170, 170, 133, 133, 133, 133};
    constexpr std::size_t kMoneyTexts = 3;
    struct Label {
        const char* name;
        const char* caption;
    };
    // Appended to `NumberText` in this order, which has to match the order in which
    // `TableJackpots` yields its values, because `OnFrame` pairs texts and labels by index.
    constexpr Label kJackpots[] = {{"SuperValue", "hall.jackpot.Super"},
                                   {"MegaValue", "hall.jackpot.Mega"},
                                   {"MajorValue", "hall.jackpot.Major"},
                                   {"MinorValue", "hall.jackpot.Minor"}};
    Node& bar = GetNode();
    float left = kLeft;
    for (std::size_t index = 0; index < std::size(kWidths); ++index) {
        const float width = kWidths[index];
        const Vec2 at = {left + width / 2, -1};
        left += width + kGap;
        if (index < kMoneyTexts) {
            // `NumberText` holds the text inside a value box, so the box itself is its parent. Its
            // children don't follow the box's width by themselves here; they are set to 20 less, a
            // margin of 10 on either side when centred.
            Node& box = *NumberText[index]->GetNode().Parent();
            box.position = {at.x, at.y, box.position.z};
            box.size.x = width;
            for (Node* part : box.Children()) part->size.x = width - 20;
            continue;
        }
        const Label& label = kJackpots[index - kMoneyTexts];
        NumberText.push_back(look::AddValueBox(bar, label.name, Tr(label.caption), at, {width, 64}));
    }
}

// Works in two ways. Without `jackpotsByShare` the three money texts are written at once; with it,
// the texts are only composed here and `OnFrame` writes them, together with the jackpots. The
// caller's own hook runs first in both cases.
void TableReadouts::MoneyUnitChange() {
    if (onMoneyUnitChange) onMoneyUnitChange();
    if (!jackpotsByShare) {
        NumberText[kCredit]->SetText(LimitedCreditText(MainUser().ArtCredit()));
        NumberText[kTotalBet]->SetText(ScoreText(MainUser().TotalBet));
        NumberText[kWin]->SetText(ScoreText(MainUser().ArtWinCredit()));
        return;
    }
    ComposeTexts();
    // `Rebuild` reports a threshold newly reached, not one still held, so the sparkles are started
    // once per crossing. Clearing `effectShown_` is what makes `PlayEffect` switch them on again.
    if (shareSparkles && shareEffect_.Rebuild(MainUser().TotalBet, SpRank().HalfJPGetMinBet, SpRank().AllJPGetMinBet)) {
        isEffect_ = true;
        effectShown_ = false;
    }
}

// The credit, the total bet, the win, then Super, Mega, Major and Minor at the share of the bet.
void TableReadouts::ComposeTexts() {
    // The assignment replaces whatever is still waiting, so several changes within one frame leave
    // just the latest texts. The jackpots must be appended after it.
    TStorageString = {LimitedCreditText(MainUser().ArtCredit()), ScoreText(MainUser().TotalBet),
                      ScoreText(MainUser().ArtWinCredit())};
    for (const double jackpot : TableJackpots(sharesThroughTexts)) TStorageString.push_back(ScoreText(jackpot));
}

// The system's jackpot sparkles, shown until they have played out. They are shown once: sparkles that the tool plane
// has put away meanwhile have played out too, and showing them again would start them over.
void TableReadouts::PlayEffect() {
    Node& effect = *Sys().JPEffect;
    // The first call after a start shows the sparkles and leaves; `exchange` sets the flag so that
    // later frames go on to wait for the end. Without that split, the first frame could find the
    // node still inactive and take the effect for finished.
    if (!std::exchange(effectShown_, true)) return effect.SetActive(true);
    const Particles* sparks = effect.FindInChildren<Particles>();
    if (effect.ActiveSelf() && sparks != nullptr && !sparks->IsStopped()) return;
    effect.SetActive(false);
    isEffect_ = false;
}

// The texts made since the last frame, all at once.
void TableReadouts::OnFrame() {
    if (!jackpotsByShare) return;
    if (isEffect_) PlayEffect();
    // A list shorter than the labels is left waiting, so the loop can't read past its end.
    // Clearing it after use means that the labels aren't written again until new texts are
    // composed.
    if (TStorageString.size() >= NumberText.size()) {
        for (std::size_t index = 0; index < NumberText.size(); ++index) {
            NumberText[index]->SetText(TStorageString[index]);
        }
        TStorageString.clear();
    }
    // Composed after the writing step, so these texts appear on the next frame and the jackpots
    // follow their current values one frame behind.
    if (refillsEveryFrame) ComposeTexts();
}

// Reads the credit back from the label, so it gives what the player sees rather than the account's
// value. Everything but digits and points is dropped: "12,345.5" becomes 12345.5, which is then
// divided by the display unit. A label without a readable number counts as 0.
double TableReadouts::ShownCredit() const {
    std::string digits = NumberText[kCredit]->GetText();
    std::erase_if(digits, [](char letter) { return letter != '.' && (letter < '0' || letter > '9'); });
    return ParseDouble(digits).value_or(0) / UserInterfaceInfo().計算幣分單位();
}

void TableReadouts::ExitHome() {
    // With no game state there is no room to leave, so a press then does nothing, not even the
    // sound.
    if (Room().state == GameStateCode::None) return;
    HallAudio().PlaySound(Sound::Lobby_Exit);
    ArcadeRoom::Instance()->ExitRoom();
    GameAudio().Player().AllStop();
}

// --- Clock ---

BetClock& BetClock::AddTo(NodeArg parent, Vec2 at, float diameter) {
    const Vec2 size{diameter, diameter};
    auto& clock = AddImage(parent, "BetTime", "Table_Clock", at, size).GetNode().Add<BetClock>();
    clock.ring_ = AddImage(clock, "Ring", "Table_ClockRing", {}, size * 0.86f);
    clock.ring_->fill = Fill::CounterClockwise;
    look::AddLabel(clock, "Caption", Tr("table.time"), {0, diameter * 0.22f}, size * Vec2(0.4f, 0.13f), look::kLabel);
    clock.digits_ =
        AddText(clock, "BetSeconds", "", {0, diameter * -0.05f}, size * 0.56f, look::kValue.Sized(diameter * 0.42f));
    clock.digits_->GetNode().Add<Animator>(Clip("Idle", 1)).Add(Clip("Tick", 0.3).Zoom(1.4f, 1));
    return clock;
}

void BetClock::OnStart() {
    // Hiding the ring waits until `OnStart` because the caller sets `writesTheCountAlone` after
    // `AddTo` has already built it.
    if (writesTheCountAlone) ring_->SetActive(false);
}

void BetClock::SetTime(int seconds) {
    if (writesTheCountAlone) {
        // In this mode the number is written as it comes, without wrapping, colours or ticking,
        // and only when it differs from the last one.
        if (std::exchange(shown_, seconds) != seconds) digits_->SetText(std::to_string(seconds));
        return;
    }
    // The ring is full at the longest time seen so far, as no round length is passed in: after 20,
    // a value of 5 fills a quarter. The maximum isn't lowered here, so a shorter round starts with
    // the ring partly filled. The test guards the division while no positive time has come.
    longest_ = std::max(longest_, seconds);
    ring_->fillAmount = longest_ > 0 ? static_cast<float>(seconds) / longest_ : 0;
    if (std::exchange(shown_, seconds) == seconds) return;
    const bool hurry = seconds <= kLastSeconds;
    // Below zero shows 0, and from 100 on just the last two digits count: 123 shows 23.
    digits_->SetText(std::to_string(std::max(0, seconds) % kClockRange));
    digits_->GetNode().color = hurry ? look::kBad : kWhite;
    ring_->GetNode().color = hurry ? look::kBad : look::kGood;
    // Reached only when the number has changed, so repeated calls within one second don't restart
    // the tick. With `restsAtZero`, the clock goes to its idle clip at zero instead of ticking
    // once more.
    if (hurry) digits_->GetNode().Get<Animator>().Play(restsAtZero && seconds <= 0 ? "Idle" : "Tick");
}

// --- Status banner ---

TipPlaneManager& TipPlaneManager::AddTo(NodeArg parent, Vec2 waitingAt, Vec2 resultAt) {
    auto& tips = AddNode(parent, "TipPlane").Add<TipPlaneManager>();
    tips.waitingAt_ = waitingAt;
    tips.resultAt_ = resultAt;
    tips.banner_ = Hidden(AddImage(tips, "Banner", "Table_Banner", waitingAt, {760, 104})).GetNode();
    tips.words_ = AddText(tips.banner_, "TipText", "", {0, 6}, {kWordsWidth, 60}, look::kTitle);
    tips.words_->GetNode().Add<Animator>(Clip("Breathe", 1.4).Looping().Pulse(0.04f));
    SetSorting(tips, 2);
    return tips;
}

void TipPlaneManager::TipPlaneSet(TipStatus status) {
    Sys().instruOn = true;
    const bool result = status == TipStatus::Result || status == TipStatus::YouWin;
    // These two statuses leave the banner where it is, and at its size, but only when `sizes` is
    // set; without it they count as waiting and move the banner to `waitingAt_`.
    const bool staysAsItWas = status == TipStatus::ConnectServer || status == TipStatus::SameStatus;
    if (!sizes || !staysAsItWas) banner_->position = result ? resultAt_ : waitingAt_;
    // `sizeOfTip` takes precedence over `sizes`: once it has entries, a status missing from it
    // keeps the banner's present size. The words keep 30 units clear at either end, up to their
    // full width: a banner 500 wide gives them 440, one of 760 gives them 560.
    if (!sizeOfTip.empty()) {
        if (const auto size = sizeOfTip.find(status); size != sizeOfTip.end()) {
            constexpr float kWordsMargin = 60;
            banner_->size = size->second;
            words_->GetNode().size.x = std::min(kWordsWidth, size->second.x - kWordsMargin);
        }
    } else if (sizes && !staysAsItWas) {
        banner_->size = result ? sizes->second : sizes->first;
    }
    banner_->SetActive(true);
    if (transition) transition->Play("OpenGameAni");
    shown_ = status;
    // The table's own wording, where it has one, replaces the common text; both are keys for `Tr`,
    // not finished text.
    const auto own = ownWords.find(status);
    SetPhrase(*words_, Tr(own != ownWords.end() ? own->second : kTipTexts[ToInt(status)]));
}

void TipPlaneManager::TipPlaneClosse() {
    Sys().instruOn = false;
    banner_->SetActive(false);
    if (transition) transition->Play("CloseGameAni");
}

void TipPlaneManager::OnDestroy() {
    // The flag lives in `Sys()`, outside this component, so destroying the plane while a tip is up
    // would otherwise leave it set.
    Sys().instruOn = false;
}

// --- Seats ---

PlayerInfoController& PlayerInfoController::AddTo(NodeArg parent, Vec2 at, float width, BetBoard& board) {
    auto& seats = AddNode(parent, "SeatPanel", at).Add<PlayerInfoController>();
    seats.board_ = board;
    // There is one page more than there are seats, the whole table's. Each page is 3 units
    // narrower than the pitch, which leaves the gap between neighbours.
    const float pitch = width / (kTableSeats + 1);
    for (int seat = 0; seat <= kTableSeats; ++seat)
        seats.AddPage(seat, {(seat - kTableSeats / 2) * pitch, 0}, pitch - 3);
    return seats;
}

// Must be called with rising seat numbers from 0, since the page is appended and its place in
// `pages_` is then taken for the seat.
void PlayerInfoController::AddPage(int seat, Vec2 at, float width) {
    const Vec2 size{width, 62};
    const char* plate = seat == kWholeTable         ? "Table_SeatAll"
                        : seat == MainUser().SeatID ? "Table_SeatOwn"
                                                    : "Table_Seat";
    Button& button = AddButton(*this, fmt::format("SeatPage{}", seat), plate, at, size);
    button.onClick.Subscribe(*this, [this, seat] {
        const bool taken = seat != kWholeTable && StatusOf(seat) == SeatStatus::Seat;
        // The options are read at the press, not when the page is built, so a table can set them
        // after `AddTo`.
        if (!seatsChoosable) return LogDebug("Seat {} pressed, {}", seat, taken ? "taken" : "free");
        if ((taken || everyPageSounds) && !seatSound.name.empty()) GameAudio().PlaySound(seatSound);
        // The whole table's page has its own switch; another page opens if its seat is taken, or
        // if free seats may be viewed. The sound above is decided separately, so with
        // `everyPageSounds` a press may sound without opening a page.
        if (seat == kWholeTable ? wholeTableChoosable : taken || freeSeatsViewable) OpenPlayerInfo(seat);
    });
    Page& page = pages_.emplace_back();
    page.plate = button.GetNode().Get<Image>();
    page.picture = AddImage(button, "Picture", "Table_Everybody", {0, 8}, {38, 38});
    page.name = AddText(button, "Name", "", {0, -20}, {width - 8, 17}, {.size = 14, .wrap = false, .tags = false});
    page.dimmer = AddBox(button, "Dimmer", Gray(0, 0.7f), {}, size, 10).GetNode();
    page.lamp = Hidden(AddBox(button, "StartLamp", kWhite, {width / 2 - 8, size.y / 2 - 8}, {10, 10}, 5));
    if (seat == kWholeTable) SetPhrase(*page.name, Tr("table.all"));
}

void PlayerInfoController::OnStart() {
    if (!ownSeatLikeOthers) return;
    // `AddPage` has already given the player's seat its own plate, before the option could be set,
    // so it is put back here. The loop starts at 1 to spare the whole table's page.
    for (int seat = 1; seat < std::ssize(pages_); ++seat) pages_[seat].plate->SetSprite("Table_Seat");
}

void PlayerInfoController::DropWholeTablePage() {
    wholeTableChoosable = false;
    Node& whole = pages_[kWholeTable].plate->GetNode();
    // The page is hidden, not removed, so the remaining pages keep their seat numbers as indices.
    // The row then moves left by half a pitch to stay centred: with pages 100 apart and a scale of
    // 1, by 50.
    whole.SetActive(false);
    // Half a page's pitch, at the row's own scale.
    GetNode().position.x -=
        (pages_[kWholeTable + 1].plate->GetNode().position.x - whole.position.x) / 2 * GetNode().scale.x;
}

void PlayerInfoController::UseOnePicture(const std::string& sprite) {
    onePicture_ = sprite;
    // The name is stored in the page as well, so that `Refresh`, which gets the same name from
    // `PictureOf`, sees no change.
    for (int seat = 1; seat < std::ssize(pages_); ++seat) pages_[seat].picture->SetSprite(pages_[seat].sprite = sprite);
}

void PlayerInfoController::MakeFirstPageOwn() {
    // Changes what the first page stands for as well as its look: `ChosenForm` now answers with
    // the player's own bets when it is the one viewed.
    firstPageOwn_ = true;
    Page& own = pages_[kWholeTable];
    own.plate->SetSprite("Table_SeatOwn");
    own.picture->SetSprite(own.sprite = "Table_SeatTaken");
    SetPhrase(*own.name, Tr("table.own"));
}

void PlayerInfoController::AddChosenMarks(const std::string& sprite) {
    for (int seat = 0; seat < std::ssize(pages_); ++seat) {
        Node& button = pages_[seat].plate->GetNode();
        pages_[seat].chosenMark = AddImage(button, "ChosenMark", sprite, {}, button.size).GetNode();
        // Marks may be added after a page has been opened, so the viewed one is lit at once; from
        // then on `OpenPlayerInfo` moves the mark.
        pages_[seat].chosenMark->SetActive(seat == pointIndex_);
    }
}

void PlayerInfoController::AddSeatBackgrounds(const std::string& sprite, Vec2 size) {
    for (Page& page : pages_) {
        Node& picture = page.picture->GetNode();
        Image& background =
            AddImage(*picture.Parent(), "RegionalImage", sprite, {picture.position.x, picture.position.y}, size);
        // Taking the picture's place among its siblings puts the background before it, so the
        // picture is drawn on top.
        background.GetNode().SetSiblingIndex(picture.SiblingIndex());
        // The seat's picture within it.
        picture.size = size * kPictureOnBackground;
    }
}

// An empty `reached` means that there is nothing to report: the lamp is hidden and the name is
// grey. True gives green and false yellow. The name of the viewed page is red whatever the value.
// Page 0 and numbers beyond the seats are ignored.
void PlayerInfoController::MarkStart(int seat, std::optional<bool> reached) {
    if (seat < 1 || seat > kTableSeats) return;
    Image& lamp = *pages_[seat].lamp;
    lamp.SetActive(startLamps && reached.has_value());
    if (reached) lamp.GetNode().color = *reached ? Rgb(0x4CFF6A) : Rgb(0xFFD23C);
    if (!namesShowStart) return;
    const Color name = seat == pointIndex_ ? Color{1, 0, 0, 1}
                       : !reached          ? Color{0.502f, 0.502f, 0.502f, 1}
                       : *reached          ? Color{0, 1, 0, 1}
                                           : Color{1, 1, 0, 1};
    pages_[seat].name->GetNode().color = name;
}

void PlayerInfoController::OpenPlayerInfo(int page) {
    pointIndex_ = page;
    // Counts calls, not changes, so opening the page already in view is counted too.
    ++openings_;
    for (int seat = 0; seat <= kTableSeats; ++seat) {
        Node& dimmer = *pages_[seat].dimmer;
        if (dimmedShade) dimmer.color.a = *dimmedShade;
        // The viewed page is unshaded. For the others the strength sits in one of two places: with
        // `dimmedShade` it is in the colour's alpha and the node's alpha is 1, otherwise the box
        // keeps its own colour and the node is at `kDimmedPage`.
        dimmer.alpha = seat == page || !shadesUnviewedPages ? 0 : dimmedShade ? 1 : kDimmedPage;
        if (const Ref<Node>& mark = pages_[seat].chosenMark) mark->SetActive(seat == page);
    }
}

void PlayerInfoController::OpenFirstPage() {
    const int own = MainUser().SeatID;
    // A player without a valid seat number falls back to the whole table's page, which keeps the
    // index within `pages_`.
    OpenPlayerInfo(keepsChosenSeat && own >= 1 && own <= kTableSeats ? own : kWholeTable);
}

// The player's own bets come from `MainUser()` rather than from the seat's entry. The result
// refers to the live form, so later bets show through it.
const BetForm& PlayerInfoController::ChosenForm() const {
    if (pointIndex_ == MainUser().SeatID || (firstPageOwn_ && pointIndex_ == kWholeTable)) {
        return MainUser().EastwardTrek_BetForm;
    }
    return Players().NeighborBetInfo.at(pointIndex_).EastwardTrek_BetForm;
}

std::string PlayerInfoController::PictureOf(int seat) const {
    if (onePicture_) return *onePicture_;
    // `occupantPictures` serves seats that aren't free, locked ones included; its second picture
    // is for a neighbour whose `Sex` is 1 or more, the first for others and for a seat without
    // neighbour data.
    if (!occupantPictures || StatusOf(seat) == SeatStatus::NoneSeat) return SeatPicture(seat, anonymousSeats);
    const NeighborData* neighbor = ArcadeRoom::Instance()->NeighborAt(seat);
    return occupantPictures->at(neighbor && neighbor->Sex >= 1 ? 1 : 0);
}

void PlayerInfoController::Refresh() {
    const ArcadeRoom& room = *ArcadeRoom::Instance();
    // Has to come first: `StatusOf` below and in `PictureOf` reads the statuses that this writes.
    room.WriteSeatStatuses();
    // When the viewed seat is no longer taken, the view returns to the whole table, unless the
    // table keeps the chosen seat or lets free ones be viewed. This precedes the board's update,
    // so the board gets the form of the page now open.
    const bool givenUp = pointIndex_ != kWholeTable && StatusOf(pointIndex_) != SeatStatus::Seat;
    if (givenUp && !keepsChosenSeat && !freeSeatsViewable) OpenPlayerInfo(kWholeTable);
    // With `keepsChosenSeat` the board shows the whole table's bets whichever page is chosen.
    board_->SetSeatForm(Players().NeighborBetInfo.at(keepsChosenSeat ? kWholeTable : pointIndex_).EastwardTrek_BetForm);
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        Page& page = pages_[seat];
        const NeighborData* neighbor = room.NeighborAt(seat);
        page.name->SetText(picturesOnly || namelessSeats ? ""
                           : neighbor && !anonymousSeats ? neighbor->Nickname
                                                         : std::to_string(seat));
        if (picturesOnly && seat == MainUser().SeatID) page.plate->sprite = Sprite();
        // Setting a sprite is skipped while its name is unchanged, as this runs over the full row
        // at each refresh.
        if (const std::string sprite = PictureOf(seat); page.sprite != sprite)
            page.picture->SetSprite(page.sprite = sprite);
    }
}

// --- Result plane ---

ResultPlaneController& ResultPlaneController::AddTo(NodeArg parent, Vec2 at, Vec2 size, const BoardLook& look,
                                                    ResultBoardPlace place) {
    auto& plane = Hidden(AddDeck(parent, "ResultPlane", at, size)).Add<ResultPlaneController>();
    plane.board_ = BetBoard::AddTo(plane, {0, place.y}, look, BetBoard::Use::Result);
    plane.board_->GetNode().SetScale(place.scale);
    plane.board_->GetNode().Add<Animator>(Clip("Open", 0.35).Pop());
    return plane;
}

TableReadouts& TableReadouts::AddWithHelp(NodeArg parent, look::Tone tone, AudioTag click) {
    TableReadouts& readouts = AddTo(parent);
    Button& help = look::AddIconButton(readouts, "HelpButton", "Icon_Help", {-630, -1}, 60, tone);
    // The handler plays `click` itself, so the button's own sound is turned off; an empty name
    // leaves the press without a sound from here.
    help.silent = true;
    help.onClick.Subscribe(readouts, [click] {
        MainPlaneManager::Instance()->InfoButtonClick();
        if (!click.name.empty()) GameAudio().PlaySound(click);
    });
    return readouts;
}

// The winners are worked out from the player's real bets, and only afterwards may `shownStakes`
// replace the amounts on the board, so a table that displays other stakes doesn't change which
// fields win. Clearing `stakesHeld_` lets `OnFrame` keep the amounts up to date again.
void ResultPlaneController::SetBetInfo(const std::vector<int>& winningFields) {
    stakesHeld_ = false;
    board_->SetMagnificationForm(roundOdds ? roundOdds() : Room().MagnificationForm);
    board_->SetBetForm(MainUser().EastwardTrek_BetForm);
    board_->ShowWinners(winningFields, MainUser().EastwardTrek_BetForm, framesAwaitBlink);
    if (shownStakes) board_->SetBetForm(ShownStakes());
    board_->SetSeatForm(Players().NeighborBetInfo[kWholeTable].EastwardTrek_BetForm);
}

const BetForm& ResultPlaneController::ShownStakes() const {
    return shownStakes ? shownStakes() : MainUser().EastwardTrek_BetForm;
}

// The display unit may be switched meanwhile.
void ResultPlaneController::OnFrame() {
    // While the stakes are held, the board keeps its last amounts even if the forms behind them
    // change.
    if (stakesHeld_) return;
    board_->SetBetForm(ShownStakes());
    board_->SetSeatForm(Players().NeighborBetInfo[kWholeTable].EastwardTrek_BetForm);
}

}  // namespace gh
