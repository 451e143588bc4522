#pragma once

#include "framework/rendering/NodeRenderer3DModel.h"

namespace Cindral::Dungeon::Entities {

// The model part of one swarm member: its flight motions, started by its animation states. Each
// motion kills the tweens running on the member's transform (without completing them) and starts
// one tween. The swarm is the nearest Node above the member.
class NodeRenderer3DModelMites : public Brasswick::Rendering::NodeRenderer3DModel {
public:
    static constexpr float IDLE_COEF = 0.1f;
    static constexpr float IDLE_TIME = 0.1f;
    static constexpr float WALK_COEF = 0.2f;
    static constexpr float WALK_TIME = 0.2f;
    static constexpr float RESTART_COEF_MIN = 0.1f;
    static constexpr float RESTART_COEF_MAX = 0.3f;
    static constexpr float RESTART_TIME_MIN = 0.3f;
    static constexpr float RESTART_TIME_MAX = 0.7f;
    static constexpr float FLY_AWAY_HEIGHT = 0.5f;
    static constexpr float FLY_AWAY_DISTANCE = 2.0f;
    static constexpr float MOVE_DURATION = 0.5f;

    // A local move to a random point within `coef` of the slot over `time` s, out-sine; then again
    // with a coef drawn in [0.1, 0.3] and a time in [0.3, 0.7] (coef first).
    void StartRandomIdleFly(float coef, float time);
    // The same motion and restart, for walking.
    void StartRandomWalkFly(float coef, float time);
    // A local move of 2 along the direction from (swarm x, 0.5, swarm z) to the member, 0.5 s linear.
    void StartRandomWalkFlyAway();
    // Back to local zero, 0.5 s linear.
    void StartRandomWalkFlyCloser();
    // A world move of the height only, down to the swarm's height, 0.5 s linear.
    void StartDeath();

private:
    void StartRandomFly(float coef, float time, bool walk);
    glm::vec3 SwarmPosition() const;
};

} // namespace Cindral::Dungeon::Entities
