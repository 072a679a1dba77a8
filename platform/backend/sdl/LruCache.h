#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace bt {

// A map bounded by entry count and by a total cost (bytes of pixels, say); the least recently
// used entries go first when either bound is passed. Each entry also remembers the tick of its
// last use, so what has not been used for a while can be let go before any bound is reached.
template <class V>
class LruCache {
  public:
    LruCache(size_t maxEntries, size_t maxCost) : maxEntries_(maxEntries), maxCost_(maxCost) {}

    // The value under key, now the most recently used; nullptr when absent.
    V* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->used = now_;
        return &it->second->value;
    }

    // Stores value under key (replacing any), then evicts down to the bounds, never the new one.
    V& Insert(const std::string& key, V value, size_t cost = 1) {
        if (auto it = index_.find(key); it != index_.end()) Erase(it->second);
        entries_.push_front({key, std::move(value), cost, now_});
        index_[key] = entries_.begin();
        cost_ += cost;
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || cost_ > maxCost_))
            Erase(std::prev(entries_.end()));
        return entries_.front().value;
    }

    // Moves the clock on by one tick (a drawn frame, say).
    void Tick() { ++now_; }
    // Drops every entry not used during the last `ticks` ticks.
    void DropUnusedFor(uint64_t ticks) {
        while (!entries_.empty() && now_ - entries_.back().used >= ticks)
            Erase(std::prev(entries_.end()));
    }

    void Clear() {
        index_.clear();
        entries_.clear();
        cost_ = 0;
    }
    [[nodiscard]] size_t size() const { return entries_.size(); }
    [[nodiscard]] size_t cost() const { return cost_; }

  private:
    struct Entry {
        std::string key;
        V value;
        size_t cost;
        uint64_t used;
    };
    using Iter = typename std::list<Entry>::iterator;
    void Erase(Iter it) {
        cost_ -= it->cost;
        index_.erase(it->key);
        entries_.erase(it);
    }

    size_t maxEntries_;
    size_t maxCost_;
    size_t cost_ = 0;
    uint64_t now_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<std::string, Iter> index_;
};

}  // namespace bt
