#include "CampaignFixture.h"

#include "data/Equipment.h"
#include "support/FixtureFiles.h"

#include "entities/ForgewrightDataBase.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeBranchData.h"
#include "hub/SkillTreeData.h"
#include "hub/SkillTreeNode.h"
#include "hub/SkillTreeNodeData.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "hub/SkillTreeNodeSkill.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveDataStarholdTeam.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Cindral::Hub::ForgewrightData;
using Cindral::Hub::SLOT;
using Cindral::Hub::SkillTree;
using Cindral::Hub::SkillTreeNodeEquipment;
using Cindral::Hub::SkillTreeNodeSkill;
using json = nlohmann::json;

// Commanders with skill-tree progress in a campaign whose slot file the test edits as an older
// build, a later one or a broken tool might have left it.
class SkillTreeRecordTest : public CampaignTest {
protected:
    SkillTreeRecordTest()
    {
        RegisterAllOf<Cindral::Dungeon::Entities::ForgewrightDataBase>();
        RegisterAllOf<Cindral::Dungeon::Data::Equipment>();  // the commanders' slot parts
        RegisterAllOf<Cindral::Hub::ForgewrightInfo>();
        cindral->skillTreeConfig = content.Named<SkillTree>("SkillTree_Default");
        for (const char* name : {"Forgewright_Aldren", "Forgewright_Tovan"}) {
            Hub().team->AddForgewright(std::dynamic_pointer_cast<ForgewrightData>(Cindral::Hub::EntityData::Create(
                content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>(name))));
        }
        // The first commander: two nodes of branch 0, the armour branch's first equipment node
        // on TORSO; the second: the first node of branch 5.
        SkillTree& first = Tree(0);
        static_cast<SkillTreeNodeSkill&>(*first[0].nodes[0]).AddPoint();
        static_cast<SkillTreeNodeSkill&>(*first[0].nodes[1]).AddPoint();
        static_cast<SkillTreeNodeEquipment&>(*first[3].nodes[1]).SelectSlot(SLOT::TORSO);
        static_cast<SkillTreeNodeSkill&>(*Tree(1)[5].nodes[0]).AddPoint();
    }

    ForgewrightData& Commander(std::size_t index) { return *Hub().team->forgewrightsData.at(index); }
    SkillTree& Tree(std::size_t index) { return *Commander(index).GetSkillTree(); }

    // Points and slots of every node, branch by branch, as the commander's tree reads them.
    static std::vector<std::vector<std::pair<int, SLOT>>> Progress(SkillTree& tree)
    {
        std::vector<std::vector<std::pair<int, SLOT>>> progress;
        for (const auto& branch : tree.branches) {
            progress.emplace_back();
            for (const auto& node : branch->nodes) progress.back().emplace_back(node->GetSpentPoint(), node->GetData()->chosenSlot);
        }
        return progress;
    }

    json Meta() const { return json::parse(ReadText(MetaFile())); }
    static json& Saved(json& hub, std::size_t commander) { return hub["team"]["forgewrightsData"][commander]["skillTreeData"]; }

    // A copy of a saved object to add beside it: object ids are unique in a file.
    static json WithoutIds(json value)
    {
        if (value.is_object()) {
            value.erase("$id");
            for (auto& [key, inner] : value.items()) inner = WithoutIds(inner);
        } else if (value.is_array()) {
            for (auto& inner : value) inner = WithoutIds(inner);
        }
        return value;
    }

    // Every key of a JSON value and of all it holds.
    static void Keys(const json& value, std::set<std::string>& keys)
    {
        if (value.is_object()) {
            for (const auto& [key, inner] : value.items()) {
                keys.insert(key);
                Keys(inner, keys);
            }
        } else if (value.is_array()) {
            for (const auto& inner : value) Keys(inner, keys);
        }
    }
};

// Only the progress is written, and it reads back as it was into freshly built trees.
TEST_F(SkillTreeRecordTest, OnlyTheProgressIsWrittenAndItReadsBackIntoFreshTrees)
{
    const auto first = Progress(Tree(0));
    const auto second = Progress(Tree(1));
    const SkillTree* before = &Tree(0);
    SaveAndLoad();
    ASSERT_NE(Commander(0).GetSkillTree(), nullptr);
    EXPECT_NE(&Tree(0), before);
    EXPECT_EQ(Progress(Tree(0)), first);
    EXPECT_EQ(Progress(Tree(1)), second);
    EXPECT_EQ(Tree(0).GetData(), Commander(0).skillTreeData) << "the tree is bound to the record read";
    EXPECT_TRUE(Tree(0)[0].nodes[2]->unlocked) << "reachability is rebuilt";
    EXPECT_FALSE(Tree(0)[1].nodes[1]->unlocked);
    EXPECT_EQ(static_cast<SkillTreeNodeEquipment&>(*Tree(0)[3].nodes[2]).GetAvailableSlots(), std::vector<SLOT>{SLOT::HEAD});

    json hub = Meta();
    std::set<std::string> keys;
    Keys(Saved(hub, 0), keys);
    EXPECT_EQ(keys, (std::set<std::string>{"$id", "$type", "data", "pointSpent", "chosenSlot"}));
    EXPECT_EQ(Saved(hub, 0)["$type"], "SkillTreeData");
    EXPECT_EQ(Saved(hub, 0)["data"][3]["data"][1]["chosenSlot"], static_cast<int>(SLOT::TORSO));

    // Saving what was read writes the same progress again.
    SaveAndLoad();
    json again = Meta();
    EXPECT_EQ(Saved(again, 0), Saved(hub, 0));
    EXPECT_EQ(Saved(again, 1), Saved(hub, 1));
}

// Records are matched by index: a file with fewer records gets fresh ones for the rest and keeps
// the old by index; a file with more keeps them all, saved again untrimmed.
TEST_F(SkillTreeRecordTest, FewerRecordsGetFreshOnesAndMoreAreNeverTrimmed)
{
    SaveAndEdit([](json& hub) {
        json& fewer = Saved(hub, 0)["data"];
        fewer.erase(fewer.begin() + 1, fewer.end());
        fewer[0]["data"].erase(fewer[0]["data"].begin() + 1, fewer[0]["data"].end());
        json& more = Saved(hub, 1)["data"];
        json extra = WithoutIds(more[0]);
        extra["data"][0]["pointSpent"] = 1;
        more.push_back(extra);
        more[5]["data"].push_back(WithoutIds(more[5]["data"][0]));
        more[2] = nullptr;  // a damaged entry
    });
    ASSERT_TRUE(Load().Succeeded());
    const auto fewer = Progress(Tree(0));
    EXPECT_EQ(fewer[0][0].first, 1) << "the kept record";
    EXPECT_EQ(fewer[0][1].first, 0) << "fresh";
    EXPECT_EQ(fewer[3][1], std::make_pair(0, SLOT::NONE)) << "fresh";
    ASSERT_EQ(Commander(0).skillTreeData->data->size(), 7u);
    EXPECT_TRUE(Tree(0)[0].nodes[1]->unlocked);
    EXPECT_FALSE(Tree(0)[0].nodes[2]->unlocked);

    const auto& more = *Commander(1).skillTreeData->data;
    ASSERT_EQ(more.size(), 8u);
    EXPECT_EQ(more[7]->GetNodeData(0)->pointSpent, 1);
    // One more node record than the branch has nodes.
    const std::size_t branchNodes = Tree(1)[5].nodes.size();
    EXPECT_EQ(more[5]->data->size(), branchNodes + 1);
    EXPECT_EQ(Progress(Tree(1))[5][0].first, 1);
    EXPECT_FALSE(Tree(1)[5].IsFullUnlocked()) << "its record holds one more node than the branch";
    ASSERT_NE(more[2], nullptr) << "the damaged entry is a fresh record";
    EXPECT_EQ(Tree(1)[2].data, more[2]);
    EXPECT_TRUE(Tree(1)[2].nodes[0]->unlocked);

    SaveAndLoad();
    EXPECT_EQ(Commander(1).skillTreeData->data->size(), 8u);
    EXPECT_EQ((*Commander(1).skillTreeData->data)[5]->data->size(), branchNodes + 1);
}

// A commander saved before the skill tree existed, or with an empty entry, loads with an
// empty progress record and a working tree.
TEST_F(SkillTreeRecordTest, ACommanderSavedWithoutProgressLoadsWithAnEmptyRecordAndAWorkingTree)
{
    SaveAndEdit([](json& hub) {
        hub["team"]["forgewrightsData"][0].erase("skillTreeData");
        Saved(hub, 1) = nullptr;
    });
    ASSERT_TRUE(Load().Succeeded());
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Commander(i).skillTreeData, nullptr);
        ASSERT_NE(Commander(i).GetSkillTree(), nullptr);
        EXPECT_EQ(Tree(i).TotalPointSpent(), 0);
        EXPECT_TRUE(Tree(i)[0].nodes[0]->unlocked);
        EXPECT_TRUE(static_cast<SkillTreeNodeSkill&>(*Tree(i)[0].nodes[0]).AddPoint());
        EXPECT_EQ(Commander(i).skillTreeData->GetBranchData(0)->GetNodeData(0)->pointSpent, 1);
    }
}

// The kept slot from before skill trees loads its commanders with an empty progress.
TEST_F(SkillTreeRecordTest, TheKeptSlotFromBeforeLevelsLoadsItsCommandersWithEmptyProgress)
{
    const fs::path kept = FixtureFiles::Path("saves/data/HubSlotBeforeLevels");
    ASSERT_EQ(FixtureFiles::Read(kept / "Meta.sav").find("skillTreeData"), std::string::npos);
    SaveManager::Unload();
    fs::remove_all(Slot("0"));
    for (const char* name : {"Meta.sav", "Meta.sav.ref", "SaveState.sav"}) {
        FixtureFiles::Write(Slot("0") / name, FixtureFiles::Read(kept / name));
    }
    SaveManager::RefreshSaveStates();
    SaveResult result;
    SaveManager::Load(0, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    campaign = SaveManager::Get(0);
    ASSERT_EQ(Hub().team->forgewrightsData.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_NE(Commander(i).GetSkillTree(), nullptr);
        EXPECT_EQ(Tree(i).branches.size(), 7u);
        EXPECT_EQ(Tree(i).TotalPointSpent(), 0);
    }
}

// A slot out of range or a negative count fails the hub record's load naming the field, and
// leaves the slot and the current campaign as they were.
TEST_F(SkillTreeRecordTest, ABadSlotOrANegativeCountFailsTheLoadAndTouchesNothing)
{
    Hub().resources->data = 77;
    const struct {
        const char* field;
        std::function<void(json&)> edit;
    } cases[] = {
        {"chosenSlot", [](json& hub) { Saved(hub, 0)["data"][3]["data"][1]["chosenSlot"] = 14; }},
        {"chosenSlot", [](json& hub) { Saved(hub, 0)["data"][0]["data"][0]["chosenSlot"] = -1; }},
        {"pointSpent", [](json& hub) { Saved(hub, 1)["data"][5]["data"][0]["pointSpent"] = -1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        SaveAndEdit(c.edit);
        const std::string before = Snapshot(Root());
        const SaveState* current = SaveManager::Get();
        const SaveResult result = Load();
        EXPECT_FALSE(result.Succeeded());
        EXPECT_EQ(result.error.rfind("Fail to deserialize the save data Meta.sav", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.field), std::string::npos) << result.error;
        EXPECT_EQ(Snapshot(Root()), before) << "the slot on disk is left alone";
        EXPECT_EQ(SaveManager::Get(), current);
        EXPECT_EQ(Hub().resources->data, 77);
        EXPECT_EQ(Tree(0)[0].nodes[0]->GetSpentPoint(), 1);
    }
}

} // namespace
} // namespace SaveTests
