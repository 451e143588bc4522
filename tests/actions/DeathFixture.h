#pragma once

// The battle of the action tests ("TestBattleActions": its wall on cells (19, 2) to (19, 7), the
// libraries, the task manager, the player's and the enemy's sides), with bodies made for the
// death actions: a scene object with a prepared Node and the kind's component, placed on a cell,
// whose death is counted where the kind can die. Steps are read with the lane reader, with the
// arguments of the death steps.

#include "support/BattleActionFixture.h"
#include "support/UnitNodeHud.h"

#include "blackbox/StepFmodEventInstanceStop.h"
#include "blackbox/StepGameObjectHide.h"
#include "entities/Node.h"
#include "grid/GridNode.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepINodeAnimateState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DeathTests {

using namespace BattleActionTests;
using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;

// A kind that counts the deaths it is told of.
template <class KIND>
class Dying : public KIND {
public:
    void Die() override
    {
        ++dies;
        KIND::Die();
    }
    int dies = 0;
};

class DeathFixture : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        if (HasFatalFailure()) return;
        lanes.Describe<Timelines::StepINodeAnimateState>([](const Timelines::StepINodeAnimateState& step) {
            const Entities::Node* node = step.GetNode();
            return (node ? node->GetGameObject()->Name() : std::string("none")) + " " +
                   Entities::NodeConfig::ToString(step.GetTrigger()) + (step.GetInstant() ? " instant" : " held");
        });
        lanes.Describe<Blackbox::Steps::StepGameObjectHide>([](const Blackbox::Steps::StepGameObjectHide& step) {
            const Brasswick::Engine::GameObject* object = step.GetItem().Get();
            return object ? object->Name() : std::string("none");
        });
        lanes.Describe<Blackbox::Steps::StepFmodEventInstanceStop>([](const Blackbox::Steps::StepFmodEventInstanceStop& step) {
            return LaneReader::Number(step.GetFadeDuration()) + (step.GetInstance() ? "" : " (no sound)");
        });
    }

    // A body of the kind K named `name` on the cell (x, z): an object with a prepared Node, a K
    // and, unless bodiesCarryHud is off, a unit's node HUD.
    template <class K>
    K* Body(const std::string& name, int x, int z)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        auto* node = object->AddComponent<Entities::Node>();
        K* kind = object->AddComponent<K>();
        node->Prepare();
        node->Initialize();
        if (bodiesCarryHud) UnitNodeHud::Give(*object);
        ContentUnits::Place(*kind, grid->GetNode(x, z));
        return kind;
    }

    // Whether Body gives the body a node HUD (its marks and text panel, children of the body).
    bool bodiesCarryHud = true;

    // Blocks the cell without asking the scene, as a standing body does.
    void Block(int x, int z)
    {
        grid->GetNode(x, z)->SetWalkable(false, false);
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    }
    bool Walkable(int x, int z) const { return grid->GetNode(x, z)->Walkable(); }

    // Adds the action on the lane from a task run by the task manager, as the kill and despawn
    // tasks do, and plays the frames; the steps it queued (on any lane), and the action the task
    // ran (for a factory its product).
    std::vector<LaneReader::Entry> Play(std::shared_ptr<Blackbox::Actions::Action> action, LAYER layer,
                                        std::shared_ptr<Blackbox::Actions::Action>* ran = nullptr)
    {
        // What earlier actions left queued is not this one's.
        lanes.Record();
        const std::size_t earlier = lanes.All().size();
        auto task = std::make_shared<RanTask>(std::move(action));
        task->SetStepLayer(layer);
        EXPECT_TRUE(lanes.Run(*app, task, 30));
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        if (ran) *ran = task->ran;
        return std::vector<LaneReader::Entry>(lanes.All().begin() + static_cast<std::ptrdiff_t>(earlier), lanes.All().end());
    }
    static std::vector<std::string> Texts(const std::vector<LaneReader::Entry>& steps)
    {
        std::vector<std::string> texts;
        for (const LaneReader::Entry& step : steps) texts.push_back(step.Text());
        return texts;
    }

private:
    // Adds one action and keeps what it ran.
    class RanTask : public OneActionTask {
    public:
        explicit RanTask(std::shared_ptr<Blackbox::Actions::Action> action) : OneActionTask(nullptr), action(std::move(action)) {}
        Brasswick::Engine::Routine Execute() override
        {
            ran = AddAction(action);
            co_return;
        }
        std::shared_ptr<Blackbox::Actions::Action> action;
        std::shared_ptr<Blackbox::Actions::Action> ran;
    };
};

} // namespace DeathTests
