/*
 * Connects a slot game to its award boards and to the line marks beside its reels. Wins light rows
 * on the boards, and closing the win animation clears them again. BuildClassicScene creates the
 * "LineMarks" that MarkLine looks up, so the scene must be built before a line is marked.
 */
#include "games/slots/classic/ClassicSlot.h"

namespace gh::classic {

ClassicSlot::ClassicSlot() {
    times.settle = 步驟時間單位[2];
    times.opening = 0;
}

void ClassicSlot::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    for (const Ref<AwardBoard>& board : boards) {
        board->Clear();
    }
}

void ClassicSlot::LightAward(int key) {
    for (const Ref<AwardBoard>& board : boards) {
        board->Light(key);
    }
}

void ClassicSlot::ShowWinsUntimed() {
    winShow->ShowAll(outcome);
    winShow->bingoAnimPlay = true;
}

void ClassicSlot::MarkLine(int line, bool won) {
    constexpr float kWonMark = 1.45f;
    // Lines count from 1 and children from 0.
    Node& mark = reels->GetNode().Child("LineMarks").Child(line - 1);
    mark.scale.x = mark.scale.y = won ? kWonMark : 1;
}

void ClassicSlot::ClearLineMarks() {
    // Resets all eight marks, whatever number of lines was played.
    for (int line = 1; line <= std::ssize(EightLines()); ++line) {
        MarkLine(line, false);
    }
}

Node& BuildClassicScene(Node& scene, ClassicSlot& game, Vec2 window, Vec2 offset, ReelStyle style,
                        std::function<bool(int line)> lineMarkShows, std::vector<float> columnX) {
    constexpr Vec2 kTitlePlace{-kBoardX, 252};
    const ReelLayout reels{.grid = ThreeByThree(), .size = window, .style = style, .columnX = std::move(columnX)};
    Node& stage = BuildSlotScene(scene, game, {.reels = reels, .lines = EightLines(), .offset = offset});
    AddLineMarks(*game.reels, EightLines(), std::move(lineMarkShows));
    AddImage(scene, "Title", "Title", kTitlePlace);
    return stage;
}

}  // namespace gh::classic
