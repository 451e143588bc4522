#pragma once

#include "blackbox/Step.h"
#include "entities/NodeConfig.h"
#include "platform/scene/ObjectRef.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class Animator;
}
namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Fires an animation trigger on every model animator of the unit that has it. Instant, it is
// done at once; otherwise it is done when one of those animators ends the state the trigger
// led to (it leaves it, enters it again, or plays it to its end), at once when no animator has
// the trigger, and also when such an animator is gone or disabled, which would never report.
class StepINodeAnimateState : public Blackbox::Steps::Step {
public:
    StepINodeAnimateState(Entities::INode* node, Entities::NodeConfig::TRIGGER trigger, bool instant);

    Entities::Node* GetNode() const { return node.Get(); }
    Entities::NodeConfig::TRIGGER GetTrigger() const { return trigger; }
    bool IsInstant() const { return instant; }
    std::string ToString() const override;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    // One animator the trigger was fired on: the state it was in then, and once the trigger
    // took it elsewhere, the state it entered.
    struct Watched {
        Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> animator;
        std::string from;
        float lastTime = 0.0f;
        bool entered = false;
    };
    static bool StateEnded(Watched& watched);

    Brasswick::Engine::ObjectRef<Entities::Node> node;
    Entities::NodeConfig::TRIGGER trigger;
    std::vector<Watched> watched;
};

} // namespace Cindral::Dungeon::Timelines
