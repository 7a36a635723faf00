#include <algorithm>
#include <cstdlib>

#include "devtools/pack/art/Image.h"
#include "tests/support/WidgetTest.h"

namespace gh {
namespace {

constexpr Color kRed = Rgb(0xFF0000), kGreen = Rgb(0x00FF00), kBlue = Rgb(0x0000FF);
constexpr TextStyle kGold{.size = 56, .color = Rgb(0xFFF2A8), .gradient = Rgb(0xF0A010), .outline = 4, .shadow = 3};

class DrawingTest : public WidgetTest {
protected:
    std::vector<Color> ColorsAt(const std::vector<Vec2>& points) {
        const Picture picture = Presenter::Get().TakePicture();
        std::vector<Color> colors;
        for (const Vec2 point : points) {
            const Vec2 pixel = Screen::ToWindow(point);
            colors.push_back(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
        }
        return colors;
    }

    // A soft-edged white disc, sliced so that it stretches into a rounded panel.
    static Sprite Disc(int side, float border = 0) {
        std::vector<std::uint8_t> coverage;
        for (int i = 0; i < side * side; ++i) {
            const float depth = side / 2.f - 1 - Distance(Vec2(i % side, i / side), Vec2(side - 1, side - 1) / 2);
            coverage.push_back(static_cast<std::uint8_t>(Clamp01(depth) * 255));
        }
        auto texture = std::make_shared<Texture>(side, side);
        texture->Write(0, 0, side, side, coverage);
        return {.texture = texture, .size = {side, side}, .border = {border, border, border, border}};
    }

    void AddTexts();
    void AddImages();
    void AddControls();
};

TEST_F(DrawingTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    const Sprite first = WhiteSprite();
    const Sprite second = WhiteSprite();
    for (int i = 0; i < 10; ++i) {
        AddImage(screen, "Pill", first, {i * 100 - 500, 0}, {80, 80}).GetNode().color = kRed;
        AddImage(screen, "Icon", second, {i * 100 - 500, 0}, {40, 40}).GetNode().color = kGreen;
    }
    EXPECT_EQ(ColorsAt({{0, 0}, {30, 0}}), std::vector({kGreen, kRed}));
    EXPECT_EQ(Presenter::Get().DrawCalls(), 2);

    Image& cover = AddImage(screen, "Cover", first, {}, {80, 80});
    cover.GetNode().color = kBlue;
    EXPECT_EQ(ColorsAt({{0, 0}}), std::vector({kBlue}));
    cover.additive = true;
    EXPECT_EQ(ColorsAt({{0, 0}}), std::vector({Rgb(0x00FFFF)}));
    SetSorting(cover, -1);
    EXPECT_EQ(ColorsAt({{0, 0}}), std::vector({kGreen}));
}

TEST_F(DrawingTest, MasksAndFillsCutUnderARolledCameraInAResizedWindow) {
    Presenter::Get().GetWindow().Resize(500, 500);
    Camera& camera = AddCamera(screen);
    camera.GetNode().rotation.z = 180;
    SetSorting(screen, 0).camera = camera;
    Node& window = AddMask(screen, "Window", {200, 0}, {200, 200});
    Image& image = AddBox(window, "Box", kRed, {}, {2000, 2000});
    EXPECT_EQ(ColorsAt({{-200, 0}, {200, 0}}), std::vector({kRed, kBlack}));

    window.Get<Mask>().inverted = true;
    EXPECT_EQ(ColorsAt({{-200, 0}, {200, 0}, {0, 500}}), std::vector({kBlack, kRed, kBlack})) << "the last is a bar";

    window.Get<Mask>().inverted = false;
    image.fill = Fill::Clockwise;
    image.fillAmount = 0.75;
    EXPECT_EQ(ColorsAt({{-250, -50}, {-150, 50}, {-150, -50}}), std::vector({kRed, kRed, kBlack}));
}

// Each swing of a shake heads back the other way, off straight back by no more than the shake's randomness: with none
// it swings along one line, which chance picks; it stays within its strength and comes to rest where it began.
TEST_F(DrawingTest, AShakeSwingsBackWithinItsRandomnessAndComesToRest) {
    constexpr float kStrength = 10;
    Camera& camera = AddCamera(screen);
    const auto shake = [&](float randomness) {
        camera.Shake(1, kStrength, 20, randomness);
        std::vector<Vec2> offsets;
        while (camera.IsShaking()) {
            engine.Step();
            offsets.push_back(-camera.WorldToScreen({}));
            EXPECT_LE(offsets.back().Length(), kStrength + 0.01f);
        }
        EXPECT_TRUE(camera.WorldToScreen({}) == Vec2()) << "at rest";
        return offsets;
    };
    const auto firstWay = [](const std::vector<Vec2>& offsets) {
        return std::ranges::find_if(offsets, [](Vec2 offset) { return offset.Length() > 1; })->Normalized();
    };
    const auto offTheLine = [&](const std::vector<Vec2>& offsets) {
        const Vec2 way = firstWay(offsets);
        float most = 0;
        for (const Vec2 offset : offsets) most = std::max(most, std::abs(way.x * offset.y - way.y * offset.x));
        return most;
    };
    const std::vector<Vec2> straight = shake(0), again = shake(0), random = shake(90);
    EXPECT_LT(offTheLine(straight), 0.01f);
    EXPECT_LT(offTheLine(again), 0.01f);
    const Vec2 one = firstWay(straight), other = firstWay(again);
    EXPECT_GT(std::abs(one.x * other.y - one.y * other.x), 0.01f) << "both shakes took the same line";
    EXPECT_GT(offTheLine(random), 1);
}

TEST_F(DrawingTest, ACountingNumberIsNotRasterisedAgain) {
    Text& text = AddText(screen, "Win", "1,234,567.890", {}, {600, 80}, kGold);
    Presenter::Get().Present();
    const int rasterised = Presenter::Get().GetFonts().RasterisedCount();
    for (const char* amount : {"0.00", "98.76", "5,432.10"}) {
        text.SetText(amount);
        Presenter::Get().Present();
    }
    EXPECT_EQ(Presenter::Get().GetFonts().RasterisedCount(), rasterised);
}

// A game's letters would otherwise fill the atlas long after the game is left.
TEST_F(DrawingTest, TheLettersOfASceneGoWithIt) {
    Scenes::Register("Lettered", [](Node& scene) { AddText(scene, "Title", "BIG WIN", {}, {580, 70}, kGold); });
    Scenes::Register("Unlettered", [](Node&) {});
    Scenes::Load("Lettered");
    engine.Step();
    Presenter::Get().Present();
    EXPECT_GT(Presenter::Get().GetFonts().RasterisedCount(), 0);

    Scenes::Load("Unlettered");
    engine.Step();
    Presenter::Get().Present();
    EXPECT_EQ(Presenter::Get().GetFonts().RasterisedCount(), 0);
}

void DrawingTest::AddTexts() {
    AddText(screen, "Title", "BIG WIN 88,412.07", {-370, 330}, {580, 70}, kGold);
    AddText(screen, "Chinese", "恭喜获得 免費遊戲", {-370, 255}, {580, 70}, kGold);
    LinearLayout& column = AddColumn(screen, "Scripts", {-370, 10}, 4);
    for (const char* line :
         {"Chúc mừng bạn đã thắng lớn", "ยินดีด้วย คุณได้รับฟรีเกม", "ဂုဏ်ယူပါတယ် မြန်မာဘာသာ", "অভিনন্দন, আপনি জিতেছেন",
          "Tags: <color=#ff6060>red</color> and <color=cyan>cyan</color>"}) {
        AddText(column, "Line", line, {}, {580, 44}, {.size = 30, .outline = 2});
    }
    AddText(column, "Small", "CREDIT  TOTAL BET  9,980.00  最近游戏", {}, {580, 24}, kGold.Sized(15));
    AddText(column, "Paragraph",
            "Three scatters anywhere on the reels start the free games, in which every win is doubled. "
            "任意位置出现三个分散符号，即可进入免费游戏，所有奖金加倍。",
            {}, {580, 100}, {.size = 19, .align = Align::Left, .font = Font::Body});
}

void DrawingTest::AddImages() {
    LinearLayout& row = AddRow(screen, "Images", {-370, -290}, 16);
    for (const Fill fill : {Fill::FromLeft, Fill::FromTop, Fill::Clockwise}) {
        Image& image = AddImage(row, "Fill", Disc(80));
        image.fill = fill;
        image.fillAmount = 0.65f;
    }
    Image& tiles = AddImage(row, "Tiles", Disc(24), {}, {80, 80});
    tiles.tiled = true;
    tiles.textureOffset = {0.5, 0.25};
    Node& hole = AddMask(row, "Hole", {}, {50, 50}, 25);
    hole.Get<Mask>().inverted = true;
    AddBox(hole, "Plate", Rgb(0x40C0FF), {}, {70, 70}, 12);
    Image& glow = AddImage(row, "Glow", Disc(80));
    glow.additive = true;
    glow.GetNode().color = Rgb(0xA06000);
}

void DrawingTest::AddControls() {
    const Sprite panel = Disc(32, 15);
    const auto tint = [](NodeArg control, std::uint32_t hex) { control.node.color = Rgb(hex); };
    const TextStyle label{.size = 28, .outline = 2.5};
    tint(AddButton(screen, "Spin", panel, {100, 320}, {170, 64}, "SPIN", label), 0x30B050);
    Button& locked = AddButton(screen, "Locked", panel, {290, 320}, {170, 64}, "A LOCKED BUTTON", label);
    tint(locked, 0x30B050);
    locked.interactable = false;
    Toggle& toggle = AddToggle(screen, "Toggle", Disc(48), Disc(48), {430, 320});
    tint(toggle.GetNode().Child("On"), 0xFFC93C);
    toggle.SetOn(true);
    Slider& slider = AddSlider(screen, "Slider", panel, panel, Disc(48), {200, 240}, {360, 18});
    tint(slider.fill, 0xFFC93C);
    slider.SetValue(0.6f);
    InputField& field =
        AddInputField(screen, "Account", panel, {200, 170}, {360, 54}, "Account", {.size = 26, .font = Font::Body});
    tint(field, 0x100820);
    field.SetText("player01");
    InputField& password = AddInputField(screen, "Password", panel, {200, 105}, {360, 54}, "Password");
    tint(password, 0x100820);
    tint(AddDropdown(screen, "Language", panel, {540, 240}, {220, 50}, {"English", "简体中文", "ไทย", "Tiếng Việt"}),
         0x6040B0);
    ScrollView& grid =
        AddScrollGrid(screen, "Grid", {330, -190}, {620, 320}, Axis::Horizontal, 2, {140, 150}, {12, 12});
    for (int cell = 1; cell <= 14; ++cell)
        tint(AddButton(grid.content, "Cell", panel, {}, {140, 150}, std::to_string(cell), kGold), 0xB03050);
    grid.SetHorizontalPosition(0.2f);
}

// Four quarters, one of them half transparent, in a size that halves to odd numbers, twice: of the pictures a frame
// brings in, the first is decoded into its textures a band of rows at a time, its smaller sizes made on the way, and
// the other whole, beside it.
TEST_F(DrawingTest, AFilesPictureIsDrawnAlikeAtEverySize) {
    constexpr int kWidth = 260, kHeight = 202;
    pack::Image quarters(kWidth, kHeight);
    const pack::Pixel red{255, 0, 0, 255}, green{0, 255, 0, 128}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            quarters.At(x, y) = y < kHeight / 2 ? (x < kWidth / 2 ? red : green) : (x < kWidth / 2 ? blue : white);
        }
    }
    const std::string png = pack::EncodePng(quarters);
    const auto streamed = std::make_shared<Texture>(png), whole = std::make_shared<Texture>(png);
    const float pixelsPerUnit = Screen::ToWindow({1, 0}).x - Screen::ToWindow({0, 0}).x;
    const Color halfGreen{0, 128.f / 255, 0, 1};
    // Texels per pixel: the full size, the half and the quarter are drawn.
    for (const float texelsPerPixel : {1.0f, 3.2f, 6.4f}) {
        SCOPED_TRACE(texelsPerPixel);
        const Vec2 size = Vec2(kWidth, kHeight) / (texelsPerPixel * pixelsPerUnit);
        const Vec2 left{-size.x * 0.6f, 0}, right{size.x * 0.6f, 0};
        Image& first = AddImage(screen, "Quarters", Sprite{.texture = streamed, .size = size}, left, size);
        Image& second = AddImage(screen, "Quarters", Sprite{.texture = whole, .size = size}, right, size);
        const Vec2 quarter = size / 4;
        std::vector<Vec2> points;
        for (const Vec2 centre : {left, right}) {
            for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}})
                points.push_back(centre + Vec2{corner.x * quarter.x, corner.y * quarter.y});
        }
        const auto colors = ColorsAt(points);
        const Color expected[] = {kRed, halfGreen, kBlue, kWhite};
        for (std::size_t i = 0; i < colors.size(); ++i) {
            EXPECT_NEAR(colors[i].r, expected[i % 4].r, 2.f / 255) << i;
            EXPECT_NEAR(colors[i].g, expected[i % 4].g, 2.f / 255) << i;
            EXPECT_NEAR(colors[i].b, expected[i % 4].b, 2.f / 255) << i;
        }
        Hide(first);
        Hide(second);
    }
}

// A page of four squares amid magenta, two copies of it, of which each frame decodes the first a band of rows at a
// time and the other whole. Drawn small, a page is held at a smaller size only in the parts that its first frame at
// that size draws, and each square shows its own colour wherever it lies in those; more of it drawn so later, the
// size is held whole.
TEST_F(DrawingTest, APageDrawnSmallIsHeldSmallOnlyWhereItIsDrawnSo) {
    constexpr int kSide = 512, kSquare = 96;
    struct Corner {
        int x, y;
    };
    constexpr Corner kCorners[] = {{16, 16}, {300, 40}, {40, 300}, {380, 390}};
    const Color colors[] = {kRed, kGreen, kBlue, kWhite};
    pack::Image page(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) page.At(x, y) = {255, 0, 255, 255};
    }
    for (std::size_t square = 0; square < std::size(kCorners); ++square) {
        const Color color = colors[square];
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
        for (int y = 0; y < kSquare; ++y) {
            for (int x = 0; x < kSquare; ++x) {
                page.At(kCorners[square].x + x, kCorners[square].y + y) = {byte(color.r), byte(color.g), byte(color.b),
                                                                           255};
            }
        }
    }
    const std::string png = pack::EncodePng(page);
    const auto streamed = std::make_shared<Texture>(png), whole = std::make_shared<Texture>(png);
    const float pixelsPerUnit = Screen::ToWindow({1, 0}).x - Screen::ToWindow({0, 0}).x;
    const auto square = [&](const std::shared_ptr<Texture>& texture, std::size_t which) {
        const auto corner = Vec2(static_cast<float>(kCorners[which].x), static_cast<float>(kCorners[which].y));
        return Sprite{.texture = texture,
                      .uvMin = corner / kSide,
                      .uvMax = (corner + Vec2(kSquare, kSquare)) / kSide,
                      .size = {kSquare, kSquare}};
    };
    std::vector<Vec2> centres;
    std::vector<Color> expected;
    // Drawn last, so that no smaller piece can join the full size in its call.
    std::vector<Node*> fullSize;
    // Texels per pixel: 1 draws the full size, 3.2 the half and 6.4 the quarter.
    const auto show = [&](std::size_t which, float texelsPerPixel, Vec2 at) {
        const Vec2 size = Vec2(kSquare, kSquare) / (texelsPerPixel * pixelsPerUnit);
        for (const auto& texture : {streamed, whole}) {
            const Vec2 centre = at - Vec2(0, texture == whole ? 300.f : 0.f);
            Node& node = AddImage(screen, "Square", square(texture, which), centre, size).GetNode();
            if (texelsPerPixel == 1) fullSize.push_back(&node);
            centres.push_back(centre);
            expected.push_back(colors[which]);
        }
        for (Node* node : fullSize) node->SetAsLastSibling();
    };
    // Of the two pages' textures, beyond their full sizes.
    const auto smallerBytes = [&] {
        return Presenter::Get().GetWindow().GetRenderer().BytesHeld() - std::size_t{2 * kSide * kSide * 4};
    };
    constexpr std::size_t kHalves = 2 * (kSide / 2) * (kSide / 2) * 4;
    show(0, 3.2f, {-450, 250});
    show(1, 1, {-250, 250});
    EXPECT_EQ(ColorsAt(centres), expected);
    EXPECT_LT(smallerBytes(), kHalves / 8);

    show(2, 3.2f, {-50, 250});
    show(3, 6.4f, {150, 250});
    EXPECT_EQ(ColorsAt(centres), expected);
    EXPECT_GE(smallerBytes(), kHalves);
    EXPECT_LT(smallerBytes(), kHalves + kHalves / 4 / 8);  // and the quarters, parts
}

// A badge drawn small over a pill from the same page, as over a jackpot's: drawn from the full size that the pill
// binds, it shows its own colour and costs no call of its own, where a smaller copy would take one.
TEST_F(DrawingTest, APieceDrawnSmallJoinsTheFullSizeOfItsPage) {
    constexpr int kSide = 256, kHalf = kSide / 2;
    pack::Image page(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            page.At(x, y) = x < kHalf ? pack::Pixel{255, 0, 0, 255} : pack::Pixel{0, 0, 255, 255};
    }
    const auto texture = std::make_shared<Texture>(pack::EncodePng(page));
    const float pixelsPerUnit = Screen::ToWindow({1, 0}).x - Screen::ToWindow({0, 0}).x;
    const Vec2 pill = Vec2(kHalf, kSide) / pixelsPerUnit;
    const Vec2 badge = Vec2(kHalf, kSide) / (6.4f * pixelsPerUnit);  // the quarter size, were it alone
    AddImage(screen, "Pill", Sprite{.texture = texture, .uvMax = {0.5f, 1}, .size = pill}, {}, pill);
    AddImage(screen, "Badge", Sprite{.texture = texture, .uvMin = {0.5f, 0}, .size = badge}, {}, badge);
    EXPECT_EQ(ColorsAt({{0, 0}, {0, pill.y / 3}}), std::vector({kBlue, kRed}));
    EXPECT_EQ(Presenter::Get().DrawCalls(), 1);
}

// A picture made by Write, like a page of letters, holds the rows written so far and moves to a taller texture when
// it is written lower down.
TEST_F(DrawingTest, AWrittenPictureGrowsAsItIsFilledAndKeepsWhatItHeld) {
    constexpr int kWidth = 64, kHeight = 1024, kSide = 32;
    const auto page = std::make_shared<Texture>(kWidth, kHeight);
    const std::vector<std::uint8_t> solid(kSide * kSide, 255);
    const auto show = [&](int top, Color color, Vec2 at) {
        const Sprite part{.texture = page,
                          .uvMin = {0, static_cast<float>(top) / kHeight},
                          .uvMax = {static_cast<float>(kSide) / kWidth, static_cast<float>(top + kSide) / kHeight},
                          .size = {kSide, kSide}};
        AddImage(screen, "Part", part, at, {80, 80}).GetNode().color = color;
    };
    page->Write(0, 8, kSide, kSide, solid);
    show(8, kRed, {-200, 0});
    EXPECT_EQ(ColorsAt({{-200, 0}}), std::vector({kRed}));

    page->Write(0, 900, kSide, kSide, solid);
    show(900, kBlue, {0, 0});
    show(500, kGreen, {200, 0});  // nothing is written there
    EXPECT_EQ(ColorsAt({{-200, 0}, {0, 0}, {200, 0}}), std::vector({kRed, kBlue, kBlack}));
}

// A letter's picture takes a clear margin round what is written of it. When the margin of the lowest letter reaches
// below the rows held, the letters drawn with it must still show, as the title of a dialog opened last does.
TEST_F(DrawingTest, APieceReachingBelowTheRowsWrittenKeepsItsBatch) {
    constexpr int kWidth = 64, kHeight = 1024, kSide = 24, kMargin = 2;
    const auto page = std::make_shared<Texture>(kWidth, kHeight);
    const std::vector<std::uint8_t> solid(kSide * kSide, 255);
    const auto show = [&](int top, int bottom, Color color, Vec2 at) {
        const Sprite part{.texture = page,
                          .uvMin = {0, static_cast<float>(top) / kHeight},
                          .uvMax = {static_cast<float>(kSide) / kWidth, static_cast<float>(bottom) / kHeight},
                          .size = {kSide, kSide}};
        AddImage(screen, "Part", part, at, {80, 80}).GetNode().color = color;
    };
    for (const int top : {8, 128 - kSide, 256 - kSide}) {
        SCOPED_TRACE(top);
        page->Write(0, top, kSide, kSide, solid);
        show(8, 8 + kSide, kRed, {-200, 0});
        show(top - kMargin, top + kSide + kMargin, kBlue, {0, 0});       // up to two rows below the last one written
        show(top + kSide + kMargin, top + 2 * kSide, kGreen, {200, 0});  // only below it
        EXPECT_EQ(ColorsAt({{-200, 0}, {0, 0}, {200, 0}}), std::vector({kRed, kBlue, kBlack}));
        screen.DestroyChildren();
        engine.Step();
    }
}

// The hall's tiles come and go as it scrolls: a small picture read from a file that no frame draws for a while is let
// go, and comes back as it was when it is drawn again. A large one, slower to decode again, stays longer. A while is
// some seconds of the clock, however many frames are drawn in them: many drawn at once let nothing go, and one drawn
// in every ten, as offscreen, lets go as soon.
TEST_F(DrawingTest, ASmallFilesPictureThatIsNotDrawnForAWhileIsLetGo) {
    const Renderer& renderer = Presenter::Get().GetWindow().GetRenderer();
    const auto picture = [](int side) {
        pack::Image red(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) red.At(x, y) = {255, 0, 0, 255};
        }
        return std::make_shared<Texture>(pack::EncodePng(red));
    };
    constexpr int kSmall = 64, kLarge = 600;
    Image& small = AddImage(screen, "Small", Sprite{.texture = picture(kSmall), .size = {80, 80}}, {-200, 0}, {80, 80});
    Image& large = AddImage(screen, "Large", Sprite{.texture = picture(kLarge), .size = {80, 80}}, {200, 0}, {80, 80});
    large.sprite.uvMax = {80.f / kLarge, 80.f / kLarge};  // drawn at its full size
    EXPECT_EQ(ColorsAt({{-200, 0}, {200, 0}}), std::vector({kRed, kRed}));
    const std::size_t held = renderer.BytesHeld();
    Hide(small);
    Hide(large);
    for (int frame = 0; frame < 130; ++frame) Presenter::Get().TakePicture();
    EXPECT_EQ(renderer.BytesHeld(), held);
    for (int frame = 1; frame <= 130; ++frame) {
        engine.Step();
        if (frame % 10 == 0) Presenter::Get().TakePicture();
    }
    EXPECT_EQ(held - renderer.BytesHeld(), std::size_t{kSmall * kSmall * 4});
    small.GetNode().SetActive(true);
    EXPECT_EQ(ColorsAt({{-200, 0}, {200, 0}}), std::vector({kRed, kBlack}));
    EXPECT_EQ(renderer.BytesHeld(), held);
    // A large one goes after a longer while, and comes back as it was too.
    for (int frame = 1; frame <= 60; ++frame) {
        engine.Step();
        if (frame % 10 == 0) Presenter::Get().TakePicture();
    }
    EXPECT_EQ(held - renderer.BytesHeld(), std::size_t{kLarge * kLarge * 4});
    large.GetNode().SetActive(true);
    EXPECT_EQ(ColorsAt({{-200, 0}, {200, 0}}), std::vector({kRed, kRed}));
    EXPECT_EQ(renderer.BytesHeld(), held);
}

// Every widget and script on one screen. Set GAMEHALL_GALLERY to a file name to look at it.
TEST_F(DrawingTest, TheGalleryIsDrawnInFewCalls) {
    AddShade(screen, "Back", Rgb(0x33205A));
    AddTexts();
    AddImages();
    AddControls();
    screen.Child("Language").Get<Dropdown>().Open();
    screen.Child("Account").Get<InputField>().Focus();
    engine.Step();
    const Picture picture = Presenter::Get().TakePicture();
    if (const char* path = std::getenv("GAMEHALL_GALLERY")) picture.SavePng(path);
    EXPECT_LE(Presenter::Get().DrawCalls(), 20);
}

}  // namespace
}  // namespace gh
