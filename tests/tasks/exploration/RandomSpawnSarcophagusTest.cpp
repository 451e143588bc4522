/*
 * Checks which unit a sarcophagus releases while some enemies already live. The fixture puts two
 * active warriors into the battle, and each case builds its own RandomSpawnConfig: the
 * deployments, where given, carry a maximum per kind, and the sarcophagus lists carry the units
 * that may come out. Release installs a scripted random source, asks the config for an entity and
 * returns its definition's name, so a case fixes both the draws and the resulting unit. The living
 * warriors come from the fixture and not from the config, so every case starts from the same count
 * of two.
 */
#include "support/FixedRandom.h"
#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "entities/NodeVexilWarrior.h"
#include "entities/VexilDeathlessZorrik.h"
#include "entities/VexilDeathlessZorrikDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "platform/core/Random.h"
#include "tasks/exploration/RandomSpawnConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Exploration::RandomSpawnConfig;
using Exploration::RandomSpawnDeployment;
using Exploration::RandomSpawnDeploymentInteractive;
using Exploration::RandomSpawnEntityData;
using TYPE = Entities::EntityDataBase::TYPE;

// Two living enemy warriors stand in the battle; the configurations are built per case.
class RandomSpawnSarcophagusTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so this check keeps the
        // lines below from using a warrior that was not made.
        if (HasFatalFailure()) return;
        warrior->Record().isActive = true;
        warrior->RefreshSearch();
        // The second warrior brings the living count to two: a maximum of 2 is then reached, while
        // a maximum of 3 leaves room for one more.
        auto* second = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                           "Warrior 2", grid->GetNode(8, 2), vexil);
        ASSERT_NE(second, nullptr);
        second->Record().isActive = true;
        second->RefreshSearch();
    }

    std::shared_ptr<Entities::IEntityVexil> Warrior(const char* definition) const
    {
        auto entity = std::make_shared<Entities::VexilWarrior>();
        entity->RefData(content.Named<Entities::VexilWarriorDataBase>(definition));
        // ASSERT cannot be used in a function that returns a value, so a missing definition is
        // recorded here and the case runs on.
        EXPECT_NE(entity->RefData(), nullptr) << definition;
        return entity;
    }
    std::shared_ptr<Entities::IEntityVexil> Deathless() const
    {
        auto entity = std::make_shared<Entities::VexilDeathlessZorrik>();
        entity->RefData(content.Named<Entities::VexilDeathlessZorrikDataBase>("VexilDeathlessZorrik_Default"));
        EXPECT_NE(entity->RefData(), nullptr);
        return entity;
    }
    static RandomSpawnDeployment Composition(std::vector<std::pair<std::shared_ptr<Entities::IEntityVexil>, int>> kinds)
    {
        RandomSpawnDeployment deployment;
        for (auto& [entity, max] : kinds) {
            RandomSpawnEntityData entry;
            // Point and weight are equal for all entries, because these cases differ only in kind
            // and maximum.
            entry.point = 1;
            entry.weight = 1;
            entry.max = max;
            entry.entity = entity;
            deployment.entitiesData.push_back(std::move(entry));
        }
        return deployment;
    }
    static RandomSpawnDeploymentInteractive Releases(std::vector<std::shared_ptr<Entities::IEntityVexil>> entities)
    {
        RandomSpawnDeploymentInteractive deployment;
        deployment.entities = std::move(entities);
        return deployment;
    }
    // The kind's definition name of what the sarcophagus released, with the draws it made.
    std::string Release(const RandomSpawnConfig& config, std::vector<ScriptedRandom::Draw> draws)
    {
        auto random = std::make_shared<ScriptedRandom>(std::move(draws));
        // The source has to be in place before the entity is created. The local pointer stays
        // valid for the Done check, which fails if a scripted draw was left over.
        Brasswick::Engine::Random::SetSource(random);
        const auto released = config.CreateSarcophagusEntity();
        EXPECT_TRUE(random->Done()) << random->Report();
        // A null release, or one without a definition, becomes "(none)", so the case fails on a
        // readable name instead of a null access.
        return released && released->RefData() ? released->RefData()->name : std::string("(none)");
    }
};

// The sarcophagus against the living enemies' kinds.
// Two warriors live; the cases set the compositions' maximums and the sarcophagus's lists.
// The kind with the fewest living comes out; every kind at its maximum: the first list.
TEST_F(RandomSpawnSarcophagusTest, ItReleasesTheRarestLivingKindWithinTheCompositionsMaximums)
{
    // A draw whose only possible answer is 0, since the upper bound is exclusive. Such a draw is
    // still made and therefore has to be scripted.
    const auto one = [](int answer) { return ScriptedRandom::Int(0, 1, answer); };
    {
        SCOPED_TRACE("no deathless alive: a deathless");
        RandomSpawnConfig config;
        // The living counts are 2 warriors against 0 deathless, and the deathless is below its
        // maximum of 2, so it is the one expected.
        config.deployments = {Composition({{Warrior("Vexil Warrior"), 0}, {Deathless(), 2}})};
        config.sarcophagusDeployments = {Releases({Warrior("Vexil Warrior"), Deathless()})};
        EXPECT_EQ(Release(config, {one(0), one(0)}), "VexilDeathlessZorrik_Default");
    }
    {
        SCOPED_TRACE("every kind at its maximum: any unit of the first list");
        RandomSpawnConfig config;
        config.deployments = {Composition({{Warrior("Vexil Warrior"), 2}})};
        config.sarcophagusDeployments = {Releases({Warrior("Vexil Warrior"), Warrior("Vexil Warrior Runner")}),
                                         Releases({Warrior("Vexil Warrior Broad")})};
        // The range of 2 covers the two units of the first list, and answer 1 takes the second of
        // them. If the broad warrior of the other list took part, the range would be 3.
        EXPECT_EQ(Release(config, {one(0), ScriptedRandom::Int(0, 2, 1)}), "Vexil Warrior Runner");
    }
    {
        SCOPED_TRACE("the last composition with the kind sets its maximum");
        RandomSpawnConfig config;
        // With two living, the first composition's maximum of 1 would already be exceeded and only
        // the first list's single unit could come out. The runner from the second list is
        // reachable because the 3 counts.
        config.deployments = {Composition({{Warrior("Vexil Warrior"), 1}}), Composition({{Warrior("Vexil Warrior"), 3}})};
        config.sarcophagusDeployments = {Releases({Warrior("Vexil Warrior")}), Releases({Warrior("Vexil Warrior Runner")})};
        // Below its maximum of 3, both warriors are candidates with the same count.
        EXPECT_EQ(Release(config, {one(0), ScriptedRandom::Int(0, 2, 1)}), "Vexil Warrior Runner");
    }
    {
        SCOPED_TRACE("a kind missing from the compositions has no maximum");
        RandomSpawnConfig config;
        // The deployments stay empty, so no entry gives the broad warrior a maximum and it is
        // released although two warriors live.
        config.sarcophagusDeployments = {Releases({Warrior("Vexil Warrior Broad")})};
        EXPECT_EQ(Release(config, {one(0), one(0)}), "Vexil Warrior Broad");
    }
}

} // namespace
} // namespace SkillTaskBaseTests
