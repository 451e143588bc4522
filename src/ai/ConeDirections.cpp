/*
 * Turns a direction index into a look-at point on a unit circle around a centre, and rates the
 * targets found for one direction. The two halves share no state, so the caller has to keep each
 * score paired with its index.
 */
#include "ai/ConeDirections.h"

#include "entities/Faction.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/Player.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace Cindral::Dungeon::AI {

namespace {
// Null when the node, its side or the side's faction is missing, so the result of a failed cast
// can be passed in.
const Entities::Faction* FactionOf(const Entities::INodePlayer* node)
{
    const auto side = node ? node->GetPlayer() : nullptr;
    return side ? side->Faction().get() : nullptr;
}
} // namespace

glm::vec3 ConeDirections::LookAt(const glm::vec3& centre, int index)
{
    // Index 5 turns 90 degrees and takes +x to -z; index 20 would land on index 0 again.
    const glm::quat turn = glm::angleAxis(glm::radians(stepDegrees * static_cast<float>(index)), glm::vec3(0.0f, 1.0f, 0.0f));
    return centre + turn * glm::vec3(1.0f, 0.0f, 0.0f);
}

std::array<glm::vec3, ConeDirections::count> ConeDirections::LookAts(const glm::vec3& centre)
{
    std::array<glm::vec3, count> points{};
    for (int index = 0; index < count; ++index) points[static_cast<std::size_t>(index)] = LookAt(centre, index);
    return points;
}

int ConeDirections::Score(const std::vector<Entities::INode*>& targets, const Entities::INodeSkillable& unit)
{
    const Entities::Faction* own = FactionOf(&unit);
    int enemies = 0;
    for (const Entities::INode* target : targets) {
        if (!target) continue;
        const Entities::Faction* theirs = FactionOf(dynamic_cast<const Entities::INodePlayer*>(target));
        // Unless both factions are known the pointers themselves are compared: two missing
        // factions count as allies, a single missing one as an enemy.
        const bool ally = own && theirs ? own->type == theirs->type : own == theirs;
        // One ally outweighs any enemies counted before it: enemy, enemy, ally gives -1, not 2.
        if (ally) return -1;
        ++enemies;
    }
    return enemies;
}

} // namespace Cindral::Dungeon::AI
