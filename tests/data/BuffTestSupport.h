#pragma once

#include "platform/scene/SceneTestSupport.h"
#include "support/GameContent.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "entities/EntityContent.h"
#include "platform/content/ContentRegistry.h"
#include "platform/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace BuffTests {

using namespace Cindral::Dungeon::Data;
namespace Engine = Brasswick::Engine;

// The buffs of one content folder with every game asset type registered: the shipped set by
// default, or the odd templates kept for these tests.
class BuffContent {
public:
    explicit BuffContent(const std::filesystem::path& folder = SceneTests::ContentDir()) : registry(types)
    {
        GameContent::RegisterAssets(registry);
        result = registry.Load(folder);
    }
    ~BuffContent() { Cindral::Dungeon::Entities::EntityContent::Unregister(registry); }

    static std::filesystem::path TestingFolder() { return SceneTests::ContentDir() / "testing" / "buffs"; }

    // The template of that name, of any buff kind; null (and a failure) when there is none.
    std::shared_ptr<Buff> Template(std::string_view name) const
    {
        for (const char* type : {"Buff", "BuffPlayer", "BuffPlayerOnly", "BuffPlayerReduceCognition",
                                 "BuffPlayerCognitionPerTurn", "BuffEquipmentLimitUsePerTurn"}) {
            if (auto found = std::dynamic_pointer_cast<Buff>(registry.FindByName(type, name))) return found;
        }
        ADD_FAILURE() << "no buff template named " << name;
        return nullptr;
    }

    Engine::TypeRegistry types;
    Engine::ContentRegistry registry;
    Engine::ContentLoadResult result;
};

// The held buffs as "name#instanceNumber", oldest first.
inline std::vector<std::string> Held(const BuffContainer& container)
{
    std::vector<std::string> held;
    for (const auto& buff : container.GetList()) held.push_back(buff->name + "#" + std::to_string(buff->instanceNumber));
    return held;
}

} // namespace BuffTests
