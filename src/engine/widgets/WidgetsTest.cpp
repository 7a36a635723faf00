/*
 * Plays taps, drags, keys and wheel turns into a screen of widgets and checks the texts, positions
 * and events that come out. Within a test the state carries over from step to step, so the order
 * of the input matters. Stepping or running the engine lets layouts and motion settle before they
 * are measured. The text layout tests need no screen: they shape text with Fonts and LayOutText
 * and read lines and colours back from the glyphs.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/widgets/TextLayout.h"
#include "platform/FontFaces.h"
#include "tests/support/WidgetTest.h"

namespace gh {
namespace {

using testing::ElementsAre;

TEST_F(WidgetTest, AnInputFieldEditsWholeLettersWithinItsLimit) {
    InputField& field = AddInputField(screen, "Name", "", {}, {300, 50}, "Your name");
    field.characterLimit = 5;
    Type("ignored");
    Tap({0, 0});
    // The limit counts letters, not bytes: these four take eight bytes in UTF-8. After Left the
    // caret stands before b, so Backspace takes the whole three-byte 文.
    Type("a中文b");
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(field.GetText(), "a中b");
    EXPECT_FALSE(field.placeholder->GetNode().ActiveSelf());

    // Three letters are in the field, so only two more fit: the line break is dropped, 1 and 2 go
    // in at the caret and 34 is cut off.
    Clipboard::SetText("1\n234");
    Press(Key::V, Key::LeftControl);
    EXPECT_EQ(field.GetText(), "a中12b");
    Press(Key::Home, Key::LeftShift);
    Press(Key::X, Key::LeftControl);
    EXPECT_EQ(Clipboard::GetText(), "a中12");

    // Text still being composed shows in the view at the caret, before the b. Delete must leave
    // that b alone, and the letter finally typed takes the place of "ni".
    Presenter::Get().GetWindow().Inject({.type = InputEvent::Type::Composition, .text = "ni"});
    Press(Key::Delete);  // belongs to the input method
    EXPECT_EQ(field.View().GetText(), "nib");
    Type("你");
    EXPECT_EQ(field.View().GetText(), "你b");
}

TEST_F(WidgetTest, InputKindsFilterAndPasswordsStaySecret) {
    InputField& field = AddInputField(screen, "Field", "", {}, {300, 50});
    const std::pair<InputKind, const char*> cases[] = {{InputKind::Integer, "-1234"},
                                                       {InputKind::Decimal, "-1.234"},
                                                       {InputKind::Digits, "1234"},
                                                       {InputKind::Alphanumeric, "12a34"}};
    for (const auto& [kind, kept] : cases) {
        field.kind = kind;
        // One input serves all kinds. A minus counts only at the start and a point only once, so
        // Integer drops the second minus and both points, while Decimal keeps the first point.
        // Alphanumeric keeps the a but not the é.
        field.SetText("-1.2a-3.é4");
        EXPECT_EQ(field.GetText(), kept);
    }
    field.kind = InputKind::Password;
    field.SetText("pä<b>");
    field.Focus();
    Press(Key::C, Key::LeftControl);
    // Five bullets for five letters, although ä takes two bytes; the <b> is masked letter by
    // letter like the rest and not read as markup.
    EXPECT_EQ(field.View().GetText(), "•••••");
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST_F(WidgetTest, EditingEndsOnceHoweverTheFieldIsLeft) {
    InputField& first = AddInputField(screen, "First", "", {0, 100}, {300, 50});
    AddInputField(screen, "Locked", "", {0, 0}, {300, 50}).interactable = false;
    InputField& last = AddInputField(screen, "Last", "", {0, -100}, {300, 50});
    std::vector<std::string> heard;
    for (InputField* field : {&first, &last}) {
        field->onEndEdit.Subscribe([&](const std::string& text) { heard.push_back(text); });
        field->onSubmit.Subscribe([&] { heard.emplace_back("submit"); });
    }
    Tap({0, 100});
    Type("one");
    // Tab ends the first field and passes over the locked one, so "two" lands in the last.
    Press(Key::Tab);
    Type("two");
    Press(Key::Return);
    // Return has already ended the last field, so leaving it for the first adds no second "two".
    // Typing then replaces the old "one" instead of adding to it.
    Tap({0, 100});
    Type("replaced");
    Tap({500, 0});
    last.Focus();
    // Hiding a focused field ends its edit as well, which gives the final "two" in the list.
    last.SetActive(false);
    EXPECT_THAT(heard, ElementsAre("one", "two", "submit", "replaced", "two"));
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(WidgetTest, AListScrollsInsteadOfClickingAndSpringsBack) {
    ScrollView& list = AddScrollList(screen, "List", {}, {200, 300}, Axis::Vertical);
    std::vector<int> clicked;
    for (int row = 0; row < 13; ++row) {
        AddButton(list.content, "Row", "", {}, {200, 100}).onClick.Subscribe([&, row] { clicked.push_back(row); });
    }
    engine.Step();
    EXPECT_EQ(list.NormalizedPosition().y, 1);
    Drag({0, -100}, {0, 100});
    // Thirteen rows of 100 in a view of 300 leave 1000 to scroll, and 1 is the top: a drag of 200
    // gives 1 - 200 / 1000 = 0.8.
    EXPECT_NEAR(list.NormalizedPosition().y, 0.8, 0.001);
    // The view's top is at 150, so this tap is 50 below it and, with 200 scrolled away, 250 down
    // the content: row 2. The drag itself must have clicked nothing.
    Tap({0, 100});
    Tap({0, -200});  // masked out
    EXPECT_THAT(clicked, ElementsAre(2));

    Pull({0, 0}, {0, 100});
    Release();
    engine.Run(4);
    // The pull alone would bring the list from 0.8 to 0.7; anything below 0.6 comes from the
    // motion after the release.
    EXPECT_LT(list.NormalizedPosition().y, 0.6) << "a fling carries on";
    EXPECT_EQ(list.velocity, Vec2());

    list.SetVerticalPosition(1);
    Pull({0, 100}, {0, -100});
    // Pulled 200 past its top, the content follows only part of the way, and after the release it
    // returns to exactly 1.
    EXPECT_THAT(-list.content->position.y, testing::AllOf(testing::Gt(50), testing::Lt(110)));
    Release();
    engine.Run(2);
    EXPECT_EQ(list.NormalizedPosition().y, 1);

    Input::InjectWheel({0, 0}, {0, -50});
    engine.Step();
    EXPECT_EQ(list.NormalizedPosition().y, 0);
}

TEST_F(WidgetTest, NestedViewsShareDragsByAxisAndPagesSnap) {
    ScrollView& pages = AddScrollList(screen, "Pages", {}, {400, 300}, Axis::Horizontal);
    pages.pageSize = 400;
    ScrollView& inner = AddScrollView(pages.content, "Inner", {}, {400, 300}, Axis::Vertical);
    inner.content->size.y = 900;
    for (int page = 1; page < 3; ++page) AddNode(pages.content, "Page", {}, {400, 300});
    engine.Step();
    EXPECT_EQ(pages.PageCount(), 3);

    // Mostly vertical, so the inner view takes the whole drag and the pages stay put, though the
    // pointer also moved 20 sideways.
    Drag({0, 0}, {-20, 120});
    EXPECT_NEAR(inner.content->position.y, 120, 0.1);
    EXPECT_EQ(pages.NormalizedPosition().x, 0);
    Drag({0, 0}, {-100, 20});
    engine.Run(2);
    EXPECT_EQ(pages.NormalizedPosition().x, 0) << "less than half a page";
    // The same distance as the drag that fell back now turns the page, so distance alone doesn't
    // decide. Three pages of 400 leave 800 to scroll, which puts page 1 at 0.5.
    Pull({0, 0}, {-100, 20}, 5);
    Release();
    engine.Run(2);
    EXPECT_EQ(pages.Page(), 1);
    EXPECT_EQ(pages.NormalizedPosition().x, 0.5);
}

TEST_F(WidgetTest, LayoutsNestAndSkipHiddenChildren) {
    LinearLayout& row = AddRow(screen, "Row", {0, 100}, 10);
    Node& first = AddNode(row, "First", {}, {100, 20});
    Hidden(AddNode(row, "Hidden", {}, {500, 500}));
    GridLayout& grid = AddGrid(row, "Grid", {}, 2, {40, 30}, {10, 10});
    for (int cell = 0; cell < 3; ++cell) AddNode(grid, "Cell");
    engine.Step();
    // 100 + 10 + 90 wide, the grid being two cells of 40 and a gap of 10, and 70 high from two
    // rows of 30 and a gap. The hidden child adds neither its size nor a gap.
    EXPECT_EQ(row.GetNode().size, Vec2(200, 70));
    EXPECT_EQ(first.WorldPosition(), Vec3(-50, 100));
    EXPECT_EQ(grid.GetNode().Child(2).WorldRect(), (Rect{{10, 65}, {50, 95}}));

    // With the rows fixed instead, the cells fill downwards: the third one moves from the foot of
    // the first column to the top of the second.
    grid.columns = 0;
    grid.rows = 2;
    engine.Step();
    EXPECT_EQ(grid.GetNode().Child(2).WorldPosition(), Vec3(80, 120));
}

TEST_F(WidgetTest, TogglesSlidersAndDropdownsReportChanges) {
    std::vector<std::string> heard;
    ToggleGroup& group = screen.Add<ToggleGroup>();
    for (const int x : {-400, -300}) {
        Toggle& toggle = AddToggle(screen, "Toggle", "", "", {x, 0}, {50, 50});
        toggle.SetGroup(group);
        toggle.onValueChanged.Subscribe([&, x](bool on) { heard.push_back(fmt::format("{} {}", x, on)); });
    }
    Slider& slider = AddSlider(screen, "Slider", "", "", "", {}, {200, 20});
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    slider.onValueChanged.Subscribe([&](float value) { heard.push_back(fmt::format("slider {}", value)); });
    Node& window = AddMask(screen, "Window", {400, -350}, {200, 50});
    Dropdown& dropdown = AddDropdown(window, "Dropdown", "", {}, {200, 50}, {"A", "B", "C"});
    dropdown.onValueChanged.Subscribe([&](int index) { heard.push_back(fmt::format("option {}", index)); });

    // The third tap hits the toggle that is already on; allowSwitchOff is false, so nothing is
    // heard.
    for (const int x : {-400, -300, -300}) Tap({x, 0});
    // 45 is 145 along the slider's 200, or 2.9 of 4, and rounds to 3. The drag ends beyond the
    // slider, where the value stops at 4.
    Drag({45, 0}, {300, 0});
    Tap({400, -350});
    Tap({-400, 0});  // only closes the list
    Tap({400, -350});
    // The mask around the dropdown is no larger than the dropdown itself, yet an option of the
    // open list must still offer a point to tap.
    Tap(Input::FindTapPoint(dropdown.GetNode().Child("List/Options/Content/Option2")).value());
    EXPECT_THAT(heard, ElementsAre("-400 true", "-400 false", "-300 true", "slider 3", "slider 4", "option 2"));
    EXPECT_EQ(dropdown.label->GetText(), "C");
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST(TextLayoutTest, WrapsAndShrinksToStayInItsBox) {
    struct Case {
        const char* text;
        Vec2 box;
        std::size_t lines;
        bool shrinks;
    };
    // In a width of 130 the same words shrink if the height is 40 and wrap if it is 100. The
    // amount has no place to break, so it shrinks despite the spare height; the Chinese text
    // breaks without spaces.
    const Case cases[] = {
        {"TOTAL BET", {300, 40}, 1, false},         {"TOTAL BET", {130, 40}, 1, true},
        {"TOTAL BET", {130, 100}, 2, false},        {"1,234,567,890.00", {80, 200}, 1, true},
        {"恭喜获得免费游戏", {130, 100}, 2, false}, {"one\n<color=#ff0000>two</color>", {0, 0}, 2, false},
    };
    Fonts fonts;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const TextLayout layout = LayOutText(fonts, test.text, {.size = 30, .outline = 2}, test.box);
        std::set<float> baselines;
        for (const PlacedGlyph& placed : layout.glyphs) baselines.insert(placed.pen.y);
        EXPECT_EQ(baselines.size(), test.lines);
        EXPECT_EQ(layout.size < 30, test.shrinks);
        if (test.box.x > 0) {
            EXPECT_LE(layout.extent.x, test.box.x);
        }
    }
}

// Thai and Burmese put no spaces between words: a line may only begin where a word (Thai) or a syllable (Burmese)
// does, never between a consonant and its final.
TEST(TextLayoutTest, LinesWithoutSpacesBreakBetweenWordsOrSyllables) {
    const std::vector<std::vector<std::string>> cases = {
        {"กรุณา", "รอ", "สัก", "ครู่", "แล้ว", "รับ", "รางวัล", "ของ", "คุณ"},
        {"ကျေး", "ဇူး", "တင်", "ပါ", "တယ်", "မင်္ဂ", "လာ", "ပါ"},
    };
    Fonts fonts;
    for (const auto& words : cases) {
        std::string text;
        std::set<std::uint32_t> starts;
        for (const std::string& word : words) {
            // Taken before the word is added, this is the byte where it starts: the first Thai
            // word is 15 bytes long, so the second starts at 15.
            starts.insert(static_cast<std::uint32_t>(text.size()));
            text += word;
        }
        for (const float width : {100, 130, 160, 190, 220}) {
            SCOPED_TRACE(fmt::format("{} in {}", text, width));
            // With shrinking off the text has to wrap at full size; the height of 0 sets no limit
            // on the lines.
            const TextLayout layout = LayOutText(fonts, text, {.size = 30, .shrink = false}, {width, 0});
            std::map<float, std::uint32_t> lineStarts;  // by baseline, the first byte
            for (const PlacedGlyph& placed : layout.glyphs) {
                const auto [line, added] = lineStarts.try_emplace(placed.pen.y, placed.glyph.cluster);
                // The lowest byte is kept, so the order of the glyphs within a line doesn't
                // matter.
                line->second = std::min(line->second, placed.glyph.cluster);
            }
            // A single line would start at byte 0, which is always a word's start, and prove
            // nothing.
            EXPECT_GE(lineStarts.size(), 2u);
            for (const auto& [baseline, first] : lineStarts) {
                EXPECT_TRUE(starts.contains(first)) << "a line begins inside a word: " << text.substr(first);
            }
        }
    }
}

TEST(TextLayoutTest, EveryLanguageHasItsGlyphsAndOnlyKnownTagsAreRead) {
    Fonts fonts;
    for (const char* text : {"Tiếng Việt", "简体繁體", "ภาษาไทย", "မြန်မာ", "বাংলা", "×•★▶←฿₫"}) {
        // Glyph 0 is what a font gives for a character it lacks.
        for (const Glyph& glyph : fonts.Shape(text, Font::Display)) EXPECT_NE(glyph.id, 0) << text;
    }
    // A face of a game's own draws the figures of an amount itself, and takes the letters it lacks from the house's.
    std::set<std::uint16_t> figureFaces = {fonts.Shape("0123456789,.", Font::Display).front().face};
    for (int number = 3; number < faces::kFontCount; ++number) {
        const auto font = static_cast<Font>(number);
        const std::vector<Glyph> figures = fonts.Shape("0123456789,.", font);
        for (const Glyph& glyph : figures) EXPECT_EQ(glyph.face, figures.front().face) << number;
        // The insertion fails if the face is already in the set, so no font may share its figures
        // with Display or with one checked before it.
        EXPECT_TRUE(figureFaces.insert(figures.front().face).second) << number << " draws like another";
        for (const char* text : {"Tiếng Việt", "简体繁體", "ภาษาไทย", "×•★▶←฿₫"}) {
            for (const Glyph& glyph : fonts.Shape(text, font)) EXPECT_NE(glyph.id, 0) << text << " in " << number;
        }
    }
    const TextLayout layout = LayOutText(fonts, "<color=#00ff00>a</color><x>\xff", {}, {});
    // The five are a, the three characters of the unknown tag, and one for the invalid byte; the
    // colour tags leave none. The assertion stops the test before the glyphs are indexed.
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[0].color, Rgb(0x00FF00));
    EXPECT_FALSE(layout.glyphs[1].color);
}

}  // namespace
}  // namespace gh
