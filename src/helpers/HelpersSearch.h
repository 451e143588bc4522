#pragma once

#include "helpers/SearchContainer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Cindral::Helpers {

// A one-shot query over the entries one registry container gives: it keeps the entries that
// pass every added predicate and the query's own check. Build it, add predicates, Start, read
// GetResult, drop it.
template <class T>
class Search {
public:
    using Constraint = std::function<bool(T)>;

    Search() { constraints.reserve(4); }
    virtual ~Search() = default;

    // The entries to examine, in registry order.
    virtual Config::SearchView<T> GetObjects() = 0;
    virtual bool Check(T entry) = 0;

    void AddConstraint(Constraint constraint) { constraints.push_back(std::move(constraint)); }

    // Every predicate runs on every entry, in the order added: predicates may count or record
    // what they see. A null entry ends the walk; what was found stays, without the duplicate
    // removal.
    void Start()
    {
        results.clear();
        const Config::SearchView<T> objects = GetObjects();
        results.reserve(std::min(objects.SizeHint(), reserveLimit));
        const std::uint64_t stamp = objects.Stamp();
        for (T entry : objects) {
            if (!entry) return;
            bool passed = true;
            for (const Constraint& constraint : constraints) {
                if (!constraint(entry)) passed = false;
            }
            if (passed && Check(entry)) results.push_back(entry);
        }
        // A set that stayed unchanged through the walk gave each entry once.
        if (!objects.EachOnce(stamp)) RemoveDuplicatesKeepingLast();
    }
    // The same list on every call; a later Start clears and refills it.
    std::vector<T>& GetResult() { return results; }

protected:
    std::vector<Constraint> constraints;
    std::vector<T> results;

private:
    // Beyond this the result list grows as it fills: most queries keep a few of many entries.
    static constexpr std::size_t reserveLimit = 256;

    // In place: walking from the back, the first sighting of an entry is its last occurrence.
    void RemoveDuplicatesKeepingLast()
    {
        Config::SearchIndex<T, bool> seen;
        std::size_t kept = results.size();
        for (std::size_t i = results.size(); i-- > 0;) {
            if (seen.Insert(results[i], true).second) results[--kept] = results[i];
        }
        results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(kept));
    }
};

} // namespace Cindral::Helpers
