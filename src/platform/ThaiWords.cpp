#include "platform/ThaiWords.h"

#include <thai/thwbrk.h>

#include <memory>
#include <mutex>
#include <string>

#include "base/Log.h"

namespace gh {
namespace {

struct BreakerDeleter {
    void operator()(ThBrk* breaker) const { th_brk_delete(breaker); }
};

class Breaker {
public:
    Breaker() : breaker_(th_brk_new(nullptr)) {
        if (!breaker_) LogWarning("The Thai word list is missing: Thai lines may end inside words");
    }

    std::optional<std::vector<std::size_t>> WordStarts(std::u32string_view text) {
        if (!breaker_) return std::nullopt;
        const std::wstring wide(text.begin(), text.end());
        std::vector<int> found(text.size());
        int count = 0;
        {
            const std::scoped_lock lock(mutex_);
            count = th_brk_wc_find_breaks(breaker_.get(), wide.c_str(), found.data(), found.size());
        }
        std::vector<std::size_t> starts;
        for (int i = 0; i < count; ++i) {
            if (found[i] > 0 && static_cast<std::size_t>(found[i]) < text.size()) starts.push_back(found[i]);
        }
        return starts;
    }

private:
    std::mutex mutex_;
    std::unique_ptr<ThBrk, BreakerDeleter> breaker_;
};

bool HasThai(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t letter) { return letter >= 0x0E00 && letter <= 0x0E7F; });
}

}  // namespace

std::optional<std::vector<std::size_t>> ThaiWordStarts(std::u32string_view text) {
    if (!HasThai(text)) return std::vector<std::size_t>();
    static Breaker breaker;
    return breaker.WordStarts(text);
}

}  // namespace gh
