#pragma once

#include "timelines/StepHUDMark.h"

#include <vector>
#include <string>

namespace Cindral::Dungeon::Entities {
class Node;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Timelines {

// Shows the line-of-sight and distance marks of a unit being aimed at: the distance, whether it is in
// view and the skills that reach it; done at once.
class StepHUDINodeDestroyableFOVDistanceShow : public StepHUDMark {
public:
    StepHUDINodeDestroyableFOVDistanceShow(Entities::INodeDestroyable* node, float distance, bool inFov, std::vector<Data::ISkill*> skills);

    Entities::INodeDestroyable* GetNode() const { return node; }
    // Taken when queued: the unit may be gone by the time the step plays.
    const std::string& GetNodeName() const { return nodeName; }
    float GetDistance() const { return distance; }
    bool GetInFov() const { return inFov; }
    const std::vector<Data::ISkill*>& GetSkills() const { return skills; }

protected:
    void Start() override;

private:
    Entities::INodeDestroyable* node;
    Brasswick::Engine::ObjectRef<Entities::Node> held;
    std::string nodeName;
    float distance;
    bool inFov;
    std::vector<Data::ISkill*> skills;
};

} // namespace Cindral::Dungeon::Timelines
