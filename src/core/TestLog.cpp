/*
 * Collects timed entries in a shared state and shows them in a window above the scenes. ShowText
 * and ClearText change the stored text and raise a flag; the window redraws in its next frame step
 * if the flag is set. The window also logs broken, closed and reset links by itself. It exists
 * from the first enabling on, and the text belongs to the shared state, not to the window.
 */
#include "core/TestLog.h"

#include <algorithm>

#include "core/SysManager.h"
#include "core/ui/Look.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "net/SocketController.h"

namespace gh {
namespace {

constexpr Vec2 kViewSize{680, 440};
constexpr float kLineHeight = 1.15f;
// Wrapping and shrinking must stay off: OnFrame works out the height from the line breaks, and a
// wrapped line would make the content taller than counted.
constexpr TextStyle kLogStyle{.size = 16,
                              .align = Align::Left,
                              .valign = VAlign::Top,
                              .wrap = false,
                              .shrink = false,
                              .font = Font::Body,
                              .lineSpacing = 0.94f,  // brings the font's own pitch to kLineHeight
                              .tags = false};

class TestLogWindow;

// Kept apart from the window so that the functions below work without one.
struct LogState : Shared<LogState> {
    bool enable = false;
    std::string infoText;
    bool infoChange = false;
    Ref<TestLogWindow> window;
};

class TestLogWindow : public Component {
public:
    void OnCreate() override {
        Node& canvas = AddCanvas(GetNode(), "Canvas", SortingLayer::Sys, SysOrder::kTestLog);
        // The box is 704 by 524, so its lower edge is at -262. The view, raised by 30, ends at
        // -190, which leaves room for the buttons, 46 high around -228. A change to one of these
        // numbers needs the others checked.
        Image& box = AddBox(canvas, "TestLogBox", Gray(0, 0.85f), {}, kViewSize + Vec2(24, 84), 12);
        ScrollView& scroll = AddScrollView(box, "TestLogScroll", {0, 30}, kViewSize, Axis::Vertical);
        box_ = box.GetNode();
        content_ = scroll.content;
        text_ = AddText(content_, "TestLogText", "", {}, {}, kLogStyle);
        text_->GetNode().Stretch();

        const auto addButton = [&](std::string_view name, const Phrase& label, float x) -> Event<>& {
            return look::AddPill(box, name, label, {x, -228}, {150, 46}, look::Tone::Dark).onClick;
        };
        addButton("TestLogCopy", "Copy", -170).Subscribe(*this, &TestLogWindow::CopyToClipboard);
        addButton("TestLogClear", "Clear", 0).Subscribe(*this, TestLog::ClearText);
        addButton("TestLogClose", "Close", 170).Subscribe(*this, &TestLogWindow::Toggle);

        SocketController::Get().LinkBrokenReason.Subscribe(
            *this, [](const std::string& reason) { TestLog::ShowText(reason); });
        SocketController::Get().Disconnected.Subscribe(*this, [] { TestLog::ShowText("A link was closed"); });
        SocketController::Get().GameLinkReset.Subscribe(*this, [] { TestLog::ShowText("The game link was reset"); });
    }

    void OnFrame() override {
        LogState& log = LogState::Get();
        // While the log is off, the keys do nothing and a pending change waits, flag and all. A
        // box that was open stays open.
        if (!log.enable) {
            return;
        }
        // The keys act also while a field takes typing.
        if (Input::KeyDown(Key::L)) {
            Toggle();
        }
        if (Input::KeyDown(Key::C)) {
            CopyToClipboard();
        }
        // Reading the flag also resets it, so several entries in one frame cost one redraw.
        if (std::exchange(log.infoChange, false)) {
            text_->SetText(log.infoText);
            // One entry has two line breaks and so counts as three lines, the last one empty: 16 *
            // 1.15 * 3 gives a height of 55.2. Without this height the scroll range would not
            // follow the text.
            const auto lines = static_cast<float>(std::ranges::count(log.infoText, '\n') + 1);
            content_->size.y = kLogStyle.size * kLineHeight * lines;
        }
    }

private:
    void Toggle() { box_->SetActive(!box_->ActiveSelf()); }
    // Copies the text on display, which lacks entries that came after the last redraw.
    void CopyToClipboard() { Clipboard::SetText(text_->GetText()); }

    Ref<Node> box_;
    Ref<Node> content_;
    Ref<Text> text_;
};

}  // namespace

void TestLog::TestLogEnable(bool active) {
    LogState& log = LogState::Get();
    log.enable = active;
    // A second window would subscribe again and log each link event twice, so one is made only
    // when there is none.
    if (active && !log.window) {
        log.window = Scenes::AddPersistent("TestLog").Add<TestLogWindow>();
    }
}

bool TestLog::IsEnabled() {
    return LogState::Get().enable;
}

void TestLog::ShowText(std::string_view text) {
    if (LogState& log = LogState::Get(); log.enable) {
        log.infoText += fmt::format("[{}] \n{}\n", Time::Date().Format("MM/dd/yyyy HH:mm:ss"), text);
        log.infoChange = true;
    }
}

void TestLog::ClearText() {
    if (LogState& log = LogState::Get(); log.enable) {
        log.infoText.clear();
        log.infoChange = true;
    }
}

const std::string& TestLog::InfoText() {
    return LogState::Get().infoText;
}

}  // namespace gh
