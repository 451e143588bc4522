#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "actions/ActionNodeAshbaradPillarDisintegrate.h"
#include "actions/ActionNodeAshbaradPillarKilled.h"
#include "blackbox/ITaskLoadData.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "entities/AshbaradPillar.h"
#include "entities/AshbaradPillarDataBase.h"
#include "entities/AshbaradPillarDataMb.h"
#include "entities/INodeInteractive.h"
#include "entities/Node.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeAshbaradPillarData.h"
#include "entities/NodeAshbaradPillarModel.h"
#include "entities/NodeGeneratorData.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordAshbaradDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/SaveTypes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/RunRoutine.h"
#include "support/TestInteractive.h"
#include "tasks/enemy/TaskSkillLordAshbaradPillarDestroy.h"
#include "timelines/StepNodeAshbaradPillarDestroy.h"
#include "timelines/StepNodeAshbaradPillarDisable.h"
#include "timelines/StepNodeAshbaradPillarEnable.h"
#include "vfx/VFX.h"
#include "vfx/VFXAshbaradPillarLightningContainer.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Brasswick::Engine::GameObject;
using Entities::NodeAshbaradPillar;
using Entities::NodeAshbaradPillarData;
using Entities::NodeAshbaradPillarModel;
using Entities::NodeVexilLordAshbarad;
using Search = Cindral::Config::Search;

// Frames of 1/30 s: a little more than each fade.
constexpr int kEnableFrames = 12;
constexpr int kDisableFrames = 50;

// The fourth lord's pillars in the battle room of the grid tests, spawned from the shipped
// definition and template, with the shipped effect library.
class AshbaradPillarTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        for (int frame = 0; frame < 300 && !Brasswick::Libraries::VFXLibrary::Instance(); ++frame) app->Tick();
        ASSERT_NE(Brasswick::Libraries::VFXLibrary::Instance(), nullptr);
        // The configuration's start-up turns the log off, as the shipped game does.
        Brasswick::Engine::Log::SetEnabled(true);
    }

    NodeAshbaradPillar* Pillar(const std::string& name, int x, int z)
    {
        auto entity = std::make_shared<Entities::AshbaradPillar>();
        entity->RefData(content.Named<Entities::AshbaradPillarDataBase>("AshbaradPillar_Default"));
        auto routine = static_cast<Entities::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        units.Keep(entity);
        NodeAshbaradPillar* pillar = entity->GetNodeComponent();
        if (!pillar) {
            ADD_FAILURE() << name << ": the spawn made no pillar";
            return nullptr;
        }
        GameObject* object = pillar->GetGameObject();
        object->SetName(name);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        ContentUnits::Place(*pillar, grid->GetNode(x, z));
        object->SetActive(true);
        app->Tick();
        return pillar;
    }

    NodeVexilLordAshbarad* Lord()
    {
        auto* lord = units.Spawn<Entities::VexilLordAshbarad>(
            *app, content.Named<Entities::VexilLordAshbaradDataBase>("VexilLordAshbarad_Default"), "Ashbarad",
            grid->GetNode(9, 6), vexil);
        if (lord) lord->SetActive(true);
        return lord;
    }

    static std::shared_ptr<Entities::NodeVexilLordAshbaradData> LordRecord(NodeVexilLordAshbarad* lord)
    {
        return std::dynamic_pointer_cast<Entities::NodeVexilLordAshbaradData>(lord->Data());
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) app->Tick();
    }

    // Whether the effect's particles emit.
    static bool Emitting(Effects::VFX& effect)
    {
        for (const auto& system : effect.Particles()) {
            if (system.Get() && system->IsEmitting()) return true;
        }
        return false;
    }
    static float Light(NodeAshbaradPillarModel& model) { return model.lightGenerator->intensity; }
    static float Emission(NodeAshbaradPillarModel& model)
    {
        return model.matGenerator->GetFloat(NodeAshbaradPillarModel::EMISSION_INTENSITY);
    }
};

// What: the pillar's model over its switches, from the shipped template.
// Actions: a fresh pillar; Enable; Disable; Enable again; Disable cut short by Destroy.
// End state: dark and idle inactive at first; lit to the authored values in 0.3 s with the idle
// playing; dark in 1.5 s with the same idle object kept; the explosion plays; each call cuts the
// fade before it.
TEST_F(AshbaradPillarTest, TheModelStartsDarkLightsUpGoesDarkAndBreaks)
{
    NodeAshbaradPillar* pillar = Pillar("Pillar", 3, 3);
    ASSERT_NE(pillar, nullptr);
    NodeAshbaradPillarModel* model = pillar->GetModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->lightGenerator.Get() && model->matGenerator && model->vfxIdle.Get() && model->vfxExplosion.Get());
    EXPECT_GT(model->baseLightIntensity, 0.0f) << "the authored light";
    EXPECT_GT(model->baseMatIntensity, 0.0f) << "the authored glow";
    EXPECT_FLOAT_EQ(Light(*model), 0.0f);
    EXPECT_FLOAT_EQ(Emission(*model), 0.0f);
    EXPECT_FALSE(model->vfxIdle->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(model->vfxExplosion->GetGameObject()->ActiveSelf());
    EXPECT_EQ(model->vfxExplosion->GetGameObject()->Parent(), model->vfxExplosionContainer.Get());

    Effects::VFX* idle = model->vfxIdle.Get();
    model->Enable();
    EXPECT_TRUE(idle->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(idle->IsPlaying());
    EXPECT_TRUE(Emitting(*idle));
    Frames(kEnableFrames);
    EXPECT_FLOAT_EQ(Light(*model), model->baseLightIntensity);
    EXPECT_FLOAT_EQ(Emission(*model), model->baseMatIntensity);

    model->Disable();
    Frames(kEnableFrames);
    EXPECT_GT(Light(*model), 0.0f) << "still fading after 0.4 s";
    Frames(kDisableFrames - kEnableFrames);
    EXPECT_FLOAT_EQ(Light(*model), 0.0f);
    EXPECT_FLOAT_EQ(Emission(*model), 0.0f);
    ASSERT_EQ(model->vfxIdle.Get(), idle) << "stopped, not destroyed";
    EXPECT_FALSE(Emitting(*idle));

    model->Enable();
    EXPECT_EQ(model->vfxIdle.Get(), idle) << "the same idle object lights again";
    EXPECT_TRUE(Emitting(*idle));
    model->Destroy();
    Frames(kDisableFrames);
    EXPECT_FLOAT_EQ(Light(*model), 0.0f) << "the enable's fade was cut";
    EXPECT_FLOAT_EQ(Emission(*model), 0.0f);
    EXPECT_TRUE(model->vfxExplosion->GetGameObject()->ActiveSelf());
    EXPECT_EQ(model->vfxExplosion->PlayCount(), 1);
}

// What: the three model steps call the model when they start; a pillar gone by then is nothing.
TEST_F(AshbaradPillarTest, TheModelStepsSwitchTheModelWhenTheyStart)
{
    NodeAshbaradPillar* pillar = Pillar("Pillar", 3, 3);
    ASSERT_NE(pillar, nullptr);
    NodeAshbaradPillarModel* model = pillar->GetModel();
    const auto play = [&](const std::shared_ptr<Blackbox::Steps::Step>& step) {
        BlackboxManager::GetTimeline()->GetLayer(LAYER::DEFAULT).Append(step, SUB_LAYER::DEFAULT);
        Frames(2);
    };
    play(std::make_shared<Timelines::StepNodeAshbaradPillarEnable>(pillar));
    EXPECT_TRUE(model->vfxIdle->IsPlaying());
    Frames(kEnableFrames);
    EXPECT_FLOAT_EQ(Light(*model), model->baseLightIntensity);
    play(std::make_shared<Timelines::StepNodeAshbaradPillarDisable>(pillar));
    EXPECT_FALSE(Emitting(*model->vfxIdle));
    play(std::make_shared<Timelines::StepNodeAshbaradPillarDestroy>(pillar));
    EXPECT_EQ(model->vfxExplosion->PlayCount(), 1);

    auto late = std::make_shared<Timelines::StepNodeAshbaradPillarDestroy>(pillar);
    GameObject::DestroyImmediate(pillar->GetGameObject());
    EXPECT_EQ(late->GetNode(), nullptr);
    play(late);
}

// What: the pillar's destroyable, registry, hit-point, search and side answers, one table.
TEST_F(AshbaradPillarTest, ItAnswersAsAStandingUndyingDestroyable)
{
    NodeAshbaradPillar* pillar = Pillar("Pillar", 3, 3);
    ASSERT_NE(pillar, nullptr);
    const struct {
        const char* what;
        bool held;
    } containers[] = {
        {"destroyables", Search::INodeDestroyables.Contains(pillar)},
        {"skillables", Search::INodeSkillables.Contains(pillar)},
        {"saveables", Search::INodeSaveables.Contains(pillar)},
        {"data-net", Search::INodeLumivellables.Contains(pillar)},
        {"not buffables", !Search::INodeBuffables.Contains(pillar)},
    };
    for (const auto& row : containers) EXPECT_TRUE(row.held) << row.what;

    pillar->SetReviveCountdown(4);
    const struct {
        const char* what;
        bool holds;
    } answers[] = {
        {"destroyable", pillar->IsDestroyable()},
        {"never revivable", !pillar->IsReviveable()},
        {"never metal", !pillar->IsMetalic()},
        {"no blood", !pillar->HasBlood()},
        {"never despawned", !pillar->CanDespawn()},
        {"revived 0", pillar->GetRevivedTimes() == 0},
        {"countdown 0 whatever is set", pillar->GetReviveCountdown() == 0},
        {"no random damage", pillar->GetRandomHpDamageWhenInit() == 0},
        {"no armour", pillar->GetArmorWhenInit() == 0},
        {"always active", pillar->IsActive()},
        {"can act", pillar->CanDoAction()},
        {"no tactical points", !pillar->CanUseTacticalPoint()},
        {"its record's life", pillar->GetLife() == &pillar->GetNodeAshbaradPillarData()->life},
        {"its own buffs", pillar->FindBuffs() == &pillar->GetNodeAshbaradPillarData()->buffs},
        {"the side of its template", pillar->GetPlayer() == vexil},
    };
    for (const auto& row : answers) EXPECT_TRUE(row.holds) << row.what;

    auto task = pillar->GetTaskDisintegrated();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(typeid(*task), typeid(Enemy::Tasks::TaskSkillLordAshbaradPillarDestroy));
    auto kill = pillar->GetActionKill();
    EXPECT_EQ(typeid(*kill), typeid(Actions::ActionNodeAshbaradPillarKilled));
    EXPECT_NE(kill, pillar->GetActionKill()) << "a new action per call";
    auto disintegrate = pillar->GetActionDisintegrate();
    EXPECT_EQ(typeid(*disintegrate), typeid(Actions::ActionNodeAshbaradPillarDisintegrate));

    std::vector<std::string> names;
    for (GameObject* point : pillar->GetHitPoints()) names.push_back(point->Name());
    ASSERT_EQ(names, (std::vector<std::string>{"POINT_HIT_200", "POINT_HIT_201", "POINT_HIT_202", "POINT_HIT_203"}));
    EXPECT_EQ(pillar->GetDefaultHitPoint(), pillar->GetHitPoints().front());
    ASSERT_FALSE(pillar->GetSearchPoints().empty());
    EXPECT_EQ(pillar->GetDefaultSearchPoint(), pillar->GetSearchPoints().front());
    EXPECT_EQ(pillar->GetNodeAshbaradPillarData()->node, pillar);

    // The entries as the containers hold them, taken while the pillar lives.
    Entities::INodeDestroyable* destroyable = pillar;
    Entities::INodeSkillable* skillable = pillar;
    Entities::INodeSaveable* saveable = pillar;
    Entities::INodeLumivellable* lumivellable = pillar;
    GameObject::DestroyImmediate(pillar->GetGameObject());
    EXPECT_FALSE(Search::INodeDestroyables.Contains(destroyable) || Search::INodeSkillables.Contains(skillable) ||
                 Search::INodeSaveables.Contains(saveable) || Search::INodeLumivellables.Contains(lumivellable))
        << "despawn leaves all four";
}

// What: the data-net flags. Entering a range sets the range flag and its has-been flag; leaving
// clears the first only; the has-been flags are plain when written directly.
TEST_F(AshbaradPillarTest, EnteringTheDataNetLatchesTheHasBeenFlag)
{
    NodeAshbaradPillar* pillar = Pillar("Pillar", 3, 3);
    ASSERT_NE(pillar, nullptr);
    struct Range {
        const char* what;
        void (NodeAshbaradPillar::*set)(bool);
        bool (NodeAshbaradPillar::*in)() const;
        bool (NodeAshbaradPillar::*been)() const;
        void (NodeAshbaradPillar::*setBeen)(bool);
    };
    const Range ranges[] = {
        {"main", &NodeAshbaradPillar::SetInMainLumivellRange, &NodeAshbaradPillar::GetInMainLumivellRange,
         &NodeAshbaradPillar::GetHasBeenInMainLumivell, &NodeAshbaradPillar::SetHasBeenInMainLumivell},
        {"weak", &NodeAshbaradPillar::SetInWeakLumivellRange, &NodeAshbaradPillar::GetInWeakLumivellRange,
         &NodeAshbaradPillar::GetHasBeenInWeakLumivell, &NodeAshbaradPillar::SetHasBeenInWeakLumivell},
    };
    for (const Range& range : ranges) {
        SCOPED_TRACE(range.what);
        EXPECT_FALSE((pillar->*range.been)());
        (pillar->*range.set)(true);
        EXPECT_TRUE((pillar->*range.in)());
        EXPECT_TRUE((pillar->*range.been)());
        (pillar->*range.set)(false);
        EXPECT_FALSE((pillar->*range.in)());
        EXPECT_TRUE((pillar->*range.been)()) << "never falls back on its own";
        (pillar->*range.setBeen)(false);
        EXPECT_FALSE((pillar->*range.been)());
    }
}

// What: a disintegrated pillar is reported to the living fourth lord only.
// Actions: run the pillar's disintegration task with the lord alive, then with the lord dead.
// End state: the lord's list holds the pillar once; the dead lord's list is unchanged.
TEST_F(AshbaradPillarTest, ADisintegratedPillarJoinsTheLivingLordsList)
{
    NodeAshbaradPillar* pillar = Pillar("Pillar", 3, 3);
    NodeVexilLordAshbarad* lord = Lord();
    ASSERT_TRUE(pillar && lord);
    auto record = LordRecord(lord);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->destroyedPillars.has_value()) << "absent until used";

    const auto disintegrate = [&] {
        auto task = pillar->GetTaskDisintegrated();
        task->SetINodeDestroyable(pillar).SetSource(nullptr);
        auto routine = std::dynamic_pointer_cast<Blackbox::Tasks::Task>(task)->Execute();
        RunRoutine(routine, *app);
    };
    const glm::vec3 before = pillar->Get()->GetPosition();
    disintegrate();
    ASSERT_TRUE(record->destroyedPillars.has_value());
    ASSERT_EQ(record->destroyedPillars->size(), 1u);
    EXPECT_EQ(record->destroyedPillars->front().Get(), pillar);
    EXPECT_TRUE(pillar->GetGameObject()->ActiveSelf() && pillar->Get()->GetPosition() == before) << "the pillar stays in place";
    EXPECT_TRUE(Search::INodeDestroyables.Contains(pillar)) << "registered as a dead destroyable";

    lord->GetLife()->hp = 0;
    disintegrate();
    EXPECT_EQ(record->destroyedPillars->size(), 1u) << "no living lord, nothing reported";
}

// What: a save round trip of the pillar's two records.
// Actions: change its life, give it a buff, set its data-net flags; copy both records through the
// save serializer and inject them.
// End state: the saved state is back, skills and equipment as saved, the name and interactive
// objects from the live record, the life bound to the pillar again; GetData yields its record,
// then the Node's.
TEST_F(AshbaradPillarTest, ASaveRoundTripKeepsTheStateAndTakesTheLiveLinks)
{
    NodeAshbaradPillar* pillar = Pillar("Pillar", 3, 3);
    ASSERT_NE(pillar, nullptr);
    auto live = pillar->GetNodeAshbaradPillarData();
    const auto records = pillar->GetData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], live);
    EXPECT_EQ(records[1], pillar->Get()->Data());

    live->life.hp = 2;
    pillar->GetBuffs().Add(std::make_shared<Data::BuffReanimationProtocolBeginTurn>());
    pillar->SetInMainLumivellRange(true);
    pillar->SetInWeakLumivellRange(true);
    pillar->SetInWeakLumivellRange(false);
    const std::size_t skills = live->skills.GetAllSkills().size();
    ASSERT_GT(skills, 0u) << "the definition's skills";

    std::vector<std::shared_ptr<Cindral::Saves::ISavedInjectable>> loaded(2);
    for (std::size_t index = 0; index < 2; ++index) {
        std::shared_ptr<Cindral::Saves::ISavedInjectable> record = records[index];
        const auto result = Cindral::Saves::SaveTypes::GetSerializer().Copy(record, loaded[index]);
        ASSERT_TRUE(result.ok) << result.error;
    }
    auto saved = std::dynamic_pointer_cast<NodeAshbaradPillarData>(loaded[0]);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->name.empty() && saved->nodeInterractives.empty() && !saved->node) << "not saved";
    pillar->Inject(0, loaded[0]);
    pillar->Inject(1, loaded[1]);
    ASSERT_EQ(pillar->GetNodeAshbaradPillarData(), saved);
    EXPECT_EQ(pillar->Get()->Data(), loaded[1]);
    EXPECT_EQ(saved->life.hp, 2);
    EXPECT_TRUE(saved->buffs.Has<Data::BuffReanimationProtocolBeginTurn>());
    EXPECT_EQ(saved->skills.GetAllSkills().size(), skills);
    EXPECT_EQ(saved->equipments.Gets().size(), live->equipments.Gets().size());
    EXPECT_TRUE(saved->inMainLumivellRange && saved->hasBeenInMainLumivell);
    EXPECT_TRUE(!saved->inWeakLumivellRange && saved->hasBeenInWeakLumivell);
    EXPECT_EQ(saved->name, live->name);
    EXPECT_FALSE(saved->name.empty());
    EXPECT_EQ(saved->nodeInterractives, live->nodeInterractives);
    EXPECT_EQ(saved->node, pillar);
    EXPECT_EQ(saved->life.GetAttributable(), pillar) << "the life is bound again";
}

// What: records the pillar cannot use. A loaded record of another class is refused with an error
// naming the pillar, the live record kept; a wrong record written through Data leaves none, and
// every read then answers as for a pillar without record.
TEST_F(AshbaradPillarTest, AForeignRecordIsRefusedAndAMissingOneReadsEmpty)
{
    NodeAshbaradPillar* pillar = Pillar("Pillar", 3, 3);
    ASSERT_NE(pillar, nullptr);
    auto live = pillar->GetNodeAshbaradPillarData();
    pillar->Inject(0, std::make_shared<Entities::NodeGeneratorData>());
    EXPECT_EQ(pillar->GetNodeAshbaradPillarData(), live);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Pillar 'Pillar'", "NodeGeneratorData"}), 1);

    pillar->Data(std::make_shared<Entities::NodeGeneratorData>());
    ASSERT_EQ(pillar->Data(), nullptr);
    EXPECT_EQ(pillar->GetLife(), nullptr);
    EXPECT_EQ(pillar->GetName(), "");
    EXPECT_EQ(pillar->FindBuffs(), nullptr);
    EXPECT_EQ(pillar->FindSkills(), nullptr);
    EXPECT_EQ(pillar->FindAttributes(), nullptr);
    EXPECT_NO_THROW(pillar->SetInMainLumivellRange(true));
    EXPECT_FALSE(pillar->GetInMainLumivellRange() || pillar->GetHasBeenInMainLumivell());
    EXPECT_THROW(pillar->GetBuffs(), std::logic_error);
    EXPECT_NO_THROW(pillar->Inject(0, live)) << "a record may still be restored";
    EXPECT_EQ(pillar->GetNodeAshbaradPillarData(), live);
}

// What: a model without its parts. Actions: initialise a bare model, then switch it on, off and
// break it. End state: one warning per missing part naming the object and the field; every
// switch leaves out what is missing.
TEST_F(AshbaradPillarTest, AModelWithoutItsPartsWarnsAndLeavesThemOut)
{
    GameObject* object = scene->CreateGameObject("Bare");
    auto* model = object->CreateChild("Model")->AddComponent<NodeAshbaradPillarModel>();
    log.entries.clear();
    model->Initialize();
    for (const char* field : {"mesh", "light", "vfxExplosionContainer"}) {
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"'Bare/Model'", field}), 1) << field;
    }
    EXPECT_EQ(model->matGenerator, nullptr);
    EXPECT_NO_THROW(model->Enable());
    EXPECT_NO_THROW(model->Disable());
    EXPECT_NO_THROW(model->Destroy());
    EXPECT_NO_THROW(model->Darken());
}

// What: the interactive objects a placed pillar names. Actions: load a room whose pillar names an
// interactive object and a plain one; initialise the placement. End state: the pillar's record
// holds the interactive part only; the plain object is left out with a warning naming the
// placement.
TEST_F(AshbaradPillarTest, APlacedPillarTakesTheInteractiveObjectsItNames)
{
    std::string error;
    Brasswick::Engine::Scene* room =
        app->Scenes().LoadScene("TestAshbaradPillarRoom", Brasswick::Engine::LoadSceneMode::Additive, &error);
    ASSERT_NE(room, nullptr) << error;
    GameObject* top = room->GetRootGameObjects().front();
    auto* altar = top->FindChild("Altar")->AddComponent<TestInteractive>();
    GameObject* placement = top->FindChild("PillarPlacement");
    ASSERT_TRUE(altar && placement);
    log.entries.clear();
    Exploration::Tasks::TaskObjectInitialize::Initialize(*placement);
    auto* pillar = placement->GetComponent<Entities::AshbaradPillarDataMb>()->GetNode();
    ASSERT_NE(pillar, nullptr);
    const auto& named = pillar->GetNodeAshbaradPillarData()->nodeInterractives;
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named.front(), static_cast<Entities::INodeInteractive*>(altar));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"PillarPlacement", "/Plain", "no interactive part"}), 1);
}

// A room with the fourth lord and four pillars, the last one dead.
class AshbaradLinksTest : public AshbaradPillarTest {
protected:
    void SetUp() override
    {
        AshbaradPillarTest::SetUp();
        if (HasFatalFailure()) return;
        for (int index = 0; index < 4; ++index) {
            pillars.push_back(Pillar("Pillar" + std::to_string(index), 2 + 2 * index, 2));
            ASSERT_NE(pillars.back(), nullptr);
        }
        pillars.back()->GetLife()->hp = 0;
        lord = Lord();
        ASSERT_NE(lord, nullptr);
    }

    Effects::VFXAshbaradPillarLightningContainer* Link(NodeAshbaradPillar* pillar) const
    {
        return lord->FindVfxPillar(pillar);
    }

    std::vector<NodeAshbaradPillar*> pillars;
    NodeVexilLordAshbarad* lord = nullptr;
};

// What: the battle start's links. Actions: InitVfxPillars. End state: three links, each from the
// lord's lightning origin to 1.1 above its pillar's Node; the three living pillars lit, the dead
// one dark and unlinked.
TEST_F(AshbaradLinksTest, TheLivingPillarsAreLinkedAndLitTheDeadOneStaysDark)
{
    ASSERT_NE(lord->vfxAshbaradPillarBase.Get(), nullptr);
    EXPECT_EQ(lord->CountVfxPillars(), 0u);
    lord->InitVfxPillars();
    Frames(kEnableFrames);
    EXPECT_EQ(lord->CountVfxPillars(), 3u);
    for (NodeAshbaradPillar* pillar : pillars) {
        SCOPED_TRACE(pillar->GetGameObject()->Name());
        NodeAshbaradPillarModel* model = pillar->GetModel();
        const bool alive = pillar != pillars.back();
        EXPECT_FLOAT_EQ(Light(*model), alive ? model->baseLightIntensity : 0.0f);
        EXPECT_EQ(Emitting(*model->vfxIdle), alive);
        Effects::VFXAshbaradPillarLightningContainer* link = Link(pillar);
        ASSERT_EQ(link != nullptr, alive);
        if (!alive) continue;
        EXPECT_TRUE(link->IsPlaying());
        EXPECT_EQ(link->startTransform.Get(), lord->vfxAshbaradPillarBase.Get());
        ASSERT_TRUE(link->destination.has_value());
        const glm::vec3 expected = pillar->Get()->GetPosition() + glm::vec3(0.0f, NodeVexilLordAshbarad::kLinkHeight, 0.0f);
        EXPECT_NEAR(glm::distance(*link->destination, expected), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(link->GetGameObject()->GetTransform().Position(), lord->vfxAshbaradPillarBase->Position()),
                    0.0f, 1e-4f);
    }
}

// What: a lord without its lightning origin. Actions: InitVfxPillars. End state: a warning naming
// the lord and the field; the living pillars light without links.
TEST_F(AshbaradLinksTest, ALordWithoutItsLightningOriginLightsItsPillarsUnlinked)
{
    lord->vfxAshbaradPillarBase = nullptr;
    log.entries.clear();
    lord->InitVfxPillars();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Ashbarad", "vfxAshbaradPillarBase"}), 1);
    EXPECT_EQ(lord->CountVfxPillars(), 0u);
    Frames(kEnableFrames);
    EXPECT_FLOAT_EQ(Light(*pillars[0]->GetModel()), pillars[0]->GetModel()->baseLightIntensity);
}

// What: removing links. Actions: remove one link; remove it again, a none, an unlinked pillar;
// on a lord that never built links, remove one; then destroy the lord.
// End state: the map entry goes at once, its container after its 0.3 s shrink; the others do
// nothing; the lord's destruction destroys the remaining links and empties the map.
TEST_F(AshbaradLinksTest, ALinkGoesAtOnceFromTheMapAndItsEffectAfterItsShrink)
{
    lord->RemoveVfxPillar(pillars[0]);
    EXPECT_EQ(lord->CountVfxPillars(), 0u) << "before any link: nothing";
    lord->InitVfxPillars();
    Brasswick::Engine::ObjectRef<GameObject> removed = Link(pillars[0])->GetGameObject();
    lord->RemoveVfxPillar(pillars[0]);
    EXPECT_EQ(Link(pillars[0]), nullptr);
    EXPECT_EQ(lord->CountVfxPillars(), 2u);
    ASSERT_NE(removed.Get(), nullptr) << "shrinking";
    Frames(kEnableFrames);
    EXPECT_EQ(removed.Get(), nullptr) << "destroyed once shrunk";

    lord->RemoveVfxPillar(pillars[0]);
    lord->RemoveVfxPillar(nullptr);
    lord->RemoveVfxPillar(pillars.back());
    EXPECT_EQ(lord->CountVfxPillars(), 2u);

    std::vector<Brasswick::Engine::ObjectRef<GameObject>> remaining;
    for (NodeAshbaradPillar* pillar : {pillars[1], pillars[2]}) remaining.emplace_back(Link(pillar)->GetGameObject());
    GameObject::Destroy(lord->GetGameObject());
    Frames(2);
    for (const auto& link : remaining) EXPECT_EQ(link.Get(), nullptr);
}

// What: a restored battle. The links are built from the fresh pillars before the saved records
// are back; once they are, the lord's load unlinks each pillar the save holds dead and darkens it
// at once. Actions: link; restore pillar 1's record with no health; run the lord's load task.
TEST_F(AshbaradLinksTest, TheLoadUnlinksAndDarkensThePillarsDeadInTheSave)
{
    lord->InitVfxPillars();
    Frames(kEnableFrames);
    auto saved = std::make_shared<NodeAshbaradPillarData>();
    saved->life = pillars[1]->GetNodeAshbaradPillarData()->life;
    saved->life.hp = 0;
    pillars[1]->Inject(0, saved);

    auto task = lord->GetLoadTask();
    ASSERT_NE(task, nullptr);
    auto routine = std::dynamic_pointer_cast<Blackbox::Tasks::Task>(task)->Execute();
    RunRoutine(routine, *app);
    EXPECT_EQ(Link(pillars[1]), nullptr);
    EXPECT_FLOAT_EQ(Light(*pillars[1]->GetModel()), 0.0f) << "dark at once";
    EXPECT_FLOAT_EQ(Emission(*pillars[1]->GetModel()), 0.0f);
    EXPECT_NE(Link(pillars[0]), nullptr) << "the living keep theirs";
    EXPECT_NE(Link(pillars[2]), nullptr);
    EXPECT_EQ(lord->CountVfxPillars(), 2u);
}

} // namespace
} // namespace SkillTaskBaseTests
