#include "EquipmentTestSupport.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourCooldown.h"
#include "data/SkillData.h"
#include "data/SkillInstance.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <nlohmann/json.hpp>

namespace EquipmentTests {
namespace {

class SkillSaveTest : public EquipmentFixture {
protected:
    const Brasswick::Engine::Serializer& Saves() const { return Cindral::Saves::SaveTypes::GetSerializer(); }

    std::shared_ptr<ISkill> Instance(const std::string& name)
    {
        auto skill = std::make_shared<SkillInstance>(Asset<Skill>(name), false);
        skill->Initialize(nullptr, &owner);
        return skill;
    }
    Brasswick::Engine::SerializedData Write(SkillContainer& skills) const
    {
        Brasswick::Engine::SerializedData out;
        const auto written = Saves().Serialize(skills, out);
        EXPECT_TRUE(written.ok) << written.error;
        return out;
    }
    void Read(const Brasswick::Engine::SerializedData& saved, SkillContainer& loaded)
    {
        const auto read = Saves().Deserialize(saved.json, saved.references, loaded);
        ASSERT_TRUE(read.ok) << read.error;
        for (const auto& skill : loaded.GetAllSkills()) skill->Load(nullptr, &owner);
    }
    // The skills' names in order, each list a name of the set.
    static std::string Names(const SkillContainer::Skills& skills, const SkillContainer& of)
    {
        std::string text;
        for (const auto& skill : skills) {
            const auto& all = of.GetAllSkills();
            const bool inSet = std::find(all.begin(), all.end(), skill) != all.end();
            text += (text.empty() ? "" : " ") + skill->GetRefSkill()->name + (inSet ? "" : "(copy)");
        }
        return text;
    }

    RecordOwner owner;
};

// What is tested: a unit's skills come back from a save with their lists and counters, and a
// save written before the enabled list and the counters were kept still loads.
// Actions: enable one skill twice and disable another, set counters; save and read back; then
// read the same save with "enabledSkills" and every "data" taken out.
// Expected: the set, both lists (the same objects, a double entry kept) and the counters back;
// the older save enables every skill not disabled, with fresh counters.
TEST_F(SkillSaveTest, ListsAndCountersComeBackAndAnOlderSaveStillLoads)
{
    SkillContainer skills;
    for (const char* name : {"Warrior Slash", "Warrior Sweep", "Warrior Cleave"}) skills.Add(Instance(name));
    const auto all = skills.GetAllSkills();
    for (const auto& skill : all) skills.Enable(skill);
    skills.Enable(all[2]);
    skills.Disable(all[1]);
    SkillData& counters = *all[2]->GetData();
    counters = {0.5f, 2, 3, 7, 1, 2, true};
    const auto saved = Write(skills);

    SkillContainer loaded;
    Read(saved, loaded);
    EXPECT_EQ(Names(loaded.GetAllSkills(), loaded), "Warrior Slash Warrior Sweep Warrior Cleave");
    EXPECT_EQ(Names(loaded.GetEnabledSkills(), loaded), "Warrior Cleave Warrior Cleave Warrior Slash");
    EXPECT_EQ(Names(loaded.GetDisabledSkills(), loaded), "Warrior Sweep");
    ASSERT_EQ(loaded.GetAllSkills().size(), 3u);
    const SkillData& back = *loaded.GetAllSkills()[2]->GetData();
    EXPECT_EQ(back.nbUse, 0.5f);
    EXPECT_EQ(back.nbUseInTurn, 2);
    EXPECT_EQ(back.nbUseInFight, 3);
    EXPECT_EQ(back.nbUseTotal, 7);
    EXPECT_EQ(back.nbCognitionPointSpent, 1);
    EXPECT_EQ(back.cooldown, 2);
    EXPECT_TRUE(back.hasOpportunityAttack);
    ASSERT_NE(loaded.GetAllSkills()[2]->Get<SkillBehaviourCooldown>(), nullptr);
    EXPECT_EQ(loaded.GetAllSkills()[2]->Get<SkillBehaviourCooldown>()->GetCooldown(), 2);

    auto older = nlohmann::json::parse(saved.json);
    ASSERT_TRUE(older.contains("enabledSkills"));
    older.erase("enabledSkills");
    for (auto& skill : older["skills"]) {
        ASSERT_TRUE(skill.contains("data"));
        skill.erase("data");
    }
    SkillContainer old;
    Read({older.dump(), saved.references}, old);
    EXPECT_EQ(Names(old.GetEnabledSkills(), old), "Warrior Cleave Warrior Slash");
    EXPECT_EQ(Names(old.GetDisabledSkills(), old), "Warrior Sweep");
    ASSERT_EQ(old.GetAllSkills().size(), 3u);
    const SkillData& fresh = *old.GetAllSkills()[2]->GetData();
    EXPECT_EQ(fresh.nbUseInTurn, 0);
    EXPECT_EQ(fresh.cooldown, 0);
    EXPECT_FALSE(fresh.hasOpportunityAttack);
}

// What is tested: a restored skill rebuilds its behaviour copies on Load and keeps its counters.
// Actions: count uses on a skill, save the container, read it back and load the skills.
// Expected: the counters as saved, copies distinct from the saved skill's, bound to the loaded one.
TEST_F(SkillSaveTest, LoadRebuildsTheCopiesAndKeepsTheRestoredCounters)
{
    SkillContainer skills;
    skills.Add(Instance("Sample Strike"));
    const auto saved = skills.GetAllSkills()[0];
    saved->GetData()->nbUseTotal = 5;
    saved->GetData()->cooldown = 2;
    const auto written = Write(skills);

    SkillContainer loaded;
    Read(written, loaded);
    ASSERT_EQ(loaded.GetAllSkills().size(), 1u);
    const auto back = loaded.GetAllSkills()[0];
    EXPECT_EQ(back->GetRefSkill(), saved->GetRefSkill()) << "the asset is shared";
    EXPECT_EQ(back->GetData()->nbUseTotal, 5);
    EXPECT_EQ(back->GetData()->cooldown, 2);
    EXPECT_EQ(back->GetData()->skill, back.get());
    const auto copies = back->GetBehaviours();
    ASSERT_EQ(copies.size(), saved->GetBehaviours().size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_NE(copies[i], saved->GetBehaviours()[i]) << i;
        EXPECT_EQ(copies[i]->GetSkill(), back.get()) << i;
    }
}

} // namespace
} // namespace EquipmentTests
