/*
 * Turns skills, units and points into short texts, with a null check at each link of the lookup.
 */
#include "tasks/attacks/AttackStandInText.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

#include <cstdio>

namespace Cindral::Dungeon::Attacks::Tasks {

std::string AttackStandInText::Skill(const Data::ISkill* skill)
{
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    return asset ? asset->name : std::string("none");
}

std::string AttackStandInText::Node(Entities::INode* node)
{
    Entities::Node* held = node ? node->Get() : nullptr;
    const auto* object = held ? held->GetGameObject() : nullptr;
    return object ? object->Name() : std::string("none");
}

std::string AttackStandInText::Point(const glm::vec3& point)
{
    // The point (1.26, 0, -3) reads "(1.3, 0.0, -3.0)". Extremely large coordinates are cut at 95
    // characters, because snprintf keeps within the buffer.
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", point.x, point.y, point.z);
    return text;
}

} // namespace Cindral::Dungeon::Attacks::Tasks
