#include "games/slots/FrontierGulchMultiPath/CellLook.h"

#include <array>

#include "engine/draw/Canvas.h"
#include "games/slots/FrontierGulchMultiPath/Rules.h"

namespace gh::frontier_gulch_multi_path {
namespace {

constexpr int kHeights = kRows - kLowest + 1;  // 2 to 7

// A picture's side at scale 1: the plain symbols' room over its scale, at the heights where the room is tight.
constexpr float kPicture = 140;
// By height from 2: the plain symbols' scale, and the room that their pictures have.
constexpr std::array<float, kHeights> kPlainScale{1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
constexpr std::array<float, kHeights> kPlainRoom{193, 144.65f, 117.3f, 97.95f, 82.6f, 69.75f};
// The dynamite and the purse are drawn larger, in a taller room.
constexpr float kLargerScale = 0.2f;
constexpr float kTallerRoom = 1.5f;  // for each row short of the most

// The framed figures' windows by height from 2, for CowboyF, CowboyH, CowboyO and Sheriff; all are 143 wide.
constexpr float kWindowWidth = 143;
constexpr float kWindowRaised = 6;
constexpr std::array<std::array<float, 4>, kHeights> kWindowHeight{{
    {256, 269, 256, 249},
    {165, 165, 165, 165},
    {150, 150, 150, 150},
    {115, 115, 115, 135},
    {110, 110, 110, 115},
    {85, 85, 85, 100},
}};
constexpr std::array<float, kHeights> kFramedScale{1.0f, 1.0f, 1.0f, 0.9f, 0.8f, 0.7f};
constexpr std::array<const char*, 4> kFrameNames{"FrameF", "FrameH", "FrameO", "FrameS"};

constexpr float kSheriffWinWidth = 491;
// A winning purse's and pistol's pictures at scale 1, over their neighbours.
constexpr float kPurseWinSide = 170;
constexpr float kPistolWinSide = 330;
// And how far below the cell's middle they then stand, by height from 2.
constexpr std::array<float, kHeights> kPurseWinDrop{65, 98.28f, 105, 111, 116.54f, 119.08f};
constexpr std::array<float, kHeights> kPistolWinDrop{165, 198.2f, 215, 225, 231.4f, 236};

constexpr const char* kBack = "CellBack";
constexpr const char* kFrame = "FigureFrame";
constexpr const char* kWindow = "FigureWindow";
constexpr const char* kFigure = "Figure";
constexpr const char* kMark = "FigureMark";
constexpr const char* kPlainMark = "PlayingMark";  // over the star that a plain symbol's picture wears

// The star of a marked symbol's picture: its side and its centre from the picture's, in a picture of this side.
constexpr float kStarPicture = 150;
constexpr float kStarSide = 58;
constexpr Vec2 kStarAt{44, 44};
constexpr float kMarkPlays = 0.7f;  // seconds of one beat

// A winning cell's face is drawn over its neighbours, above the reels' own order, until the cell is dressed again.
constexpr int kRaisedOrder = 1;

void Raise(CellView& view, bool up) {
    Canvas* canvas = view.face->Find<Canvas>();
    if (!up) {
        if (canvas != nullptr) canvas->overrideSorting = false;
        return;
    }
    if (canvas == nullptr) canvas = &view.face->Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->order = kRaisedOrder;
}

bool IsFramed(int base) {
    return base >= CowboyF && base <= Sheriff;
}

int HeightIndex(int height) {
    return std::clamp(height, kLowest, kRows) - kLowest;
}

// The parts a dressed cell adds to the kit's view, made on first use: a background under everything, and over it, in
// the face that moves when the symbol wins, a frame and the figure's window.
struct Parts {
    Image& back;
    Image& frame;
    Node& window;
    Image& figure;
    Image& mark;
};

// The mark's beat, and its rest.
Animator& MarkAnimator(Node& mark) {
    Animator& animator = mark.GetOrAdd<Animator>();
    if (!animator.HasState("Win")) {
        animator.Add(Clip("Idle", 1)).Add(Clip("Win", kMarkPlays).Looping().Pulse(0.1f));
    }
    return animator;
}

// Puts a mark that played back at rest.
void RestMark(Node* mark) {
    if (mark == nullptr) {
        return;
    }
    if (auto* animator = mark->Find<Animator>()) {
        animator->Rebind();
    }
}

Parts PartsOf(CellView& view) {
    Node& cell = view.GetNode();
    Node& face = *view.face;
    if (face.FindChild(kWindow) == nullptr) {
        Image& back = Hidden(AddImage(cell, kBack, ""));
        back.GetNode().SetAsFirstSibling();
        Hidden(AddImage(face, kFrame, "")).GetNode().SetSiblingIndex(0);
        Node& window = Hidden(AddNode(face, kWindow));
        window.SetSiblingIndex(1);
        window.Add<Mask>();
        AddImage(window, kFigure, "").preserveAspect = true;
        Hidden(AddImage(window, kMark, "ScatterMark"));
    }
    Node& window = face.Child(kWindow);
    return {cell.Child(kBack).Get<Image>(), face.Child(kFrame).Get<Image>(), window, window.Child(kFigure).Get<Image>(),
            window.Child(kMark).Get<Image>()};
}

}  // namespace

FramedWindow FramedWindowOf(int symbol, int height) {
    const int figure = BaseOf(symbol) - CowboyF;
    const int row = HeightIndex(height);
    return {.size = {kWindowWidth, kWindowHeight[row][figure]}, .scale = kFramedScale[row]};
}

float PictureSide(int symbol, int height) {
    const int row = HeightIndex(height);
    const int base = BaseOf(symbol);
    const bool larger = base == Exploder || base == Purse;
    return kPicture * (kPlainScale[row] + (larger ? kLargerScale : 0));
}

void DressCell(CellView& view, int symbol, int height, bool freeGame) {
    Parts parts = PartsOf(view);
    const Vec2 cell = view.GetNode().size;
    const int base = BaseOf(symbol);
    const int row = HeightIndex(height);
    const bool framed = IsFramed(base);
    const bool shown = symbol != None;
    Raise(view, false);
    RestMark(&parts.mark.GetNode());
    if (Node* plainMark = view.face->FindChild(kPlainMark)) {
        RestMark(plainMark);
        plainMark->SetActive(false);
    }
    parts.back.GetNode().size = cell;
    parts.back.SetActive(shown);
    parts.frame.SetActive(framed);
    parts.window.SetActive(framed);
    view.icon->SetActive(shown && !framed);
    if (framed) {
        const FramedWindow window = FramedWindowOf(symbol, height);
        parts.back.SetSprite(fmt::format("FigureBack{}", base - CowboyF));
        parts.frame.SetSprite(fmt::format("{}{}", kFrameNames[base - CowboyF], row + kLowest));
        parts.frame.GetNode().size = cell;
        parts.window.position = {0, kWindowRaised};
        parts.window.size = window.size;
        parts.figure.SetSprite(fmt::format("Figure{}", base));
        parts.figure.GetNode().size = Vec2(kPicture, kPicture) * window.scale;
        parts.figure.GetNode().position = {};
        // A marked figure wears the scatter's star, as the other marked symbols do in their pictures.
        parts.mark.SetActive(IsMarked(symbol));
        parts.mark.GetNode().size = Vec2(58, 58) * kPlainScale[row];
        parts.mark.GetNode().position = Vec2(44, 44) * kPlainScale[row];
        return;
    }
    view.icon->GetNode().position = {};
    parts.back.SetSprite(fmt::format("{}{}", freeGame ? "CellBackFree" : "CellBack", row + kLowest));
    if (symbol == Scatter) {
        view.icon->SetSprite(fmt::format("Scatter{}", row + kLowest));
        view.icon->GetNode().size = cell - Vec2(10, 8);
        return;
    }
    const bool larger = base == Exploder || base == Purse;
    const float room = kPlainRoom[row] + (larger ? static_cast<float>(kRows - height) * kTallerRoom : 0);
    const float side = std::min(PictureSide(symbol, height), room);
    view.icon->GetNode().size = {side, side};
}

void DressPasser(Image& passer, int symbol, const Sprite& symbolPicture, int height, bool freeGame, Vec2 cell) {
    constexpr const char* kPassFrame = "PassFrame";
    constexpr const char* kPassSymbol = "PassSymbol";
    Node& node = passer.GetNode();
    if (node.FindChild(kPassSymbol) == nullptr) {
        Hidden(AddImage(node, kPassFrame, ""));
        AddImage(node, kPassSymbol, "").preserveAspect = true;
    }
    Image& frame = node.Child(kPassFrame).Get<Image>();
    Image& picture = node.Child(kPassSymbol).Get<Image>();
    const int base = BaseOf(symbol);
    const int row = HeightIndex(height);
    const bool framed = IsFramed(base);
    picture.SetSprite(symbolPicture);
    node.size = cell;
    frame.SetActive(framed);
    if (framed) {
        const FramedWindow window = FramedWindowOf(symbol, height);
        passer.SetSprite(fmt::format("FigureBack{}", base - CowboyF));
        frame.SetSprite(fmt::format("{}{}", kFrameNames[base - CowboyF], row + kLowest));
        frame.GetNode().size = cell;
        picture.GetNode().position = {0, kWindowRaised};
        picture.GetNode().size = Vec2(kPicture, kPicture) * window.scale;
        return;
    }
    passer.SetSprite(fmt::format("{}{}", freeGame ? "CellBackFree" : "CellBack", row + kLowest));
    picture.GetNode().position = {};
    if (symbol == Scatter) {
        picture.SetSprite(fmt::format("Scatter{}", row + kLowest));
        picture.GetNode().size = cell - Vec2(10, 8);
        return;
    }
    const bool larger = base == Exploder || base == Purse;
    const float room = kPlainRoom[row] + (larger ? static_cast<float>(kRows - height) * kTallerRoom : 0);
    const float side = std::min(PictureSide(symbol, height), room);
    picture.GetNode().size = {side, side};
}

void OpenForWin(CellView& view, int symbol, int height) {
    Raise(view, true);
    const int base = BaseOf(symbol);
    if (base == Purse || base == Pistol) {
        // At the height's scale, which the picture keeps.
        const float scale = kPlainScale[HeightIndex(height)] + (base == Purse ? kLargerScale : 0);
        const float side = (base == Purse ? kPurseWinSide : kPistolWinSide) * scale;
        const float drop = (base == Purse ? kPurseWinDrop : kPistolWinDrop)[HeightIndex(height)];
        view.icon->GetNode().size = {side, side};
        view.icon->GetNode().position = {0, -drop};
        return;
    }
    Node* window = view.face->FindChild(kWindow);
    if (window == nullptr) {
        return;
    }
    if (base == Sheriff) {
        window->size.x = kSheriffWinWidth;
    }
}

void PlayMark(CellView& view, int symbol, bool on) {
    if (!IsMarked(symbol)) {
        return;
    }
    Node* mark = &PartsOf(view).mark.GetNode();
    if (!IsFramed(BaseOf(symbol))) {
        mark = view.face->FindChild(kPlainMark);
        if (mark == nullptr && !on) {
            return;
        }
        if (mark == nullptr) {
            Image& image = Hidden(AddImage(view.face, kPlainMark, "ScatterMark"));
            image.preserveAspect = true;
            mark = &image.GetNode();
        }
        const float share = view.icon->GetNode().size.x / kStarPicture;
        mark->size = {kStarSide * share, kStarSide * share};
        mark->position = {kStarAt.x * share, kStarAt.y * share};
        mark->SetActive(on);
    }
    Animator& animator = MarkAnimator(*mark);
    if (on) {
        animator.Play("Win");
    } else {
        animator.Rebind();
    }
}

}  // namespace gh::frontier_gulch_multi_path
