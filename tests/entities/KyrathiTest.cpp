#include "CommanderFixture.h"

#include "blackbox/ITaskLoadData.h"
#include "blackbox/Task.h"
#include "entities/KyrathiBoss.h"
#include "entities/KyrathiBossDataBase.h"
#include "entities/KyrathiDrudge.h"
#include "entities/KyrathiDrudgeDataBase.h"
#include "entities/KyrathiForgewright.h"
#include "entities/KyrathiForgewrightDataBase.h"
#include "entities/Node.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiBossData.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeKyrathiForgewrightData.h"
#include "entities/NodeKyrathiForgewrightExtensions.h"
#include "entities/NodeKyrathiForgewrightSfx.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodSingleSoundObject.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightInfo.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/SaveTypes.h"
#include "scene/FmodForgewrightSoundObject.h"
#include "support/RunRoutine.h"
#include "tasks/buffs/TaskNodeKyrathiForgewrightInit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace EntityTests {
namespace {

using Brasswick::Engine::AudioCall;
using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Entities::NodeKyrathiBoss;
using Cindral::Dungeon::Entities::NodeKyrathiBossData;
using Cindral::Dungeon::Entities::NodeKyrathiForgewright;
using Cindral::Dungeon::Entities::NodeKyrathiForgewrightData;
using Cindral::Dungeon::Entities::NodeKyrathiForgewrightSfx;

// The sect's units spawned from the shipped definitions, with the commander library scene
// (the commander model configuration among it) and the recording audio backend.
class KyrathiTest : public CommanderFixture {
protected:
    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    std::vector<AudioCall> Calls(AudioCall::Kind kind) const
    {
        std::vector<AudioCall> found;
        for (const AudioCall& call : const_cast<KyrathiTest*>(this)->Recorder().Calls()) {
            if (call.kind == kind) found.push_back(call);
        }
        return found;
    }
    NodeKyrathiForgewright* Commander()
    {
        auto entity = Spawn<Cindral::Dungeon::Entities::KyrathiForgewright>("KyrathiForgewright_Default");
        kept.push_back(entity);
        return entity->GetNodeComponent();
    }
    static NodeKyrathiForgewrightData& Record(NodeKyrathiForgewright& unit)
    {
        return dynamic_cast<NodeKyrathiForgewrightData&>(*unit.Data());
    }
    // Runs the unit's initialisation task: the body built, a frame, the body refreshed.
    void BuildBody(NodeKyrathiForgewright& unit)
    {
        auto task = std::make_shared<Cindral::Dungeon::Buffs::Tasks::TaskNodeKyrathiForgewrightInit>(&unit);
        auto routine = task->Execute();
        RunRoutine(routine, *app);
    }

    std::vector<std::shared_ptr<Cindral::Dungeon::Entities::IEntity>> kept;
};

// What: the shared sound variant. Actions: prepare three sect commanders in a row. End state: each
// takes the other variant than the one before (1, 0, 1 from a fresh start), never reset.
TEST_F(KyrathiTest, SuccessiveCommandersAlternateTheirSoundVariant)
{
    std::vector<int> indices;
    for (int count = 0; count < 3; ++count) {
        NodeKyrathiForgewright* unit = Commander();
        ASSERT_NE(unit, nullptr);
        indices.push_back(unit->GetKyrathiIndex());
    }
    EXPECT_TRUE(indices[0] == 0 || indices[0] == 1);
    EXPECT_EQ(indices[1], 1 - indices[0]);
    EXPECT_EQ(indices[2], indices[0]);
}

// What: the sect commander's and the sect boss's step sounds. Actions: spawn each; destroy it.
// End state: made at preparation with their paths, attached and silent; each stopped with a
// fade-out (the commander's in 0.2 s, the boss's in 0.3 s), never cut.
TEST_F(KyrathiTest, StepSoundsAreMadeAtPreparationAndFadeOutOnDestruction)
{
    Recorder().Clear();
    NodeKyrathiForgewright* commander = Commander();
    ASSERT_NE(commander, nullptr);
    std::vector<std::string> made;
    for (const AudioCall& call : Calls(AudioCall::Kind::Create)) made.push_back(call.path);
    EXPECT_EQ(made, (std::vector<std::string>{NodeKyrathiForgewright::sfxMechalegsMovePath1,
                                              NodeKyrathiForgewright::sfxMechalegsMovePath2}));
    for (auto* sound : {commander->sfxMechalegsMoveEvent1.get(), commander->sfxMechalegsMoveEvent2.get()}) {
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->IsFollowing());
        EXPECT_FALSE(sound->IsPlaying());
    }

    auto boss = Spawn<Cindral::Dungeon::Entities::KyrathiBoss>("KyrathiBoss_Default");
    auto* bossUnit = boss->GetNodeComponent();
    ASSERT_NE(bossUnit, nullptr);
    ASSERT_NE(bossUnit->sfxMoveEvent, nullptr);
    EXPECT_EQ(bossUnit->sfxMoveEvent->GetEventPath(), NodeKyrathiBoss::MOVE_EVENT);
    EXPECT_TRUE(bossUnit->sfxMoveEvent->IsFollowing());

    Recorder().Clear();
    GameObject::Destroy(commander->GetGameObject());
    GameObject::Destroy(bossUnit->GetGameObject());
    for (int frame = 0; frame < 2; ++frame) app->Tick();
    std::vector<std::string> faded;
    for (const AudioCall& call : Calls(AudioCall::Kind::StopFadeOut)) faded.push_back(call.path);
    std::sort(faded.begin(), faded.end());
    std::vector<std::string> expected{NodeKyrathiForgewright::sfxMechalegsMovePath1,
                                      NodeKyrathiForgewright::sfxMechalegsMovePath2, NodeKyrathiBoss::MOVE_EVENT};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(faded, expected);
    EXPECT_TRUE(Calls(AudioCall::Kind::Stop).empty()) << "faded, not cut";
    EXPECT_FLOAT_EQ(NodeKyrathiForgewright::kMechalegsStopFade, 0.2f);
    EXPECT_FLOAT_EQ(NodeKyrathiBoss::MOVE_STOP_FADE, 0.3f);
}

// What: the sect commander's look and body. Actions: spawn it; run its initialisation task;
// refresh the body twice more; restore its record through a save.
// End state: the record wears the definition's look with its portraits; the body hangs under the
// unit at local zero with no world rotation and is its pivot; its own sound relay is off and one
// NodeKyrathiForgewrightSfx stands after three
// refreshes; the restore puts the look back on the definition copy and its load refreshes the body.
TEST_F(KyrathiTest, TheCommanderWearsItsLookAsAnEnemyBody)
{
    NodeKyrathiForgewright* unit = Commander();
    ASSERT_NE(unit, nullptr);
    NodeKyrathiForgewrightData& record = Record(*unit);
    auto definition = content->Named<Cindral::Dungeon::Entities::KyrathiForgewrightDataBase>("KyrathiForgewright_Default");
    ASSERT_TRUE(definition && definition->info) << "the shipped commander has a look";
    ASSERT_EQ(record.info, definition->info);
    EXPECT_EQ(record.sprAvatar, definition->info->avatarEnabled);
    EXPECT_EQ(record.sprAvatarDisabled, definition->info->avatarDisabled);
    EXPECT_EQ(record.matAvatar, definition->info->matAvatar);

    BuildBody(*unit);
    Cindral::Hub::CustomizationForgewrightModel* body = unit->GetModel();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetGameObject()->Parent(), unit->GetGameObject());
    EXPECT_EQ(body->GetTransform()->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(body->GetTransform()->Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(unit->Get()->GetPivot(), body->GetGameObject());
    // The body wears the record's look: its identity's forced backpack, if any.
    const auto backpack = record.info->customBackpack == Cindral::Hub::SLOT::NONE ? Cindral::Hub::SLOT::BACKPACK_1
                                                                                  : record.info->customBackpack;
    EXPECT_EQ(body->backpack.savedBackpack, backpack);
    // A preview of another backpack is undone by each refresh.
    const auto preview = [&] { body->backpack.Show(Cindral::Hub::SLOT::BACKPACK_3); };
    preview();
    unit->RefreshModel();
    EXPECT_EQ(body->backpack.backpack, backpack);
    preview();
    unit->RefreshModel();
    EXPECT_EQ(body->backpack.backpack, backpack);
    auto* part = body->GetGameObject()->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    if (!part) part = unit->GetGameObject()->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->disableTriggerSoundEvent);
    EXPECT_EQ(part->GetGameObject()->GetComponents<NodeKyrathiForgewrightSfx>().size(), 1u) << "one relay, one sound";

    // A restore: the loaded record's look back on the definition copy, portraits again from it.
    std::shared_ptr<Cindral::Saves::ISavedInjectable> source = unit->Data();
    std::shared_ptr<Cindral::Saves::ISavedInjectable> loaded;
    const auto result = Cindral::Saves::SaveTypes::GetSerializer().Copy(source, loaded);
    ASSERT_TRUE(result.ok) << result.error;
    unit->Inject(0, loaded);
    auto& restored = dynamic_cast<NodeKyrathiForgewrightData&>(*loaded);
    EXPECT_EQ(restored.info, definition->info);
    EXPECT_EQ(restored.sprAvatar, definition->info->avatarEnabled);
    EXPECT_EQ(restored.unitName, record.unitName);
    auto load = unit->GetLoadTask();
    auto loadRoutine = std::dynamic_pointer_cast<Cindral::Dungeon::Blackbox::Tasks::Task>(load)->Execute();
    preview();
    RunRoutine(loadRoutine, *app);
    EXPECT_EQ(body->backpack.backpack, backpack) << "a restore refreshes the body";
}

// What: a sect commander without a look. Actions: set a record up from a definition without
// info; build the body of a unit whose record has none. End state: a warning each, naming the
// definition or the unit and the field; no body, nothing fails.
TEST_F(KyrathiTest, ACommanderWithoutALookWarnsAndBuildsNoBody)
{
    auto bare = std::make_shared<Cindral::Dungeon::Entities::KyrathiForgewrightDataBase>(
        *content->Named<Cindral::Dungeon::Entities::KyrathiForgewrightDataBase>("KyrathiForgewright_Default"));
    bare->info = nullptr;
    NodeKyrathiForgewrightData record;
    log.entries.clear();
    record.SetupKind(bare.get());
    EXPECT_EQ(record.info, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"KyrathiForgewright_Default", "no info"}), 1);

    NodeKyrathiForgewright* unit = Commander();
    ASSERT_NE(unit, nullptr);
    Record(*unit).info = nullptr;
    log.entries.clear();
    EXPECT_EQ(unit->SpawnModel(), nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"no info"}), 1);
    EXPECT_NO_THROW(unit->RefreshModel());
    EXPECT_FALSE(Cindral::Dungeon::Entities::NodeKyrathiForgewrightExtensions::HasMechalegs(unit));
}

// What: the machine legs by stance. End state: true only for "Stance" about 3; false without a
// body.
TEST_F(KyrathiTest, MachineLegsAreTheStanceThreeBodyOnly)
{
    NodeKyrathiForgewright* unit = Commander();
    ASSERT_NE(unit, nullptr);
    using Cindral::Dungeon::Entities::NodeKyrathiForgewrightExtensions;
    EXPECT_FALSE(NodeKyrathiForgewrightExtensions::HasMechalegs(unit)) << "no body yet";
    EXPECT_FALSE(NodeKyrathiForgewrightExtensions::HasMechalegs(nullptr));
    BuildBody(*unit);
    Brasswick::Engine::Animator* animator = unit->GetModel() ? unit->GetModel()->Animator() : nullptr;
    ASSERT_NE(animator, nullptr);
    const struct {
        float stance;
        bool legs;
    } cases[] = {{3.0000001f, true}, {3.0f, true}, {2.0f, false}, {3.01f, false}};
    for (const auto& c : cases) {
        animator->SetFloat("Stance", c.stance);
        EXPECT_EQ(NodeKyrathiForgewrightExtensions::HasMechalegs(unit), c.legs) << c.stance;
    }
}

// What: the body's sound relay, one table. Actions: trigger it with each kind of object, on the
// commander's body and on an object with no sect commander above. End state: a commander sound
// object plays its event for the unit's variant, attached; another sound object its own event;
// anything else, or no commander above, plays nothing.
TEST_F(KyrathiTest, TheRelayPlaysTheVariantOfTheCommanderAbove)
{
    NodeKyrathiForgewright* unit = Commander();
    ASSERT_NE(unit, nullptr);
    BuildBody(*unit);
    GameObject* bodyObject = unit->GetModel()->GetGameObject();
    auto* part = bodyObject->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    ASSERT_NE(part, nullptr);
    auto* relay = part->GetGameObject()->GetComponent<NodeKyrathiForgewrightSfx>();
    ASSERT_NE(relay, nullptr);
    auto* stray = app->Scenes().GetActiveScene()->CreateGameObject("Stray")->AddComponent<NodeKyrathiForgewrightSfx>();

    auto commanderSound = content->Named<Cindral::Scene::FmodForgewrightSoundObject>("SfxForgewrightEffort");
    auto single = content->Named<Brasswick::Sound::FmodSingleSoundObject>("SfxUIRolloverSingle");
    auto notSound = content->Named<Cindral::Hub::ForgewrightInfo>("ForgewrightInfo_Ember");
    ASSERT_TRUE(commanderSound && single && notSound);
    const std::vector<std::string>& variant =
        unit->GetKyrathiIndex() == 0 ? commanderSound->kyrathi1RandomEvents : commanderSound->kyrathi2RandomEvents;

    const struct {
        const char* what;
        NodeKyrathiForgewrightSfx* relay;
        Brasswick::Engine::ContentAsset* object;
        std::vector<std::string> allowed;  // empty: nothing plays
    } cases[] = {
        {"commander sound object", relay, commanderSound.get(), variant},
        {"another sound object", relay, single.get(), {single->eventName}},
        {"not a sound object", relay, notSound.get(), {}},
        {"none", relay, nullptr, {}},
        {"no sect commander above", stray, commanderSound.get(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder().Clear();
        c.relay->TriggerSoundEvent(c.object);
        const auto played = Calls(AudioCall::Kind::OneShotAttached);
        if (c.allowed.empty()) {
            EXPECT_TRUE(played.empty());
            continue;
        }
        ASSERT_EQ(played.size(), 1u);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), played[0].path), c.allowed.end()) << played[0].path;
        EXPECT_EQ(played[0].attachedObject, part->GetGameObject()->Name());
    }
}

// What: the boss's record. Actions: spawn the boss from an entity naming its servant; save and
// restore its record. End state: taunts from 0, the servant of its entity, both kept through the
// save (the servant by its definition).
TEST_F(KyrathiTest, TheBossKeepsItsServantAndTauntCount)
{
    auto entity = std::make_shared<Cindral::Dungeon::Entities::KyrathiBoss>();
    entity->RefData(content->Named<Cindral::Dungeon::Entities::KyrathiBossDataBase>("KyrathiBoss_Default"));
    auto servant = std::make_shared<Cindral::Dungeon::Entities::KyrathiDrudge>();
    servant->RefData(content->Named<Cindral::Dungeon::Entities::KyrathiDrudgeDataBase>("KyrathiDrudge_Default"));
    ASSERT_NE(servant->RefData(), nullptr);
    entity->drudgeStaticEntity = servant;
    auto routine = static_cast<Cindral::Dungeon::Entities::IEntity&>(*entity).Spawn();
    Run(routine);
    NodeKyrathiBoss* boss = entity->GetNodeComponent();
    ASSERT_NE(boss, nullptr);
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*boss->GetGameObject());
    auto record = std::dynamic_pointer_cast<NodeKyrathiBossData>(boss->Data());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->tauntIndex, 0);
    EXPECT_EQ(record->drudgeStaticEntity, servant);

    record->tauntIndex = 2;
    std::shared_ptr<Cindral::Saves::ISavedInjectable> source = record;
    std::shared_ptr<Cindral::Saves::ISavedInjectable> loaded;
    const auto result = Cindral::Saves::SaveTypes::GetSerializer().Copy(source, loaded);
    ASSERT_TRUE(result.ok) << result.error;
    auto restored = std::dynamic_pointer_cast<NodeKyrathiBossData>(loaded);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->tauntIndex, 2);
    ASSERT_NE(restored->drudgeStaticEntity, nullptr);
    EXPECT_EQ(restored->drudgeStaticEntity->RefData(), servant->RefData());
}

} // namespace
} // namespace EntityTests
