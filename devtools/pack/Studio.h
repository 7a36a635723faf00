// Gives the bytes of any asset: from the file that replaces it, from the cache, or by rendering it.
#pragma once

#include <atomic>
#include <functional>

#include "devtools/pack/Cache.h"
#include "devtools/pack/Content.h"
#include "devtools/pack/art/Figures.h"

namespace gh::pack {

// Calls `work` with each index below `count`, on every core. `work` must not throw.
void InParallel(size_t count, const std::function<void(size_t)>& work);

class Studio {
public:
    Studio(const std::filesystem::path& cacheFolder, const std::filesystem::path& figuresFolder)
        : cache_(cacheFolder), figures_(figuresFolder) {}

    // Renders, in parallel, whatever of these the cache lacks.
    void Prepare(const std::vector<const Content*>& contents, Problems& problems);
    // A PNG or Ogg file. Throws ContentError.
    std::string Bytes(const Asset& asset);

    int RenderedCount() const { return rendered_; }

private:
    Cache cache_;
    Figures figures_;
    std::atomic<int> rendered_ = 0;
};

}  // namespace gh::pack
