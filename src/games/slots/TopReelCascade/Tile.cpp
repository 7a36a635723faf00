/*
 * Draws symbols from one set of named parts, both as still pictures and as the live tiles of the
 * reels. SetPicture sizes and paints those parts for a piece, and everything else goes through it.
 * A live tile nests three nodes: the tile itself is moved to the middle of its symbol, the body
 * inside it plays the clips, and the picture inside that is faded and dimmed. Win and Play leave a
 * tile raised above its neighbours until Calm puts it back.
 */
#include "games/slots/TopReelCascade/Tile.h"

#include "core/ui/Look.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "slot/kit/CellView.h"

namespace gh::top_reel_cascade {
namespace {

// Plates and frames are made for cells of this size.
constexpr Vec2 kArtCell{140, 88};
constexpr Vec2 kPlateGap{5, 4};
constexpr Vec2 kBoxRim{28, 32};
constexpr Vec2 kGem{32, 32};
constexpr Vec2 kGlowRim{26, 26};
// Indexed by the number of a Box, as are the gems, so both lists have to keep the order of that
// enum.
constexpr std::array kBoxSprites{"", "BoxCopper", "BoxSilver", "BoxGold"};
constexpr std::array kGemSprites{"", "GemCopper", "GemSilver", "GemGold"};
constexpr Color kDimmed = Gray(0.38f);

// SetPicture and the clips find the parts by these names, so a renamed part has to be renamed
// there too.
Node& AddPicture(Node& parent) {
    Node& picture = AddNode(parent, "Picture");
    for (const char* part : {"Box", "Plate", "TopGem", "BottomGem"}) {
        AddImage(picture, part, "");
    }
    AddImage(picture, "Figure", "").preserveAspect = true;
    return picture;
}

void SetPicture(Node& picture, const Piece& piece, const FigureSides& figures) {
    const auto set = [&](const char* name, const SpriteArg& art, Vec2 size) {
        Node& part = picture.Child(name);
        part.Get<Image>().SetSprite(art.sprite);
        part.size = size;
    };
    const Vec2 size = kArtCell * Vec2(1, piece.length);
    const int box = static_cast<int>(piece.box);
    // A frame leaves less room for the plate. Two cells are 140 by 176, which gives a plate of 135
    // by 172 without a frame and 112 by 144 within one.
    const Vec2 plate = size - (piece.box == Box::None ? kPlateGap : kBoxRim);
    // The figure may be taller than its plate but no wider: a side of 150 in a framed cell gives a
    // space of 112 by 150, in which the picture keeps its proportions.
    const float figure = figures.Of(piece);
    set("Box", kBoxSprites.at(box), size - kPlateGap / 2);
    set("Plate", fmt::format("Plate{}", piece.symbol), plate);
    set("Figure", SymbolSprite(piece.symbol), {std::min(figure, plate.x), figure});
    set("TopGem", kGemSprites.at(box), kGem);
    set("BottomGem", kGemSprites.at(box), kGem);
    // The gems sit on the middle of the plate's upper and lower edges, at 72 and -72 for a framed
    // symbol of two cells.
    picture.Child("TopGem").position.y = plate.y / 2;
    picture.Child("BottomGem").position.y = -plate.y / 2;
}

// The symbol as far as it lies within its reel.
Piece Visible(const Pieces& board, int head) {
    Piece piece = board[head];
    // Part and length stay equal, which keeps the shortened piece a head.
    piece.length = piece.part = static_cast<int>(CellsUnder(board, head).size());
    return piece;
}

// Up to 1.2 and back three times, a tenth of a second each way, in straight lines.
Clip ThrobClip() {
    constexpr float kLength = 0.6f, kUp = 1.2f;
    std::vector<Vec2> keys;
    for (int segment = 0; segment <= 6; ++segment) {
        // Times are shares of the clip: segment 3 falls at 0.5, which is 0.3 seconds in, at full
        // size. The even segments, the first and last among them, are back at 1.
        keys.push_back({segment / 6.f, segment % 2 == 0 ? 1 : kUp});
    }
    return Clip("Throb", kLength).On("Picture/Figure").Zoom(Curve::Straight(std::move(keys)));
}

Clip HitClip(const ScatterHit& hit) {
    constexpr float kSwell = 0.3f, kShrink = 0.5f, kShake = 1.5f, kSize = 1.5f;
    // With shrinkAt at 2 the clip lasts 2.5 seconds and its keys fall at 0, 0.12, 0.8 and 1.
    // shrinkAt has to be later than the swell's 0.3 seconds, or the keys would be out of order.
    const float length = hit.shrinkAt + kShrink;
    return Clip("Hit", length)
        .Zoom(Curve::Straight({{0, 1}, {kSwell / length, kSize}, {hit.shrinkAt / length, kSize}, {1, 1}}))
        .During(0, kShake)
        .Sway(15, hit.swings);
}

}  // namespace

void DrawPiece(Node& parent, const Piece& piece, Vec2 at, Vec2 cell, const FigureSides& figures) {
    Node& picture = AddPicture(parent);
    SetPicture(picture, piece, figures);
    picture.position = at;
    // The smaller ratio keeps the proportions: a cell of 70 by 66 gives 0.5 and not 0.75.
    picture.SetScale(std::min(cell.x / kArtCell.x, cell.y / kArtCell.y));
}

Node& AddPiecePicture(Node& parent) {
    Node& holder = AddNode(parent, "Piece");
    AddPicture(holder);
    return holder;
}

void PaintPiecePicture(Node& holder, const Piece& piece, const FigureSides& figures) {
    Node& picture = holder.Child("Picture");
    SetPicture(picture, piece, figures);
    // Part 1 is the top cell of a symbol and the last part its head, at the bottom. With a length
    // of 3 the middle lies one cell below part 1, on part 2, and one cell above part 3.
    // Tile::Change places its node by the same rule.
    picture.position.y = kArtCell.y * (static_cast<float>(piece.part) - static_cast<float>(piece.length + 1) / 2);
}

void DrawBoard(Node& area, const Pieces& board, bool wildsInGold, const FigureSides& figures) {
    // One row more than the reels have, for the top reel, and a margin of 8 on each side.
    const Vec2 whole = kArtCell * Vec2(kColumns, kRows + 1) + Vec2(16, 16);
    Node& back = AddBox(area, "Board", kBlack.WithAlpha(0.55f), {}, whole, 16).GetNode();
    back.SetScale(std::min(area.size.x / whole.x, area.size.y / whole.y));
    for (int cell = 0; cell < kCellCount; ++cell) {
        // The head draws the whole symbol, so drawing its other cells as well would repeat it.
        if (!board.at(cell).IsHead() || board[cell].symbol == 0) {
            continue;
        }
        Piece piece = Visible(board, cell);
        if (wildsInGold && piece.symbol == kWild) {
            piece.box = Box::Gold;
        }
        const int column = kGrid.ReelOf(cell);
        const int fromBottom = kGrid.Rows(column) - 1 - kGrid.RowOf(cell);
        // Measured in cells from the middle of the board. A single symbol in the bottom row sits
        // at -kRows / 2, and one of three cells with its head there sits one cell higher.
        const Vec2 place{column - (kColumns - 1) / 2.f, fromBottom + (piece.length - 1 - kRows) / 2.f};
        DrawPiece(back, piece, place * kArtCell, kArtCell, figures);
    }
}

Tile& Tile::AddTo(Node& cell, const ScatterHit& hit, bool wildsInGold, bool fadesToHalf, const FigureSides& figures) {
    Tile& tile = AddNode(cell, "Tile").Add<Tile>();
    tile.cell_ = cell.size;
    tile.wildsInGold_ = wildsInGold;
    tile.fadesToHalf_ = fadesToHalf;
    tile.figures_ = figures;
    tile.body_ = AddNode(tile, "Body");
    tile.picture_ = AddPicture(*tile.body_);
    tile.glow_ = Hidden(AddImage(tile.body_, "Glow", "WinFrame").GetNode());
    tile.animator_ = tile.body_->Add<Animator>();
    // The paths in the clips start at the body, so "Picture/Figure" and "Glow" depend on the nodes
    // named above.
    tile.animator_->Add(Clip("Idle", 1))
        .Add(Clip("Win", 0.6).Looping().On("Picture/Figure").Pulse(0.14f).On("Glow").Blink(1, 0.55f))
        .Add(Clip("Appear", 0.6).Pulse(0.3f).Sway(6, 2))
        .Add(Clip("Hand", 0.6).On("Picture/Figure").Sway(14, 2))
        .Add(Clip("Jump", 0.5).On("Picture/Figure").Hop(34).Pulse(0.3f))
        .Add(Clip("Pulse", 0.6).On("Picture/Figure").Pulse(0.2f, 3))
        .Add(ThrobClip())
        .Add(HitClip(hit))
        // A wild's blessing: it sways and glows, and its flame: it leaps and flares.
        .Add(Clip("Play", 0.8).Looping().On("Picture/Figure").Pulse(0.16f).Sway(8, 1).On("Glow").Blink(1, 0.55f))
        .Add(Clip("Fire", 0.5).Looping().On("Picture/Figure").Hop(18).Pulse(0.24f).On("Glow").Blink(2, 0.3f))
        .Add(Clip("Vanish", 0.3).Zoom(1, 1.2f).FadeOut());
    return tile;
}

void Tile::Show(const Piece& piece) {
    // Change alone would leave a running clip, the glow and the fade as they are, which
    // ChangeFrames relies on for symbols that change while lit.
    Calm();
    Change(piece);
}

// A symbol is drawn one to four cells long, whatever its length on the wire.
void Tile::Change(const Piece& sent) {
    Piece piece = sent;
    piece.length = std::clamp(piece.length, 1, kLongest);
    piece_ = piece;
    const bool drawn = (piece.IsHead() || (drawsCutSymbol && piece.part < piece.length)) && piece.symbol != 0;
    picture_->SetActive(drawn);
    if (drawn) {
        // The gold frame goes on a copy, so piece() still reports the box that was sent.
        Piece framed = piece;
        if (wildsInGold_ && piece.symbol == kWild) {
            framed.box = Box::Gold;
        }
        SetPicture(*picture_, framed, figures_);
        // The middle of the whole symbol, from the middle of this part's cell.
        GetNode().position.y = cell_.y * (static_cast<float>(piece.part) - static_cast<float>(piece.length + 1) / 2);
        // Grows with the symbol: in cells of 140 by 88, two cells give 166 by 202.
        glow_->size = cell_ * Vec2(1, piece.length) + kGlowRim;
    }
}

void Tile::Dim(bool on) {
    for (Node* part : picture_->Children()) {
        // White also undoes ShadeBackground, so Play and Calm clear both kinds of shading through
        // here.
        part->color = on ? kDimmed : kWhite;
    }
}

void Tile::ShadeBackground(float grey) {
    for (const char* part : {"Box", "Plate", "TopGem", "BottomGem"}) {
        picture_->Child(part).color = Gray(grey);
    }
}

void Tile::Win(std::string_view clip) {
    constexpr double kFullFor = 0.5, kFadeTime = kWinFadedAfter - kFullFor;
    constexpr float kHalf = 0.5f;
    glow_->SetActive(true);
    Play(clip);
    if (fadesToHalf_) {
        // Win may come again while the tile is lit, as for a gold frame turned wild, so the old
        // fade is dropped and a new one starts from full strength.
        Tweens::Kill(*picture_);
        picture_->alpha = 1;
        Tweens::Fade(*picture_, kHalf, kFadeTime).SetDelay(kFullFor).SetEase(Ease::Linear);
    }
}

void Tile::Play(std::string_view clip) {
    Dim(false);
    SetSorting(*this, 1);
    animator_->Play(clip);
}

void Tile::Sparkle() {
    // The sparks hang on the tile and not on its body, so the clip "Vanish" doesn't shrink or fade
    // them with the symbol.
    Node& sparks = AddNode(*this, "Sparks");
    sparks.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                        .burst = 10 * piece_.length,
                                        .life = {0.3f, 0.55f},
                                        .speed = {60, 260},
                                        .area = cell_ * Vec2(0.7f, piece_.length - 0.3f),
                                        .size = {24, 54},
                                        .color = look::kGold,
                                        .additive = true});
    // Just longer than the longest life of a spark, 0.55 seconds.
    sparks.DestroyAfter(0.6);
}

void Tile::Vanish() {
    if (fadesToHalf_) {
        Tweens::Kill(*picture_);
        // The picture stays off through Calm; the next Change that draws a symbol turns it on
        // again.
        picture_->SetActive(false);
        return;
    }
    Play("Vanish");
    Sparkle();
}

void Tile::Calm() {
    // The fade has to be stopped before the alpha is reset, or it would go on to pull the picture
    // down to half.
    Tweens::Kill(*picture_);
    picture_->alpha = 1;
    Dim(false);
    glow_->SetActive(false);
    SetSorting(*this, 0);
    animator_->Play("Idle");
}

}  // namespace gh::top_reel_cascade
