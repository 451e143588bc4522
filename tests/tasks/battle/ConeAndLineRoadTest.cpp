#include "BattleRoadFixture.h"

#include "actions/ActionINodeSkillableInit.h"
#include "data/Equipment.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "hub/SLOT.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "entities/EntityLife.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepExecute.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"
#include "tasks/attacks/TaskSkillTalvicFlamerPrepare.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/battle/UISkills.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"
#include "vfx/VFXProjectileContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace ConeAndLineRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIManager;
using Flamer = Cindral::Dungeon::Attacks::Tasks::TaskSkillTalvicFlamerPrepare;
using Line = Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackLineThroughtTargetsPrepare;
using Flame = Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<Cindral::Dungeon::Effects::VFXProjectileContainer>;

// Aldren on the room's west side, the squad with the cognition a mission starts it with, carrying the workshop's Talvic flamer and Pyrelance, as the
// hub equips them; warriors A and B two cells east of him, one row to either side.
class ConeAndLineRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{6, 6}, {4, 9}, {8, 5}, {8, 7}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        GiveInterfaceHud({aldren, warriorA, warriorB});
        ListenToThePointer();
        // The two items in his hands, and the skills they carry in his set, as the battle's
        // set-up of a unit's gear leaves them.
        using SLOT = Cindral::Hub::SLOT;
        for (const auto& [name, hand] : {std::pair{"Talvic Flamer", SLOT::WEAPON_LEFT}, std::pair{"Pyrelance", SLOT::WEAPON_RIGHT}}) {
            const auto asset = content.Named<Cindral::Dungeon::Data::Equipment>(name);
            ASSERT_NE(asset, nullptr) << name;
            auto item = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(asset, false);
            item->GetInfo().Slot(hand);
            item->Initialize(aldren);
            aldren->GetEquipments().Add(item);
        }
        ASSERT_TRUE(RunToEnd(std::make_shared<OneActionTask>(std::make_shared<Cindral::Dungeon::Actions::ActionINodeSkillableInit>(aldren))));
        // The cognition a mission starts the squad with: both weapons cost some.
        DungeonManager::GetCindral()->GetNodePlayerData()->tacticalPoint = 5;
        app->Tick();
    }

    // A click released on the floor point under the world point, through the battle's main
    // camera, as the skill control's pointer reading tells it.
    void ClickOnFloor(const glm::vec3& world)
    {
        const glm::vec3 screen = BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        auto* mouse = Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlSkill,
                                                          Cindral::Dungeon::UI::InputInterpreterMouse>();
        ASSERT_NE(mouse, nullptr);
        mouse->OnLeftClickUpAsButton.Invoke(glm::vec2(screen.x, screen.y));
        Tick(2);
    }
    // The floor point as far again beyond the point, seen from Aldren: clear of the units' texts.
    glm::vec3 Beyond(const glm::vec3& point) const
    {
        glm::vec3 from = aldren->GetPosition();
        from.y = point.y;
        return from + (point - from) * 2.0f;
    }
    static std::set<std::string> Names(const std::vector<std::shared_ptr<Cindral::Dungeon::Grids::TargetDestroyableInfo>>& found)
    {
        std::set<std::string> names;
        for (const auto& info : found) names.insert(info->GetTarget()->Get()->GetGameObject()->Name());
        return names;
    }
    std::set<std::string> PreviewsShown() const
    {
        std::set<std::string> over;
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
            over.insert(entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()->GetNodeName());
        }
        return over;
    }
    // Back on their cells, whatever their turn did: the pictures want both in the cone.
    void WarriorsBackOnTheirCells()
    {
        const Placement cells = Cells();
        ContentUnits::Place(*warriorA, At(cells.warriorA));
        ContentUnits::Place(*warriorB, At(cells.warriorB));
        for (E::NodeControllable* unit : {static_cast<E::NodeControllable*>(warriorA), static_cast<E::NodeControllable*>(warriorB)}) {
            unit->RefreshSearch();
        }
    }
};

// What is tested: the Pyrelance's line and the Talvic flamer's cone and sweep as the player
// plays them at Aldren's control, with the workshop's items in his hands.
// Actions: click the Pyrelance on the skill bar, click the floor beyond warrior A (photographed),
//   click it again to put it down; click the flamer, click the floor beyond the warriors
//   (photographed), click Validate and photograph the flame mid-sweep.
// Expected: the line runs from Aldren through warrior A with A's preview;
//   battle-line-aim-headless.png written; the cone holds both warriors, each with its preview,
//   its decal shown; battle-cone-aim-headless.png written; the sweep's flame plays and the
//   warriors lose health; battle-cone-sweep-headless.png written; the turn goes on.
TEST_F(ConeAndLineRoadTest, AldrenAimsThePyrelanceThenSweepsBothWarriorsWithTheFlamer)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    WarriorsBackOnTheirCells();
    Tick();

    Cindral::Dungeon::UI::IBtnEquipment* lance = BarButton("Pyrelance");
    Cindral::Dungeon::UI::IBtnEquipment* flamer = BarButton("Talvic Flamer");
    ASSERT_TRUE(lance && flamer) << "the items' weapons are on Aldren's skill bar";

    lanes.Clear();
    ClickOn(*lance->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Line>(false) != nullptr; }, 120)) << "the line aim";
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    ClickOnFloor(Beyond(warriorA->GetPosition()));
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const auto line = BlackboxManager::GetSubTask<Line>(false);
    ASSERT_NE(line, nullptr);
    ASSERT_FALSE(line->GetTargetInfos().empty()) << "the click aimed the line at warrior A";
    EXPECT_EQ(line->GetTargetInfos().front()->GetTarget(), static_cast<E::INodeDestroyable*>(warriorA));
    EXPECT_EQ(PreviewsShown().count("Warrior A"), 1u);
    Capture("battle-line-aim-headless.png");
    ClickOn(*lance->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Line>(false) == nullptr; }, 120)) << "the lance put down";
    ASSERT_TRUE(UntilControlOf(aldren));

    lanes.Clear();
    ClickOn(*flamer->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Flamer>(false) != nullptr; }, 120)) << "the cone aim";
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    ClickOnFloor(Beyond((warriorA->GetPosition() + warriorB->GetPosition()) * 0.5f));
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const auto cone = BlackboxManager::GetSubTask<Flamer>(false);
    ASSERT_NE(cone, nullptr);
    ASSERT_NE(cone->GetSearch(), nullptr);
    EXPECT_EQ(Names(cone->GetSearch()->GetTargets()), (std::set<std::string>{"Warrior A", "Warrior B"}));
    ASSERT_NE(cone->GetConeShape(), nullptr);
    EXPECT_TRUE(cone->GetConeShape()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PreviewsShown(), (std::set<std::string>{"Warrior A", "Warrior B"}));
    Capture("battle-cone-aim-headless.png");

    const int health = warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH) + warriorB->GetLife()->Get(E::EntityLife::TYPE::HEALTH);
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsValidateShown());
    Engine::GameObject* validate = touch->GetGameObject()->FindChild("BtnValidate");
    ASSERT_NE(validate, nullptr);
    lanes.Clear();
    lanes.DescribeProjectiles<Cindral::Dungeon::Effects::VFXProjectileContainer>();
    ClickOn(*validate);
    ASSERT_TRUE(TickUntil([&] { return !lanes.Of<Flame>().empty(); }, 900)) << "the flame";
    // Past the turn to the first edge and the pause: the flame is half way across the cone.
    Tick(40);
    ASSERT_FALSE(lanes.Of<Flame>().front().step->IsCompleted()) << "still sweeping";
    Capture("battle-cone-sweep-headless.png");
    ASSERT_TRUE(UntilControlOf(aldren)) << "the turn goes on after the sweep";
    EXPECT_LT(warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH) + warriorB->GetLife()->Get(E::EntityLife::TYPE::HEALTH), health)
        << "the flame burnt the warriors";
}

} // namespace
} // namespace ConeAndLineRoadTests
