#pragma once

#include "entities/NodeConfig.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class Node;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// Follows one target of a sweep: while the weapon's heading (the pivot's forward) comes within
// the window of one of the target's hit points it raises the target's Attack_Hit, once, and
// when it leaves again Attack_Hit_End, once. A target the heading never touched is released
// by ManualTrigger; one still under the heading at the end by End. A target whose node is gone
// is skipped.
class ConeAreaTargetSweepData {
public:
    ConeAreaTargetSweepData(Brasswick::Engine::GameObject* pivot, int index, std::shared_ptr<Grids::TargetDestroyableInfo> info,
                            float angleDiff);

    // One frame of the sweep: the heading against each hit point in turn.
    void Update();
    // Both events raised when the heading never touched the target.
    void ManualTrigger();
    // Attack_Hit_End once the first touch ends.
    void EndAnimation();
    void End();

    Brasswick::Engine::GameObject* GetPivot() const { return pivot.Get(); }
    int GetIndex() const { return index; }
    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetTargetDestroyableInfo() const { return targetDestroyableInfo; }
    float GetAngleDiff() const { return angleDiff; }
    bool IsTriggered() const { return isTriggered; }
    int GetNbTrigger() const { return nbTrigger; }

private:
    void Raise(Entities::NodeConfig::EVENT event);

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> pivot;
    int index = 0;
    std::shared_ptr<Grids::TargetDestroyableInfo> targetDestroyableInfo;
    float angleDiff = 0.0f;
    bool isTriggered = false;
    int nbTrigger = 0;
    // The target's node, watched: a unit gone mid-sweep is skipped.
    Brasswick::Engine::ObjectRef<Entities::Node> node;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
