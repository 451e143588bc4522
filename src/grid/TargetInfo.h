#pragma once

#include "entities/INode.h"
#include "platform/core/Random.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Grids {

class GridNode;
class ITargetResearcher;

// A result record's text: its class name, then " researcher: " and the rule's text, then, for a
// skill's rule, " skill: " and the skill's text.
std::string DescribeTargetInfo(const std::type_info& record, const ITargetResearcher* researcher);

// One target a search found (or a result built by hand): who looks, at whom, under which rule,
// and the point of the target aimed at, relative to the target's position. Source and target
// are scene entities the result does not own; the rule is shared, since a result built in code
// may hold a rule made just for it.
template <class S, class T>
class TargetInfo {
public:
    TargetInfo(S* source, T* target) : source(source), target(target) {}
    // The search cell is not kept. The aimed point is one of `relativePoints`, drawn uniformly;
    // an empty list aims at the target's position (the zero offset) without a draw.
    TargetInfo(S* source, GridNode* searchNode, T* target, const std::vector<glm::vec3>& relativePoints)
        : source(source), target(target)
    {
        (void)searchNode;
        if (relativePoints.empty()) return;
        const int index = Brasswick::Engine::Random::Range(0, static_cast<int>(relativePoints.size()));
        targetRelativePoint = relativePoints[static_cast<std::size_t>(index)];
    }
    virtual ~TargetInfo() = default;

    virtual std::string ToString() const { return DescribeTargetInfo(typeid(*this), targetResearcher.get()); }

    S* Source() const { return source; }
    T* GetTarget() const { return target; }
    void SetResearcher(std::shared_ptr<const ITargetResearcher> researcher) { targetResearcher = std::move(researcher); }
    const std::shared_ptr<const ITargetResearcher>& GetResearcher() const { return targetResearcher; }
    // The target's position plus the aimed offset; the offset alone without a target.
    glm::vec3 GetTargetPoint() const
    {
        const Entities::INode* node = target;
        return node ? node->GetPosition() + targetRelativePoint : targetRelativePoint;
    }

    glm::vec3 targetRelativePoint{0.0f};

protected:
    S* source = nullptr;
    T* target = nullptr;
    std::shared_ptr<const ITargetResearcher> targetResearcher;
};

} // namespace Cindral::Dungeon::Grids
