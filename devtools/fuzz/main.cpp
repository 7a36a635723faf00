// gamehall-fuzz: libFuzzer's entry points. scripts/fuzz runs it.
//
//     gamehall-fuzz --target=frames|texts|files [--game=NAME] [--seeds=DIR] [libFuzzer's options and folders]
#include <cstring>

#include "base/Log.h"
#include "devtools/fuzz/Targets.h"
#include "platform/Files.h"

// Provided by libFuzzer: changes the buffer in place and returns the new size, at most maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

gh::FuzzTarget* target = nullptr;  // never freed: libFuzzer ends the process from wherever it is

// libFuzzer leaves the options that start with two dashes alone.
std::string Option(int argc, char** argv, std::string_view prefix) {
    for (const std::string_view argument : std::span(argv, argc)) {
        // The prefix includes the "=", so "--game=" takes "x" from "--game=x". The first match
        // wins, and a missing option can't be told from an empty one.
        if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
    }
    return "";
}

// The text is first made 64 bytes longer, so that the mutator has room to insert, then cut to the
// size it returns. It is told the old size, so the added zeros don't count as content.
void MutateText(std::string& text) {
    constexpr std::size_t kRoom = 64;
    const std::size_t size = text.size();
    text.resize(size + kRoom);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
}

}  // namespace

// Runs once, before the first input, and sets the target that the other entry points use without a
// check.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const auto option = [&](std::string_view prefix) { return Option(*argc, *argv, prefix); };
    const std::string name = option("--target="), game = option("--game="), seeds = option("--seeds=");
    if (name == "files") target = gh::MakeFilesTarget().release();
    if (name == "frames" && !game.empty()) target = gh::MakeFramesTarget(game).release();
    if (name == "texts" && !game.empty()) target = gh::MakeTextsTarget(game).release();
    // Also reached when a target that needs a game was named without one.
    if (target == nullptr) {
        std::fputs("usage: gamehall-fuzz --target=files, or --target=frames|texts --game=NAME\n", stderr);
        std::exit(2);
    }
    if (seeds.empty()) return 0;
    int count = 0;
    for (const std::string& seed : target->Seeds()) {
        // Numbered from 1. The run then goes on as it would without --seeds.
        gh::WriteFileAtomically(fmt::format("{}/seed-{}", seeds, ++count), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Exceptions are not caught here, so one that a target lets out ends the process and counts as
    // a finding.
    target->Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    gh::Chance chance(seed);
    const std::string mutated = target->Mutate({reinterpret_cast<const char*>(data), size}, chance, MutateText);
    // A result too long for the buffer is dropped whole and the input stays unchanged, since
    // cutting it would break its JSON.
    if (mutated.size() > maxSize) return size;
    std::memcpy(data, mutated.data(), mutated.size());
    return mutated.size();
}
