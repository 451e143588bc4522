#include "saves/CampaignFixture.h"
#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/LoadErrors.h"
#include "support/LogCapture.h"

#include "data/Skill.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillInstance.h"
#include "entities/CindralLibrary.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/LiveSequence.h"
#include "hub/Blueprint.h"
#include "hub/EntityData.h"
#include "hub/EntityEmpty.h"
#include "hub/ForgewrightData.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeBranchData.h"
#include "hub/SkillTreeData.h"
#include "hub/SkillTreeNode.h"
#include "hub/SkillTreeNodeData.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "hub/SkillTreeNodeSkill.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Random.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarholdSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {
namespace {

using DISCIPLINE = SkillTree::TYPE;

// The shipped tree, as the tests below lean on it: seven branches in discipline order; the
// QUILLMOND branch (index 3) is a skill node then two equipment nodes over HEAD (two
// blueprints) and TORSO (one); every other branch is two or three skill nodes.
constexpr std::size_t kArmourBranch = 3;
constexpr std::size_t kKyrathi = 6;

class SkillTreeTest : public SaveTests::CampaignTest {
protected:
    ~SkillTreeTest() override { Brasswick::Engine::Random::ResetSource(); }

    std::shared_ptr<ForgewrightData> Commander(std::string_view name = "Forgewright_Aldren")
    {
        return std::dynamic_pointer_cast<ForgewrightData>(
            EntityData::Create(content.Named<Dungeon::Entities::ForgewrightDataBase>(name)));
    }

    Saves::SaveDataStarholdSettings& Settings() { return Hub().Settings(); }

    // Buys every node of a branch in order (an equipment node takes the first slot it offers).
    static void Fill(SkillTreeBranch& branch)
    {
        for (const auto& node : branch.nodes) {
            if (auto* equipment = dynamic_cast<SkillTreeNodeEquipment*>(node.get())) {
                ASSERT_FALSE(equipment->GetAvailableSlots().empty());
                equipment->SelectSlot(equipment->GetAvailableSlots().front());
            } else {
                static_cast<SkillTreeNodeSkill&>(*node).AddPoint();
            }
        }
    }

    // Which nodes are reachable, branch by branch.
    static std::vector<std::vector<bool>> Reachable(const SkillTree& tree)
    {
        std::vector<std::vector<bool>> reachable;
        for (const auto& branch : tree.branches) {
            reachable.emplace_back();
            for (const auto& node : branch->nodes) reachable.back().push_back(node->unlocked);
        }
        return reachable;
    }

    // Set before the first commander is made, which copies it.
    std::shared_ptr<SkillTree> library = cindral->skillTreeConfig = content.Named<SkillTree>("SkillTree_Default");
    std::shared_ptr<ForgewrightData> commander = Commander();
    SkillTree& tree = *commander->GetSkillTree();
    SkillTreeBranch& armour = tree[kArmourBranch];
    SkillTreeNodeEquipment& firstArmour = dynamic_cast<SkillTreeNodeEquipment&>(*armour.nodes[1]);
    SkillTreeNodeEquipment& secondArmour = dynamic_cast<SkillTreeNodeEquipment&>(*armour.nodes[2]);
    LogCapture log;
};

TEST_F(SkillTreeTest, TheShippedTreeHasSevenDisciplinesInOrderWithTranslatedNamesAndOneArmourBranch)
{
    const auto asset = cindral->skillTreeConfig;
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->branches.size(), 7u);
    int equipmentBranches = 0;
    for (std::size_t i = 0; i < asset->branches.size(); ++i) {
        const SkillTreeBranch& branch = *asset->branches[i];
        SCOPED_TRACE(branch.branchName);
        EXPECT_EQ(branch.skillType, static_cast<DISCIPLINE>(i));
        EXPECT_GE(branch.nodes.size(), 2u);
        for (const std::string* term : {&branch.branchName, &branch.branchDescription}) {
            const std::string text = Boot::I2LocalizationManager::TranslateAndFormat(*term);
            EXPECT_FALSE(text.empty() || text == *term) << *term << " has an English text";
        }
        int equipmentNodes = 0;
        for (const auto& node : branch.nodes) {
            if (dynamic_cast<const SkillTreeNodeEquipment*>(node.get())) ++equipmentNodes;
            if (const auto* skill = dynamic_cast<const SkillTreeNodeSkill*>(node.get())) {
                ASSERT_NE(skill->skill, nullptr);
                // The summaries and the tree show every skill by its icon.
                const auto icons = skill->skill->Get<Cindral::Dungeon::Data::SkillBehaviourIcons>();
                EXPECT_TRUE(icons && icons->GetIcon()) << skill->skill->name << " has an icon";
            }
        }
        if (equipmentNodes > 0) {
            ++equipmentBranches;
            EXPECT_EQ(i, kArmourBranch);
            EXPECT_EQ(equipmentNodes, 2);
            ASSERT_EQ(branch.branchEquipments.size(), 2u);
            EXPECT_EQ(branch.branchEquipments[0].first, SLOT::HEAD);
            EXPECT_EQ(branch.branchEquipments[0].second.size(), 2u);
            EXPECT_EQ(branch.branchEquipments[1].first, SLOT::TORSO);
            EXPECT_EQ(branch.branchEquipments[1].second.size(), 1u);
        }
    }
    EXPECT_EQ(equipmentBranches, 1);
    EXPECT_EQ(asset->branches.back()->skillType, DISCIPLINE::KYRATHI);
}

// The configuration scene's library names the shipped tree.
TEST(SkillTreeLibraryTest, TheConfigurationSceneNamesTheShippedTree)
{
    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    ASSERT_NE(app.Scenes().LoadScene("Config"), nullptr);
    app.Tick();
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->skillTreeConfig, content.Named<SkillTree>("SkillTree_Default"));
}

// Each commander's tree is a copy of its own: buying in one leaves the other and the library's
// asset alone, while both name the very skills and blueprints of the asset.
TEST_F(SkillTreeTest, TwoCommandersHoldTwoCopiesThatShareTheAssetsTheyName)
{
    const auto other = Commander("Forgewright_Tovan");
    SkillTree& second = *other->GetSkillTree();
    ASSERT_NE(&tree, &second);
    ASSERT_NE(&tree, cindral->skillTreeConfig.get());
    ASSERT_NE(commander->skillTreeData, other->skillTreeData);
    EXPECT_EQ(tree.GetData(), commander->skillTreeData);

    static_cast<SkillTreeNodeSkill&>(*tree[0].nodes[0]).AddPoint();
    firstArmour.SelectSlot(SLOT::HEAD);
    EXPECT_EQ(tree[0].nodes[0]->GetSpentPoint(), 1);
    EXPECT_EQ(second[0].nodes[0]->GetSpentPoint(), 0);
    EXPECT_FALSE(second[0].nodes[1]->unlocked);
    EXPECT_TRUE(second.GetUnlockedSkills().empty());
    EXPECT_TRUE(second.GetUnlockedEquipments().empty());
    EXPECT_EQ(cindral->skillTreeConfig->branches[0]->nodes[0]->data, nullptr) << "the asset itself is never bound";

    const auto& asset = *cindral->skillTreeConfig;
    EXPECT_EQ(tree.GetUnlockedSkills(),
              std::vector<std::shared_ptr<Dungeon::Data::Skill>>{
                  static_cast<const SkillTreeNodeSkill&>(*asset.branches[0]->nodes[0]).skill});
    EXPECT_EQ(tree.GetUnlockedEquipments(), std::vector<std::shared_ptr<Blueprint>>{
                                                 asset.branches[kArmourBranch]->branchEquipments[0].second[0]});
    EXPECT_EQ(second[kArmourBranch].branchEquipments, asset.branches[kArmourBranch]->branchEquipments);
}

// Record lists grow on demand, by index, and a negative index never touches them.
TEST(SkillTreeRecordsTest, RecordsAreMadeOnDemandByIndexAndANegativeIndexStoresNothing)
{
    SkillTreeData tree;
    EXPECT_FALSE(tree.data.has_value());
    EXPECT_EQ(tree.GetNbFullUnlockedBranches(), 0);
    const auto stray = tree.GetBranchData(-1);
    ASSERT_NE(stray, nullptr);
    ASSERT_TRUE(tree.data.has_value()) << "asking makes the list";
    EXPECT_TRUE(tree.data->empty()) << "the fresh record of a negative index is not stored";

    const auto third = tree.GetBranchData(2);
    ASSERT_EQ(tree.data->size(), 3u);
    EXPECT_EQ((*tree.data)[2], third);
    EXPECT_EQ(tree.GetBranchData(2), third) << "the same record again";
    EXPECT_NE(tree.GetBranchData(0), tree.GetBranchData(1));

    SkillTreeBranchData& branch = *third;
    EXPECT_FALSE(branch.IsFullUnlocked()) << "a missing list is not full";
    const auto strayNode = branch.GetNodeData(-3);
    strayNode->pointSpent = 1;
    ASSERT_TRUE(branch.data.has_value());
    EXPECT_TRUE(branch.data->empty());
    EXPECT_TRUE(branch.IsFullUnlocked()) << "an empty list is full";
    EXPECT_FALSE(branch.HasSkillUnlocked());
    EXPECT_EQ(tree.GetNbFullUnlockedBranches(), 1);

    branch.GetNodeData(1)->pointSpent = 1;
    ASSERT_EQ(branch.data->size(), 2u);
    EXPECT_FALSE(branch.IsFullUnlocked());
    EXPECT_TRUE(branch.HasSkillUnlocked());
    branch.GetNodeData(0)->pointSpent = 1;
    EXPECT_TRUE(branch.IsFullUnlocked());
}

// A new tree reaches only the first node of each branch; buying one reaches the next node of
// its branch and nothing else, and tells the tree's listeners once.
TEST_F(SkillTreeTest, BuyingANodeReachesTheNextOfItsBranchOnlyAndRaisesTheTreeOnce)
{
    std::vector<std::vector<bool>> expected;
    for (const auto& branch : tree.branches) {
        expected.emplace_back(branch->nodes.size(), false);
        expected.back()[0] = true;
    }
    EXPECT_EQ(Reachable(tree), expected);

    int raised = 0;
    int nodeRaised = 0;
    tree.Listen([&raised] { ++raised; });
    tree[1].nodes[1]->Listen([&nodeRaised] { ++nodeRaised; });
    auto& bought = static_cast<SkillTreeNodeSkill&>(*tree[1].nodes[0]);
    EXPECT_TRUE(bought.CanAddPoint());
    EXPECT_TRUE(bought.AddPoint());
    expected[1][1] = true;
    EXPECT_EQ(Reachable(tree), expected);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(nodeRaised, 1) << "every node of the refreshed branch is told";
    EXPECT_FALSE(bought.CanAddPoint()) << "bought once";
    EXPECT_FALSE(static_cast<SkillTreeNodeSkill&>(*tree[2].nodes[1]).CanAddPoint()) << "not reachable";
    EXPECT_EQ(tree.TotalPointSpent(), 1);

    // Binding again drops the earlier listeners and keeps the progress.
    tree.Initialize(commander->skillTreeData);
    EXPECT_EQ(Reachable(tree), expected);
    static_cast<SkillTreeNodeSkill&>(*tree[1].nodes[1]).AddPoint();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(nodeRaised, 1);
    int after = 0;
    tree.Listen([&after] { ++after; });
    static_cast<SkillTreeNodeSkill&>(*tree[0].nodes[0]).AddPoint();
    EXPECT_EQ(after, 1);
    tree.Close();
    static_cast<SkillTreeNodeSkill&>(*tree[0].nodes[1]).AddPoint();
    EXPECT_EQ(after, 1) << "closed: the branches no longer reach the tree";
}

// The discipline option: free choice (0) and random mode (2) never refuse; one discipline
// only (1) allows anything until a point is spent, then only that point's branch.
TEST_F(SkillTreeTest, TheDisciplineOptionKeepsLaterNodesToTheFirstBranchStarted)
{
    const struct {
        int option;
        bool bought;
        bool ownBranch;
        bool otherBranch;
    } cases[] = {
        {0, false, true, true}, {0, true, true, true}, {2, false, true, true},
        {2, true, true, true},  {1, false, true, true}, {1, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option) + (c.bought ? ", a point in branch 2" : ", nothing bought"));
        Settings().Discipline(c.option);
        const auto fresh = Commander();
        SkillTree& t = *fresh->GetSkillTree();
        if (c.bought) static_cast<SkillTreeNodeSkill&>(*t[2].nodes[0]).AddPoint();
        SkillTreeData& data = *t.GetData();
        for (std::size_t b = 0; b < t.branches.size(); ++b) {
            for (const auto& node : t[b].nodes) {
                const bool expected = (b == 2 || !c.bought) ? c.ownBranch : c.otherBranch;
                EXPECT_EQ(data.CanBeUnlocked(*node), expected) << "branch " << b;
            }
        }
    }
}

// Without the second content pack the KYRATHI branch is not offered: not listed, not counted
// as missing for a full tree and never picked, while its bought skills still count and its
// full record is still counted.
TEST_F(SkillTreeTest, WithoutTheSecondPackKyrathiIsNotOfferedButItsProgressStillCounts)
{
    Settings().SchismarDlc(false);
    std::vector<DISCIPLINE> offered;
    for (const auto& branch : tree.GetAvailableBranches()) offered.push_back(branch->skillType);
    EXPECT_EQ(offered, (std::vector<DISCIPLINE>{DISCIPLINE::FARWENDER, DISCIPLINE::BASTIMER, DISCIPLINE::ORVANDEL, DISCIPLINE::QUILLMOND,
                                           DISCIPLINE::TALLOWAIN, DISCIPLINE::ARDELION}));

    Fill(tree[kKyrathi]);
    EXPECT_EQ(tree.GetUnlockedSkills().size(), tree[kKyrathi].nodes.size());
    EXPECT_EQ(tree.GetData()->GetNbFullUnlockedBranches(), 1) << "KYRATHI counts";
    EXPECT_FALSE(tree.IsFullUnlocked());

    for (std::size_t b = 0; b < kKyrathi; ++b) ASSERT_NO_FATAL_FAILURE(Fill(tree[b]));
    EXPECT_EQ(tree.GetData()->GetNbFullUnlockedBranches(), 7);
    EXPECT_TRUE(tree.IsFullUnlocked());

    // Six full disciplines and an untouched KYRATHI: full, and nothing to pick.
    const auto other = Commander("Forgewright_Tovan");
    SkillTree& second = *other->GetSkillTree();
    for (std::size_t b = 0; b < kKyrathi; ++b) ASSERT_NO_FATAL_FAILURE(Fill(second[b]));
    EXPECT_EQ(second.GetData()->GetNbFullUnlockedBranches(), 6);
    EXPECT_TRUE(second.IsFullUnlocked());
    auto random = std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{});
    Brasswick::Engine::Random::SetSource(random);
    EXPECT_EQ(second.GetRandomSkillTreeNodeToUnlock(), nullptr);
    EXPECT_TRUE(random->Done()) << "no shuffle for a full tree: " << random->Report();

    // With the pack on, KYRATHI is offered and keeps that tree from being full.
    Settings().SchismarDlc(true);
    EXPECT_FALSE(second.IsFullUnlocked());
    EXPECT_EQ(second.GetAvailableBranches().ToList().size(), 7u);
    // Whatever the shuffle, KYRATHI is the only branch left.
    Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(0xFFFFFFFFu));
    EXPECT_EQ(second.GetRandomSkillTreeNodeToUnlock(), second[kKyrathi].nodes[0]);
}

// The random mode shuffles the offered branches and takes the first unbought node of the
// first branch that is not full, whatever the discipline option says.
TEST_F(SkillTreeTest, TheRandomPickIsTheFirstUnboughtNodeOfTheFirstShuffledBranchNotFull)
{
    Settings().SchismarDlc(false);
    Settings().Discipline(1);
    Fill(tree[4]);
    static_cast<SkillTreeNodeSkill&>(*tree[1].nodes[0]).AddPoint();
    // Forward swaps over the six offered branches: 0<->4, 2<->5, 4<->5 give 4, 1, 5, 3, 2, 0.
    auto random = std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{
        ScriptedRandom::Int(0, 6, 4), ScriptedRandom::Int(1, 6, 1), ScriptedRandom::Int(2, 6, 5),
        ScriptedRandom::Int(3, 6, 3), ScriptedRandom::Int(4, 6, 5), ScriptedRandom::Int(5, 6, 5)});
    Brasswick::Engine::Random::SetSource(random);
    const auto picked = tree.GetRandomSkillTreeNodeToUnlock();
    EXPECT_TRUE(random->Done()) << random->Report();
    EXPECT_EQ(picked, tree[1].nodes[1]) << "branch 4 is full; branch 1's first node is bought";
    EXPECT_TRUE(picked->unlocked);
    EXPECT_FALSE(tree.GetData()->CanBeUnlocked(*tree[0].nodes[0])) << "the option alone would refuse others";
}

// A record kept from a longer branch is not full although every node left is bought: the pick
// looks past that branch instead of giving up.
TEST_F(SkillTreeTest, TheRandomPickLooksPastABranchWithNothingLeftToBuy)
{
    Settings().SchismarDlc(false);
    for (std::size_t b = 0; b < kKyrathi; ++b) ASSERT_NO_FATAL_FAILURE(Fill(tree[b]));
    tree[0].data->GetNodeData(5);
    tree[2].data->GetNodeData(1)->pointSpent = 0;
    ASSERT_FALSE(tree[0].IsFullUnlocked());
    // The highest raw draw every time shuffles to 3, 1, 5, 0, 2, 4: branch 0 comes before branch 2.
    Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(0xFFFFFFFFu));
    EXPECT_EQ(tree.GetRandomSkillTreeNodeToUnlock(), tree[2].nodes[1]);
    tree[2].data->GetNodeData(1)->pointSpent = 1;
    EXPECT_FALSE(tree.IsFullUnlocked());
    EXPECT_EQ(tree.GetRandomSkillTreeNodeToUnlock(), nullptr);
}

// Equipment nodes share their branch's armour map: a slot one node has chosen is no longer
// offered by the other, and each point unlocks the next blueprint of the chosen list.
TEST_F(SkillTreeTest, EquipmentNodesShareTheirSlotsAndUnlockTheChosenListInOrder)
{
    const auto& head = armour.branchEquipments[0].second;
    const auto& torso = armour.branchEquipments[1].second;
    EXPECT_EQ(firstArmour.GetAvailableSlots(), (std::vector<SLOT>{SLOT::HEAD, SLOT::TORSO}));
    EXPECT_EQ(firstArmour.GetCurrentEquipment(), nullptr) << "no slot chosen: NONE has no list";
    EXPECT_FALSE(firstArmour.IsFull());
    EXPECT_FALSE(firstArmour.AddPoint()) << "a point only after a slot is chosen";
    EXPECT_TRUE(firstArmour.GetUnlockedEquipments().empty());

    EXPECT_TRUE(firstArmour.SelectSlot(SLOT::HEAD));
    EXPECT_TRUE(firstArmour.IsSlotChosen());
    EXPECT_EQ(firstArmour.GetChosenSlot(), SLOT::HEAD);
    EXPECT_EQ(secondArmour.GetAvailableSlots(), std::vector<SLOT>{SLOT::TORSO});
    EXPECT_EQ(armour.GetUsedSlots(), std::vector<SLOT>{SLOT::HEAD});
    EXPECT_TRUE(secondArmour.unlocked);
    EXPECT_EQ(firstArmour.GetCurrentEquipment(), head[0]);
    EXPECT_EQ(firstArmour.GetUnlockedEquipments(), std::vector<std::shared_ptr<Blueprint>>{head[0]});
    EXPECT_FALSE(firstArmour.IsFull());

    EXPECT_TRUE(firstArmour.AddPoint()) << "from 1 up to the list's length";
    EXPECT_EQ(firstArmour.GetCurrentEquipment(), head[1]);
    EXPECT_EQ(firstArmour.GetUnlockedEquipments(), head);
    EXPECT_TRUE(firstArmour.IsFull());
    EXPECT_FALSE(firstArmour.AddPoint()) << "the list is used up";
    EXPECT_EQ(firstArmour.GetSpentPoint(), 2);

    // Past the end (a record from a longer list): the first blueprint, and every one unlocked.
    firstArmour.data->pointSpent = 5;
    EXPECT_EQ(firstArmour.GetCurrentEquipment(), head[0]);
    EXPECT_EQ(firstArmour.GetUnlockedEquipments(), head);
    EXPECT_FALSE(firstArmour.IsFull());
    firstArmour.data->pointSpent = 2;

    EXPECT_TRUE(secondArmour.SelectSlot(SLOT::TORSO));
    EXPECT_TRUE(secondArmour.IsFull()) << "a one-blueprint list is full after one point";
    EXPECT_FALSE(secondArmour.AddPoint());
    EXPECT_EQ(secondArmour.GetCurrentEquipment(), torso[0]);
    EXPECT_TRUE(firstArmour.GetAvailableSlots().empty());
    EXPECT_EQ(armour.GetUsedSlots(), (std::vector<SLOT>{SLOT::HEAD, SLOT::TORSO}));
    EXPECT_EQ(armour.GetUnlockedEquipments(), (std::vector<std::shared_ptr<Blueprint>>{head[0], head[1], torso[0]}));
    EXPECT_EQ(armour.TotalPointSpent(), 3);
    EXPECT_TRUE(armour.GetUnlockedSkills().empty()) << "the branch's skill node is not bought";
}

// A chosen slot without a list, or with an empty one, gives no blueprint.
TEST_F(SkillTreeTest, AChosenSlotWithoutAListOrWithAnEmptyOneGivesNoBlueprint)
{
    armour.branchEquipments.push_back({SLOT::LEGS, {}});
    const struct {
        SLOT slot;
    } cases[] = {{SLOT::ARMS}, {SLOT::LEGS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.slot));
        firstArmour.data->pointSpent = 0;
        firstArmour.SelectSlot(c.slot);
        EXPECT_EQ(firstArmour.GetCurrentEquipment(), nullptr);
        EXPECT_TRUE(firstArmour.GetUnlockedEquipments().empty());
        EXPECT_FALSE(firstArmour.IsFull());
        EXPECT_FALSE(firstArmour.AddPoint());
    }
}

// The skill shown on a node reads the given owner; slot points stop at the gameplay
// configuration's maximum augment capacity.
TEST_F(SkillTreeTest, TheShownSkillTakesItsOwnerAndSlotPointsStopAtTheMaximumCapacity)
{
    auto& node = static_cast<SkillTreeNodeSkill&>(*tree[0].nodes[0]);
    ASSERT_NE(node.skillInstance, nullptr);
    EXPECT_EQ(node.skillInstance->GetRefSkill(), node.GetSkillRef());
    EXPECT_TRUE(node.skillInstance->IsCached());
    EXPECT_EQ(node.skillInstance->GetOwner(), &EntityEmpty::blank);
    EXPECT_EQ(node.GetSkillInstance(commander.get())->GetOwner(), commander.get());

    const int maximum = Boot::GameplayConfig::Get()->maxAugmentCapacity;
    ASSERT_GT(maximum, 0);
    for (int i = 0; i < maximum; ++i) ASSERT_TRUE(tree.AddSlotPoint()) << i;
    EXPECT_FALSE(tree.AddSlotPoint());
    EXPECT_EQ(tree.slotPoints, maximum);
    static_cast<SkillTreeNodeSkill&>(*tree[0].nodes[0]).AddPoint();
    EXPECT_EQ(tree.TotalPointSpent(), maximum + 1);
}

// Broken tree content is refused with an error naming the file and the field.
TEST(SkillTreeContentTest, BrokenBranchesAndNodesAreLoadErrorsNamingFileAndField)
{
    LogCapture log;
    DefinitionFolder folder;
    folder.WriteSkill("Strike", R"("mainBar": {"$type": "SkillBehaviourMainBar"})");
    folder.Write("Blueprint", "Helm", R"("quality": 0.1)");
    const std::string skill = R"({"$type": "SkillTreeNodeSkill", "skill": "00000000-0000-4000-8000-000000000001"})";
    const auto branch = [](const std::string& fields) { return R"("branches": [{"$type": "SkillTreeBranch", )" + fields + "}]"; };
    folder.Write("SkillTree", "Good", branch(R"("skillType": 6, "branchEquipments": [{"key": 13, "value": ["00000000-0000-4000-8000-000000000002"]}], "nodes": [)" + skill + R"(, {"$type": "SkillTreeNodeEquipment"}])"));
    const struct {
        const char* name;
        std::string fields;
        const char* field;
    } broken[] = {
        {"TypeSeven", branch(R"("skillType": 7, "nodes": [)" + skill + "]"), "skillType"},
        {"TypeNegative", branch(R"("skillType": -1)"), "skillType"},
        {"NoSkill", branch(R"("nodes": [{"$type": "SkillTreeNodeSkill"}])"), "skill"},
        {"BadSlot", branch(R"("branchEquipments": [{"key": 14, "value": []}])"), "branchEquipments"},
        {"UnknownNode", branch(R"("nodes": [{"$type": "SkillTreeNodeTalent"}])"), "nodes"},
        {"MissingSkill", branch(R"("nodes": [{"$type": "SkillTreeNodeSkill", "skill": "00000000-0000-4000-8000-0000000000ff"}])"), "skill"},
        {"MissingBlueprint", branch(R"("branchEquipments": [{"key": 1, "value": ["00000000-0000-4000-8000-0000000000fe"]}])"), "branchEquipments"},
    };
    for (const auto& c : broken) folder.Write("SkillTree", c.name, c.fields);
    folder.Load();

    const auto good = folder.registry.FindByName<SkillTree>("Good");
    ASSERT_NE(good, nullptr) << log.Text();
    ASSERT_EQ(good->branches.size(), 1u);
    EXPECT_EQ(good->branches[0]->skillType, DISCIPLINE::KYRATHI);
    EXPECT_EQ(good->branches[0]->branchEquipments[0].first, SLOT::BACKPACK_KYRATHI);
    EXPECT_EQ(good->branches[0]->nodes.size(), 2u);
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(folder.registry.FindByName<SkillTree>(c.name), nullptr);
        EXPECT_TRUE(AnyErrorNames(folder.result, {std::string(c.name) + ".json", c.field})) << log.Text();
    }
}

} // namespace
} // namespace Cindral::Hub
