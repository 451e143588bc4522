// The melee charge: its aim along the eight grid directions, the run's display and the enemies
// in front, and the charge that immobilises and pushes them back.

#include "tasks/abilities/AbilityFixture.h"

#include "data/BuffImmobilize.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "grid/GridNode.h"
#include "grid/IGridNodeDirection.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/TaskSkillMeleeProtocolExecute.h"
#include "tasks/abilities/TaskSkillMeleeProtocolPrepare.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MeleeChargeTests {

using namespace AbilityTests;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace Cindral::Dungeon::Abilities::Tasks;

// Aldren on (10, 5) facing the warrior on (14, 5); the pointer is put over floor cells through
// the battle camera.
class MeleeChargeTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        effects->arrowDirection = "Effects/VFX/arrowDirection";
        effects->genericDebuffAdded = "Effects/VFX/genericDebuffAdded";
        effects->impactUlmaroth = "Effects/VFX/impactUlmaroth";
        Brasswick::Libraries::HUDLibrary::Instance()->matPathLine = "HUD/PathLine";
        Activate(warrior);
        // Aldren faces the warrior, along +x.
        commander->GetPivot()->GetTransform().SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
        Occupy(*commander);
        Occupy(*warrior);
    }
    // The unit's cells closed to others, as a unit standing in the room closes them.
    void Occupy(Entities::INode& unit)
    {
        for (Cindral::Dungeon::Grids::GridNode* cell : unit.GetGridNodes()) {
            if (cell) cell->SetWalkable(false, false);
        }
        pathfinder->FlushGraphUpdates();
    }
    glm::vec2 ScreenOf(int x, int z) const
    {
        const glm::vec3 screen = rig->mainCamera.Get()->WorldToScreenPoint(walking->GetNode(x, z)->Position());
        return {screen.x, screen.y};
    }
    // The pointer over the floor at walking cell (x, z).
    void PointAt(TaskSkillMeleeProtocolPrepare& aim, int x, int z)
    {
        After([&] { aim.OnCursorMoving(ScreenOf(x, z)); });
    }
    static glm::ivec3 Offset(const TaskSkillMeleeProtocolPrepare& aim)
    {
        const auto* direction = aim.GetLastDirection();
        return direction ? direction->GetOffset() : glm::ivec3(0);
    }
    std::string ImmobilizeText(const std::string& unit, const char* duration) const
    {
        return "Text " + unit + " " + duration + " | " + AbilitySteps::Term("Effects/HUD_Immobilize", {1}) + " |  |  | ";
    }
    static int Held(Entities::INodeBuffable& unit)
    {
        int held = 0;
        for (const auto& buff : unit.GetBuffs().GetList()) held += std::dynamic_pointer_cast<Data::BuffImmobilize>(buff) ? 1 : 0;
        return held;
    }
    Entities::INodeSkillable* Charger(Entities::INodeSkillable* owner)
    {
        auto skill = std::make_shared<Data::SkillInstance>(content.Named<Data::Skill>("Melee Protocol"), false);
        skill->Initialize(nullptr, owner);
        owner->GetSkills().Add(skill);
        owner->GetSkills().Enable(skill);
        extra.push_back(skill);
        used = skill.get();
        return owner;
    }
    std::vector<std::shared_ptr<Data::SkillInstance>> extra;
};

// What is tested: the aim starts the way Aldren faces: the run stops before the warrior, the
// arrow stands over him, the cursor ends the run looking one cell beyond, the path is drawn, and
// the warrior in front is marked with its immobilise text. Actions: start the charge. Expected:
// destination (13, 5); the warrior listed once; the validate button and the touch message.
TEST_F(MeleeChargeTest, TheAimStartsTheWayTheUnitFacesAndMarksTheEnemyInFront)
{
    auto aim = Start<TaskSkillMeleeProtocolPrepare>("Melee Protocol");
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(Offset(*aim), glm::ivec3(1, 0, 0));
    ASSERT_EQ(aim->GetDestination(), walking->GetNode(13, 5));
    ASSERT_EQ(aim->GetEnemies()->size(), 1u);
    EXPECT_EQ(aim->GetEnemies()->front(), warrior);

    const auto shown = Shown(kept);
    EXPECT_THAT(shown, Contains("StepHUDINodeSelect Warrior"));
    EXPECT_THAT(shown, Contains(ImmobilizeText("Warrior", "-1.0")));
    EXPECT_FALSE(Of<Cindral::Dungeon::Timelines::StepUIBtnTouchValidateShow>(kept).empty());
    Cindral::Dungeon::Effects::VFX* arrow = aim->GetVfxArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(arrow->GetGameObject()->GetTransform().Position().y, commander->GetCenterPosition().y + 0.4f, 1e-4f);

    const auto cursors = Of<Cindral::Dungeon::Timelines::StepHUDCursorShow>(kept);
    ASSERT_FALSE(cursors.empty());
    const auto& cursor = *cursors.back();
    EXPECT_EQ(cursor.GetPosition(), walking->GetNode(13, 5)->Position());
    ASSERT_TRUE(cursor.GetLookAt().has_value());
    EXPECT_NEAR(cursor.GetLookAt()->x - cursor.GetOffset().x, walking->GetNode(14, 5)->Position().x, 1e-4f);
    const auto lines = Of<Cindral::Dungeon::Timelines::StepHUDLineDraw>(kept);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()->GetId(), "Aldren");
    EXPECT_EQ(lines.back()->GetPoints().size(), 3u);
}

// What is tested: the pointer chooses among the eight grid directions, and pointing the same
// way again changes nothing. Actions: point at a cell three away in each direction, then the
// last one again. Expected: the direction's offset per row; no step queued by the repeat.
TEST_F(MeleeChargeTest, ThePointerChoosesAmongTheEightDirections)
{
    auto aim = Start<TaskSkillMeleeProtocolPrepare>("Melee Protocol");
    ASSERT_NE(aim, nullptr);
    const glm::ivec3 rows[] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 0, -1}, {0, 0, -1}, {-1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}};
    for (const glm::ivec3& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << ", " << row.z);
        PointAt(*aim, 10 + 3 * row.x, 5 + 3 * row.z);
        EXPECT_EQ(Offset(*aim), row);
    }
    const glm::ivec3 last = rows[7];
    const auto repeat = After([&] { aim->OnCursorMoving(ScreenOf(10 - 2, 5 + 2)); });
    EXPECT_EQ(Offset(*aim), last);
    EXPECT_TRUE(repeat.empty());
}

// What is tested: a direction blocked at once keeps the display shown last and turns the
// validation off. Actions: put an ally on (10, 6), point at it, validate. Expected: the
// direction still the facing one, no destination, nothing run or paid.
TEST_F(MeleeChargeTest, ABlockedDirectionKeepsTheDisplayAndCannotBeValidated)
{
    auto* blocker = Ally("Blocker", 10, 6);
    ASSERT_NE(blocker, nullptr);
    Occupy(*blocker);
    auto aim = Start<TaskSkillMeleeProtocolPrepare>("Melee Protocol");
    ASSERT_NE(aim, nullptr);
    PointAt(*aim, 10, 8);
    EXPECT_EQ(Offset(*aim), glm::ivec3(1, 0, 0));
    EXPECT_EQ(aim->GetDestination(), nullptr);
    PressValidate();
    EXPECT_EQ(Uses(), 0);
    EXPECT_EQ(commander->GetGridNode(), walking->GetNode(10, 5));
}

// What is tested: the charge, paid first, runs Aldren to the end of his run at once on the grid,
// and the warrior in front takes the immobilisation, its text and a push of 3 cells; the skill
// ends once. Actions: validate the facing charge. Expected: Aldren on (13, 5), the warrior on
// (17, 5) immobilised, the impact effect, one use.
TEST_F(MeleeChargeTest, TheChargeImmobilisesAndPushesTheEnemyInFront)
{
    auto aim = Start<TaskSkillMeleeProtocolPrepare>("Melee Protocol");
    ASSERT_NE(aim, nullptr);
    const auto played = Shown(PressValidate());
    EXPECT_EQ(commander->GetGridNode(), walking->GetNode(13, 5));
    EXPECT_EQ(warrior->GetGridNode(), walking->GetNode(17, 5));
    EXPECT_EQ(Held(*warrior), 1);
    EXPECT_LT(IndexOf(played, "Paid"), IndexOf(played, "Trigger Aldren Walk"));
    EXPECT_THAT(played, Contains("Trigger Aldren Attack_Melee_Charge"));
    EXPECT_THAT(played, Contains(HasSubstr("Effect impactUlmaroth")));
    EXPECT_THAT(played, Contains(HasSubstr("Effect genericDebuffAdded")));
    EXPECT_THAT(played, Contains(ImmobilizeText("Warrior", "1.20")));
    EXPECT_EQ(Uses(), 1);
}

// What is tested: with nobody in front the charge only runs, and still pays. Actions: point
// west, validate. Expected: Aldren at the run's end, no impact, one use.
TEST_F(MeleeChargeTest, AChargeWithNobodyInFrontOnlyRuns)
{
    auto aim = Start<TaskSkillMeleeProtocolPrepare>("Melee Protocol");
    ASSERT_NE(aim, nullptr);
    PointAt(*aim, 7, 5);
    ASSERT_NE(aim->GetDestination(), nullptr);
    EXPECT_TRUE(aim->GetEnemies()->empty());
    Cindral::Dungeon::Grids::GridNode* end = aim->GetDestination();
    const auto played = Shown(PressValidate());
    EXPECT_EQ(commander->GetGridNode(), end);
    EXPECT_THAT(played, Not(Contains(HasSubstr("Effect impactUlmaroth"))));
    EXPECT_EQ(Uses(), 1);
}

// What is tested: a wide charger against a wide enemy covering both of its front cells resolves
// that enemy once. Actions: a broad ally on (2, 7) charges east at a broad warrior on (7, 7).
// Expected: one entry, one immobilisation, one debuff effect; the broad warrior not moved.
TEST_F(MeleeChargeTest, AWideEnemyInFrontIsResolvedOnce)
{
    auto* broad = dynamic_cast<Entities::INodeSkillable*>(
        Spawn<Entities::VexilWarrior>(content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior Broad"), "Broad", 2, 7, cindral));
    auto* foe = Warrior("Foe", 7, 7, "Vexil Warrior Broad");
    ASSERT_TRUE(broad && foe);
    Activate(broad);
    Activate(foe);
    // The charger's own cells stay open: its run starts across them.
    Occupy(*foe);
    Charger(broad);
    auto aim = std::make_shared<TaskSkillMeleeProtocolPrepare>(broad, used);
    PointAt(*aim, 6, 7);
    ASSERT_EQ(aim->GetDestination(), walking->GetNode(5, 7));
    ASSERT_EQ(aim->GetEnemies()->size(), 1u);
    Cindral::Dungeon::Grids::GridNode* before = foe->GetGridNode();
    const auto played = Shown(After([&] {
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(
            std::make_shared<TaskSkillMeleeProtocolExecute>(broad, used, aim->GetDestination(), aim->GetEnemies())));
    }));
    EXPECT_EQ(Held(*foe), 1);
    int debuffs = 0;
    for (const auto& line : played) debuffs += line.find("Effect genericDebuffAdded") != std::string::npos ? 1 : 0;
    EXPECT_EQ(debuffs, 1);
    EXPECT_EQ(foe->GetGridNode(), before);
}

} // namespace MeleeChargeTests
