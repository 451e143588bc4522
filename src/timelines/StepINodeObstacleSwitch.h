#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// What the obstacle steps share: when the step starts, every collision part of the unit's
// renderer whose object lies on one of the four obstacle layers is switched on or off; parts on
// other layers and the collision shapes themselves stay as they are. Done at once. A unit gone
// or without a renderer: one error, done the frame after.
class StepINodeObstacleSwitch : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    const std::string& GetUnitName() const { return unitName; }
    bool IsEnable() const { return enable; }

protected:
    StepINodeObstacleSwitch(Entities::INode* node, bool enable);

    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::string unitName;
    bool enable;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
