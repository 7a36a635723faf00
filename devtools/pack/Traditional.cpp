/*
 * Converts with a single converter, built on the first call and kept for the rest; the lock lets
 * one thread in at a time, and a failed build is tried again on the next call.
 */
#include "devtools/pack/Traditional.h"

#include <SimpleConverter.hpp>
#include <mutex>

#include "devtools/pack/Recipe.h"

namespace gh::pack {

std::string ToTraditional(const std::string& simplified) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    try {
        static const opencc::SimpleConverter converter("s2tw.json");
        return converter.Convert(simplified);
    } catch (const std::exception& error) {
        throw ContentError(std::string("cannot convert to Traditional Chinese: ") + error.what());
    }
}

}  // namespace gh::pack
