/*
 * Builds the three marquee strips, places and hides them together, and plays queued messages
 * through them. The static adders write to shared queues; each frame a message strip's Step starts
 * the front message if the strip is idle and moves it through slide in, rest and slide out.
 * Placing a strip blanks it, which cuts off the line on show. A system message hides the other two
 * strips when it starts, and its strip brings them back after a quiet spell.
 */
#include "core/notices/Marquees.h"

#include "core/Stores.h"
#include "core/notices/MarqueePlaces.h"
#include "core/text/LocalizationManager.h"
#include "engine/Build.h"

namespace gh {
namespace {

constexpr Vec2 kStripSize{960, 35};
constexpr float kSlideDistance = 30;
constexpr float kSlideSpeed = 90;  // units a second
constexpr double kMessageRestTime = 3;
constexpr double kOthersReturnDelay = 2;
constexpr int kGreetingDraws = 17;
constexpr float kBackgroundAlphaInHall = 1 / 255.f;

// Shared rather than held by a strip, so the static adders work when no strip exists. Greetings
// lie flat, Chinese at even indices and English at the odd index after each.
struct Queues : Shared<Queues> {
    MessageStrip::Queue bigWins;
    MessageStrip::Queue system;
    std::vector<std::pair<std::string, SystemTextColor>> greetings;
};

std::optional<Color> ColorOf(SystemTextColor kind) {
    switch (kind) {
        case SystemTextColor::Bluegreen: return Rgb(0x6EF2DC);
        case SystemTextColor::Yellow: return Rgb(0xFFF06A);
        case SystemTextColor::Orange: return Rgb(0xFFA94D);
        case SystemTextColor::Gold: return Rgb(0xFFD24A);
        case SystemTextColor::Green: return Rgb(0x8CF27A);
        case SystemTextColor::Skyblue: return Rgb(0x8AD8FF);
        case SystemTextColor::Red: return Rgb(0xFF7B72);
        case SystemTextColor::DeepBlue: return Rgb(0x8C9BFF);
        default: return std::nullopt;
    }
}

template <class Strip>
void AddStrip(Node& parent, std::string_view name, Color textColor) {
    Node& node = AddNode(parent, name, {}, kStripSize);
    Node& background = AddImage(node, "Background", "Marquee_Strip").GetNode().Stretch();
    Node& window = AddMask(node, "Window", {}, {}).Stretch();
    constexpr Vec2 kLineSize{860, 30};
    Text& line = AddText(window, fmt::format("{}Text", name), "", {}, kLineSize,
                         {.size = 20, .color = textColor, .outline = 2, .wrap = false, .font = Font::Body});
    background.SetActive(false);
    Strip& strip = node.Add<Strip>();
    strip.mImage = background;
    strip.mText = line;
}

void ForEachStrip(const std::function<void(MarqueeStrip&)>& action) {
    const Ref<MarqueeStrip> strips[] = {MarqueeManager::Instance(), SystemMarqueeManager::Instance(),
                                        CarouselMarqueeManager::Instance()};
    for (const auto& strip : strips) {
        if (strip) action(*strip);
    }
}

void ShowOrdinaryStrips(bool on) {
    const AnnouncementInfo& announcement = Players().AnnoInfo;
    if (auto strip = MarqueeManager::Instance()) strip->SetActive(on && announcement.BigWinMarqueeFg);
    if (auto strip = CarouselMarqueeManager::Instance()) strip->SetActive(on && announcement.CarouseMarqueeFg);
}

}  // namespace

void BuildMarquees(Node& parent) {
    BuildTogether([&] {
        AddStrip<CarouselMarqueeManager>(parent, "CarouselMarquee", kWhite);
        AddStrip<MarqueeManager>(parent, "Marquee", kWhite);
        AddStrip<SystemMarqueeManager>(parent, "SystemMarquee", Rgb(0xFFE08A));
    });
}

void PlaceMarquees(GameKind kind) {
    ForEachStrip([=](MarqueeStrip& strip) { strip.MarqueeSetting(kind); });
}

void PlaceMarquees(float x, float y, GameKind kind) {
    ForEachStrip([=](MarqueeStrip& strip) { strip.MarqueeSetting(x, y, 0, kind); });
}

void ShowMarquees(bool on) {
    ShowOrdinaryStrips(on);
    if (auto strip = SystemMarqueeManager::Instance()) strip->SetActive(on);
}

// Reads the free game state at the moment of the call, so a strip follows a free game's start or
// end only when this runs again.
void MarqueeStrip::MarqueeSetting(GameKind kind) {
    mGameKind = kind;
    Blank();
    const bool portrait = UserInterfaceInfo().GameOientation == Orientation::Vertical;
    if (const auto place = MarqueePlaceOf(kind, Round().FreeGameAction, portrait)) {
        GetNode().position = place->position;
        if (place->size) GetNode().size = *place->size;
    }
}

void MarqueeStrip::MarqueeSetting(float x, float y, float z, GameKind kind) {
    mGameKind = kind;
    Blank();
    GetNode().position = {x, y, z};
    GetNode().size = kStripSize;
}

// Going idle lets the next Step start the front of the queue. A message flagged isSys has left the
// queue by then and is lost; any other is still there and runs again from the top.
void MarqueeStrip::Blank() {
    mText->SetText("");
    mImage->SetActive(false);
    status_ = Status::None;
}

// Only visibility changes here. The slide runs on, so messages are used up even while nobody is
// signed in.
void MarqueeStrip::ShowWhileSignedIn() {
    const bool signedIn = !MainUser().Nickname.empty();
    mText->SetActive(signedIn);
    mImage->SetActive(signedIn && !mText->GetText().empty());
}

void MarqueeStrip::StartLine(double restTime) {
    mText->GetNode().position.y = kSlideDistance;
    // The hall has a track of its own behind the strips.
    mImage->color = mGameKind == GameKind::Hall ? kBlack.WithAlpha(kBackgroundAlphaInHall) : kWhite;
    restTime_ = restTime;
    rested_ = 0;
    status_ = Status::Start;
}

bool MarqueeStrip::SlideTo(float y) {
    float& current = mText->GetNode().position.y;
    current = MoveTowards(current, y, kSlideSpeed * Time::Delta());
    return current == y;
}

bool MarqueeStrip::Slide() {
    switch (status_) {
        case Status::None: break;
        case Status::Start:
            if (SlideTo(0)) status_ = Status::MidStay;
            break;
        case Status::MidStay:
            rested_ += Time::Delta();
            if (rested_ > restTime_) status_ = Status::ToEnd;
            break;
        case Status::ToEnd:
            if (!SlideTo(-kSlideDistance)) break;
            Blank();
            return true;
    }
    return false;
}

void MessageStrip::Queue::AddChinese(Line line, bool isSys) {
    messages.push_back({std::move(line), std::nullopt, isSys});
}

// An empty Chinese text means the Chinese half may have come just before. If the last message has
// no English yet, this line joins it and that message keeps its own isSys; if the queue is empty
// or its last message has English, an English-only message is opened.
void MessageStrip::Queue::AddEnglish(Line line, bool isSys, std::string chinese) {
    if (!chinese.empty()) {
        AddChinese({std::move(chinese), line.color}, isSys);
    } else if (messages.empty() || messages.back().english) {
        messages.push_back({std::nullopt, std::nullopt, isSys});
    }
    messages.back().english = std::move(line);
}

bool MessageStrip::Step(Queue& queue) {
    const bool starts = !IsShowing() && !queue.messages.empty();
    if (starts) {
        // A copy, since a message flagged isSys leaves the queue now while its text is still
        // needed. Others stay at the front until the slide ends.
        shown_ = queue.messages.front();
        if (shown_.isSys) queue.messages.pop_front();
        StartLine(kMessageRestTime);
    }
    if (IsShowing()) ShowLine();
    if (Slide() && !shown_.isSys) queue.messages.pop_front();
    ShowWhileSignedIn();
    return starts;
}

// Both lines of a message take the colour of the one added first, as a broadcast pair gives them.
void MessageStrip::ShowLine() {
    const bool chinese = Localization().currentLanguage == TargetLanguage::Chinese_Simple;
    // A message without a line for this language slides through as empty text, for which
    // ShowWhileSignedIn hides the background.
    mText->SetText((chinese ? shown_.chinese : shown_.english).value_or(Line()).text);
    const std::optional<Line>& first = shown_.chinese ? shown_.chinese : shown_.english;
    if (const auto color = ColorOf(first ? first->color : SystemTextColor::None)) mText->style.color = *color;
}

void MarqueeManager::MarqueeADD(std::string text, SystemTextColor color, bool isSys) {
    if (Players().AnnoInfo.BigWinMarqueeFg) Queues::Get().bigWins.AddChinese({std::move(text), color}, isSys);
}

void MarqueeManager::MarqueeADD(std::string textEN, SystemTextColor color, bool isSys, std::string text) {
    if (!Players().AnnoInfo.BigWinMarqueeFg) return;
    Queues::Get().bigWins.AddEnglish({std::move(textEN), color}, isSys, std::move(text));
}

void MarqueeManager::SetGreetings(std::vector<std::pair<std::string, SystemTextColor>> greetings) {
    Queues::Get().greetings = std::move(greetings);
}

void MarqueeManager::AddGreeting() {
    const auto& greetings = Queues::Get().greetings;
    // Setting the lowest bit turns a draw into the odd index of an English text: 4 and 5 both give
    // 5, and 16 gives 17, the last of nine pairs. The Chinese text sits one below, so checking the
    // English index covers both.
    const auto english = static_cast<std::size_t>(Random::Range(0, kGreetingDraws) | 1);
    if (english >= greetings.size()) return;
    MarqueeADD(greetings[english].first, greetings[english].second, true, greetings[english - 1].first);
}

const std::vector<std::pair<std::string, SystemTextColor>>& MarqueeManager::Greetings() {
    return Queues::Get().greetings;
}

const std::deque<MessageStrip::Message>& MarqueeManager::Queued() {
    return Queues::Get().bigWins.messages;
}

void MarqueeManager::OnFrame() {
    Step(Queues::Get().bigWins);
}

void SystemMarqueeManager::MarqueeADD(std::string text, bool isSys) {
    Queues::Get().system.AddChinese({std::move(text)}, isSys);
}

void SystemMarqueeManager::MarqueeADD(std::string textEN, bool isSys, std::string text) {
    Queues::Get().system.AddEnglish({std::move(textEN)}, isSys, std::move(text));
}

const std::deque<MessageStrip::Message>& SystemMarqueeManager::Queued() {
    return Queues::Get().system.messages;
}

// Once the others are due back, every frame brings back each whose announcement flag is on, but puts none away.
void SystemMarqueeManager::OnFrame() {
    // Empty until the first system message has shown, so strips hidden for other reasons are not
    // brought back before then.
    if (idleFor_ && *idleFor_ < kOthersReturnDelay) *idleFor_ += Time::Delta();
    if (idleFor_ && *idleFor_ >= kOthersReturnDelay) {
        const AnnouncementInfo& announcement = Players().AnnoInfo;
        if (auto strip = MarqueeManager::Instance(); strip && announcement.BigWinMarqueeFg) strip->SetActive(true);
        if (auto strip = CarouselMarqueeManager::Instance(); strip && announcement.CarouseMarqueeFg) {
            strip->SetActive(true);
        }
    }
    // Runs after the return above, so a message starting in the same frame hides the others again.
    if (Step(Queues::Get().system)) ShowOrdinaryStrips(false);
    // Held at zero while a message shows, so the 2 seconds count from its end, about 5.67 seconds
    // after it started. Messages queued back to back restart the count before the others can
    // return.
    if (IsShowing()) idleFor_ = 0;
}

}  // namespace gh
