#pragma once

// The battle of the skill-task tests (the "TestBattleGrid" room, its wall on cells (19, 2) to
// (19, 7), the blackbox manager, the player's and the enemy's sides), with the effect library's
// death templates set, and bodies made for the death actions: a scene object with a Node and
// the kind's component, placed on a cell, whose death is counted where the kind can die.

#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/OneActionTask.h"
#include "support/TimelineRecorder.h"

#include "blackbox/Action.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "blackbox/TimelineConfig.h"
#include "entities/Node.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/GridNode.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace DeathTests {

using namespace SkillTaskBaseTests;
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

// One step as a test reads it: its class and the arguments that matter, its lane.
struct SeenStep {
    std::string text;
    LAYER layer;
    std::shared_ptr<Blackbox::Steps::IStep> step;
};

class DeathFixture : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        ASSERT_NE(effects, nullptr);
        effects->blinkShifting = "Effects/VFX/blinkShifting";
        effects->vexilPropDestroyed = "Effects/VFX/vexilPropDestroyed";
    }
    void TearDown() override
    {
        if (auto* effects = Brasswick::Libraries::VFXLibrary::Instance()) {
            effects->blinkShifting.clear();
            effects->vexilPropDestroyed.clear();
        }
        SkillTaskBaseFixture::TearDown();
    }

    // A body of the kind K named `name` on the cell (x, z): an object with a prepared Node and a K.
    template <class K>
    K* Body(const std::string& name, int x, int z)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        auto* node = object->AddComponent<Entities::Node>();
        K* kind = object->AddComponent<K>();
        node->Prepare();
        node->Initialize();
        ContentUnits::Place(*kind, grid->GetNode(x, z));
        return kind;
    }

    // Blocks the cell without asking the scene, as a standing body does.
    void Block(int x, int z)
    {
        grid->GetNode(x, z)->SetWalkable(false, false);
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    }
    bool Walkable(int x, int z) const { return grid->GetNode(x, z)->Walkable(); }

    // Adds the action on the lane from a task, as the kill and despawn tasks do, and plays the
    // frames; the steps it queued, in lane order, and the action the task ran (for a factory
    // its product).
    std::vector<SeenStep> Play(std::shared_ptr<Blackbox::Actions::Action> action, LAYER layer,
                               std::shared_ptr<Blackbox::Actions::Action>* ran = nullptr)
    {
        std::vector<SeenStep> steps;
        bool collect = false;
        TimelineRecorder recorder([&](const TimelineRecorder::Step& step, LAYER lane) {
            if (collect) steps.push_back({Describe(*step), lane, step});
        });
        // What earlier actions left queued is not this one's.
        recorder.Record();
        collect = true;
        auto task = std::make_shared<RanTask>(std::move(action));
        task->SetStepLayer(layer);
        EXPECT_TRUE(recorder.Run(*app, task, 30));
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        if (ran) *ran = task->ran;
        return steps;
    }
    static std::vector<std::string> Texts(const std::vector<SeenStep>& steps)
    {
        std::vector<std::string> texts;
        for (const SeenStep& step : steps) texts.push_back(step.text);
        return texts;
    }

    // "<class>" with what decides the step where it tells: the awaited event, the trigger and
    // whether it holds the lane, a fade (and whether there is a sound to stop).
    static std::string Describe(const Blackbox::Steps::IStep& step)
    {
        namespace Steps = Blackbox::Steps;
        std::string text = Blackbox::BlackboxText::TypeName(typeid(step));
        if (const auto* wait = dynamic_cast<const Steps::StepWaitForNodeEvent*>(&step)) {
            const std::string full = wait->ToString();
            text += full.substr(full.rfind(' '));
        } else if (const auto* animate = dynamic_cast<const Timelines::StepINodeAnimateState*>(&step)) {
            text += " " + Entities::NodeConfig::ToString(animate->GetTrigger()) + (animate->IsInstant() ? " instant" : " held");
        } else if (const auto* stop = dynamic_cast<const Steps::StepFmodEventInstanceStop*>(&step)) {
            text += " " + Number(stop->GetFadeDuration()) + (stop->GetInstance() ? "" : " (no sound)");
        }
        return text;
    }
    static std::string Number(float value)
    {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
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
