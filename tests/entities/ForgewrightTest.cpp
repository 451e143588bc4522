#include "CommanderFixture.h"

#include "support/OneActionTask.h"
#include "support/StandInNotes.h"

#include "actions/ActionNodeForgewrightMoveBegan.h"
#include "actions/ActionNodeForgewrightMoveEnded.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Task.h"
#include "blackbox/Timeline.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "entities/EntityLife.h"
#include "entities/Node.h"
#include "entities/NodeMitesData.h"
#include "helpers/NodeName.h"
#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodUpdateSubscription.h"
#include "grid/AreaRange.h"
#include "grid/TargetResearcherLumivell.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "saves/SaveTypes.h"
#include "saves/UniqueId.h"
#include "platform/serialization/Serializer.h"
#include "tasks/buffs/TaskLoadDataNodeForgewright.h"

#include <optional>
#include <string>
#include <vector>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::AudioCall;
using Brasswick::Engine::LogType;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Hub::ForgewrightInfo;
namespace Blackbox = Cindral::Dungeon::Blackbox;

// A commander fixture with the task manager, the shipped sound catalogue on the recording
// backend, and commanders spawned, initialised and given their model.
class ForgewrightTest : public CommanderFixture {
protected:
    void SetUp() override
    {
        CommanderFixture::SetUp();
        app->Audio().LoadTable();
        app->Scenes().GetActiveScene()->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
        app->Tick();
        // The game's start-up turns the log off, as the shipped game runs; these tests read it.
        Brasswick::Engine::Log::SetEnabled(true);
        StandInCalls::Clear();
        Recorder().Clear();
    }
    void TearDown() override
    {
        Cindral::Saves::SaveManager::Unload();
        StandInCalls::Clear();
        CommanderFixture::TearDown();
    }

    NodeForgewright* Commander()
    {
        commanders.push_back(Spawn<Forgewright>("Forgewright_Aldren"));
        NodeForgewright* unit = commanders.back()->GetNodeComponent();
        EXPECT_NE(unit, nullptr);
        if (!unit) return nullptr;
        EXPECT_NE(commanders.back()->SpawnModel(), nullptr);
        // Shown, as the commander's spawn task shows it.
        commanders.back()->refEntity()->SetActive(true);
        return unit;
    }
    Forgewright& EntityOf(NodeForgewright* unit) { return *dynamic_cast<Forgewright*>(unit->Record().entity); }

    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    // The recorded calls about the two footstep loops, as "kind loop" (1 or 2), in order.
    std::vector<std::string> LoopCalls(std::vector<AudioCall::Kind> kinds)
    {
        std::vector<std::string> found;
        for (const AudioCall& call : Recorder().Calls()) {
            if (std::find(kinds.begin(), kinds.end(), call.kind) == kinds.end()) continue;
            const char* loop = call.path == NodeForgewright::sfxMechalegsMovePath1   ? "1"
                               : call.path == NodeForgewright::sfxMechalegsMovePath2 ? "2"
                                                                                     : nullptr;
            if (loop) found.push_back(std::string(AudioCall::KindName(call.kind)) + " " + loop);
        }
        return found;
    }
    std::optional<double> LastTime(AudioCall::Kind kind, const char* path)
    {
        std::optional<double> time;
        for (const AudioCall& call : Recorder().Calls()) {
            if (call.kind == kind && call.path == path) time = call.time;
        }
        return time;
    }

    // Runs the action's task to its end and its steps off the timeline.
    void Play(std::shared_ptr<Blackbox::Actions::Action> action)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::make_shared<OneActionTask>(std::move(action)), done));
        for (int frame = 0; frame < 30 && !(*done && BlackboxManager::GetTimeline()->IsEmpty()); ++frame) app->Tick();
        EXPECT_TRUE(*done);
    }
    void Ticks(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) app->Tick();
    }

    std::vector<std::shared_ptr<Forgewright>> commanders;
};

// What is tested: the commander's identity and what its set-up takes from the persistent record.
// Actions: spawn a commander whose record has no look yet; add 30 experience; blank both names.
// Expected: "Aldren Vask", the library's next free look with its portraits, the persistent
// record's very statistics listening for the unit, experience 30 at level 1, then " ".
TEST_F(ForgewrightTest, SetUpTakesTheLookAndTheVeryStatisticsOfThePersistentRecord)
{
    auto expectedLook = CindralLibrary::Instance()->GetNextForgewrightInfoPreview();
    ASSERT_NE(expectedLook, nullptr);
    NodeForgewright* unit = Commander();
    auto record = unit->GetNodeForgewrightData();
    Cindral::Hub::ForgewrightData& persistent = *EntityOf(unit).data;

    EXPECT_EQ(unit->GetName(), "Aldren Vask");
    EXPECT_EQ(static_cast<INodePlayable*>(unit)->GetName(), "Aldren Vask");
    EXPECT_EQ(record->info, expectedLook) << "first use took the next free look";
    EXPECT_EQ(persistent.info, expectedLook);
    EXPECT_EQ(record->sprAvatar, expectedLook->avatarEnabled);
    EXPECT_EQ(record->sprAvatarDisabled, expectedLook->avatarDisabled);
    EXPECT_EQ(record->matAvatar, expectedLook->matAvatar);
    ASSERT_NE(persistent.statistics, nullptr);
    EXPECT_EQ(record->statistics, persistent.statistics) << "the same object, not a copy";
    EXPECT_TRUE(record->statistics->IsListening());
    EXPECT_EQ(record->statistics->GetUnit(), unit);
    EXPECT_EQ(record->lumivellRadius->GetAreaRange()->GetRange().min, 0.0f);

    record->AddXP(30);
    EXPECT_EQ(record->xp, 30);
    EXPECT_EQ(record->GetLevel(), 1);
    record->firstname.clear();
    record->lastname.clear();
    EXPECT_EQ(unit->GetName(), " ");
}

// A look that does not resolve leaves the portraits alone, and says so naming the field.
TEST_F(ForgewrightTest, WithoutALookTheSetUpKeepsThePortraitsAndWarns)
{
    CindralLibrary::Instance()->forgewrightInfos.clear();
    log.entries.clear();
    NodeForgewright* unit = Commander();
    auto record = unit->GetNodeForgewrightData();
    EXPECT_EQ(record->info, nullptr);
    EXPECT_EQ(EntityOf(unit).data->info, nullptr);
    EXPECT_EQ(record->sprAvatar, EntityOf(unit).baseData->sprAvatar) << "the definition's, as the unit record set it";
    EXPECT_EQ(log.Count(LogType::Warning, {"Aldren Vask", "info"}), 1);
}

// The commander's own answers on revival, metal, collection and extra movement.
TEST_F(ForgewrightTest, RevivalFollowsTheReanimationProtocolAndTheCountdownReadsOne)
{
    NodeForgewright* unit = Commander();
    EXPECT_FALSE(unit->IsReviveable()) << "no protocol";
    auto protocol = std::make_shared<Cindral::Dungeon::Data::BuffReanimationProtocolBeginTurn>();
    protocol->reanimationMax = 2;
    auto held = std::dynamic_pointer_cast<Cindral::Dungeon::Data::BuffReanimationProtocolBeginTurn>(unit->GetBuffs().Add(protocol));
    ASSERT_NE(held, nullptr);
    const struct {
        int count;
        bool revivable;
    } counts[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& c : counts) {
        held->reanimationCount = c.count;
        EXPECT_EQ(unit->IsReviveable(), c.revivable) << "count " << c.count << " of 2";
    }

    unit->SetReviveCountdown(5);
    EXPECT_EQ(unit->GetReviveCountdown(), 1);
    EXPECT_EQ(unit->Record().reviveCountdown, 5);
    unit->Record().isMetalic = true;
    EXPECT_FALSE(unit->IsMetalic());
}

TEST_F(ForgewrightTest, ExtraMovementCostsTacticalPointsUnlessTheCampaignSetItToZero)
{
    NodeForgewright* unit = Commander();
    EXPECT_TRUE(unit->CanUseTacticalPoint()) << "no campaign";
    const struct {
        std::optional<int> option;
        bool uses;
    } cases[] = {{0, false}, {1, true}, {-1, true}, {std::nullopt, true}};
    for (const auto& c : cases) {
        auto campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
        Cindral::Saves::SaveManager::Set(campaign);
        if (c.option) campaign->dataStarhold->Settings().ExtraMovement(*c.option);
        EXPECT_EQ(unit->CanUseTacticalPoint(), c.uses) << (c.option ? std::to_string(*c.option) : "never set");
    }
}

// What is tested: the machine-leg footstep loops over successive moves, by stance.
// Actions: three moves, each a move start then a move end, with "Stance" 3.0000001, 2 or 3.01.
// Expected: on machine legs loop 1, 2, 1 start with no fade and each end stops 1 then 2 fading
// out in 0.2 s; any other stance starts and stops nothing. The walk triggers play either way.
TEST_F(ForgewrightTest, MachineLegsAlternateTheFootstepLoopsAndFadeBothOutOnEachStop)
{
    const struct {
        float stance;
        bool loops;
    } cases[] = {{3.0000001f, true}, {2.0f, false}, {3.01f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stance);
        NodeForgewright* unit = Commander();
        unit->model->Animator()->SetFloat("Stance", c.stance);
        Recorder().Clear();
        std::vector<double> ends;
        for (int move = 0; move < 3; ++move) {
            Play(std::make_shared<Cindral::Dungeon::Actions::ActionNodeForgewrightMoveBegan>(unit));
            Ticks(10);
            EXPECT_EQ(unit->model->Animator()->CurrentStateName(), "Walk");
            ends.push_back(Brasswick::Engine::Time::UnscaledTime());
            Play(std::make_shared<Cindral::Dungeon::Actions::ActionNodeForgewrightMoveEnded>(unit));
            Ticks(30);
            EXPECT_EQ(unit->model->Animator()->CurrentStateName(), "Idle");
        }
        const std::vector<std::string> expected =
            c.loops ? std::vector<std::string>{"start 1", "stop-fade-out 1", "stop-fade-out 2", "start 2", "stop-fade-out 1",
                                               "stop-fade-out 2", "start 1", "stop-fade-out 1", "stop-fade-out 2"}
                    : std::vector<std::string>{};
        EXPECT_EQ(LoopCalls({AudioCall::Kind::Start, AudioCall::Kind::Stop, AudioCall::Kind::StopFadeOut}), expected);
        if (c.loops) {
            const std::optional<double> stop = LastTime(AudioCall::Kind::StopFadeOut, NodeForgewright::sfxMechalegsMovePath2);
            ASSERT_TRUE(stop);
            EXPECT_NEAR(*stop - ends.back(), 0.2, 0.05) << "faded out over 0.2 s";
            std::vector<AudioCall> volumes;
            for (const AudioCall& call : Recorder().Calls()) {
                if (call.kind == AudioCall::Kind::Volume && call.path == NodeForgewright::sfxMechalegsMovePath1) volumes.push_back(call);
            }
            ASSERT_FALSE(volumes.empty());
            EXPECT_FLOAT_EQ(volumes.front().volume, 1.0f) << "started with no fade";
        }
    }
}

// What is tested: the commander's sound side and what follows it.
// Actions: attach a handler for a few frames, detach it; move the body while the grid record
// stays at the start cell.
// Expected: the handler gets each frame's delta while attached only; a footstep loop sits where
// the body is, not where the node record is.
TEST_F(ForgewrightTest, TheSoundSideRaisesItsUpdateEachFrameAndLoopsFollowTheBody)
{
    NodeForgewright* unit = Commander();
    Brasswick::Sound::IFmodAttachable& side = unit->GetFmodAttachable();
    std::vector<float> deltas;
    auto subscription = side.OnUpdate.Subscribe([&](float delta) { deltas.push_back(delta); });
    Ticks(3);
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_FLOAT_EQ(deltas.back(), Brasswick::Engine::Time::DeltaTime());
    side.UnsubscribeOnUpdate(*subscription);
    Ticks(2);
    EXPECT_EQ(deltas.size(), 3u);

    const glm::vec3 recordPosition = unit->GetPosition();
    const glm::vec3 body(6.0f, 0.0f, 2.5f);
    ASSERT_NE(recordPosition, body);
    unit->GetTransform()->SetPosition(body);
    Recorder().Clear();
    unit->sfxMechalegsMoveEvent1->Start(0.0f);
    Ticks(2);
    std::optional<glm::vec3> placed;
    for (const AudioCall& call : Recorder().Calls()) {
        if (call.kind == AudioCall::Kind::Position && call.path == NodeForgewright::sfxMechalegsMovePath1) placed = call.position;
    }
    ASSERT_TRUE(placed);
    EXPECT_EQ(*placed, body);
    EXPECT_EQ(side.GetPosition(), body);
    EXPECT_EQ(unit->GetPosition(), recordPosition) << "the node's own position is the record's";
}

// Enabling re-dresses the model once the unit has a record bound to its entity; a bare
// commander component enables without anything to do.
TEST_F(ForgewrightTest, EnablingReDressesTheModelOnceRecordAndEntityExist)
{
    NodeForgewright* unit = Commander();
    // A bare head previewed over Aldren's forge hood goes when the model is dressed again.
    Brasswick::Engine::GameObject* hood = unit->model->GetGameObject()->FindChild("Hood");
    ASSERT_NE(hood, nullptr);
    unit->model->Show(Cindral::Hub::SLOT::HEAD, Cindral::Hub::SLOT_ITEM::DEFAULT, Cindral::Hub::EQUIPMENT::NONE,
                      Cindral::Dungeon::Data::EQUIPMENT_LEVEL::LVL_1, nullptr);
    ASSERT_FALSE(hood->ActiveSelf());
    unit->SetEnabled(false);
    unit->SetEnabled(true);
    EXPECT_TRUE(hood->ActiveSelf());

    log.entries.clear();
    Brasswick::Engine::GameObject* bare = app->Scenes().GetActiveScene()->CreateGameObject("Bare");
    auto* lone = bare->AddComponent<NodeForgewright>();
    lone->SetEnabled(false);
    lone->SetEnabled(true);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: destroying a commander.
// Actions: move it (a loop starts), destroy its object; destroy a commander never prepared.
// Expected: it leaves the containers, its statistics stop listening, both loops stop (1 then
// 2); the unprepared one stops nothing and logs nothing.
TEST_F(ForgewrightTest, DestroyingLeavesTheContainersStopsTheStatisticsAndBothLoops)
{
    NodeForgewright* unit = Commander();
    unit->model->Animator()->SetFloat("Stance", 3.0f);
    Play(std::make_shared<Cindral::Dungeon::Actions::ActionNodeForgewrightMoveBegan>(unit));
    auto statistics = unit->GetNodeForgewrightData()->statistics;
    INodeControllable* asControllable = unit;
    INodeDestroyable* asDestroyable = unit;
    INodeBuffable* asBuffable = unit;
    Recorder().Clear();
    StandInCalls::Clear();
    Brasswick::Engine::GameObject::Destroy(unit->GetGameObject());
    Ticks(20);
    EXPECT_FALSE(Cindral::Config::Search::INodeControllables.Contains(asControllable));
    EXPECT_FALSE(Cindral::Config::Search::INodeDestroyables.Contains(asDestroyable));
    EXPECT_FALSE(Cindral::Config::Search::INodeBuffables.Contains(asBuffable));
    EXPECT_FALSE(statistics->IsListening());
    EXPECT_EQ(statistics->GetUnit(), nullptr) << "the unit forgotten";
    EXPECT_EQ(LoopCalls({AudioCall::Kind::Stop, AudioCall::Kind::StopFadeOut}), (std::vector<std::string>{"stop-fade-out 1", "stop-fade-out 2"}));

    log.entries.clear();
    commanders.push_back(Spawn<Forgewright>("Forgewright_Aldren", false));
    NodeForgewright* unprepared = commanders.back()->GetNodeComponent();
    ASSERT_NE(unprepared, nullptr);
    ASSERT_EQ(unprepared->sfxMechalegsMoveEvent1, nullptr);
    Recorder().Clear();
    Brasswick::Engine::GameObject::Destroy(unprepared->GetGameObject());
    Ticks(2);
    EXPECT_TRUE(LoopCalls({AudioCall::Kind::Stop, AudioCall::Kind::StopFadeOut}).empty());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: restoring a commander's saved record.
// Actions: save the record naming another look, read it back and inject it, once with the
// persistent record holding its statistics and once without.
// Expected: the persistent record takes the saved look and the portraits follow; the loaded
// record has a new researcher; it counts into the persistent record's statistics when there
// are some (else its own read ones); the old ones stop listening before the loaded ones listen.
TEST_F(ForgewrightTest, ARestoredRecordTakesTheSavedLookAndCountsIntoThePersistentStatistics)
{
    auto moss = content->Named<ForgewrightInfo>("ForgewrightInfo_Moss");
    ASSERT_NE(moss, nullptr);
    for (const bool persistentHasStatistics : {true, false}) {
        SCOPED_TRACE(persistentHasStatistics ? "persistent statistics" : "none kept");
        NodeForgewright* unit = Commander();
        auto live = unit->GetNodeForgewrightData();
        Cindral::Hub::ForgewrightData& persistent = *EntityOf(unit).data;
        const auto liveLook = live->info;
        ASSERT_NE(liveLook, moss);
        live->info = moss;
        const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
        Brasswick::Engine::SerializedData out;
        std::shared_ptr<NodeForgewrightData> saved = live;
        ASSERT_TRUE(serializer.Serialize(saved, out).ok);
        live->info = liveLook;
        std::shared_ptr<NodeForgewrightData> loaded;
        const auto read = serializer.Deserialize(out.json, out.references, loaded);
        ASSERT_TRUE(read.ok) << read.error;
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(loaded->statistics, nullptr);

        const auto oldStatistics = live->statistics;
        const auto oldResearcher = live->lumivellRadius;
        if (!persistentHasStatistics) persistent.statistics = nullptr;
        const auto readStatistics = loaded->statistics;
        StandInCalls::Clear();
        unit->Inject(0, loaded);

        ASSERT_EQ(unit->Data(), loaded);
        EXPECT_EQ(loaded->GetName(), "Aldren Vask");
        EXPECT_EQ(persistent.info, moss);
        EXPECT_EQ(loaded->sprAvatar, moss->avatarEnabled);
        EXPECT_EQ(loaded->sprAvatarDisabled, moss->avatarDisabled);
        EXPECT_EQ(loaded->matAvatar, moss->matAvatar);
        ASSERT_NE(loaded->lumivellRadius, nullptr);
        EXPECT_NE(loaded->lumivellRadius, oldResearcher);
        EXPECT_EQ(loaded->statistics, persistentHasStatistics ? oldStatistics : readStatistics);
        EXPECT_EQ(oldStatistics->IsListening(), persistentHasStatistics) << "only the container counting on";
        EXPECT_TRUE(loaded->statistics->IsListening());
        EXPECT_EQ(loaded->statistics->GetUnit(), unit);
    }
}

// What is tested: restoring from saved records that do not fit.
// Actions: inject a commander record whose look did not resolve; then a record of another kind.
// Expected: the first is taken but leaves the portraits and the persistent look, with a warning
// naming the field; the second is refused, the record in use stays, the error names the
// object's GUID and the record's position.
TEST_F(ForgewrightTest, ASavedRecordThatDoesNotFitLeavesTheCommanderAsItWas)
{
    NodeForgewright* unit = Commander();
    Cindral::Hub::ForgewrightData& persistent = *EntityOf(unit).data;
    const auto look = persistent.info;
    const std::string portrait = unit->Record().sprAvatar;
    auto loaded = std::make_shared<NodeForgewrightData>();
    loaded->firstname = "Aldren";
    log.entries.clear();
    unit->Inject(0, loaded);
    ASSERT_EQ(unit->Data(), loaded);
    EXPECT_EQ(persistent.info, look);
    EXPECT_EQ(loaded->sprAvatar, portrait);
    EXPECT_EQ(log.Count(LogType::Warning, {"Aldren", "info"}), 1);

    log.entries.clear();
    unit->Inject(0, std::make_shared<NodeMitesData>());
    EXPECT_EQ(unit->Data(), loaded);
    auto* identity = unit->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
    ASSERT_NE(identity, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {identity->GetGuid().ToString(), "record 0", "NodeMitesData"}), 1);
}

// What is tested: the load task of a restored commander, by its state.
// Actions: run the unit's load task while not revivable, revivable and alive, revivable and dead.
// Expected: "Reanimate_State" 1 on the model only when revivable, the melee death only when dead too.
TEST_F(ForgewrightTest, TheLoadTaskShowsARevivableCommanderAsDowned)
{
    const struct {
        const char* state;
        bool revivable;
        bool dead;
        float reanimate;
        const char* shown;
    } cases[] = {{"not revivable, dead", false, true, 0.0f, "Idle"},
                 {"revivable, alive", true, false, 1.0f, "Idle"},
                 {"revivable, dead", true, true, 1.0f, "Death"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        NodeForgewright* unit = Commander();
        Ticks(2);
        if (c.revivable) {
            auto protocol = std::make_shared<Cindral::Dungeon::Data::BuffReanimationProtocolBeginTurn>();
            protocol->reanimationMax = 1;
            unit->GetBuffs().Add(protocol);
        }
        if (c.dead) unit->GetLife()->Set(EntityLife::TYPE::HEALTH, 0);
        auto task = unit->GetLoadTask();
        ASSERT_NE(std::dynamic_pointer_cast<Cindral::Dungeon::Buffs::Tasks::TaskLoadDataNodeForgewright>(task), nullptr);
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(task, done));
        Ticks(10);
        EXPECT_TRUE(*done);
        EXPECT_FLOAT_EQ(unit->model->Animator()->GetFloat("Reanimate_State"), c.reanimate);
        EXPECT_EQ(unit->model->Animator()->CurrentStateName(), c.shown);
    }
}

} // namespace
} // namespace EntityTests
