// A column of the traits table, written as one row for each value with the games that have it.
#pragma once

#include <type_traits>

#include "core/traits/KindSet.h"

namespace gh {

template <class Value>
struct ByKind {
    KindSet kinds;
    Value value;
};

// The value of the first row that holds the kind.
template <class Value, std::size_t Count>
Value LookUp(const ByKind<Value> (&rows)[Count], GameKind kind, const std::type_identity_t<Value>& otherwise) {
    for (const ByKind<Value>& row : rows) {
        if (row.kinds.Contains(kind)) return row.value;
    }
    return otherwise;
}

}  // namespace gh
