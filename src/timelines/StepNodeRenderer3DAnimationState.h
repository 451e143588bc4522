#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StateEndListener.h"
#include "timelines/StepSubjectMissing.h"

#include <string>

namespace Brasswick::Engine {
class Animator;
}
namespace Brasswick::Rendering {
class NodeRenderer3D;
}

namespace Cindral::Dungeon::Timelines {

// StepINodeAnimateState on a bare renderer: any trigger text, fired on every model controller
// of the renderer that has it, none switched on first. Waiting, it is done on the frame after
// one of them leaves a hooked state, and gives up with a warning after 10 s.
class StepNodeRenderer3DAnimationState
    : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3D>> {
public:
    static constexpr float GIVE_UP_TIME = 10.0f;

    StepNodeRenderer3DAnimationState(Brasswick::Rendering::NodeRenderer3D* node, std::string triggerName, bool instant);
    ~StepNodeRenderer3DAnimationState() override;

    const std::string& GetTriggerName() const { return triggerName; }
    bool GetInstant() const { return instant; }
    std::string ToString() const override;
    void Destroy() override { listener.Leave(); }

    void OnEnd(Brasswick::Engine::Animator* animator);

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override;

private:
    std::string triggerName;
    bool instant;
    bool isComplete = false;
    std::string rendererName;
    float waited = 0.0f;
    StateEndListener listener;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
