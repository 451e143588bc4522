#include "../unitturn/SkillTaskBaseFixture.h"

#include "support/TimelineRecorder.h"

#include "blackbox/Action.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "blackbox/Task.h"
#include "blackbox/Timeline.h"
#include "entities/AreaTrigger.h"
#include "entities/AreaTriggerData.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "framework/Libraries/VFXLibrary.h"
#include "helpers/NodeName.h"
#include "hub/ObjectiveDestroyOthrin.h"
#include "hub/ObjectiveGoToPosition.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"
#include "hub/ObjectiveScanDestroyOthrin.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "timelines/StepHUDINodeTextInfoHide.h"
#include "timelines/StepHUDTextInfoAdd.h"
#include "timelines/StepHUDTextInfoRemove.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Cindral::Hub::ObjectiveBattle;
using Strings = std::vector<std::string>;
using Brasswick::Engine::GameObject;
namespace Timelines = Cindral::Dungeon::Timelines;
namespace Steps = Cindral::Dungeon::Blackbox::Steps;
using Highlight = Steps::StepVFXPlay<Cindral::Dungeon::Effects::VFX>;

// Adds the actions in order, as the tasks through which the player acts add the objective's
// marker actions when they are activated and deactivated.
class AddActions : public Cindral::Dungeon::Blackbox::Tasks::Task {
public:
    explicit AddActions(std::vector<std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action>> actions)
        : actions(std::move(actions))
    {
    }
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        for (const auto& action : actions) AddAction(action);
        co_return;
    }

private:
    std::vector<std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action>> actions;
};

// The test objective room over the grid battle: two targets to destroy (a pylon and a ward), a
// relic to scan (the urn), a gate on two cells and an exit on one.
class ObjectiveMarksTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        Brasswick::Engine::Scene* objectives =
            app->Scenes().LoadScene("TestObjectiveRoom", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(objectives, nullptr) << error;
        roomObject = objectives->GetRootGameObjects().front();
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*roomObject);
        layout = roomObject->GetComponentInChildren<Cindral::Dungeon::Exploration::RoomTemplate>(true);
        ASSERT_NE(layout, nullptr);
        destroy = Kind<Cindral::Hub::ObjectiveDestroyOthrin>();
        scan = Kind<Cindral::Hub::ObjectiveScanDestroyOthrin>();
        goTo = Kind<Cindral::Hub::ObjectiveGoToPosition>();
        allUnits = Kind<Cindral::Hub::ObjectiveGoToPositionAllUnits>();
        ASSERT_TRUE(destroy && scan && goTo && allUnits);
        pylon = Prop("Layout/Targets/Pylon/Body");
        ward = Prop("Layout/Targets/Ward/Body");
        urn = Prop("Layout/Relics/Urn/Body");
        ASSERT_TRUE(pylon && ward && urn);
        gate = Zone("Layout/Zones/Gate", {{10, 4}, {11, 4}});
        exit = Zone("Layout/Zones/Exit", {{20, 6}});
        ASSERT_TRUE(gate && exit);
        const auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        ASSERT_TRUE(effects && !effects->highlightDestroyObjective.empty());
    }

    template <class T>
    std::shared_ptr<T> Kind() const
    {
        for (const auto& objective : layout->data.objectives) {
            if (auto kind = std::dynamic_pointer_cast<T>(objective)) return kind;
        }
        return nullptr;
    }
    Cindral::Dungeon::Entities::NodeVexilProps* Prop(const char* path) const
    {
        GameObject* found = roomObject->FindChild(path);
        return found ? found->GetComponent<Cindral::Dungeon::Entities::NodeVexilProps>() : nullptr;
    }
    Cindral::Dungeon::Entities::AreaTrigger* Zone(const char* path, const std::vector<std::pair<int, int>>& cells)
    {
        GameObject* found = roomObject->FindChild(path);
        auto* zone = found ? found->GetComponent<Cindral::Dungeon::Entities::AreaTrigger>() : nullptr;
        if (!zone) return nullptr;
        std::vector<Grids::GridNode*> nodes;
        for (const auto& [x, z] : cells) nodes.push_back(grid->GetNode(x, z));
        zone->GetGridNodes() = nodes;
        return zone;
    }
    static std::string Name(Cindral::Dungeon::Entities::INode* node) { return Cindral::Config::NodeName::Of(node); }
    static void Kill(Cindral::Dungeon::Entities::INode* node)
    {
        auto* destroyable = dynamic_cast<Cindral::Dungeon::Entities::INodeDestroyable*>(node);
        ASSERT_NE(destroyable, nullptr);
        destroyable->GetLife()->Set(Cindral::Dungeon::Entities::EntityLife::TYPE::HEALTH, 0);
    }

    // Adds the actions and plays the timeline out; one line per step of the default lane.
    Strings Play(std::vector<std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action>> actions)
    {
        Strings lines;
        highlights.clear();
        TimelineRecorder recorder([&](const TimelineRecorder::Step& step, TimelineRecorder::LAYER layer) {
            if (layer == TimelineRecorder::LAYER::DEFAULT) lines.push_back(Describe(step));
        });
        EXPECT_TRUE(recorder.Run(*app, std::make_shared<AddActions>(std::move(actions)), 600));
        for (int frame = 0; frame < 600 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
        app->Tick();
        return lines;
    }
    std::string Describe(const TimelineRecorder::Step& step)
    {
        auto* raw = step.get();
        if (auto* s = dynamic_cast<Highlight*>(raw)) {
            highlights.emplace_back(s->GetVfx() ? s->GetVfx()->GetGameObject() : nullptr);
            return "highlight";
        }
        if (dynamic_cast<Steps::StepGameObjectDestroy*>(raw)) return "destroy";
        if (auto* s = dynamic_cast<Timelines::StepHUDINodeTextInfoHide*>(raw)) return "text hide " + s->GetNodeName();
        if (auto* s = dynamic_cast<Timelines::StepHUDTextInfoAdd*>(raw)) {
            const bool white = s->GetColor() && *s->GetColor() == Brasswick::Engine::Color{1, 1, 1, 1};
            return "label " + Key(s->GetId()) + " [" + s->GetLine1() + "] [" + s->GetLine2() + "]" + (white ? " white" : "");
        }
        if (auto* s = dynamic_cast<Timelines::StepHUDTextInfoRemove*>(raw)) return "remove " + Key(s->GetId());
        return "other";
    }
    // The test's name of a label key.
    std::string Key(const void* id) const
    {
        if (id == dynamic_cast<const void*>(urn)) return "urn";
        if (id == static_cast<const void*>(static_cast<Cindral::Dungeon::Entities::IAreaTrigger*>(gate))) return "gate";
        if (id == static_cast<const void*>(static_cast<Cindral::Dungeon::Entities::IAreaTrigger*>(exit))) return "exit";
        return "?";
    }
    static Cindral::Dungeon::Entities::Node* NodeOf(Cindral::Dungeon::Entities::INode* target) { return target->Get(); }

    GameObject* roomObject = nullptr;
    Cindral::Dungeon::Exploration::RoomTemplate* layout = nullptr;
    std::shared_ptr<Cindral::Hub::ObjectiveDestroyOthrin> destroy;
    std::shared_ptr<Cindral::Hub::ObjectiveScanDestroyOthrin> scan;
    std::shared_ptr<Cindral::Hub::ObjectiveGoToPosition> goTo;
    std::shared_ptr<Cindral::Hub::ObjectiveGoToPositionAllUnits> allUnits;
    Cindral::Dungeon::Entities::NodeVexilProps* pylon = nullptr;
    Cindral::Dungeon::Entities::NodeVexilProps* ward = nullptr;
    Cindral::Dungeon::Entities::NodeVexilProps* urn = nullptr;
    Cindral::Dungeon::Entities::AreaTrigger* gate = nullptr;
    Cindral::Dungeon::Entities::AreaTrigger* exit = nullptr;
    // The effect objects of the highlight steps of the last play, in order, held while alive.
    std::vector<Brasswick::Engine::ObjectRef<GameObject>> highlights;
};

// What is tested: the highlights of a destroy objective across a switch of units.
// Actions: the active action; the deactive then the active again (the next unit's control).
// Expected: one highlight per target at its centre scaled by its footprint, held by the target;
//   the switch hides each target's text, destroys the old highlights and makes new ones, which
//   the targets then hold.
TEST_F(ObjectiveMarksTest, DestroyTargetsAreHighlightedAndTheSwitchRecreatesThem)
{
    NodeOf(ward)->size = 2;
    EXPECT_EQ(Play({destroy->GetActiveAction()}), (Strings{"highlight", "highlight"}));
    ASSERT_EQ(highlights.size(), 2u);
    const std::vector<Brasswick::Engine::ObjectRef<GameObject>> first = highlights;
    const std::pair<Cindral::Dungeon::Entities::NodeVexilProps*, float> targets[] = {{pylon, 1.0f}, {ward, 2.0f}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& [target, scale] = targets[i];
        SCOPED_TRACE(Name(target));
        ASSERT_NE(first[i].Get(), nullptr);
        EXPECT_EQ(NodeOf(target)->vfxDestroyObjective.Get(), first[i].Get());
        EXPECT_TRUE(first[i]->ActiveSelf()) << "played";
        EXPECT_EQ(first[i]->GetTransform().Position(), target->GetCenterPosition());
        EXPECT_EQ(first[i]->GetTransform().LocalScale(), glm::vec3(scale));
    }

    EXPECT_EQ(Play({destroy->GetDeactiveAction(), destroy->GetActiveAction()}),
              (Strings{"text hide " + Name(pylon), "destroy", "text hide " + Name(ward), "destroy", "highlight", "highlight"}));
    for (const auto& handle : first) EXPECT_EQ(handle.Get(), nullptr) << "the old highlight is gone";
    ASSERT_EQ(highlights.size(), 2u);
    EXPECT_NE(highlights[0].Get(), nullptr);
    EXPECT_EQ(NodeOf(pylon)->vfxDestroyObjective.Get(), highlights[0].Get());
    EXPECT_EQ(NodeOf(ward)->vfxDestroyObjective.Get(), highlights[1].Get());
}

// What is tested: the marks of a target that falls (or is scanned, or reached) while they are
// up, and a deactive action with nothing put up.
// Actions: per row, the active action, the row's change, the deactive action.
// Expected: every mark the active action put up is taken down, the fallen target's included;
//   the targets let go of their highlight. Without an active action first, only the text of
//   each standing target is hidden.
TEST_F(ObjectiveMarksTest, TheDeactiveActionTakesDownExactlyWhatWasPutUp)
{
    struct Row {
        const char* name;
        std::shared_ptr<ObjectiveBattle> objective;
        std::function<void()> between;
        Strings up;
        Strings down;
        // A second deactive action: only the text of a target still standing.
        Strings again;
    };
    const std::string scanLabel = "Scan or destroy the relics (1 left)";
    const Row rows[] = {
        {"a target killed", destroy, [&] { Kill(ward); }, {"highlight", "highlight"},
         {"text hide " + Name(pylon), "destroy", "text hide " + Name(ward), "destroy"}, {"text hide " + Name(pylon)}},
        {"the relic scanned", scan, [&] { urn->GetNodeVexilPropsData()->isScanned = true; }, {"label urn [] [" + scanLabel + "] white"},
         {"remove urn"}, {}},
        {"the gate reached", goTo, [&] { gate->SetIsTriggered(true); }, {"label gate [Reach this zone] [] white"},
         {"remove gate"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Play({row.objective->GetActiveAction()}), row.up);
        const std::vector<Brasswick::Engine::ObjectRef<GameObject>> made = highlights;
        row.between();
        EXPECT_EQ(Play({row.objective->GetDeactiveAction()}), row.down);
        for (const auto& effect : made) EXPECT_EQ(effect.Get(), nullptr) << "destroyed";
        EXPECT_EQ(Play({row.objective->GetDeactiveAction()}), row.again) << "nothing left to take down";
    }
    EXPECT_FALSE(NodeOf(ward)->vfxDestroyObjective) << "cleared once destroyed";
    EXPECT_FALSE(NodeOf(pylon)->vfxDestroyObjective);
}

// What is tested: the zones' labels of both go-to kinds.
// Actions: the active actions of go-to (the gate untouched, then reached) and all-units (with and
//   without its area name), each followed by its deactive action.
// Expected: go-to labels each untriggered zone at the centre of its cells and nothing once all
//   are reached; all-units labels every zone, reached or not, with its area name translated, or
//   the zone label without one.
TEST_F(ObjectiveMarksTest, ZonesAreLabelledAtTheCentreOfTheirCells)
{
    std::vector<glm::vec3> at;
    const auto labels = [&](std::shared_ptr<ObjectiveBattle> objective) {
        at.clear();
        Strings lines;
        TimelineRecorder recorder([&](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            if (auto* s = dynamic_cast<Timelines::StepHUDTextInfoAdd*>(step.get())) at.push_back(s->GetTargetToFollow());
            lines.push_back(Describe(step));
        });
        EXPECT_TRUE(recorder.Run(*app, std::make_shared<AddActions>(std::vector{objective->GetActiveAction(), objective->GetDeactiveAction()}), 600));
        return lines;
    };
    const glm::vec3 gateCentre = (grid->GetNode(10, 4)->Position() + grid->GetNode(11, 4)->Position()) * 0.5f;
    EXPECT_EQ(labels(goTo), (Strings{"label gate [Reach this zone] [] white", "remove gate"}));
    EXPECT_EQ(at, std::vector<glm::vec3>{gateCentre});

    gate->SetIsTriggered(true);
    EXPECT_EQ(labels(goTo), Strings{}) << "every zone reached";

    EXPECT_EQ(labels(allUnits), (Strings{"label exit [Exit] [] white", "label gate [Exit] [] white", "remove exit", "remove gate"}));
    EXPECT_EQ(at, (std::vector<glm::vec3>{grid->GetNode(20, 6)->Position(), gateCentre}));
    allUnits->objectiveAreaName.clear();
    EXPECT_EQ(labels(allUnits), (Strings{"label exit [Reach this zone] [] white", "label gate [Reach this zone] [] white",
                                         "remove exit", "remove gate"}));
}

} // namespace
} // namespace SkillTaskBaseTests
