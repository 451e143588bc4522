/*
 * Turns the child nodes of a unit into a list of hover offsets and answers lookups by index.
 * Prepare has to run first, since until then each index counts as out of range and gets the
 * fallback.
 */
#include "entities/NodeOrbdronePoints.h"

#include "framework/Utils/ListExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

glm::vec3 NodeOrbdronePoints::GetOffset(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return glm::vec3(0.0f);
    return points[static_cast<std::size_t>(index)].offset;
}

Brasswick::Engine::GameObject* NodeOrbdronePoints::GetLookAtDirection(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return GetGameObject();
    return points[static_cast<std::size_t>(index)].lookAtTarget;
}

void NodeOrbdronePoints::Prepare()
{
    points.clear();
    Brasswick::Engine::GameObject* object = GetGameObject();
    if (!object) return;
    const glm::vec3 origin = object->GetTransform().Position();
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        if (const Brasswick::Engine::GameObject* child = object->GetChild(i)) {
            // Each point faces the component's own node, not the child that marks it.
            points.push_back({child->GetTransform().Position() - origin, object});
        }
    }
    Brasswick::Utils::ListExtensions::Shuffle(points);
    const std::size_t count = points.size();
    points.reserve(count * (1 + kLayers));
    // Layer k repeats the entry at index k as the list stands then, one rise higher.
    for (std::size_t layer = 0; layer < static_cast<std::size_t>(kLayers) && count > 0; ++layer) {
        // With two points A and B the list grows to A, B, then twice A+0.3, twice B+0.3 and twice
        // A+0.6, eight in all: the last layer copies index 2, itself a raised entry.
        Info raised = points[layer];
        raised.offset.y += kLayerRise;
        points.insert(points.end(), count, raised);
    }
}

} // namespace Cindral::Dungeon::Entities
