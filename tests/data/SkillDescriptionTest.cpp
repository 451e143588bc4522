#include "helpers/QueryStandIns.h"
#include "support/DefinitionFolder.h"
#include "support/LoadErrors.h"

#include "data/ISkillInfo.h"
#include "data/SkillBehaviourDescription.h"
#include "data/SkillBehaviourInfo.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "data/SkillBehaviourOrbdroneDescription.h"
#include "data/SkillInfo.h"
#include "framework/Localization/ILocalizable.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "data/SkillI2LocItem.h"
#include "data/SkillStat.h"
#include "ui/IUISkillInfo.h"

#include <gtest/gtest.h>

#include <any>

namespace SkillTests {
namespace {

using namespace QueryTests;
using Cindral::Dungeon::Attacks::SkillI2LocItem;
using Cindral::Dungeon::Attacks::SkillStat;
using Items = Data::SkillBehaviourDescription::Items;
using Param = Brasswick::Localization::I2LocParamValue;

// What a recording line or row was bound to, in binding order.
std::vector<std::pair<std::string, Data::ISkill*>> bindings;

// A description line that notes its binding.
class RecordingLine : public Engine::Serializable, public Brasswick::Localization::ILocalizable {
public:
    std::string term;
    void Initialize(const std::any& linked) override
    {
        const auto* skill = std::any_cast<Data::ISkill*>(&linked);
        bindings.emplace_back(term, skill ? *skill : nullptr);
    }
    std::string GetTerm() const override { return term; }
    std::vector<Param> GetParams() const override { return {}; }
    std::optional<std::string> ValueUseForPlural() const override { return std::nullopt; }
    void ValueUseForPlural(std::optional<std::string>) override {}
    void Serialize(Engine::Archive& archive) override { archive.Field("term", term); }
};

// A stat row that notes its binding.
class RecordingStat : public SkillStat {
public:
    std::string label;
    void Initialize(Data::ISkill* skill) override
    {
        SkillStat::Initialize(skill);
        bindings.emplace_back(label, skill);
    }
    void Setup(Data::ISkill*) override {}
    STATE GetState() const override { return STATE::NEUTRAL; }
    void Serialize(Engine::Archive& archive) override { archive.Field("label", label); }
};

// A skill info panel.
class PanelStandIn : public Engine::Component, public Cindral::Dungeon::UI::IUISkillInfo {
public:
    void Initialize(Data::ISkill*) override {}
    void Refresh() override {}
    void Show(bool) override {}
};

std::vector<std::string> Terms(const Items& lines)
{
    std::vector<std::string> terms;
    for (const auto& line : lines) terms.push_back(line ? line->GetTerm() : "(null)");
    return terms;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;
Pairs Named(const std::vector<Param>& params)
{
    Pairs pairs;
    for (const auto& param : params) pairs.emplace_back(param.Name.value_or("(null)"), param.Value.value_or("(null)"));
    return pairs;
}

Data::ISkill* BoundTo(const std::shared_ptr<Brasswick::Localization::ILocalizable>& line)
{
    const auto* item = dynamic_cast<const SkillI2LocItem*>(line.get());
    return item ? item->GetSkill() : nullptr;
}

class SkillDescriptionTest : public QueryFixture {
protected:
    std::shared_ptr<Data::SkillInstance> Bound(const std::string& name, Probe& owner, bool cache = false)
    {
        auto skill = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>(name), cache);
        skill->Initialize(nullptr, &owner);
        return skill;
    }
    // The owner holds every skill first (none enabled), then each is set up in list order.
    std::vector<std::shared_ptr<Data::ISkill>> Learned(Probe& owner, const std::vector<std::string>& names)
    {
        std::vector<std::shared_ptr<Data::ISkill>> learned;
        for (const auto& name : names) {
            learned.push_back(std::make_shared<Data::SkillInstance>(Asset<Data::Skill>(name), false));
            owner.skills.Add(learned.back());
        }
        for (const auto& skill : learned) skill->Initialize(nullptr, &owner);
        return learned;
    }
    static const Items& Lines(const std::shared_ptr<Data::ISkill>& skill)
    {
        static const Items none;
        const auto description = skill ? skill->Get<Data::SkillBehaviourDescription>() : nullptr;
        return description ? description->GetDescription() : none;
    }
};

// Each run-time skill binds its own copies of the lines and rows; behaviours are set up from the
// last to the first, so the info display's lines and then its rows come before the description's.
TEST_F(SkillDescriptionTest, LinesAndRowsAreBoundToTheirSkillAtInitialize)
{
    DefinitionFolder folder;
    folder.types.Register<RecordingLine>("RecordingLine");
    folder.types.Register<RecordingStat>("RecordingStat");
    folder.WriteSkill("recorded", R"(
        "description": {"$type": "SkillBehaviourDescription", "skillName": "Skill/RecordedName",
            "skillDescriptions": [{"$type": "RecordingLine", "term": "d1"}, {"$type": "RecordingLine", "term": "d2"}]},
        "infoDisplay": {"$type": "SkillBehaviourInfoDisplay",
            "skillDescriptions": [{"$type": "RecordingLine", "term": "i1"}, {"$type": "RecordingLine", "term": "i2"}],
            "stats": [{"$type": "RecordingStat", "label": "s1"}, {"$type": "RecordingStat", "label": "s2"}]})");
    ASSERT_TRUE(folder.Load().Ok());
    const auto asset = folder.registry.FindByName<Data::Skill>("recorded");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->description->skillName, "Skill/RecordedName");

    bindings.clear();
    Data::SkillInstance skill(asset, false);
    EXPECT_TRUE(bindings.empty()) << "nothing is bound before Initialize";
    skill.Initialize(nullptr, nullptr);
    const std::vector<std::pair<std::string, Data::ISkill*>> expected{
        {"i1", &skill}, {"i2", &skill}, {"s1", &skill}, {"s2", &skill}, {"d1", &skill}, {"d2", &skill}};
    EXPECT_EQ(bindings, expected);
    EXPECT_NE(skill.Get<Data::SkillBehaviourDescription>()->GetDescription()[0], asset->description->skillDescriptions[0])
        << "the run-time skill's own copy";
    bindings.clear();
}

// Shipped lines: plain run-time skills hold distinct lines and rows, each bound to its own
// skill; caching ones share them, bound to the skill set up last.
TEST_F(SkillDescriptionTest, ContentLinesAreCopiedPerSkillOrSharedWithTheCache)
{
    Probe& owner = *Make("owner");
    const auto first = Bound("Sample Shot", owner);
    const auto second = Bound("Sample Shot", owner);
    const auto display = first->Get<Data::SkillBehaviourInfoDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->displayUse);
    EXPECT_FALSE(display->useSkillDescription);
    EXPECT_EQ(display->GetCustomSkillInfo(), "");
    ASSERT_EQ(display->GetDescription().size(), 1u);
    EXPECT_EQ(Named(display->GetDescription()[0]->GetParams()), (Pairs{{"RANGE", "6"}}));
    ASSERT_EQ(display->stats.size(), 2u);
    EXPECT_EQ(Terms(Lines(first)), std::vector<std::string>{"Skill/SampleShotDescription"});

    const auto otherDisplay = second->Get<Data::SkillBehaviourInfoDisplay>();
    EXPECT_NE(Lines(first)[0], Lines(second)[0]);
    EXPECT_NE(display->GetDescription()[0], otherDisplay->GetDescription()[0]);
    EXPECT_NE(display->stats[0], otherDisplay->stats[0]);
    EXPECT_EQ(BoundTo(Lines(first)[0]), first.get());
    EXPECT_EQ(BoundTo(Lines(second)[0]), second.get());
    EXPECT_EQ(BoundTo(display->GetDescription()[0]), first.get());
    for (const auto& row : display->stats) EXPECT_EQ(row->GetSkill(), first.get());

    const auto cachedOne = Bound("Sample Shot", owner, true);
    const auto cachedTwo = Bound("Sample Shot", owner, true);
    EXPECT_EQ(Lines(cachedOne)[0], Lines(cachedTwo)[0]);
    EXPECT_EQ(BoundTo(Lines(cachedOne)[0]), cachedTwo.get()) << "a shared line answers the skill bound last";
}

// What is tested: the drone's description lists what the owner's drone skills can do.
// Actions: give owners the drone skill with some drone-tagged skills, in a scrambled order, and
// set them up. Expected: the extract lines (or the default one), the scan line, then the damage,
// repair, commander-buff and troop-buff lines, those of other skills being their very objects.
TEST_F(SkillDescriptionTest, TheDroneDescriptionListsTheOwnersDroneSkillsInAFixedOrder)
{
    struct Row {
        const char* what;
        std::vector<std::string> skills;
        std::vector<std::string> terms;
    };
    const std::vector<Row> rows{
        {"no extract skill",
         {"Sample Drone Rally", "Sample Drone Repair", "Sample Orbdrone", "Sample Drone Strike"},
         {"Skill/OrbdroneBaseExtract", "Skill/OrbdroneBaseScan", "Skill/SampleDroneStrikeDescription",
          "Skill/SampleDroneRepairDescription", "Skill/SampleDroneRepairArmour", "Skill/SampleDroneRallyDescription"}},
        {"an extract skill",
         {"Sample Drone Uplink", "Sample Orbdrone", "Sample Drone Extract", "Sample Strike"},
         {"Skill/SampleDroneExtractDescription", "Skill/SampleDroneExtractRange", "Skill/OrbdroneBaseScan",
          "Skill/SampleDroneUplinkDescription"}},
        {"the drone alone", {"Sample Orbdrone"}, {"Skill/OrbdroneBaseExtract", "Skill/OrbdroneBaseScan"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Probe& owner = *Make(row.what);
        const auto learned = Learned(owner, row.skills);
        const auto drone = owner.skills.GetInAllSkill(Data::SkillBehaviourTag::TAG::ORBDRONE_MOVE);
        ASSERT_NE(drone, nullptr);
        ASSERT_NE(std::dynamic_pointer_cast<Data::SkillBehaviourOrbdroneDescription>(
                      drone->Get<Data::SkillBehaviourDescription>()),
                  nullptr);
        const Items& lines = Lines(drone);
        EXPECT_EQ(Terms(lines), row.terms);
        for (const auto& skill : learned) {
            if (skill == drone) continue;
            for (const auto& line : Lines(skill)) {
                if (std::find(lines.begin(), lines.end(), line) != lines.end()) {
                    EXPECT_EQ(BoundTo(line), skill.get()) << "still the other skill's own line";
                }
            }
        }
        const auto extract = owner.skills.GetInAllSkill(Data::SkillBehaviourTag::TAG::ORBDRONE_EXTRACT);
        if (extract) {
            EXPECT_EQ(lines[0], Lines(extract)[0]) << "the extract skill's line itself";
            EXPECT_EQ(lines[1], Lines(extract)[1]);
        } else {
            EXPECT_EQ(Named(lines[0]->GetParams()), (Pairs{{"COGNITION", "1"}}));
        }
        const auto scan = std::find_if(lines.begin(), lines.end(),
                                       [](const auto& line) { return line->GetTerm() == "Skill/OrbdroneBaseScan"; });
        ASSERT_NE(scan, lines.end());
        EXPECT_TRUE((*scan)->GetParams().empty());
    }
}

// What is tested: a restored drone skill lists the owner's drone skills once all are loaded.
// Actions: save an owner's drone, strike and extract skills (drone first), read them into
// another owner, Load each in order, then DidLoad each. Expected: after Load only the default
// lines (the later skills are not rebuilt yet); after DidLoad the loaded skills' own lines.
TEST_F(SkillDescriptionTest, DidLoadRebuildsTheDroneDescriptionAfterARoundTrip)
{
    Probe& owner = *Make("saved");
    Learned(owner, {"Sample Orbdrone", "Sample Drone Strike", "Sample Drone Extract"});
    const Engine::Serializer& saves = Cindral::Saves::SaveTypes::GetSerializer();
    Engine::SerializedData written;
    const auto wrote = saves.Serialize(owner.skills, written);
    ASSERT_TRUE(wrote.ok) << wrote.error;

    Probe& restored = *Make("restored");
    const auto read = saves.Deserialize(written.json, written.references, restored.skills);
    ASSERT_TRUE(read.ok) << read.error;
    const auto& all = restored.skills.GetAllSkills();
    ASSERT_EQ(all.size(), 3u);
    for (const auto& skill : all) skill->Load(nullptr, &restored);
    EXPECT_EQ(Terms(Lines(all[0])), (std::vector<std::string>{"Skill/OrbdroneBaseExtract", "Skill/OrbdroneBaseScan"}));

    for (const auto& skill : all) skill->DidLoad();
    const Items& lines = Lines(all[0]);
    EXPECT_EQ(Terms(lines),
              (std::vector<std::string>{"Skill/SampleDroneExtractDescription", "Skill/SampleDroneExtractRange",
                                        "Skill/OrbdroneBaseScan", "Skill/SampleDroneStrikeDescription"}));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], Lines(all[2])[0]) << "the loaded extract skill's line";
    EXPECT_EQ(lines[3], Lines(all[1])[0]) << "the loaded strike skill's line";
    EXPECT_NE(lines[3], Lines(owner.skills.GetAllSkills()[1])[0]) << "not the saved skill's";
}

// A skill without checks could give its run-time skills none: the file is refused, naming it and
// the field. Lines that are not text items and a panel template outside the content are refused.
TEST_F(SkillDescriptionTest, FilesWithoutChecksOrWithBadLinesAreRefused)
{
    DefinitionFolder folder;
    folder.Write("Skill", "no-info", R"("tag": {"$type": "SkillBehaviourTag", "tags": [1]})");
    folder.Write("Skill", "empty-info", R"("info": {"$type": "SkillBehaviourInfo"})");
    folder.Write("Skill", "checks-as-slot", R"("info": {"$type": "SkillInfoDefault"})");
    folder.WriteSkill("row-as-line", R"("description": {"$type": "SkillBehaviourDescription",
        "skillDescriptions": [{"$type": "SkillStatCustom"}]})");
    folder.WriteSkill("panel-outside", R"("infoDisplay": {"$type": "SkillBehaviourInfoDisplay",
        "customSkillInfo": "../panel.json"})");
    folder.WriteSkill("fine", R"("infoDisplay": {"$type": "SkillBehaviourInfoDisplay",
        "customSkillInfo": "ui/SkillInfoPanel.json", "notUseInMeta": true})");
    folder.Load();
    const struct {
        const char* name;
        std::vector<std::string> error;
    } refused[] = {
        {"no-info", {"no-info.json", "info"}},
        {"empty-info", {"empty-info.json", "info", "no use checks"}},
        {"checks-as-slot", {"checks-as-slot.json", "info", "SkillInfoDefault"}},
        {"row-as-line", {"row-as-line.json", "skillDescriptions", "SkillStatCustom"}},
        {"panel-outside", {"panel-outside.json", "customSkillInfo"}},
    };
    for (const auto& row : refused) {
        EXPECT_EQ(folder.registry.FindByName<Data::Skill>(row.name), nullptr) << row.name;
        EXPECT_TRUE(AnyErrorNames(folder.result, row.error)) << row.name;
    }
    const auto fine = folder.registry.FindByName<Data::Skill>("fine");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->infoDisplay->GetCustomSkillInfo(), "ui/SkillInfoPanel.json");
    EXPECT_TRUE(fine->infoDisplay->notUseInMeta);
    EXPECT_EQ(fine->description, nullptr) << "an absent slot is no such aspect";
}

// What is tested: every run-time skill answers with checks of its own, with or without the cache.
// Actions: make two skills of one asset each way, kill the owner of one, and reload the other.
// Expected: distinct copies bound to their skill (not the asset's object) that read their owner.
TEST_F(SkillDescriptionTest, EachRunTimeSkillHasItsOwnBoundChecks)
{
    using ERROR = Data::ActionErrorConfig::ERROR;
    const auto asset = Asset<Data::Skill>("Sample Strike");
    ASSERT_TRUE(asset && asset->info && asset->info->info);
    for (const bool cache : {false, true}) {
        SCOPED_TRACE(cache ? "caching" : "plain");
        Probe& alive = Make("alive")->Health(10);
        Probe& dead = Make("dead")->Health(0);
        const auto one = Bound("Sample Strike", alive, cache);
        const auto two = Bound("Sample Strike", dead, cache);
        EXPECT_EQ(one->Get<Data::SkillBehaviourInfo>() == two->Get<Data::SkillBehaviourInfo>(), cache)
            << "the info behaviour is shared only with the cache";
        const auto* checksOne = dynamic_cast<const Data::SkillInfo*>(one->GetInfo());
        const auto* checksTwo = dynamic_cast<const Data::SkillInfo*>(two->GetInfo());
        ASSERT_TRUE(checksOne && checksTwo);
        EXPECT_NE(checksOne, checksTwo);
        EXPECT_NE(checksOne, asset->info->info.get());
        EXPECT_NE(checksOne, one->Get<Data::SkillBehaviourInfo>()->info.get());
        EXPECT_EQ(checksOne->GetSkill(), one.get());
        EXPECT_EQ(checksTwo->GetSkill(), two.get());
        EXPECT_EQ(one->GetInfo()->CanUse(false), ERROR::NONE);
        EXPECT_EQ(two->GetInfo()->CanUse(false), ERROR::NODE_DEAD);

        one->Load(nullptr, &dead);
        const auto* reloaded = dynamic_cast<const Data::SkillInfo*>(one->GetInfo());
        ASSERT_NE(reloaded, nullptr);
        EXPECT_EQ(reloaded->GetSkill(), one.get());
        EXPECT_EQ(one->GetInfo()->CanUse(false), ERROR::NODE_DEAD) << "the rebuilt checks read the new owner";
    }
}

// A custom panel template counts only when the object made from it carries a skill info panel.
TEST_F(SkillDescriptionTest, OnlyAPanelWithASkillInfoComponentCounts)
{
    const auto display = Asset<Data::Skill>("Sample Shot")->infoDisplay;
    ASSERT_NE(display, nullptr);
    Engine::GameObject* panel = scene->CreateGameObject("Panel");
    Engine::GameObject* plain = scene->CreateGameObject("Plain");
    plain->AddComponent<Probe>();
    EXPECT_FALSE(display->HasUiSkillInfo(panel));
    panel->AddComponent<PanelStandIn>();
    EXPECT_TRUE(display->HasUiSkillInfo(panel));
    EXPECT_FALSE(display->HasUiSkillInfo(plain));
    EXPECT_FALSE(display->HasUiSkillInfo(nullptr));
}

} // namespace
} // namespace SkillTests
