#include "timelines/StepINodeLookAt.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <sstream>

namespace Cindral::Dungeon::Timelines {

namespace {

const char* EaseName(Brasswick::Engine::Ease ease)
{
    using Brasswick::Engine::Ease;
    switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    default: return "other";
    }
}

} // namespace

StepINodeLookAt::StepINodeLookAt(Entities::INode* node, glm::vec3 point, float degreesPerSecond,
                                 Brasswick::Engine::Ease ease)
    : node(node ? node->Get() : nullptr), nodeName(Config::NodeName::Of(node)), point(point),
      degreesPerSecond(degreesPerSecond), ease(ease)
{
}

void StepINodeLookAt::Start()
{
    std::ostringstream note;
    note << "StepINodeLookAt " << nodeName << " " << degreesPerSecond << " " << EaseName(ease);
    Blackbox::StandInCalls::Note(note.str());
    Entities::Node* unit = node.Get();
    Brasswick::Engine::GameObject* object = unit ? unit->GetGameObject() : nullptr;
    if (!object) return;
    Brasswick::Engine::Transform& transform = object->GetTransform();
    glm::vec3 facing = point;
    facing.y = transform.Position().y;
    // Facing its own spot has no direction.
    if (glm::length(facing - transform.Position()) > 1e-4f) transform.LookAt(facing);
}

} // namespace Cindral::Dungeon::Timelines
