#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "helpers/SearchINodeDestroyableFactory.h"

#include "support/LaneReader.h"
#include "support/OneActionTask.h"
#include "support/LogCapture.h"
#include "support/QueuedRandom.h"

#include "actions/ActionINodeTeleport.h"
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

namespace LordTauntsTests {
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
class LordTauntsTest : public SkillTaskBaseFixture {
protected:
    template <class E, class D>
    auto* Unit(const std::string& definition, const std::string& name, int x, int z)
    {
        auto* unit = units.Spawn<E>(*app, content.Named<D>(definition), name, grid->GetNode(x, z), vexil);
        if (!unit) return unit;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        Hold(*unit);
        return unit;
    }
    // The unit's cells taken, as a unit in play holds them.
    static void Hold(Entities::INode& unit)
    {
        for (auto* cell : unit.GetGridNodes()) cell->SetWalkable(false, true);
        if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
    }

    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* folder : {"ai", "units"}) {
            const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / folder);
            ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        }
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
TEST_F(LordTauntsTest, Taunts)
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
              "Taunts/VexilLordMorkhal_1 by name Units/VexilLordMorkhal voice event:/VO/VexilLordMorkhal_Taunt_1"),
         1},
        {"second lord, line 2, with a speaking character", sethnar, make(std::type_identity<TaskSkillLordSethnarTauntExecute>{}),
         "Vexil Lord Sethnar Taunt", 1,
         line(sethnar, "Lord Sethnar", "Taunts/VexilLordSethnar_2 by Character_Draveth voice event:/VO/VexilLordSethnar_Taunt_2"),
         2},
        {"third lord, line 1 with its voice", quthran, make(std::type_identity<TaskSkillLordQuthranTauntExecute>{}),
         "Vexil Lord Quthran Taunt", 0,
         line(quthran, "Lord Quthran",
              "Taunts/VexilLordQuthran_1 by name Units/VexilLordQuthran voice event:/VO/VexilLordQuthran_Taunt_1"),
         1},
        {"third lord, line 2 with an empty voice: plain", quthran, make(std::type_identity<TaskSkillLordQuthranTauntExecute>{}),
         "Vexil Lord Quthran Taunt", 1, line(quthran, "Lord Quthran", "Taunts/VexilLordQuthran_2 by name Units/VexilLordQuthran"), 2},
        {"third lord, line 3 past its voices: plain", quthran, make(std::type_identity<TaskSkillLordQuthranTauntExecute>{}),
         "Vexil Lord Quthran Taunt", 2, line(quthran, "Lord Quthran", "Taunts/VexilLordQuthran_3 by name Units/VexilLordQuthran"), 3},
        {"third lord, past its last line: the camera only", quthran, make(std::type_identity<TaskSkillLordQuthranTauntExecute>{}),
         "Vexil Lord Quthran Taunt", 3, centresOnly(quthran), 3},
        {"pillar lord, line 1", ashbarad, make(std::type_identity<TaskSkillLordAshbaradTauntExecute>{}), "Vexil Lord Ashbarad Taunt", 0,
         line(ashbarad, "Lord Ashbarad",
              "Taunts/VexilLordAshbarad_1 by name Units/VexilLordAshbarad voice event:/VO/VexilLordAshbarad_Taunt_1"),
         1},
        {"bleeding lord, line 1", tirzhel, make(std::type_identity<TaskSkillLordTirzhelTauntExecute>{}), "Vexil Lord Tirzhel Taunt", 0,
         line(tirzhel, "Lord Tirzhel",
              "Taunts/VexilLordTirzhel_1 by name Units/VexilLordTirzhel voice event:/VO/VexilLordTirzhel_Taunt_1"),
         1},
        {"overlord, line 2", velkhor, make(std::type_identity<TaskSkillLordVelkhorTauntExecute>{}), "Vexil Lord Velkhor Taunt", 1,
         line(velkhor, "Lord Velkhor",
              "Taunts/VexilLordVelkhor_2 by name Units/VexilLordVelkhor voice event:/VO/VexilLordVelkhor_Taunt_2"),
         2},
        {"sect boss, line 1: never a voice", boss, make(std::type_identity<TaskSkillKyrathiBossTaunt>{}), "Kyrathi Boss Taunt", 0,
         line(boss, "Kyrathi Boss", "Taunts/KyrathiBoss_1 by name Units/KyrathiBoss"), 1},
        {"sect boss, past its last line", boss, make(std::type_identity<TaskSkillKyrathiBossTaunt>{}), "Kyrathi Boss Taunt", 2,
         centresOnly(boss), 2},
        {"second lord's taunt used by the overlord: paid, nothing else", velkhor,
         make(std::type_identity<TaskSkillLordSethnarTauntExecute>{}), "Vexil Lord Sethnar Taunt", 0, {"StepUITurnEntitiesRefresh"},
         0},
        {"first lord's taunt used by the sect boss", boss, make(std::type_identity<TaskSkillLordMorkhalTauntExecute>{}),
         "Vexil Lord Morkhal Taunt", 0, {"StepUITurnEntitiesRefresh"}, 0},
    };
    // The second lord speaks as a character of the content; the others, without one, under their own names.
    const auto speaker = content.Named<Cindral::UI::Character>("Character_Draveth");
    ASSERT_NE(speaker, nullptr);
    dynamic_cast<Entities::VexilLordSethnar&>(*sethnar->GetEntity()).baseData->tauntCharacter = speaker;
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
TEST_F(LordTauntsTest, ATauntWithoutItsDefinitionOrWithABadIndexCentresOnly)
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


// The pillar lord's points in the room beside a drudge on (2, 2), the only enemy of the lords: one
// near it (1, 3), one near it under the warrior moved to (3, 1), two far off (20, 2) and (27, 0),
// one whose footprint leaves the grid (29, 9), and its base (24, 8).
class PillarLordTest : public LordTauntsTest {
protected:
    void SetUp() override
    {
        LordTauntsTest::SetUp();
        if (HasFatalFailure()) return;
        near = Point("Near", 1, 3);
        occupied = Point("Occupied", 2, 0);
        farWest = Point("FarWest", 20, 2);
        farEast = Point("FarEast", 27, 0);
        offGrid = Point("OffGrid", 29, 9);
        base = Point("Base", 24, 8);
        ContentUnits::Place(*warrior, grid->GetNode(3, 1));
        Hold(*warrior);
        // A troop's life comes from the player's records, which the stage does not load: the
        // lords' enemy is a drudge with a life of its own on (2, 2), the fixture's one set aside.
        ContentUnits::Place(*drudge, grid->GetNode(0, 9));
        auto definition = std::make_shared<Entities::DrudgeDataBase>(*content.Named<Entities::DrudgeDataBase>("Troop_Drudge"));
        definition->life = Entities::EntityLife(8, 0, 1);
        definition->life.hp = 8;
        scout = units.Spawn<Entities::Drudge>(*app, definition, "Scout", grid->GetNode(2, 2), cindral);
        ASSERT_NE(scout, nullptr);
        scout->Record().isActive = true;
        scout->RefreshSearch();
        Hold(*scout);
        ASSERT_EQ(Cindral::Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(ashbarad).size(), 1u);
        ASSERT_LT(glm::distance(near->Position(), scout->GetCenterPosition()), 3.0f);
        ASSERT_LT(glm::distance(occupied->Position(), scout->GetCenterPosition()), 3.0f);
        Points({near, occupied, farWest, farEast, offGrid});
        ashbarad->basePosition = base;
        skill = Give(*ashbarad, "Vexil Lord Ashbarad Teleport");
        ASSERT_NE(skill, nullptr);
    }
    void Points(const std::vector<Brasswick::Engine::Transform*>& points)
    {
        ashbarad->appearPositions.clear();
        for (auto* point : points) ashbarad->appearPositions.emplace_back(point);
    }
    std::shared_ptr<Blackbox::Tasks::ITask> Use() const
    {
        return std::make_shared<Enemy::Tasks::TaskSkillLordAshbaradTeleportExecute>(ashbarad, skill);
    }
    // The steps of a move whose arrival centre is `arrival`.
    std::vector<std::string> Move(const std::string& from, glm::vec3 destination, const std::string& arrival) const
    {
        return {
            "StepUITurnEntitiesRefresh",
            "StepCameraCenter " + from + " tolerance 2",
            "StepHUDINodeTextInfoShow Ashbarad 2 | 1: Phase shift (1, 1, 1, 1)",
            "StepNodeVexilsBlinkShifting Ashbarad 0.4 to 0 sound",
            "StepWait 0.4",
            "StepINodeTeleport Ashbarad " + LaneReader::Vector(destination),
            // The refresh of the lord on its new cells.
            "StepHUDINodeDestroyableHealthSetStateNormal Ashbarad",
            "StepHUDINodeDestroyableHealthSet Ashbarad 30/30 6/6 4/4",
            "StepCameraCenter " + arrival + " tolerance 2",
            "StepNodeVexilsBlinkShifting Ashbarad 0.4 to 1 sound",
            "StepWait 1.4",
        };
    }

    Brasswick::Engine::Transform* near = nullptr;
    Brasswick::Engine::Transform* occupied = nullptr;
    Brasswick::Engine::Transform* farWest = nullptr;
    Brasswick::Engine::Transform* farEast = nullptr;
    Brasswick::Engine::Transform* offGrid = nullptr;
    Brasswick::Engine::Transform* base = nullptr;
    Entities::NodeDrudge* scout = nullptr;
    Data::ISkill* skill = nullptr;
};

// What is tested: where the pillar lord appears: among the points it can stand on, those with an
// enemy's centre closer than its movement range, else all of them, one drawn at random.
// Actions: per row, give the lord the row's points and ask for the next appearance, the draw queued.
// Expected: the row's point, drawn over the row's number of candidates; none (and no draw) when no
// point is free.
TEST_F(PillarLordTest, AppearPointsNearAnEnemyFirstNeverAnOccupiedOne)
{
    using Enemy::Tasks::TaskSkillLordAshbaradTeleportExecute;
    struct Row {
        const char* what;
        std::vector<Brasswick::Engine::Transform*> points;
        std::vector<QueuedRandom::Want> draws;
        Brasswick::Engine::Transform* expected;
    };
    const std::vector<Row> rows{
        {"the near free point among all", {farWest, occupied, near, farEast, offGrid}, {{1, 0}}, near},
        {"nothing near: any point it can stand on", {farWest, offGrid, farEast}, {{2, 1}}, farEast},
        {"nothing near: the first of two", {farWest, offGrid, farEast}, {{2, 0}}, farWest},
        {"only an occupied point", {occupied}, {}, nullptr},
        {"only a point off the grid", {offGrid}, {}, nullptr},
        {"no point at all", {}, {}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Points(row.points);
        QueuedRandom draws(std::initializer_list<QueuedRandom::Want>{});
        for (const auto& want : row.draws) draws.Push(want.bound, want.answer);
        const std::optional<glm::vec3> chosen = TaskSkillLordAshbaradTeleportExecute::selectBattlefieldTeleportPoint(ashbarad);
        if (!row.expected) {
            EXPECT_FALSE(chosen.has_value());
        } else {
            ASSERT_TRUE(chosen.has_value());
            EXPECT_EQ(*chosen, row.expected->Position());
        }
    }
}

// What is tested: the pillar lord's cycle: every use counts and centres the camera; at the base the
// count moves it once it reaches turnsInBattlefield, on the battlefield back to its base once it
// reaches turnsInSafety, and each move starts the count again.
// Actions: per row, set the definition's counts and the record, use the skill as often as the row says.
// Expected: each use's recorded steps; the record and the lord's cell after the last.
TEST_F(PillarLordTest, PillarLordsCycle)
{
    Points({near});
    auto& definition = AshbaradDefinition();
    const glm::vec3 home = ashbarad->GetPosition();
    const std::string atHome = At(ashbarad);
    struct Row {
        const char* what;
        int turnsInBattlefield;
        int turnsInSafety;
        bool inField;
        int uses;
        bool moves;
    };
    const std::vector<Row> rows{
        {"at the base, 2 turns: the first use only counts", 2, 2, false, 1, false},
        {"at the base, 2 turns: the second use moves", 2, 2, false, 2, true},
        {"at the base, 1 turn: the first use moves", 1, 2, false, 1, true},
        {"at the base, 0 turns: the first use moves", 0, 2, false, 1, true},
        {"on the battlefield, 2 turns: the first use only counts", 2, 2, true, 1, false},
        {"on the battlefield, 2 turns: the second use returns", 2, 2, true, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        definition.turnsInBattlefield = row.turnsInBattlefield;
        definition.turnsInSafety = row.turnsInSafety;
        // The lord where the row starts it, with a fresh count.
        const glm::vec3 start = row.inField ? glm::vec3(near->Position()) : home;
        const std::string atStart = row.inField ? LaneReader::Vector(start + (ashbarad->GetCenterPosition() - ashbarad->GetPosition()))
                                                : atHome;
        ASSERT_TRUE(Run(std::make_shared<OneActionTask>(std::make_shared<Actions::ActionINodeTeleport>(ashbarad, start, true))));
        PlayOut();
        AshbaradRecord().IsInBattleField = row.inField;
        AshbaradRecord().teleportState = 0;
        const glm::vec3 target = row.inField ? base->Position() : near->Position();

        for (int use = 1; use <= row.uses; ++use) {
            QueuedRandom draws(std::initializer_list<QueuedRandom::Want>{});
            if (row.moves && use == row.uses && !row.inField) draws.Push(1, 0);
            const std::vector<std::string> shown = Played(Use());
            const bool moved = row.moves && use == row.uses;
            const std::string arrival = LaneReader::Vector(target + (ashbarad->GetCenterPosition() - ashbarad->GetPosition()));
            const std::vector<std::string> expected =
                moved ? Move(atStart, target, arrival)
                      : std::vector<std::string>{"StepUITurnEntitiesRefresh", "StepCameraCenter " + atStart + " tolerance 2"};
            EXPECT_EQ(shown, expected) << "use " << use << LordJoined(shown);
        }
        EXPECT_EQ(AshbaradRecord().teleportState, row.moves ? 0 : row.uses);
        EXPECT_EQ(AshbaradRecord().IsInBattleField, row.moves ? !row.inField : row.inField);
        EXPECT_EQ(ashbarad->GetPosition(), row.moves ? target : start);
        EXPECT_EQ(ashbarad->GetGridNode(), grid->GetNode(row.moves ? target : start));
        for (auto* cell : ashbarad->GetGridNodes()) EXPECT_FALSE(cell->Walkable()) << "the lord's cells are held";
    }
}

// What is tested: a move with nowhere to go: no free appear point, or no base point, leaves the lord
// where it is, shows no blink and keeps its count, with one message naming the lord.
// Actions: per row, reach the move's count and use the skill.
// Expected: payment and camera only; the record's count kept and its place unchanged; one warning
// (no appear point) or one error (no base).
TEST_F(PillarLordTest, AMoveWithNowhereToGoLeavesTheLordAndItsCount)
{
    auto& definition = AshbaradDefinition();
    definition.turnsInBattlefield = 1;
    definition.turnsInSafety = 1;
    struct Row {
        const char* what;
        std::vector<Brasswick::Engine::Transform*> points;
        bool inField;
        bool withBase;
        Brasswick::Engine::LogType logged;
    };
    const std::vector<Row> rows{
        {"no appear point at all", {}, false, true, Brasswick::Engine::LogType::Warning},
        {"only an occupied appear point", {occupied}, false, true, Brasswick::Engine::LogType::Warning},
        {"on the battlefield without a base", {near}, true, false, Brasswick::Engine::LogType::Error},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Points(row.points);
        ashbarad->basePosition = row.withBase ? base : nullptr;
        AshbaradRecord().IsInBattleField = row.inField;
        AshbaradRecord().teleportState = 0;
        const glm::vec3 before = ashbarad->GetPosition();
        LogCapture logs;
        const std::vector<std::string> shown = Played(Use());
        EXPECT_EQ(shown, (std::vector<std::string>{"StepUITurnEntitiesRefresh", "StepCameraCenter " + At(ashbarad) + " tolerance 2"}))
            << LordJoined(shown);
        EXPECT_EQ(AshbaradRecord().teleportState, 1) << "the count is not reset";
        EXPECT_EQ(AshbaradRecord().IsInBattleField, row.inField);
        EXPECT_EQ(ashbarad->GetPosition(), before);
        EXPECT_EQ(logs.Count(row.logged, {"Ashbarad"}), 1);
    }
}

// What is tested: the pillar lord's points are the room's: once the lord has blinked away from its
// base, its base point is still where the room had it.
// Actions: use the template's own points (children of the lord), move onto the battlefield.
// Expected: the base point's world position unchanged by the move.
TEST_F(PillarLordTest, ThePointsStayInTheRoomWhenTheLordMoves)
{
    auto* object = ashbarad->GetGameObject();
    auto* ownBase = scene->CreateGameObject("OwnBase");
    ownBase->GetTransform().SetParent(&object->GetTransform(), false);
    ownBase->GetTransform().SetLocalPosition({0.0f, 0.0f, 4.0f});
    const glm::vec3 authored = ownBase->GetTransform().Position();
    ashbarad->basePosition = &ownBase->GetTransform();
    Points({farWest});
    AshbaradDefinition().turnsInBattlefield = 1;
    QueuedRandom draws{{1, 0}};
    Played(Use());
    ASSERT_TRUE(AshbaradRecord().IsInBattleField);
    EXPECT_EQ(ownBase->GetTransform().Position(), authored);
}

// What is tested: the directed teleports: the overlord between its own effects with silent blinks,
// a lord with the blink sounds, both paid once the arrival is on the timeline.
// Actions: per row, hand the row's teleport a destination, then a second one, and run it.
// Expected: the row's steps, the payment last; the unit on the second destination's cells.
TEST_F(LordTauntsTest, DirectedTeleports)
{
    using namespace Cindral::Dungeon::Enemy::Tasks;
    struct Row {
        const char* what;
        Entities::NodeControllable* owner;
        std::shared_ptr<ITaskINodeSkillableTeleport> task;
        Grids::GridNode* destination;
        std::vector<std::string> shown;
    };
    Data::ISkill* overlordSkill = Give(*velkhor, "Vexil Lord Velkhor Teleport");
    Data::ISkill* lordSkill = Give(*sethnar, "Test Ai Phase");
    ASSERT_TRUE(overlordSkill && lordSkill);
    const auto centreAt = [](Entities::NodeControllable* unit, Grids::GridNode* cell) {
        return LaneReader::Vector(cell->Position() + (unit->GetCenterPosition() - unit->GetPosition()));
    };
    Grids::GridNode* overlordTo = grid->GetNode(16, 0);
    Grids::GridNode* lordTo = grid->GetNode(16, 3);
    const std::vector<Row> rows{
        {"overlord", velkhor, std::make_shared<TaskSkillLordVelkhorTeleport>(velkhor, overlordSkill), overlordTo,
         {
             "StepCameraCenter " + At(velkhor) + " tolerance 2",
             "StepVFXPlay velkhorTeleportBegin at " + At(velkhor),
             "StepNodeVexilsBlinkShifting Velkhor 0.4 to 0 silent",
             "StepWait 0.4",
             "StepINodeTeleport Velkhor " + LaneReader::Vector(overlordTo->Position()),
             "StepHUDINodeDestroyableHealthSetStateNormal Velkhor",
             "StepHUDINodeDestroyableHealthSet Velkhor 30/30 6/6 4/4",
             "StepCameraCenter " + centreAt(velkhor, overlordTo) + " tolerance 2",
             "StepNodeVexilsBlinkShifting Velkhor 0.4 to 1 silent",
             "StepVFXPlay velkhorTeleportEnd at " + centreAt(velkhor, overlordTo),
             "StepWait 1.4",
             "StepUITurnEntitiesRefresh",
         }},
        {"lord", sethnar, std::make_shared<TaskSkillLordTeleport>(sethnar, lordSkill), lordTo,
         {
             "StepCameraCenter " + At(sethnar) + " tolerance 2",
             "StepNodeVexilsBlinkShifting Sethnar 0.4 to 0 sound",
             "StepWait 0.4",
             "StepINodeTeleport Sethnar " + LaneReader::Vector(lordTo->Position()),
             "StepHUDINodeDestroyableHealthSetStateNormal Sethnar",
             "StepHUDINodeDestroyableHealthSet Sethnar 30/30 6/6 4/4",
             "StepCameraCenter " + centreAt(sethnar, lordTo) + " tolerance 2",
             "StepNodeVexilsBlinkShifting Sethnar 0.4 to 1 sound",
             "StepWait 1.4",
             "StepUITurnEntitiesRefresh",
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Grids::GridNode* from = row.owner->GetGridNode();
        row.task->SetDestination(grid->GetNode(0, 9)->Position());
        row.task->SetDestination(row.destination->Position());
        const std::vector<std::string> shown = Played(row.task);
        EXPECT_EQ(shown, row.shown) << LordJoined(shown);
        EXPECT_EQ(row.owner->GetGridNode(), row.destination);
        EXPECT_TRUE(from->Walkable()) << "the cells left are free";
        for (auto* cell : row.owner->GetGridNodes()) EXPECT_FALSE(cell->Walkable()) << "the cells reached are held";
    }
}

// What is tested: the two activations a trigger-all zone runs: the living, active lord of their
// kind is marked activated; without one nothing changes; the zone and the unit handed to them
// change nothing.
// Actions: per row, make the row's task by name as a zone does, hand it the drudge and no zone,
// run it, with the lord alive or dead.
// Expected: the row's flags; nothing shown.
TEST_F(LordTauntsTest, Activations)
{
    auto& bleeding = dynamic_cast<Entities::NodeVexilLordTirzhelData&>(tirzhel->Record());
    auto& third = dynamic_cast<Entities::NodeVexilLordQuthranData&>(quthran->Record());
    struct Row {
        const char* what;
        const char* task;
        Entities::NodeControllable* killed;
        bool bleedingAfter;
        bool thirdAfter;
    };
    const std::vector<Row> rows{
        {"the bleeding lord wakes", "TaskSkillLordTirzhelActivation", nullptr, true, false},
        {"the third lord wakes", "TaskSkillLordQuthranActivation", nullptr, false, true},
        {"a dead bleeding lord stays asleep", "TaskSkillLordTirzhelActivation", tirzhel, false, false},
        {"a dead third lord stays asleep", "TaskSkillLordQuthranActivation", quthran, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bleeding.isActivated = false;
        third.isActivated = false;
        for (auto* lord : {static_cast<Entities::NodeControllable*>(tirzhel), static_cast<Entities::NodeControllable*>(quthran)}) {
            lord->GetLife()->Set(HEALTH::HEALTH, lord == row.killed ? 0 : lord->GetLife()->GetMax(HEALTH::HEALTH));
        }
        const auto task = Interactive::Tasks::AreaTriggerTasks::Create(row.task);
        ASSERT_NE(task, nullptr);
        task->SetINodeSkillable(drudge);
        task->SetAreaTriggerTask(nullptr);
        const std::vector<std::string> shown = Played(task);
        EXPECT_TRUE(shown.empty()) << LordJoined(shown);
        EXPECT_EQ(bleeding.isActivated, row.bleedingAfter);
        EXPECT_EQ(third.isActivated, row.thirdAfter);
    }
}

} // namespace
} // namespace LordTauntsTests
