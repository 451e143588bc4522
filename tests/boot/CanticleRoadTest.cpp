// What is tested: a canticle played in the shipped fight room by clicks, as a player plays it.
// Actions: deploy and start the battle; at the commander's turn click the canticle button, then
//   the card of one of the two canticles the room's test squad brings.
// Expected: the window opens on both cards; the chosen canticle's buffs go on both sides, the
//   squad prays, the button counts one left and the commander has the control back.

#include "BattlePlayFixture.h"

#include "data/BuffContainer.h"
#include "data/BuffPlayer.h"
#include "entities/Faction.h"
#include "entities/NodePlayer.h"
#include "hub/Canticle.h"
#include "platform/ui/Label.h"
#include "tasks/battle/TaskCanticleActivate.h"
#include "tasks/battle/TaskCanticleChoose.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/battle/UICanticles.h"
#include "ui/battle/UICanticlesBtnChoose.h"
#include "ui/mission/UICanticleOpen.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Battle::BattleManager;
using Dungeon::Blackbox::BlackboxManager;
using Dungeon::Exploration::DungeonManager;

class CanticleRoadTest : public BattlePlayFixture {
protected:
    CanticleRoadTest() { UseShippedScene("Sethnar_Fight_01"); }

    static Dungeon::UI::UICanticleOpen* Button() { return Dungeon::UI::UIManager::GetUI<Dungeon::UI::UICanticleOpen>(); }
    static Dungeon::UI::UICanticles* Window() { return Dungeon::UI::UIManager::GetUI<Dungeon::UI::UICanticles>(); }
    static std::string Count()
    {
        const auto* button = Button();
        const auto* label = button ? button->Label() : nullptr;
        return label ? label->Text() : std::string("(no label)");
    }
    // Whether a prayer effect plays in the room.
    static bool PrayerShown()
    {
        for (const auto* effect : Brasswick::Engine::GameObject::FindObjectsOfType<Dungeon::Effects::VFX>()) {
            const auto* object = effect->GetGameObject();
            if (object->ActiveInHierarchy() && object->Name().find("prayerUsed") != std::string::npos) return true;
        }
        return false;
    }
    // Whether every buff of the side's list is on the side.
    static bool SideHolds(Dungeon::Entities::NodePlayer* side, const Hub::Canticle& canticle, Dungeon::Entities::Faction::TYPE faction)
    {
        const auto& buffs = canticle.GetBuffs(faction);
        return side && !buffs.empty() && std::all_of(buffs.begin(), buffs.end(), [&](const auto& buff) { return side->GetBuffs().Has(buff); });
    }
};

// The canticle button of the commander's turn opens the window on the squad's two canticles
// with the opening sound; a click on the Hushmere card plays it: the buffs of both sides are on
// them, the squad prays (photographed, as is the open window) and the button shows one left.
TEST_F(CanticleRoadTest, TheCanticleButtonOpensTheWindowAndAClickedCardIsPrayed)
{
    Dungeon::Entities::INodePlayable* commander = PlayToTheCommandersTurn();
    ASSERT_NE(commander, nullptr);
    ASSERT_EQ(DungeonManager::canticles.size(), 2u) << "the room's test squad brings two canticles";
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Count(), "2");
    ASSERT_NE(Window(), nullptr);

    // From the click's frame on: the recorder keeps only its last calls, so a position in its
    // list does not mark a moment once it is full.
    const std::int64_t clicked = Time::FrameCount();
    ClickOn(Button()->GetGameObject());
    ASSERT_GE(TickUntil([&] { return Window()->IsShown() && Window()->Buttons().size() == 2u && Dungeon::UI::UICanticlesBtnChoose::CanClick; }, 300), 0)
        << "the window with its two cards";
    EXPECT_NE(std::dynamic_pointer_cast<Dungeon::Battle::Tasks::TaskCanticleChoose>(BlackboxManager::GetCurrentTask()), nullptr);
    bool opened = false;
    for (const auto& call : Recorder().PlayedSince(clicked)) opened = opened || call.path == "event:/UI/M_UI_apparition_Menu_Cantiques";
    EXPECT_TRUE(opened) << "the window's opening sound";
    Tick(15);
    Photograph("battle-canticle-headless.png");

    Dungeon::UI::UICanticlesBtnChoose* card = nullptr;
    for (auto* button : Window()->Buttons()) {
        if (button->GetCanticle() && button->GetCanticle()->name == "Canticle_Hushmere") card = button;
    }
    ASSERT_NE(card, nullptr);
    const auto hushmere = card->GetCanticle();
    ClickOn(card->GetGameObject());

    // The prayer comes after the card's flight, once the buffs are on.
    Dungeon::Entities::NodePlayer* side = DungeonManager::GetCindral();
    Dungeon::Entities::NodePlayer* enemy = DungeonManager::GetVexil();
    ASSERT_GE(TickUntil([&] { return SideHolds(side, *hushmere, Dungeon::Entities::Faction::TYPE::CINDRAL); }, 300), 0) << "the squad's buffs";
    EXPECT_TRUE(SideHolds(enemy, *hushmere, Dungeon::Entities::Faction::TYPE::VEXIL)) << "the enemy's buffs";
    ASSERT_NE(BattleManager::battleData, nullptr);
    EXPECT_THAT(BattleManager::battleData->canticles, ::testing::Contains(hushmere));
    // The squad kneels and the prayer's motes rise over each unit after 1.1 s.
    ASSERT_GE(TickUntil([&] { return PrayerShown(); }, 300), 0) << "the prayer's effect";
    Tick(8);
    Photograph("battle-canticle-prayer-headless.png");

    ASSERT_GE(TickUntil([&] { return PlayerControl() != nullptr && BlackboxManager::GetTimeline()->IsEmpty(); }, 900), 0)
        << "the commander's turn goes on";
    ASSERT_TRUE(DungeonManager::canticlesUsed.has_value());
    EXPECT_THAT(*DungeonManager::canticlesUsed, ::testing::ElementsAre(hushmere));
    EXPECT_EQ(Count(), "1");
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(TurnUnit(), dynamic_cast<Dungeon::Entities::INodeControllable*>(commander));
}

} // namespace
} // namespace Cindral::Boot::MenuTests
