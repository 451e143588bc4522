#include "tasks/HitTaskFixture.h"

#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "data/BuffAggro.h"
#include "data/BuffDefensiveMatrix.h"
#include "entities/ColorConstant.h"
#include "entities/FlyingPlatform.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/NodeName.h"
#include "helpers/Search.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/mission/SoundLibrary.h"
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"
#include "timelines/StepFlyingPlatformShowPath.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"
#include "vfx/VFXAttackLine.h"
#include "vfx/VFXDefensiveLine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include <sstream>

namespace HitTaskTests {
namespace {

using Blackbox::Steps::StepVFXPlay;
using UnitTurn::Tasks::TaskINodeSkillableLumivellVision;
using Vision = TaskINodeSkillableLumivellVision;

// The hit battle seen through the data net: the registry's overlay effects and sounds, a camera
// rig, a hunting raggant far off, a risen warrior taunted by the drudge (a reach of 8), the
// warrior dead for good, a fallen risen that can rise again, the drudge's defensive links to the
// commander and to no one, and a flying platform.
class LumivellVisionTest : public HitTaskFixture {
protected:
    void SetUp() override
    {
        HitTaskFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        effects->lumivellTrigger = "Effects/VFX/lumivellTrigger";
        effects->attackLine = "Effects/VFX/attackLine";
        effects->defensiveLine = "Effects/VFX/defensiveLine";
        effects->tauntAreaLoop = "Effects/VFX/tauntAreaLoop";
        sounds = scene->CreateGameObject("SoundLibrary")->AddComponent<Brasswick::Sound::SoundLibrary>();
        auto* view = scene->CreateGameObject("Engine3D")->AddComponent<Brasswick::Rendering::Engine3D>();
        rig = app->Scenes().Instantiate("Camera/CameraRig")->GetComponent<Brasswick::Camera::CameraContainer>();
        ASSERT_TRUE(view && rig);
        rig->GetGameObject()->GetTransform().SetPosition({20.0f, 12.0f, 28.0f});
        view->containerCamera = rig;
        Battle::BattleManager::engine3D = view;

        raggant = units.Spawn<Entities::VexilRaggant>(*app, content.Named<Entities::VexilRaggantDataBase>("Vexil Raggant"),
                                                      "Raggant", grid->GetNode(26, 8), vexil);
        risen = SpawnRisen(true, "Risen");
        fallen = SpawnRisen(true, "Fallen");
        ASSERT_TRUE(raggant && risen && fallen);
        warrior->GetLife()->Set(TYPE::HEALTH, 0);
        fallen->GetLife()->Set(TYPE::HEALTH, 0);

        auto taunt = std::make_shared<Data::BuffAggro>();
        taunt->aggroRange = 8.0f;
        drudge->GetLife()->Set(TYPE::HEALTH, 1);
        ASSERT_EQ(drudge->GetLife()->Get(TYPE::HEALTH), 1);
        // The link names the commander by its identity.
        Brasswick::Engine::GameObject* guarded = commander->GetGameObject();
        auto* identity = guarded->GetComponent<Cindral::Saves::UniqueId>();
        if (!identity) identity = guarded->AddComponent<Cindral::Saves::UniqueId>();
        Cindral::Config::Search::Nodes.Remove(commander->Get());
        identity->OverrideGuid(Brasswick::Engine::Guid::New());
        Cindral::Config::Search::Nodes.Add(commander->Get());
        auto link = std::make_shared<Data::BuffDefensiveMatrix>();
        link->SetTarget(commander);
        drudge->GetBuffs().Add(link);
        drudge->GetBuffs().Add(std::make_shared<Data::BuffDefensiveMatrix>());
        drudge->GetBuffs().Add(taunt);

        platform = scene->CreateGameObject("Lift")->AddComponent<Entities::FlyingPlatform>();
        Cindral::Config::Search::FlyingPlatforms.Add(platform);
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        Battle::BattleManager::engine3D = nullptr;
        HitTaskFixture::TearDown();
    }

    // The overlay of the commander's turn, started and suspended as a controlled turn does.
    std::shared_ptr<Vision> Started()
    {
        auto vision = std::make_shared<Vision>(commander);
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(vision));
        Frames(2);
        BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::LUMIVELL);
        Frames(3);
        steps.clear();
        recorder.Clear();
        StandInCalls::Clear();
        return vision;
    }
    // Records the steps queued since the last call.
    std::vector<std::string> Queued()
    {
        steps.clear();
        recorder.Record();
        std::vector<std::string> labels;
        for (const auto& step : steps) labels.push_back(Label(*step));
        return labels;
    }
    std::string Label(const Blackbox::Steps::IStep& step) const
    {
        using Name = Cindral::Config::NodeName;
        std::ostringstream out;
        if (const auto* line = dynamic_cast<const StepVFXPlay<Effects::VFXAttackLine>*>(&step)) {
            out << "attack line to " << Near(line->GetVfx() ? line->GetVfx()->GetTarget() : glm::vec3(-1.0f));
        } else if (const auto* link = dynamic_cast<const StepVFXPlay<Effects::VFXDefensiveLine>*>(&step)) {
            out << "defensive line to " << Near(link->GetVfx() ? link->GetVfx()->GetTarget() : glm::vec3(-1.0f));
        } else if (const auto* play = dynamic_cast<const StepVFXPlay<Effects::VFX>*>(&step)) {
            const Effects::VFX* effect = play->GetVfx();
            const auto& transform = effect->GetGameObject()->GetTransform();
            if (effect->GetGameObject()->Name().rfind("tauntAreaLoop", 0) == 0) {
                out << "taunt loop x" << transform.LocalScale().x << " at " << Near(transform.Position());
            } else {
                out << "trigger at " << (glm::distance(transform.Position(), rig->GetGameObject()->GetTransform().Position()) < 0.01f
                                             ? "the camera"
                                             : "elsewhere");
            }
        } else if (const auto* start = dynamic_cast<const Blackbox::Steps::StepFmodEventInstanceStart*>(&step)) {
            out << "start " << start->GetInstance()->GetEventPath() << " fade " << start->GetFadeDuration();
        } else if (const auto* stop = dynamic_cast<const Blackbox::Steps::StepFmodEventInstanceStop*>(&step)) {
            out << "stop " << stop->GetInstance()->GetEventPath() << " fade " << stop->GetFadeDuration();
        } else if (const auto* health = dynamic_cast<const Timelines::StepHUDINodeDestroyableHealthShow*>(&step)) {
            out << "health " << Name::Of(health->GetUnit()) << " " << health->GetTime();
        } else if (const auto* text = dynamic_cast<const Timelines::StepHUDINodeTextInfoShow*>(&step)) {
            const bool standard = text->GetColor1() == Entities::ColorConstant::msgActionStandard;
            out << "name " << text->GetLine1() << (standard ? "" : " (other colour)") << " " << text->GetDuration();
        } else if (const auto* hide = dynamic_cast<const Timelines::StepHUDINodeDestroyableHealthHide*>(&step)) {
            out << "health hide " << Name::Of(hide->GetUnit());
        } else if (const auto* force = dynamic_cast<const Timelines::StepHUDINodeTextInfoForceHide*>(&step)) {
            out << "text hide " << force->GetNodeName();
        } else {
            out << Blackbox::BlackboxText::TypeName(typeid(step));
        }
        return out.str();
    }
    // The unit whose centre the point is, by name.
    std::string Near(const glm::vec3& point) const
    {
        for (Entities::INode* unit : std::vector<Entities::INode*>{drudge, commander, risen, raggant}) {
            if (glm::distance(unit->GetCenterPosition(), point) < 0.01f) return Cindral::Config::NodeName::Of(unit);
        }
        return "nowhere";
    }

    Brasswick::Sound::SoundLibrary* sounds = nullptr;
    Brasswick::Camera::CameraContainer* rig = nullptr;
    Entities::INodeDestroyable* raggant = nullptr;
    Entities::INodeDestroyable* risen = nullptr;
    Entities::INodeDestroyable* fallen = nullptr;
    Entities::FlyingPlatform* platform = nullptr;
};

// What is tested: what the data-net view shows, in order, and when.
// Actions: start the commander's overlay (its first activation) and suspend it; resume it with
// names; suspend it; resume it without names.
// Expected: nothing shown by the start; each resume queues the look, the trigger at the camera,
// the ambience and snapshot, the raggant's hunt, the health (and names) of all but the dead for
// good, the taunted risen's aim line to the drudge, the drudge's one link then its loop scaled
// 2, the platform's path; without names, the same but the names.
TEST_F(LumivellVisionTest, EachResumeShowsTheViewButTheStartShowsNothing)
{
    auto vision = std::make_shared<Vision>(commander);
    BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(vision));
    Frames(2);
    EXPECT_FALSE(vision->IsShown()) << "the start shows nothing";
    recorder.Record();
    EXPECT_TRUE(Kinds("StepLumivellActivate").empty());
    BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::LUMIVELL);
    Frames(3);
    recorder.Record();

    std::vector<std::string> shown{
        "StepLumivellActivate",
        "trigger at the camera",
        "start event:/Ambiance/M_Amb_EnterLumivell fade 2",
        "StepCallback",
        "StepNodeVexilRaggantShowTarget",
        "health Drudge -1", "name " + drudge->GetName() + " -1",
        "health Aldren -1", "name " + commander->GetName() + " -1",
        "health Raggant -1", "name " + raggant->GetName() + " -1",
        "health Risen -1", "name " + risen->GetName() + " -1",
        "health Fallen -1", "name " + fallen->GetName() + " -1",
        "attack line to Drudge",
        "defensive line to Aldren",
        "taunt loop x2 at Drudge",
        "StepFlyingPlatformShowPath",
    };
    vision->ResetDisplayValues();
    BlackboxManager::Activate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::LUMIVELL);
    EXPECT_TRUE(vision->IsShown());
    EXPECT_EQ(Queued(), shown);
    Frames(3);
    const auto path = std::find_if(steps.begin(), steps.end(), [](const auto& step) {
        return dynamic_cast<const Timelines::StepFlyingPlatformShowPath*>(step.get()) != nullptr;
    });
    ASSERT_NE(path, steps.end());
    const auto* showPath = dynamic_cast<const Timelines::StepFlyingPlatformShowPath*>(path->get());
    EXPECT_EQ(showPath->GetPlatform(), platform);
    EXPECT_TRUE(showPath->IsCompleted()) << "the lift's path is shown";
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->GetLumivellSnapshotHolds(), 1) << "the view holds the snapshot once it shows";

    BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::LUMIVELL);
    Frames(3);
    Queued();
    vision->SetDisplayName(false).SetGroundTiles(false);
    BlackboxManager::Activate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::LUMIVELL);
    std::vector<std::string> nameless;
    for (const auto& label : shown) {
        if (label.rfind("name ", 0) != 0) nameless.push_back(label);
    }
    EXPECT_EQ(Queued(), nameless) << "no names, and the ground-tile wish draws nothing";
}

// What is tested: what hiding the view queues and what it destroys at once.
// Actions: show the commander's overlay, then hide it before the shown steps could play.
// Expected: the look off, the ambience and snapshot stopped over 1 s, the hunt hidden, every
// active unit's text hidden and its health too but the commander's, the cell highlight, the
// platform's path; the aim line, the link and the loop are destroyed by the next frame, and the
// queued steps that would have shown them play nothing.
TEST_F(LumivellVisionTest, HidingTheViewKeepsTheTurnsOwnHealthAndDestroysTheLinesAtOnce)
{
    auto vision = Started();
    BlackboxManager::Activate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::LUMIVELL);
    ASSERT_EQ(vision->GetAggroLines().size(), 1u);
    ASSERT_EQ(vision->GetDefensiveLines().size(), 1u);
    ASSERT_EQ(vision->GetTauntLoops().size(), 1u);
    Queued();

    BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::LUMIVELL);
    const std::vector<std::string> hidden{
        "StepLumivellDeactivate",
        "stop event:/Ambiance/M_Amb_EnterLumivell fade 1",
        "StepCallback",
        "StepNodeVexilRaggantHideTarget",
        "text hide Drudge", "health hide Drudge",
        "text hide Warrior", "health hide Warrior",
        "text hide Aldren",
        "text hide Raggant", "health hide Raggant",
        "text hide Risen", "health hide Risen",
        "text hide Fallen", "health hide Fallen",
        "StepHUDGridHighlightedNodeInLumivellHide",
        "StepFlyingPlatformHidePath",
    };
    EXPECT_FALSE(vision->IsShown());
    EXPECT_EQ(Queued(), hidden);
    Frames(5);
    EXPECT_EQ(vision->GetAggroLines().front().Get(), nullptr);
    EXPECT_EQ(vision->GetDefensiveLines().front().Get(), nullptr);
    EXPECT_EQ(vision->GetTauntLoops().front().Get(), nullptr);
}

} // namespace
} // namespace HitTaskTests
