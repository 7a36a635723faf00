// Sound, counted as a player's machine holds it: SDL's dummy driver takes the mix and plays it nowhere, at the pace
// of a real card.
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "base/Strings.h"
#include "devtools/bench/Figures.h"
#include "devtools/drive/Driver.h"
#include "engine/Presenter.h"
#include "platform/Files.h"

namespace gh::bench {
namespace {

constexpr const char* kSoundFile = "errand-sound";

double peakKilobytes = 0;
double soundAtPeak = 0;

double SoundMegabytes() {
    return static_cast<double>(Presenter::Get().Audio()->HeldBytes()) / (1024 * 1024);
}

// The most memory that the process has held so far.
double PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes;
}

}  // namespace

void HearOnDummyCard(Driver& driver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    driver.StartClient();
    Presenter::Get().OpenAudio();
    if (Presenter::Get().Audio() == nullptr) throw std::runtime_error("SDL's dummy sound driver would not open");
    driver.afterFrame = [then = std::move(driver.afterFrame)](double seconds) {
        if (then) then(seconds);
        if (const double peak = PeakKilobytes(); peak > peakKilobytes) {
            peakKilobytes = peak;
            soundAtPeak = SoundMegabytes();
        }
    };
}

double SoundAtPeakMegabytes() {
    return soundAtPeak;
}

void WriteSound(const std::filesystem::path& dataFolder, double megabytes) {
    WriteFileAtomically(dataFolder / kSoundFile, fmt::format("{}", megabytes));
}

double ReadSound(const std::filesystem::path& dataFolder) {
    return ParseDouble(ReadFile(dataFolder / kSoundFile).value_or("")).value_or(0);
}

}  // namespace gh::bench
