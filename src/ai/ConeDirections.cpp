#include "ai/ConeDirections.h"

#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Player.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace Cindral::Dungeon::AI {

namespace {
const Entities::Faction* FactionOf(const Entities::INodePlayer* node)
{
    const auto side = node ? node->GetPlayer() : nullptr;
    return side ? side->Faction().get() : nullptr;
}
} // namespace

glm::vec3 ConeDirections::LookAt(const glm::vec3& centre, int index)
{
    const glm::quat turn = glm::angleAxis(glm::radians(stepDegrees * static_cast<float>(index)), glm::vec3(0.0f, 1.0f, 0.0f));
    return centre + turn * glm::vec3(1.0f, 0.0f, 0.0f);
}

int ConeDirections::Score(const Grids::TargetDestroyableSearch& search, const Entities::INodeSkillable& unit)
{
    const Entities::Faction* own = FactionOf(&unit);
    int enemies = 0;
    for (const auto& result : search.GetTargets()) {
        const Entities::INodeDestroyable* target = result ? result->GetTarget() : nullptr;
        if (!target) continue;
        const Entities::Faction* theirs = FactionOf(target);
        const bool ally = own && theirs ? own->type == theirs->type : own == theirs;
        if (ally) return -1;
        ++enemies;
    }
    return enemies;
}

} // namespace Cindral::Dungeon::AI
