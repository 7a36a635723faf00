#include <numbers>

#include "base/Numbers.h"
#include "games/slots/FairwayRally/History.h"
#include "games/slots/FairwayRally/Manager.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace fairway {
namespace {

constexpr int kSmallGameFrom = 3;  // a jackpot type above 2 is the small game

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    const bool smallGame = info.JpGameType >= kSmallGameFrom;
    Round().SubGameInfo = smallGame ? info.JpGameType : 0;
    Round().SubGameBonus = smallGame ? info.JpGamePoint : 0;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

PayTable Pays() {
    PayTable pays;
    for (int symbol = 白球; symbol <= 雙球; ++symbol) {
        pays.Set(symbol, 2, AwardRate(symbol * 10 + 2));
        for (int count = 3; count <= kReels; ++count) {
            pays.Set(symbol, count, AwardRate(symbol * 10 + count));
        }
    }
    return pays;
}

std::vector<HelpPage> Help() {
    return {PayTablePage(Pays(), Tr("fairway.pays_note")),
            FeaturesPage({{{地鼠, 鯰魚, 鴨子}, Tr("fairway.small_game"), Tr("fairway.small_game_note")},
                          {{雙球}, Tr("fairway.double"), Tr("fairway.double_note")}}),
            LinesPage(FiveByThree(), LineTable(FairwayLines().begin(), FairwayLines().begin() + kLinePairs),
                      Tr("fairway.lines_note"))};
}

// --- The swing ---

struct Shot {
    Vec2 tee;      // where the ball starts, from the hole
    float height;  // of the flight's top
    float draw;    // how far the flight bends aside
    int hops;      // bounces on the green before it rolls in
    float seconds;
};

// Nine ways into the hole: high and low flights, bends both ways, chips that bounce and putts that roll.
constexpr std::array<Shot, kShots> kShotTable{{{{-370, -262}, 420, 0, 1, 2.4f},
                                               {{-370, -262}, 560, 90, 0, 2.6f},
                                               {{-370, -262}, 300, -80, 2, 2.8f},
                                               {{-370, -262}, 180, 0, 3, 2.6f},
                                               {{-370, -262}, 650, -140, 1, 3.0f},
                                               {{-370, -262}, 90, 40, 0, 2.2f},
                                               {{-370, -262}, 480, 160, 2, 3.0f},
                                               {{-370, -262}, 360, -40, 1, 2.5f},
                                               {{-370, -262}, 240, 120, 3, 3.2f}}};

// The ball's path, as offsets from the hole: a flight to a third of the way, the bounces, and the roll in.
std::vector<Vec3> ShotPath(const Shot& shot) {
    constexpr int kFlightPoints = 14;
    constexpr float kLandsAt = 0.3f;  // of the way from the tee, counted from the hole
    std::vector<Vec3> path;
    const Vec2 land = shot.tee * kLandsAt;
    for (int point = 0; point <= kFlightPoints; ++point) {
        const float t = static_cast<float>(point) / kFlightPoints;
        const Vec2 along = shot.tee + (land - shot.tee) * t;
        path.emplace_back(along.x + shot.draw * std::sin(t * std::numbers::pi_v<float>),
                          along.y + shot.height * 4 * t * (1 - t));
    }
    for (int hop = 0; hop < shot.hops; ++hop) {
        const float share = static_cast<float>(hop + 1) / (shot.hops + 1);
        const Vec2 top = land * (1 - share + 0.5f / (shot.hops + 1));
        const Vec2 down = land * (1 - share);
        path.emplace_back(top.x, top.y + 60.f / (hop + 1));
        path.emplace_back(down.x, down.y);
    }
    path.emplace_back(0, 0);
    return path;
}

Clip ShotClip(int number, FairwayRally_QvGM_NewG& game) {
    const Shot& shot = kShotTable.at(number - 1);
    const double roll = shot.seconds - 0.35;
    return Clip(fmt::format("Shot{}", number), shot.seconds)
        .Call(0, [] { GameAudio().PlaySound(Fairway_Sound::揮桿); })
        .Show()
        .During(0, roll)
        .Along(ShotPath(shot), Ease::OutQuad)
        .Pulse(0.15f + shot.height / 1200)
        .During(roll, shot.seconds)
        .Shrink()
        .Call(roll, [] { GameAudio().PlaySound(Fairway_Sound::進洞); })
        .Call(shot.seconds - 0.05, [&game] { game.swing.Reach(1); });
}

void AddSwing(Node& green, FairwayRally_QvGM_NewG& game) {
    constexpr Vec2 kHole{4, 16};
    Node& golfer =
        AddImage(green, "Golfer", "Golfer", kHole + kShotTable[0].tee + Vec2(-66, 100), {200, 200}).GetNode();
    game.golfer = golfer.Add<Animator>()
                      .Add(Clip("Stand", 1))
                      .Add(Clip("Swing", 0.8)
                               .During(0, 0.3)
                               .Turn(0, 35)
                               .During(0.3, 0.5)
                               .Turn(35, -45)
                               .During(0.5, 0.8)
                               .Turn(-45, 0));
    Node& ball = AddImage(green, "Ball", "GolfBall", kHole, {34, 34}).GetNode();
    Animator& shots = ball.Add<Animator>();
    shots.Add(Clip("Rest", 1).Fade(0, 0));
    for (int number = 1; number <= kShots; ++number) {
        shots.Add(ShotClip(number, game));
    }
    game.ball = shots;
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<FairwayRally_QvGM_NewG>(scene);
    BuildSlotScene(scene, game, {.reels = {.grid = FiveByThree(), .plainSymbols = 8}, .lines = FairwayLines()});
    AddLineMarks(*game.reels, LineTable(FairwayLines().begin(), FairwayLines().begin() + kLinePairs));

    const std::array<const char*, kClubStages> kTitles{"fairway.pick_wood", "fairway.pick_iron", "fairway.pick_putter"};
    for (int stage = 0; stage < kClubStages; ++stage) {
        std::vector<std::string> pictures;
        for (int club = 0; club < kClubCounts[stage]; ++club) {
            pictures.push_back(ClubPicture(stage, club));
        }
        game.clubs[stage] = PickBoard::AddTo(scene, {.title = Tr(kTitles[stage]),
                                                     .sprites = pictures,
                                                     .columns = std::min(kClubCounts[stage], 5),
                                                     .backdrop = "GreenBackdrop"});
        PickBoard& board = *game.clubs[stage];
        game.countDowns[stage] =
            AddText(*board.root, "ClubCountDown", "", board.note->GetNode().position.XY() + Vec2(320, 0), {100, 50},
                    look::kValue.Sized(44));
    }
    Node& green = Hidden(AddImage(scene, "Green", "GreenBackdrop", {}, {1366, 768}).GetNode());
    SetSorting(green, SortingLayer::Default, kFeatureOrder);
    AddImage(green, "Flag", "HoleFlag", {0, 60}, {260, 260});
    game.holeTitle = Hidden(
        look::AddLabel(green, "HoleInOne", Tr("fairway.hole"), {0, 250}, {700, 90}, look::kTitle.Sized(64)).GetNode());
    game.prizeText = AddText(green, "Prize", "0", {0, -160}, {600, 110}, look::kGoldValue.Sized(90));
    game.green = green;
    AddSwing(green, game);
    // The bag, in front of the racks and the green.
    Node& bagCanvas = AddCanvas(scene, "BagCanvas", SortingLayer::Default, kFeatureOrder + 1);
    Node& bag = Hidden(AddImage(bagCanvas, "ClubBag", "BagPanel", {-590, 10}, {120, 470}).GetNode());
    for (int slot = 0; slot < std::ssize(game.bagSlots); ++slot) {
        Image& picture = AddImage(bag, fmt::format("BagSlot{}", slot), "BagSlot", {0, (1.5f - slot) * 110}, {96, 96});
        picture.preserveAspect = true;
        game.bagSlots[slot] = picture;
    }
    game.bag = bag;
    Node& trophy = Hidden(AddImage(scene, "Trophy", "Trophy", {kSideColumnX, 150}, {150, 150}).GetNode());
    game.trophyText = AddText(trophy, "Prize", "", {0, -90}, {170, 40}, look::kGoldValue.Sized(28));
    game.trophy = trophy;

    // The list's marks show the end it is scrolled to, the one over it only over more than three rows, and only after
    // a former list that held records. Rows stand 125 apart, and a record held back for the round in play leaves 5 of
    // its row's room under them. A round's win is written as the other amounts are. A query out as the window closes
    // frees the search, but its clock runs on once the window is opened again. A reply is drawn at the page size chosen
    // as it comes, and the pages turn at the size of the page drawn last, or held back. The detail's total row gives
    // the bet that the list writes, read back as a plain number.
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .plainTotalBet = true,
                               .totalBetAsListed = true,
                               .marksTheEndReached = true,
                               .goldWins = false,
                               .busyWaitsOutTheClock = true,
                               .holdsFirstOfEveryPage = true,
                               .heldPageWritesItsNumber = true,
                               .heldPageCountsAsDrawn = true,
                               .heldBackRoom = 5,
                               .clockThroughClosing = true,
                               .closeResetsPage = true,
                               .filtersResetOnOpen = true,
                               .detailNamesNoRecord = true,
                               .rowHeight = 125,
                               .pageSizeAtTheReply = true,
                               .marksAfterAFormerList = true,
                               .turnsAtTheDrawnSize = true,
                               .turnsOnFromAnEmptyPage = true,
                               .topMarkOverRows = 3});
}

}  // namespace
}  // namespace fairway

GameDescriptor DescribeFairwayRally() {
    using namespace fairway;
    return {.kinds = {GameKind::FairwayRally},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Fairway_Song, Fairway_Sound>(),
            .help = Help()};
}

}  // namespace gh
