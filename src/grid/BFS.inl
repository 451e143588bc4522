#pragma once

// The flood's steps; included by BFS.h only.

#include "platform/core/Log.h"

namespace Cindral::Dungeon::Grids {

template <class T>
void BFS<T>::Reset()
{
    results.clear();
    allResults.clear();
    resultsData.clear();
    store = std::make_shared<Store>();
    capacity = Start ? Index::Capacity(*Start) : 0;
    dataByNode.assign(capacity, nullptr);
    inResults.assign(capacity, 0);
    inAllResults.assign(capacity, 0);
    inNext.assign(capacity, 0);
    currentRange = 0;
}

template <class T>
void BFS<T>::Flag(const std::unordered_set<T*>& nodes, std::vector<std::uint8_t>& table)
{
    table.assign(nodes.empty() ? 0 : capacity, 0);
    for (T* node : nodes) {
        if (Indexable(node)) table[Index::Index(*node)] = 1;
    }
}

template <class T>
void BFS<T>::Calculate()
{
    Reset();
    if (!Start || exceptedNodes.contains(Start)) return;
    Flag(allowedNodes, allowed);
    Flag(exceptedNodes, excepted);
    Flag(superNodes, super);

    if (returnStart) {
        AddNode(nullptr, Start, 0, 0.0f);
        results.push_back(Start);
        inResults[Index::Index(*Start)] = 1;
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
                if (inResults[index]) continue;
                const bool isSuper = !super.empty() && super[index];
                if (isSuper || (IsAvailable(p) && AdditionnalCheck(parent, p))) {
                    if (!inNext[index]) {
                        inNext[index] = 1;
                        next.push_back(p);
                    }
                    AddNode(parent, p, currentRange, d);
                }
            }
        }
        for (T* node : next) {
            const std::size_t index = Index::Index(*node);
            inNext[index] = 0;
            inResults[index] = 1;
            results.push_back(node);
        }
        if (debug) Log("layer " + std::to_string(currentRange) + ": " + std::to_string(next.size()) + " nodes");
        frontier.swap(next);
    }

    // Footprints: the cells each reached node occupies.
    auto addAll = [&](T* node) {
        if (!Indexable(node)) return;
        std::uint8_t& flag = inAllResults[Index::Index(*node)];
        if (!flag) {
            flag = 1;
            allResults.push_back(node);
        }
    };
    for (Data* data : resultsData) {
        for (T* node : GetAdditionnalNodes(*data)) {
            if (!node || Contains(node)) continue;
            data->nodes.push_back(node);
            if (Indexable(node) && !dataByNode[Index::Index(*node)]) dataByNode[Index::Index(*node)] = data;
        }
        for (T* node : data->nodes) addAll(node);
    }
}

template <class T>
void BFS<T>::AddNode(T* parent, T* node, std::int32_t layer, float travelled)
{
    Data*& entry = dataByNode[Index::Index(*node)];
    if (entry && travelled > entry->totalDistance) return;
    if (!entry) {
        entry = &store->data.emplace_back(node);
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
    for (const Constraint& constraint : constraints) {
        if (constraint && constraint(node)) return true;
    }
    return false;
}

template <class T>
bool BFS<T>::IsAvailable(T* node) const
{
    if (!Indexable(node)) return false;
    const std::size_t index = Index::Index(*node);
    if (!excepted.empty() && excepted[index]) return false;
    if (!allowed.empty() && !allowed[index]) return false;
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
