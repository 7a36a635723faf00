// The driver's script language: a step per line.
#include <map>

#include "base/Strings.h"
#include "devtools/drive/Driver.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

// A line without its first word.
class Arguments {
public:
    // text_ only views the caller's line, which must outlive this object, while words_ holds
    // strings of its own. text_ is declared first because words_ is split from it.
    explicit Arguments(std::string_view text) : text_(Trim(text)), words_(SplitNonEmpty(text_, " \t")) {}

    std::size_t Count() const { return words_.size(); }
    // Throws std::out_of_range past the last word, so a step's least has to cover each word it
    // reads without asking Count().
    const std::string& Word(std::size_t index) const { return words_.at(index); }
    // Spaces and all, from that word on.
    std::string Rest(std::size_t from = 0) const {
        std::string_view rest = text_;
        // Cuts the leading words off one by one, with the blanks after each. From "Label a  b",
        // Rest(1) drops five letters and trims to "a  b", its inner spaces kept. When from equals
        // Count() the result is empty; beyond that Word throws.
        for (std::size_t i = 0; i < from; ++i) rest = Trim(rest.substr(Word(i).size()));
        return std::string(rest);
    }
    double Number(std::size_t index) const {
        const auto number = ParseDouble(Word(index));
        if (!number || *number < 0) throw StepFailed(fmt::format("\"{}\" is not a number of 0 or more", Word(index)));
        return *number;
    }
    int Whole(std::size_t index) const {
        const auto number = ParseInt(Word(index));
        if (!number || *number < 0) throw StepFailed(fmt::format("\"{}\" is not a count", Word(index)));
        return *number;
    }
    // Scripts give points in pixels from the top left corner, as pictures and `tree` show them.
    Vec2 Point(std::size_t index) const { return Screen::FromWindow({Number(index), Number(index + 1)}); }

private:
    std::string_view text_;
    std::vector<std::string> words_;
};

// One row of the step table. Do checks the number of words against least and most, both inclusive,
// before it calls run, and quotes usage when the number doesn't fit. run is a plain function
// pointer, so a lambda in the table can't capture anything and works with its parameters alone.
struct Step {
    std::string_view usage;
    std::size_t least, most;  // words
    void (*run)(Driver&, const Arguments&, std::string& output);
    std::string_view what = {};  // for the help, where the name doesn't say it
};

// The largest std::size_t, so no count of words exceeds it.
constexpr std::size_t kAny = std::string::npos;

void SignIn(Driver& driver, const Arguments& arguments, std::string&) {
    // The table admits nought to two words, so an account without its password has to be refused
    // here.
    if (arguments.Count() == 1) throw StepFailed("usage: sign-in [ACCOUNT PASSWORD]");
    arguments.Count() == 0 ? driver.SignIn() : driver.SignIn(arguments.Word(0), arguments.Word(1));
}

void Tap(Driver& driver, const Arguments& arguments, std::string&) {
    // "tap 40 60" is a point, and "tap Close Button" a node, as its first word is no number. A
    // lone number is taken as a node's name too, while "tap 7 Up" counts as a point and fails on
    // its second word.
    const bool isPoint = arguments.Count() == 2 && ParseDouble(arguments.Word(0));
    isPoint ? driver.Tap(arguments.Point(0)) : driver.Tap(arguments.Rest());
}

void Press(Driver& driver, const Arguments& arguments, std::string&) {
    const auto key = KeyFromName(arguments.Word(0));
    if (!key) throw StepFailed(fmt::format("there is no key named \"{}\"", arguments.Word(0)));
    driver.Press(*key);
}

void Expect(Driver& driver, const Arguments& arguments, std::string&) {
    // The text is compared whole, so a part of it doesn't pass. Without TEXT, Rest(1) is empty and
    // the step asks that the node show nothing.
    const std::string shown = driver.TextOf(arguments.Word(0));
    if (shown != arguments.Rest(1)) throw StepFailed(fmt::format("{} shows \"{}\"", arguments.Word(0), shown));
}

// clang-format off
const std::map<std::string_view, Step> kSteps = {
    {"sign-in", {"[ACCOUNT PASSWORD]", 0, 2, SignIn}},
    {"enter", {"GAME", 1, 1, [](auto& driver, auto& args, auto&) { driver.Enter(args.Word(0)); }}},
    {"deal", {"SCENARIO", 1, 1, [](auto& driver, auto& args, auto&) { driver.Deal(args.Word(0)); },
              "what the server deals next; stake or play starts that round"}},
    {"play", {"[N]", 0, 1, [](auto& driver, auto& args, auto&) { driver.Play(args.Count() ? args.Whole(0) : 1); }}},
    {"stake", {"", 0, 0, [](auto& driver, auto&, auto&) { driver.Stake(); }, "starts a paid round and goes on once it runs"}},
    {"play-for", {"SECONDS", 1, 1, [](auto& driver, auto& args, auto&) { driver.PlayFor(args.Number(0)); },
                  "plays on the round that runs, tapping what its features ask for; starts none"}},
    {"play-out", {"", 0, 0, [](auto& driver, auto&, auto&) { driver.PlayOut(); },
                  "plays the round that runs to its end, through its features; starts none"}},
    {"leave", {"", 0, 0, [](auto& driver, auto&, auto&) { driver.Leave(); }}},
    {"monkey", {"SECONDS", 1, 1, [](auto& driver, auto& args, auto&) { driver.Monkey(args.Number(0)); }}},
    {"settle", {"", 0, 0, [](auto& driver, auto&, auto&) { driver.Settle(); }}},
    {"restart", {"", 0, 0, [](auto& driver, auto&, auto&) { driver.KillClient(); }}},
    {"tap", {"NODE | X Y", 1, kAny, Tap}},
    {"drag", {"X Y X Y", 4, 4, [](auto& driver, auto& args, auto&) { driver.Drag(args.Point(0), args.Point(2)); }}},
    {"type", {"TEXT", 1, kAny, [](auto& driver, auto& args, auto&) { driver.Type(args.Rest()); }}},
    {"fill", {"NODE TEXT", 1, kAny, [](auto& driver, auto& args, auto&) { driver.Fill(args.Word(0), args.Rest(1)); }}},
    {"key", {"NAME", 1, 1, Press}},
    {"wait", {"SECONDS", 1, 1, [](auto& driver, auto& args, auto&) { driver.Wait(args.Number(0)); }}},
    {"wait-for", {"NODE", 1, kAny, [](auto& driver, auto& args, auto&) { driver.WaitFor(args.Rest()); }}},
    {"text", {"NODE", 1, kAny, [](auto& driver, auto& args, auto& out) { out = driver.TextOf(args.Rest()) + "\n"; }}},
    {"expect", {"NODE TEXT", 1, kAny, Expect}},
    {"tree", {"", 0, 0, [](auto&, auto&, auto& out) { out = Sight::Tree(); }}},
    {"gallery", {"", 0, 0, [](auto& driver, auto&, auto&) { driver.OpenGallery(); }}},
    {"shot", {"FILE.png", 1, kAny, [](auto& driver, auto& args, auto&) { driver.Shot(args.Rest()); }}},
    {"sounds", {"", 0, 0, [](auto& driver, auto&, auto& out) { out = driver.hearing.Report(); },
                "the sounds played since the last sounds, the songs playing, those fading out"}},
    {"layers", {"", 0, 0, [](auto&, auto&, auto& out) { out = Sight::Layers(); },
                "the scene's dimmed nodes (grey, alpha) and hidden ones"}},
    {"state", {"", 0, 0, [](auto& driver, auto&, auto& out) { out = Sight::State(driver.Errors(), driver.ServerBalance()) + "\n"; }}},
};
// clang-format on

}  // namespace

// Runs one line and returns what its step reports, which is empty for most. "play 3" splits into
// the name "play" and the argument "3". An unknown name or a wrong number of words throws
// StepFailed before the step has done anything.
std::string Driver::Do(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return "";
    // For a line of one word find_first_of gives npos, so substr takes all of it and the arguments
    // below come out empty.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const auto found = kSteps.find(name);
    if (found == kSteps.end()) throw StepFailed(fmt::format("there is no step named \"{}\"", name));

    const Step& step = found->second;
    const Arguments arguments(line.substr(name.size()));
    if (arguments.Count() < step.least || arguments.Count() > step.most) {
        throw StepFailed(fmt::format("usage: {} {}", name, step.usage));
    }
    // Comes after the checks, so a malformed line starts no client. After "restart" this is also
    // what brings up the new client for the next step.
    StartClient();
    std::string output;
    step.run(*this, arguments, output);
    return output;
}

std::string Driver::StepList() {
    std::string list;
    for (const auto& [name, step] : kSteps) {
        // The map keeps its keys sorted, so the list is in order of name. The remark in brackets
        // is added just for the steps that have one.
        list += fmt::format("  {} {}{}\n", name, step.usage, step.what.empty() ? "" : fmt::format("  ({})", step.what));
    }
    return list;
}

}  // namespace gh
