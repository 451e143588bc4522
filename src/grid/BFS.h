#pragma once

#include "grid/BFSData.h"

#include <glm/vec3.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Grids {

// How a flood files nodes of type T in flat tables: a dense index below a capacity, and
// whether two nodes share one index space. Specialised for each node type a flood runs on.
template <class T>
struct BFSNodeIndex;

// A breadth-first flood from `Start`, layer by layer, over any node type that lists its
// neighbours and gives its position. A candidate is taken in the first layer that reaches it,
// when it is a super node, or when it is available (not excepted, allowed, no constraint says
// no) and passes the subclass check; `range` limits the layers and `distance` the horizontal
// distance travelled along the parents. Each reached node gets one BFSData.
//
// The layers run in a loop, so the depth of the call stack does not grow with the flood.
// Results are kept until the next Calculate or Reset; data handed out by GetNodeData stays
// valid after that (and after the flood is gone), its node pointers as long as the grid.
template <class T>
class BFS {
public:
    using Data = BFSData<T>;
    using Constraint = std::function<bool(T*)>;

    explicit BFS(T* start) : Start(start) {}
    virtual ~BFS() = default;
    BFS(const BFS&) = delete;
    BFS& operator=(const BFS&) = delete;

    T* Start = nullptr;
    bool returnStart = false;
    std::optional<std::int32_t> range;
    std::optional<float> distance;
    std::unordered_set<T*> allowedNodes;
    std::unordered_set<T*> exceptedNodes;
    std::unordered_set<T*> superNodes;

    virtual void AddConstraint(Constraint predicate) { constraints.push_back(std::move(predicate)); }
    const std::vector<Constraint>& GetConstraints() const { return constraints; }

    void Calculate();
    void Reset();

    // In the order reached.
    const std::vector<T*>& GetNodes() const { return results; }
    // The reached nodes and all the cells they occupy, each once.
    const std::vector<T*>& GetAllNodes() const { return allResults; }
    // One per reached node, in the order first reached.
    const std::vector<Data*>& GetNodesData() const { return resultsData; }
    // The node's data (for an occupied cell no step reached, the first reached node covering
    // it); null for null or a node without data. It keeps the flood's data alive.
    std::shared_ptr<const Data> GetNodeData(const T* node) const;
    bool Contains(const T* node) const { return InTable(node, inResults); }
    bool ContainsAll(const T* node) const { return InTable(node, inAllResults); }
    std::int32_t CurrentRange() const { return currentRange; }

    void SetDebug(bool value) { debug = value; }
    void Log(const std::string& message) const;

protected:
    virtual void Setup() = 0;
    // The cells a reached node occupies besides itself.
    virtual std::vector<T*> GetAdditionnalNodes(const Data& data) = 0;
    virtual std::span<T* const> GetConnectedNodes(T* node)
    {
        const std::vector<T*>& linked = node->GetBFSConnectedNodes();
        return {linked.data(), linked.size()};
    }
    virtual bool AdditionnalCheck(T* /*parent*/, T* /*node*/) { return true; }

    void AddNode(T* parent, T* node, std::int32_t layer, float travelled);
    float GetDistance(T* parent, T* node) const;
    bool IsAvailable(T* node) const;
    bool IsConstrained(T* node) const;

private:
    using Index = BFSNodeIndex<T>;
    struct Store {
        std::deque<Data> data;
    };

    bool Indexable(const T* node) const { return node && Index::SameSpace(*node, *Start) && Index::Index(*node) < capacity; }
    bool InTable(const T* node, const std::vector<std::uint8_t>& table) const
    {
        return Start && Indexable(node) && table[Index::Index(*node)] != 0;
    }
    void Flag(const std::unordered_set<T*>& nodes, std::vector<std::uint8_t>& table);
    Data* DataOf(const T* node) const { return Indexable(node) ? dataByNode[Index::Index(*node)] : nullptr; }
    static float Horizontal(const glm::vec3& a, const glm::vec3& b)
    {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return std::sqrt(dx * dx + dz * dz);
    }

    std::vector<Constraint> constraints;
    std::vector<T*> results;
    std::vector<T*> allResults;
    std::vector<Data*> resultsData;
    std::shared_ptr<Store> store;
    std::size_t capacity = 0;
    std::vector<Data*> dataByNode;
    std::vector<std::uint8_t> inResults;
    std::vector<std::uint8_t> inAllResults;
    std::vector<std::uint8_t> inNext;
    std::vector<std::uint8_t> allowed;
    std::vector<std::uint8_t> excepted;
    std::vector<std::uint8_t> super;
    std::int32_t currentRange = 0;
    bool debug = false;
};

} // namespace Cindral::Dungeon::Grids

#include "grid/BFS.inl"
