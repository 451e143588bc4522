/*
 * Moves one part of a swarm by tweening its transform. The random flight keeps itself going: each
 * completed move draws a new reach and duration and starts the next. Flying away, closing in and
 * dying are single moves instead. Every move first kills the tweens already targeting the
 * transform, so a new one replaces the flight in progress rather than competing with it for the
 * position.
 */
#include "entities/renderers/NodeRenderer3DModelMites.h"

#include "entities/Node.h"
#include "platform/core/PresentationRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Entities {

using Brasswick::Engine::Ease;
// The swarm's flight only decorates: its draws come from the presentation stream, so however
// many flights a battle's frames see, the battle's own draws stay as they were.
using Brasswick::Engine::PresentationRandom;
using Brasswick::Engine::Tweens;

namespace {

// A point within the unit sphere: three draws in [-1, 1], pulled onto the sphere when outside.
glm::vec3 InsideUnitSphere()
{
    // Separate statements fix the draw order as x, y, z; C++ leaves the evaluation order of
    // constructor arguments in parentheses open.
    const float x = PresentationRandom::Range(-1.0f, 1.0f);
    const float y = PresentationRandom::Range(-1.0f, 1.0f);
    const float z = PresentationRandom::Range(-1.0f, 1.0f);
    glm::vec3 point(x, y, z);
    const float length = glm::length(point);
    // A draw of (1, 1, 1) has length about 1.73 and becomes about (0.58, 0.58, 0.58), while (0.5,
    // 0, 0) stays as it is.
    return length > 1.0f ? point / length : point;
}

} // namespace

void NodeRenderer3DModelMites::StartRandomIdleFly(float coef, float time)
{
    StartRandomFly(coef, time, false);
}

void NodeRenderer3DModelMites::StartRandomWalkFly(float coef, float time)
{
    StartRandomFly(coef, time, true);
}

void NodeRenderer3DModelMites::StartRandomFly(float coef, float time, bool walk)
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform, false);
    auto tween = Tweens::Move(transform, InsideUnitSphere() * coef, time, true);
    tween->SetEase(Ease::OutSine);
    // The callback holds a reference object instead of a bare `this`, and it ends the chain when
    // the part no longer resolves.
    Brasswick::Engine::ObjectRef<NodeRenderer3DModelMites> self(this);
    tween->OnComplete([self, walk] {
        NodeRenderer3DModelMites* part = self.Get();
        if (!part) return;
        // The caller's coefficient and time shape only the first move; later ones use these
        // ranges, while `walk` is carried along unchanged.
        const float nextCoef = PresentationRandom::Range(RESTART_COEF_MIN, RESTART_COEF_MAX);
        const float nextTime = PresentationRandom::Range(RESTART_TIME_MIN, RESTART_TIME_MAX);
        part->StartRandomFly(nextCoef, nextTime, walk);
    });
}

void NodeRenderer3DModelMites::StartRandomWalkFlyAway()
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform, false);
    const glm::vec3 swarm = SwarmPosition();
    // The direction runs from a point at the swarm's x and z, but at FLY_AWAY_HEIGHT, towards the
    // part.
    const glm::vec3 away = transform.Position() - glm::vec3(swarm.x, FLY_AWAY_HEIGHT, swarm.z);
    const float length = glm::length(away);
    // An offset of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). A zero offset would divide by
    // zero, so it gives a zero direction and a zero move target.
    const glm::vec3 direction = length > 0.0f ? away / length : glm::vec3(0.0f);
    Tweens::Move(transform, direction * FLY_AWAY_DISTANCE, MOVE_DURATION, true)->SetEase(Ease::Linear);
}

void NodeRenderer3DModelMites::StartRandomWalkFlyCloser()
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform, false);
    Tweens::Move(transform, glm::vec3(0.0f), MOVE_DURATION, true)->SetEase(Ease::Linear);
}

void NodeRenderer3DModelMites::StartDeath()
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform, false);
    // Axis 1 is y, so only the height is driven, towards that of the swarm's node.
    Tweens::MoveAxis(transform, 1, SwarmPosition().y, MOVE_DURATION, false)->SetEase(Ease::Linear);
}

glm::vec3 NodeRenderer3DModelMites::SwarmPosition() const
{
    const Node* swarm = GetGameObject()->GetComponentInParent<Node>(true);
    // Without a Node above it, the part stands in for the swarm: the death move then targets its
    // own current height, and the fly-away direction becomes purely vertical.
    return swarm ? swarm->GetGameObject()->GetTransform().Position() : GetGameObject()->GetTransform().Position();
}

} // namespace Cindral::Dungeon::Entities
