#pragma once

#include "EntityTestSupport.h"
#include "entities/NodeControllable.h"
#include "helpers/Search.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EntityTests {

// Copies the unit's record through the save serializer and injects the copy at 0, as a battle
// restore does.
inline void RestoreThroughSave(Cindral::Dungeon::Entities::NodeControllable& unit)
{
    std::shared_ptr<Cindral::Saves::ISavedInjectable> saved = unit.Data();
    std::shared_ptr<Cindral::Saves::ISavedInjectable> loaded;
    const auto result = Cindral::Saves::SaveTypes::GetSerializer().Copy(saved, loaded);
    ASSERT_TRUE(result.ok) << result.error;
    unit.Inject(0, loaded);
    ASSERT_EQ(unit.Data(), loaded);
}

// Unit kinds spawned from the content set and initialised as the mission does; the registry is
// cleared after each test.
class UnitKindFixture : public ContentFixture {
protected:
    void TearDown() override
    {
        units.clear();
        Cindral::Config::Search::Clear();
        ContentFixture::TearDown();
    }

    template <class E>
    Cindral::Dungeon::Entities::NodeControllable* Spawn(const std::string& definition)
    {
        auto entity = SpawnEntity<E>(definition);
        units.push_back(entity);
        Cindral::Dungeon::Entities::NodeControllable* unit = entity->GetNodeComponent();
        EXPECT_NE(unit, nullptr) << definition;
        if (unit) Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*unit->GetGameObject());
        return unit;
    }

    std::vector<std::shared_ptr<Cindral::Dungeon::Entities::IEntity>> units;
};

} // namespace EntityTests
