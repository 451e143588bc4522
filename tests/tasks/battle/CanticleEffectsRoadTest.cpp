#include "BattleRoadFixture.h"

#include "data/BuffContainer.h"
#include "data/BuffPlayer.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "entities/EntityLife.h"
#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "hub/Canticle.h"
#include "tasks/battle/TaskCanticleActivate.h"
#include "tasks/buffs/TaskCanticleExecuteHeal.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

namespace E = Cindral::Dungeon::Entities;
using TYPE = E::EntityLife::TYPE;
using Cindral::Dungeon::Battle::Tasks::TaskCanticleActivate;

// The player's pair apart in the middle of the room, in the camera's view.
class CanticleEffectsRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{5, 9}, {12, 7}, {12, 15}, {14, 15}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        GiveInterfaceHud({aldren, drudge});
    }

    std::shared_ptr<Cindral::Hub::Canticle> Canticle(const char* name)
    {
        auto canticle = content.Named<Cindral::Hub::Canticle>(name);
        EXPECT_NE(canticle, nullptr) << name;
        return canticle;
    }
    static int Life(E::INodeDestroyable* unit, TYPE type) { return unit->GetLife()->Get(type); }
    static int Max(E::INodeDestroyable* unit, TYPE type) { return unit->GetLife()->GetMax(type); }
    // The gain texts shown so far over the unit.
    std::size_t TextsOver(const std::string& unit) const
    {
        const auto shown = lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>();
        return static_cast<std::size_t>(std::count_if(shown.begin(), shown.end(), [&](const LaneReader::Entry& entry) {
            return entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()->GetNodeName() == unit;
        }));
    }
    static bool Holds(E::INodeBuffable* holder, const std::shared_ptr<Cindral::Dungeon::Data::BuffPlayer>& buff)
    {
        return holder->GetBuffs().Has(buff);
    }
};

// What is tested: two shipped canticles played as the battle plays them, on wounded units.
// Actions: wound Aldren and the drudge; at Aldren's control play the Prayer of Titanium, then the Overwhelming
//   Haloveths, photographing the gains while they show.
// Expected: each unit repaired by the prayer's points (no further than its maximum); the armour
//   canticle's buffs on the player's side and on both units, whose armour maxima rose by them,
//   its enemy buff on the enemy's side; a gain text over each unit; canticle-effects.png written.
TEST_F(CanticleEffectsRoadTest, ThePrayerRepairsAndTheArmourCanticleShowsItsGainOverEachUnit)
{
    const auto prayer = Canticle("Canticle_PrayerOfTitanium");
    const auto armour = Canticle("Canticle_OverwhelmingHaloveths");
    ASSERT_TRUE(prayer && armour && prayer->OnExecute && armour->OnExecute);
    E::INodeDestroyable* wounded[] = {aldren, drudge};
    for (E::INodeDestroyable* unit : wounded) unit->GetLife()->Set(TYPE::HEALTH, 1);
    const int aldrenHealth = Life(aldren, TYPE::HEALTH);
    const int drudgeHealth = Life(drudge, TYPE::HEALTH);
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));

    ASSERT_TRUE(lanes.Run(*app, std::make_shared<TaskCanticleActivate>(prayer), 600));
    const auto* repair = dynamic_cast<const Cindral::Dungeon::Buffs::Tasks::TaskCanticleExecuteHeal*>(prayer->OnExecute.get());
    ASSERT_NE(repair, nullptr);
    const int heal = repair->healPoints;
    ASSERT_GT(heal, 0);
    EXPECT_EQ(Life(aldren, TYPE::HEALTH), std::min(Max(aldren, TYPE::HEALTH), aldrenHealth + heal));
    EXPECT_EQ(Life(drudge, TYPE::HEALTH), std::min(Max(drudge, TYPE::HEALTH), drudgeHealth + heal))
        << "the drudge by the same points, up to its maximum";

    const int energetic = Max(aldren, TYPE::ARMOR_ENERGETIC);
    const int physical = Max(aldren, TYPE::ARMOR_PHYSICAL);
    lanes.Clear();
    auto done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::make_shared<TaskCanticleActivate>(armour), done));
    ASSERT_TRUE(TickUntil([&] { return TextsOver("Aldren") > 0 && TextsOver("Drudge") > 0; }, 300));
    Capture("canticle-effects.png");
    ASSERT_TRUE(TickUntil([&] { return *done; }, 300));

    E::NodePlayer* side = DungeonManager::GetCindral();
    E::NodePlayer* enemy = DungeonManager::GetVexil();
    ASSERT_TRUE(side && enemy);
    for (const auto& buff : armour->GetBuffs(E::Faction::TYPE::CINDRAL)) {
        SCOPED_TRACE(buff->name);
        EXPECT_TRUE(Holds(side, buff));
        EXPECT_TRUE(Holds(aldren, buff));
        EXPECT_TRUE(Holds(drudge, buff));
    }
    for (const auto& buff : armour->GetBuffs(E::Faction::TYPE::VEXIL)) EXPECT_TRUE(Holds(enemy, buff)) << buff->name;
    int energeticGain = 0;
    int physicalGain = 0;
    for (const auto& buff : armour->GetBuffs(E::Faction::TYPE::CINDRAL)) {
        if (const auto* typed = dynamic_cast<const Cindral::Dungeon::Data::BuffPlayerUpdateArmorEnergeticMax*>(buff.get())) {
            energeticGain += typed->armorEnergical;
        }
        if (const auto* typed = dynamic_cast<const Cindral::Dungeon::Data::BuffPlayerUpdateArmorPhysicalMax*>(buff.get())) {
            physicalGain += typed->armorPhysical;
        }
    }
    ASSERT_GT(energeticGain + physicalGain, 0) << "an armour canticle";
    EXPECT_EQ(Max(aldren, TYPE::ARMOR_ENERGETIC), energetic + energeticGain);
    EXPECT_EQ(Max(aldren, TYPE::ARMOR_PHYSICAL), physical + physicalGain);
    EXPECT_EQ(TextsOver("Aldren"), 1u);
    EXPECT_EQ(TextsOver("Drudge"), 1u);
}

} // namespace
