#pragma once

#include "helpers/IGroupSearchable.h"
#include "helpers/SearchContainer.h"

#include <map>
#include <optional>

namespace Cindral::Config {

// A registry container that also sorts its members by group (IGroupSearchable<G>): one set per
// group met, and one for the members without a group. The group queries still answer with the
// flat set of every member, whatever the group; the group sets are kept right through every
// change for the queries that will read them.
template <class T, class G>
class SearchGroupContainer : public SearchContainer<T> {
public:
    virtual ~SearchGroupContainer() = default;

    // Takes the member out everywhere first, so a member whose group changed moves.
    void Add(T entry)
    {
        if (!entry) return;
        Remove(entry);
        this->objects.Add(entry);
        if (const std::optional<G> group = entry->GetGroup()) {
            groupedObjects[*group].Add(entry);
        } else {
            nullableGroupedObjects.Add(entry);
        }
    }
    void Remove(T entry)
    {
        this->objects.Remove(entry);
        for (auto& [group, members] : groupedObjects) members.Remove(entry);
        nullableGroupedObjects.Remove(entry);
    }
    void Clean()
    {
        this->objects.CleanDestroyed();
        for (auto& [group, members] : groupedObjects) members.CleanDestroyed();
        nullableGroupedObjects.CleanDestroyed();
    }
    void Clear()
    {
        this->objects.Clear();
        groupedObjects.clear();
        nullableGroupedObjects.Clear();
    }

    // The group query for GetSearchableGroup.
    SearchView<T> GetAll() const { return GetAll(GetSearchableGroup()); }
    // Every member, whatever the group.
    SearchView<T> GetAll(const std::optional<G>& /*group*/) const { return GetInAllGroups(); }
    SearchView<T> GetInAllGroups() const { return this->objects.View(); }
    // The group the parameterless GetAll serves.
    virtual std::optional<G> GetSearchableGroup() const = 0;

    // The members filed under `group` (none: those without a group).
    SearchView<T> GetGroupMembers(const std::optional<G>& group) const
    {
        if (!group) return nullableGroupedObjects.View();
        const auto found = groupedObjects.find(*group);
        return found == groupedObjects.end() ? SearchView<T>() : found->second.View();
    }

private:
    std::map<G, SearchSlots<T>> groupedObjects;
    SearchSlots<T> nullableGroupedObjects;
};

} // namespace Cindral::Config
