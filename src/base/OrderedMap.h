// A small map that keeps its entries in the order they were added.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gh {

// Keeps its pairs in a vector, so iteration follows insertion and each lookup is a linear search
// from the front. Assigning to a key that is present leaves its place alone, while erasing and
// adding it again moves it to the end. Adding or erasing an entry can invalidate references and
// iterators into the map, as it does for the vector.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // A key listed twice keeps its first place and takes its last value.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

    auto find(const Key& key) { return std::ranges::find(entries_, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(entries_, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    const Value& at(const Key& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("the map has no such key");
        return found->second;
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    // A missing key is added with a value-initialized Value, so even a read through here can grow
    // the map.
    Value& operator[](const Key& key) {
        const auto found = find(key);
        return found == end() ? Append(key, Value{}) : found->second;
    }

    // Adds an entry without searching; the caller knows that the key is new.
    Value& Append(Key key, Value value) { return entries_.emplace_back(std::move(key), std::move(value)).second; }

    void erase(const Key& key) {
        if (const auto found = find(key); found != end()) entries_.erase(found);
    }

    // The copy is sorted by key, so the insertion order is lost in it.
    std::map<Key, Value> ToMap() const { return {begin(), end()}; }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace gh
