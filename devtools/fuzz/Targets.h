// What the fuzzer feeds. A finding is a crash, a sanitizer's report or a hang. An error in the log is none: that is how
// a handler refuses a message that makes no sense.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Chance.h"

namespace gh {

// Changes a text in some small random way.
using TextMutator = std::function<void(std::string&)>;

class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    virtual std::vector<std::string> Seeds() = 0;
    virtual void Feed(std::string_view input) = 0;
    virtual std::string Mutate(std::string input, Chance& chance, const TextMutator& mutateText) const = 0;
};

// Whole messages as JSON, or raw bytes of the stream, to a client that sits in this game.
std::unique_ptr<FuzzTarget> MakeFramesTarget(std::string game);
// The same with only the messages that carry packed texts, and only those texts changed: sign-in, history and fish.
std::unique_ptr<FuzzTarget> MakeTextsTarget(std::string game);
// Archives, bundles, their indexes and manifests.
std::unique_ptr<FuzzTarget> MakeFilesTarget();

// Changes one value somewhere in a JSON text, or with `textsOnly` one of its texts. What is no JSON is changed as a
// text.
std::string MutateJson(std::string json, bool textsOnly, Chance& chance, const TextMutator& mutateText);

}  // namespace gh
