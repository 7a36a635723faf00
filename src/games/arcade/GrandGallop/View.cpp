/*
 * Draws the race and the strips of figures about it from the race model, the user's stakes, the
 * room and the race card. RaceView lays out the course once in BuildTrack, then moves the horses,
 * the camera's view and the weather on each frame. UnderBar works out the leading pair from the
 * same horse positions until its phase is End, and then frames the pairs that win by the placings
 * given to EndingList. LatestRounds writes past rounds at once or after a wait. The AddTo
 * functions build the nodes and fill the lists that the other methods index, so they come first.
 */
#include "games/arcade/GrandGallop/View.h"

#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "core/BetFormulas.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/widgets/Button.h"
#include "games/arcade/GrandGallop/Manager.h"
#include "games/arcade/TableSteps.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/PayTableReaders.h"

namespace gh::grand_gallop {
namespace {

constexpr Vec2 kHorseSize{96, 96};
// Radians of the stride's sine for each track unit run. The bob repeats every pi radians, so one
// bob takes about 1.96 units.
constexpr float kStridesPerUnit = 1.6f;
constexpr float kLongestStride = 100;  // screen units in a frame; more is a horse put back in the gates
constexpr int kLatestCells = 5;
constexpr float kCellWidth = 136;  // a latest round's card
constexpr float kScreenHeight = 768;
constexpr float kRainSpeed = 900;

constexpr float kPostPitch = 140;
// Five times kPostPitch, so that, counted from the same end, a pole stands on every fifth post.
constexpr float kPolePitch = 700;
constexpr float kFlagPitch = 350;
constexpr float kTreePitch = 260;

// Trees round the course, beyond its hedge: a row along the back straight, and clumps past either bend.
void AddScenery(Node& world, Vec2 middle, float length, float reach) {
    for (float x = -length / 2 - 200; x <= length / 2 + 200; x += kTreePitch)
        AddImage(world, "Pine", "GG_Pine", middle + Vec2(x, -reach - 40), {110, 110});
    for (const float end : {-1.f, 1.f}) {
        for (const float y : {-320.f, -110.f, 110.f, 320.f}) {
            // The trees at y -110 and 110 stand 60 further out than those at -320 and 320, which
            // follows the curve of the bend.
            const float x = end * (length / 2 + reach + (y > -200 && y < 200 ? 60 : 0));
            AddImage(world, "Tree", "GG_Tree", middle + Vec2(x, y), {130, 130});
        }
    }
}

// Flower beds and a fountain at each end of the infield, either side of the sign.
void AddInfield(Node& world, Vec2 middle, float length, float inner) {
    for (const float end : {-1.f, 1.f}) {
        const Vec2 bed = middle + Vec2(end * length * 0.3f, 0);
        AddBox(world, "Bed", Rgb(0x2E6B34), bed, {360, 2 * inner - 70}, 40);
        AddImage(world, "Fountain", "GG_Fountain", bed, {140, 140});
        for (const float x : {-120.f, 120.f}) {
            for (const float y : {-inner * 0.55f, inner * 0.55f})
                AddImage(world, "Flowers", "GG_Flowers", bed + Vec2(x, y), {80, 80});
        }
        AddImage(world, "Tree", "GG_Tree", middle + Vec2(end * (length / 2 + inner * 0.2f), 0), {150, 150});
    }
}

// Posts along both rails of the straights, and a red pole every furlong on the inner rail.
void AddRails(Node& world, Vec2 middle, float length, float inner, float outer) {
    for (const float side : {1.f, -1.f}) {
        for (float x = -length / 2; x <= length / 2; x += kPostPitch) {
            // The rail boxes in BuildTrack reach 6 beyond inner and 8 beyond outer; these offsets
            // set the posts on their edges and have to change with them.
            AddImage(world, "Post", "GG_RailPost", middle + Vec2(x, side * (inner + 6)), {12, 12});
            AddImage(world, "Post", "GG_RailPost", middle + Vec2(x, side * (outer + 8)), {12, 12});
        }
        for (float x = -length / 2; x <= length / 2; x += kPolePitch)
            AddImage(world, "Pole", "GG_Pole", middle + Vec2(x, side * (inner + 6)), {22, 22});
    }
}

}  // namespace

// The game and the world node are set before BuildTrack, which reads the track through the one and
// fills the other. The fall icons and the weather are children of the mask, not of the world, so
// they lie over the track and don't scroll with the camera.
RaceView& RaceView::AddTo(NodeArg parent, GrandGallopGM& game) {
    Node& mask = AddMask(parent, "RaceView", {}, {1366, 768});
    auto& view = mask.Add<RaceView>();
    view.game_ = &game;
    view.world_ = AddNode(mask, "Track");
    view.BuildTrack();

    for (int slot = 0; slot < kHorses; ++slot) {
        Node& icon =
            Hidden(AddImage(mask, fmt::format("FallIcon{}", slot), "GG_FallSlot", {-600 + slot * 76.f, 300}, {70, 70}))
                .GetNode();
        view.fallIcons_.push_back(icon);
        view.fallNumbers_.push_back(AddImage(icon, "Horse", "", {}, {54, 54}));
    }
    view.clouds_ = Hidden(AddBox(mask, "Clouds", Rgb(0x101828, 0.35f), {}, {1366, 768})).GetNode();
    view.rain_ = Hidden(AddNode(mask, "Rain"));
    // Two sheets, one a screen above the other: as they slide down together, the upper one fills
    // what the lower one leaves.
    for (const float y : {0.f, kScreenHeight}) AddImage(*view.rain_, "Drops", "GG_Rain", {0, y}, {1366, kScreenHeight});
    view.lightning_ = Hidden(AddImage(mask, "Lightning", "GG_Lightning", {}, {1366, 768})).GetNode();
    return view;
}

// Lays the course as filled shapes over one another, larger ones first, so the order of the calls
// makes the picture: the outer rail is just the rim of 8 that the dirt leaves uncovered.
void RaceView::BuildTrack() {
    const Track& track = game_->race.track();
    const float s = track.scale;
    Node& world = *world_;
    // A stadium: two straights joined by bends about the points (-40, 0) and (30, 0).
    const Vec2 middle{-5 * s, 0};
    // The bends' centres are 70 units apart with -5 halfway between them, and the radii of 4.4 and
    // 12.2 leave dirt 7.8 units wide.
    const float outer = 12.2f * s, inner = 4.4f * s, length = 70 * s;
    AddImage(world, "Turf", "GG_Turf", middle, {length + 2 * outer + 1400, 2 * outer + 900}).tiled = true;
    AddScenery(world, middle, length, outer + 150);
    AddBox(world, "Hedge", Rgb(0x2E6B34), middle, {length + 2 * outer + 70, 2 * outer + 70}, outer + 35);
    AddBox(world, "OuterRail", Rgb(0xF4F1E6), middle, {length + 2 * outer + 16, 2 * outer + 16}, outer + 8);
    AddBox(world, "Dirt", Rgb(0xA8693E), middle, {length + 2 * outer, 2 * outer}, outer);
    for (const float side : {1.f, -1.f}) {
        AddImage(world, "Harrowed", "GG_Dirt", {middle.x, side * (outer + inner) / 2}, {length, outer - inner - 4})
            .tiled = true;
    }
    AddBox(world, "InnerRail", Rgb(0xF4F1E6), middle, {length + 2 * inner + 12, 2 * inner + 12}, inner + 6);
    AddBox(world, "Infield", Rgb(0x3F9F45), middle, {length + 2 * inner, 2 * inner}, inner);
    AddImage(world, "InfieldTurf", "GG_Turf", middle, {length, 2 * inner}).tiled = true;
    AddInfield(world, middle, length, inner);
    AddImage(world, "Logo", "GG_TrackLogo", {-5 * s, 0}, {900, 150}).preserveAspect = true;
    for (int lane = 1; lane < kHorses; ++lane) {
        // A line lies halfway between two neighbouring starting places, and its mirror image at -y
        // marks the other straight.
        const float y = (track.start[lane].y + track.start[lane - 1].y) / 2 * s;
        AddBox(world, "Lane", Gray(1, 0.18f), {-5 * s, y}, {length, 3});
        AddBox(world, "Lane", Gray(1, 0.18f), {-5 * s, -y}, {length, 3});
    }
    AddRails(world, middle, length, inner, outer);
    // The stands along the home stretch, beyond the outer rail, under a roof with flags.
    const Vec2 stand{-10 * s, outer + 90};
    AddImage(world, "Stand", "GG_Stand", stand, {length + 300, 150});
    AddImage(world, "Roof", "GG_Roof", stand + Vec2(0, 100), {length + 300, 60}).tiled = true;
    for (float x = -length / 2; x <= length / 2; x += kFlagPitch)
        AddImage(world, "Flag", "GG_Flag", stand + Vec2(x, 150), {48, 48});
    const float finishX = track.finish.front().x * s;
    AddImage(world, "FinishLine", "GG_Checker", {finishX, 8 * s}, {26, 8.4f * s});
    AddImage(world, "FinishPost", "GG_FinishPost", {finishX, 13.6f * s}, {140, 70});
    starter_ = AddImage(world, "Starter", "GG_Starter", {(track.start[0].x + 3) * s, -3.2f * s}, {80, 80}).GetNode();

    for (int index = 0; index < kHorses; ++index) {
        Node& node = AddNode(world, fmt::format("Player_0{}", index + 1));
        // The picture is a child of the horse's node, so mirroring, bobbing and falling act on it
        // alone, and the bib beside it stays upright and readable.
        Node& body = AddImage(node, "Horse", fmt::format("GG_Horse{}", index + 1), {}, kHorseSize).GetNode();
        body.scale.x = -1;
        AddImage(node, "Bib", fmt::format("GG_Bib{}", index + 1), {0, 30}, {34, 34});
        horses_.push_back({node, body});
        const Vec2 start = track.start[index] * s;
        gates_.push_back(
            AddImage(world, fmt::format("Gate{}", index + 1), "GG_Gate", start + Vec2(42, 0), {22, track.scale * 1.05f})
                .GetNode());
    }
}

// Puts the view back at the gates. The race has to be back there first: lastX is taken from its
// present positions, and while GatesOpen still holds, the next OnFrame opens the gates again.
void RaceView::Reset() {
    for (const Ref<Node>& gate : gates_) gate->Get<Image>().SetSprite("GG_Gate");
    for (const Ref<Node>& icon : fallIcons_) icon->SetActive(false);
    starter_->Get<Image>().SetSprite("GG_Starter");
    for (const RaceHorse& horse : game_->race.horses()) {
        HorseLook& look = horses_[horse.index];
        look.body->rotation = {};
        look.body->scale.x = -1;
        look.lastX = horse.position.x * game_->race.track().scale;
    }
}

// Kind 2 brings clouds, rain and lightning, 3 clouds and rain, 4 lightning alone; other numbers
// show none of them. OnFrame tests the same numbers for the flash, so the two change together.
void RaceView::Weather(int kind) {
    weather_ = kind;
    clouds_->SetActive(kind == 2 || kind == 3);
    rain_->SetActive(kind == 2 || kind == 3);
    lightning_->SetActive(kind == 2 || kind == 4);
}

void RaceView::OnFrame() {
    const Race& race = game_->race;
    const float s = race.track().scale;
    // The world moves against the camera, which brings the point looked at to the middle of the
    // mask: a camera at x 30 shifts the world by -30 times the scale.
    world_->position = Vec3(game_->camera->Position() * -s);
    if (race.GatesOpen()) {
        // An open gate is an empty frame.
        for (const Ref<Node>& gate : gates_) gate->Get<Image>().SetSprite("GG_GateOpen");
        starter_->Get<Image>().SetSprite("GG_StarterGo");
    }
    for (const RaceHorse& horse : race.horses()) {
        HorseLook& look = horses_[horse.index];
        const Vec2 at = horse.position * s;
        const float moved = at.x - look.lastX;
        look.lastX = at.x;
        look.node->position = Vec3(at);
        // The pictures face left: turned round on the back straight.
        if (std::abs(moved) > 0.01f && std::abs(moved) < kLongestStride) look.body->scale.x = moved > 0 ? -1 : 1;
        // A fallen horse lies at 90 degrees, turned by the way it faces. Once gFX_Stop is set this
        // is no longer written, and the pose holds until a galloping step puts its own tilt over
        // it.
        if (horse.hasFallen && !horse.gFX_Stop) {
            look.body->rotation.z = 90 * (look.body->scale.x > 0 ? 1.f : -1.f);
        } else if (horse.gait > 0 && horse.animSpeed > 0) {
            // Divided by the scale, so the gait keeps its pace on a track drawn larger. The sine
            // lifts the body by 7 at most and rocks it by up to 4 degrees.
            look.stride += std::abs(moved) / s * kStridesPerUnit;
            look.body->position = Vec3(0, std::abs(std::sin(look.stride)) * 7);
            look.body->rotation.z = std::sin(look.stride) * 4;
        }
    }
    // Those lower on the screen are nearer, and drawn over the others.
    std::vector<const RaceHorse*> byDepth;
    for (const RaceHorse& horse : race.horses()) byDepth.push_back(&horse);
    std::ranges::sort(byDepth, std::greater{}, [](const RaceHorse* horse) { return horse->position.y; });
    // Each call puts a horse on top of those before it, so y of 11, 8 and 5 ends with the horse at
    // 5 in front. It also lifts the horses over the gates and the rest of the course.
    for (const RaceHorse* horse : byDepth) horses_[horse->index].node->SetAsLastSibling();
    // Wraps after 768 / 900, about 0.85 s, when the upper sheet has reached the lower one's place,
    // so the jump back doesn't show.
    rain_->position.y = -std::fmod(static_cast<float>(Time::Now()) * kRainSpeed, kScreenHeight);
    // A flash of 0.12 s every three seconds.
    if (weather_ == 2 || weather_ == 4) lightning_->alpha = std::fmod(Time::Now(), 3.0) < 0.12 ? 0.9f : 0;
    // Entry n of the fallen goes to icon n + 1, which leaves room for five; the second bound keeps
    // a longer list from running past the icons.
    for (int slot = 0; slot < std::ssize(race.Fallen()) && slot + 1 < kHorses; ++slot) {
        fallIcons_[slot + 1]->SetActive(true);
        fallNumbers_[slot + 1]->SetSprite(fmt::format("GG_Bib{}", race.Fallen()[slot]));
    }
}

// --- The bottom bar ---

namespace {

// The marks that the leaders are measured against: ahead on the back straight, the top of the bends, the line.
constexpr Vec2 kDetectRight{44, -8};
constexpr Vec2 kDetectUnder{30, 13};
constexpr Vec2 kDetectLeft{-28, 8};
constexpr float kSlotPitch = 80;

std::string TwoDigits(int number) {
    return number < 10 ? fmt::format("0{}", number) : std::to_string(number);
}

}  // namespace

// The fifteen slots run from x -500 to 620, which leaves the left end to the room and seat
// numbers. The stake mark is added before the picture and the red frame after it, so one lies
// behind and the other in front.
UnderBar& UnderBar::AddTo(NodeArg parent, Vec2 at, GrandGallopGM& game) {
    Node& node = Hidden(AddNode(parent, "UnderBar", at));
    auto& bar = node.Add<UnderBar>();
    bar.game_ = &game;
    AddImage(node, "BetInfoBar", "GG_Bar", {}, {1340, 64});
    for (int slot = 0; slot < kPairs; ++slot) {
        Node& place = AddNode(node, fmt::format("Slot{}", slot), {(slot - 7) * kSlotPitch + 60, 0});
        Slot& shown = bar.slots_.emplace_back();
        shown.stake = Hidden(AddImage(place, "Stake", "GG_StakeMark", {}, {74, 58})).GetNode();
        shown.picture = AddImage(place, "Pair", "GG_Pair0", {}, {52, 52});
        shown.frame = Hidden(AddImage(place, "RedFrame", "GG_RedFrame", {}, {74, 58})).GetNode();
    }
    const TextStyle small = look::kValue.Sized(20);
    look::AddLabel(node, "RoomLabel", Tr("gallop.room"), {-630, 12}, {60, 20}, look::kLabel.Sized(14));
    bar.room_ = AddText(node, "Room", "00", {-630, -10}, {60, 26}, small);
    look::AddLabel(node, "SeatLabel", Tr("table.room_seat"), {-575, 12}, {60, 20}, look::kLabel.Sized(14));
    bar.seat_ = AddText(node, "Seat", "00", {-575, -10}, {60, 26}, small);
    bar.jackpot_ = Hidden(AddImage(node, "Jackpot", "GG_JackpotSign", {-380, 62}, {200, 56})).GetNode();
    bar.deadHeat_ = Hidden(AddImage(node, "Multiplex", "GG_DeadHeatSign", {380, 62}, {200, 56})).GetNode();
    bar.ReStart();
    return bar;
}

// Clears the placings, the order and the phase for a new round. The pictures stay as they were
// until HorseSequence sets them.
void UnderBar::ReStart() {
    first_.clear();
    second_.clear();
    horseSequence_ = {};
    phase_ = LeaderFrame::Right;
    for (const Slot& slot : slots_) {
        slot.stake->SetActive(false);
        slot.frame->SetActive(false);
    }
}

// Turns the step of each pair into the pair of each slot, so the slots run along the odds ladder:
// pair 2 on step 0 goes to slot 0. An empty map changes nothing, entries out of range are passed
// over, and of two pairs on one step the higher number stays, as the map is read in key order.
void UnderBar::HorseSequence(const std::map<int, int>& steps) {
    if (steps.empty()) {
        LogDebug("tempcnt0");
        return;
    }
    for (const auto& [pair, step] : steps) {
        if (pair >= 0 && pair < kPairs && step >= 0 && step < kPairs) horseSequence_[step] = pair;
    }
    for (int slot = 0; slot < kPairs; ++slot)
        slots_[slot].picture->SetSprite(fmt::format("GG_Pair{}", horseSequence_[slot]));
}

// Adds to what is there, so the placings may come in several calls; ReStart empties them.
void UnderBar::EndingList(const std::vector<int>& first, const std::vector<int>& second) {
    first_.insert(first_.end(), first.begin(), first.end());
    second_.insert(second_.end(), second.begin(), second.end());
}

void UnderBar::LocalSeat(int room, int seat) {
    room_->SetText(TwoDigits(room));
    seat_->SetText(TwoDigits(seat));
}

// Read back from the frames on show, so the pairs come in slot order, by odds step and not by pair
// number.
std::vector<int> UnderBar::FramedPairs() const {
    std::vector<int> pairs;
    for (int slot = 0; slot < kPairs; ++slot) {
        if (slots_[slot].frame->ActiveSelf()) pairs.push_back(horseSequence_[slot]);
    }
    return pairs;
}

void UnderBar::Frame(const std::vector<int>& pairs) {
    for (int slot = 0; slot < kPairs; ++slot) {
        slots_[slot].frame->SetActive(std::ranges::count(pairs, horseSequence_[slot]) > 0);
    }
}

void UnderBar::OnFrame() {
    for (int slot = 0; slot < kPairs; ++slot) {
        // Goes from slot to pair to bet key, since the slots stand by odds step and the stakes are
        // kept by key.
        slots_[slot].stake->SetActive(MainUser().EastwardTrek_BetForm[BetKeyOf(horseSequence_[slot])] > 0);
    }
    jackpot_->SetActive(game_->race.jackpotSign);
    deadHeat_->SetActive(game_->race.deadHeatSign);
    // From here the placings decide, not the positions. Without winners no frame is shown; with
    // them, ReportWinners is called on every frame of this phase, not once.
    if (phase_ == LeaderFrame::End) {
        const std::vector<int> winners = WinningPairs(first_, second_);
        if (!winners.empty()) game_->ReportWinners();
        return Frame(winners);
    }

    std::array<float, kHorses> distances{};
    for (const RaceHorse& horse : game_->race.horses()) {
        const Vec2 at = horse.position;
        // The first distance is signed, so a horse past the mark still leads: x 46 gives -2 and
        // beats 43 with 1. The other two marks favour the horse nearest to them on either side.
        distances[horse.index] = phase_ == LeaderFrame::Right   ? kDetectRight.x - at.x
                                 : phase_ == LeaderFrame::Under ? std::abs(kDetectUnder.y - at.y)
                                                                : std::abs(kDetectLeft.x - at.x);
    }
    std::array<float, kHorses> sorted = distances;
    std::ranges::sort(sorted);
    // Finds the number, from 1, of the horse behind a sorted value. The sorted values are
    // unaltered copies, so the exact comparison finds them.
    const auto lastAt = [&](float value) {
        for (int index = kHorses - 1; index >= 0; --index) {
            if (distances[index] == value) return index + 1;
        }
        return 0;
    };
    // When two horses tie for the lead, both searches give the same number, and PairOf has no pair
    // of a horse with itself. Distances of 5, 3, 3 and then larger ones name horse 3 twice, and no
    // slot is framed.
    const std::optional<int> leaders = PairOf(lastAt(sorted[0]), lastAt(sorted[1]));
    Frame(leaders ? std::vector{*leaders} : std::vector<int>{});
}

// --- The seats on the result plane ---

std::optional<bool> ReachesStart(int seat) {
    // There are three answers: none for a seat whose status isn't Seat, otherwise whether its
    // stakes over the whole form reach the room's minimum. A total equal to the minimum counts.
    const PLGameClassBase& record = Players().NeighborBetInfo[seat];
    if (record.mSeatStatus != SeatStatus::Seat) return std::nullopt;
    double total = 0;
    for (const auto& [field, stake] : record.EastwardTrek_BetForm) total += stake;
    return CorrectionPrecision(total) >= Room().MinStartRateLimit;
}

// Seats count from 1 and the lists from 0. Taking off (kTableSeats + 1) / 2 centres the row, and
// shown_ is sized here because OtherPlayerState and ShownSprite index it.
ResultSeats& ResultSeats::AddTo(NodeArg parent, Vec2 at) {
    constexpr float kPitch = 46;
    auto& seats = AddNode(parent, "PlayerSeats", at).Add<ResultSeats>();
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        Image& marker = Hidden(AddImage(seats, fmt::format("Seat{}", seat), "GG_SeatGreen",
                                        {(seat - (kTableSeats + 1) / 2.f) * kPitch, 0}, {42, 42}));
        AddText(marker, "Number", std::to_string(seat), {0, 1}, {36, 30}, look::kValue.Sized(20));
        seats.markers_.push_back(marker);
    }
    seats.shown_.resize(kTableSeats);
    return seats;
}

void ResultSeats::OtherPlayerState(int own) {
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        const std::optional<bool> reached = ReachesStart(seat);
        std::string& shown = shown_[seat - 1];
        // The order of the tests matters: a place without a player shows nothing, even if it is
        // own, and the own seat is red whether or not it reaches the minimum.
        shown = !reached ? "" : seat == own ? "GG_SeatRed" : *reached ? "GG_SeatGreen" : "GG_SeatYellow";
        markers_[seat - 1]->SetActive(!shown.empty());
        if (!shown.empty()) markers_[seat - 1]->SetSprite(shown);
    }
}

std::string ResultSeats::ShownSprite(int seat) const {
    return shown_.at(seat - 1);
}

// --- The bet levels and seat views on the result plane ---

namespace {

constexpr int kLevels = 4;
constexpr Color kChosenLevel = Rgb(0x00FF00);

}  // namespace

ResultLevels& ResultLevels::AddTo(NodeArg parent, Vec2 at, const BetPlaneController& panel) {
    constexpr float kPitch = 74, kSize = 60;
    auto& levels = AddNode(parent, "ResultLevels", at).Add<ResultLevels>();
    levels.panel_ = &panel;
    for (int level = 1; level <= kLevels; ++level) {
        // Level 1 is the eraser and level n from 2 on is unit n - 2, so level 4 takes Table_Chip2.
        // Chosen and OnFrame use the same shift.
        const std::string sprite = level == 1 ? "Table_Eraser" : fmt::format("Table_Chip{}", level - 2);
        Image& chip =
            AddImage(levels, fmt::format("Level{}", level), sprite, {0, (2.5f - level) * kPitch}, {kSize, kSize});
        const TextStyle ink{.size = 17, .color = Rgb(0x2A1408), .wrap = false};
        levels.values_.push_back(AddText(chip, "Value", "", {}, {kSize * 0.55f, 24}, ink));
        levels.levels_.push_back(chip.GetNode());
    }
    return levels;
}

// Erasing is asked first, so it wins over the selected unit; unit index 0 is level 2.
int ResultLevels::Chosen() const {
    return panel_->Erasing() ? 1 : MainUser().BetUnitIndex + 2;
}

void ResultLevels::OnFrame() {
    const int chosen = Chosen();
    for (int level = 1; level <= kLevels; ++level) {
        levels_[level - 1]->color = level == chosen ? kChosenLevel : kWhite;
        // The eraser is the level of nothing; the units are written whole, as on the bet panel.
        values_[level - 1]->SetText(ScoreText(level > 1 ? Room().GetBetUnitValue(level - 2) : 0));
    }
}

// The marks are pushed in view order and later looked up by view number, which needs kWholeTable
// to be 0.
ResultViews& ResultViews::AddTo(NodeArg parent, Vec2 at) {
    constexpr float kPitch = 46;
    auto& views = AddNode(parent, "ResultViews", at).Add<ResultViews>();
    for (int view = kWholeTable; view <= kTableSeats; ++view) {
        // The whole table's tab is 68 wide against 42, so it moves 14 further left: its centre is
        // 60 from the next, a gap of 5 beside the 4 between the others.
        Image& tab = look::AddCard(views, fmt::format("ResultView{}", view),
                                   {(view - (kTableSeats + 1) / 2.f) * kPitch - (view == kWholeTable ? 14 : 0), 0},
                                   {view == kWholeTable ? 68.f : 42.f, 34});
        Node& mark = AddBox(tab, "Chosen", look::kGold.WithAlpha(0.55f), {}, tab.GetNode().size, 8).GetNode();
        mark.SetActive(view == kWholeTable);
        views.marks_.push_back(mark);
        Text& label = AddText(tab, "Number", std::to_string(view), {0, 1}, {60, 28}, look::kValue.Sized(18));
        if (view == kWholeTable) SetPhrase(label, Tr("table.all"));
        auto& button = tab.GetNode().Add<Button>();
        button.silent = true;
        button.onClick.Subscribe(views, [&views, view] { views.Choose(view); });
    }
    return views;
}

// Marks one view and unmarks the rest; a number outside the tabs leaves the marks as they are.
void ResultViews::Choose(int view) {
    if (view < kWholeTable || view > kTableSeats) return;
    for (int index = 0; index < std::ssize(marks_); ++index) marks_[index]->SetActive(index == view);
}

// Takes off the whole table's mark alone: a chosen seat stays marked, otherwise no view is marked
// until the next Choose.
void ResultViews::BettingClosed() {
    marks_[kWholeTable]->SetActive(false);
}

std::vector<int> ResultViews::Marked() const {
    std::vector<int> marked;
    for (int index = 0; index < std::ssize(marks_); ++index) {
        if (marks_[index]->ActiveSelf()) marked.push_back(index);
    }
    return marked;
}

// --- The latest rounds ---

void LatestRounds::AddCell(Vec2 at) {
    Image& card = look::AddCard(*this, fmt::format("Round{}", cells_.size()), at, {kCellWidth, 54});
    cells_.push_back({card.GetNode(), AddText(card, "Pair", " ", {-32, 8}, {62, 36}, look::kGoldValue.Sized(28)),
                      AddText(card, "Odds", " ", {34, 8}, {64, 36}, look::kValue.Sized(24)),
                      AddText(card, "Jackpot", " ", {0, -16}, {kCellWidth - 10, 20}, look::kLabel.Sized(15))});
}

// The names have to come in the order WritePredictions uses, starter, finisher, sprinter, or the
// numbers land under the wrong ones.
void LatestRounds::AddPredictions(Vec2 at, const std::array<std::string, 3>& names) {
    Image& card = look::AddCard(*this, "Predictions", at, {kCellWidth, 64});
    look::AddLabel(card, "Caption", Tr("gallop.predictions"), {0, 18}, {kCellWidth - 10, 20}, look::kLabel.Sized(14));
    for (int index = 0; index < 3; ++index) {
        predictions_.push_back(
            AddText(card, names[index], " ", {(index - 1) * 40.f, -10}, {40, 34}, look::kGoldValue.Sized(28)));
    }
}

// A row of five cells from x -340 to 340 with the predictions to their right. With
// predictionsOnShow_ set, Show and ShowAfter write the numbers, which then stand still even if the
// race card changes.
LatestRounds& LatestRounds::AddRowTo(NodeArg parent, Vec2 at) {
    auto& latest = AddNode(parent, "ResultRounds", at).Add<LatestRounds>();
    for (int index = 0; index < kLatestCells; ++index) latest.AddCell({(index - 2) * 170.f, 0});
    // Written once, with this round's winners.
    latest.predictionsOnShow_ = true;
    latest.AddPredictions({560, 0}, {"Starter", "Finisher", "Sprinter"});
    return latest;
}

// A column from y 130 down to -110 with the predictions below. Here OnFrame rewrites the
// predictions, so they follow the race card.
LatestRounds& LatestRounds::AddTo(NodeArg parent, Vec2 at) {
    auto& latest = AddNode(parent, "LatestRounds", at).Add<LatestRounds>();
    for (int index = 0; index < kLatestCells; ++index) latest.AddCell({0, 130 - index * 60.f});
    latest.AddPredictions({0, -190}, {"Prediction0", "Prediction1", "Prediction2"});
    return latest;
}

void LatestRounds::WritePredictions() {
    const RaceCard& card = RaceCard::Get();
    const int numbers[] = {card.Starter, card.Finisher, card.Sprinter};
    for (std::size_t index = 0; showsPredictions && index < predictions_.size(); ++index) {
        predictions_[index]->SetText(std::to_string(numbers[index]));
    }
}

void LatestRounds::OnFrame() {
    // This round's entries go out 0.6 s after they are written, and come back 0.6 s later; the card stays.
    constexpr float kBlink = 0.6f;
    clock_ += Time::Delta();
    // ShowAfter set clock_ to 0, so the wait is counted from that call. The list leaves pending_
    // as it is taken, and so is written once.
    if (pending_ && clock_ >= pending_->at) {
        const Pending due = *std::exchange(pending_, std::nullopt);
        Write(due.rounds, due.blinking);
    }
    // Lit at 0.5 s, out at 0.7 s, lit again from 1.2 s.
    const bool lit = std::fmod(clock_, 2 * kBlink) < kBlink;
    for (const Cell& cell : cells_) {
        // Cells that don't blink are switched on here too, which brings back one that Still
        // stopped while it was dark.
        for (const Ref<Text>& text : {cell.pair, cell.odds, cell.jackpot}) text->SetActive(!cell.blinks || lit);
    }
    if (!predictionsOnShow_) WritePredictions();
}

// Drops a list still waiting from ShowAfter, which would otherwise overwrite this one later. The
// clock restarts so that the blink begins lit.
void LatestRounds::Show(const std::vector<Round>& rounds, int blinking) {
    clock_ = 0;
    pending_.reset();
    if (predictionsOnShow_) WritePredictions();
    Write(rounds, blinking);
}

// Until the wait is over the old rounds stay, without blinking; the predictions don't wait. A
// second call replaces the list of the first.
void LatestRounds::ShowAfter(const std::vector<Round>& rounds, int blinking, float seconds) {
    clock_ = 0;
    if (predictionsOnShow_) WritePredictions();
    for (Cell& shown : cells_) shown.blinks = false;
    pending_ = Pending{rounds, blinking, seconds};
}

// A list that is still waiting is dropped unwritten.
void LatestRounds::Still() {
    pending_.reset();
    for (Cell& shown : cells_) shown.blinks = false;
}

// Lays the rounds' pairs one after another over the cells, so a round with two winning pairs takes
// two. The blinking argument counts rounds, not cells: 1, with two pairs in the first round, makes
// cells 0 and 1 blink. Entries past the last cell are dropped, and cells past the last entry keep
// their old text.
void LatestRounds::Write(const std::vector<Round>& rounds, int blinking) {
    std::size_t cell = 0;
    for (Cell& shown : cells_) shown.blinks = false;
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        const Round& round = rounds[index];
        // The rounds that blink are this round's: their odds are written with thousands separators ("1,000"), the
        // earlier rounds' without.
        const bool current = std::cmp_less(index, blinking);
        for (std::size_t entry = 0; entry < round.mainLamp.size() && cell < cells_.size(); ++entry, ++cell) {
            Cell& shown = cells_[cell];
            shown.blinks = current;
            const int pair = round.mainLamp[entry];
            // An entry without a pair still takes up a cell, and blanks what stood there before.
            if (pair == kNoPair) {
                shown.pair->SetText(" ");
                shown.odds->SetText(" ");
                shown.jackpot->SetText(" ");
                continue;
            }
            shown.pair->SetText(PairLabel(pair));
            // A pair that has no entry in subLamp gets blank odds.
            shown.odds->SetText(entry >= round.subLamp.size() ? " "
                                : current                     ? FormatNumber(round.subLamp[entry], "N0")
                                                              : std::to_string(round.subLamp[entry]));
            // The multiple belongs to the round, so it is repeated on each of its pairs; 0 writes
            // a blank.
            shown.jackpot->SetText(round.jackpot != 0 ? fmt::format("JP x{}", round.jackpot) : " ");
        }
    }
}

}  // namespace gh::grand_gallop
