#pragma once

#include "blackbox/StepItem.h"
#include "entities/NodeConfig.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StateEndListener.h"
#include "timelines/StepSubjectMissing.h"

#include <string>

namespace Brasswick::Engine {
class Animator;
}
namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Fires an animation trigger on every model controller of the unit that has it (each switched
// on first, unless in ragdoll). Instant, it is done in its first frame; waiting, it is done on
// the frame after one of the unit's controllers leaves a state carrying the end hook, and
// gives up with a warning after 10 s. Done at once when no model has the trigger.
class StepINodeAnimateState : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::Node>> {
public:
    // The longest wait for a hooked state's end, in seconds of timeline time.
    static constexpr float GIVE_UP_TIME = 10.0f;

    StepINodeAnimateState(Entities::INode* node, Entities::NodeConfig::TRIGGER trigger, bool instant);
    ~StepINodeAnimateState() override;

    Entities::Node* GetNode() const { return item.Get(); }
    Entities::NodeConfig::TRIGGER GetTrigger() const { return trigger; }
    bool GetInstant() const { return instant; }
    std::string ToString() const override;
    // Dropped mid-wait from a destroyed timeline: off the notification.
    void Destroy() override { listener.Leave(); }

    // A controller left a hooked state.
    void OnEnd(Brasswick::Engine::Animator* animator);

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override;

private:
    Entities::NodeConfig::TRIGGER trigger;
    // The step's own flag: the base's would skip Update.
    bool instant;
    bool isComplete = false;
    std::string unitName;
    float waited = 0.0f;
    StateEndListener listener;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
