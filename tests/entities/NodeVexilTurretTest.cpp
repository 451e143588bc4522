#include "tasks/interactive/MapObjectSkillFixture.h"

#include "entities/Node.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/NodeVexilTurretCrossModel.h"
#include "entities/NodeVexilTurretModel.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/Search.h"
#include "platform/render/Material.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenEngine.h"
#include "platform/tweens/Tweens.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossDisable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossEnable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossInitialize.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretDisable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretEnable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretInitialize.h"

#include <gtest/gtest.h>

#include <limits>
#include <typeinfo>

namespace SkillTaskBaseTests {
namespace {

using Brasswick::Engine::AudioCall;
using Brasswick::Engine::GameObject;
using Entities::NodeVexilTurret;
using Entities::NodeVexilTurretCross;
using Search = Cindral::Config::Search;
namespace IT = Interactive::Tasks;

class NodeVexilTurretTest : public MapObjectSkillFixture {
protected:
    // Which of the registries hold the object: awakables, destroyables, skillables, saved
    // entities, interactive objects, data-net objects, then the buffables.
    template <class T>
    static std::vector<bool> Listed(T* node)
    {
        return {Search::INodeAwakables.Holds(node),     Search::INodeDestroyables.Holds(node),
                Search::INodeSkillables.Holds(node),    Search::INodeSaveables.Holds(node),
                Search::INodeInteractives.Holds(node),  Search::INodeLumivellables.Holds(node),
                Search::INodeBuffables.Holds(node)};
    }
};

// What is tested: both turrets' answers to the interactive, awakable and destroyable contracts,
// their phase tasks and their registries, from the shipped content.
TEST_F(NodeVexilTurretTest, BothTurretsAnswerTheirContracts)
{
    NodeVexilTurret* rotating = Turret(10, 3, false);
    NodeVexilTurretCross* cross = Cross(12, 3, "tr", false);
    ASSERT_TRUE(rotating && cross);
    struct Row {
        const char* kind;
        Entities::INodeInteractive* interactive;
        Entities::INodeAwakable* awakable;
        Entities::INodeDestroyable* destroyable;
        bool centred;
        const std::type_info& initialize;
        const std::type_info& enable;
        const std::type_info& disable;
        const std::type_info& execute;
    };
    const Row rows[] = {
        {"rotating", rotating, rotating, rotating, true, typeid(IT::TaskINodeInteractiveVexilTurretInitialize),
         typeid(IT::TaskINodeInteractiveVexilTurretEnable), typeid(IT::TaskINodeInteractiveVexilTurretDisable),
         typeid(IT::TaskINodeInteractiveVexilTurretExecute)},
        {"cross", cross, cross, cross, false, typeid(IT::TaskINodeInteractiveVexilTurretCrossInitialize),
         typeid(IT::TaskINodeInteractiveVexilTurretCrossEnable), typeid(IT::TaskINodeInteractiveVexilTurretCrossDisable),
         typeid(IT::TaskINodeInteractiveVexilTurretCrossExecute)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        Entities::INodeInteractive& interactive = *row.interactive;
        // Active while awake and not disabled.
        const struct {
            bool awake, disabled, active;
        } states[] = {{false, false, false}, {true, false, true}, {true, true, false}};
        for (const auto& s : states) {
            row.awakable->SetAwake(s.awake);
            interactive.SetDisable(s.disabled);
            EXPECT_EQ(interactive.IsActive(), s.active) << "awake " << s.awake << ", disabled " << s.disabled;
            EXPECT_EQ(interactive.GetDisable(), s.disabled);
        }
        EXPECT_EQ(row.awakable->GetAwakeLevel(), Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0);
        EXPECT_EQ(row.awakable->GetTaskActivate(), nullptr);
        EXPECT_EQ(row.awakable->GetTaskDeactivate(), nullptr);
        EXPECT_EQ(interactive.GetAutoExecuteEveryXTurn(), 1);
        EXPECT_TRUE(interactive.GetAutoExecuteAtTurns().empty());
        EXPECT_EQ(interactive.GetMaxExecution(), 2147483647);
        EXPECT_EQ(interactive.CenterOnNodeWhenExecuted(), row.centred);
        EXPECT_FALSE(interactive.CanBeTriggeredSimultaneously());
        EXPECT_TRUE(interactive.NeedEnableOnFirstExecution());
        EXPECT_TRUE(interactive.CanDisable());
        EXPECT_FALSE(interactive.AutoExecuteWhenEnterRoom());
        EXPECT_FALSE(interactive.AutoExecuteWhenAwakeGaugeIncreased());
        EXPECT_FALSE(interactive.GetCameraRotation().has_value());
        EXPECT_EQ(interactive.GetTaskLaunchPostAScan(), nullptr);
        interactive.SetNbFullTurnSinceAwake(2);
        EXPECT_EQ(interactive.GetNbFullTurnSinceAwake(), 2);
        interactive.IncreaseCurrentExecution();
        EXPECT_EQ(interactive.GetCurrentExecution(), 1);
        const auto canExecute = interactive.CanExecute();
        ASSERT_TRUE(canExecute);
        EXPECT_TRUE(canExecute(row.interactive));
        for (const auto& [task, type] : {std::pair{interactive.GetTaskInitialize(), &row.initialize},
                                         std::pair{interactive.GetTaskEnable(), &row.enable},
                                         std::pair{interactive.GetTaskDisable(), &row.disable},
                                         std::pair{interactive.GetTaskExecute(), &row.execute}}) {
            ASSERT_NE(task, nullptr);
            EXPECT_EQ(typeid(*task), *type);
        }
        EXPECT_NE(interactive.GetTaskExecute(), interactive.GetTaskExecute()) << "a fresh task on every call";
        EXPECT_TRUE(row.destroyable->IsDestroyable());
        EXPECT_NE(row.destroyable->GetActionKill(), nullptr);
        EXPECT_NE(row.destroyable->GetActionDisintegrate(), nullptr);
        EXPECT_EQ(row.destroyable->GetName(), row.centred ? "Vexil Turret" : "Vexil Turret Cross");
    }
    EXPECT_EQ(rotating->GetPlayer(), vexil) << "the template's side";
    EXPECT_EQ(rotating->GetNodePlayer(), Side(vexil));
    EXPECT_EQ(&rotating->GetSkills(), &rotating->GetNodeVexilTurretData()->skills);
    EXPECT_EQ(&cross->GetBuffs(), &cross->GetNodeVexilTurretCrossData()->buffs);
    EXPECT_EQ(rotating->GetDefaultSearchPoint()->Name(), "POINT_SEARCH_Eyes");
    EXPECT_EQ(rotating->GetNodeVexilTurretData()->life.GetAttributable(), rotating) << "its life is bound to it";

    // Six registries, not the buffables; a despawn leaves them all.
    const std::vector<bool> held{true, true, true, true, true, true, false};
    EXPECT_EQ(Listed(rotating), held);
    EXPECT_EQ(Listed(cross), held);
    rotating->Despawn();
    EXPECT_EQ(Listed(rotating), std::vector<bool>(7, false));
    EXPECT_EQ(Listed(cross), held);
}

// What is tested: a turret placed in a room without an entity.
// Expected: at its initialisation its model stays under the former parent as scenery, the
// turret goes and no registry holds it.
TEST_F(NodeVexilTurretTest, ATurretNeverSetUpLeavesItsModelAndGoes)
{
    GameObject* parent = scene->CreateGameObject("Room");
    GameObject* object = parent->CreateChild("Loose turret");
    object->AddComponent<Entities::Node>();
    object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
    auto* turret = object->AddComponent<NodeVexilTurret>();
    GameObject* model = object->CreateChild("Model");
    model->AddComponent<Entities::NodeVexilTurretModel>();
    app->Tick();
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    EXPECT_EQ(model->Parent(), parent);
    EXPECT_EQ(Listed(turret), std::vector<bool>(7, false));
    app->Tick();
    ASSERT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(parent->GetChild(0), model);
}

// What is tested: turret and generator definitions that cannot set a record up.
// Expected: a content error naming the definition, the record unset, so the object stays scenery.
TEST_F(NodeVexilTurretTest, ADefinitionWithoutLifeOrSkillsLeavesTheTurretAsScenery)
{
    const auto shipped = content.Named<Entities::VexilTurretDataBase>("VexilTurret_Default");
    ASSERT_NE(shipped, nullptr);
    auto lifeless = std::make_shared<Entities::VexilTurretDataBase>(*shipped);
    lifeless->name = "VexilTurret_Lifeless";
    lifeless->life.hpMax = 0;
    auto unarmed = std::make_shared<Entities::VexilTurretDataBase>(*shipped);
    unarmed->name = "VexilTurret_Unarmed";
    unarmed->SetSkills({});
    const struct {
        std::shared_ptr<Entities::VexilTurretDataBase> definition;
        std::vector<std::string> error;
    } rows[] = {{nullptr, {"VexilTurret", "no data asset"}},
                {lifeless, {"VexilTurret_Lifeless", "life"}},
                {unarmed, {"VexilTurret_Unarmed", "skills"}}};
    for (const auto& row : rows) {
        LogCapture errors;
        Entities::VexilTurret entity;
        entity.RefData(row.definition);
        Entities::NodeVexilTurretData record;
        record.Setup(&entity);
        EXPECT_FALSE(record.isSetuped) << row.error[0];
        EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, row.error), 1) << errors.Text();
    }
}

// What is tested: a restore of a turret's record.
// Expected: the saved state comes back with the turret and its name taken from the live record,
// its life bound to it again; a record of another class is refused naming the turret.
TEST_F(NodeVexilTurretTest, ARestoreTakesTheLiveLinksAndRebindsTheTurret)
{
    NodeVexilTurret* turret = Turret(10, 3);
    ASSERT_NE(turret, nullptr);
    auto live = turret->GetNodeVexilTurretData();
    auto saved = std::make_shared<Entities::NodeVexilTurretData>();
    saved->life = Entities::EntityLife(6, 0, 2);
    saved->life.hp = 2;
    saved->currentExecution = 3;
    saved->interactiveIsDisable = true;
    saved->isSetuped = true;
    saved->skills = live->skills;
    saved->name = "stale";

    LogCapture errors;
    turret->Inject(0, std::make_shared<Entities::NodeVexilPropsData>());
    EXPECT_EQ(turret->GetNodeVexilTurretData(), live);
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"Turret", "NodeVexilPropsData"}), 1) << errors.Text();

    turret->Inject(0, saved);
    ASSERT_EQ(turret->GetNodeVexilTurretData(), saved);
    EXPECT_EQ(saved->node, turret);
    EXPECT_EQ(saved->name, live->name);
    EXPECT_EQ(saved->entity, live->entity);
    EXPECT_EQ(saved->life.GetAttributable(), turret);
    EXPECT_EQ(saved->currentExecution, 3);
    EXPECT_FALSE(static_cast<Entities::INodeInteractive&>(*turret).IsActive()) << "still disabled";
    EXPECT_EQ(turret->GetLoadTask(), nullptr) << "no load task of its own";
}

// What is tested: the rotating turret's idle sweep.
// Expected: each sweep turns the pivot by an angle in [-120, 120] after a delay in [0.5, 1.5] s,
// at 45 degrees a second; its sound starts with the sweep, and at the end the stop sound plays,
// the sound fades out and the next sweep starts, without end until stopped.
TEST_F(NodeVexilTurretTest, TheSweepWandersWithinItsBoundsUntilStopped)
{
    NodeVexilTurret* turret = Turret(10, 3);
    ASSERT_NE(turret, nullptr);
    Entities::NodeVexilTurretModel* model = turret->GetModel();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->matMesh, nullptr);
    EXPECT_GT(model->baseMatIntensity, 0.0f) << "the authored glow";
    EXPECT_FLOAT_EQ(model->matMesh->GetFloat("_EmissionIntensity"), 0.0f) << "dark until enabled";
    GameObject* pivot = turret->GetPivot();
    ASSERT_NE(pivot, nullptr);

    model->Enable();
    std::vector<float> angles;
    float last = model->GetLastSweepAngle();
    angles.push_back(last);
    for (int frame = 0; frame < 30 * 40 && angles.size() < 4; ++frame) {
        app->Tick();
        if (model->GetLastSweepAngle() != last) {
            last = model->GetLastSweepAngle();
            angles.push_back(last);
        }
        EXPECT_GE(model->GetLastSweepDelay(), 0.5f);
        EXPECT_LE(model->GetLastSweepDelay(), 1.5f);
    }
    ASSERT_EQ(angles.size(), 4u) << "the sweep starts over by itself";
    for (float angle : angles) {
        EXPECT_GE(angle, -120.0f);
        EXPECT_LE(angle, 120.0f);
    }
    EXPECT_FLOAT_EQ(model->matMesh->GetFloat("_EmissionIntensity"), model->baseMatIntensity) << "lit over 0.3 s";
    EXPECT_GE(Count(AudioCall::Kind::Start, Entities::NodeVexilTurretModel::SFX_MOVE_START), 3);
    EXPECT_GE(Count(AudioCall::Kind::OneShotAttached, Entities::NodeVexilTurretModel::SFX_MOVE_STOP), 3);

    model->Disable();
    const glm::quat stopped = pivot->GetTransform().Rotation();
    for (int frame = 0; frame < 120; ++frame) app->Tick();
    EXPECT_EQ(pivot->GetTransform().Rotation(), stopped) << "no sweep once disabled";
    EXPECT_FLOAT_EQ(model->matMesh->GetFloat("_EmissionIntensity"), 0.0f) << "dark again over 1.5 s";
}

// What is tested: the cross turret's model and weapons.
// Expected: the weapons of the sides it has shown, the others hidden; every material fades to the
// glow of the last mesh of its list.
TEST_F(NodeVexilTurretTest, TheCrossTurretShowsItsSidesAndFadesToTheLastGlow)
{
    NodeVexilTurretCross* cross = Cross(12, 3, "tr");
    ASSERT_NE(cross, nullptr);
    Entities::NodeVexilTurretCrossModel* model = cross->GetModel();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->matMeshes.size(), 4u);
    model->RefreshWeapons(cross);
    EXPECT_TRUE(cross->GetWeapon(cross->weaponTop)->ActiveSelf());
    EXPECT_TRUE(cross->GetWeapon(cross->weaponRight)->ActiveSelf());
    EXPECT_FALSE(cross->GetWeapon(cross->weaponBottom)->ActiveSelf());
    EXPECT_FALSE(cross->GetWeapon(cross->weaponLeft)->ActiveSelf());
    model->Enable();
    for (int frame = 0; frame < 30; ++frame) app->Tick();
    for (const auto& material : model->matMeshes) {
        EXPECT_FLOAT_EQ(material->GetFloat("_EmissionIntensity"), model->baseMatIntensity);
    }
}

} // namespace
} // namespace SkillTaskBaseTests
