#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Starts the teleport dissolve of a player unit's material controller (on its renderer or
// below); nothing without renderer or controller. Done in its first frame, the dissolve runs on.
class StepNodeTeleport : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    explicit StepNodeTeleport(Entities::INodePlayable* item);

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
