/*
 * Gives each Object a cell from a shared pool and copies the cell's number into its Life, so that
 * a Life whose number no longer matches belongs to a dead object. Making and destroying an Object
 * both take the pool's mutex, while Life::Alive reads the cell without it.
 */
#include "base/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "base/Strings.h"

namespace gh {
namespace {

struct CellPool {
    std::mutex mutex;
    // A deque, because growing at its end leaves the addresses of the older cells valid, and every
    // Life keeps such an address.
    std::deque<std::uint64_t> cells;
    std::vector<std::uint64_t*> unused;
};

CellPool& Pool() {
    static auto& pool = *new CellPool;  // outlives every static Object
    return pool;
}

}  // namespace

Object::Object() {
    CellPool& pool = Pool();
    const std::lock_guard lock(pool.mutex);
    if (pool.unused.empty()) {
        life_.cell_ = &pool.cells.emplace_back();
    } else {
        life_.cell_ = pool.unused.back();
        pool.unused.pop_back();
    }
    life_.generation_ = *life_.cell_;
}

Object::~Object() {
    CellPool& pool = Pool();
    const std::lock_guard lock(pool.mutex);
    // Counted up before the cell is offered again: a Life copied at 4 sees 5 from here on and
    // stays dead, even when the next Object takes over the cell at 5.
    ++*life_.cell_;
    pool.unused.push_back(life_.cell_);
}

void ThrowDeadHandle(const std::type_info& pointerType) {
    throw DeadHandle("used an empty handle to " + Replace(ReadableTypeName(pointerType.name()), "*", ""));
}

std::string ReadableTypeName(const char* mangled) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? Replace(name.get(), "gh::", "") : mangled;
}

}  // namespace gh
