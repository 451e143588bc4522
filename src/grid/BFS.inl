#pragma once

// The flood's steps; included by BFS.h only.

#include "platform/core/Log.h"

namespace Cindral::Dungeon::Grids {

template <class T>
void BFS<T>::AcquireTables()
{
    std::vector<std::unique_ptr<Tables>>& pool = Pool();
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if ((*it)->flags.size() == capacity) {
            tables = std::move(*it);
            pool.erase(it);
            return;
        }
    }
    tables = std::make_unique<Tables>();
    tables->data.assign(capacity, nullptr);
    tables->flags.assign(capacity, 0);
}

template <class T>
void BFS<T>::ReleaseTables()
{
    if (!tables) return;
    tables->Clear();
    std::vector<std::unique_ptr<Tables>>& pool = Pool();
    if (pool.size() < 8) pool.push_back(std::move(tables));
    tables.reset();
}

template <class T>
void BFS<T>::Reset()
{
    results.clear();
    allResults.clear();
    resultsData.clear();
    store = std::make_shared<Store>();
    const std::size_t wanted = Start ? Index::Capacity(*Start) : 0;
    if (tables && wanted == capacity) {
        tables->Clear();
    } else {
        ReleaseTables();
        capacity = wanted;
        AcquireTables();
    }
    hasAllowed = hasExcepted = hasSuper = false;
    currentRange = 0;
}

template <class T>
void BFS<T>::Mark(const std::unordered_set<T*>& nodes, std::uint8_t flag)
{
    for (T* node : nodes) {
        if (Indexable(node)) Set(Index::Index(*node), flag);
    }
}

template <class T>
void BFS<T>::Calculate()
{
    Reset();
    if (!Start || exceptedNodes.contains(Start)) return;
    hasAllowed = !allowedNodes.empty();
    hasExcepted = !exceptedNodes.empty();
    hasSuper = !superNodes.empty();
    Mark(allowedNodes, kAllowed);
    Mark(exceptedNodes, kExcepted);
    Mark(superNodes, kSuper);

    if (returnStart) {
        AddNode(nullptr, Start, 0, 0.0f);
        results.push_back(Start);
        Set(Index::Index(*Start), kResult);
    }
    // One pass per layer.
    std::vector<T*> frontier{Start};
    std::vector<T*> next;
    while (!frontier.empty()) {
        ++currentRange;
        next.clear();
        for (T* parent : frontier) {
            for (T* p : GetConnectedNodes(parent)) {
                if (!Indexable(p)) continue;
                const float d = distance ? GetDistance(parent, p) : 0.0f;
                if (p == Start) continue;
                if (range && *range < currentRange) continue;
                if (distance && d > *distance + 0.01f) continue;
                const std::size_t index = Index::Index(*p);
                const std::uint8_t flags = tables->flags[index];
                if (flags & kResult) continue;
                if ((hasSuper && (flags & kSuper)) || (IsAvailable(p) && AdditionnalCheck(parent, p))) {
                    if (!(tables->flags[index] & kNext)) {
                        Set(index, kNext);
                        next.push_back(p);
                    }
                    AddNode(parent, p, currentRange, d);
                }
            }
        }
        for (T* node : next) {
            std::uint8_t& flags = tables->flags[Index::Index(*node)];
            flags = static_cast<std::uint8_t>((flags & ~kNext) | kResult);
            results.push_back(node);
        }
        if (debug) Log("layer " + std::to_string(currentRange) + ": " + std::to_string(next.size()) + " nodes");
        frontier.swap(next);
    }

    // Footprints: the cells each reached node occupies.
    auto addAll = [&](T* node) {
        if (!Indexable(node)) return;
        const std::size_t index = Index::Index(*node);
        if (!(tables->flags[index] & kAll)) {
            Set(index, kAll);
            allResults.push_back(node);
        }
    };
    for (Data* data : resultsData) {
        for (T* node : GetAdditionnalNodes(*data)) {
            if (!node || Contains(node)) continue;
            data->nodes.push_back(node);
            if (Indexable(node) && !tables->data[Index::Index(*node)]) {
                tables->Touch(Index::Index(*node));
                tables->data[Index::Index(*node)] = data;
            }
        }
        for (T* node : data->nodes) addAll(node);
    }
}

template <class T>
void BFS<T>::AddNode(T* parent, T* node, std::int32_t layer, float travelled)
{
    const std::size_t index = Index::Index(*node);
    Data*& entry = tables->data[index];
    if (entry && travelled > entry->totalDistance) return;
    if (!entry) {
        tables->Touch(index);
        entry = &store->Add(node);
        resultsData.push_back(entry);
    }
    entry->parent = parent;
    entry->parentData = parent ? DataOf(parent) : nullptr;
    entry->totalDistance = travelled;
    entry->range = layer;
}

template <class T>
float BFS<T>::GetDistance(T* parent, T* node) const
{
    if (const Data* parentData = DataOf(parent)) {
        return parentData->totalDistance + Horizontal(parent->GetPosition(), node->GetPosition());
    }
    return Horizontal(Start->GetPosition(), node->GetPosition());
}

template <class T>
bool BFS<T>::IsConstrained(T* node) const
{
    std::uint8_t* cached = tables && Indexable(node) ? &tables->flags[Index::Index(*node)] : nullptr;
    if (cached && (*cached & kJudged)) return (*cached & kConstrained) != 0;
    bool constrained = false;
    for (const Constraint& constraint : constraints) {
        if (constraint && constraint(node)) {
            constrained = true;
            break;
        }
    }
    if (cached) {
        tables->Touch(Index::Index(*node));
        *cached |= static_cast<std::uint8_t>(kJudged | (constrained ? kConstrained : 0));
    }
    return constrained;
}

template <class T>
bool BFS<T>::IsAvailable(T* node) const
{
    if (!Indexable(node)) return false;
    const std::uint8_t flags = tables->flags[Index::Index(*node)];
    if (hasExcepted && (flags & kExcepted)) return false;
    if (hasAllowed && !(flags & kAllowed)) return false;
    return !IsConstrained(node);
}

template <class T>
std::shared_ptr<const BFSData<T>> BFS<T>::GetNodeData(const T* node) const
{
    const Data* data = DataOf(node);
    if (!data) return nullptr;
    return std::shared_ptr<const Data>(store, data);
}

template <class T>
void BFS<T>::Log(const std::string& message) const
{
    if (debug) Brasswick::Engine::Log::Info("[BFS] " + message);
}

} // namespace Cindral::Dungeon::Grids
