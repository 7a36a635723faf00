// One screen with every widget, every script the texts are written in, and every kind of motion, each of them moving:
// the place to look at the engine's drawing in a real window or in a picture.
#include "devtools/drive/Gallery.h"

#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "engine/draw/Camera.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"

namespace gh {
namespace {

// Names and sizes here are relied on elsewhere in the code: Show and the gallery's test find
// widgets by their paths, and the skeleton's clips find the figure's parts by theirs.
constexpr TextStyle kHeading = look::kTitle.Sized(26);
constexpr TextStyle kCaption = look::kNote.Sized(15);
// The three columns stand at x -460, 0 and 460, so this width leaves a gap of 24 between
// neighbours, from -242 to -218 for instance. A wider panel needs new places in AddSection's
// callers.
constexpr Vec2 kPanelSize{436, 690};
// The states of the gem's animator, in the order that the show plays them.
constexpr const char* kActs[] = {"Pop", "Spin", "Flip", "Slide", "Shake", "Idle"};

// A framed column with a heading; returns the panel to add to.
Node& AddSection(Node& scene, std::string_view name, std::string_view heading, float x) {
    Node& panel = look::AddPanel(scene, name, {x, -22}, kPanelSize).GetNode();
    // Places are counted from the panel's middle, so the heading comes to 690 / 2 - 30 = 315,
    // which is 30 below the top edge.
    AddText(panel, "Heading", heading, {0, kPanelSize.y / 2 - 30}, {400, 40}, kHeading);
    return panel;
}

Text& AddCaption(NodeArg parent, std::string_view text, Vec2 at, float width = 130) {
    return AddText(parent, "Caption", text, at, {width, 20}, kCaption);
}

void AddTexts(Node& scene) {
    Node& panel = AddSection(scene, "Texts", "Texts", -460);
    // The lines get an empty position because the column places them. The counter further down is
    // added to the panel itself and so needs its own place.
    LinearLayout& column = AddColumn(panel, "Lines", {0, 30}, 6);
    const TextStyle line{.size = 26, .outline = 2};
    for (const char* text :
         {"Chúc mừng bạn đã thắng lớn", "恭喜获得 免費遊戲", "ยินดีด้วย คุณได้รับฟรีเกม", "ဂုဏ်ယူပါတယ် မြန်မာဘာသာ",
          "অভিনন্দন, আপনি জিতেছেন", "<color=#ff7070>red</color>, <color=cyan>cyan</color> and plain"}) {
        AddText(column, "Line", text, {}, {400, 38}, line);
    }
    AddText(column, "Gradient", "BIG WIN 88,412.07", {}, {400, 60}, look::kTitle.Sized(44));
    AddText(column, "Shrunk", "This line is far too long for its box, so it gets smaller to fit", {}, {400, 30},
            {.size = 26, .wrap = false});
    AddText(column, "Wrapped",
            "Three scatters anywhere start the free games, in which every win is doubled. "
            "任意位置出现三个分散符号，即可进入免费游戏。",
            {}, {400, 96}, look::kBody.Sized(19).Aligned(Align::Left));

    // A number that counts, as wins do.
    Text& counter = AddText(panel, "Counter", "0.00", {0, -300}, {400, 50}, look::kGoldValue);
    // Four seconds up and four back down. The lambda keeps a reference to the counter, so the
    // tween is made on that same counter and must not outlive it.
    Tweens::Value(counter, 0, 12345.67, 4, [&counter](double value) {
        counter.SetText(fmt::format("{:.2f}", value));
    }).SetLoops(kForever, LoopType::Yoyo);
}

// Takes the upper part of the controls' panel, from y 235 down to the caption at 57; AddControls
// starts its own widgets at 25. Anything added here has to stay above that.
void AddPictures(Node& panel) {
    LinearLayout& fills = AddRow(panel, "Fills", {0, 235}, 14);
    for (const Fill fill : {Fill::FromLeft, Fill::FromTop, Fill::Clockwise, Fill::CounterClockwise}) {
        Image& image = AddImage(fills, "Fill", "Circle", {}, {54, 54});
        image.GetNode().color = look::kGold;
        image.fill = fill;
        // The amount goes down to 0.15 and not to 0, so a slice of the circle stays in sight at
        // the turning point.
        Tweens::Fill(image, 0.15f, 1.5).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    }
    Image& sliced = AddImage(fills, "Sliced", "Pill_Purple", {}, {90, 54});
    // Only the width changes, from 90 to 130, while the height stays 54; that shows whether the
    // rounded ends keep their shape.
    Tweens::Resize(sliced.GetNode(), {130, 54}, 1).SetLoops(kForever, LoopType::Yoyo);

    LinearLayout& effects = AddRow(panel, "Effects", {0, 160}, 18);
    Image& tiles = AddImage(effects, "Tiles", "Coin", {}, {128, 64});
    tiles.tiled = true;
    // An offset of 1 is one whole picture, which looks the same as 0 when the texture is tiled, so
    // the restart doesn't show. The linear ease matters too: any other would slow down or speed up
    // at each restart.
    Tweens::Value(tiles, 0, 1, 2, [&tiles](double offset) { tiles.textureOffset = {static_cast<float>(offset), 0}; })
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
    Image& glow = AddImage(effects, "Glow", "Glow", {}, {70, 70});
    glow.additive = true;
    glow.GetNode().color = Rgb(0xFF9020);
    Tweens::Fade(glow.GetNode(), 0.3f, 0.8).SetLoops(kForever, LoopType::Yoyo);
    AddImage(effects, "Native", "Coin").SetNativeSize();
    Node& hole = AddMask(effects, "Hole", {}, {36, 36}, 6);
    // Inverted, the mask keeps what lies outside its shape: of the plate of 64 a frame (64 - 36) /
    // 2 = 14 wide is left around the hole.
    hole.Get<Mask>().inverted = true;
    AddBox(hole, "Plate", Rgb(0x40C0FF), {}, {64, 64}, 12);
    Tweens::Rotate(hole, 360, 4).SetEase(Ease::Linear).SetLoops(kForever);

    // A window that clips what slides behind it, and can be told not to.
    Node& window = AddMask(panel, "Window", {-60, 90}, {250, 56}, 12);
    AddBox(window, "Back", Rgb(0x1A0C30), {}, {250, 56});
    Node& strip = AddNode(window, "Strip", {}, {480, 56});
    // Eight symbols 60 apart, from -210 to 210, which centres them on the strip. The strip is 480
    // wide and the window 250, so some of them are cut off at any moment.
    for (int i = 0; i < 8; ++i) AddImage(strip, "Symbol", i % 2 ? "Star" : "Coin", {i * 60.f - 210, 0}, {46, 46});
    // At the far end the first symbol has come from -210, beyond the window's edge at -125, to
    // -90, inside it.
    Tweens::MoveX(strip, 120, 1.5).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
    Toggle& clips = look::AddSwitch(panel, "Clips", {130, 90});
    // Matches the mask, which is at work from the start. Later changes reach it through the
    // subscription below, whose reference to the window holds because both hang under the same
    // panel.
    clips.SetOnWithoutNotify(true);
    clips.onValueChanged.Subscribe(clips, [&window](bool on) { window.Get<Mask>().SetEnabled(on); });
    AddCaption(panel, "clips", {130, 57}, 60);
}

void AddControls(Node& scene) {
    Node& panel = AddSection(scene, "Controls", "Pictures and controls", 0);
    AddPictures(panel);

    // Every stage of a press, as it happens.
    Button& hold = look::AddPill(panel, "Hold", "PRESS OR HOLD", {-95, 25}, {220, 56});
    // Driver::Tap holds the pointer down for one frame, while Driver::Drag onto its own starting
    // point holds it for twelve frames and 0.3 s more. The hold time has to lie between the two
    // for the gallery's test to get a click from one and a hold from the other.
    hold.holdTime = 0.4f;  // a drag that stays put holds it
    Text& heard = AddText(panel, "Heard", "", {115, 25}, {180, 30}, look::kNote);
    hold.onPress.Subscribe(hold, [&heard] { heard.SetText("pressed"); });
    hold.onHold.Subscribe(hold, [&heard] { heard.SetText("held"); });
    // Release adds to the label where the other stages replace it, so the stage before it stays
    // readable: a long press ends as "held, released". A tap ends as "clicked", since the click
    // comes after the release and overwrites it.
    hold.onRelease.Subscribe(hold, [&heard] { heard.SetText(heard.GetText() + ", released"); });
    hold.onClick.Subscribe(hold, [&heard] { heard.SetText("clicked"); });

    look::AddTabs(panel, "Tabs", {{"One", "One"}, {"Two", "Two"}, {"Three", "Three"}}, {0, -38}, {120, 48});
    look::AddCheckBox(panel, "Remember", "Remember", {-100, -95}, {180, 36}).SetOnWithoutNotify(true);
    look::AddSlider(panel, "Volume", {105, -95}, 180).SetValue(0.4f);
    look::AddField(panel, "Account", "Account", {-103, -150}, {196, 48}).SetText("player01");
    look::AddField(panel, "Password", "Password", {103, -150}, {196, 48}, InputKind::Password).SetText("secret");

    ScrollView& list = look::AddList(panel, "List", {-103, -290}, {196, 110}, 4);
    // Twelve rows of 26 make 312, well over the view's height of 110, so the list has something to
    // scroll.
    for (int row = 1; row <= 12; ++row) {
        AddText(list.content, "Row", fmt::format("Row {}", row), {}, {176, 26}, look::kBody.Sized(18));
    }
    ScrollView& pages = AddScrollGrid(panel, "Pages", {103, -290}, {196, 110}, Axis::Horizontal, 1, {196, 110});
    // The same as the width of a card, so that each stop shows exactly one. Change the two
    // together.
    pages.pageSize = 196;
    for (int page = 1; page <= 4; ++page) {
        Image& card = look::AddCard(pages.content, "Page", {}, {196, 110});
        AddText(card, "Number", fmt::format("Page {}", page), {}, {160, 40}, look::kGoldValue);
    }
    // Last, so that its list opens over the rest.
    look::AddDropdown(panel, "Language", {"English", "简体中文", "ไทย", "Tiếng Việt", "မြန်မာ"}, {0, -205}, {220, 44});
}

// The figure of a little juggler: its parts are the anchors and its skins colour them.
std::shared_ptr<const SkeletonData> JugglerData() {
    auto data = std::make_shared<SkeletonData>();
    // The paths start at the node that carries the skeleton and must match the parts that
    // AddMotions builds. The clips for the body and the one for the arm move different nodes, so
    // they can run at once on two tracks. In "jump", "top" comes at 0.35, halfway through the 0.7
    // of the hop, and "land" at its end.
    data->Add(Clip("idle", 1.2).Looping().On("Body").Squash(0.05f))
        .Add(Clip("wave", 0.8).Looping().On("Body/Arm").Sway(25))
        .Add(Clip("jump", 0.7).On("Body").Hop(50).Emit(0.35, "top").Emit(0.7, "land", 1));
    // The inner lambda copies both colours, because the parameters of the outer one are gone by
    // the time a skin is put on.
    const auto dress = [](Color body, Color head) {
        return [body, head](Node& figure) {
            figure.Child("Body").color = body;
            figure.Child("Body/Head").color = head;
        };
    };
    data->skins["Blue"] = dress(Rgb(0x4080FF), Rgb(0xFFD9B0));
    data->skins["Red"] = dress(Rgb(0xE04050), Rgb(0xFFE0C0));
    return data;
}

class Show;

void AddMotions(Node& scene, Show& show);

// The routines that keep the gallery moving, and what they say about themselves.
class Show : public Component {
public:
    // Empty until the scene is built: AddMotions sets all of them but the pages, which
    // BuildGallery sets at its end. OnStart and the routines use them without a check, so a new
    // one must be set there as well.
    Ref<Animator> gem;
    Ref<Skeleton> juggler;
    Ref<Camera> camera;
    Ref<ScrollView> pages;
    Ref<Text> routine, events, timer;

    void OnStart() override {
        // The three routines run side by side and don't wait for each other. They share no label:
        // Narrate writes to the routine's, the two subscriptions to that of the events, and the
        // timer to its own.
        StartRoutine(Acts());
        StartRoutine(Juggle());
        StartRoutine(Narrate());
        // The first call comes after one second and counts before it prints, so the label begins
        // with "timer: 1 s".
        InvokeRepeating("Tick", 1, 1, [this] { timer->SetText(fmt::format("timer: {} s", ++seconds_)); });
        juggler->onEvent.Subscribe(*this, [this](TrackEntry& entry, const ClipEvent& event) {
            events->SetText(fmt::format("{}: {} {}", entry.Name(), event.name, event.number));
        });
        // Writes to the same label as the juggler's events, so the latest of either is what shows.
        // An animator's event is shown by its text, a skeleton's by its name and number.
        gem->onEvent.Subscribe(*this, [this](const ClipEvent& event) {
            events->SetText(fmt::format("{}: {}", gem->StateName(), event.text));
        });
    }

private:
    // Goes through kActs without end. One act gets 1.6 s, longer than the longest clip of 1 s, so
    // every clip can finish; a full round takes 6 * 1.6 = 9.6 s, which the test's twelve seconds
    // must cover.
    Routine Acts() {
        for (int act = 0;; act = (act + 1) % std::ssize(kActs)) {
            gem->SetInteger("Act", act + 1);
            co_await Seconds(1.6);
            // Act 2 is "Flip". The wait comes first, so the camera shakes as that act ends, once
            // in a round.
            if (act == 2) camera->Shake(0.5f, 8);
            // Wraps from the last page to the first: with four pages, (3 + 1) % 4 = 0. There must
            // be at least one page, or this divides by zero.
            pages->GoToPage((pages->Page() + 1) % pages->PageCount());
        }
    }

    Routine Juggle() {
        for (int round = 0;; ++round) {
            juggler->SetSkin(round % 2 ? "Red" : "Blue");
            // The jump plays once and the idle clip queues behind it on the same track, so each
            // round of 2.5 s has 0.7 s of jumping and about 1.8 s of idling. Track 1 isn't
            // touched, and the arm waves on.
            juggler->SetAnimation(0, "jump", false);
            juggler->AddAnimation(0, "idle", true);
            co_await Seconds(2.5);
        }
    }

    Routine Narrate() {
        for (;;) {
            routine->SetText("routine: waits a second");
            co_await Seconds(1);
            routine->SetText("routine: waits for the gem to spin");
            // Looked at again until it holds. Acts brings "Spin" once in each round, so this ends
            // within one round at the latest.
            co_await Until([this] { return gem->IsIn("Spin"); });
            routine->SetText("routine: runs a child");
            // The loop goes on only when the child has run to its end.
            co_await Child();
        }
    }

    Routine Child() {
        // Counts frames and not time, so its length depends on the frame rate: 60 frames are one
        // second at 60 a second.
        for (int frame = 0; frame < 60; ++frame) co_await NextFrame();
        routine->SetText("child: at the end of a frame");
        co_await EndOfFrame();
        // Leaves the child's last message up long enough to read before Narrate writes over it.
        co_await Seconds(0.8);
    }

    int seconds_ = 0;
};

void AddMotions(Node& scene, Show& show) {
    Node& panel = AddSection(scene, "Motions", "Motions", 460);

    // An animator that changes state when its parameter does.
    Image& gem = AddImage(panel, "Gem", "Round_Gold", {-110, 220}, {90, 90});
    AddImage(gem, "Icon", "Icon_Star", {}, {54, 54});
    Animator& states = gem.GetNode().Add<Animator>();
    // Every name in kActs needs a clip of that name here. The event's second text, "out", is what
    // Show prints and the test looks for.
    states.Add(Clip("Idle", 1).Looping().Pulse(0.08f))
        .Add(Clip("Pop", 0.5).Pop().Emit(0.5, "popped", "out"))
        .Add(Clip("Spin", 1).Spin(1, Ease::InOutSine))
        .Add(Clip("Flip", 0.8).Flip(0, 360))
        .Add(Clip("Slide", 0.8).Slide({-60, 0}, {}).FadeIn())
        .Add(Clip("Shake", 0.6).Shake(8).Tint(Rgb(0xFF6060), Color()));
    // The parameter is the index plus one, as Acts sets it: kActs[1], "Spin", plays when "Act" is
    // 2. Coming from any state, the acts can follow each other in whatever order the list has.
    for (int act = 0; act < std::ssize(kActs); ++act) states.When(kAnyState, kActs[act], Equals("Act", act + 1));
    show.gem = states;
    AddCaption(panel, "animator", {-110, 160});

    // A flip-book.
    std::vector<std::string> frames;
    // Gives "CoinSpin0" to "CoinSpin7"; eight pictures in 0.6 s are 0.075 s for each.
    for (int frame = 0; frame < 8; ++frame) frames.push_back(fmt::format("CoinSpin{}", frame));
    AddImage(panel, "Coin", "CoinSpin0", {20, 220}, {70, 70})
        .GetNode()
        .Add<Animator>(Clip("Turn", 0.6).Looping().Frames(frames));
    AddCaption(panel, "frames", {20, 160}, 80);

    // A skeleton on two tracks, and a star that follows its hand.
    Node& juggler = AddNode(panel, "Juggler", {130, 190}, {60, 60});
    // Body, Head and Arm are nested as the paths in JugglerData spell them, such as "Body/Arm";
    // renaming or moving one means changing it there too.
    Image& body = AddImage(juggler, "Body", "Rounded", {0, -10}, {44, 60});
    AddImage(body, "Head", "Circle", {0, 45}, {36, 36});
    Image& arm = AddImage(body, "Arm", "Capsule", {26, 10}, {12, 44});
    // Puts the turning point at the arm's lower end, so it swings from there like an arm and
    // doesn't turn about its middle.
    arm.GetNode().pivot = {0.5, 0};
    AddNode(arm, "Hand", {0, 44});
    Skeleton& skeleton = juggler.Add<Skeleton>(JugglerData());
    // Set once and left alone: Juggle replaces only what is on track 0.
    skeleton.SetAnimation(1, "wave", true);
    show.juggler = skeleton;
    // A child of the panel and not of the figure; it keeps to the hand through the follower alone.
    Node& star = AddImage(panel, "Star", "Star", {}, {30, 30}).GetNode();
    star.color = look::kGold;
    star.Add<AnchorFollower>(Ref<Node>(skeleton.Anchor("Hand")));
    star.Add<Trail>(10, 0.35f, Rgb(0xFFD04A));
    AddCaption(panel, "skeleton", {130, 130});

    // A tween of each kind, with its name below.
    struct Sample {
        // Serves as the name of the cell's node and as the caption under it.
        const char* name;
        std::function<void(Node&)> start;
    };
    const Sample samples[] = {
        {"path", [](Node& dot) { Tweens::Path(dot, {{20, 30}, {40, 0}, {20, -30}, {0, 0}}, 2).SetLoops(kForever); }},
        {"jump", [](Node& dot) { Tweens::Jump(dot, {}, 40, 2, 1.5).SetLoops(kForever); }},
        {"punch", [](Node& dot) { Tweens::PunchScale(dot, {0.6f, 0.6f, 0}, 1).SetLoops(kForever); }},
        {"shake", [](Node& dot) { Tweens::Shake(dot, {10, 10}, 1).SetLoops(kForever); }},
        {"tint", [](Node& dot) { Tweens::Tint(dot, Rgb(0x40E0FF), 1).SetLoops(kForever, LoopType::Yoyo); }},
        {"sequence",
         [](Node& dot) {
             // Growing and turning run together for 0.3 s, then come a rest of 0.3 and a shrinking
             // of 0.3, so one turn of the sequence lasts 0.9 s.
             Tweens::Sequence(dot)
                 .Append(Tweens::Scale(dot, 1.5f, 0.3))
                 .Join(Tweens::Rotate(dot, 90, 0.3))
                 .AppendInterval(0.3)
                 .Append(Tweens::Scale(dot, 1, 0.3))
                 .SetLoops(kForever);
         }},
    };
    LinearLayout& row = AddRow(panel, "Tweens", {0, 40}, 14);
    for (const Sample& sample : samples) {
        // The row places the cell and the tween moves the dot inside it, so the layout and the
        // motion don't fight over one position.
        Node& cell = AddNode(row, sample.name, {}, {56, 90});
        Image& dot = AddImage(cell, "Dot", "Star", {0, 15}, {36, 36});
        dot.GetNode().color = look::kGold;
        sample.start(dot.GetNode());
        AddCaption(cell, sample.name, {0, -35}, 64);
    }

    // A stage seen through its own camera, which shakes now and then.
    Node& stage = AddMask(panel, "Stage", {0, -150}, {400, 190}, 14);
    AddBox(stage, "Sky", Rgb(0x0C1838), {}, {400, 190});
    Camera& camera = AddCamera(scene, "Stage Camera");
    Node& world = AddNode(stage, "World");
    // Only what is under this node is drawn through the stage's camera, so when Show shakes it,
    // the sky and the rest of the panel stand still.
    SetSorting(world, 0).camera = camera;
    show.camera = camera;
    // One turn of 2 s gives a burst of 8 and 6 a second, 20 coins in all. They leave within 20
    // degrees of straight up, and at speeds of 250 to 380 against a gravity of 600 they rise about
    // 52 to 120 units, by v * v / (2 * 600).
    world.Add<Particles>(ParticleStyle{.sprite = "Coin",
                                       .rate = 6,
                                       .burst = 8,
                                       .duration = 2,
                                       .loops = true,
                                       .speed = {250, 380},
                                       .direction = {70, 110},
                                       .size = {22, 30},
                                       .spin = {-180, 180},
                                       .gravity = 600});
    Node& sparks = AddNode(world, "Sparks", {-130, 0});
    // At 40 a second and a life of half a second on average, about 20 sparks are alive at a time.
    sparks.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                        .rate = 40,
                                        .loops = true,
                                        .life = {0.3f, 0.7f},
                                        .speed = {40, 120},
                                        .size = {10, 24},
                                        .endSize = 0.2f,
                                        .color = Rgb(0xFFE070),
                                        .otherColor = Rgb(0xFF6020),
                                        .additive = true});
    Node& comet = AddImage(world, "Comet", "Glow", {130, 40}, {30, 30}).GetNode();
    comet.Add<Trail>(14, 0.5f, Rgb(0x60C0FF));
    // The last point is where the comet starts, so the loop closes without a leap that its trail
    // would show.
    Tweens::Path(comet, {{170, 0}, {130, -40}, {90, 0}, {130, 40}}, 2).SetEase(Ease::Linear).SetLoops(kForever);
    AddCaption(panel, "particles, trails and a camera", {0, -260}, 300);

    show.routine = AddText(panel, "Routine", "", {0, -290}, {400, 24}, look::kBody.Sized(17));
    show.events = AddText(panel, "Events", "", {-100, -320}, {200, 24}, look::kNote.Sized(16));
    show.timer = AddText(panel, "Timer", "", {100, -320}, {200, 24}, look::kNote.Sized(16));
}

void BuildGallery(Node& scene) {
    AddBackdrop(scene, "Backdrop", "HallBackdrop");
    AddText(scene, "Title", "GALLERY", {0, 355}, {400, 50}, look::kTitle);
    look::AddSpinner(scene, "Spinner", {230, 355}, 40);
    // Made before AddMotions, which fills in its references, though they stay incomplete until
    // this function ends; OnStart must not run earlier. The pages are looked up by path, so
    // AddControls has to come before that line.
    Show& show = scene.Add<Show>();
    AddTexts(scene);
    AddControls(scene);
    AddMotions(scene, show);
    show.pages = scene.Child("Controls/Pages").Get<ScrollView>();
}

}  // namespace

void RegisterGallery() {
    // The check makes a second call do nothing, so callers needn't keep track.
    if (!Scenes::CanLoad(kGalleryScene)) Scenes::Register(std::string(kGalleryScene), BuildGallery);
}

}  // namespace gh
