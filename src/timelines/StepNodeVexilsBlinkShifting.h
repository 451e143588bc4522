#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// The blink-shift dissolve of an enemy unit: tweens the blink-shift value of the enemy material
// parts (of every enemy kind) of its renderer toward the target (0 dissolved, 1 whole) over the
// duration; done at once, the tween runs on. With the sound flag it first plays the teleport pair attached to the unit:
// the "OUT" sounds when it takes shape (target 1 or more), the "IN" ones when it dissolves.
// A unit without such a part is left alone with one warning.
class StepNodeVexilsBlinkShifting : public Blackbox::Steps::Step {
public:
    StepNodeVexilsBlinkShifting(Entities::INode* node, float duration, float targetValue, bool sound);

    Entities::Node* GetNode() const { return node.Get(); }
    float GetDuration() const { return duration; }
    float GetTargetValue() const { return targetValue; }
    bool GetSound() const { return sound; }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    float duration;
    float targetValue;
    bool sound;
};

} // namespace Cindral::Dungeon::Timelines
