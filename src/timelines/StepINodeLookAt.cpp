#include "timelines/StepINodeLookAt.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "timelines/TweenConfig.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Cindral::Dungeon::Timelines {

namespace {

// Below this the facing is taken as reached (and a direction as none).
constexpr float NO_ANGLE = 1e-3f;
constexpr float NO_LENGTH = 1e-4f;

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

bool IsFinite(const glm::vec3& value)
{
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

// The degrees between two rotations.
float AngleBetween(const glm::quat& from, const glm::quat& to)
{
    const float cosine = std::clamp(std::abs(glm::dot(from, to)), 0.0f, 1.0f);
    return glm::degrees(2.0f * std::acos(cosine));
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
    *turned = true;
    Entities::Node* unit = node.Get();
    Brasswick::Engine::GameObject* pivot = unit ? unit->GetPivot() : nullptr;
    if (!pivot) return;
    Brasswick::Engine::Transform& transform = pivot->GetTransform();
    glm::vec3 direction = point - transform.Position();
    direction.y = 0.0f;
    if (!IsFinite(direction) || glm::length(direction) <= NO_LENGTH) return;

    // The facing wanted, found by turning there and back.
    const glm::quat before = transform.Rotation();
    transform.LookAt(transform.Position() + direction);
    const glm::quat facing = transform.Rotation();
    transform.SetRotation(before);

    const std::string id = TweenConfig::IdFor(*pivot, TweenConfig::ID::TWEEN_LOOK_AT);
    Brasswick::Engine::Tweens::KillById(id);
    const float angle = AngleBetween(before, facing);
    if (!(degreesPerSecond > 0.0f) || !std::isfinite(degreesPerSecond) || !std::isfinite(angle) || angle <= NO_ANGLE) {
        transform.SetRotation(facing);
        return;
    }
    *turned = false;
    auto tween = Brasswick::Engine::Tweens::LookAt(transform, transform.Position() + direction, angle / degreesPerSecond);
    tween->SetEase(ease).SetId(id);
    tween->OnComplete([state = turned] { *state = true; });
    tween->OnKill([state = turned] { *state = true; });
}

bool StepINodeLookAt::Update(float)
{
    // A unit destroyed mid-turn takes its tween with it silently.
    if (!node) *turned = true;
    return *turned;
}

} // namespace Cindral::Dungeon::Timelines
