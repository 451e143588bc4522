#include "BattleRoadFixture.h"

#include "data/BuffBurn.h"
#include "data/BuffContainer.h"
#include "entities/ColorConstant.h"
#include "entities/EntityLife.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
using TYPE = E::EntityLife::TYPE;

// Aldren in the middle of the room, the warriors close enough to reach him in their turn.
class SelectionAndBurnRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{5, 9}, {12, 7}, {9, 12}, {10, 7}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        GiveInterfaceHud({aldren, warriorA, warriorB});
    }

    // The texts shown so far over the unit, in order.
    std::vector<const Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow*> TextsOver(const std::string& unit) const
    {
        std::vector<const Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow*> over;
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
            const auto* text = entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>();
            if (text->GetNodeName() == unit) over.push_back(text);
        }
        return over;
    }
};

// What is tested: the player's selection of Aldren as the loop gives him control, right after
// the burning warriors have taken their end-of-turn damage.
// Actions: both warriors hold the shipped ember burn; start the loop and photograph once
//   Aldren's control waits for the player.
// Expected: each warrior loses the burn's damage per turn whatever its armour, with the burn's
//   text over it, before Aldren's control; then his name in grey until hidden, his life bar,
//   marker, buff panel and skill bar queued and his cells open; selection-and-burn.png written
//   (his life bar, the skill bar with his name and the melee mark in view).
TEST_F(SelectionAndBurnRoadTest, AldrenIsSelectedAsTheBurningWarriorsTakeTheirTurnEndDamage)
{
    const auto embers = content.Named<Cindral::Dungeon::Data::BuffBurn>("BuffBurn_Embers");
    ASSERT_NE(embers, nullptr);
    struct Burning {
        E::NodeVexilWarrior* warrior;
        int health;
        int armour;
    };
    std::vector<Burning> burning;
    for (E::NodeVexilWarrior* warrior : {warriorA, warriorB}) {
        ASSERT_NE(warrior->GetBuffs().Add(embers), nullptr);
        burning.push_back({warrior, warrior->GetLife()->Get(TYPE::HEALTH), warrior->GetLife()->Get(TYPE::ARMOR_PHYSICAL)});
    }
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    Capture("selection-and-burn.png");

    for (const Burning& held : burning) {
        const std::string unit = held.warrior->GetGameObject()->Name();
        SCOPED_TRACE(unit);
        EXPECT_EQ(held.warrior->GetLife()->Get(TYPE::HEALTH), std::max(0, held.health - embers->damagePerTurn));
        EXPECT_EQ(held.warrior->GetLife()->Get(TYPE::ARMOR_PHYSICAL), held.armour) << "the burn goes past the armour";
        const auto over = TextsOver(unit);
        EXPECT_TRUE(std::any_of(over.begin(), over.end(), [](const auto* text) { return !text->GetLine2().empty(); }))
            << "the burn's text";
    }
    const auto over = TextsOver("Aldren");
    const auto name = std::find_if(over.begin(), over.end(), [&](const auto* text) { return text->GetLine1() == aldren->GetName(); });
    ASSERT_NE(name, over.end());
    EXPECT_EQ((*name)->GetColor1(), E::ColorConstant::msgActionStandard);
    EXPECT_EQ((*name)->GetDuration(), -1.0f) << "until the unselection hides it";
    for (const char* kind : {"StepHUDINodeSelect", "StepHUDINodeDestroyableHealthShow", "StepUISkillsBuffRefresh",
                             "StepUISkillsRefresh"}) {
        EXPECT_FALSE(lanes.TextsOf({kind}).empty()) << kind;
    }
    for (const auto* cell : aldren->GetGridNodes()) EXPECT_TRUE(cell->Walkable()) << "Aldren's cells open while selected";
}

} // namespace
