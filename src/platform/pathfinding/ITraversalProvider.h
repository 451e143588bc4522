#pragma once

#include <cstdint>

namespace Brasswick::Engine {

class GridGraphNode;
class Path;

// The rule a search asks for every node it would enter (never for its start node): whether
// it may, and the extra cost of entering it, added to the step cost (10 straight, 14 diagonal).
// The default answers are callable so a rule can fall back on them.
class ITraversalProvider {
public:
    virtual ~ITraversalProvider() = default;

    virtual bool CanTraverse(const Path& path, const GridGraphNode& node) const { return DefaultCanTraverse(path, node); }
    virtual std::uint32_t GetTraversalCost(const Path& path, const GridGraphNode& node) const
    {
        return DefaultTraversalCost(path, node);
    }

    // Walkable nodes only.
    static bool DefaultCanTraverse(const Path& path, const GridGraphNode& node);
    // The node's penalty.
    static std::uint32_t DefaultTraversalCost(const Path& path, const GridGraphNode& node);
};

} // namespace Brasswick::Engine
