// The swarm unit: its record and slots from the content, its members brought in one by one on
// their own lanes, rebuilt from a saved count, and its member sounds when it goes.

#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "actions/ActionNodeMiteRemoveModel.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeModifierContainer.h"
#include "entities/EntityLife.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilMiteDataMb.h"
#include "entities/renderers/NodeRenderer3DModelMites.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Time.h"
#include "platform/serialization/SerializedData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "entities/EntityContent.h"
#include "entities/Node.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/ConfigLibrary.h"
#include "saves/SaveTypes.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/LaneReader.h"
#include "tasks/buffs/TaskLoadDataNodeMites.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TaskNodeMiteInit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Brasswick::Engine::AudioCall;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using Brasswick::Engine::ObjectRef;
using Entities::NodeMites;
using Entities::NodeMitesData;
using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;
using Blackbox::Timelines::TimelineConfig;

constexpr const char* IDLE_LOOP = "event:/SFX/Character/Mite/M_SFX_Char_Mite_Idle_LOOP";

class SwarmTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        // The task manager loads the mission's configuration (which sets the log up afresh):
        // listening from then on.
        for (int frame = 0; frame < 300 && !Brasswick::Libraries::ConfigLibrary::Instance(); ++frame) app->Tick();
        ASSERT_NE(Brasswick::Libraries::ConfigLibrary::Instance(), nullptr);
        app->Tick();
        capture.emplace();
    }
    // Every message logged, for a failure's report.
    std::string Logged() const
    {
        std::string text;
        for (const auto& entry : capture->entries) text += entry.message + "\n";
        return text;
    }

    // The content swarm whose entity says `number`, spawned, initialised and placed as a battle
    // places it (no member yet: the node-init fan-out brings them).
    NodeMites* Swarm(int number, const std::string& name = "Mites")
    {
        auto entity = std::make_shared<Entities::VexilMite>();
        entity->RefData(content.Named<Entities::VexilMiteDataBase>("Vexil Mite"));
        entity->number = number;
        auto routine = static_cast<Entities::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        units.Keep(entity);
        NodeMites* swarm = entity->GetNodeComponent();
        if (!swarm) {
            ADD_FAILURE() << name << ": the spawn made no swarm";
            return nullptr;
        }
        GameObject* object = swarm->GetGameObject();
        object->SetName(name);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        ContentUnits::Place(*swarm, grid->GetNode(column++, 5));
        swarm->SetPlayer(vexil);
        object->SetActive(true);
        app->Tick();
        return swarm;
    }
    static NodeMitesData& Record(NodeMites& swarm) { return *std::dynamic_pointer_cast<NodeMitesData>(swarm.Data()); }
    // Runs the task, then lets the timeline play out.
    void Play(std::shared_ptr<Blackbox::Tasks::ITask> task)
    {
        ASSERT_TRUE(lanes.Run(*app, std::move(task)));
        lanes.Frames(*app, 90);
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

    LaneReader lanes;
    std::optional<LogCapture> capture;
    int column = 3;
};

// What is tested: the swarm's set-up from the content swarm and its template.
// Actions: swarms whose entity says 4, 2, 0, 7 and -1 members; one record written out.
// Expected: name term and member life from the definition, both counts from the entity held to
// [0, 4] (a warning naming the unit when held), four slots and the member template from the
// template; the record writes both counts and the member life, never the name term.
TEST_F(SwarmTest, SetUpTakesTheCountFromTheEntityAndTheSlotsFromTheTemplate)
{
    struct Row {
        int number;
        int expected;
        int warnings;
    };
    for (const Row& row : {Row{4, 4, 0}, Row{2, 2, 0}, Row{0, 0, 0}, Row{7, 4, 1}, Row{-1, 0, 1}}) {
        SCOPED_TRACE(row.number);
        const std::string name = "Mites" + std::to_string(row.number);
        capture->entries.clear();
        NodeMites* swarm = Swarm(row.number, name);
        ASSERT_NE(swarm, nullptr);
        const NodeMitesData& record = Record(*swarm);
        EXPECT_EQ(record.unitName, "Units/VexilMite");
        EXPECT_EQ(record.miteHealth, 5);
        EXPECT_EQ(record.initialNumber, row.expected);
        EXPECT_EQ(record.currentNumber, row.expected);
        EXPECT_EQ(capture->Count(LogType::Warning, {"NodeMites", "number"}), row.warnings) << Logged();
        EXPECT_TRUE(swarm->GetMiteModels().empty()) << "no member before the initialisation";
        EXPECT_EQ(swarm->prefabMite, "Entities/VexilMiteMember");
        ASSERT_EQ(swarm->mitePositions.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& slot = swarm->mitePositions[i];
            ASSERT_NE(slot.position.Get(), nullptr);
            EXPECT_EQ(slot.position->Name(), "Slot" + std::to_string(i + 1));
            ASSERT_NE(slot.animatorController, nullptr);
            EXPECT_GE(slot.animatorController->FindState("Awake"), 0);
        }
    }

    NodeMites* swarm = Swarm(3, "Written");
    ASSERT_NE(swarm, nullptr);
    Brasswick::Engine::SerializedData out;
    ASSERT_TRUE(Cindral::Saves::SaveTypes::GetSerializer().Serialize(Record(*swarm), out).ok);
    for (const char* field : {"\"initialNumber\":3", "\"currentNumber\":3", "\"miteHealth\":5", "\"buffs\""}) {
        EXPECT_NE(out.json.find(field), std::string::npos) << field << " in " << out.json;
    }
    EXPECT_EQ(out.json.find("unitName"), std::string::npos);
}

// What is tested: the slots asked by index and the slots of the current members.
// Actions: ask an empty swarm, then one given two members.
// Expected: slot i for 0 to 3, none before or past them; the current members' slots are none,
// then the first two.
TEST_F(SwarmTest, PositionsAreTheSlotsAndTheCurrentMembersSlots)
{
    NodeMites* swarm = Swarm(0);
    ASSERT_NE(swarm, nullptr);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(swarm->GetPosition(i), nullptr) << i;
        EXPECT_EQ(swarm->GetPosition(i)->position->Name(), "Slot" + std::to_string(i + 1));
    }
    EXPECT_EQ(swarm->GetPosition(4), nullptr);
    EXPECT_EQ(swarm->GetPosition(-1), nullptr);
    EXPECT_TRUE(swarm->GetPositions().empty());

    swarm->AddMite(swarm->GetGameObject()->CreateChild("A"));
    swarm->AddMite(swarm->GetGameObject()->CreateChild("B"));
    EXPECT_EQ(swarm->GetPositions(), (std::vector<const NodeMites::MitePosition*>{swarm->GetPosition(0), swarm->GetPosition(1)}));
}

// What is tested: the initialisation of a swarm of three.
// Actions: run the swarm's init task on a swarm with no health, play the timeline frame by frame.
// Expected: member i's steps on character lane i, the default lane waiting for each lane and then
// setting the life; each member made from the member template, flown up from half a unit below
// the swarm into its slot, its idle loop running, waiting in its awake state until `Awake_End`
// takes it to its idle state, the slot its parent; the
// life set only once every member has landed: a maximum asked of 3 x 5 and the health healed by 15.
TEST_F(SwarmTest, InitialisationBringsEachMemberInOnItsLaneThenSetsTheLife)
{
    NodeMites* swarm = Swarm(3);
    ASSERT_NE(swarm, nullptr);
    Entities::EntityLife& life = *swarm->GetLife();
    life.Set(Entities::EntityLife::TYPE::HEALTH, 0);
    const float swarmHeight = swarm->GetGameObject()->GetTransform().Position().y;

    auto done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(
        StandInNotes::RunToEnd(std::make_shared<Cindral::Dungeon::Interactive::Tasks::TaskNodeMiteInit>(swarm), done));
    float lowest = swarmHeight + 10.0f;
    bool awaited[3] = {false, false, false};
    int allLanded = -1;
    int lifeSet = -1;
    for (int frame = 0; frame < 90; ++frame) {
        lanes.Tick(*app);
        const auto members = swarm->GetMiteModels();
        int landed = 0;
        for (std::size_t i = 0; i < members.size() && i < 3; ++i) {
            if (!members[i]) continue;
            lowest = std::min(lowest, members[i]->GetTransform().Position().y);
            auto* animator = members[i]->GetComponent<Brasswick::Engine::Animator>();
            if (animator && animator->IsInState("Awake")) awaited[i] = true;
            const auto& slot = swarm->GetPosition(static_cast<int>(i))->position->GetTransform();
            landed += members[i]->GetTransform().Parent() == &slot ? 1 : 0;
        }
        if (allLanded < 0 && landed == 3) allLanded = frame;
        if (lifeSet < 0 && life.Get(Entities::EntityLife::TYPE::HEALTH) > 0) lifeSet = frame;
    }

    EXPECT_TRUE(*done);
    const std::vector<std::string> memberLane{"StepCallback",       "StepWaitFrame", "StepCallback",
                                              "StepNodeMitesAwake", "StepCallback",  "StepCallback"};
    for (int i = 0; i < 4; ++i) {
        std::vector<std::string> kinds;
        for (const auto& entry : lanes.Lane(TimelineConfig::GetCharacterLayer(i))) kinds.push_back(entry.kind);
        EXPECT_EQ(kinds, i < 3 ? memberLane : std::vector<std::string>{}) << "lane " << i;
    }
    std::vector<std::string> defaults;
    for (const auto& entry : lanes.Lane(LAYER::DEFAULT)) defaults.push_back(entry.kind);
    ASSERT_GE(defaults.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(defaults.begin(), defaults.begin() + 4),
              (std::vector<std::string>{"StepWaitLayer", "StepWaitLayer", "StepWaitLayer", "StepCallback"}));

    const auto members = swarm->GetMiteModels();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(Record(*swarm).currentNumber, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(members[i], nullptr);
        EXPECT_NE(members[i]->GetComponent<Entities::NodeRenderer3DModelMites>(), nullptr) << "made from the member template";
        const auto& slot = swarm->GetPosition(static_cast<int>(i))->position->GetTransform();
        EXPECT_EQ(members[i]->GetTransform().Parent(), &slot);
        EXPECT_LE(glm::length(members[i]->GetTransform().LocalPosition()), Entities::NodeRenderer3DModelMites::RESTART_COEF_MAX + 1e-3f)
            << "it hovers about its slot";
        EXPECT_TRUE(awaited[i]) << "it waits in its awake state while it flies";
        auto* animator = members[i]->GetComponent<Brasswick::Engine::Animator>();
        EXPECT_TRUE(animator->IsInState("Idle")) << "Awake_End took it to its idle state";
    }
    EXPECT_GE(lowest, swarmHeight - 0.51f) << "the members rise from half a unit below the swarm";
    EXPECT_LT(lowest, swarmHeight - 0.25f) << "the members rise from half a unit below the swarm";
    ASSERT_EQ(swarm->mitesSFX.size(), 3u);
    for (const auto& sound : swarm->mitesSFX) {
        EXPECT_EQ(sound->GetEventPath(), IDLE_LOOP);
        EXPECT_TRUE(sound->IsPlaying());
    }
    EXPECT_EQ(Calls(AudioCall::Kind::Start, IDLE_LOOP).size(), 3u);

    ASSERT_GE(allLanded, 0);
    EXPECT_GE(lifeSet, allLanded) << "the life waits for every lane";
    EXPECT_EQ(static_cast<int>(swarm->GetAttributes().GetValue<Data::AttributeHPMax>()), 15);
    EXPECT_EQ(life.Get(Entities::EntityLife::TYPE::HEALTH), 15);
    // (The test's battle has no HUD to show the life bar on.)
    EXPECT_EQ(capture->Count(LogType::Warning) - capture->Count(LogType::Warning, {"HUD doesn't exist"}), 0) << Logged();
    EXPECT_EQ(capture->Count(LogType::Error), 0) << Logged();
}

// What is tested: the member's animation states drive its flights.
// Actions: a swarm of two brought in; frames of idling; the first member's hurt trigger, frames
// through the hurt state and back; the second member's death trigger, frames.
// Expected: idling, the member hovers within its flight's reach of its slot and keeps moving;
// the hurt flies it two units out from the swarm's centre and, once the hurt state is left,
// back about its slot; the death drops it to the swarm's height.
TEST_F(SwarmTest, TheMembersAnimationStatesFlyIt)
{
    NodeMites* swarm = Swarm(2);
    ASSERT_NE(swarm, nullptr);
    Play(std::make_shared<Cindral::Dungeon::Interactive::Tasks::TaskNodeMiteInit>(swarm));
    const auto members = swarm->GetMiteModels();
    ASSERT_EQ(members.size(), 2u);
    const float reach = Entities::NodeRenderer3DModelMites::RESTART_COEF_MAX + 1e-3f;
    auto offset = [&](std::size_t i) { return glm::length(members[i]->GetTransform().LocalPosition()); };
    const glm::vec3 before = members[0]->GetTransform().LocalPosition();
    lanes.Frames(*app, 15);
    EXPECT_LE(offset(0), reach);
    EXPECT_GT(glm::length(members[0]->GetTransform().LocalPosition() - before), 1e-4f) << "idling, it flies about";

    members[0]->GetComponent<Brasswick::Engine::Animator>()->SetTrigger("Hurt_Melee");
    lanes.Frames(*app, 12);
    EXPECT_GT(offset(0), 1.0f) << "hurt, it flies away from the swarm";
    lanes.Frames(*app, 30);
    EXPECT_TRUE(members[0]->GetComponent<Brasswick::Engine::Animator>()->IsInState("Idle"));
    EXPECT_LE(offset(0), reach) << "the hurt over, it comes back about its slot";

    members[1]->GetComponent<Brasswick::Engine::Animator>()->SetTrigger("Death");
    lanes.Frames(*app, 20);
    EXPECT_NEAR(members[1]->GetTransform().Position().y, swarm->GetGameObject()->GetTransform().Position().y, 1e-3f)
        << "dead, it falls to the swarm's height";
}

// What is tested: restoring a swarm's members from its saved count.
// Actions: swarms of four and of none restored with 2; a swarm of four restored with a count past
// the slots, one of two with a count below zero.
// Expected: exactly the held count of members afterwards, all new (the old ones are destroyed);
// a count held logs a warning naming unit and field.
TEST_F(SwarmTest, LoadingRebuildsExactlyTheSavedNumberOfMembers)
{
    struct Row {
        const char* what;
        int before;
        int saved;
        int after;
        int warnings;
    };
    const Row rows[] = {{"from four", 4, 2, 2, 0},
                        {"from none", 0, 2, 2, 0},
                        {"saved past the slots", 4, 9, 4, 1},
                        {"saved below zero", 2, -3, 0, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string name = std::string("Mites ") + row.what;
        NodeMites* swarm = Swarm(row.before, name);
        ASSERT_NE(swarm, nullptr);
        Play(std::make_shared<Cindral::Dungeon::Interactive::Tasks::TaskNodeMiteInit>(swarm));
        ASSERT_EQ(swarm->GetMiteModels().size(), static_cast<std::size_t>(row.before));
        std::vector<ObjectRef<GameObject>> old;
        for (GameObject* model : swarm->GetMiteModels()) old.emplace_back(model);

        capture->entries.clear();
        Record(*swarm).currentNumber = row.saved;
        Play(std::make_shared<Cindral::Dungeon::Buffs::Tasks::TaskLoadDataNodeMites>(swarm));
        const auto members = swarm->GetMiteModels();
        EXPECT_EQ(members.size(), static_cast<std::size_t>(row.after));
        EXPECT_EQ(Record(*swarm).currentNumber, row.after);
        for (GameObject* member : members) EXPECT_NE(member, nullptr);
        for (const auto& model : old) EXPECT_EQ(model.Get(), nullptr) << "the old members are gone";
        EXPECT_EQ(capture->Count(LogType::Warning, {name, "currentNumber"}), row.warnings) << Logged();
    }
}

// What is tested: the member sounds when the swarm is destroyed.
// Actions: a swarm of three loses one member, then its object is destroyed.
// Expected: the removed member's loop stops once; the two loops left fade out over 0.5 s and
// stop; nothing else is stopped.
TEST_F(SwarmTest, DestroyingTheSwarmFadesOutOnlyTheSoundsLeft)
{
    NodeMites* swarm = Swarm(3);
    ASSERT_NE(swarm, nullptr);
    Play(std::make_shared<Cindral::Dungeon::Interactive::Tasks::TaskNodeMiteInit>(swarm));
    ASSERT_EQ(swarm->mitesSFX.size(), 3u);
    Actions::ActionNodeMiteRemoveModel remove(swarm, swarm->GetMiteModel(2));
    remove.ManageGameEffects();
    remove.ManageSteps();
    lanes.Frames(*app, 60);
    ASSERT_EQ(Calls(AudioCall::Kind::StopFadeOut, IDLE_LOOP).size(), 1u);
    ASSERT_EQ(swarm->mitesSFX.size(), 2u);

    const double destroyed = Brasswick::Engine::Time::UnscaledTime();
    GameObject::Destroy(swarm->GetGameObject());
    lanes.Frames(*app, 30);
    const auto stops = Calls(AudioCall::Kind::StopFadeOut, IDLE_LOOP);
    ASSERT_EQ(stops.size(), 3u) << "the two loops left, once each";
    for (std::size_t i = 1; i < stops.size(); ++i) {
        EXPECT_NEAR(stops[i].time - destroyed, 0.5, 0.1) << "stopped after a 0.5 s fade";
    }
    EXPECT_EQ(capture->Count(LogType::Error), 0) << Logged();
}

// What is tested: a swarm template lacking what the swarm reads, or naming what is not there.
// Actions: the swarm's fields read without a member template and without slots, then brought in
// with a count of 3; slots naming no object below the swarm, or no controller.
// Expected: a warning naming the template and each field, no member and no failure; a slot path
// or controller that names nothing is a load error naming the field.
TEST_F(SwarmTest, ATemplateWithoutMemberTemplateOrSlotsWarnsAndTheSwarmGainsNoMember)
{
    GameObject* object = scene->CreateGameObject("Bare");
    object->AddComponent<Entities::Node>();
    auto* bare = object->AddComponent<NodeMites>();
    const nlohmann::json none = nlohmann::json::object();
    bare->LoadFields(Brasswick::Engine::FieldReader(none, "Bare.json: Bare"));
    EXPECT_EQ(capture->Count(LogType::Warning, {"Bare.json", "prefabMite"}), 1) << Logged();
    EXPECT_EQ(capture->Count(LogType::Warning, {"Bare.json", "positions"}), 1) << Logged();
    Record(*bare).currentNumber = 3;
    Play(std::make_shared<Cindral::Dungeon::Interactive::Tasks::TaskNodeMiteInit>(bare));
    EXPECT_TRUE(bare->GetMiteModels().empty());
    EXPECT_EQ(capture->Count(LogType::Warning, {"Bare", "currentNumber"}), 1) << Logged();
    // (A bare swarm has no definition, so no life to set: that action says so.)
    EXPECT_EQ(capture->Count(LogType::Error) - capture->Count(LogType::Error, {"has no life"}), 0) << Logged();

    const nlohmann::json missingSlot = nlohmann::json::parse(R"({"positions": [{"position": "Nowhere", "animatiorController": "MiteMember"}]})");
    GameObject* other = scene->CreateGameObject("Lost");
    other->CreateChild("Body");
    auto* lost = other->AddComponent<NodeMites>();
    const Brasswick::Engine::FieldReader slotFields(missingSlot, "Lost.json: Lost");
    lost->LoadFields(slotFields);
    EXPECT_THROW(lost->CheckFieldPaths(slotFields), Brasswick::Engine::ContentError);
    const nlohmann::json missingController =
        nlohmann::json::parse(R"({"positions": [{"position": "Body", "animatiorController": "NoSuchController"}]})");
    EXPECT_THROW(lost->LoadFields(Brasswick::Engine::FieldReader(missingController, "Lost.json: Lost")),
                 Brasswick::Engine::ContentError);
}

// What is tested: a placed swarm whose authored member count is below 0.
// Actions: read the placement's entity fields with counts 3 and -3.
// Expected: 3 is kept; -3 warns naming the placement's file and the field, and reads as 0.
TEST_F(SwarmTest, APlacedCountBelowZeroWarnsAndReadsAsNoMember)
{
    struct Row {
        const char* fields;
        int number;
        int warnings;
    };
    for (const Row& row : {Row{R"({"entity": {"number": 3}})", 3, 0}, Row{R"({"entity": {"number": -3}})", 0, 1}}) {
        SCOPED_TRACE(row.fields);
        capture->entries.clear();
        auto* placement = scene->CreateGameObject("Placed")->AddComponent<Entities::VexilMiteDataMb>();
        const nlohmann::json fields = nlohmann::json::parse(row.fields);
        placement->LoadFields(Brasswick::Engine::FieldReader(fields, "Room.json: Placed"));
        EXPECT_EQ(placement->entity->number, row.number);
        EXPECT_EQ(capture->Count(LogType::Warning, {"Room.json", "number"}), row.warnings) << Logged();
    }
}

// What is tested: a swarm definition whose member life is not above 0.
// Actions: load definitions of member life 5, 0 and -2 from a content folder.
// Expected: all three load; the two of no life warn naming their file and the field.
TEST(SwarmDefinitionTest, AMemberLifeNotAboveZeroWarnsNamingFileAndField)
{
    LogCapture log;
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "definitions");
    const struct {
        const char* file;
        int miteHealth;
        int warnings;
    } rows[] = {{"swarm-five.json", 5, 0}, {"swarm-zero.json", 0, 1}, {"swarm-below.json", -2, 1}};
    int n = 0;
    for (const auto& row : rows) {
        std::ofstream(folder.Path() / "definitions" / row.file)
            << R"({"type": "VexilMiteDataBase", "name": ")" << row.file << R"(", "guid": "c4444444-4444-4444-8444-44444444444)"
            << n++ << R"(", "miteHealth": )" << row.miteHealth << "}";
    }
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry registry{types};
    ASSERT_TRUE(Entities::EntityContent::Register(registry));
    const auto result = registry.Load(folder.Path());
    Entities::EntityContent::Unregister(registry);
    EXPECT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
    EXPECT_EQ(result.loaded, 3u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const auto warned = std::count_if(result.warnings.begin(), result.warnings.end(), [&](const std::string& warning) {
            return warning.find(row.file) != std::string::npos && warning.find("miteHealth") != std::string::npos;
        });
        EXPECT_EQ(warned, row.warnings) << ::testing::PrintToString(result.warnings);
    }
}

} // namespace
} // namespace SkillTaskBaseTests
