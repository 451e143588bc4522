#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "entities/Node.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballMoveableData.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "entities/NodeVexilOrrivaxFireballStaticModel.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/VexilOrrivaxFireballMoveableDataBase.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "entities/VexilOrrivaxFireballStaticDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/Search.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize.h"
#include "vfx/VFX.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Brasswick::Engine::AudioCall;
using Brasswick::Engine::GameObject;
using Entities::NodeVexilOrrivaxFireballStatic;
using Entities::NodeVexilOrrivaxFireballStaticData;
using Search = Cindral::Config::Search;

// The battle grid with the shipped fireball content: static fireballs summoned from their entity
// as the boss summons them, and moving ones spawned as units.
class NodeVexilOrrivaxFireballTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        if (!effects) effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        effects->vexilPropDestroyed = "Effects/VFX/vexilPropDestroyed";
        Recorder().Clear();
    }
    void TearDown() override
    {
        summoned.clear();
        SkillTaskBaseFixture::TearDown();
    }

    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    std::vector<AudioCall> Calls(AudioCall::Kind kind, const std::string& path)
    {
        std::vector<AudioCall> found;
        for (const AudioCall& call : Recorder().Calls()) {
            if (call.kind == kind && call.path == path) found.push_back(call);
        }
        return found;
    }

    // A presence loop started once at the initialisation just past, attached to its owner and
    // faded in over 1 s; destroying the owner fades it out, never cuts it.
    void ExpectPresenceFromStartToDestruction(Brasswick::Sound::FmodEventInstance& sound, const std::string& path,
                                              GameObject* owner)
    {
        EXPECT_EQ(Calls(AudioCall::Kind::Start, path).size(), 1u);
        EXPECT_EQ(sound.GetEventPath(), path);
        EXPECT_TRUE(sound.IsFollowing()) << "attached to its owner";
        int frames = 1;  // the spawn ticked once after the initialisation
        for (; frames < 60 && sound.Volume() < 1.0f; ++frames) app->Tick();
        EXPECT_NEAR(frames, 30, 1) << "a 1 s fade-in";
        Recorder().Clear();
        GameObject::Destroy(owner);
        for (int frame = 0; frame < 2; ++frame) app->Tick();
        EXPECT_EQ(Calls(AudioCall::Kind::StopFadeOut, path).size(), 1u);
        EXPECT_TRUE(Calls(AudioCall::Kind::Stop, path).empty()) << "faded, not cut";
    }

    // A static fireball summoned on the cell: its entity spawned from the shipped definition, then
    // initialised and shown.
    NodeVexilOrrivaxFireballStatic* Summon(int x, int z)
    {
        auto entity = std::make_shared<Entities::VexilOrrivaxFireballStatic>();
        entity->RefData(Definition());
        entity->awakeLevel = Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_2;
        auto routine = static_cast<Entities::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        summoned.push_back(entity);
        NodeVexilOrrivaxFireballStatic* fireball = entity->GetNodeComponent();
        EXPECT_NE(fireball, nullptr);
        if (!fireball) return nullptr;
        GameObject* object = fireball->GetGameObject();
        object->SetName("Fireball " + std::to_string(x) + "," + std::to_string(z));
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        ContentUnits::Place(*fireball, grid->GetNode(x, z));
        object->SetActive(true);
        app->Tick();
        return fireball;
    }
    std::shared_ptr<Entities::VexilOrrivaxFireballStaticDataBase> Definition() const
    {
        return content.Named<Entities::VexilOrrivaxFireballStaticDataBase>("VexilOrrivaxFireballStatic_Default");
    }
    static NodeVexilOrrivaxFireballStaticData& Record(NodeVexilOrrivaxFireballStatic* fireball)
    {
        return *fireball->GetNodeVexilOrrivaxFireballStaticData();
    }
    // The fireball as each of the six containers holds it (taken while it lives): awakables,
    // destroyables, skillables, saved entities, interactive objects, data-net objects.
    struct Entries {
        explicit Entries(NodeVexilOrrivaxFireballStatic* fireball)
            : awakable(fireball), destroyable(fireball), skillable(fireball), saveable(fireball), interactive(fireball),
              seen(fireball)
        {
        }
        Entities::INodeAwakable* awakable;
        Entities::INodeDestroyable* destroyable;
        Entities::INodeSkillable* skillable;
        Entities::INodeSaveable* saveable;
        Entities::INodeInteractive* interactive;
        Entities::INodeLumivellable* seen;
    };
    static std::vector<bool> Listed(const Entries& e)
    {
        return {Search::INodeAwakables.Holds(e.awakable),       Search::INodeDestroyables.Holds(e.destroyable),
                Search::INodeSkillables.Holds(e.skillable),     Search::INodeSaveables.Holds(e.saveable),
                Search::INodeInteractives.Holds(e.interactive), Search::INodeLumivellables.Holds(e.seen)};
    }

    std::vector<std::shared_ptr<Entities::VexilOrrivaxFireballStatic>> summoned;
};

// What is tested: the static fireball's answers to the interactive, awakable, data-net, search,
// drone, registry, save, side and name contracts, summoned from the shipped content.
// Actions: summon two fireballs; wake and disable one; write every data-net flag; destroy one.
// Expected: the answers of its contract table; six containers while it lives, none after.
TEST_F(NodeVexilOrrivaxFireballTest, AStaticFireballAnswersItsContracts)
{
    NodeVexilOrrivaxFireballStatic* fireball = Summon(10, 3);
    NodeVexilOrrivaxFireballStatic* other = Summon(12, 3);
    ASSERT_TRUE(fireball && other);
    Entities::INodeInteractive& interactive = *fireball;
    Entities::INodeLumivellable& seen = *fireball;

    // Active as an interactive object while awake and not disabled; always seen by the data net.
    const struct {
        bool awake, disabled, active;
    } states[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    for (const auto& s : states) {
        fireball->SetAwake(s.awake);
        interactive.SetDisable(s.disabled);
        EXPECT_EQ(interactive.IsActive(), s.active) << "awake " << s.awake << ", disabled " << s.disabled;
        EXPECT_EQ(Record(fireball).interactiveIsDisable, s.disabled);
        EXPECT_EQ(Record(fireball).isAwake, s.awake);
        EXPECT_TRUE(seen.IsActive());
    }
    EXPECT_EQ(fireball->GetAwakeLevel(), Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_2) << "the entity's level";
    EXPECT_EQ(fireball->GetTaskActivate(), nullptr);
    EXPECT_EQ(fireball->GetTaskDeactivate(), nullptr);

    EXPECT_EQ(interactive.GetAutoExecuteEveryXTurn(), 1);
    EXPECT_TRUE(interactive.GetAutoExecuteAtTurns().empty());
    EXPECT_EQ(interactive.GetMaxExecution(), std::numeric_limits<int>::max());
    EXPECT_TRUE(interactive.CenterOnNodeWhenExecuted());
    EXPECT_FALSE(interactive.CanBeTriggeredSimultaneously());
    EXPECT_TRUE(interactive.NeedEnableOnFirstExecution());
    EXPECT_TRUE(interactive.CanDisable());
    EXPECT_FALSE(interactive.AutoExecuteWhenAwakeGaugeIncreased());
    EXPECT_FALSE(interactive.AutoExecuteWhenEnterRoom());
    EXPECT_FALSE(interactive.GetCameraRotation().has_value());
    interactive.SetHasAutoExecuteWhenEnterRoom(true);
    interactive.SetHasAutoExecuteWhenAwakeGaugeIncreased(true);
    EXPECT_TRUE(Record(fireball).hasAutoExecuteWhenEnterRoom && Record(fireball).hasAutoExecuteWhenAwakeGaugeIncreased);
    interactive.SetNbFullTurnSinceAwake(3);
    EXPECT_EQ(Record(fireball).currentNbFullTurnUntilAwake, 3);
    interactive.IncreaseCurrentExecution();
    interactive.IncreaseCurrentExecution();
    EXPECT_EQ(interactive.GetCurrentExecution(), 2);
    EXPECT_EQ(Record(fireball).currentExecution, 2);

    // Its phase tasks, and one burn predicate shared by every static fireball.
    const auto execute = interactive.GetTaskExecute();
    const auto initialize = interactive.GetTaskInitialize();
    ASSERT_TRUE(execute && initialize);
    EXPECT_EQ(typeid(*execute), typeid(Interactive::Tasks::TaskINodeInteractiveVexilOrrivaxFireballStaticExecute));
    EXPECT_EQ(typeid(*initialize), typeid(Interactive::Tasks::TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize));
    EXPECT_EQ(interactive.GetTaskLaunchPostAScan(), nullptr);
    EXPECT_EQ(interactive.GetTaskEnable(), nullptr);
    EXPECT_EQ(interactive.GetTaskDisable(), nullptr);
    const auto canExecute = interactive.CanExecute();
    const auto otherCanExecute = static_cast<Entities::INodeInteractive&>(*other).CanExecute();
    ASSERT_TRUE(canExecute && otherCanExecute);
    EXPECT_TRUE(canExecute(fireball));
    using Predicate = bool (*)(Entities::INodeInteractive*);
    ASSERT_NE(canExecute.target<Predicate>(), nullptr);
    EXPECT_EQ(*canExecute.target<Predicate>(), *otherCanExecute.target<Predicate>());

    // The data net always sees it, whatever is written.
    for (bool value : {false, true, false}) {
        seen.SetInMainLumivellRange(value);
        seen.SetInWeakLumivellRange(value);
        seen.SetHasBeenInMainLumivell(value);
        seen.SetHasBeenInWeakLumivell(value);
        EXPECT_TRUE(seen.GetInMainLumivellRange() && seen.GetInWeakLumivellRange() && seen.GetHasBeenInMainLumivell() &&
                    seen.GetHasBeenInWeakLumivell());
    }

    // Searches start from its first "_SEARCH_" point; drones follow its drone points.
    ASSERT_NE(fireball->GetDefaultSearchPoint(), nullptr);
    EXPECT_EQ(fireball->GetDefaultSearchPoint()->Name(), "POINT_SEARCH_Eyes");
    EXPECT_EQ(fireball->GetSearchPoints().size(), 2u);
    GameObject* bare = scene->CreateGameObject("Bare fireball");
    bare->AddComponent<Entities::Node>();
    bare->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
    EXPECT_EQ(bare->AddComponent<NodeVexilOrrivaxFireballStatic>()->GetDefaultSearchPoint(), bare) << "no point: itself";
    ASSERT_NE(fireball->GetOrbdronePoints(), nullptr);
    EXPECT_EQ(fireball->GetContainer(), fireball->GetOrbdronePoints()->GetGameObject());
    EXPECT_EQ(fireball->GetOffset(1), fireball->GetOrbdronePoints()->GetOffset(1));
    EXPECT_EQ(fireball->GetLookAtTarget(0), fireball->GetOrbdronePoints()->GetLookAtDirection(0));

    // Its side, name, records and skills.
    EXPECT_EQ(fireball->GetPlayer(), vexil) << "the template's side";
    EXPECT_EQ(fireball->GetNodePlayer(), Side(vexil));
    EXPECT_EQ(fireball->GetName(), "Orrivax Fireball");
    const auto records = fireball->GetData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], fireball->Data());
    EXPECT_EQ(records[1], fireball->Get()->Data());
    EXPECT_TRUE(fireball->IsSaveable());
    EXPECT_EQ(&fireball->GetSkills(), &Record(fireball).skills);
    EXPECT_EQ(&fireball->GetEquipments(), &Record(fireball).equipments);
    EXPECT_EQ(&fireball->GetBuffs(), &Record(fireball).buffs);
    EXPECT_EQ(&fireball->GetAttributes(), &Record(fireball).attributes);
    EXPECT_TRUE(fireball->CanDoAction());
    EXPECT_FALSE(fireball->CanUseTacticalPoint());

    const Entries entries(fireball);
    EXPECT_EQ(Listed(entries), std::vector<bool>(6, true));
    GameObject::Destroy(fireball->GetGameObject());
    app->Tick();
    EXPECT_EQ(Listed(entries), std::vector<bool>(6, false));
    EXPECT_EQ(Listed(Entries(other)), std::vector<bool>(6, true));
}

// What is tested: a static fireball's summon and its life from the shipped content.
// Actions: summon one; damage its life; destroy it.
// Expected: its record filled from its own copy of the definition (the asset untouched), four hit
// points around it, the burn skill enabled, the presence sound started with a 1 s fade, and
// stopped with a fade (never cut) when it is destroyed.
// Its battle-start task enables an active fireball (awake, not disabled) and disables any other,
// so a dormant one is never burning when it wakes without being enabled again.
TEST_F(NodeVexilOrrivaxFireballTest, ItsInitialisationEnablesTheActiveAndDisablesTheRest)
{
    NodeVexilOrrivaxFireballStatic* fireball = Summon(10, 3);
    ASSERT_NE(fireball, nullptr);
    Entities::INodeInteractive& interactive = *fireball;
    const struct {
        bool awake, disabled, disabledAfter;
    } rows[] = {{true, false, false}, {false, false, true}, {true, true, true}};
    for (const auto& row : rows) {
        fireball->SetAwake(row.awake);
        interactive.SetDisable(row.disabled);
        auto task = interactive.GetTaskInitialize();
        ASSERT_NE(task, nullptr);
        task->SetINodeInteractive(&interactive);
        ASSERT_TRUE(Run(task)) << "awake " << row.awake << ", disabled " << row.disabled;
        EXPECT_EQ(Record(fireball).interactiveIsDisable, row.disabledAfter)
            << "awake " << row.awake << ", disabled " << row.disabled;
        EXPECT_EQ(interactive.IsActive(), row.awake && !row.disabledAfter);
    }
}

TEST_F(NodeVexilOrrivaxFireballTest, ASummonedStaticFireballIsSetUpFromItsOwnCopy)
{
    NodeVexilOrrivaxFireballStatic* fireball = Summon(10, 3);
    ASSERT_NE(fireball, nullptr);
    const NodeVexilOrrivaxFireballStaticData& record = Record(fireball);
    const auto& entity = *summoned.back();
    EXPECT_TRUE(record.isSetuped);
    EXPECT_EQ(record.entity, &entity);
    EXPECT_EQ(record.node, fireball);
    EXPECT_EQ(record.name, Definition()->unitName);
    EXPECT_EQ(record.awakeLevel, entity.awakeLevel);
    EXPECT_TRUE(record.equipments.Gets().empty());
    EXPECT_EQ(record.skills.GetAllSkills(), entity.baseData->GetSkills().ToList()) << "the copy's run-time skills";
    ASSERT_EQ(record.skills.GetAllSkills().size(), 1u);
    EXPECT_TRUE(record.skills.IsEnabled(record.skills.GetAllSkills().front()));
    EXPECT_EQ(record.life.hpMax, Definition()->life.hpMax);
    EXPECT_EQ(record.life.GetAttributable(), fireball);
    Record(fireball).life.Add(Entities::EntityLife::TYPE::HEALTH, -3);
    EXPECT_EQ(Definition()->life.hp, Definition()->life.hpMax) << "the shared definition is not touched";
    EXPECT_NE(entity.baseData, Definition()) << "its own copy";

    std::vector<std::string> hits;
    for (GameObject* point : fireball->GetHitPoints()) hits.push_back(point->Name());
    EXPECT_EQ(hits, (std::vector<std::string>{"POINT_HIT_200", "POINT_HIT_201", "POINT_HIT_202", "POINT_HIT_203"}));
    EXPECT_EQ(fireball->GetDefaultHitPoint()->Name(), "POINT_HIT_200");

    EXPECT_EQ(Calls(AudioCall::Kind::Create, NodeVexilOrrivaxFireballStatic::PRESENCE_EVENT).size(), 1u);
    ExpectPresenceFromStartToDestruction(*fireball->sfxPresenceEvent, NodeVexilOrrivaxFireballStatic::PRESENCE_EVENT,
                                         fireball->GetGameObject());
}

// What is tested: a static fireball placed by hand, never summoned.
// Actions: initialise an object with a fireball and its model, as a room's placement would.
// Expected: the model stays under the object's former parent, the fireball's object goes and it
// is listed nowhere.
TEST_F(NodeVexilOrrivaxFireballTest, AFireballNeverSetUpLeavesItsModelAndGoes)
{
    GameObject* parent = scene->CreateGameObject("Room");
    GameObject* object = parent->CreateChild("Loose fireball");
    object->AddComponent<Entities::Node>();
    object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
    const Entries entries(object->AddComponent<NodeVexilOrrivaxFireballStatic>());
    GameObject* model = object->CreateChild("Model");
    model->AddComponent<Entities::NodeVexilOrrivaxFireballStaticModel>();
    app->Tick();
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    EXPECT_EQ(model->Parent(), parent);
    EXPECT_EQ(Listed(entries), std::vector<bool>(6, false));
    app->Tick();
    ASSERT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(parent->GetChild(0), model) << "only the model is left";
}

// What is tested: the static fireball's model and its explosion.
// Actions: summon a fireball (its model initialised with it); burst the model.
// Expected: the prop-destroyed effect waits switched off under the container at its origin, and
// the burst switches it on and plays it. A model without a container warns and bursts quietly.
TEST_F(NodeVexilOrrivaxFireballTest, TheModelKeepsItsExplosionReadyUnderItsContainer)
{
    NodeVexilOrrivaxFireballStatic* fireball = Summon(10, 3);
    ASSERT_NE(fireball, nullptr);
    Entities::NodeVexilOrrivaxFireballStaticModel* model = fireball->GetModel();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->vfxExplosionContainer.Get(), nullptr);
    Effects::VFX* explosion = model->vfxExplosion.Get();
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->GetGameObject()->Parent(), model->vfxExplosionContainer.Get());
    EXPECT_EQ(explosion->GetGameObject()->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(explosion->GetGameObject()->ActiveSelf());
    model->Destroy();
    EXPECT_TRUE(explosion->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(explosion->IsPlaying());

    auto* bare = scene->CreateGameObject("Bare model")->AddComponent<Entities::NodeVexilOrrivaxFireballStaticModel>();
    LogCapture warnings;
    bare->Initialize();
    bare->Destroy();
    EXPECT_EQ(bare->vfxExplosion.Get(), nullptr);
    EXPECT_EQ(warnings.Count(Brasswick::Engine::LogType::Warning, {"Bare model", "vfxExplosionContainer"}), 1)
        << warnings.Text();
}

// What is tested: a restore of a summoned static fireball.
// Actions: inject a saved record at index 0, one of another class, and one at an unknown index.
// Expected: the saved state comes back with the entity, the fireball and the name taken from the
// live record, its life and skills bound to the fireball again; the others change nothing, the
// other class logged naming the fireball.
TEST_F(NodeVexilOrrivaxFireballTest, ARestoreTakesTheLiveLinksAndRebindsTheFireball)
{
    NodeVexilOrrivaxFireballStatic* fireball = Summon(10, 3);
    ASSERT_NE(fireball, nullptr);
    auto live = fireball->GetNodeVexilOrrivaxFireballStaticData();
    auto saved = std::make_shared<NodeVexilOrrivaxFireballStaticData>();
    saved->life = Entities::EntityLife(6, 0, 2);
    saved->life.hp = 1;
    saved->isAwake = true;
    saved->currentExecution = 4;
    saved->isSetuped = true;
    saved->skills = live->skills;
    saved->name = "stale";

    LogCapture errors;
    fireball->Inject(2, saved);
    EXPECT_EQ(fireball->GetNodeVexilOrrivaxFireballStaticData(), live) << "other indices change nothing";
    fireball->Inject(0, std::make_shared<Entities::NodeVexilPropsData>());
    EXPECT_EQ(fireball->GetNodeVexilOrrivaxFireballStaticData(), live) << "a record of another class is refused";
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error, {"Static fireball", "NodeVexilPropsData"}), 1)
        << errors.Text();

    fireball->Inject(0, saved);
    ASSERT_EQ(fireball->GetNodeVexilOrrivaxFireballStaticData(), saved);
    EXPECT_EQ(saved->life.hp, 1);
    EXPECT_EQ(saved->currentExecution, 4);
    EXPECT_TRUE(fireball->IsAwake());
    EXPECT_EQ(saved->entity, live->entity);
    EXPECT_EQ(saved->node, fireball);
    EXPECT_EQ(saved->name, live->name);
    EXPECT_EQ(saved->life.GetAttributable(), fireball) << "the life is bound again";
    ASSERT_EQ(saved->skills.GetAllSkills().size(), 1u);
    EXPECT_NE(fireball->GetLoadTask(), nullptr);
}

// What is tested: the static fireball's record through the save's serializer.
// Actions: write a record, read it back as written and with its counters made negative.
// Expected: every saved field comes back; a negative counter reads as 0 with a warning naming it.
TEST_F(NodeVexilOrrivaxFireballTest, ASavedStaticFireballRecordReadsBackWithItsCountersAtLeast0)
{
    NodeVexilOrrivaxFireballStaticData record;
    record.hasAutoExecuteWhenEnterRoom = true;
    record.currentNbFullTurnUntilAwake = 3;
    record.currentExecution = 2;
    record.interactiveIsDisable = true;
    record.isAwake = true;
    record.awakeLevel = Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_2;
    record.life = Entities::EntityLife(6, 0, 2);
    record.life.hp = 4;
    record.isSetuped = true;
    record.name = "not saved";
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Brasswick::Engine::SerializedData out;
    ASSERT_TRUE(serializer.Serialize(record, out).ok);

    NodeVexilOrrivaxFireballStaticData read;
    auto result = serializer.Deserialize(out.json, out.references, read);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(read.hasAutoExecuteWhenEnterRoom);
    EXPECT_FALSE(read.hasAutoExecuteWhenAwakeGaugeIncreased);
    EXPECT_EQ(read.currentNbFullTurnUntilAwake, 3);
    EXPECT_EQ(read.currentExecution, 2);
    EXPECT_TRUE(read.interactiveIsDisable);
    EXPECT_TRUE(read.isAwake);
    EXPECT_EQ(read.awakeLevel, record.awakeLevel);
    EXPECT_EQ(read.life.hp, 4);
    EXPECT_EQ(read.life.hpMax, 6);
    EXPECT_TRUE(read.isSetuped);
    EXPECT_TRUE(read.name.empty()) << "the name comes from the live record";

    nlohmann::json document = nlohmann::json::parse(out.json);
    std::function<void(nlohmann::json&)> negate = [&](nlohmann::json& node) {
        if (!node.is_object() && !node.is_array()) return;
        if (node.is_object()) {
            for (const char* field : {"currentNbFullTurnUntilAwake", "currentExecution"}) {
                if (node.contains(field)) node[field] = -5;
            }
        }
        for (auto& value : node) negate(value);
    };
    negate(document);
    LogCapture warnings;
    NodeVexilOrrivaxFireballStaticData broken;
    result = serializer.Deserialize(document.dump(), out.references, broken);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(broken.currentNbFullTurnUntilAwake, 0);
    EXPECT_EQ(broken.currentExecution, 0);
    EXPECT_TRUE(broken.isAwake) << "nothing else is lost";
    EXPECT_EQ(warnings.Count(Brasswick::Engine::LogType::Warning, {"currentNbFullTurnUntilAwake", "read as 0"}), 1)
        << warnings.Text();
    EXPECT_EQ(warnings.Count(Brasswick::Engine::LogType::Warning, {"currentExecution", "read as 0"}), 1) << warnings.Text();
}

// What is tested: the moving fireball's set-up and its presence sound, from the shipped content.
// Actions: spawn it as the boss's summon does; restore a record onto it; destroy it.
// Expected: inside the data net from the start (its main range's mark left as the unit set-up
// left it), its name carried into a restored record, the presence started with a 1 s fade at
// initialisation and faded out when destroyed.
TEST_F(NodeVexilOrrivaxFireballTest, AMovingFireballStartsInsideTheDataNetWithItsPresence)
{
    auto* fireball = dynamic_cast<Entities::NodeVexilOrrivaxFireballMoveable*>(units.Spawn<Entities::VexilOrrivaxFireballMoveable>(
        *app, content.Named<Entities::VexilOrrivaxFireballMoveableDataBase>("VexilOrrivaxFireballMoveable_Default"),
        "Comet", grid->GetNode(10, 4), vexil));
    ASSERT_NE(fireball, nullptr);
    auto* record = dynamic_cast<Entities::NodeVexilOrrivaxFireballMoveableData*>(fireball->Data().get());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->inMainLumivellRange);
    EXPECT_TRUE(record->inWeakLumivellRange);
    EXPECT_TRUE(record->hasBeenInWeakLumivell);
    EXPECT_FALSE(record->hasBeenInMainLumivell) << "as the unit set-up left it";
    EXPECT_EQ(record->unitName, "Units/VexilOrrivaxFireballMoveable");

    auto loaded = std::make_shared<Entities::NodeVexilOrrivaxFireballMoveableData>();
    loaded->Inject(record, loaded.get());
    EXPECT_EQ(loaded->unitName, record->unitName);

    ExpectPresenceFromStartToDestruction(*fireball->sfxPresenceEvent,
                                         Entities::NodeVexilOrrivaxFireballMoveable::PRESENCE_EVENT, fireball->GetGameObject());
}

} // namespace
} // namespace SkillTaskBaseTests
