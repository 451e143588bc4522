#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Cindral::Config {

// Spreads a key's bits over the low word the index reads.
inline std::uint64_t SearchMix(std::uint64_t bits)
{
    bits *= 0x9e3779b97f4a7c15ull;
    return bits ^ (bits >> 29);
}

template <class K>
struct SearchHash {
    std::uint64_t operator()(const K& key) const
    {
        if constexpr (std::is_pointer_v<K>) {
            return SearchMix(reinterpret_cast<std::uintptr_t>(key));
        } else {
            return SearchMix(std::hash<K>{}(key));
        }
    }
};

// The registry's index: an open-addressing table with linear probing, held in one array.
// Inserting allocates only when the table grows, and erasing shifts the rest of the run back
// instead of leaving markers, so probing stays short and correct after any mix of changes. Each
// bucket keeps its key's hash bits as a tag, so probing and growing never hash again and most
// mismatches are told apart without comparing keys.
template <class K, class V, class Hash = SearchHash<K>, class Equal = std::equal_to<K>>
class SearchIndex {
public:
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const
    {
        if (count == 0) return nullptr;
        const std::uint32_t tag = TagOf(key);
        for (std::size_t i = tag & mask;; i = (i + 1) & mask) {
            const Bucket& bucket = buckets[i];
            if (bucket.tag == 0) return nullptr;
            if (bucket.tag == tag && Equal{}(bucket.key, key)) return &bucket.value;
        }
    }
    // The value for the key, inserted as given when absent; `second` tells whether it was.
    std::pair<V*, bool> Insert(const K& key, V value)
    {
        if (Crowded()) Grow();
        const std::uint32_t tag = TagOf(key);
        std::size_t i = tag & mask;
        for (; buckets[i].tag != 0; i = (i + 1) & mask) {
            if (buckets[i].tag == tag && Equal{}(buckets[i].key, key)) return {&buckets[i].value, false};
        }
        Bucket& bucket = buckets[i];
        bucket.key = key;
        bucket.value = std::move(value);
        bucket.tag = tag;
        ++count;
        return {&bucket.value, true};
    }
    // Moves the value out into `removed` when given; false when the key is absent.
    bool Erase(const K& key, V* removed = nullptr)
    {
        if (count == 0) return false;
        const std::uint32_t tag = TagOf(key);
        std::size_t hole = tag & mask;
        for (;; hole = (hole + 1) & mask) {
            if (buckets[hole].tag == 0) return false;
            if (buckets[hole].tag == tag && Equal{}(buckets[hole].key, key)) break;
        }
        if (removed) *removed = std::move(buckets[hole].value);
        // A later entry of the run moves into the hole unless its home lies after the hole,
        // where a lookup starting at its home would never pass the hole.
        for (std::size_t next = (hole + 1) & mask; buckets[next].tag != 0; next = (next + 1) & mask) {
            const std::size_t home = buckets[next].tag & mask;
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                buckets[hole] = std::move(buckets[next]);
                hole = next;
            }
        }
        buckets[hole] = Bucket{};
        --count;
        return true;
    }
    // Erases every entry whose value the predicate accepts.
    template <class Predicate>
    void EraseIf(Predicate predicate)
    {
        std::vector<K> doomed;
        for (const Bucket& bucket : buckets) {
            if (bucket.tag != 0 && predicate(bucket.value)) doomed.push_back(bucket.key);
        }
        for (const K& key : doomed) Erase(key);
    }
    // True when inserting a new key would grow the table.
    bool Crowded() const { return (count + 1) * 4 > buckets.size() * 3; }
    // Doubles the table now (an insert does it when crowded).
    void Grow()
    {
        std::vector<Bucket> old(buckets.empty() ? 16 : buckets.size() * 2);
        old.swap(buckets);
        mask = buckets.size() - 1;
        for (Bucket& bucket : old) {
            if (bucket.tag == 0) continue;
            std::size_t i = bucket.tag & mask;
            while (buckets[i].tag != 0) i = (i + 1) & mask;
            buckets[i] = std::move(bucket);
        }
    }
    std::size_t Capacity() const { return buckets.size(); }
    // Keeps the table's memory for the next mission.
    void Clear()
    {
        if (count == 0) return;
        for (Bucket& bucket : buckets) bucket = Bucket{};
        count = 0;
    }
    std::size_t Size() const { return count; }

private:
    struct Bucket {
        K key{};
        V value{};
        std::uint32_t tag = 0;  // 0 for a free bucket
    };

    // The hash's low bits with the top bit set, so no tag is 0. Tables stay below 2^31
    // buckets, so the top bit never reaches the mask.
    static std::uint32_t TagOf(const K& key) { return static_cast<std::uint32_t>(Hash{}(key)) | 0x80000000u; }

    std::vector<Bucket> buckets;
    std::size_t mask = 0;
    std::size_t count = 0;
};

} // namespace Cindral::Config
