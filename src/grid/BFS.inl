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
void BFS<T>::AcquireStore()
{
    ReleaseStore();
    std::vector<std::shared_ptr<Store>>& pool = StorePool();
    if (pool.empty()) {
        store = std::make_shared<Store>();
    } else {
        store = std::move(pool.back());
        pool.pop_back();
    }
}

template <class T>
void BFS<T>::ReleaseStore()
{
    // Data handed out keeps its store; only one nobody holds is taken back.
    if (!store) return;
    if (store.use_count() == 1) {
        store->Clear();
        std::vector<std::shared_ptr<Store>>& pool = StorePool();
        if (pool.size() < 8) pool.push_back(std::move(store));
    }
    store.reset();
}

template <class T>
void BFS<T>::Reset()
{
    AcquireStore();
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
    ++run;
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
        tables->results.push_back(Start);
        Set(Index::Index(*Start), kResult);
    }
    const bool footprints = HasFootprints();
    // Raw tables: the lists below never touch them, so they need not be read again per step.
    std::uint8_t* const flagTable = tables->flags.data();
    const float limit = distance ? *distance + 0.01f : 0.0f;
    // Read once, as the limit is: callers set the fields before Calculate.
    const bool measuring = distance.has_value();
    StepCheck stepCheck = GetStepCheck();
    if constexpr (!requires(const T* a, const T* b) { a->CanCutCorner(b); }) {
        if (stepCheck == StepCheck::CornerRule) stepCheck = StepCheck::Custom;
    }
    const auto passes = [&](T* parent, T* node) {
        if (stepCheck == StepCheck::None) return true;
        if constexpr (requires(const T* a, const T* b) { a->CanCutCorner(b); }) {
            if (stepCheck == StepCheck::CornerRule) return parent->CanCutCorner(node);
        }
        return AdditionnalCheck(parent, node);
    };
    // One pass per layer.
    std::vector<T*>& results = tables->results;
    std::vector<T*>& frontier = tables->frontier;
    std::vector<T*>& next = tables->next;
    frontier.push_back(Start);
    while (!frontier.empty()) {
        ++currentRange;
        next.clear();
        // Past the last layer allowed nothing more is taken.
        if (range && *range < currentRange) break;
        for (T* parent : frontier) {
            const Data* parentData = DataOf(parent);
            const float base = parentData ? parentData->totalDistance : 0.0f;
            connectedLinks = {};
            const std::span<T* const> linked = GetConnectedNodes(parent);
            const Links links = connectedLinks;
            const std::uint32_t* const linkedIndices = links.indices;
            // Stored steps start at the parent's own position, which the measure below starts
            // from: only the start can lack data, and then it starts at the start's position.
            const float* const steps = parentData || parent == Start ? links.steps : nullptr;
            // Positions only matter when distances are measured and no steps are stored.
            const glm::vec3 from = !measuring || steps ? glm::vec3(0.0f) : parentData ? PositionOf(parent) : PositionOf(Start);
            for (std::size_t i = 0; i < linked.size(); ++i) {
                T* const p = linked[i];
                // A node of an earlier layer is never taken again, whatever its distance. With
                // the indices known, such a node is skipped without being read.
                std::size_t index;
                if (linkedIndices) {
                    index = linkedIndices[i];
                    if ((flagTable[index] & kResult) || p == Start) continue;
                } else {
                    if (p == Start || !Indexable(p)) continue;
                    index = Index::Index(*p);
                    if (flagTable[index] & kResult) continue;
                }
                const std::uint8_t flags = flagTable[index];
                float d = 0.0f;
                if (measuring) {
                    d = base + (steps ? steps[i] : Horizontal(from, PositionOf(p)));
                    if (d > limit) continue;
                }
                // Met again in this layer, and farther than before: the step would change
                // nothing, whatever the checks say.
                if ((flags & kNext) && d > tables->data[index]->totalDistance) continue;
                const bool taken = (hasSuper && (flags & kSuper)) ||
                                   (!(hasExcepted && (flags & kExcepted)) && !(hasAllowed && !(flags & kAllowed)) &&
                                    !((flags & kJudged) ? (flags & kConstrained) != 0 : ConstrainedAt(p, index)) &&
                                    passes(parent, p));
                if (!taken) continue;
                if (!(flagTable[index] & kNext)) {
                    Set(index, kNext);
                    next.push_back(p);
                }
                AddNodeAt(parent, parentData, p, index, currentRange, d);
            }
        }
        const std::uint8_t reached = footprints ? static_cast<std::uint8_t>(kResult) : static_cast<std::uint8_t>(kResult | kAll);
        for (T* node : next) {
            std::uint8_t& flags = flagTable[Index::Index(*node)];
            flags = static_cast<std::uint8_t>((flags & ~kNext) | reached);
            results.push_back(node);
        }
        if (debug) Log("layer " + std::to_string(currentRange) + ": " + std::to_string(next.size()) + " nodes");
        frontier.swap(next);
    }

    // Footprints: the cells each reached node occupies. Without any, each reached node stands
    // for itself alone, in the order reached.
    if (!footprints) {
        if (returnStart) Set(Index::Index(*Start), kAll);
        tables->allResults.assign(results.begin(), results.end());
        return;
    }
    auto addAll = [&](T* node) {
        if (!Indexable(node)) return;
        const std::size_t index = Index::Index(*node);
        if (!(tables->flags[index] & kAll)) {
            Set(index, kAll);
            tables->allResults.push_back(node);
        }
    };
    for (Data* data : tables->resultsData) {
        additional.clear();
        GetAdditionnalNodes(*data, additional);
        for (T* node : additional) {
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
    AddNodeAt(parent, parent ? DataOf(parent) : nullptr, node, Index::Index(*node), layer, travelled);
}

template <class T>
inline void BFS<T>::AddNodeAt(T* parent, const Data* parentData, T* node, std::size_t index, std::int32_t layer, float travelled)
{
    Data*& entry = tables->data[index];
    if (entry && travelled > entry->totalDistance) return;
    if (!entry) {
        tables->Touch(index);
        entry = &store->Add(node);
        tables->resultsData.push_back(entry);
    }
    entry->parent = parent;
    entry->parentData = parentData;
    entry->totalDistance = travelled;
    entry->range = layer;
}

template <class T>
float BFS<T>::GetDistance(T* parent, T* node) const
{
    if (const Data* parentData = DataOf(parent)) {
        return parentData->totalDistance + Horizontal(PositionOf(parent), PositionOf(node));
    }
    return Horizontal(PositionOf(Start), PositionOf(node));
}

template <class T>
bool BFS<T>::IsConstrained(T* node) const
{
    if (tables && Indexable(node)) return ConstrainedAt(node, Index::Index(*node));
    for (const Constraint& constraint : constraints) {
        if (constraint && constraint(node)) return true;
    }
    return false;
}

template <class T>
inline bool BFS<T>::ConstrainedAt(T* node, std::size_t index) const
{
    std::uint8_t* cached = &tables->flags[index];
    if (*cached & kJudged) return (*cached & kConstrained) != 0;
    bool constrained = false;
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        bool (*const plain)(T*) = i < plainConstraints.size() ? plainConstraints[i] : nullptr;
        if (plain ? plain(node) : constraints[i] && constraints[i](node)) {
            constrained = true;
            break;
        }
    }
    tables->Touch(index);
    *cached |= static_cast<std::uint8_t>(kJudged | (constrained ? kConstrained : 0));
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
