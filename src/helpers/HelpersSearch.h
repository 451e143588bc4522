#pragma once

#include "helpers/SearchContainer.h"

#include <functional>
#include <unordered_set>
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

    Search() = default;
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
        for (T entry : GetObjects()) {
            if (!entry) return;
            bool passed = true;
            for (const Constraint& constraint : constraints) {
                if (!constraint(entry)) passed = false;
            }
            if (passed && Check(entry)) results.push_back(entry);
        }
        RemoveDuplicatesKeepingLast();
    }
    // The same list on every call; a later Start clears and refills it.
    std::vector<T>& GetResult() { return results; }

protected:
    std::vector<Constraint> constraints;
    std::vector<T> results;

private:
    void RemoveDuplicatesKeepingLast()
    {
        std::unordered_set<T> seen;
        std::vector<T> kept;
        for (auto it = results.rbegin(); it != results.rend(); ++it) {
            if (seen.insert(*it).second) kept.push_back(*it);
        }
        results.assign(kept.rbegin(), kept.rend());
    }
};

} // namespace Cindral::Helpers
