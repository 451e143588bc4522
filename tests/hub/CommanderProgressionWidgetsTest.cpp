// A commander's progression outside the skill tree, on the shipped templates of the
// "TestHubWidgets" scene: the summary of its bought skills in its information panel (with the
// level-up hint while it has none) and the experience gauge that animates a gain and levels the
// commander up on the way.

#include "HubSmallWidgetsScene.h"

#include "data/Skill.h"
#include "hub/ForgewrightXP.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "hub/SkillTreeNodeSkill.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdForgewrightSkillTreeBranchResume.h"
#include "hub/UIStarholdForgewrightSkillTreeResume.h"
#include "hub/UIStarholdForgewrightXPGauge.h"
#include "hub/UISkillTree.h"
#include "hub/UISkillTreeNodeEquipment.h"
#include "hub/UISkillTreeNodeSkill.h"
#include "hub/SkillTree.h"
#include "localization/I2LocalizationManager.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/AppTicks.h"
#include "ui/battle/IBtnEquipment.h"
#include "data/ISkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CommanderProgressionWidgetTests {
namespace {

namespace Engine = Brasswick::Engine;
namespace H = Cindral::Hub;
using Engine::GameObject;

class SkillSummaryTest : public SaveTests::HubSmallWidgetsScene {
protected:
    H::UIStarholdEntityInfo* Info() const { return At<H::UIStarholdEntityInfo>("Info"); }
    H::UIStarholdForgewrightSkillTreeResume* Summary() const { return Info() ? Info()->SkillTreeResume() : nullptr; }
    // The discipline blocks shown, in list order.
    std::vector<H::UIStarholdForgewrightSkillTreeBranchResume*> Blocks() const
    {
        std::vector<H::UIStarholdForgewrightSkillTreeBranchResume*> found;
        GameObject* list = Summary() ? Summary()->GetGameObject() : nullptr;
        for (std::size_t i = 0; list && i < list->ChildCount(); ++i) {
            GameObject* child = list->GetChild(i);
            if (child->IsDestroyPending()) continue;
            if (auto* block = child->GetComponent<H::UIStarholdForgewrightSkillTreeBranchResume>()) found.push_back(block);
        }
        return found;
    }
    // The skills of a block's buttons, in order.
    static std::vector<std::shared_ptr<Cindral::Dungeon::Data::Skill>> Buttons(H::UIStarholdForgewrightSkillTreeBranchResume& block)
    {
        std::vector<std::shared_ptr<Cindral::Dungeon::Data::Skill>> skills;
        GameObject* container = block.SkillContainer()->GetGameObject();
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            auto* button = container->GetChild(i)->GetComponent<Cindral::Dungeon::UI::IBtnEquipment>();
            skills.push_back(button && button->GetSkill() ? button->GetSkill()->GetRefSkill() : nullptr);
        }
        return skills;
    }
    static void Buy(H::SkillTreeBranch& branch, std::size_t node)
    {
        auto* skill = dynamic_cast<H::SkillTreeNodeSkill*>(branch.nodes.at(node).get());
        ASSERT_NE(skill, nullptr);
        ASSERT_TRUE(skill->AddPoint());
    }
    GameObject* Hint() const { return Info() ? Info()->LabelLevelUpWarning()->GetGameObject() : nullptr; }
};

// What is tested: a commander that has bought nothing shows an empty summary and the level-up
// hint at half opacity; once it buys two skills in its third discipline and one in its first,
// the summary shows those two disciplines in tree order with one button per skill, each name
// translated and in its discipline's main colour, and the hint goes.
TEST_F(SkillSummaryTest, TheSummaryShowsTheDisciplinesWithBoughtSkillsAndTheHintUntilThen)
{
    auto commander = Commander();
    ASSERT_NE(commander, nullptr);
    H::SkillTree& tree = *commander->GetSkillTree();
    Info()->Populate(commander);
    Frames(1);
    EXPECT_TRUE(Blocks().empty());
    EXPECT_FALSE(H::UIStarholdForgewrightSkillTreeResume::HasUnlockedSkills(commander));
    ASSERT_NE(Hint(), nullptr);
    EXPECT_TRUE(Hint()->ActiveSelf());
    EXPECT_FLOAT_EQ(Info()->LabelLevelUpWarning()->Alpha(), 0.5f);

    Buy(tree[2], 0);
    Buy(tree[2], 1);
    Buy(tree[0], 0);
    Info()->Populate(commander);
    Frames(1);
    EXPECT_TRUE(H::UIStarholdForgewrightSkillTreeResume::HasUnlockedSkills(commander));
    EXPECT_FALSE(Hint()->ActiveSelf());
    const auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    const struct {
        std::size_t branch;
        std::vector<std::size_t> nodes;
    } expected[] = {{0, {0}}, {2, {0, 1}}};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        const H::SkillTreeBranch& branch = tree[expected[i].branch];
        EXPECT_EQ(blocks[i]->TxtNameDiscipline()->Text(),
                  Cindral::Boot::I2LocalizationManager::TranslateAndFormat(branch.branchName));
        const auto* pair = library->GetColorPair(branch.skillType);
        ASSERT_NE(pair, nullptr);
        EXPECT_EQ(blocks[i]->TxtNameDiscipline()->GetColor(), pair->mainColor);
        EXPECT_EQ(blocks[i]->ImgIconDiscipline()->SpriteName(), branch.branchCategoryImage);
        std::vector<std::shared_ptr<Cindral::Dungeon::Data::Skill>> skills;
        for (std::size_t node : expected[i].nodes) {
            skills.push_back(static_cast<const H::SkillTreeNodeSkill&>(*branch.nodes[node]).skill);
        }
        EXPECT_EQ(Buttons(*blocks[i]), skills);
    }

    // Filled again, the summary holds the same blocks, not twice as many.
    Info()->Populate(commander);
    Frames(1);
    EXPECT_EQ(Blocks().size(), 2u);
}

// What is tested: a discipline in which only armour nodes are bought gets no block, and the
// commander still counts as having bought no skill.
TEST_F(SkillSummaryTest, ADisciplineWithOnlyArmourBoughtGetsNoBlock)
{
    auto commander = Commander();
    ASSERT_NE(commander, nullptr);
    H::SkillTreeBranch& armour = (*commander->GetSkillTree())[3];
    bool bought = false;
    for (const auto& node : armour.nodes) {
        if (dynamic_cast<H::SkillTreeNodeEquipment*>(node.get())) {
            node->AddPointSpent();
            bought = true;
        }
    }
    ASSERT_TRUE(bought) << "the shipped tree's fourth discipline holds armour nodes";
    Info()->Populate(commander);
    Frames(1);
    EXPECT_TRUE(Blocks().empty());
    EXPECT_FALSE(H::UIStarholdForgewrightSkillTreeResume::HasUnlockedSkills(commander));
    EXPECT_TRUE(Hint()->ActiveSelf());
}

// What is tested: the deployment window's commander view, as shipped, holds the summary and
// the hint: a commander with nothing bought shows the hint, one with a bought skill its block.
TEST_F(SkillSummaryTest, TheDeploymentWindowsCommanderViewHoldsTheSummary)
{
    GameObject* window = app->Scenes().Instantiate("UI/Hub/DeploymentWindow", root);
    ASSERT_NE(window, nullptr);
    Frames(1);
    auto* view = window->GetComponentInChildren<H::UIStarholdEntityInfo>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->SkillTreeResume(), nullptr);
    ASSERT_NE(view->LabelLevelUpWarning(), nullptr);
    auto commander = Commander();
    ASSERT_NE(commander, nullptr);
    view->Populate(commander);
    EXPECT_TRUE(view->LabelLevelUpWarning()->GetGameObject()->ActiveSelf());
    Buy((*commander->GetSkillTree())[0], 0);
    view->Populate(commander);
    Frames(1);
    EXPECT_FALSE(view->LabelLevelUpWarning()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->SkillTreeResume()->GetGameObject()->ChildCount(), 1u);
}

// What is tested: the developers' tree view holds one node view per node of its copy's first
// branch, in order; a skill node with a point turns red once refreshed, and an armour node's
// view takes its colour from its points (none leaves it as it is).
TEST_F(SkillSummaryTest, TheTreeViewShowsTheFirstBranchColouredByPoints)
{
    auto* view = At<H::UISkillTree>("TreeView");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->tree, nullptr);
    ASSERT_NE(view->tree, view->skillTree) << "a copy of the asset";
    const auto& nodes = view->tree->branches.front()->nodes;
    auto views = view->GetGameObject()->GetComponentsInChildren<H::UISkillTreeNodeSkill>();
    ASSERT_EQ(views.size(), nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(views[i]->node, nodes[i]);

    nodes.front()->AddPointSpent();
    view->Refresh();
    Frames(1);
    views = view->GetGameObject()->GetComponentsInChildren<H::UISkillTreeNodeSkill>();
    ASSERT_EQ(views.size(), nodes.size()) << "the old views are gone";
    EXPECT_EQ(views.front()->GetGameObject()->GetComponent<Engine::Image>()->GetColor(), H::UISkillTreeNodeSkill::kBought);
    EXPECT_NE(views.back()->GetGameObject()->GetComponent<Engine::Image>()->GetColor(), H::UISkillTreeNodeSkill::kBought);

    auto commander = Commander();
    ASSERT_NE(commander, nullptr);
    std::shared_ptr<H::SkillTreeNode> armour;
    for (const auto& node : (*commander->GetSkillTree())[3].nodes) {
        if (dynamic_cast<H::SkillTreeNodeEquipment*>(node.get())) armour = node;
    }
    ASSERT_NE(armour, nullptr);
    // The template's own grey for a node without points.
    const Engine::Color none{0.6f, 0.6f, 0.6f, 1.0f};
    const struct {
        int points;
        Engine::Color color;
    } cases[] = {
        {0, none}, {1, {0.0f, 0.0f, 1.0f, 1.0f}}, {2, {1.0f, 0.0f, 1.0f, 1.0f}}, {3, {1.0f, 0.0f, 0.0f, 1.0f}},
        {4, {0.0f, 1.0f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        while (armour->GetSpentPoint() < c.points) armour->AddPointSpent();
        auto* node = Make<H::UISkillTreeNodeEquipment>("UI/Hub/SkillTreeNodeEquipment", root);
        ASSERT_NE(node, nullptr);
        node->Setup(armour);
        EXPECT_EQ(node->GetGameObject()->GetComponent<Engine::Image>()->GetColor(), c.color);
    }
}

class XPGaugeTest : public SaveTests::HubSmallWidgetsScene {
protected:
    XPGaugeTest()
    {
        prices = std::make_shared<H::ForgewrightXP>();
        prices->values = {50, 100, 150};
        cindral->forgewrightXpConfig = prices;
        gauge = At<H::UIStarholdForgewrightXPGauge>("Experience/ForgewrightXPGauge");
        commander = Commander();
        if (commander) {
            commander->level = 0;
            commander->xp = 40;
        }
    }
    std::string Text() const { return gauge->XpText()->Text(); }
    float Fill() const { return gauge->XpGauge()->FillAmount(); }

    std::shared_ptr<H::ForgewrightXP> prices;
    H::UIStarholdForgewrightXPGauge* gauge = nullptr;
    std::shared_ptr<H::ForgewrightData> commander;
};

// What is tested: a commander at level 0 with 40 experience against [50, 100, 150] shows 40/100
// and a 0.4 fill. A gain of 150 fills the bar over 0.6 s counting up, levels it up there
// (experience 0, level 1, one skill-tree point more, an empty bar), then animates the other 90
// against the next price of 150: 90/150 and a 0.6 fill, 90 experience in the record.
TEST_F(XPGaugeTest, AGainFillsTheBarLevelsUpAndCarriesTheRestToTheNextPrice)
{
    ASSERT_TRUE(gauge && commander);
    gauge->Populate(commander);
    EXPECT_EQ(Text(), "40/100");
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(gauge->LevelText()->Text(), "0");
    const int points = commander->skillTreePoints;

    gauge->AddXP(150);
    TickSeconds(*app, 0.3f);
    EXPECT_EQ(commander->level, 0) << "still filling";
    EXPECT_GT(Fill(), 0.5f);
    EXPECT_LT(Fill(), 0.9f);
    const int counted = std::stoi(Text());
    EXPECT_GT(counted, 40);
    EXPECT_LT(counted, 100);
    EXPECT_EQ(Text().substr(Text().find('/')), "/100");

    TickSeconds(*app, 0.35f);
    EXPECT_EQ(commander->level, 1);
    EXPECT_EQ(commander->skillTreePoints, points + 1);
    EXPECT_EQ(gauge->LevelText()->Text(), "1");
    EXPECT_LT(Fill(), 0.2f) << "the bar starts again from empty";

    TickSeconds(*app, 0.7f);
    EXPECT_EQ(commander->level, 1);
    EXPECT_EQ(commander->xp, 90);
    EXPECT_EQ(Text(), "90/150");
    EXPECT_FLOAT_EQ(Fill(), 0.6f);
}

// What is tested: a gain of 0 changes nothing and runs no tween, unless the bar is already full,
// which levels up; a price of 0 or less takes no gain at all; without a commander the gauge
// hides and a gain does nothing.
TEST_F(XPGaugeTest, NoGainNoPriceOrNoCommanderChangesNothing)
{
    ASSERT_TRUE(gauge && commander);
    gauge->Populate(commander);
    gauge->AddXP(0);
    EXPECT_EQ(gauge->FillTween(), nullptr);
    TickSeconds(*app, 0.5f);
    EXPECT_EQ(commander->xp, 40);
    EXPECT_EQ(commander->level, 0);

    commander->xp = 100;
    gauge->AddXP(0);
    EXPECT_EQ(commander->level, 1) << "a full bar levels up";
    EXPECT_EQ(commander->xp, 0);

    for (int price : {0, -5}) {
        SCOPED_TRACE(price);
        prices->values = {50, 100, price};
        commander->xp = 10;
        gauge->Populate(commander);
        EXPECT_EQ(Fill(), 0.0f);
        gauge->AddXP(30);
        TickSeconds(*app, 0.5f);
        EXPECT_EQ(commander->xp, 10);
        EXPECT_EQ(commander->level, 1);
        EXPECT_EQ(gauge->FillTween(), nullptr);
    }

    gauge->Populate(nullptr);
    EXPECT_FALSE(gauge->GetGameObject()->ActiveSelf());
    gauge->AddXP(30);
    EXPECT_EQ(commander->xp, 10);
}

// What is tested: a gauge destroyed while it animates a gain still hands the whole gain to the
// record, levels included.
TEST_F(XPGaugeTest, AGaugeGoneMidwayStillLandsTheWholeGain)
{
    ASSERT_TRUE(gauge && commander);
    gauge->Populate(commander);
    gauge->AddXP(150);
    TickSeconds(*app, 0.2f);
    GameObject::Destroy(gauge->GetGameObject());
    Frames(2);
    EXPECT_EQ(commander->level, 1);
    EXPECT_EQ(commander->xp, 90);
}

} // namespace
} // namespace CommanderProgressionWidgetTests
