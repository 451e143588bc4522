#include "WeaponStageRoadFixture.h"

#include "entities/Forgewright.h"
#include "entities/NodeHUD.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Label.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/hud/HUDCursor.h"
#include "ui/hud/HUDHoverable.h"
#include "ui/hud/HUDMoveOpportunity.h"
#include "ui/hud/HUDSelectable.h"
#include "ui/hud/HUDTacticalPointCost.h"
#include "ui/mission/UIHud.h"

#include <gtest/gtest.h>

namespace BattleMarksRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace UI = Cindral::Dungeon::UI;

// The laser stage: Aldren beside the west pylon, the drudge behind him, the two warriors six
// cells east. The units keep the world HUD their shipped templates give them.
class BattleMarksRoadTest : public WeaponStageRoadFixture {
protected:
    bool GivesInterfaceHud() const override { return false; }

    // Where the battle's camera shows the cell on the screen.
    glm::vec2 ScreenOfCell(Cell cell) const
    {
        const Brasswick::Engine::Camera* camera = Brasswick::Engine::Camera::Main();
        Cindral::Dungeon::Grids::GridNode* node = At(cell);
        if (!camera || !node) return glm::vec2(0.0f);
        const glm::vec3 screen = camera->WorldToScreenPoint(node->Position());
        return {screen.x, screen.y};
    }
    static bool PreviewShown(int index)
    {
        const UI::HUDCursor* cursor = UI::HUDCursor::OfWorld(index);
        return cursor && cursor->GetPreview() && cursor->GetPreview()->ActiveInHierarchy();
    }
    // The world HUD's cost number of that rank, when it is on screen.
    static const Brasswick::Engine::Label* CostShown(int index)
    {
        E::NodeHUD* world = UI::HUDManager::HUDWorld();
        const auto costs = world ? world->GetHuds<UI::HUDTacticalPointCost>() : std::vector<UI::HUDTacticalPointCost*>{};
        if (static_cast<std::size_t>(index) >= costs.size()) return nullptr;
        const UI::HUDTacticalPointCost* cost = costs[static_cast<std::size_t>(index)];
        const bool shown = cost->GetAnchor() && cost->GetAnchor()->IsShown() && cost->GetGameObject()->ActiveSelf();
        return shown ? cost->GetLabel() : nullptr;
    }

    template <class T>
    static T* MarkOf(E::INode* unit)
    {
        E::Node* node = unit ? unit->Get() : nullptr;
        E::NodeHUD* hud = node ? node->GetHud() : nullptr;
        return hud ? hud->GetHud<T>() : nullptr;
    }
    template <class T>
    static bool Shown(E::INode* unit)
    {
        T* mark = MarkOf<T>(unit);
        return mark && mark->GetGameObject()->ActiveInHierarchy();
    }
};

// What is tested: the shipped units' marks and the board's move marks in a real battle, reached
//   by the pointer alone.
// Actions: the warriors' first turn; at Aldren's control a click on a cell beyond his free move
//   (the pointer's click both previews and selects the cell); the frame photographed; a click on the Scorvane Blaster in his skill bar; a click on warrior A (the
//   aim takes it as its target and waits for the shot's confirmation); the frame photographed.
// Expected: Aldren carries his selection mark from his control on; both cursors show his
//   preview on the destination, both costs read "-1" on screen; the shot takes the move marks
//   away; the aimed-at warrior its hover mark, the other none; battle-marks-headless.png
//   (the move marks) and battle-marks-aim-headless.png (the aim) written.
TEST_F(BattleMarksRoadTest, AldrenSelectedAimsAtAHoveredWarrior)
{
    for (E::INode* unit : std::initializer_list<E::INode*>{aldren, drudge, warriorA, warriorB}) {
        ASSERT_NE(MarkOf<UI::HUDSelectable>(unit), nullptr) << unit->Get()->GetGameObject()->Name() << " has its marks";
        ASSERT_NE(MarkOf<UI::HUDHoverable>(unit), nullptr) << unit->Get()->GetGameObject()->Name() << " has its marks";
    }
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    EXPECT_TRUE(Shown<UI::HUDSelectable>(aldren)) << "Aldren is selected";
    const auto settle = [this] { return TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300); };

    // Six cells east, two beyond his free four: the destination costs a cognition point. The
    // click previews the cell (the hover cursor and cost) and takes it as the destination (the
    // selection's), so both stand on it.
    PointAt(ScreenOfCell({9, 6}), true);
    ASSERT_TRUE(settle());
    Tick(3);
    const glm::vec3 destination = At({9, 6})->Position();
    for (int index : {0, 1}) {
        SCOPED_TRACE(index == 0 ? "the hover" : "the selection");
        ASSERT_TRUE(PreviewShown(index)) << "the cursor shows Aldren's preview";
        const glm::vec3 at = UI::HUDCursor::OfWorld(index)->GetPreview()->GetTransform().Position();
        EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(destination.x, destination.z)), 1e-3f);
        const Brasswick::Engine::Label* cost = CostShown(index);
        ASSERT_NE(cost, nullptr) << "the cost stands on screen";
        EXPECT_EQ(cost->Text(), "-1");
    }
    Capture("battle-marks-headless.png");

    UI::IBtnEquipment* blaster = BarButton("Scorvane Blaster");
    ASSERT_NE(blaster, nullptr) << "the blaster is on Aldren's skill bar";
    ClickOn(*blaster->GetGameObject());
    ASSERT_TRUE(settle());
    PointAt(ScreenOf(*warriorA), true);
    Tick(5);
    for (int index : {0, 1}) {
        EXPECT_FALSE(PreviewShown(index)) << "the move's cursors are given up for the shot";
        EXPECT_EQ(CostShown(index), nullptr);
    }
    EXPECT_TRUE(Shown<UI::HUDSelectable>(aldren)) << "still Aldren's turn";
    EXPECT_TRUE(Shown<UI::HUDHoverable>(warriorA)) << "the aimed-at warrior is hovered";
    EXPECT_FALSE(Shown<UI::HUDHoverable>(warriorB));
    Capture("battle-marks-aim-headless.png");
}

} // namespace
} // namespace BattleMarksRoadTests
