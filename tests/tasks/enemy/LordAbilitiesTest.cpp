#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "support/QueuedRandom.h"

#include "data/SkillData.h"
#include "entities/KyrathiBoss.h"
#include "entities/KyrathiBossDataBase.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiBossData.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "entities/NodeVexilLordData.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordQuthranData.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordAshbaradDataBase.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"
#include "entities/VexilLordQuthran.h"
#include "entities/VexilLordQuthranDataBase.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "entities/VexilLordTirzhel.h"
#include "entities/VexilLordTirzhelDataBase.h"
#include "entities/VexilLordVelkhor.h"
#include "entities/VexilLordVelkhorDataBase.h"
#include "entities/EntityLife.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/GridNode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/enemy/TaskSkillKyrathiBossTaunt.h"
#include "tasks/enemy/TaskSkillLordAshbaradTauntExecute.h"
#include "tasks/enemy/TaskSkillLordAshbaradTeleportExecute.h"
#include "tasks/enemy/TaskSkillLordMorkhalTauntExecute.h"
#include "tasks/enemy/TaskSkillLordQuthranActivation.h"
#include "tasks/enemy/TaskSkillLordQuthranTauntExecute.h"
#include "tasks/enemy/TaskSkillLordSethnarTauntExecute.h"
#include "tasks/enemy/TaskSkillLordTeleport.h"
#include "tasks/enemy/TaskSkillLordTirzhelActivation.h"
#include "tasks/enemy/TaskSkillLordTirzhelTauntExecute.h"
#include "tasks/enemy/TaskSkillLordVelkhorTauntExecute.h"
#include "tasks/enemy/TaskSkillLordVelkhorTeleport.h"
#include "tasks/interactive/AreaTriggerTasks.h"
#include "tasks/interactive/ITaskIAreaTriggerTask.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepINodeTeleport.h"
#include "timelines/StepNodeVexilsBlinkShifting.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/Character.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LordAbilitiesTests {
namespace {

using namespace SkillTaskBaseTests;

using HEALTH = Entities::EntityLife::TYPE;

// The reader of the rows, with the steps of the lords' abilities described: the dialog's message
// (text, speaker, the one voice when it has one), the blink (unit, duration, target, sound), the
// teleport (unit, destination).
LaneReader LordReader()
{
    LaneReader lanes;
    lanes.Describe<Timelines::StepUIStoryMainShow>([](const Timelines::StepUIStoryMainShow& step) {
        std::string text;
        for (const auto& message : step.GetMessages()) {
            text += message.text + " by " + (message.character ? message.character->name : "name " + message.name);
            if (message.oneSoundEventOnly) text += " voice " + message.dialogEvent;
        }
        return text;
    });
    lanes.Describe<Timelines::StepNodeVexilsBlinkShifting>([](const Timelines::StepNodeVexilsBlinkShifting& step) {
        const Entities::Node* node = step.GetNode();
        return (node ? node->GetGameObject()->Name() : std::string("none")) + " " + LaneReader::Number(step.GetDuration()) +
               " to " + LaneReader::Number(step.GetTargetValue()) + (step.GetSound() ? " sound" : " silent");
    });
    lanes.Describe<Blackbox::Steps::StepCameraCenter>([](const Blackbox::Steps::StepCameraCenter& step) {
        return LaneReader::Vector(step.GetPosition()) + " tolerance " + LaneReader::Number(step.GetTolerance());
    });
    lanes.Describe<Timelines::StepINodeTeleport>([](const Timelines::StepINodeTeleport& step) {
        return step.GetUnitName() + " " + LaneReader::Vector(step.GetDestination());
    });
    return lanes;
}

std::string LordJoined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += "\n    \"" + line + "\",";
    return text;
}

// Every lord and the sect boss of the test units beside the fixture's drudge (2, 2) and warrior
// (6, 2), each on the enemy side on its own cells with its taunt skill, and the effect library's teleport effects.
class LordAbilitiesTest : public SkillTaskBaseFixture {
protected:
    template <class E, class D>
    auto* Unit(const std::string& definition, const std::string& name, int x, int z)
    {
        auto* unit = units.Spawn<E>(*app, content.Named<D>(definition), name, grid->GetNode(x, z), vexil);
        if (!unit) return unit;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        for (auto* cell : unit->GetGridNodes()) cell->SetWalkable(false, true);
        return unit;
    }

    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "units");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        if (!effects) effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        effects->velkhorTeleportBegin = "Effects/VFX/velkhorTeleportBegin";
        effects->velkhorTeleportEnd = "Effects/VFX/velkhorTeleportEnd";
        morkhal = Unit<Entities::VexilLordMorkhal, Entities::VexilLordMorkhalDataBase>("TestUnit_VexilLordMorkhal", "Morkhal", 8, 1);
        sethnar = Unit<Entities::VexilLordSethnar, Entities::VexilLordSethnarDataBase>("TestUnit_VexilLordSethnar", "Sethnar", 11, 1);
        quthran = Unit<Entities::VexilLordQuthran, Entities::VexilLordQuthranDataBase>("TestUnit_VexilLordQuthran", "Quthran", 14, 1);
        ashbarad = Unit<Entities::VexilLordAshbarad, Entities::VexilLordAshbaradDataBase>("TestUnit_VexilLordAshbarad", "Ashbarad",
                                                                                         24, 4);
        tirzhel = Unit<Entities::VexilLordTirzhel, Entities::VexilLordTirzhelDataBase>("TestUnit_VexilLordTirzhel", "Tirzhel", 8, 7);
        velkhor = Unit<Entities::VexilLordVelkhor, Entities::VexilLordVelkhorDataBase>("TestUnit_VexilLordVelkhor", "Velkhor", 11, 7);
        boss = Unit<Entities::KyrathiBoss, Entities::KyrathiBossDataBase>("TestUnit_KyrathiBoss", "SectBoss", 14, 7);
        ASSERT_TRUE(morkhal && sethnar && quthran && ashbarad && tirzhel && velkhor && boss);
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
    }

    // Frames until nothing is queued on the timeline.
    void PlayOut()
    {
        for (int frame = 0; frame < 3000 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
        EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    }
    // The task run to its end and played out, its steps read.
    std::vector<std::string> Played(std::shared_ptr<Blackbox::Tasks::ITask> task)
    {
        LaneReader lanes = LordReader();
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        // The player reads each message and goes on: the first press completes the typing, the next one validates it.
        auto* dialogue = UI::UIManager::GetUI<UI::UIDungeonDialogStoryManager>();
        for (int frame = 0; frame < 3000 && (!*done || !BlackboxManager::GetTimeline()->IsEmpty()); ++frame) {
            if (dialogue && dialogue->InProgress()) dialogue->Validate();
            lanes.Tick(*app);
            if (dialogue && dialogue->InProgress() && !lanes.Of<Timelines::StepHUDINodeTextInfoForceHide>().empty()) {
                hiddenWhileSpeaking = true;
            }
        }
        EXPECT_TRUE(*done);
        PlayOut();
        // The input and game-context steps of the task manager's own dispatch are left out.
        std::vector<std::string> shown;
        for (const std::string& text : lanes.Texts()) {
            if (text != "StepInputContext" && text != "StepGameContextReset") shown.push_back(text);
        }
        return shown;
    }
    static int Uses(Data::ISkill* skill) { return skill && skill->GetData() ? skill->GetData()->nbUseTotal : -1; }
    static std::string At(const Entities::INode* unit) { return LaneReader::Vector(unit->GetCenterPosition()); }

    Entities::NodeVexilLordData& LordRecord(Entities::NodeControllable* lord) const
    {
        return dynamic_cast<Entities::NodeVexilLordData&>(lord->Record());
    }
    Entities::NodeVexilLordAshbaradData& AshbaradRecord() const
    {
        return dynamic_cast<Entities::NodeVexilLordAshbaradData&>(ashbarad->Record());
    }
    Entities::VexilLordAshbaradDataBase& AshbaradDefinition() const
    {
        return *dynamic_cast<Entities::VexilLordAshbarad&>(*ashbarad->GetEntity()).baseData;
    }
    // A point of the room on the cell's centre, as the lord's scene fields hold them.
    Brasswick::Engine::Transform* Point(const std::string& name, int x, int z)
    {
        auto* object = scene->CreateGameObject(name);
        object->GetTransform().SetPosition(grid->GetNode(x, z)->Position());
        return &object->GetTransform();
    }

    // A name was hidden while the dialog still spoke.
    bool hiddenWhileSpeaking = false;
    Entities::NodeVexilLordMorkhal* morkhal = nullptr;
    Entities::NodeVexilLordSethnar* sethnar = nullptr;
    Entities::NodeVexilLordQuthran* quthran = nullptr;
    Entities::NodeVexilLordAshbarad* ashbarad = nullptr;
    Entities::NodeVexilLordTirzhel* tirzhel = nullptr;
    Entities::NodeVexilLordVelkhor* velkhor = nullptr;
    Entities::NodeKyrathiBoss* boss = nullptr;
};

// What is tested: the seven taunts, one per boss, all on one pattern: paid first, then for its own
// boss the camera on it, its name over it until hidden, the line of the record's index in the
// dialog with its speaker and its own voice when the definition gives a non-empty one (the sect
// boss never), the index one further, and the name hidden once all has played.
// Actions: per row, set the index, run the row's taunt on the row's unit and play it out.
// Expected: the row's recorded steps, the use paid once, the index as the row says.
TEST_F(LordAbilitiesTest, Taunts)
{
    using namespace Cindral::Dungeon::Enemy::Tasks;
    using Task = std::shared_ptr<Blackbox::Tasks::ITask>;
    struct Row {
        const char* what;
        Entities::NodeControllable* owner;
        std::function<Task(Entities::NodeControllable*, Data::ISkill*)> make;
        const char* skill;
        int index;
        std::vector<std::string> shown;
        int indexAfter;
    };
    const auto make = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](Entities::NodeControllable* owner, Data::ISkill* skill) -> Task { return std::make_shared<T>(owner, skill); };
    };
    const auto line = [](Entities::NodeControllable* unit, const std::string& name, const std::string& message) {
        return std::vector<std::string>{
            "StepUITurnEntitiesRefresh",
            "StepCameraCenter " + At(unit) + " tolerance 2",
            "StepHUDINodeTextInfoShow " + unit->GetGameObject()->Name() + " -1 | 1: " + name + " (1, 1, 1, 1)",
            "StepUIStoryMainShow " + message,
            "StepHUDINodeTextInfoForceHide",
        };
    };
    const auto centresOnly = [](Entities::NodeControllable* unit) {
        return std::vector<std::string>{"StepUITurnEntitiesRefresh", "StepCameraCenter " + At(unit) + " tolerance 2"};
    };
    const std::vector<Row> rows{
        {"first lord, line 1", morkhal, make(std::type_identity<TaskSkillLordMorkhalTauntExecute>{}), "Vexil Lord Morkhal Taunt", 0,
         line(morkhal, "Lord Morkhal",
              "Taunts/VexilLordMorkhal_1 by Character_VexilLordMorkhal voice event:/VO/VexilLordMorkhal_Taunt_1"),
         1},
        {"second lord, line 2", sethnar, make(std::type_identity<TaskSkillLordSethnarTauntExecute>{}), "Vexil Lord Sethnar Taunt", 1,
         line(sethnar, "Lord Sethnar",
              "Taunts/VexilLordSethnar_2 by Character_VexilLordSethnar voice event:/VO/VexilLordSethnar_Taunt_2"),
         2},
        {"third lord, line 1 with its voice", quthran, make(std::type_identity<TaskSkillLordQuthranTauntExecute>{}),
         "Vexil Lord Quthran Taunt", 0,
         line(quthran, "Lord Quthran",
              "Taunts/VexilLordQuthran_1 by Character_VexilLordQuthran voice event:/VO/VexilLordQuthran_Taunt_1"),
         1},
        {"third lord, line 2 with an empty voice: plain", quthran, make(std::type_identity<TaskSkillLordQuthranTauntExecute>{}),
         "Vexil Lord Quthran Taunt", 1, line(quthran, "Lord Quthran", "Taunts/VexilLordQuthran_2 by Character_VexilLordQuthran"), 2},
        {"third lord, line 3 past its voices: plain", quthran, make(std::type_identity<TaskSkillLordQuthranTauntExecute>{}),
         "Vexil Lord Quthran Taunt", 2, line(quthran, "Lord Quthran", "Taunts/VexilLordQuthran_3 by Character_VexilLordQuthran"), 3},
        {"third lord, past its last line: the camera only", quthran, make(std::type_identity<TaskSkillLordQuthranTauntExecute>{}),
         "Vexil Lord Quthran Taunt", 3, centresOnly(quthran), 3},
        {"pillar lord, line 1", ashbarad, make(std::type_identity<TaskSkillLordAshbaradTauntExecute>{}), "Vexil Lord Ashbarad Taunt", 0,
         line(ashbarad, "Lord Ashbarad",
              "Taunts/VexilLordAshbarad_1 by Character_VexilLordAshbarad voice event:/VO/VexilLordAshbarad_Taunt_1"),
         1},
        {"bleeding lord, line 1", tirzhel, make(std::type_identity<TaskSkillLordTirzhelTauntExecute>{}), "Vexil Lord Tirzhel Taunt", 0,
         line(tirzhel, "Lord Tirzhel",
              "Taunts/VexilLordTirzhel_1 by Character_VexilLordTirzhel voice event:/VO/VexilLordTirzhel_Taunt_1"),
         1},
        {"overlord, line 2", velkhor, make(std::type_identity<TaskSkillLordVelkhorTauntExecute>{}), "Vexil Lord Velkhor Taunt", 1,
         line(velkhor, "Lord Velkhor",
              "Taunts/VexilLordVelkhor_2 by Character_VexilLordVelkhor voice event:/VO/VexilLordVelkhor_Taunt_2"),
         2},
        {"sect boss, line 1: never a voice", boss, make(std::type_identity<TaskSkillKyrathiBossTaunt>{}), "Kyrathi Boss Taunt", 0,
         line(boss, "Kyrathi Boss", "Taunts/KyrathiBoss_1 by Character_KyrathiBoss"), 1},
        {"sect boss, past its last line", boss, make(std::type_identity<TaskSkillKyrathiBossTaunt>{}), "Kyrathi Boss Taunt", 2,
         centresOnly(boss), 2},
        {"second lord's taunt used by the overlord: paid, nothing else", velkhor,
         make(std::type_identity<TaskSkillLordSethnarTauntExecute>{}), "Vexil Lord Sethnar Taunt", 0, {"StepUITurnEntitiesRefresh"},
         0},
        {"first lord's taunt used by the sect boss", boss, make(std::type_identity<TaskSkillLordMorkhalTauntExecute>{}),
         "Vexil Lord Morkhal Taunt", 0, {"StepUITurnEntitiesRefresh"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Data::ISkill* skill = Give(*row.owner, row.skill);
        ASSERT_NE(skill, nullptr);
        int& index = row.owner == boss ? dynamic_cast<Entities::NodeKyrathiBossData&>(boss->Record()).tauntIndex
                                       : LordRecord(row.owner).tauntIndex;
        index = row.index;

        const std::vector<std::string> shown = Played(row.make(row.owner, skill));
        EXPECT_EQ(shown, row.shown) << LordJoined(shown);
        EXPECT_EQ(Uses(skill), 1);
        EXPECT_EQ(index, row.indexAfter);
        EXPECT_FALSE(hiddenWhileSpeaking) << "the name goes only once the dialog has ended";
    }
}

// What is tested: a boss whose definition is gone, or whose saved index is below 0, has nothing to
// say: its taunt centres the camera and stops, with a warning naming the boss.
// Actions: take the second lord's definition copy away and taunt; give the first lord index -1 and taunt.
// Expected: payment and camera only, the index unchanged, one warning each naming the lord.
TEST_F(LordAbilitiesTest, ATauntWithoutItsDefinitionOrWithABadIndexCentresOnly)
{
    using namespace Cindral::Dungeon::Enemy::Tasks;
    dynamic_cast<Entities::VexilLordSethnar&>(*sethnar->GetEntity()).baseData.reset();
    LordRecord(morkhal).tauntIndex = -1;
    struct Row {
        const char* what;
        Entities::NodeControllable* owner;
        std::shared_ptr<Blackbox::Tasks::ITask> task;
        int indexAfter;
    };
    const std::vector<Row> rows{
        {"no definition", sethnar, std::make_shared<TaskSkillLordSethnarTauntExecute>(sethnar, Give(*sethnar, "Vexil Lord Sethnar Taunt")), 0},
        {"index below 0", morkhal, std::make_shared<TaskSkillLordMorkhalTauntExecute>(morkhal, Give(*morkhal, "Vexil Lord Morkhal Taunt")),
         -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LogCapture logs;
        const std::vector<std::string> shown = Played(row.task);
        EXPECT_EQ(shown, (std::vector<std::string>{"StepUITurnEntitiesRefresh",
                                                   "StepCameraCenter " + At(row.owner) + " tolerance 2"}))
            << LordJoined(shown);
        EXPECT_EQ(LordRecord(row.owner).tauntIndex, row.indexAfter);
        EXPECT_EQ(logs.Count(Brasswick::Engine::LogType::Warning, {row.owner->GetGameObject()->Name()}), 1);
    }
}

} // namespace
} // namespace LordAbilitiesTests
