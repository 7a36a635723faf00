#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/history/GameHistory.h"
#include "games/slots/MightyDigger/History.h"
#include "games/slots/MightyDigger/Manager.h"
#include "games/slots/MightyDigger/Miner.h"
#include "slot/kit/NumberLabel.h"
#include "slot/kit/SlotScene.h"

namespace gh::mighty_digger {
namespace {

constexpr Vec2 kWindow{840, 390};
constexpr Vec2 kOffset{0, -66};
constexpr float kTrainY = kWindow.y / 2 + 86;
constexpr Vec2 kBowlAt{kSideColumnX, -115};
// The jackpots' column stands just below the logo, and the miner under it, over the bet bar, a little to the right of
// the floating button's corner. Its eight pills fill the room between the two and reach from the screen's edge to the
// lines' numbers, so that their captions and amounts are large enough to read.
constexpr Vec2 kMinerAt{-kSideColumnX + 34, -170};
constexpr Vec2 kMinerSize{96, 96};
constexpr Vec2 kJackpotsAt{-kSideColumnX + 28, 59};
constexpr Vec2 kJackpotSize{200, 39};
constexpr float kJackpotGap = 2;
constexpr float kJackpotEnds = 24;  // of the pill's width, taken by its rounded ends
constexpr TextStyle kJackpotCaption{.size = 15, .color = look::kGoldLight, .outline = 1.5f};
constexpr TextStyle kJackpotAmount{.size = 21, .outline = 2, .wrap = false};
constexpr Vec2 kAwardTitleAt{0, -112};
constexpr Vec2 kStatusAt{-144, 130};
constexpr TextStyle kStatus{.size = 16, .outline = 1.5f, .wrap = false};
constexpr float kTitleWidth = 560;
constexpr float kMarkIn = 0.5f;  // of the title's respin-bonus mark
constexpr float kMarkOut = 0.4f;
constexpr float kBombEndGlow = 1.6f;
constexpr float kBonusFrameOut = 0.5f;
// The opening's clip lasts as long as the opening of an uncelebrated round stands on the state clock, which runs at
// twice the pace; it sounds
// the title at once and the music a moment before it ends.
constexpr float kOpeningClip = 7.2f;
constexpr float kOpeningIn = 0.02f;
constexpr float kOpeningOut = 6.9f;
constexpr float kOpeningRays = 900;
constexpr double kGrandInThousands = 10'000;
constexpr double kGrandInMillions = 1'000'000;

const std::array<std::string_view, kJackpotOdds.size()> kJackpotNames{"Copper", "Iron",    "Silver", "Gold",
                                                                      "Ruby",   "Emerald", "Diamond"};

// A pill with its caption over its amount, which is read every frame.
NumberLabel& AddJackpot(Node& column, const JackpotSpot& spot, Vec2 at) {
    Image& pill = AddImage(column, spot.name + "Box", look::PillSprite(spot.tone), at, kJackpotSize);
    const float width = kJackpotSize.x - kJackpotEnds;
    look::AddLabel(pill, "Caption", spot.caption, {0, 10}, {width, 16}, kJackpotCaption);
    NumberLabel& amount = NumberLabel::AddTo(AddText(pill, spot.name, "", {0, -7.5f}, {width, 23}, kJackpotAmount));
    amount.Follow(spot.value);
    return amount;
}

void AddJackpots(Node& stage, MightyDigger_QvGM& game) {
    std::vector<JackpotSpot> spots{
        {.name = "Grand", .caption = Tr("md.grand"), .tone = look::Tone::Red, .value = [&game] {
             return game.GrandJackpotText();
         }}};
    for (std::size_t level = kJackpotOdds.size(); level-- > 0;) {
        const std::string name(kJackpotNames[level]);
        spots.push_back({.name = name,
                         .caption = Tr(fmt::format("md.jp.{}", name)),
                         .tone = level >= 5   ? look::Tone::Gold
                                 : level >= 2 ? look::Tone::Purple
                                              : look::Tone::Teal,
                         .value = [&game, level] { return game.JackpotText(level); }});
    }
    Node& column = AddNode(stage, "GameJackpots", kJackpotsAt);
    const float step = kJackpotSize.y + kJackpotGap;
    float y = step * static_cast<float>(spots.size() - 1) / 2;
    for (const JackpotSpot& spot : spots) {
        AddJackpot(column, spot, {0, y});
        y -= step;
    }
    // The grand jackpot shortens in thousands from 10,000 and in millions from a million.
    column.Child("GrandBox/Grand").Get<NumberLabel>().format = [](double amount) {
        return UserInterfaceInfo().ScoreConvertRatioForText_Symbol_M(amount, kGrandInThousands, kGrandInMillions);
    };
}

Node& AddBonusBox(Node& stage) {
    Node& box = AddNode(stage, "BonusBox", kBonusBoxAt);
    AddImage(box, "Panel", "BonusPanel", {}, {176, 150});
    AddText(box, "Caption", Tr("md.respins").Str(), {0, 50}, {160, 28}, look::kLabel);
    AddText(box, "Respins", "", {0, 16}, {80, 40}, look::kGoldValue.Sized(38));
    AddText(box, "Multiplier", "", {52, 16}, {60, 34}, look::kValue.Sized(26));
    AddText(box, "WinCaption", Tr("md.win").Str(), {0, -22}, {160, 22}, look::kLabel.Sized(16));
    AddText(box, "Win", "", {0, -48}, {160, 30}, look::kValue.Sized(24));
    box.Add<Animator>(Clip("Idle", 1))
        .Add(Clip("BonusFrameOut", kBonusFrameOut).Shrink().FadeOut().SetActiveAt(kBonusFrameOut, false));
    box.SetActive(false);
    return box;
}

// The win of a round in a feature, which pops up beside the reels once they stop and fades as the next spin starts.
Node& AddBonusWinText(Node& stage) {
    Node& node = AddNode(stage, "BonusWinText", kBonusWinTextAt);
    AddImage(node, "Panel", "BonusPanel", {}, {176, 56});
    AddText(node, "Value", "", {}, {160, 40}, look::kGoldValue.Sized(30));
    node.Add<Animator>(Clip("BonusWinEffect", 0.5).During(0, 0.3).Pop().FadeIn())
        .Add(Clip("BonusWinEffectEnd", 0.3).FadeOut());
    node.SetActive(false);
    return node;
}

// The title of a dice award over the reels, below the train, whose dice stay in sight as they shake. Its rows are
// placed by the game, for the kinds that the dice give.
Node& AddAwardTitle(Node& stage) {
    Node& title = AddNode(stage, "AwardTitle", kAwardTitleAt);
    AddImage(title, "Back", "BannerPanel", {}, {kTitleWidth, kTitleRow.y});
    AddText(title, "Caption", Tr("md.respin").Str(), {}, {520, 64}, look::kGoldValue.Sized(50));
    for (const auto& [row, caption, die] :
         {std::tuple{"Multiplier", "md.multiplier", "Dice122"}, std::tuple{"Respins", "md.respins", "Dice121"},
          std::tuple{"Wilds", "md.wilds", "Dice123"}}) {
        Node& node = AddNode(title, row, {});
        AddImage(node, "Panel", "BonusPanel", {}, kTitleRow);
        AddImage(node, "Die", die, {-kTitleRow.x / 2 + 44, 0}, {46, 46});
        AddText(node, "Caption", Tr(caption).Str(), {24, 0}, {kTitleRow.x - 110, kTitleRow.y - 16},
                look::kGoldValue.Sized(34));
    }
    // In the super bonus it marks the round that opens a cart award: its caption comes in, beats and goes.
    title.Add<Animator>(Clip("BonusIn", 0.5).Pop().FadeIn())
        .Add(Clip("BonusOut", 0.4).FadeOut().SetActiveAt(0.4, false))
        .Add(Clip("RespinBonus", kRespinBonusMark)
                 .During(0, kMarkIn)
                 .Pop()
                 .FadeIn()
                 .During(kMarkIn, kRespinBonusMark - kMarkOut)
                 .Pulse(0.06f, 3)
                 .During(kRespinBonusMark - kMarkOut, kRespinBonusMark)
                 .FadeOut()
                 .SetActiveAt(kRespinBonusMark, false));
    title.SetActive(false);
    return title;
}

// Over a cell, what a blast leaves of its dynamite: a charred stick in a ring of embers, which glow and fade by turns.
Node& AddBombEnd(Node& cell, Vec2 size) {
    Node& end = AddImage(cell, "BombEnd", "BombEnd", {}, size).GetNode();
    end.Add<Animator>(Clip("BombEnd", kBombEndGlow).Looping().Fade(Curve{{0, 1}, {0.5f, 0.7f}, {1, 1}}));
    end.SetActive(false);
    return end;
}

// The super bonus's opening: a burst of gold rays behind its banner as it starts, which then turn slowly away. Its clip
// raises the opening's sounds, the title as it starts and the super bonus's music as it ends.
Node& AddOpening(Node& scene) {
    Node& opening = AddCanvas(scene, "Opening", SortingLayer::Default, kBannerOrder - 1);
    Node& rays = AddImage(opening, "Rays", "OpeningRays", {0, 20}, {kOpeningRays, kOpeningRays}).GetNode();
    opening.Add<Animator>(Clip("epicBonusOP", kOpeningClip)
                              .On(rays)
                              .Fade(Curve{{0, 0}, {0.04f, 1}, {0.3f, 0.6f}, {0.9f, 0.5f}, {1, 0}})
                              .Spin(0.25f)
                              .Emit(kOpeningIn, "FreeGaminIn")
                              .Emit(kOpeningOut, "FreeGameOPout")
                              .SetActiveAt(kOpeningClip, false));
    opening.SetActive(false);
    return opening;
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<MightyDigger_QvGM>(scene);
    Node& stage = BuildSlotScene(
        scene, game,
        {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = Lamp}, .lines = kLines, .offset = kOffset});
    AddLineMarks(*game.reels, kLines);
    // The super bonus's box marks its spins left when they come down to the server's count; they pulse as each of its
    // rounds starts.
    Node& freeBox = game.freeGamePanel->GetNode().Child("FreeGameBox");
    freeBox.Child("FreeSpinsLeft").Add<Animator>(Clip("spinsBonusAni", 0.9f).Pop()).Add(Clip("SpinsAni", 0.5f).Pulse());
    game.stage = stage;
    game.emblem = scene.Child("Emblem").Get<Image>();

    std::vector<float> reelX;
    for (int reel = 0; reel < kReels; ++reel) {
        reelX.push_back(game.reels->CellPosition(reel * kRows).x);
    }
    game.train = MineTrain::AddTo(stage, reelX, kTrainY);

    Image& bowl = AddImage(stage, "Bowl", "Bowl0", kBowlAt, {120, 120});
    bowl.GetNode()
        .Add<Animator>(Clip("Idle", 1))
        .Add(Clip("Hit", 0.4).Pulse(0.15f))
        .Add(Clip("IntoBonus", 1.2).Hop(40).Pulse(0.2f, 2));
    game.bowl = bowl;
    game.miner = AddMiner(stage, kMinerAt, kMinerSize);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        game.bombEnds.emplace_back(AddBombEnd(game.reels->Cell(cell).GetNode(), game.reels->CellSize()));
    }
    game.bonusBox = AddBonusBox(stage);
    game.bonusWinText = AddBonusWinText(stage);
    game.awardTitle = AddAwardTitle(stage);
    game.StartReciprocalText = AddText(stage, "StartReciprocalText", "", kStatusAt, {420, 22}, kStatus);
    game.opening = AddOpening(scene);
    game.bonusTotal.AddTo(scene, "BonusTotal", Tr("md.win"));
    AddJackpots(stage, game);
    // A query out as the window closes keeps it busy, and the list writes its amounts as the game's scores.
    HistoryDescriptor history = SmallGameLineSlotRecords(ReadRecord, true);
    history.listsScores = true;
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::mighty_digger
