#pragma once

#include "grid/TargetSearch.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Grids {

// What the searches of a unit's skills share: a preset target examined alone, the cover rule
// that needs a source able to move, and results built from the search's source and rule.
// Self is the search itself, so that SetOnlyTarget returns it.
template <class Self, class T, class I>
class TargetSearchOnlyTarget : public TargetSearch<Entities::INodeSkillable, T, I> {
public:
    TargetSearchOnlyTarget(Entities::INodeSkillable* source, std::shared_ptr<const ITargetResearcher> researcher)
        : TargetSearch<Entities::INodeSkillable, T, I>(source, std::move(researcher))
    {
    }

    // Only that entity is examined, whatever the registry says of it.
    Self& SetOnlyTarget(T* target)
    {
        onlyTarget = target;
        return static_cast<Self&>(*this);
    }

    // The rule's flag, and only for a source that can move.
    bool AllowMovementWhenCover() const override
    {
        return TargetSearchBase::AllowMovementWhenCover() && this->SourceCanMove();
    }
    std::vector<T*> GetSearchableElements() const override
    {
        if (onlyTarget) return {onlyTarget};
        return GetAllCandidates();
    }
    std::shared_ptr<I> CreateInfo(GridNode* searchNode, T* target, const std::vector<glm::vec3>& relativePoints) override
    {
        auto info = std::make_shared<I>(this->Source(), searchNode, target, relativePoints);
        info->SetResearcher(this->GetResearcher());
        return info;
    }

protected:
    // The registry's candidates when no target is preset.
    virtual std::vector<T*> GetAllCandidates() const = 0;

private:
    T* onlyTarget = nullptr;
};

} // namespace Cindral::Dungeon::Grids
