#pragma once

#include "blackbox/Step.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Shows the field-of-view distance display of a unit: the distance, whether it is in view and the
// weapon skills that reach it; done at once. Here: it notes the unit, the distance and the number
// of skills ("StepHUDINodeDestroyableFOVDistanceShow Warrior 2.9 1").
class StepHUDINodeDestroyableFOVDistanceShow : public Blackbox::Steps::Step {
public:
    StepHUDINodeDestroyableFOVDistanceShow(Entities::INodeDestroyable* node, float distance, bool inFov,
                                           std::vector<Data::ISkill*> skills);

    Entities::INodeDestroyable* GetNode() const { return node; }
    float GetDistance() const { return distance; }
    bool GetInFov() const { return inFov; }
    const std::vector<Data::ISkill*>& GetSkills() const { return skills; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDestroyable* node;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string nodeName;
    float distance;
    bool inFov;
    std::vector<Data::ISkill*> skills;
};

} // namespace Cindral::Dungeon::Timelines
