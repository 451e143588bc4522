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

// Holds every model controller of the unit still for some seconds of timeline time: speed 0
// from its start, and 1 at its end (not the speed each had before).
class StepINodeAnimatorPauseForSeconds
    : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    StepINodeAnimatorPauseForSeconds(Entities::INode* node, float duration);

    Entities::Node* GetNode() const { return item.Get(); }
    float GetSeconds() const { return duration; }
    std::string ToString() const override;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override;

private:
    void SetSpeeds(float speed);

    float duration;
    float timer = 0.0f;
    std::string unitName;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
