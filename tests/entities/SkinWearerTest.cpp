// The skin-wearer: its spawn sounds, and the attack line and direction marker every living
// skin-wearer keeps on the one target its side hunts, frame by frame, through death, revival,
// the data-net overlay's steps and despawn.

#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "entities/EntityLife.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/Search.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "saves/UniqueId.h"
#include "support/LogCapture.h"
#include "timelines/StepNodeVexilRaggantHideTarget.h"
#include "timelines/StepNodeVexilRaggantShowTarget.h"
#include "vfx/VFX.h"
#include "vfx/VFXAttackLine.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Brasswick::Engine::AudioCall;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Entities::NodeVexilRaggant;
using TYPE = Entities::EntityLife::TYPE;

class SkinWearerTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        // The effect library comes with the mission's configuration, which the task manager loads.
        for (int frame = 0; frame < 300 && !Brasswick::Libraries::VFXLibrary::Instance(); ++frame) app->Tick();
        ASSERT_NE(Brasswick::Libraries::VFXLibrary::Instance(), nullptr);
        first = Raggant("First", 10);
        second = Raggant("Second", 12);
        ASSERT_TRUE(first && second);
        side = Side(cindral)->GetNodePlayerData();
        ASSERT_NE(side, nullptr);
        // The side keeps its target by identity: the targets get one.
        for (Entities::INode* unit : std::initializer_list<Entities::INode*>{drudge, warrior}) {
            GameObject* object = unit->Get()->GetGameObject();
            if (!object->GetComponent<Cindral::Saves::UniqueId>()) object->AddComponent<Cindral::Saves::UniqueId>();
            Cindral::Config::Search::Nodes.Remove(unit->Get());
            object->GetComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Brasswick::Engine::Guid::New());
            Cindral::Config::Search::Nodes.Add(unit->Get());
        }
    }

    NodeVexilRaggant* Raggant(const std::string& name, int column)
    {
        return dynamic_cast<NodeVexilRaggant*>(units.Spawn<Entities::VexilRaggant>(
            *app, content.Named<Entities::VexilRaggantDataBase>("Vexil Raggant"), name, grid->GetNode(column, 8), vexil));
    }
    static glm::vec3 Pivot(Entities::INode& node) { return node.GetPivot()->GetTransform().Position(); }
    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; }
    // The marker's emitter is running.
    static bool Emitting(const NodeVexilRaggant& unit)
    {
        const auto& particles = unit.GetVfxDirection()->Particles();
        return !particles.empty() && particles.front()->IsEmitting();
    }
    // The recorded calls of that kind on the path.
    int Count(AudioCall::Kind kind, const std::string& path)
    {
        int count = 0;
        for (const AudioCall& call : dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend()).Calls()) {
            count += call.kind == kind && call.path == path ? 1 : 0;
        }
        return count;
    }
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) app->Tick();
    }

    NodeVexilRaggant* first = nullptr;
    NodeVexilRaggant* second = nullptr;
    std::shared_ptr<Entities::NodePlayerData> side;
};

// What is tested: the spawn sounds a skin-wearer prepares.
// Actions: spawn one and read its eight sound members.
// Expected: spawn 1 to 4 then reverb 1 to 4, each on its own path, following the unit, none
// started.
TEST_F(SkinWearerTest, PreparationMakesTheEightSpawnSoundsAttachedAndUnstarted)
{
    const std::vector<Brasswick::Sound::FmodEventInstance*> sounds{
        first->sfxSpawn1Event.get(),       first->sfxSpawn2Event.get(),       first->sfxSpawn3Event.get(),
        first->sfxSpawn4Event.get(),       first->sfxSpawn1ReverbEvent.get(), first->sfxSpawn2ReverbEvent.get(),
        first->sfxSpawn3ReverbEvent.get(), first->sfxSpawn4ReverbEvent.get()};
    const std::vector<std::string> paths{"event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_1",
                                         "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_2",
                                         "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_3",
                                         "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_4",
                                         "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_Reverb_2d_1",
                                         "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_Reverb_2d_2",
                                         "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_Reverb_2d_3",
                                         "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_Raggant_SPAWN_Reverb_2d_4"};
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        ASSERT_NE(sounds[i], nullptr);
        EXPECT_EQ(sounds[i]->GetEventPath(), paths[i]);
        EXPECT_TRUE(sounds[i]->IsValid()) << "the sound catalogue knows it";
        EXPECT_TRUE(sounds[i]->IsFollowing());
        EXPECT_FALSE(sounds[i]->IsPlaying());
        EXPECT_EQ(Count(AudioCall::Kind::Start, paths[i]), 0);
    }
}

// What is tested: the per-frame following of the side's target.
// Actions: set target A, play frames; change to B; clear it with the line shown; kill the first
// skin-wearer and set A again; revive it; then take the player side away.
// Expected: a new target plays the marker once and the line is placed only from the next frame
// (at the pivot, facing the target, stretched to its pivot); clearing hides the line and stops the
// marker (kept) on both within one frame; a dead one follows nothing and shows no line; revived, it
// plays the marker the next frame; with no player side only the sounds follow the unit.
TEST_F(SkinWearerTest, EveryLivingSkinWearerFollowsTheSidesTargetFrameByFrame)
{
    Entities::INode* a = drudge;
    Entities::INode* b = warrior;
    Effects::VFXAttackLine* line = first->GetVfxTarget();
    Effects::VFX* marker = first->GetVfxDirection();
    ASSERT_TRUE(line && marker);
    EXPECT_EQ(marker->PlayCount(), 0);

    side->RaggantsTarget(drudge);
    app->Tick();
    EXPECT_EQ(first->GetTarget(), drudge);
    EXPECT_EQ(marker->PlayCount(), 1);
    EXPECT_EQ(second->GetVfxDirection()->PlayCount(), 1);
    EXPECT_FALSE(Near(line->GetTarget(), Pivot(*a))) << "the line is not placed in the frame the target is set";

    app->Tick();
    const glm::vec3 from = Pivot(*first);
    EXPECT_TRUE(Near(line->GetGameObject()->GetTransform().Position(), from));
    EXPECT_TRUE(Near(line->GetTarget(), Pivot(*a)));
    const glm::vec3 facing = line->GetGameObject()->GetTransform().TransformDirection({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(Near(facing, glm::normalize(Pivot(*a) - from)));
    EXPECT_TRUE(Near(marker->GetGameObject()->GetTransform().Position(), from));
    EXPECT_EQ(marker->PlayCount(), 1) << "once per target";

    side->RaggantsTarget(warrior);
    app->Tick();
    EXPECT_EQ(marker->PlayCount(), 2);
    EXPECT_TRUE(Near(line->GetTarget(), Pivot(*a)));
    app->Tick();
    EXPECT_TRUE(Near(line->GetTarget(), Pivot(*b)));

    first->ShowVfxTarget();
    second->ShowVfxTarget();
    ASSERT_TRUE(line->IsShown());
    Frames(18);
    const float shownFade = line->GetFade();
    EXPECT_FLOAT_EQ(shownFade, 1.0f) << "faded in";
    side->RaggantsTarget(nullptr);
    app->Tick();
    for (NodeVexilRaggant* unit : {first, second}) {
        SCOPED_TRACE(unit->GetName());
        EXPECT_EQ(unit->GetTarget(), nullptr);
        EXPECT_FALSE(Emitting(*unit)) << "the marker stopped";
        EXPECT_LT(unit->GetVfxTarget()->GetFade(), shownFade) << "the line fades";
    }
    // Past the half-second fade.
    Frames(18);
    for (NodeVexilRaggant* unit : {first, second}) {
        EXPECT_FALSE(unit->GetVfxTarget()->IsShown());
        EXPECT_FALSE(unit->GetVfxTarget()->GetLine()->ActiveSelf());
        EXPECT_NE(unit->GetVfxDirection(), nullptr) << "stopped, not destroyed";
    }

    first->GetLife()->Set(TYPE::HEALTH, 0);
    first->Die();
    side->RaggantsTarget(drudge);
    Frames(3);
    EXPECT_EQ(marker->PlayCount(), 2) << "a dead skin-wearer follows nothing";
    EXPECT_EQ(first->GetTarget(), nullptr);
    first->ShowVfxTarget();
    EXPECT_FALSE(line->IsShown());
    EXPECT_EQ(second->GetVfxDirection()->PlayCount(), 3) << "the living one goes on";

    first->GetLife()->Set(TYPE::HEALTH, 4);
    first->Revive();
    app->Tick();
    EXPECT_EQ(marker->PlayCount(), 3) << "revived, the target is new to it";
    EXPECT_EQ(first->GetTarget(), drudge);

    const auto players = Cindral::Dungeon::Exploration::DungeonManager::players;
    Cindral::Dungeon::Exploration::DungeonManager::players.clear();
    const int positions = Count(AudioCall::Kind::Position, first->sfxSpawn1Event->GetEventPath());
    side->RaggantsTarget(warrior);
    first->GetGameObject()->GetTransform().SetPosition(first->GetGameObject()->GetTransform().Position() + glm::vec3(1, 0, 0));
    Frames(2);
    Cindral::Dungeon::Exploration::DungeonManager::players = players;
    EXPECT_GT(Count(AudioCall::Kind::Position, first->sfxSpawn1Event->GetEventPath()), positions) << "the sounds follow";
    EXPECT_EQ(first->GetTarget(), drudge) << "nothing else without a player side";
    EXPECT_EQ(marker->PlayCount(), 3);
}

// What is tested: the overlay's show and hide, with and without a target.
// Actions: the show and hide steps without a target; then with one.
// Expected: no target: the show does nothing, the hide hides; with one the show step shows the
// line and the hide step fades it out.
TEST_F(SkinWearerTest, TheOverlaysStepsShowTheLineOnlyWithATarget)
{
    Effects::VFXAttackLine* line = first->GetVfxTarget();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(Timelines::StepNodeVexilRaggantShowTarget(first).Execute(0.0f));
    EXPECT_FALSE(line->IsShown()) << "nothing to show without a target";
    EXPECT_TRUE(Timelines::StepNodeVexilRaggantHideTarget(first).Execute(0.0f));
    EXPECT_FALSE(line->IsShown());

    side->RaggantsTarget(drudge);
    Frames(2);
    EXPECT_TRUE(Timelines::StepNodeVexilRaggantShowTarget(first).Execute(0.0f));
    EXPECT_TRUE(line->IsShown());
    EXPECT_TRUE(line->GetLine()->ActiveSelf());
    EXPECT_TRUE(Timelines::StepNodeVexilRaggantHideTarget(first).Execute(0.0f));
    // Past the half-second fade.
    Frames(18);
    EXPECT_FALSE(line->IsShown());
    EXPECT_FALSE(line->GetLine()->ActiveSelf());
    EXPECT_TRUE(Timelines::StepNodeVexilRaggantShowTarget(warrior).Execute(0.0f)) << "another kind: nothing, done";
}

// What is tested: the effects of a despawned skin-wearer, alive or dead before.
// Actions: despawn a tracking one, and a dead one.
// Expected: out of the buffables, destroyables and cognition collectables; both effects still
// there 1.9 s later and gone at 2.1 s; it no longer tracks.
TEST_F(SkinWearerTest, DespawnLeavesTheContainersAndTheEffectsGoTwoSecondsLater)
{
    side->RaggantsTarget(drudge);
    Frames(2);
    second->GetLife()->Set(TYPE::HEALTH, 0);
    second->Die();
    for (NodeVexilRaggant* unit : {first, second}) {
        SCOPED_TRACE(unit->GetName());
        const ObjectRef<GameObject> line(unit->GetVfxTarget()->GetGameObject());
        const ObjectRef<GameObject> marker(unit->GetVfxDirection()->GetGameObject());
        unit->Despawn();
        EXPECT_FALSE(Cindral::Config::Search::INodeBuffables.Contains(unit));
        EXPECT_FALSE(Cindral::Config::Search::INodeDestroyables.Contains(unit));
        EXPECT_FALSE(Cindral::Config::Search::INodeTacticalPointCollectables.Contains(unit));
        EXPECT_FALSE(unit->IsVfxActivated());
        Frames(57);
        EXPECT_NE(line.Get(), nullptr) << "there at 1.9 s";
        EXPECT_NE(marker.Get(), nullptr);
        Frames(6);
        EXPECT_EQ(line.Get(), nullptr) << "gone at 2.1 s";
        EXPECT_EQ(marker.Get(), nullptr);
    }
}

// What is tested: a skin-wearer whose effect library lacks its templates.
// Actions: both library fields emptied, a skin-wearer spawned; the target set, shown, hidden,
// killed, revived and despawned.
// Expected: one warning naming each field; no effect, and every call goes through.
TEST_F(SkinWearerTest, WithoutItsEffectTemplatesASkinWearerWarnsAndFightsOn)
{
    auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string line = library->attackLineWithoutDirection;
    const std::string direction = library->attackDirection;
    library->attackLineWithoutDirection.clear();
    library->attackDirection.clear();
    LogCapture capture;
    NodeVexilRaggant* bare = Raggant("Bare", 14);
    library->attackLineWithoutDirection = line;
    library->attackDirection = direction;
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(capture.Count(Brasswick::Engine::LogType::Warning, {"attackLineWithoutDirection"}), 1);
    EXPECT_EQ(capture.Count(Brasswick::Engine::LogType::Warning, {"attackDirection"}), 1);
    EXPECT_EQ(bare->GetVfxTarget(), nullptr);
    EXPECT_EQ(bare->GetVfxDirection(), nullptr);

    side->RaggantsTarget(drudge);
    Frames(2);
    EXPECT_EQ(bare->GetTarget(), drudge) << "it still follows the target";
    bare->ShowVfxTarget();
    bare->HideVfxTarget();
    bare->Die();
    bare->Revive();
    bare->Despawn();
    Frames(2);
    EXPECT_EQ(capture.Count(Brasswick::Engine::LogType::Error), 0);
}

} // namespace
} // namespace SkillTaskBaseTests
