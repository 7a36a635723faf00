/*
 * Renders a batch of assets on several threads, then serves them one by one. Prepare calls Bytes
 * for one asset of each key and drops the result: what counts is that the cache is filled, so that
 * later calls of Bytes find the work done. Faults are gathered in the shared Problems.
 */
#include "devtools/pack/Studio.h"

#include <thread>

#include "devtools/pack/art/Picture.h"
#include "devtools/pack/sound/Sounds.h"

namespace gh::pack {

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // Declared after the counter, so that the threads, which use it by reference, are joined
    // before it goes.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

void Studio::Prepare(const std::vector<const Content*>& contents, Problems& problems) {
    std::set<std::string> keys;
    std::vector<const Asset*> distinct;
    for (const Content* content : contents) {
        for (const auto* assets : {&content->sounds, &content->pictures}) {
            for (const auto& [name, asset] : *assets) {
                // Assets with equal keys share one cache entry, so one of them is enough.
                if (keys.insert(asset.key).second) distinct.push_back(&asset);
            }
        }
    }
    InParallel(distinct.size(), [&](size_t i) { problems.Guard(distinct[i]->origin, [&] { Bytes(*distinct[i]); }); });
    if (rendered_ > 0) cache_.Prune();
}

std::string Studio::Bytes(const Asset& asset) {
    if (!asset.replacement.empty()) return ReadWhole(asset.replacement);
    if (auto cached = cache_.Find(asset.key)) return std::move(*cached);
    std::string bytes = asset.kind == Asset::Kind::Sound
                            ? RenderSound(asset.recipe)
                            : RenderPicture(asset.recipe, asset.palettes, asset.translation, figures_);
    cache_.Store(asset.key, bytes);
    ++rendered_;
    return bytes;
}

}  // namespace gh::pack
