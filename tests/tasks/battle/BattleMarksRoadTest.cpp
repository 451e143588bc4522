#include "BattleRoadFixture.h"

#include "entities/Forgewright.h"
#include "entities/NodeHUD.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/hud/HUDHoverable.h"
#include "ui/hud/HUDSelectable.h"

#include <gtest/gtest.h>

namespace BattleMarksRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace UI = Cindral::Dungeon::UI;

// The laser stage: Aldren beside the west pylon, the drudge behind him, the two warriors six
// cells east. The units keep the world HUD their shipped templates give them.
class BattleMarksRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{4, 5}, {2, 6}, {10, 5}, {10, 7}}; }
    bool FillsThePylons() const override { return true; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* commander = dynamic_cast<E::Forgewright*>(aldren->GetEntity());
        ASSERT_NE(commander, nullptr);
        ASSERT_NE(commander->SpawnModel(), nullptr);
        ListenToThePointer();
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

// What is tested: the shipped units' marks in a real battle, reached by the pointer alone.
// Actions: the warriors' first turn; at Aldren's control the pointer rests on warrior A (the
//   move preview); a click on the Scorvane Blaster in his skill bar; a click on warrior A (the
//   aim takes it as its target and waits for the shot's confirmation); the frame photographed.
// Expected: Aldren carries his selection mark from his control on; the aimed-at warrior its
//   hover mark, the other none; battle-marks-headless.png written.
TEST_F(BattleMarksRoadTest, AldrenSelectedAimsAtAHoveredWarrior)
{
    for (E::INode* unit : std::initializer_list<E::INode*>{aldren, drudge, warriorA, warriorB}) {
        ASSERT_NE(MarkOf<UI::HUDSelectable>(unit), nullptr) << unit->Get()->GetGameObject()->Name() << " has its marks";
        ASSERT_NE(MarkOf<UI::HUDHoverable>(unit), nullptr) << unit->Get()->GetGameObject()->Name() << " has its marks";
    }
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    EXPECT_TRUE(Shown<UI::HUDSelectable>(aldren)) << "Aldren is selected";

    PointAt(ScreenOf(*warriorA), false);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));

    UI::IBtnEquipment* blaster = BarButton("Scorvane Blaster");
    ASSERT_NE(blaster, nullptr) << "the blaster is on Aldren's skill bar";
    ClickOn(*blaster->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    PointAt(ScreenOf(*warriorA), true);
    Tick(5);
    EXPECT_TRUE(Shown<UI::HUDSelectable>(aldren)) << "still Aldren's turn";
    EXPECT_TRUE(Shown<UI::HUDHoverable>(warriorA)) << "the aimed-at warrior is hovered";
    EXPECT_FALSE(Shown<UI::HUDHoverable>(warriorB));
    Capture("battle-marks-headless.png");
}

} // namespace
} // namespace BattleMarksRoadTests
