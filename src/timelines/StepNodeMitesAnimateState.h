#pragma once

#include "blackbox/StepItem.h"
#include "entities/NodeConfig.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StateEndListener.h"
#include "timelines/StepSubjectMissing.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class Animator;
class GameObject;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Timelines {

// Fires an animation trigger on the swarm's member models: the one given, else every member
// the swarm had when the step was made (later members are left alone). Each member's first
// controller is triggered as it is, unchecked and not switched on. Waiting, it is done on the
// frame after the first controller of any member the swarm has then leaves a hooked state,
// at once with no member at all, and gives up with a warning after 10 s.
class StepNodeMitesAnimateState : public Blackbox::Steps::StepItem<Brasswick::Engine::ObjectRef<Entities::NodeMites>> {
public:
    static constexpr float GIVE_UP_TIME = 10.0f;

    StepNodeMitesAnimateState(Entities::NodeMites* mites, Entities::NodeConfig::TRIGGER trigger, bool instant,
                              Brasswick::Engine::GameObject* miteModel);
    ~StepNodeMitesAnimateState() override;

    Entities::NodeMites* GetMites() const { return item.Get(); }
    Entities::NodeConfig::TRIGGER GetTrigger() const { return trigger; }
    bool GetInstant() const { return instant; }
    // The members it triggers; an entry reads null once its object is gone.
    const std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>& GetMiteModels() const
    {
        return miteModels;
    }
    // The member given, as named when the step was made; "(all)" for the whole swarm.
    const std::string& GetMemberName() const { return memberName; }
    std::string ToString() const override;
    void Destroy() override { listener.Leave(); }

    void OnEnd(Brasswick::Engine::Animator* animator);

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override;

private:
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> miteModels;
    Entities::NodeConfig::TRIGGER trigger;
    bool instant;
    bool isComplete = false;
    std::string unitName;
    std::string memberName;
    float waited = 0.0f;
    StateEndListener listener;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
