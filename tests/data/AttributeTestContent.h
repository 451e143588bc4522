#pragma once

#include "platform/scene/SceneTestSupport.h"

#include "boot/GameTypes.h"
#include "data/Attribute.h"
#include "data/AttributeConstraintElectricGenerator.h"
#include "data/AttributeConstraintPlasmaPowerCell.h"
#include "data/AttributeConstraintWeapon.h"
#include "data/AttributeConstraintWeaponMelee.h"
#include "data/AttributeConstraintWeaponRange.h"
#include "data/Buff.h"
#include "entities/EntityContent.h"
#include "platform/content/ContentRegistry.h"
#include "platform/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace AttributeTests {

using Modifiers = std::vector<std::shared_ptr<Cindral::Dungeon::Data::Attribute>>;

// The attribute test content (tests/content/testing/attributes): plain buffs whose modifier lists
// the attribute tests fold and hand to containers, loaded with every game asset type.
class AttributeTestContent {
public:
    AttributeTestContent() : registry(types)
    {
        Cindral::Boot::GameTypes::RegisterAssets(registry);
        result = registry.Load(SceneTests::ContentDir() / "testing" / "attributes");
    }
    ~AttributeTestContent() { Cindral::Dungeon::Entities::EntityContent::Unregister(registry); }
    AttributeTestContent(const AttributeTestContent&) = delete;
    AttributeTestContent& operator=(const AttributeTestContent&) = delete;

    // The named buff template (a test failure when it is missing).
    std::shared_ptr<Cindral::Dungeon::Data::Buff> Buff(std::string_view name) const
    {
        auto buff = registry.FindByName<Cindral::Dungeon::Data::Buff>(name);
        EXPECT_NE(buff, nullptr) << "no buff \"" << name << "\" in the attribute test content";
        return buff;
    }
    // The template's modifiers; empty when the buff is missing.
    Modifiers Of(std::string_view buff) const
    {
        const auto found = Buff(buff);
        return found ? found->modifiers : Modifiers{};
    }
    // The template's only (or first) modifier.
    std::shared_ptr<Cindral::Dungeon::Data::Attribute> First(std::string_view buff) const
    {
        const Modifiers all = Of(buff);
        EXPECT_FALSE(all.empty()) << "buff \"" << buff << "\" carries no modifier";
        return all.empty() ? nullptr : all.front();
    }

    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry registry;
    Brasswick::Engine::ContentLoadResult result;
};

// The input constraints a skill may offer when its values are read, by name: "absent" is no
// list at all, "empty" a list without constraints.
inline const Cindral::Dungeon::Data::AttributeConstraints* Offered(std::string_view what)
{
    using namespace Cindral::Dungeon::Data;
    static const AttributeConstraints empty;
    static const AttributeConstraints weapon{std::make_shared<AttributeConstraintWeapon>()};
    static const AttributeConstraints melee{std::make_shared<AttributeConstraintWeaponMelee>()};
    static const AttributeConstraints range{std::make_shared<AttributeConstraintWeaponRange>()};
    static const AttributeConstraints cell{std::make_shared<AttributeConstraintPlasmaPowerCell>()};
    static const AttributeConstraints generator{std::make_shared<AttributeConstraintElectricGenerator>()};
    static const AttributeConstraints meleeAndCell{std::make_shared<AttributeConstraintWeaponMelee>(),
                                                   std::make_shared<AttributeConstraintPlasmaPowerCell>()};
    static const AttributeConstraints weaponAndGenerator{std::make_shared<AttributeConstraintWeapon>(),
                                                         std::make_shared<AttributeConstraintElectricGenerator>()};
    if (what == "absent") return nullptr;
    if (what == "empty") return &empty;
    if (what == "weapon") return &weapon;
    if (what == "melee") return &melee;
    if (what == "range") return &range;
    if (what == "cell") return &cell;
    if (what == "generator") return &generator;
    if (what == "melee+cell") return &meleeAndCell;
    if (what == "weapon+generator") return &weaponAndGenerator;
    ADD_FAILURE() << "no offered list named \"" << what << "\"";
    return nullptr;
}

} // namespace AttributeTests
