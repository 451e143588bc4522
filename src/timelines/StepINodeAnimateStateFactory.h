#pragma once

#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"
#include "blackbox/IStepFactory.h"
#include "entities/NodeConfig.h"
#include "platform/scene/ObjectRef.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// The animation trigger step of a unit, chosen when it is appended: for a swarm, the swarm's
// step over all the members it has then; for any other unit, StepINodeAnimateState. It never
// plays itself: the timeline queues what GetStep builds.
class StepINodeAnimateStateFactory : public Blackbox::Steps::IStep, public Blackbox::Steps::IStepFactory {
public:
    StepINodeAnimateStateFactory(Entities::INode* node, Entities::NodeConfig::TRIGGER trigger, bool instant);

    std::shared_ptr<Blackbox::Steps::IStep> GetStep() override;

    std::string ToString() const override;
    void CreateBy(std::string value) override { creator = std::move(value); }
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    void CreateBy(const T& object)
    {
        CreateBy(Blackbox::BlackboxText::Describe(object));
    }
    const std::string& GetCreator() const override { return creator; }
    // Inert: a factory is replaced before it reaches a lane.
    bool IsCompleted() const override { return true; }
    bool Execute(float) override { return true; }
    void Destroy() override {}

    // The unit, or null once it is gone.
    Entities::INode* GetNode() const;
    Entities::NodeConfig::TRIGGER GetTrigger() const { return trigger; }
    bool GetInstant() const { return instant; }

private:
    std::string creator;
    Entities::INode* node;
    // Tells whether `node` still lives.
    Brasswick::Engine::ObjectRef<Entities::Node> handle;
    Entities::NodeConfig::TRIGGER trigger;
    bool instant;
};

} // namespace Cindral::Dungeon::Timelines
