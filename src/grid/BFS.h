#pragma once

#include "grid/BFSData.h"
#include "grid/IBFSNode.h"

#include <glm/vec3.hpp>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// Where a flood reads a node's world position: the node's GetPosition, unless the node type
// says otherwise (a specialisation beside its flood), for nodes whose GetPosition is another
// kind of position.
template <class T>
struct BFSNodePosition {
    static glm::vec3 Of(const T& node) { return node.GetPosition(); }
};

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
    virtual ~BFS()
    {
        ReleaseTables();
        ReleaseStore();
    }
    BFS(const BFS&) = delete;
    BFS& operator=(const BFS&) = delete;

    T* Start = nullptr;
    bool returnStart = false;
    std::optional<std::int32_t> range;
    std::optional<float> distance;
    std::unordered_set<T*> allowedNodes;
    std::unordered_set<T*> exceptedNodes;
    std::unordered_set<T*> superNodes;

    virtual void AddConstraint(Constraint predicate)
    {
        // A plain function is called straight, not through the wrapper.
        using Function = bool (*)(T*);
        const Function* function = predicate.template target<Function>();
        if (constraints.size() < plainConstraints.size()) plainConstraints[constraints.size()] = function ? *function : nullptr;
        constraints.push_back(std::move(predicate));
    }
    const std::vector<Constraint>& GetConstraints() const { return constraints; }

    void Calculate();
    void Reset();

    // In the order reached.
    const std::vector<T*>& GetNodes() const { return tables ? tables->results : Empty<T*>(); }
    // The reached nodes and all the cells they occupy, each once.
    const std::vector<T*>& GetAllNodes() const { return tables ? tables->allResults : Empty<T*>(); }
    // One per reached node, in the order first reached.
    const std::vector<Data*>& GetNodesData() const { return tables ? tables->resultsData : Empty<Data*>(); }
    // The node's data (for an occupied cell no step reached, the first reached node covering
    // it); null for null or a node without data. It keeps the flood's data alive.
    std::shared_ptr<const Data> GetNodeData(const T* node) const;
    bool Contains(const T* node) const { return Has(node, kResult); }
    bool ContainsAll(const T* node) const { return Has(node, kAll); }
    std::int32_t CurrentRange() const { return currentRange; }

    void SetDebug(bool value) { debug = value; }
    void Log(const std::string& message) const;

protected:
    virtual void Setup() = 0;
    // Appends to `cells` the cells a reached node occupies besides itself.
    virtual void GetAdditionnalNodes(const Data& data, std::vector<T*>& cells) = 0;
    // Changes at every Reset, so a subclass can tell its per-run caches are stale.
    std::uint32_t Run() const { return run; }
    virtual std::span<T* const> GetConnectedNodes(T* node)
    {
        const std::vector<T*>& linked = node->GetBFSConnectedNodes();
        return {linked.data(), linked.size()};
    }
    // What is known ahead of the flood about the nodes GetConnectedNodes gives for a parent,
    // in the same order: each one's index in the start's node space (all of them in it), and
    // each one's HorizontalDistance from the parent's position. Null where not known, and the
    // flood works it out itself.
    struct Links {
        const std::uint32_t* indices = nullptr;
        const float* steps = nullptr;
    };
    // Called by GetConnectedNodes for the nodes it is about to give; cleared before each call.
    void SetConnectedLinks(Links links) { connectedLinks = links; }
    virtual bool AdditionnalCheck(T* /*parent*/, T* /*node*/) { return true; }
    // What AdditionnalCheck amounts to this run, asked once per Calculate: a flood whose check
    // is nothing, or only the parent's corner rule, has it made in the loop without the call.
    enum class StepCheck { Custom, None, CornerRule };
    virtual StepCheck GetStepCheck() const { return StepCheck::Custom; }
    // False when GetAdditionnalNodes never adds a cell this run, so each node occupies itself
    // alone and the footprint pass can be skipped.
    virtual bool HasFootprints() const { return true; }

    void AddNode(T* parent, T* node, std::int32_t layer, float travelled);
    float GetDistance(T* parent, T* node) const;
    bool IsAvailable(T* node) const;
    bool IsConstrained(T* node) const;

private:
    using Index = BFSNodeIndex<T>;
    // Data in blocks that never move, so parent links stay valid as the flood grows. A store
    // nobody else holds any more is emptied and kept for the next flood, blocks and all.
    struct Store {
        std::vector<std::vector<Data>> blocks;
        std::size_t current = 0;
        [[gnu::always_inline]] Data& Add(T* node)
        {
            while (current < blocks.size() && blocks[current].size() == blocks[current].capacity()) ++current;
            if (current == blocks.size()) {
                // Small first, as most floods are a unit's move range.
                const std::size_t room = blocks.empty() ? 64 : 512;
                blocks.emplace_back();
                blocks.back().reserve(room);
            }
            return blocks[current].emplace_back(node);
        }
        void Clear()
        {
            for (std::vector<Data>& block : blocks) block.clear();
            current = 0;
        }
    };
    enum Flag : std::uint8_t {
        kResult = 1, kAll = 2, kNext = 4, kAllowed = 8, kExcepted = 16, kSuper = 32,
        // The constraints' answer, asked once per node and flood (they judge the node alone).
        kJudged = 64, kConstrained = 128
    };
    // Flat tables over the node space, cleared entry by entry after use and kept for the next
    // flood of the same size (floods run on the main thread only).
    struct Tables {
        std::vector<Data*> data;
        std::vector<std::uint8_t> flags;
        std::vector<std::size_t> touched;
        // The result lists and the layer fronts, their room kept from flood to flood.
        std::vector<T*> results;
        std::vector<T*> allResults;
        std::vector<Data*> resultsData;
        std::vector<T*> frontier;
        std::vector<T*> next;
        void Touch(std::size_t index)
        {
            if (!flags[index] && !data[index]) touched.push_back(index);
        }
        void Clear()
        {
            for (std::size_t index : touched) {
                flags[index] = 0;
                data[index] = nullptr;
            }
            touched.clear();
            results.clear();
            allResults.clear();
            resultsData.clear();
            frontier.clear();
            next.clear();
        }
    };
    template <class V>
    static const std::vector<V>& Empty()
    {
        static const std::vector<V> none;
        return none;
    }
    static std::vector<std::unique_ptr<Tables>>& Pool()
    {
        static std::vector<std::unique_ptr<Tables>> pool;
        return pool;
    }
    static std::vector<std::shared_ptr<Store>>& StorePool()
    {
        static std::vector<std::shared_ptr<Store>> pool;
        return pool;
    }
    void AcquireStore();
    void ReleaseStore();
    // Inlined into the step loop, which calls it for every parent that reaches a node.
    [[gnu::always_inline]] inline void AddNodeAt(T* parent, const Data* parentData, T* node, std::size_t index,
                                                 std::int32_t layer, float travelled);
    [[gnu::always_inline]] inline bool ConstrainedAt(T* node, std::size_t index) const;
    void AcquireTables();
    void ReleaseTables();

    bool Indexable(const T* node) const { return node && Index::SameSpace(*node, *Start) && Index::Index(*node) < capacity; }
    bool Has(const T* node, std::uint8_t flag) const
    {
        return tables && Start && Indexable(node) && (tables->flags[Index::Index(*node)] & flag) != 0;
    }
    void Set(std::size_t index, std::uint8_t flag)
    {
        tables->Touch(index);
        tables->flags[index] |= flag;
    }
    void Mark(const std::unordered_set<T*>& nodes, std::uint8_t flag);
    Data* DataOf(const T* node) const { return tables && Indexable(node) ? tables->data[Index::Index(*node)] : nullptr; }
    static float Horizontal(const glm::vec3& a, const glm::vec3& b) { return HorizontalDistance(a, b); }
    static glm::vec3 PositionOf(const T* node) { return BFSNodePosition<T>::Of(*node); }

    std::vector<Constraint> constraints;
    // The first constraints' plain functions (null for other callables), held in place: a flood
    // carries one or two, and is built for one query.
    std::array<bool (*)(T*), 4> plainConstraints{};
    Links connectedLinks;
    std::shared_ptr<Store> store;
    std::size_t capacity = 0;
    std::unique_ptr<Tables> tables;
    bool hasAllowed = false;
    bool hasExcepted = false;
    bool hasSuper = false;
    std::int32_t currentRange = 0;
    std::uint32_t run = 0;
    std::vector<T*> additional;
    bool debug = false;
};

} // namespace Cindral::Dungeon::Grids

#include "grid/BFS.inl"
