// The equipment tooltip: its blocks for the description lines and the extra skills, its energy
// cells, where it hangs beside the pointer, and how it goes away.

#include "EquipmentWidgetsFixture.h"

#include "data/Equipment.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UIEquipmentInfosSkill.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <vector>

namespace HubTests {
namespace {

using Cindral::Boot::I2LocalizationManager;
using Cindral::Dungeon::Data::Equipment;

// Drives one tooltip, made from its prefab under the storage object of the customisation scene,
// through Show and reads back what the player would see. The constructor makes the tooltip once
// the base fixture has loaded the scene; the tests then fill it from named content, usually run a
// frame, and check its blocks, energy gauge, placement or active state. Several tests call Show
// repeatedly on the same instance, so they also cover refilling a tooltip that already holds
// something.
class EquipmentTooltipTest : public EquipmentWidgetsTest {
protected:
    EquipmentTooltipTest()
    {
        // The parent is looked up in the scene that the base constructor loaded, so this has to
        // come after it. If the prefab cannot be made, the tooltip stays null. The expectation
        // below records that without ending the test, which is why each test asserts the pointer
        // again before using it.
        Engine::GameObject* made = app->Scenes().Instantiate("UI/Hub/EquipmentInfos", Object("Customization/Storage"));
        tooltip = made ? made->GetComponent<H::UIEquipmentInfos>() : nullptr;
        EXPECT_NE(tooltip, nullptr);
        Frames(1);
    }

    std::vector<H::UIEquipmentInfosSkill*> Blocks() const
    {
        std::vector<H::UIEquipmentInfosSkill*> found;
        for (auto* block : tooltip->Content()->GetComponentsInChildren<H::UIEquipmentInfosSkill>(true)) {
            // Blocks already marked for destruction can still hang in the hierarchy; counting them
            // would mix the blocks of an earlier fill with the current ones.
            if (!block->GetGameObject()->IsDestroyPending()) found.push_back(block);
        }
        return found;
    }
    // A null part counts as hidden, so a true result needs the part both to exist and to have its
    // own active flag set.
    static bool Shown(const Engine::GameObject* part) { return part && part->ActiveSelf(); }
    // Expected texts go through the same localization as the game's terms, so the comparisons do
    // not depend on the wording of a translation.
    static std::string T(const char* term) { return I2LocalizationManager::TranslateAndFormat(term); }

    H::UIEquipmentInfos* tooltip = nullptr;
};

TEST_F(EquipmentTooltipTest, BlocksShowTheLinesCostsAndCooldownsOfTheEquipmentAndItsSkills)
{
    // An equipment with two description lines, a skill of two lines costing 2 with a 3-turn
    // cooldown and a free skill without cooldown: one block each, filled from content.
    ASSERT_NE(tooltip, nullptr);
    const auto equipment = content.Named<Equipment>("Test Tooltip Lines");
    ASSERT_NE(equipment, nullptr);
    tooltip->Show(equipment, false);
    tooltip->Show(equipment, false);  // a second fill leaves one set of blocks
    Frames(1);

    EXPECT_EQ(tooltip->TxtEquipmentName()->Text(), T("Equipment/ArcRifle/Name"));
    EXPECT_EQ(tooltip->TxtItemDescription()->Text(), T("Equipment/ArcRifle/Description"));
    const auto blocks = Blocks();
    // Fatal on a wrong count, because the checks below index the blocks directly.
    ASSERT_EQ(blocks.size(), 3u);

    // The two description lines share the first block, joined by a newline with none at the end,
    // whereas the skill blocks below end every line with one.
    EXPECT_EQ(blocks[0]->Description()->Text(), T("Equipment/ShardMortar/Name") + "\n" + T("Equipment/ShardMortar/Description"));
    EXPECT_FALSE(Shown(blocks[0]->Part(blocks[0]->cognitionCostContainer)));
    EXPECT_FALSE(Shown(blocks[0]->Part(blocks[0]->cooldownContainer)));

    EXPECT_EQ(blocks[1]->Description()->Text(), T("Skill/WarriorSweepDescription") + "\n" + T("Skill/PatchUpDescription") + "\n");
    EXPECT_TRUE(Shown(blocks[1]->Part(blocks[1]->cognitionCostContainer)));
    EXPECT_EQ(blocks[1]->PointCount(), 2);
    EXPECT_TRUE(Shown(blocks[1]->Part(blocks[1]->cooldownContainer)));
    EXPECT_EQ(blocks[1]->Cooldown()->Text(), "3");

    EXPECT_EQ(blocks[2]->Description()->Text(), T("Skill/PatchUpDescription") + "\n");
    EXPECT_FALSE(Shown(blocks[2]->Part(blocks[2]->cognitionCostContainer)));
    EXPECT_EQ(blocks[2]->PointCount(), 0);
    EXPECT_FALSE(Shown(blocks[2]->Part(blocks[2]->cooldownContainer)));
    for (auto* block : blocks) EXPECT_FALSE(Shown(block->Part(block->vessantContainer)));

    EXPECT_FALSE(Shown(tooltip->CustomizationGauge()->GetGameObject())) << "no commander part: no cells";
}

TEST_F(EquipmentTooltipTest, ACommanderPartShowsItsPlugCostInCells)
{
    // The axe of the surge blueprint is a level-3 hands part: three cells; the helm one.
    ASSERT_NE(tooltip, nullptr);
    const struct {
        const char* blueprint;
        int cells;
    } cases[] = {{"Blueprint_SurgeAxe", 3}, {"Blueprint_PlateHelm", 2}, {"Blueprint_ArcRifle", 2}};
    // One tooltip serves all the rows, so the count must follow the new part: after the axe's
    // three cells, the next row fails if old ones are still counted.
    for (const auto& c : cases) {
        const auto blueprint = content.Named<H::Blueprint>(c.blueprint);
        ASSERT_NE(blueprint, nullptr) << c.blueprint;
        tooltip->Show(blueprint->GetEquipment(), false);
        Frames(1);
        EXPECT_TRUE(Shown(tooltip->CustomizationGauge()->GetGameObject())) << c.blueprint;
        EXPECT_EQ(tooltip->CustomizationGauge()->CellCount(), c.cells) << c.blueprint;
    }
}

TEST_F(EquipmentTooltipTest, TheGlaivesBlocksShowItsOwnSkillsByTheirIcons)
{
    // The surge blueprint's glaive: a block for its reap (free, no cooldown) and one for its
    // thrust (two points, two turns), each under its own icon and with its own text.
    ASSERT_NE(tooltip, nullptr);
    tooltip->Show(content.Named<H::Blueprint>("Blueprint_SurgeAxe")->GetEquipment(), false);
    Frames(1);
    EXPECT_EQ(tooltip->TxtEquipmentName()->Text(), T("Equipment/EmberGlaive/Name"));
    const auto blocks = Blocks();
    // The loop below runs over the blocks but indexes the two-row table, so a third block would
    // read past its end.
    ASSERT_EQ(blocks.size(), 2u);
    const struct {
        const char* icon;
        const char* line;  // the start of its own description, not the warrior's
        int points;
        const char* cooldown;
    } cases[] = {
        {"sprites/skills/ember-reap.png", "Reaps an adjacent enemy with the glowing blade", 0, nullptr},
        {"sprites/skills/ember-thrust.png", "Drives the glaive into an enemy up to two cells away", 2, "2"},
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.icon);
        ASSERT_NE(blocks[i]->Icon(), nullptr);
        EXPECT_TRUE(Shown(blocks[i]->Icon()->GetGameObject()));
        EXPECT_EQ(blocks[i]->Icon()->SpriteName(), c.icon);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test: 0 on a match, npos otherwise.
        EXPECT_EQ(blocks[i]->Description()->Text().rfind(c.line, 0), 0u) << blocks[i]->Description()->Text();
        EXPECT_EQ(blocks[i]->PointCount(), c.points);
        // A null cooldown in the table means that the container must be hidden, and its text is
        // then not compared.
        EXPECT_EQ(Shown(blocks[i]->Part(blocks[i]->cooldownContainer)), c.cooldown != nullptr);
        if (c.cooldown) {
            EXPECT_EQ(blocks[i]->Cooldown()->Text(), c.cooldown);
        }
    }
}

TEST_F(EquipmentTooltipTest, ItHangsAwayFromTheScreenQuarterOfThePointer)
{
    ASSERT_NE(tooltip, nullptr);
    const auto equipment = content.Named<H::Blueprint>("Blueprint_SurgeAxe")->GetEquipment();
    const struct {
        const char* quarter;
        glm::vec2 pointer;
        // Anchor and pivot are fractions, of the parent and of the tooltip itself. The pivot is
        // the corner on the pointer's side and the anchor mirrors it in x. For the upper right,
        // the tooltip's top right corner (1, 1) sits on the parent's top left (0, 1), so it
        // extends left and down.
        glm::vec2 anchor;
        glm::vec2 pivot;
    } cases[] = {
        {"upper right", {1100, 600}, {0, 1}, {1, 1}},
        {"upper left", {100, 600}, {1, 1}, {0, 1}},
        {"lower right", {1100, 100}, {0, 0}, {1, 0}},
        {"lower left", {100, 100}, {1, 0}, {0, 0}},
    };
    auto* rect = tooltip->GetGameObject()->GetComponent<Engine::RectTransform>();
    for (const auto& c : cases) {
        // The pointer has to be in place before Show. No frame runs between Show and the checks,
        // so the placement must be complete when Show returns.
        MoveTo(c.pointer);
        tooltip->Show(equipment, true);
        EXPECT_EQ(rect->AnchorMin(), c.anchor) << c.quarter;
        EXPECT_EQ(rect->AnchorMax(), c.anchor) << c.quarter;
        EXPECT_EQ(rect->Pivot(), c.pivot) << c.quarter;
        EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f)) << c.quarter;
    }
}

TEST_F(EquipmentTooltipTest, EscapeOrDisablingHidesIt)
{
    ASSERT_NE(tooltip, nullptr);
    const auto equipment = content.Named<H::Blueprint>("Blueprint_SurgeAxe")->GetEquipment();
    tooltip->Show(equipment, false);
    Frames(1);
    ASSERT_TRUE(tooltip->GetGameObject()->ActiveSelf());
    // The key press is scripted for the next frame, and the two frames that follow give the
    // tooltip time to react to it.
    app->Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::Key(Engine::KeyCode::Escape, true));
    Frames(2);
    EXPECT_FALSE(tooltip->GetGameObject()->ActiveSelf()) << "escape";
    // Lets the key go again before the second half, so that a held escape plays no part in what
    // follows.
    app->Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::Key(Engine::KeyCode::Escape, false));
    Frames(1);

    tooltip->Show(equipment, false);
    Engine::GameObject* parent = tooltip->GetGameObject()->Parent();
    // Switching the parent off and on leaves a child's own active flag alone. A tooltip hidden
    // merely through its parent would reappear here, so the last check passes only if being
    // disabled cleared the tooltip's own flag.
    parent->SetActive(false);
    parent->SetActive(true);
    Frames(1);
    EXPECT_FALSE(tooltip->GetGameObject()->ActiveSelf()) << "disabled with its parent, it stays hidden";
}

} // namespace
} // namespace HubTests
