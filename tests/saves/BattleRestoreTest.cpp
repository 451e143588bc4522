#include "ai/AiTypes.h"
#include "entities/NodeControllableData.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "MissionRestoreFixture.h"
#include "support/BareSkill.h"
#include "support/LaneReader.h"
#include "support/MissingScreenErrors.h"
#include "timelines/StepUICognitionPointsUpdate.h"
#include "timelines/StepUISkillsHide.h"
#include "timelines/StepUIPostFXMatrix.h"
#include "ui/battle/UIPostFXBattle.h"
#include "ui/battle/UIPostFXVexils.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIResourceNoctrine.h"

#include "blackbox/BlackboxConfig.h"
#include "blackbox/BlackboxParams.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/ITaskInjectData.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/ITaskLoadData.h"
#include "blackbox/Task.h"
#include "data/AttributeModifierContainer.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeSaveableFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneTestSupport.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleNode.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SavedNode.h"
#include "saves/SaveTypes.h"
#include "hub/ObjectiveBattle.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepFmodEventInstanceStartBattleMusic.h"
#include "timelines/StepHUDTacticalPointBarHide.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepUILoadingHide.h"
#include "timelines/StepUILoadingShow.h"
#include "ui/battle/UIAwakeLevel.h"
#include "ui/battle/UIContainerBattle.h"
#include "ui/mission/UIBtnMenu.h"
#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIContainerExplo.h"
#include "ui/mission/UIManager.h"
#include "timelines/StepUIObjectivesRefreshBattle.h"
#include "timelines/StepUIObjectivesShowBattle.h"
#include "support/TaskRunNotes.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using json = nlohmann::json;
using Brasswick::Engine::LogType;
namespace Tasks = Cindral::Dungeon::Blackbox::Tasks;
using Cindral::Dungeon::Blackbox::BlackboxConfig;
using Cindral::Dungeon::Blackbox::BlackboxParams;
using Cindral::Dungeon::Blackbox::Timelines::TimelineConfig;
using Cindral::Dungeon::Blackbox::StandInCalls;

// A buff a probe carries.
class TestBuff : public Cindral::Dungeon::Data::BuffClass<TestBuff> {};

// A task a probe hands out: notes what it is and the lane it runs on.
template <class Contract>
class NoteLaneTask : public Tasks::Task, public Tasks::ITaskInstant, public Contract {
public:
    explicit NoteLaneTask(std::string what) : what(std::move(what)) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        const auto lane = BlackboxParams::Get<TimelineConfig::LAYER>(GetCustoParams(), BlackboxConfig::PARAMS::STEP_LAYER);
        StandInCalls::Note(what + " " + std::to_string(static_cast<int>(lane)));
        co_return;
    }

private:
    std::string what;
};

std::string NameOf(const Brasswick::Engine::Component& component)
{
    return component.GetGameObject() ? component.GetGameObject()->Name() : std::string("(none)");
}

// The hooks of a saved object's restore, noted with the lane each runs on.
template <class Base>
class Probe : public Base {
public:
    std::shared_ptr<Tasks::ITaskInjectData> GetInjectTask() override
    {
        return std::make_shared<NoteLaneTask<Tasks::ITaskInjectData>>("inject " + NameOf(*this));
    }
    std::shared_ptr<Tasks::ITaskLoadData> GetLoadTask() override
    {
        return std::make_shared<NoteLaneTask<Tasks::ITaskLoadData>>("load " + NameOf(*this));
    }
    std::shared_ptr<Tasks::ITaskLoadData> GetLoadTaskPostAScan() override
    {
        return std::make_shared<NoteLaneTask<Tasks::ITaskLoadData>>("postScan " + NameOf(*this));
    }
};

// A skill that notes, naming its owner, when it is told the save was loaded. It is saved with
// its unit (it has no fields) and attached again by the restore.
class NoteSkill : public BareSkill {
public:
    void Initialize(Cindral::Dungeon::Data::IEquipment*, Cindral::Dungeon::Data::ISkillable* skillOwner) override
    {
        owner = skillOwner;
    }
    void Load(Cindral::Dungeon::Data::IEquipment*, Cindral::Dungeon::Data::ISkillable* skillOwner) override
    {
        owner = skillOwner;
    }
    void DidLoad() override
    {
        const auto* unit = dynamic_cast<const Brasswick::Engine::Component*>(owner);
        StandInCalls::Note("DidLoad " + (unit ? NameOf(*unit) : std::string("(no owner)")));
    }

private:
    Cindral::Dungeon::Data::ISkillable* owner = nullptr;
};

// The enemy warrior with its restore hooks noted, one skill and two buffs.
class ProbeWarrior : public Probe<Cindral::Dungeon::Entities::NodeVexilWarrior>,
                     public virtual Cindral::Dungeon::Entities::INodeBuffable {
public:
    ProbeWarrior()
    {
        GetSkills().Add(std::make_shared<NoteSkill>());
        for (const char* name : {"Buff_Guard", "Buff_Haste"}) {
            auto buff = std::make_shared<TestBuff>();
            buff->name = name;
            buffs.Add(buff);
        }
    }
    Cindral::Dungeon::Data::BuffContainer& GetBuffs() override { return buffs; }
    // The set-up fills the skills from the definition: the noted one joins them.
    void Setup(Cindral::Dungeon::Entities::VexilWarrior* entity) override
    {
        Probe<Cindral::Dungeon::Entities::NodeVexilWarrior>::Setup(entity);
        GetSkills().Add(std::make_shared<NoteSkill>());
    }

private:
    Cindral::Dungeon::Data::BuffContainer buffs;
};

using ProbeBarrier = Probe<Cindral::Dungeon::Entities::NodeBarrier>;

// A task authored on a room: notes whether it was reset before it ran.
// A battle room loaded outside a developer start, with no configuration registry, says so once;
// these fixtures load no configuration scene, so that notice is expected.
// The stage loads no battle scene: the room's developer start and the battle's camera rig are
// missing on purpose.
// Nor has it the two views' roots or the mission screens (its mission interface is an empty
// scene): the steps that show them say so once each.
int RoomNotices(const LogCapture& log)
{
    return log.Count(Brasswick::Engine::LogType::Error, {"[Room]", "configuration registry"}) +
           log.Count(Brasswick::Engine::LogType::Error, {"camera rig"}) +
           log.Count(Brasswick::Engine::LogType::Error, {"root (", "Manager::go) is missing"}) + MissingScreenErrors(log);
}

class NoteResetTask : public Tasks::Task, public Tasks::ITaskInstant, public Cindral::Dungeon::Battle::Tasks::ITaskTriggerable {
public:
    explicit NoteResetTask(std::string what) : what(std::move(what)) {}
    void Reset() override
    {
        reset = true;
        Task::Reset();
    }
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        StandInCalls::Note(what + (reset ? " reset" : " not reset"));
        co_return;
    }

private:
    std::string what;
    bool reset = false;
};

// An objective whose kind has a load task that notes its GUID.
class NoteObjective : public Cindral::Hub::ObjectiveBattle {
public:
    std::shared_ptr<Tasks::ITask> GetTaskLoad() override
    {
        return std::make_shared<NoteResetTask>("objective load " + guid.ToString());
    }
};

// Stands in for what the room's author sets up: the room's two tasks, and objectives of a kind
// with a load task in place of the template's plain ones (same GUIDs).
class ProbeRoom : public Brasswick::Engine::Component {
protected:
    void Awake() override
    {
        auto* room = GetGameObject()->GetComponent<Cindral::Dungeon::Exploration::Room>();
        room->taskAfterInitialization = std::make_shared<NoteResetTask>("taskAfterInitialization");
        room->taskAfterLoading = std::make_shared<NoteResetTask>("taskAfterLoading");
        for (auto* layout : GetGameObject()->GetComponentsInChildren<Cindral::Dungeon::Exploration::RoomTemplate>(true)) {
            for (auto& objective : layout->data.objectives) {
                auto replaced = std::make_shared<NoteObjective>();
                replaced->guid = objective->guid;
                objective = replaced;
            }
        }
    }
};

// The shipped content copied into a temporary folder that the game reads instead, so that a
// test can change the battle room's scene on disk; the warden and the warriors' template are
// probes there.
class BattleRoomContent {
protected:
    BattleRoomContent()
    {
        fs::copy(SceneTests::ContentDir(), root, fs::copy_options::recursive);
        if (const char* was = std::getenv("CINDRAL_CONTENT_DIR")) previous = was;
        ::setenv("CINDRAL_CONTENT_DIR", root.c_str(), 1);
        // The game's own lookups (term files) keep the folder they found first.
        Brasswick::Engine::Paths::SetContentDirOverride(root);
        EditRoom([](json& room) {
            Child(room, "Warden")["components"][2]["type"] = "ProbeVexilWarrior";
            room["components"].push_back({{"type", "ProbeRoom"}});
        });
        const fs::path warrior = root / "templates" / "Entities" / "VexilWarrior.json";
        json document = json::parse(ReadText(warrior));
        document["components"][2]["type"] = "ProbeVexilWarrior";
        WriteText(warrior, document.dump(2));
        // The enemies' trees, as the game loads them before any battle.
        Cindral::Dungeon::AI::AiTypes::Register(treeNodes, treeKinds);
        Cindral::Dungeon::Entities::NodeControllableData::SetBehaviourTrees(
            Cindral::Dungeon::Entities::NodeControllableData::ContentBehaviourTrees(root, treeNodes, treeKinds));
    }
    ~BattleRoomContent()
    {
        Cindral::Dungeon::Entities::NodeControllableData::SetBehaviourTrees({});
        Brasswick::Engine::Paths::SetContentDirOverride({});
        if (previous.empty()) {
            ::unsetenv("CINDRAL_CONTENT_DIR");
        } else {
            ::setenv("CINDRAL_CONTENT_DIR", previous.c_str(), 1);
        }
    }

    Brasswick::Engine::BehaviourNodeRegistry treeNodes;
    Brasswick::Engine::SharedVariableKinds treeKinds;

    // Edits the root object of the battle room's scene file.
    void EditRoom(const std::function<void(json&)>& edit) const
    {
        const fs::path scene = root / "scenes" / "TestMissionRoom.json";
        json document = json::parse(ReadText(scene));
        edit(document["objects"][0]);
        WriteText(scene, document.dump(2));
    }
public:
    // A placed object of the room by name.
    static json& Child(json& room, const std::string& name)
    {
        for (json& object : room["children"][1]["children"]) {
            if (object["name"] == name) return object;
        }
        throw std::runtime_error("the test room has no " + name);
    }
    static json& UniqueObjects(json& room) { return room["components"][2]["fields"]["uniqueObjectsData"]; }

protected:

    // `count` more placed barriers after the room's own objects, each with its scene GUID.
    void AddBarriers(int count) const
    {
        EditRoom([count](json& room) {
            for (int i = 0; i < count; ++i) {
                const std::string name = "Probe_" + std::string(i < 10 ? "0" : "") + std::to_string(i);
                room["children"][1]["children"].push_back(
                    {{"name", name},
                     {"transform", {{"position", {i, 0, 9}}}},
                     {"components",
                      {{{"type", "Node"}, {"fields", {{"size", 1}}}},
                       {{"type", "ProbeBarrier"}, {"fields", {{"isEnable", true}}}},
                       {{"type", "UniqueId"}}}}});
                UniqueObjects(room).push_back(
                    {{"key", Brasswick::Engine::Guid::New().ToString()}, {"value", "Room/Entities/" + name}});
            }
        });
    }

    TemporaryFolder contentFolder;
    fs::path root = contentFolder.Path() / "content";

private:
    std::string previous;
};

class BattleRestoreTest : protected BattleRoomContent, public MissionRestoreTest {
    // The battle rules' runs, noted beside the stand-in notes.
    SupportTests::TaskRunNotes taskRuns;

protected:
    BattleRestoreTest()
    {
        EXPECT_TRUE(app->Components().Register<ProbeWarrior>("ProbeVexilWarrior"));
        EXPECT_TRUE(app->Components().Register<ProbeBarrier>("ProbeBarrier"));
        EXPECT_TRUE(app->Components().Register<ProbeRoom>("ProbeRoom"));
        // Once per run: the registry is the game's for the whole process.
        static const bool noteSkillSaved = Cindral::Saves::SaveTypes::Register<NoteSkill>("NoteSkill");
        EXPECT_TRUE(noteSkillSaved);
        // The battle's sound and screen-effect registries, as the configuration scenes hold them.
        Brasswick::Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        GameObject* sounds = config->CreateGameObject("Sounds");
        fmod = sounds->AddComponent<Brasswick::Sound::FmodConfig>();
        sounds->AddComponent<Brasswick::Sound::SoundLibrary>();
        auto* ui = config->CreateGameObject("UIDungeonLibrary")->AddComponent<Brasswick::Libraries::UIDungeonLibrary>();
        ui->matPostFXBattleStart = "UI/PostFXBattle";
        app->Tick();
        // The battle music's start reads with its fade ("StepFmodEventInstanceStartBattleMusic 2"):
        // which track of the rotation plays is the sound registry's draw.
        lanes.Describe<Cindral::Dungeon::Blackbox::Steps::StepFmodEventInstanceStartBattleMusic>(
            [](const Cindral::Dungeon::Blackbox::Steps::StepFmodEventInstanceStartBattleMusic& step) {
                return LaneReader::Number(step.GetFadeDuration());
            });
        // The loading screen's steps read with their fade, the object steps with their object.
        lanes.Describe<Cindral::Dungeon::Timelines::StepUILoadingShow>(
            [](const Cindral::Dungeon::Timelines::StepUILoadingShow& step) { return LaneReader::Number(step.GetDuration()); });
        lanes.Describe<Cindral::Dungeon::Timelines::StepUILoadingHide>(
            [](const Cindral::Dungeon::Timelines::StepUILoadingHide& step) { return LaneReader::Number(step.GetFadeDuration()); });
        lanes.Describe<Cindral::Dungeon::Blackbox::Steps::StepGameObjectDestroy>(
            [](const Cindral::Dungeon::Blackbox::Steps::StepGameObjectDestroy& step) { return ObjectName(step.GetItem().Get()); });
        lanes.Describe<Cindral::Dungeon::Blackbox::Steps::StepGameObjectShow>(
            [](const Cindral::Dungeon::Blackbox::Steps::StepGameObjectShow& step) { return ObjectName(step.GetItem().Get()); });
        // The task manager switches the game's logger off, as the shipped game runs; these
        // tests read what the restore logs.
        Brasswick::Engine::Log::SetEnabled(true);
    }

    // The battle of the fixture with Aldren fighting and Maelis left out of it, saved, forgotten
    // and loaded back; the restore not yet run.
    void SaveBattle(const std::function<void()>& beforeSave = {})
    {
        StartBattle();
        if (HasFatalFailure()) return;
        Unit(aldren->GetNodeComponent())->SetActive(true);
        Unit(maelis->GetNodeComponent())->SetActive(false);  // a set-up unit starts in the battle
        Unit(Warden())->SetActive(true);
        // The sealed barrier was destroyed in the fight: gone from the registry, its GUID kept.
        Placed("SealedBarrier")->GetComponent<Cindral::Dungeon::Entities::Node>()->Despawn();
        BattleManager::despawnedNodesGuid.push_back(sealedBarrierGuid);
        if (beforeSave) beforeSave();
        SaveMission();
        ForgetMission();
        LoadSlot();
    }

    static Cindral::Dungeon::Entities::INodeControllable* Unit(Cindral::Dungeon::Entities::INodeControllable* unit)
    {
        EXPECT_NE(unit, nullptr);
        return unit;
    }

    static std::string ObjectName(const GameObject* object) { return object ? object->Name() : std::string("(none)"); }

    // The notes of the restore from the battle room's launch on: from its transition into the
    // battle room (the one with the enemy overlay), as it started.
    std::vector<std::string> BattleNotes() const
    {
        const auto& notes = StandInCalls::Notes();
        const std::size_t from = transitionStarted.value_or(notes.size());
        return {notes.begin() + static_cast<std::ptrdiff_t>(std::min(from, notes.size())), notes.end()};
    }
    // Marks where the notes stand when the launch's transition starts.
    void WatchTransition()
    {
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepUIPostFXMatrix>()) {
            auto* transition = entry.As<Cindral::Dungeon::Timelines::StepUIPostFXMatrix>();
            if (!transition->GetShowVexil() || watched.count(transition) || transition->IsCompleted()) continue;
            watched.insert(transition);
            transition->SetStepStarted([this] {
                if (!transitionStarted) transitionStarted = StandInCalls::Notes().size();
            });
        }
    }
    // The index of the first note equal to `note` in `notes`; -1 when absent.
    static int IndexOf(const std::vector<std::string>& notes, const std::string& note)
    {
        for (std::size_t i = 0; i < notes.size(); ++i) {
            if (notes[i] == note) return static_cast<int>(i);
        }
        return -1;
    }

    Cindral::Saves::SaveDataBattle& Battle() { return *campaign->dataBattle; }
    fs::path BattleFile() const { return Slot("0") / "Battle.sav"; }
    // Edits the slot's battle file on disk.
    void EditBattleFile(const std::function<void(json&)>& edit) const
    {
        json document = json::parse(ReadText(BattleFile()));
        edit(document);
        WriteText(BattleFile(), document.dump());
    }
    // The restore as Restore runs it, reading the steps it queues (lanes).
    bool RestoreReading(int frames)
    {
        return Restore(frames, [this] {
            lanes.Record();
            WatchTransition();
        });
    }
    // The battle music starts read, and whether each one's track plays now.
    std::vector<std::string> MusicStarts() const
    {
        std::vector<std::string> starts;
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepFmodEventInstanceStartBattleMusic>()) {
            const auto* start = entry.As<Cindral::Dungeon::Blackbox::Steps::StepFmodEventInstanceStartBattleMusic>();
            starts.push_back(entry.Text() + (start->GetItem()->IsPlaying() ? " playing" : " silent"));
        }
        return starts;
    }

    // The live object of the restored room with that name, or null.
    static GameObject* Restored(const char* name)
    {
        auto* room = BattleManager::room;
        GameObject* entities = room ? room->GetGameObject()->FindChild("Entities") : nullptr;
        return entities ? entities->FindChild(name) : nullptr;
    }

    Brasswick::Sound::FmodConfig* fmod = nullptr;
    LaneReader lanes;
    std::set<const void*> watched;
    std::optional<std::size_t> transitionStarted;
};

// What: a battle saved on the reinforcement's turn comes back from its slot and resumes there.
// Actions: save with Aldren in the battle, Maelis out of it and a barrier destroyed; forget the
// mission, load the slot, run the mission's first task. End state: the ten phases ran in order;
// the saved turn order, objectives and objects are back, Aldren shown, the reinforcement's turn resumed.
TEST_F(BattleRestoreTest, ABattleSavedDuringATurnResumesThatTurnInTheSavedState)
{
    SaveBattle();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RestoreReading(400));
    EXPECT_EQ(log.Count(LogType::Exception), 0);
    EXPECT_EQ(log.Count(LogType::Error) - RoomNotices(log), 0) << log.Text();

    // Tasks and actions note when they run, steps when the timeline starts them. Spawned objects
    // are named by a running count.
    const std::string guid = reinforcementGuid.ToString();
    const auto squad = DungeonManager::GetAllCindralPlayable().ToVector();
    ASSERT_EQ(squad.size(), 2u);
    const std::string aldrenName = squad[0]->Get()->GetGameObject()->Name();
    auto* turnManager = BattleManager::turnManager;
    ASSERT_NE(turnManager, nullptr);
    const auto* current = dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(turnManager->GetCurrentTurnEntity().get());
    ASSERT_NE(current, nullptr);
    ASSERT_NE(current->NodeControllable(), nullptr);
    const std::string warrior = current->NodeControllable()->Get()->GetGameObject()->Name();
    // The warrior fights for the tomb's side, whose buffs it takes.
    EXPECT_EQ(current->NodeControllable()->GetNodePlayer(), Cindral::Dungeon::Exploration::DungeonManager::GetVexil());
    // The side's cognition shown with the battle screens, on the gauges' step.
    std::vector<std::string> gauges;
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepUICognitionPointsUpdate>()) {
        if (entry.step->IsCompleted()) gauges.push_back(entry.As<Cindral::Dungeon::Timelines::StepUICognitionPointsUpdate>()->GetSideName());
    }
    EXPECT_EQ(gauges, (std::vector<std::string>{"Player_Cindral"}));
    const std::vector<std::string> notes = BattleNotes();
    EXPECT_EQ(notes,
              (std::vector<std::string>{
                  // Saved objects, each on its own lane, shown as saved, then the reinforcement on
                  // the next: spawned, initialised (its init event, room and side buffs), then
                  // injected.
                  "inject Warden 100001",
                  "ActionNodeChangeRoom " + warrior + " Room",
                  "inject " + warrior + " 100002",
                  // Room and load tasks, counting lanes again, the rescan between the two rounds.
                  // The two commanders' load tasks took lanes 100000 and 100001, the room's barrier
                  // is switched on after the scan, on lane 100000 (its laser shows further down).
                  "load Warden 100002", "load " + warrior + " 100003", "TaskGridManagerScan all",
                  "postScan Warden 100001", "postScan " + warrior + " 100002",
                  "DidLoad Warden", "DidLoad " + warrior,
                  // Prayer powers (the buff icons are queued here and start below).
                  "TaskCanticleInitialize",
                  // Room tasks, each reset before it runs, then the current objective's load task.
                  "taskAfterInitialization reset", "taskAfterLoading reset",
                  "objective load 6c22a3b7-95da-4526-8fd0-60eec9f30d14 not reset",
                  // The battle screens shown.
                  }));
    // The transitions in and out of the battle room around the restore, the data-net look reset
    // with the room's set-up.
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepUIPostFXMatrix", "StepLumivellDeactivate"}),
              (std::vector<std::string>{"StepUIPostFXMatrix UI/PostFXBattle 2 showVexil",
                                        "StepLumivellDeactivate",
                                        "StepUIPostFXMatrix UI/PostFXBattle 2 reverse"}));
    // The saved objectives shown with the room's set-up, before the saved objects; the panel
    // redrawn once the reinforcement is in, and once more with the battle screens.
    const auto& noted = StandInCalls::Notes();
    const auto objectivesShown = lanes.Of<Cindral::Dungeon::Timelines::StepUIObjectivesShowBattle>();
    ASSERT_EQ(objectivesShown.size(), 1u);
    EXPECT_EQ(objectivesShown.front().Text(), "StepUIObjectivesShowBattle 2");
    EXPECT_LE(objectivesShown.front().notesBefore, static_cast<std::size_t>(std::max(IndexOf(noted, "inject Warden 100001"), 0)));
    const int launchNote = IndexOf(noted, notes.front());
    std::vector<LaneReader::Entry> redraws;
    for (const auto& redraw : lanes.Of<Cindral::Dungeon::Timelines::StepUIObjectivesRefreshBattle>()) {
        if (static_cast<int>(redraw.notesBefore) > launchNote) redraws.push_back(redraw);
    }
    ASSERT_EQ(redraws.size(), 2u);
    EXPECT_GT(redraws.front().notesBefore, static_cast<std::size_t>(std::max(IndexOf(noted, "inject " + warrior + " 100002"), 0)));
    for (const auto& redraw : redraws) EXPECT_TRUE(redraw.step->IsCompleted());
    // The party row from the exploration's hide on: set with the unit in battle once the battle
    // screens show, then the unit's portrait refreshed by the refresh's life update.
    std::vector<std::string> row =
        lanes.TextsOf(std::vector<std::string>{"StepUICharactersHide", "StepUICharactersSet", "StepUICharactersRefresh"});
    row.erase(row.begin(), std::find(row.begin(), row.end(), "StepUICharactersHide"));
    EXPECT_EQ(row, (std::vector<std::string>{"StepUICharactersHide", "StepUICharactersSet 1", "StepUICharactersRefresh " + aldrenName}));
    // The cognition bars as the lanes queued them, each with the last of the saved objects'
    // notes made by the frame it was queued in: the warden's hidden as it is shown as saved; the
    // reinforcement's by its init event in the room, then again once it is injected.
    std::vector<std::string> bars;
    const auto& made = StandInCalls::Notes();
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDTacticalPointBarHide>()) {
        std::string last = "(none)";
        for (std::size_t i = 0; i < entry.notesBefore && i < made.size(); ++i) {
            if (made[i].starts_with("inject ") || made[i].starts_with("ActionNodeChangeRoom " + warrior)) last = made[i];
        }
        bars.push_back(entry.Text() + " after " + last);
    }
    EXPECT_EQ(bars, (std::vector<std::string>{"StepHUDTacticalPointBarHide Warden after inject Warden 100001",
                                              "StepHUDTacticalPointBarHide " + warrior + " after ActionNodeChangeRoom " + warrior + " Room",
                                              "StepHUDTacticalPointBarHide " + warrior + " after inject " + warrior + " 100002"}));
    // The restored barrier's laser switching on, queued by its switch after the scan, and played.
    EXPECT_EQ(lanes.TextsOf({"StepNodeBarrierEnable"}), (std::vector<std::string>{"StepNodeBarrierEnable Barrier"}));
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepNodeBarrierEnable>()) {
        EXPECT_TRUE(entry.step->IsCompleted()) << "the barrier's switch played";
    }
    // The buff marks as the lanes queued them: the squad's buff lists in the exploration set up
    // under the battle, the reinforcement's at its init; then,
    // showing the battle, every active buff carrier gets its buffs' icons, newest first, the
    // carriers too in reverse registry order: the reinforcement, the warden, the commander in
    // battle (no buffs), then the sides, registered first.
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepINodeBuffableBuffListShow", "StepINodeBuffableRemoveAll",
                                                     "StepINodeBuffableAdd"}),
              (std::vector<std::string>{
                  "StepINodeBuffableBuffListShow " + aldrenName,
                  "StepINodeBuffableBuffListShow " + squad[1]->Get()->GetGameObject()->Name(),
                  "StepINodeBuffableBuffListShow " + warrior,
                  "StepINodeBuffableRemoveAll " + warrior, "StepINodeBuffableAdd " + warrior + " Buff_Haste",
                  "StepINodeBuffableAdd " + warrior + " Buff_Guard",
                  "StepINodeBuffableRemoveAll Warden",
                  "StepINodeBuffableAdd Warden Buff_Haste", "StepINodeBuffableAdd Warden Buff_Guard",
                  "StepINodeBuffableRemoveAll " + aldrenName,
                  "StepINodeBuffableRemoveAll Player_Vexil", "StepINodeBuffableRemoveAll Player_Cindral"}));
    // The life bars as the lanes queued them: the squad's in the exploration set up under the
    // battle; then the warden's hidden for good; the warrior's numbers kept hidden (the player
    // has not scanned it) and its normal state at its init and its injection; then each unit in
    // battle set by the refresh's life update.
    const std::string maelisName = squad[1]->Get()->GetGameObject()->Name();
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepHUDINodeDestroyableHealthHide",
                                                     "StepHUDINodeDestroyableHealthUnreveal",
                                                     "StepHUDINodeDestroyableHealthSetStateNormal"}),
              (std::vector<std::string>{"StepHUDINodeDestroyableHealthSetStateNormal " + aldrenName,
                                        "StepHUDINodeDestroyableHealthSetStateNormal " + aldrenName,
                                        "StepHUDINodeDestroyableHealthSetStateNormal " + aldrenName,
                                        "StepHUDINodeDestroyableHealthSetStateNormal " + maelisName,
                                        "StepHUDINodeDestroyableHealthSetStateNormal " + maelisName,
                                        "StepHUDINodeDestroyableHealthHide Warden",
                                        "StepHUDINodeDestroyableHealthUnreveal " + warrior,
                                        "StepHUDINodeDestroyableHealthSetStateNormal " + warrior,
                                        "StepHUDINodeDestroyableHealthSetStateNormal " + warrior,
                                        "StepHUDINodeDestroyableHealthSetStateNormal " + aldrenName}));
    // Every unit of the battle faced its closest opponent at once, once, before the battle showed.
    std::vector<std::string> faced;
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepINodeLookAt>()) {
        const auto* look = entry.As<Cindral::Dungeon::Timelines::StepINodeLookAt>();
        EXPECT_FLOAT_EQ(look->GetDegreesPerSecond(), -1.0f) << look->GetNodeName();
        faced.push_back(look->GetNodeName());
    }
    EXPECT_EQ(std::count(faced.begin(), faced.end(), aldrenName), 1);
    EXPECT_EQ(std::count(faced.begin(), faced.end(), warrior), 1);

    // From the launch's transition on, the screens as the steps queued them: the exploration and
    // its control bar hidden behind the loading screen, the skill bar hidden with the battle
    // screens before the loading screen goes.
    std::vector<std::string> screens;
    bool transition = false;
    for (const auto& entry : lanes.All()) {
        transition = transition || entry.kind == "StepUIPostFXMatrix";
        if (!transition) continue;
        if (entry.kind == "StepUISkillsHide") {
            screens.push_back(entry.kind + " " + LaneReader::Number(entry.As<Cindral::Dungeon::Timelines::StepUISkillsHide>()->GetWait()));
        } else if (entry.kind == "StepUILoadingShow" || entry.kind == "StepExplorationHide" ||
                   entry.kind == "StepUIControlHide" || entry.kind == "StepUIDungeonAwakeShow" ||
                   entry.kind == "StepUILoadingHide") {
            screens.push_back(entry.Text());
        }
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"StepUILoadingShow 0", "StepExplorationHide", "StepUIControlHide",
                                                  "StepUIDungeonAwakeShow", "StepUISkillsHide 0.5", "StepUILoadingHide 2"}));

    // From the launch's transition on, the mission screen's containers and meta bar as the steps
    // queued them: the exploration's hidden, then the battle's shown with the awakening gauge; the
    // screen left showing the battle.
    std::vector<std::string> containers;
    bool containersLaunched = false;
    for (const auto& entry : lanes.All()) {
        containersLaunched = containersLaunched || entry.kind == "StepUIPostFXMatrix";
        if (containersLaunched && (entry.kind.starts_with("StepUIContainer") || entry.kind.starts_with("StepUIMeta") ||
                         entry.kind.starts_with("StepUIHUDContainer") || entry.kind == "StepUIDungeonAwakeShow")) {
            containers.push_back(entry.kind);
        }
    }
    EXPECT_EQ(containers, (std::vector<std::string>{"StepUIContainerExploHide", "StepUIContainerCommunHide", "StepUIMetaHide",
                                                     "StepUIContainerBattleShow", "StepUIContainerCommunShow", "StepUIMetaShow",
                                                     "StepUIDungeonAwakeShow"}));
    {
        namespace UI = Cindral::Dungeon::UI;
        const auto shown = [](const Brasswick::Engine::Component* screen) { return screen && screen->GetGameObject()->ActiveSelf(); };
        auto* common = UI::UIManager::GetUI<UI::UIContainerCommon>();
        ASSERT_NE(common, nullptr);
        EXPECT_TRUE(shown(UI::UIManager::GetUI<UI::UIContainerBattle>()));
        EXPECT_TRUE(shown(common));
        EXPECT_TRUE(shown(common->AwakeLevel()));
        EXPECT_FALSE(shown(UI::UIManager::GetUI<UI::UIContainerExplo>()));
        EXPECT_TRUE(UI::UIManager::GetUI<UI::UIBtnMenu>()->IsInteractable()) << "the meta bar shown";
    }

    // From the launch's transition on, the objects destroyed and shown as the steps queued them:
    // the destroyed barriers before the battle shows, the commander in the battle once its
    // objectives show, the reinforcement once its cognition bar is hidden.
    std::vector<std::string> objects;
    bool entered = false;
    for (const auto& entry : lanes.All()) {
        entered = entered || entry.kind == "StepUIPostFXMatrix";
        if (!entered) continue;
        if (entry.kind == "StepGameObjectDestroy" || entry.kind == "StepGameObjectShow" || entry.kind == "StepBattleShow" ||
            entry.kind == "StepUIObjectivesShowBattle" || entry.kind == "StepHUDTacticalPointBarHide") {
            objects.push_back(entry.Text());
        }
    }
    EXPECT_EQ(objects, (std::vector<std::string>{"StepGameObjectDestroy BrokenBarrier", "StepGameObjectDestroy SealedBarrier",
                                                  "StepBattleShow", "StepUIObjectivesShowBattle 2", "StepGameObjectShow " + aldrenName,
                                                  "StepHUDTacticalPointBarHide Warden", "StepHUDTacticalPointBarHide " + warrior,
                                                  "StepGameObjectShow " + warrior, "StepHUDTacticalPointBarHide " + warrior}));

    // From the launch's transition on, the turn list as the steps queued it: refreshed after the
    // unit in battle, then shown for the saved turn.
    std::vector<std::string> turnList;
    bool opened = false;
    for (const auto& entry : lanes.All()) {
        opened = opened || entry.kind == "StepUIPostFXMatrix";
        if (!opened) continue;
        if (entry.kind == "StepUICharactersRefresh" || entry.kind == "StepUITurnEntitiesRefresh" ||
            entry.kind == "StepUITurnEntitiesShow") {
            turnList.push_back(entry.Text());
        }
    }
    EXPECT_EQ(turnList, (std::vector<std::string>{"StepUICharactersRefresh " + aldrenName, "StepUITurnEntitiesRefresh",
                                                   "StepUITurnEntitiesShow"}));

    // From the launch's transition on, the life bars' values as the steps queued them: the
    // reinforcement's as it spawned (the spawn's draws decide them), its saved ones once
    // injected, then the music starts, fading in over 2 s, before the refresh of the unit in battle.
    std::vector<std::string> queued;
    bool launched = false;
    for (const auto& entry : lanes.All()) {
        launched = launched || entry.kind == "StepUIPostFXMatrix";
        if (!launched) continue;
        if (entry.kind == "StepHUDINodeDestroyableHealthSet") queued.push_back(entry.Text() + (entry.instant ? " instant" : ""));
        if (entry.kind == "StepFmodEventInstanceStartBattleMusic") queued.push_back(entry.Text());
    }
    ASSERT_EQ(queued.size(), 4u) << ::testing::PrintToString(queued);
    EXPECT_TRUE(queued[0].starts_with("StepHUDINodeDestroyableHealthSet " + warrior + " ")) << queued[0];
    queued[0] = "(fresh)";
    EXPECT_EQ(queued, (std::vector<std::string>{"(fresh)", "StepHUDINodeDestroyableHealthSet " + warrior + " 14/14 5/5 3/3 instant",
                                                 "StepFmodEventInstanceStartBattleMusic 2",
                                                 "StepHUDINodeDestroyableHealthSet " + aldrenName + " 12/12 3/3 2/2 instant"}));
    EXPECT_EQ(MusicStarts(), (std::vector<std::string>{"StepFmodEventInstanceStartBattleMusic 2 playing"}));

    // The turn order: the saved entries, re-bound to the live units, the same current one.
    const auto& state = *Battle().state;
    EXPECT_EQ(turnManager->GetTurnNumber(), 2);
    EXPECT_EQ(turnManager->GetTurnEntities(), state.turnEntities);
    ASSERT_EQ(turnManager->GetTurnEntities().size(), 6u);
    EXPECT_EQ(turnManager->GetCurrentTurnEntity(), turnManager->GetTurnEntities()[2]);
    GameObject* warden = Restored("Warden");
    ASSERT_NE(warden, nullptr);
    auto* wardenUnit = warden->GetComponent<Cindral::Dungeon::Entities::INodeControllable>();
    const auto* wardenTurn = dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(turnManager->GetTurnEntities()[1].get());
    ASSERT_NE(wardenTurn, nullptr);
    EXPECT_EQ(wardenTurn->NodeControllable(), wardenUnit);
    EXPECT_EQ(current->NodeControllable()->Get()->UniqueId()->GetGuid(), reinforcementGuid);
    EXPECT_EQ(turnManager->vexilActivity, state.turnEntities[4]);
    EXPECT_EQ(turnManager->endTurn, state.turnEntities[5]);

    // Battle data and the objectives' progress records are the saved objects.
    EXPECT_EQ(BattleManager::battleData, state.battleData);
    const auto& objectives = BattleManager::room->roomTemplate->data.objectives;
    ASSERT_EQ(objectives.size(), 2u);
    EXPECT_EQ(objectives[0]->Data(), state.dataObjectives[0]);
    EXPECT_EQ(objectives[1]->Data(), state.dataObjectives[1]);
    EXPECT_EQ(objectives[0]->Data()->startFullTurnSurvive, 1);

    // The placed objects took their saved data; the destroyed barriers are gone again, and the
    // battle knows them by their GUIDs.
    const auto& nodes = *Battle().nodes;
    GameObject* barrier = Restored("Barrier");
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->GetComponent<Cindral::Dungeon::Entities::NodeBarrier>()->GetNodeBarrierData(), nodes.battleNodes[0]->data[0]);
    EXPECT_EQ(barrier->GetComponent<Cindral::Dungeon::Entities::Node>()->Data(), nodes.battleNodes[0]->data[1]);
    EXPECT_EQ(wardenUnit->Data(), nodes.battleNodes[1]->data[0]);
    EXPECT_TRUE(wardenUnit->IsActive());
    EXPECT_EQ(Restored("SealedBarrier"), nullptr);
    EXPECT_EQ(Restored("BrokenBarrier"), nullptr);
    EXPECT_EQ(BattleManager::despawnedNodesGuid, (std::vector<Guid>{despawnedBarrierGuid, sealedBarrierGuid}));

    // The reinforcement is back with its saved identity and data.
    Cindral::Dungeon::Entities::INodeControllable* again = current->NodeControllable();
    EXPECT_EQ(again->Data(), nodes.dynamicEntityNodes[0]->data[0]);
    EXPECT_EQ(again->Get()->Data(), nodes.dynamicEntityNodes[0]->data[1]);
    EXPECT_TRUE(Cindral::Config::Search::Nodes.Contains(again->Get()));
    EXPECT_TRUE(again->Get()->GetGameObject()->ActiveSelf()) << "the reinforcement is shown";

    // Aldren fights and is shown; Maelis stays hidden where the exploration restore left her.
    EXPECT_EQ(DungeonManager::GetCindralPlayableInBattleNotDead().ToVector(), std::vector<Cindral::Dungeon::Entities::INodePlayable*>{squad[0]});
    EXPECT_TRUE(squad[0]->Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(squad[1]->Get()->GetGameObject()->ActiveSelf());
}

// How the restore hands over to the battle: the saved turn, or the deployment for a battle saved
// before its first turn; the battle music starts unless one is already playing.
struct HandOverCase {
    const char* name;
    std::function<void()> beforeSave;
    std::function<void()> beforeRestore;
    // The turn bar's refresh and show steps queued, in order.
    std::vector<std::string> expected;
    // The battle music starts queued, and whether each one's track plays afterwards.
    std::vector<std::string> music;
};

void PrintTo(const HandOverCase& value, std::ostream* out)
{
    *out << value.name;
}

class BattleRestoreHandOverTest : public BattleRestoreTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(BattleRestoreHandOverTest, EndsInTheSavedPhase)
{
    SaveBattle(GetParam().beforeSave);
    ASSERT_FALSE(HasFatalFailure());
    if (GetParam().beforeRestore) GetParam().beforeRestore();
    ASSERT_TRUE(RestoreReading(400));
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepUITurnEntitiesRefresh", "StepUITurnEntitiesShow"}), GetParam().expected);
    EXPECT_EQ(MusicStarts(), GetParam().music);
    EXPECT_TRUE(Brasswick::Sound::FmodConfig::HasBattleMusic());
}

Brasswick::Sound::FmodEventInstance& PlayingTrack()
{
    return Brasswick::Sound::SoundLibrary::Instance()->M_Music_Fight_1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleRestoreHandOverTest,
    ::testing::Values(
        HandOverCase{"DuringATurnThatTurnGoesOn", {}, {},
                     {"StepUITurnEntitiesRefresh", "StepUITurnEntitiesShow"},
                     {"StepFmodEventInstanceStartBattleMusic 2 playing"}},
        HandOverCase{"BeforeTheFirstTurnTheDeploymentStarts",
                     [] { Cindral::Dungeon::Battle::BattleManager::turnManager->SetTurnEntity(nullptr); }, {},
                     // The restore's own refresh of the turn bar, then the deployment's.
                     {"StepUITurnEntitiesRefresh", "StepUITurnEntitiesRefresh"},
                     {"StepFmodEventInstanceStartBattleMusic 2 playing"}},
        HandOverCase{"BattleMusicAlreadyPlayingIsKept", {},
                     [] { Brasswick::Sound::FmodConfig::StartBattleMusic(PlayingTrack(), 0.0f); },
                     {"StepUITurnEntitiesRefresh", "StepUITurnEntitiesShow"}}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

// Saved objects beyond the twenty named character lanes, with some whose restore cannot run.
struct LaneCase {
    const char* name;
    // Placed barriers whose scene GUID the restored room no longer maps, and those left
    // without their saveable component.
    std::vector<int> unknown;
    std::vector<int> bare;
};

void PrintTo(const LaneCase& value, std::ostream* out)
{
    *out << value.name;
}

class BattleRestoreLaneTest : public BattleRestoreTest, public ::testing::WithParamInterface<LaneCase> {
protected:
    static constexpr int kBarriers = 22;
    static std::string Barrier(int i) { return "Probe_" + std::string(i < 10 ? "0" : "") + std::to_string(i); }
};

// What: 25 saved objects (placed barrier, warden, 22 more barriers, reinforcement) restore on lanes 100000 + k.
// Actions: save them, change the room's scene on disk as the case says, restore.
// End state: each restore that ran took the next lane, up to 100024 when all ran; load tasks count again from 0.
TEST_P(BattleRestoreLaneTest, EachRestoreThatRunsTakesTheNextLane)
{
    AddBarriers(kBarriers);
    SaveBattle();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Battle().nodes->battleNodes.size() + Battle().nodes->dynamicEntityNodes.size(), 25u);
    const LaneCase& lanes = GetParam();
    EditRoom([&](json& room) {
        for (int i : lanes.unknown) {
            for (json& entry : UniqueObjects(room)) {
                if (entry["value"] == "Room/Entities/" + Barrier(i)) entry["value"] = nullptr;
            }
        }
        for (int i : lanes.bare) Child(room, Barrier(i))["components"].erase(1);
    });
    ASSERT_TRUE(Restore(600));
    EXPECT_EQ(log.Count(LogType::Error) - RoomNotices(log), 0) << log.Text();
    EXPECT_EQ(log.Count(LogType::Exception), 0);

    auto skipped = [&](int i) {
        return std::count(lanes.unknown.begin(), lanes.unknown.end(), i) + std::count(lanes.bare.begin(), lanes.bare.end(), i) > 0;
    };
    const auto* current = dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(
        BattleManager::turnManager->GetCurrentTurnEntity().get());
    ASSERT_TRUE(current && current->NodeControllable());
    const std::string warrior = current->NodeControllable()->Get()->GetGameObject()->Name();

    // Injection: the placed barrier (lane 100000, nothing to note), the warden, the barriers
    // that could be restored, then on through the reinforcement.
    std::vector<std::string> injected{"inject Warden 100001"};
    int k = 2;
    for (int i = 0; i < kBarriers; ++i) {
        if (!skipped(i)) injected.push_back("inject " + Barrier(i) + " " + std::to_string(100000 + k++));
    }
    injected.push_back("inject " + warrior + " " + std::to_string(100000 + k));
    EXPECT_EQ(Notes({"inject "}), injected);
    if (lanes.unknown.empty() && lanes.bare.empty()) {
        EXPECT_EQ(injected.back(), "inject " + warrior + " 100024");
    }

    // Load tasks, before and after the rescan, count again from 0 in registry order (the
    // reinforcement took the slot the destroyed barrier freed): every saveable still in the
    // room has them, whether or not its saved data went back.
    std::vector<std::string> inRegistry;
    for (auto* saveable : Cindral::Config::SearchINodeSaveableFactory::GetAll()) {
        if (dynamic_cast<ProbeWarrior*>(saveable) || dynamic_cast<ProbeBarrier*>(saveable)) {
            inRegistry.push_back(NameOf(*dynamic_cast<Brasswick::Engine::Component*>(saveable)));
        }
    }
    ASSERT_EQ(inRegistry.size(), 2u + kBarriers - lanes.bare.size());
    EXPECT_EQ(inRegistry[1], warrior);
    // The commanders, ahead in the registry, have a load task (and no post-scan one): theirs
    // take the first lanes of the load round.
    int commanderLoads = 0;
    for (auto* saveable : Cindral::Config::SearchINodeSaveableFactory::GetAll()) {
        if (dynamic_cast<Cindral::Dungeon::Entities::NodeForgewright*>(saveable)) ++commanderLoads;
    }
    // The room's own barrier, ahead too, is switched after the rescan: it takes the first lane of
    // that round.
    int barrierSwitches = 0;
    for (auto* saveable : Cindral::Config::SearchINodeSaveableFactory::GetAll()) {
        if (dynamic_cast<ProbeWarrior*>(saveable) || dynamic_cast<ProbeBarrier*>(saveable)) continue;
        if (saveable->GetLoadTaskPostAScan()) ++barrierSwitches;
    }
    for (const char* round : {"load ", "postScan "}) {
        const int first = std::string(round) == "load " ? commanderLoads : barrierSwitches;
        std::vector<std::string> loaded;
        for (std::size_t i = 0; i < inRegistry.size(); ++i) {
            loaded.push_back(round + inRegistry[i] + " " + std::to_string(100000 + first + static_cast<int>(i)));
        }
        EXPECT_EQ(Notes({round}), loaded) << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleRestoreLaneTest,
                         ::testing::Values(LaneCase{"AllRestored", {}, {}},
                                           LaneCase{"SkippedOnesTakeNoLane", {3, 12}, {7}}),
                         [](const ::testing::TestParamInfo<LaneCase>& info) { return std::string(info.param.name); });

// A damaged or stale save met by the restore: the files on disk edited after the save.
struct DamageCase {
    const char* name;
    // Edits the battle file and the restored room's scene.
    std::function<void(json& battle, json& room)> edit;
    // Pieces of the one error logged; none when the case is skipped silently.
    std::vector<std::string> error;
    // Whether the placed barrier takes its saved data at positions 0 and 1, and the second
    // objective its saved progress record.
    bool barrierData[2];
    bool objectiveData = true;
};

void PrintTo(const DamageCase& value, std::ostream* out)
{
    *out << value.name;
}

class BattleRestoreDamageTest : public BattleRestoreTest, public ::testing::WithParamInterface<DamageCase> {};

// What: saved data that does not fit its object, and saved names the room no longer knows.
// Actions: save the battle, edit its file or the room's scene on disk, load and restore.
// End state: a misfit is refused with an error naming GUID and position, the object keeps its
// own data there; unknown names are skipped without a word; the restore goes on to the saved turn.
TEST_P(BattleRestoreDamageTest, IsRefusedOrSkippedAndTheRestoreGoesOn)
{
    SaveBattle();
    ASSERT_FALSE(HasFatalFailure());
    SaveManager::Unload();
    json battle = json::parse(ReadText(BattleFile()));
    EditRoom([&](json& room) { GetParam().edit(battle, room); });
    WriteText(BattleFile(), battle.dump());
    LoadSlot();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Restore(400));

    const DamageCase& damage = GetParam();
    EXPECT_EQ(log.Count(LogType::Error) - RoomNotices(log), damage.error.empty() ? 0 : 1);
    if (!damage.error.empty()) {
        EXPECT_EQ(log.Count(LogType::Error, damage.error), 1);
    }
    EXPECT_EQ(log.Count(LogType::Exception), 0);
    ASSERT_NE(BattleManager::turnManager, nullptr);
    EXPECT_NE(BattleManager::turnManager->GetCurrentTurnEntity(), nullptr) << "the saved turn resumes";

    GameObject* barrier = Restored("Barrier");
    ASSERT_NE(barrier, nullptr);
    const auto& saved = Battle().nodes->battleNodes[0]->data;
    auto* placed = barrier->GetComponent<Cindral::Dungeon::Entities::NodeBarrier>();
    if (placed) {
        ASSERT_NE(placed->GetNodeBarrierData(), nullptr);
        EXPECT_EQ(placed->GetNodeBarrierData() == saved[0], damage.barrierData[0]);
        EXPECT_TRUE(placed->GetNodeBarrierData()->isEnable) << "the scene's own data, or the saved one";
    }
    EXPECT_EQ(barrier->GetComponent<Cindral::Dungeon::Entities::Node>()->Data() == saved[1], damage.barrierData[1]);
    const auto& objectives = BattleManager::room->roomTemplate->data.objectives;
    EXPECT_EQ(objectives[1]->Data() == Battle().state->dataObjectives[1], damage.objectiveData);
}

json& BarrierNode(json& battle)
{
    return battle["nodes"]["battleNodes"][0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleRestoreDamageTest,
    ::testing::Values(
        DamageCase{"DataBeyondWhatTheObjectHolds",
                   [](json& battle, json&) {
                       json extra = BarrierNode(battle)["data"][0];
                       extra["$id"] = 900;
                       BarrierNode(battle)["data"].push_back(extra);
                   },
                   {"d877d8c8-341f-432a-a681-dd770232bde8", "position 2"},
                   {true, true}},
        DamageCase{"DataOfAnotherClass",
                   [](json& battle, json&) {
                       BarrierNode(battle)["data"][0] = {{"$id", 900}, {"$type", "NodeControllableData"}, {"isActive", true}};
                   },
                   {"d877d8c8-341f-432a-a681-dd770232bde8", "position 0", "NodeControllableData"},
                   {false, true}},
        DamageCase{"AnObjectiveTheTemplateDoesNotHold",
                   [](json& battle, json&) {
                       battle["state"]["dataObjectives"][1]["battleObjectiveGuid"] = Brasswick::Engine::Guid::New().ToString();
                   },
                   {},
                   {true, true},
                   false},
        DamageCase{"ABattleNodeTheRoomDoesNotKnow",
                   [](json& battle, json&) { BarrierNode(battle)["guid"] = Brasswick::Engine::Guid::New().ToString(); },
                   {},
                   {false, false}},
        DamageCase{"ABattleNodeWhoseObjectHasNoSaveable",
                   [](json&, json& room) { BattleRoomContent::Child(room, "Barrier")["components"].erase(1); },
                   {},
                   {false, false}}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace SaveTests
