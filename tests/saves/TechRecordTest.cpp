/*
 * Runs the tech record of a campaign through its effects: ship skills are added with AddSkills,
 * and the results are read back from the record's own fields, from the team, or from troop
 * definitions whose deployment cost depends on the record. The fixture's Hub() reaches the
 * campaign the test holds, while IsUnlocked and Execute take no record and depend on which
 * campaign is current; the last test separates the two. Because the record is plain shared state,
 * tests replace it or write its fields directly before asking for a result. One test also sends it
 * through SaveManager, in memory and as edited text.
 */
#include "CampaignFixture.h"

#include "entities/EntityControllableDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "hub/Blueprint.h"
#include "hub/ForgewrightData.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"

#include <limits>

namespace SaveTests {
namespace {

using Cindral::Dungeon::Entities::EntityControllableDataBase;
using Cindral::Dungeon::Entities::ForgewrightDataBase;
using Cindral::Hub::Blueprint;
using Cindral::Hub::ShipSkill;
using Cindral::Saves::SaveDataStarholdTech;

// A ship upgrade that notes, when it runs, whether the record already listed it.
class ShipSkillProbe : public ShipSkill {
public:
    // Gets one entry per Execute call, so the size counts the runs and each value tells whether
    // the skill was already listed during that run.
    std::vector<bool> unlockedWhenRun;
    std::string_view TypeName() const override { return "ShipSkillProbe"; }
    void Execute() override { unlockedWhenRun.push_back(IsUnlocked()); }
    std::string GetDescription() const override { return {}; }
};

class TechRecordTest : public CampaignTest {
protected:
    // Follows Hub().tech anew on each call, so a test may swap in another record and go on using
    // Tech().
    SaveDataStarholdTech& Tech() { return *Hub().tech; }

    // Any shipped ship skill, whatever its kind.
    std::shared_ptr<ShipSkill> Skill(std::string_view name)
    {
        // The registry lookup needs the kind as well as the name, so each kind is tried in turn. A
        // skill of a kind not in this list ends in the failure below.
        for (const char* kind : {"ShipSkillAddDeploymentPoints", "ShipSkillAddForgewright", "ShipSkillAugmentCognitionGauge",
                                 "ShipSkillReduceTroopDeploymentCost"}) {
            if (auto skill = std::dynamic_pointer_cast<ShipSkill>(content.registry.FindByName(kind, name))) return skill;
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller still receives
        // the null pointer.
        ADD_FAILURE() << "no ship skill " << name;
        return nullptr;
    }

    // Adds in list order and keeps repeats: the order decides which cost reduction remains, and a
    // repeat shows that a skill counts once.
    void AddSkills(const std::vector<std::string>& names)
    {
        for (const auto& name : names) Tech().AddShipSkill(Skill(name));
    }
};

TEST_F(TechRecordTest, AShipSkillsEffectIsAppliedOnceWhenItIsUnlocked)
{
    const struct {
        const char* name;
        std::vector<std::string> skills;
        std::size_t listed;
        int deploymentPoints;
        int cognitionBonus;
        float reduction;
    } cases[] = {
        {"a 2-point skill twice", {"ShipSkill_ExtraBerths", "ShipSkill_ExtraBerths"}, 1, 2, 0, 0.0f},
        {"two gauge skills add up", {"ShipSkill_CognitionLens", "ShipSkill_CognitionPrism"}, 2, 0, 2, 0.0f},
        {"reductions 10 then 20", {"ShipSkill_LightDropships", "ShipSkill_SwiftDropships"}, 2, 0, 0, 20.0f},
        {"reductions 20 then 10", {"ShipSkill_SwiftDropships", "ShipSkill_LightDropships"}, 2, 0, 0, 10.0f},
    };
    // Points and gauge bonuses are summed, but a cost reduction replaces the one before. 10 then
    // 20 leaves 20, not 30, and 20 then 10 leaves 10, so the larger value is not preferred either.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new record the 2 deployment points of the first case would still be there in
        // the second, which expects 0.
        Hub().tech = SaveDataStarholdTech::GetDefault();
        AddSkills(c.skills);
        EXPECT_EQ(Tech().additionalDeploymentPoints, c.deploymentPoints);
        EXPECT_EQ(Tech().cognitionBonusPoint, c.cognitionBonus);
        EXPECT_EQ(Tech().reduceTroopDeploymentCost, c.reduction);
        EXPECT_EQ(Tech().unlockedShipSkills.size(), c.listed);
        for (const auto& name : c.skills) EXPECT_TRUE(Skill(name)->IsUnlocked()) << name;
    }
}

TEST_F(TechRecordTest, AShipSkillRunsBeforeItIsListed)
{
    auto probe = std::make_shared<ShipSkillProbe>();
    Tech().AddShipSkill(probe);
    Tech().AddShipSkill(probe);
    // One entry shows that the second add ran nothing, and its value false shows that the effect
    // ran before the skill was listed. Listing first would give {true}.
    EXPECT_EQ(probe->unlockedWhenRun, std::vector<bool>{false});
    EXPECT_TRUE(Tech().HasUnlockedShipSkill(probe.get()));
}

TEST_F(TechRecordTest, PointsAddedToATotalReadFromAFileStopAtTheIntRange)
{
    // An edited file may hold any total; the skill's points must not wrap it round.
    Tech().additionalDeploymentPoints = std::numeric_limits<int>::max() - 1;
    Tech().cognitionBonusPoint = std::numeric_limits<int>::max();
    // The first total starts one below the limit, so adding 2 would pass it by one; the second
    // already stands on the limit and must stay there. Signed overflow is undefined in C++, so the
    // sum has to be limited before it can wrap.
    AddSkills({"ShipSkill_ExtraBerths", "ShipSkill_CognitionLens"});
    EXPECT_EQ(Tech().additionalDeploymentPoints, std::numeric_limits<int>::max());
    EXPECT_EQ(Tech().cognitionBonusPoint, std::numeric_limits<int>::max());
}

TEST_F(TechRecordTest, TheCommanderSkillAddsOneNewCommanderPerDistinctSkill)
{
    auto& team = *Hub().team;
    AddSkills({"ShipSkill_RecruitTovan", "ShipSkill_RecruitTovan"});
    ASSERT_EQ(team.forgewrightsData.size(), 1u);
    // Refers into the team's list, so it is read only before the next commander is added.
    const auto& tovan = team.forgewrightsData[0];
    // Compares pointers: the new commander must share the definition held by the content, not an
    // equal copy.
    EXPECT_EQ(tovan->baseData, content.Named<ForgewrightDataBase>("Forgewright_Tovan"));
    EXPECT_EQ(tovan->skillTreePoints, 1);
    EXPECT_FALSE(tovan->GetGuid().IsEmpty());

    AddSkills({"ShipSkill_RecruitMaelis"});
    ASSERT_EQ(team.forgewrightsData.size(), 2u);
    EXPECT_EQ(team.forgewrightsData[1]->baseData, content.Named<ForgewrightDataBase>("Forgewright_Maelis"));
}

TEST_F(TechRecordTest, TheCognitionGaugeIsTheConfiguredBasePlusTheBonus)
{
    cindral->gameplayConfig = content.Named<Cindral::Boot::GameplayConfig>("GameplayConfig_WideGauge");
    ASSERT_TRUE(cindral->gameplayConfig);
    // Pins the base from the content, since the 8 expected below is this 6 plus the 2 points of
    // the two gauge skills.
    ASSERT_EQ(cindral->gameplayConfig->baseCognitionGaugeSize, 6);
    AddSkills({"ShipSkill_CognitionLens", "ShipSkill_CognitionPrism"});
    EXPECT_EQ(Tech().GetCognitionGaugeSize(), 8);

    // The size is worked out on each call, so removing the configuration shows at once: 0 + 2 = 2.
    cindral->gameplayConfig = nullptr;
    EXPECT_EQ(Tech().GetCognitionGaugeSize(), 2) << "without a configuration the base counts as 0";
}

TEST_F(TechRecordTest, TroopDeploymentCostsRoundHalvesToEven)
{
    const struct {
        const char* type;
        const char* troop;
        int full;
        int halved;
    } cases[] = {{"HalvanniRangerDataBase", "Troop_HalvanniRanger", 5, 2},
                 {"HalvanniRangerDataBase", "Troop_HalvanniRangerVeteran", 3, 2},
                 {"HalvanniVanguardDataBase", "Troop_HalvanniVanguard", 7, 4}};
    // At 50 % the exact costs are 2.5, 1.5 and 3.5, which give 2, 2 and 4. Rounding halves up
    // would turn the first into 3, and cutting off the fraction would turn the others into 1 and
    // 3.
    for (const auto& c : cases) {
        const auto definition =
            std::dynamic_pointer_cast<EntityControllableDataBase>(content.registry.FindByName(c.type, c.troop));
        ASSERT_TRUE(definition) << c.troop;
        // The full price must be read from a record without the 50 % skill that the previous case
        // added.
        Hub().tech = SaveDataStarholdTech::GetDefault();
        EXPECT_EQ(definition->GetMissionDeploymentCost(), c.full) << c.troop << " without a reduction";
        AddSkills({"ShipSkill_DropshipFleet"});
        EXPECT_EQ(definition->GetMissionDeploymentCost(), c.halved) << c.troop << " at 50 %";
    }

    // Halves that the binary form of 1 - reduction / 100 would miss.
    const struct {
        float reduction;
        const char* type;
        const char* unit;
        int cost;
    } halves[] = {{95.0f, "VexilWarriorDataBase", "Vexil Warrior", 0},  // 10 -> 0.5
                  {85.0f, "VexilWarriorDataBase", "Vexil Warrior", 2},  // 10 -> 1.5
                  {25.0f, "HalvanniRangerDataBase", "Troop_HalvanniRangerSharpshooter", 4}};  // 6 -> 4.5
    // In float, 1 - 0.95f is slightly above 0.05, so 10 times it lands just over 0.5 and would
    // round to 1 instead of 0. With 0.85f the product falls just under 1.5 and would round to 1
    // instead of 2. The factor 0.75 is exact, so the last row tests the even rule alone: 4.5 gives
    // 4.
    for (const auto& c : halves) {
        const auto definition =
            std::dynamic_pointer_cast<EntityControllableDataBase>(content.registry.FindByName(c.type, c.unit));
        ASSERT_TRUE(definition) << c.unit;
        // Written straight into the field, replacing the 50 % left by the loop above; no skill is
        // needed for these values.
        Tech().reduceTroopDeploymentCost = c.reduction;
        EXPECT_EQ(definition->GetMissionDeploymentCost(), c.cost) << c.unit << " at " << c.reduction << " %";
    }
}

// A reduction that is not a number would price every troop at the lowest int. Held in memory, it
// is refused by the save, naming the field, and the slot keeps the last sound save; written into
// the file, it fails the load naming the field.
TEST_F(TechRecordTest, ANonFiniteCostReductionIsNeverSavedAndFailsTheLoadNamingTheField)
{
    // 12.5 has an exact binary form and is written as 12.5, which the text replacement below
    // relies on.
    Tech().reduceTroopDeploymentCost = 12.5f;
    SaveResult result;
    SaveManager::Save(campaign, TYPE::NORMAL, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    // Taken after a good save, as the state of the slot's directory that each refused save must
    // leave unchanged.
    const std::string sound = Snapshot(MetaFile().parent_path());
    const std::string soundMeta = ReadText(MetaFile());
    for (const char* text : {"NaN", "Infinity", "-Infinity"}) {
        SCOPED_TRACE(text);
        // The first character picks the value: N for NaN, a minus sign for negative infinity,
        // anything else for positive infinity.
        Tech().reduceTroopDeploymentCost = text[0] == 'N'   ? std::numeric_limits<float>::quiet_NaN()
                                           : text[0] == '-' ? -std::numeric_limits<float>::infinity()
                                                            : std::numeric_limits<float>::infinity();
        SaveManager::Save(campaign, TYPE::NORMAL, result);
        EXPECT_FALSE(result.Succeeded());
        EXPECT_NE(result.error.find("reduceTroopDeploymentCost: not a finite number"), std::string::npos) << result.error;
        EXPECT_EQ(Snapshot(MetaFile().parent_path()), sound) << "the slot keeps the last sound save";

        std::string meta = soundMeta;
        const std::string field = "\"reduceTroopDeploymentCost\":12.5";
        const auto at = meta.find(field);
        ASSERT_NE(at, std::string::npos) << meta;
        // The value goes in as a quoted string because JSON has no number literal for NaN or the
        // infinities.
        meta.replace(at, field.size(), "\"reduceTroopDeploymentCost\":\"" + std::string(text) + "\"");
        WriteText(MetaFile(), meta);
        // Remembered so that the failed load can be shown to leave the current save state in
        // place.
        const SaveState* current = SaveManager::Get();
        SaveManager::Load(campaign->data.index, result);
        EXPECT_FALSE(result.Succeeded());
        // rfind with position 0 matches only at the start, so this tests the prefix of the
        // message.
        EXPECT_EQ(result.error.rfind("Fail to deserialize the save data Meta.sav", 0), 0u) << result.error;
        EXPECT_NE(result.error.find("reduceTroopDeploymentCost: not a finite number"), std::string::npos) << result.error;
        EXPECT_EQ(SaveManager::Get(), current);
        // Puts the good text back; otherwise the next round would compare its snapshot with the
        // edited file and fail.
        WriteText(MetaFile(), soundMeta);
    }
}

TEST_F(TechRecordTest, BlueprintsAreListedOnceAndReadWhenWalked)
{
    const auto axe = content.Named<Blueprint>("Blueprint_SurgeAxe");
    const auto rifle = content.Named<Blueprint>("Blueprint_ArcRifle");
    // Taken while no blueprint has been added yet, so whatever it yields later was read from the
    // record at the time of the walk.
    const auto sequence = Tech().GetUnlockedBlueprints();
    Tech().unlockedBlueprints.push_back(nullptr);  // a reference that no longer resolves
    Tech().UnlockBlueprint(axe);
    Tech().UnlockBlueprint(axe);
    Tech().UnlockBlueprint(rifle);
    Tech().UnlockBlueprint(nullptr);

    std::vector<std::shared_ptr<Blueprint>> walked;
    for (const auto& blueprint : sequence) walked.push_back(blueprint);
    EXPECT_EQ(walked, (std::vector<std::shared_ptr<Blueprint>>{axe, rifle}));
    // The three entries are the null pushed directly, the axe and the rifle. The second axe and
    // the null passed to UnlockBlueprint added nothing, and the walk above skipped the stored
    // null.
    EXPECT_EQ(Tech().unlockedBlueprints.size(), 3u);
    EXPECT_TRUE(axe->IsUnlocked());
    EXPECT_FALSE(content.Named<Blueprint>("Blueprint_PlateHelm")->IsUnlocked());
    // Null does not count as unlocked even though the list holds a null entry at this point.
    EXPECT_FALSE(Tech().IsBlueprintUnlocked(nullptr));

    Tech().ClearBlueprints();
    EXPECT_FALSE(axe->IsUnlocked());
    EXPECT_EQ(sequence.ToList().size(), 0u);
}

TEST_F(TechRecordTest, OutsideACampaignNothingIsUnlockedAndNoEffectLands)
{
    const auto troop = content.Named<Cindral::Hub::TroopBlueprint>("TroopBlueprint_Ranger");
    Hub().tech->UnlockBlueprint(content.Named<Blueprint>("Blueprint_SurgeAxe"));
    Hub().team->UnlockedTroop(troop);
    AddSkills({"ShipSkill_ExtraBerths"});
    // From here no campaign is current, but the test still holds the old one, so Hub() can be read
    // to see whether anything changed.
    SaveManager::Unload();

    EXPECT_FALSE(content.Named<Blueprint>("Blueprint_SurgeAxe")->IsUnlocked());
    EXPECT_FALSE(troop->IsUnlocked());
    EXPECT_FALSE(Skill("ShipSkill_ExtraBerths")->IsUnlocked());
    // One skill from each kind that Skill() searches, run directly instead of through
    // AddShipSkill.
    for (const char* name : {"ShipSkill_ExtraBerths", "ShipSkill_CognitionLens", "ShipSkill_LightDropships", "ShipSkill_RecruitTovan"}) {
        Skill(name)->Execute();
    }
    // The 2 points come from the add before the unload; had Execute reached this record, there
    // would be 4.
    EXPECT_EQ(Hub().tech->additionalDeploymentPoints, 2) << "the campaign that is no longer current keeps its own";
    EXPECT_TRUE(Hub().team->forgewrightsData.empty());
}

} // namespace
} // namespace SaveTests
