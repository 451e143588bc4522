#include "EntityTestSupport.h"

#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/AshbaradPillar.h"
#include "entities/Generator.h"
#include "entities/NodeGeneratorData.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "entities/NodeVexilTurretData.h"
#include "entities/Orbdrone.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "entities/VexilTurret.h"
#include "entities/VexilTurretCross.h"

#include <functional>
#include <set>

namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Dungeon::Data::ISkill;
using Cindral::Dungeon::Data::Skill;

using DroneTest = EntityTests::ContentFixture;

std::vector<std::shared_ptr<Skill>> AssetsOf(const std::vector<std::shared_ptr<ISkill>>& made)
{
    std::vector<std::shared_ptr<Skill>> assets;
    for (const auto& skill : made) assets.push_back(skill ? skill->GetRefSkill() : nullptr);
    return assets;
}

// A drone's copy makes its items, then its skills, then its movement skill, once; the skills it
// yields end with the movement skill, and a drone without one yields only its listed skills.
TEST_F(DroneTest, ADroneCopyMakesItsItemsAndSkillsOnceWithTheMoveSkillLast)
{
    ASSERT_TRUE(EntityErrors().empty()) << EntityErrors().front();
    const struct {
        const char* definition;
        std::size_t equipments;
        bool move;
    } cases[] = {{"Orbdrone_Default", 0, true}, {"Orbdrone_Tether", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        auto copy = std::dynamic_pointer_cast<OrbdroneDataBase>(EntityContent::Copy(*Definition<OrbdroneDataBase>(c.definition)));
        ASSERT_NE(copy, nullptr);
        copy->Create();
        copy->Create();
        EXPECT_EQ(copy->equipmentInstances.size(), c.equipments);
        EXPECT_EQ(copy->GetEquipments().ToList().size(), c.equipments);
        EXPECT_EQ(copy->GetRefEquipments().ToList(), copy->equipments);
        EXPECT_EQ(AssetsOf(copy->skillInstances), copy->skills) << "one run-time skill per asset, in order";
        const std::vector<std::shared_ptr<ISkill>> yielded = copy->GetSkills().ToList();
        ASSERT_EQ(yielded.size(), copy->skills.size() + (c.move ? 1 : 0));
        EXPECT_EQ(copy->skillMoveInstance != nullptr, c.move);
        if (c.move) {
            EXPECT_EQ(yielded.back(), copy->skillMoveInstance);
            EXPECT_EQ(yielded.back()->GetRefSkill(), copy->GetSkillMove());
        }
    }
}

// The drone and every skill-bearing object make their run-time lists all or nothing: an empty
// skill asset part way fails the Create, leaves the lists as they were and the copy not created,
// so the Create after the content is mended makes each skill exactly once.
TEST_F(DroneTest, AFailedCreateLeavesNoHalfFilledListsBehind)
{
    struct Case {
        const char* definition;
        std::shared_ptr<EntityDataBase> shared;
        // Breaks the copy (an empty skill after the authored ones), then mends it.
        std::function<void(EntityDataBase&, bool broken)> edit;
        std::function<std::vector<std::shared_ptr<ISkill>>(EntityDataBase&)> skills;
    };
    auto objectCase = [this](const char* definition, auto* tag) {
        using D = std::remove_pointer_t<decltype(tag)>;
        return Case{definition, Definition<D>(definition),
                    [](EntityDataBase& base, bool broken) {
                        auto& def = dynamic_cast<D&>(base);
                        auto assets = def.GetRefSkills();
                        if (broken) assets.push_back(nullptr);
                        else std::erase(assets, nullptr);
                        def.SetSkills(assets);
                    },
                    [](EntityDataBase& base) { return dynamic_cast<D&>(base).GetSkills().ToList(); }};
    };
    const Case cases[] = {
        {"Orbdrone_Tether", Definition<OrbdroneDataBase>("Orbdrone_Tether"),
         [](EntityDataBase& base, bool broken) {
             auto& drone = dynamic_cast<OrbdroneDataBase&>(base);
             if (broken) drone.skills.push_back(nullptr);
             else std::erase(drone.skills, nullptr);
         },
         [](EntityDataBase& base) { return dynamic_cast<OrbdroneDataBase&>(base).GetSkills().ToList(); }},
        objectCase("VexilTurret_Default", static_cast<VexilTurretDataBase*>(nullptr)),
        objectCase("VexilTurretCross_Default", static_cast<VexilTurretCrossDataBase*>(nullptr)),
        objectCase("Generator_Default", static_cast<GeneratorDataBase*>(nullptr)),
        objectCase("AshbaradPillar_Default", static_cast<AshbaradPillarDataBase*>(nullptr)),
        objectCase("VexilOrrivaxFireballStatic_Default", static_cast<VexilOrrivaxFireballStaticDataBase*>(nullptr)),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition);
        ASSERT_NE(c.shared, nullptr);
        std::shared_ptr<EntityDataBase> copy = EntityContent::Copy(*c.shared);
        ASSERT_NE(copy, nullptr);
        c.edit(*copy, true);
        EXPECT_THROW(copy->Create(), std::invalid_argument);
        EXPECT_FALSE(copy->isCreated);
        EXPECT_TRUE(c.skills(*copy).empty()) << "nothing kept from the failed pass";
        if (auto* drone = dynamic_cast<OrbdroneDataBase*>(copy.get())) { EXPECT_TRUE(drone->equipmentInstances.empty()); }

        c.edit(*copy, false);
        copy->Create();
        copy->Create();
        EXPECT_TRUE(copy->isCreated);
        std::set<std::shared_ptr<Skill>> assets;
        std::size_t made = 0;
        for (const auto& skill : c.skills(*copy)) {
            if (skill->GetRefSkill() == nullptr) continue;
            ++made;
            assets.insert(skill->GetRefSkill());
        }
        EXPECT_GT(made, 0u);
        EXPECT_EQ(made, assets.size()) << "each authored skill made once";
    }
}

// A drone made for a launcher keeps the given definition; spawned, its data setup copies the
// radius and speed and fills its skills, the movement skill last.
TEST_F(DroneTest, ADroneMadeWithADefinitionIsSetUpFromItsCopy)
{
    auto drone = std::make_shared<Orbdrone>(Definition<OrbdroneDataBase>("Orbdrone_Default"));
    EXPECT_EQ(drone->GetRefData(), Definition<OrbdroneDataBase>("Orbdrone_Default"));
    auto routine = static_cast<IEntity&>(*drone).Spawn();
    while (routine.MoveNext()) app->Tick();
    ASSERT_NE(drone->GetNodeOrbdrone(), nullptr);
    const NodeOrbdroneData& record = *drone->GetNodeOrbdrone()->GetNodeOrbdroneData();
    EXPECT_EQ(record.entity, drone.get());
    EXPECT_FLOAT_EQ(record.characterRadius, 1.2f);
    EXPECT_FLOAT_EQ(record.movementSpeed, 4.0f);
    EXPECT_EQ(record.skills.GetAllSkills(), drone->baseData->GetSkills().ToList());
    EXPECT_EQ(drone->GetName(), "Units/Orbdrone");
}

// Two turrets of one definition own their own run-time skills and their own lives: what is done
// to one's skills or life leaves the other's as authored.
TEST_F(DroneTest, TwoTurretsOfOneDefinitionOwnSeparateSkillsAndLives)
{
    auto first = SpawnEntity<VexilTurret>("VexilTurret_Default");
    auto second = SpawnEntity<VexilTurret>("VexilTurret_Default");
    ASSERT_NE(first->GetNodeComponent(), nullptr);
    ASSERT_NE(second->GetNodeComponent(), nullptr);
    NodeVexilTurretData& a = *first->GetNodeComponent()->GetNodeVexilTurretData();
    NodeVexilTurretData& b = *second->GetNodeComponent()->GetNodeVexilTurretData();
    ASSERT_EQ(a.skills.GetAllSkills().size(), 1u);
    ASSERT_EQ(b.skills.GetAllSkills().size(), 1u);
    EXPECT_NE(a.skills.GetAllSkills()[0], b.skills.GetAllSkills()[0]);
    EXPECT_EQ(a.skills.GetAllSkills()[0]->GetRefSkill(), b.skills.GetAllSkills()[0]->GetRefSkill());

    a.skills.Disable(a.skills.GetAllSkills()[0]);
    EXPECT_TRUE(b.skills.IsEnabled(b.skills.GetAllSkills()[0]));
    const int authored = b.life.hp;
    a.life.Add(EntityLife::TYPE::HEALTH, -3);
    EXPECT_EQ(a.life.hp, authored - 3);
    EXPECT_EQ(b.life.hp, authored);
    EXPECT_EQ(authored, Definition<VexilTurretDataBase>("VexilTurret_Default")->life.hp);
}

// The skill-bearing objects' data setups take their copy's skills and life.
TEST_F(DroneTest, SkillBearingObjectsTakeTheirCopysSkillsAndLife)
{
    auto generator = SpawnEntity<Generator>("Generator_Default");
    auto fireball = SpawnEntity<VexilOrrivaxFireballStatic>("VexilOrrivaxFireballStatic_Default");
    ASSERT_NE(generator->GetNodeComponent(), nullptr);
    ASSERT_NE(fireball->GetNodeComponent(), nullptr);
    const NodeGeneratorData& g = *generator->GetNodeComponent()->GetNodeGeneratorData();
    EXPECT_EQ(g.skills.GetAllSkills(), generator->baseData->GetSkills().ToList());
    EXPECT_EQ(g.life.hpMax, generator->baseData->life.hpMax);
    const NodeVexilOrrivaxFireballStaticData& f = *fireball->GetNodeComponent()->GetNodeVexilOrrivaxFireballStaticData();
    EXPECT_EQ(f.skills.GetAllSkills(), fireball->baseData->GetSkills().ToList());
    EXPECT_EQ(f.entity, fireball.get());
}

} // namespace
