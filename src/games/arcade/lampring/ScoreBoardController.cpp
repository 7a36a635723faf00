/*
 * Builds three boards over the arena, lets the table fill them, then shows them and rolls the
 * digits of the bonus. SetMainBoard and SetAwrdBoard go first: the second decides which boards are
 * on and where they stand, and keeps the bonus in `loMoney_`. OpenScoreBoard reads that state, so
 * it has to come after them. RollLottery then runs as a routine and ends on the stored bonus,
 * while CloseScoreBoard just fades the boards out.
 */
#include "games/arcade/lampring/ScoreBoardController.h"

#include "base/Numbers.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "slot/celebration/Effects.h"

namespace gh {
namespace {

constexpr int kHighestOdds = 99;
constexpr int kLotteryDigits = 5;
// Random numbers start at five digits, so a rolling number has no leading zero.
constexpr int kLowestLottery = 10'000;
constexpr int kHighestLottery = 99'999;
constexpr int kRandomSteps = 18;
constexpr int kBonusSteps = 2;
constexpr double kLotteryStep = 0.2;
constexpr TextStyle kRollingDigit = look::kGoldValue.Sized(64);
constexpr TextStyle kBonusDigit = look::kValue.Sized(64).Colored(Rgb(0xFFFFFF), Rgb(0xFF8A1F));

constexpr Vec2 kSideBoard{330, 230};
constexpr float kOddsBesideMark = -44;
constexpr float kSideX = 350;
constexpr float kCaptionUnderEmblem = -64;

}  // namespace

ScoreBoardController& ScoreBoardController::AddTo(NodeArg parent, Vec2 size, const Phrase& bonusCaption) {
    auto& board = Hidden(AddNode(parent, "ScoreBoard")).Add<ScoreBoardController>();
    AddBox(board, "Veil", Rgb(0x1C050C), {}, size, 22);
    AddTurningRays(AddMask(board, "RayMask", {}, size, 22), {}, 900).color = look::kGold.WithAlpha(0.7f);

    Image& main = AddImage(board, "MainLight", "Board", {}, {330, 296});
    board.main_ = main.GetNode();
    board.lamp_ = AddImage(main, "MainLamp", "", {0, 40}, {186, 186});
    board.lamp_->GetNode().Add<Animator>(Clip("Pulse", 1).Looping().Pulse(0.05f));
    board.odds_ = AddText(main, "MainOdds", "", {-44, -96}, {190, 84}, look::kTitle.Sized(78));
    board.outcome_ = AddImage(main, "Outcome", "", {102, -92}, {84, 84});

    board.awardBoard_ = AddImage(board, "AwardBoard", "Board", {-kSideX, 0}, kSideBoard).GetNode();
    board.emblem_ = AddImage(board.awardBoard_, "Emblem", "", {0, 36}, {128, 128});
    board.caption_ = AddImage(board.awardBoard_, "Caption", "", {0, kCaptionUnderEmblem}, {306, 70});
    board.caption_->preserveAspect = true;
    board.figure_ = AddText(board.awardBoard_, "Figure", "", {112, 52}, {110, 64}, look::kGoldValue.Sized(48));

    board.lotteryBoard_ = AddImage(board, "LotteryBoard", "Board", {kSideX, 0}, kSideBoard).GetNode();
    look::AddLabel(board.lotteryBoard_, "Caption", bonusCaption, {0, 62}, {280, 50}, look::kTitle);
    for (int digit = 0; digit < kLotteryDigits; ++digit) {
        // The middle drum stands at 0: the five are at -116, -58, 0, 58 and 116. Digits are stored
        // left to right, the order in which SettLotteryNumber fills them.
        const Vec2 at{(digit - kLotteryDigits / 2) * 58, -26};
        Image& drum = AddImage(board.lotteryBoard_, "Drum", "Table_Well", at, {55, 92});
        board.digits_.emplace_back(
            AddText(drum, fmt::format("LotteryDigit{}", digit), "0", {}, {50, 80}, kRollingDigit));
    }
    // Lies across all five drums and stays empty until ShowBonusApart; LotteryText takes any text
    // here as the sign that the bonus stands apart.
    board.bonus_ = AddText(board.lotteryBoard_, "LotteryBonus", "", {0, -26}, {kLotteryDigits * 58, 80}, kBonusDigit);
    board.GetNode()
        .Add<Animator>(
            Clip("OpenScoreSBoard", 0.45).FadeIn().On("MainLight").Pop().On("AwardBoard").Slide({kSideX, 0}, {}))
        .Add(Clip("EndScoreSBoard", 0.6).FadeOut());
    return board;
}

void ScoreBoardController::SetMainBoard(const std::string& lamp, int odds, const std::string& mark) {
    lamp_->SetSprite(lamp);
    // The bare number stands as it comes; the other forms hold two digits at most.
    const int shown = std::clamp(odds, 0, kHighestOdds);
    // `twoDigitOdds` wins where both flags are set. Odds of 120 come out as "99", "120" or "×99",
    // odds of 5 as "05", "5" or "×5".
    odds_->SetText(twoDigitOdds ? fmt::format("{:02}", shown)
                   : bareOdds   ? std::to_string(odds)
                                : fmt::format("×{}", shown));
    if (!mark.empty()) outcome_->SetSprite(mark);
    outcome_->SetActive(!mark.empty());
    // Without a mark the odds stand in the middle.
    odds_->GetNode().position.x = mark.empty() ? 0 : kOddsBesideMark;
}

void ScoreBoardController::SetMainBase(const std::string& picture) {
    main_->Get<Image>().SetSprite(picture);
}

void ScoreBoardController::SetAwrdBoard(const Award& award, double lotteryBonus) {
    // Both boards are switched before `pair` is worked out, as it reads their state.
    awardBoard_->SetActive(!award.emblem.empty());
    lotteryBoard_->SetActive(award.lottery);
    main_->SetActive(award.mainShown);
    figure_->SetText(award.caption);
    // Without the bonus the prize and the main lamp stand side by side in the middle.
    const bool pair = awardBoard_->ActiveSelf() && !lotteryBoard_->ActiveSelf() && !mainInTheMiddle;
    // With a shift of 175 the main lamp stands at 175 and the prize at -175; with none they stand
    // at 0 and -350. A prize without the main lamp's board takes the middle.
    const float shift = pair ? kSideX / 2 : 0;
    main_->position = Vec3(shift, 0, 0);
    awardBoard_->position = Vec3(award.mainShown ? shift - kSideX : 0, 0, 0);
    // Kept before the early return, since a round without a special prize can still roll a bonus.
    loMoney_ = lotteryBonus;
    if (award.emblem.empty()) return;
    emblem_->SetSprite(award.emblem);
    emblem_->SetActive(award.emblemShown);
    caption_->GetNode().position.y = award.emblemShown ? kCaptionUnderEmblem : 0;
    if (!award.title.empty()) caption_->SetSprite(award.title);
}

std::string ScoreBoardController::LotteryText() const {
    if (!bonus_->GetText().empty()) return bonus_->GetText();
    std::string text;
    for (const Ref<Text>& digit : digits_) text += digit->GetText();
    return text;
}

void ScoreBoardController::AddCharacterClips(const std::vector<Clip>& clips) {
    auto& animator = lamp_->GetNode().Get<Animator>();
    for (const Clip& clip : clips) animator.Add(clip);
    // The flag keeps PlayChaAnim from touching the animator of a lamp that has just its pulse.
    hasCharacterClips_ = true;
}

void ScoreBoardController::PlayChaAnim(std::string_view clip) {
    if (hasCharacterClips_ && !clip.empty()) lamp_->GetNode().Get<Animator>().Play(clip);
}

std::string_view ScoreBoardController::ChaAnim() const {
    const auto* animator = hasCharacterClips_ ? lamp_->GetNode().Find<Animator>() : nullptr;
    return animator != nullptr ? animator->StateName() : std::string_view();
}

void ScoreBoardController::OpenScoreBoard() {
    // These places overwrite the positions SetAwrdBoard worked out, at each opening; without them
    // the lottery board keeps the place AddTo gave it.
    if (places) {
        const Vec3 scale{places->scale, places->scale, 1};
        main_->position = places->main;
        awardBoard_->position = places->award;
        lotteryBoard_->position = places->lottery;
        for (Node* board : {main_.Get(), awardBoard_.Get(), lotteryBoard_.Get()}) board->scale = scale;
    }
    SetActive(true);
    if (lotteryBoard_->ActiveSelf()) StartRoutine(RollLottery());
}

// The boards fade but the node stays active; SetClose is what switches it off.
void ScoreBoardController::CloseScoreBoard() {
    GetNode().Get<Animator>().Play("EndScoreSBoard");
}

// The board opens on the number it showed last, and rolls from there: eighteen random numbers, then the bonus for the
// last two steps.
Routine ScoreBoardController::RollLottery() {
    for (int step = 1; step <= kRandomSteps + kBonusSteps; ++step) {
        co_await Seconds(kLotteryStep);
        if (step <= kRandomSteps) {
            SettLotteryNumber(Random::Range(kLowestLottery, kHighestLottery + 1));
        } else if (bonusStandsApart) {
            ShowBonusApart();
        } else {
            SettLotteryNumber(loMoney_);
        }
    }
}

void ScoreBoardController::ShowBonusApart() {
    for (const Ref<Text>& digit : digits_) digit->SetText("");
    bonus_->SetText(FormatNumber(loMoney_));
}

// The clamp and the zero padding make exactly five characters, one for each drum: 250 gives
// "00250", 1,234,567 gives "99999" and a negative number "00000". Clearing `bonus_` first lets
// LotteryText read the digits again.
void ScoreBoardController::SettLotteryNumber(double number) {
    bonus_->SetText("");
    const std::string text = fmt::format("{:05}", std::clamp(SaturateToInt(number), 0, kHighestLottery));
    for (int digit = 0; digit < kLotteryDigits; ++digit) digits_[digit]->SetText(text.substr(digit, 1));
}

}  // namespace gh
