// The figures that take the whole client.
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "core/traits/Families.h"
#include "devtools/bench/Figures.h"
#include "devtools/drive/Driver.h"
#include "devtools/fuzz/Wiretap.h"
#include "engine/Presenter.h"
#include "server/PracticeServer.h"

namespace gh::bench {
namespace {

constexpr const char* kResultFile = "errand-result";

// The same clock in every process.
double MonotonicMilliseconds() {
    // The value means something only as a difference, also between two processes on the same
    // machine.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A dealer that serves several kinds gives one name, that of its first kind.
std::vector<std::string> BuiltGameNames(const KindSet& kinds = kAllGames) {
    std::vector<std::string> names;
    for (const auto& dealer : server::BuiltDealers()) {
        if (kinds.Contains(dealer.kinds.front())) names.push_back(EnumName(dealer.kinds.front()));
    }
    return names;
}

// The model slot, two fish games and a lamp table, as far as they are built.
std::vector<std::string> TourStops() {
    static constexpr std::string_view kStops[] = {"LadRegentHoard", "Tidelord8", "VRQ_EastwardTrek", "Tidelord7"};
    auto names = BuiltGameNames();
    // The names keep the order of BuiltDealers, not that of kStops. A stop that is not built drops
    // out.
    std::erase_if(names, [](const std::string& name) { return std::ranges::count(kStops, name) == 0; });
    return names;
}

void DrawNowAndThen(Driver& driver, int frames) {
    // This replaces whatever callback was set, so it has to come before HearOnDummyCard, which
    // wraps the one it finds.
    driver.afterFrame = [frames](double) {
        if (Time::FrameCount() % frames == 0) Presenter::Get().TakePicture();  // which waits for the pixels
    };
}

// Of a line of /proc/self/status.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // Skips word by word to the field, whose name must include its colon. The number after it is
    // in kilobytes, so 204800 gives 200. If the field is missing, the read fails and the result is
    // 0.
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Returns what it measured.
double SendOnErrand(const char* errand, const std::filesystem::path& dataFolder) {
    // The options are the hidden ones that main.cpp parses. The list must end with a null pointer.
    const char* arguments[] = {"gamehall-bench", "--errand", errand, "--data-dir", dataFolder.c_str(), nullptr};
    pid_t child = 0;
    int status = 0;
    // /proc/self/exe is this same program. A status other than 0 covers both an error exit and a
    // death by signal.
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("the errand \"{}\" failed", errand));
    }
    // Every errand writes to the same file name, so the result is read before another is sent. A
    // missing or unreadable number counts as 0.
    return ParseDouble(ReadFile(dataFolder / kResultFile).value_or("")).value_or(0);
}

void Tour(Driver& driver) {
    DrawNowAndThen(driver, 10);
    HearOnDummyCard(driver);
    driver.SignIn();
    for (const std::string& game : TourStops()) {
        driver.Enter(game);
        driver.Play(3);
        driver.Leave();
    }
}

// The memory that the process holds besides its pictures. A page drawn small is held in parts or whole as the first
// frame that drew it showed, and which frame that is depends on how busy the machine is; so the pictures are let go
// before the count, and come back with the next frame drawn.
double MegabytesBesidesPictures() {
    Renderer& renderer = Presenter::Get().GetWindow().GetRenderer();
    renderer.Begin({0, 0}, {1, 1});
    renderer.End(true);
    // Hands freed heap pages back to the system; otherwise VmRSS would still count memory that the
    // program has already let go.
    malloc_trim(0);
    return Megabytes("VmRSS:");
}

double Growth(Driver& driver) {
    constexpr int kWarmVisits = 5, kVisits = 25;
    DrawNowAndThen(driver, 60);
    HearOnDummyCard(driver);
    driver.SignIn();
    double warm = 0;
    for (int visit = 1; visit <= kVisits; ++visit) {
        for (const std::string& game : TourStops()) {
            driver.Enter(game);
            driver.Leave();
        }
        // The first five rounds fill what is loaded once and kept. Only the 20 rounds after them
        // count: 180 MB here and 182 MB at the end give a growth of 2.
        if (visit == kWarmVisits) warm = MegabytesBesidesPictures();
    }
    return MegabytesBesidesPictures() - warm;
}

}  // namespace

void MeasureDecoding(Figures& figures) {
    const auto slots = BuiltGameNames(kSlotGames);
    if (slots.empty()) return;
    std::shared_ptr<Wiretap> wiretap;
    // The driver's connection is wrapped in a Wiretap, and the pointer is kept so that the
    // messages can be read back after the play.
    Driver driver({.intercept = [&](auto inner) { return wiretap = std::make_shared<Wiretap>(inner); }});
    driver.SignIn();
    driver.Enter(slots.front());
    driver.Play();

    const Cipher cipher = Cipher::Reference();
    for (const std::string& json : wiretap->Heard()) {
        // The wiretap holds plain JSON, so it is encrypted again to give both sides the same
        // payload to start from.
        const Payload payload = cipher.Encrypt(json);
        const auto message = Message::DeserializeFromStream(payload, cipher);
        // `round` points into `message`, which must outlive it.
        const GameData* round = std::get_if<GameData>(&message.value());
        if (round == nullptr || round->operationCode != OperationCode::GameProcessBroadcast) continue;
        const auto ours = [&] { return Message::DeserializeFromStream(payload, cipher); };
        // The bare side decrypts and parses but builds no message, so the ratio shows what the
        // typed message adds: 1.5 means half as long again.
        const auto bare = [&] { return nlohmann::json::parse(cipher.Decrypt(payload)); };
        figures.emplace_back("decode_ratio", MedianRatio(2000, ours, bare));
        // The first game broadcast is enough. If none was heard, the figure is left out.
        return;
    }
}

void MeasureGames(Figures& figures) {
    constexpr int kEntries = 3;
    const auto slots = BuiltGameNames(kSlotGames);
    double stall = 0;
    int drawCalls = 0;
    Driver driver;
    driver.SignIn();
    for (const std::string& game : BuiltGameNames()) {
        // This first entry is not timed; the three in the loop below are.
        driver.Enter(game);
        if (std::ranges::count(slots, game) > 0) {
            driver.Deal("lose");
            driver.Stake();
            // Five looks, 0.15 seconds apart, follow the first 0.75 seconds after the stake, and
            // the highest count is kept.
            for (int look = 0; look < 5; ++look) {
                driver.Wait(0.15);
                Presenter::Get().Present();
                drawCalls = std::max(drawCalls, Presenter::Get().DrawCalls());
            }
            driver.PlayOut();
        }
        std::vector<double> stalls;
        for (int entry = 0; entry < kEntries; ++entry) {
            driver.Leave();
            // The callback holds a reference into `stalls`, which the next emplace_back may move.
            // It is therefore cleared as soon as the game is entered.
            double& longest = stalls.emplace_back();
            driver.afterFrame = [&longest](double seconds) { longest = std::max(longest, seconds * 1000); };
            driver.Enter(game);
            driver.afterFrame = nullptr;
        }
        // The median drops a single hitch: entries of 40, 90 and 42 ms count as 42. The worst game
        // then sets the figure.
        stall = std::max(stall, Median(stalls));
        driver.Leave();
    }
    if (!slots.empty()) figures.emplace_back("slot_draw_calls", drawCalls);
    if (stall > 0) figures.emplace_back("enter_stall_ms", stall);
}

void MeasureHall(Figures& figures) {
    constexpr int kMostStrokes = 200;
    Driver driver;
    driver.SignIn();
    driver.WaitFor("Category_*");
    std::vector<std::string> tabs;
    // The names are copied, so the loop below does not depend on these nodes staying alive.
    for (const Node* tab : Sight::FindAll("Category_*")) tabs.push_back(tab->name);
    double longest = 0;
    driver.afterFrame = [&longest](double seconds) { longest = std::max(longest, seconds * 1000); };
    for (const std::string& tab : tabs) {
        driver.Tap(tab);
        driver.Wait(1);
        for (const bool toTheEnd : {true, false}) {
            for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
                // The buttons are looked up again for each stroke, as scrolling may change which
                // ones there are. A direction ends when ScrollToward returns false, when no button
                // is found, or after 200 strokes.
                const auto buttons = Sight::FindAll("Game_*");
                if (buttons.empty() || !driver.ScrollToward(toTheEnd ? *buttons.back() : *buttons.front())) break;
            }
        }
    }
    driver.afterFrame = nullptr;
    figures.emplace_back("hall_frame_ms", longest);
}

// From starting the process to the sign-in form on the screen; the virtual clock runs through the prescribed waits
// at once.
void MeasureStart(Figures& figures) {
    constexpr int kStarts = 5;
    const TemporaryFolder data;
    // One start goes uncounted, so that the timed ones all find a data folder that has been used
    // before.
    SendOnErrand("start", data.Path());
    std::vector<double> times;
    for (int start = 0; start < kStarts; ++start) {
        const double spawned = MonotonicMilliseconds();
        // The errand returns the clock's reading when the form was drawn, not a duration. Spawned
        // at 5000 and drawn at 5180, a start took 180 ms.
        times.push_back(SendOnErrand("start", data.Path()) - spawned);
    }
    figures.emplace_back("start_ms", Median(times));
}

void MeasureMemory(Figures& figures) {
    const TemporaryFolder data;
    figures.emplace_back("peak_rss_mb", SendOnErrand("tour", data.Path()));
    // The tour's errand leaves this second number in the same folder, so it can be read only after
    // that errand has ended.
    figures.emplace_back("sound_mb", ReadSound(data.Path()));
    figures.emplace_back("rss_growth_mb", SendOnErrand("growth", data.Path()));
}

void RunErrand(const std::string& errand, const std::filesystem::path& dataFolder) {
    Driver driver({.dataFolder = dataFolder});
    double result = 0;
    if (errand == "start") {
        driver.WaitFor("SignInButton");
        // Taking the picture waits for the pixels, so the clock is read when the form has really
        // been drawn.
        Presenter::Get().TakePicture();
        result = MonotonicMilliseconds();
    } else if (errand == "tour") {
        Tour(driver);
        // VmHWM is the highest resident size the process has reached, so it has to be read after
        // the tour.
        result = Megabytes("VmHWM:");
        WriteSound(dataFolder, SoundAtPeakMegabytes());
    } else {
        // Any name other than "start" and "tour" ends up here.
        result = Growth(driver);
    }
    WriteFileAtomically(dataFolder / kResultFile, fmt::format("{}", result));
}

}  // namespace gh::bench
