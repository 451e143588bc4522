#pragma once

#include "platform/scene/SceneTestSupport.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "data/BuffContainer.h"
#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/ISkillable.h"
#include "data/SkillContainer.h"
#include "entities/EntityContent.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeForgewright.h"
#include "platform/routines/Routine.h"
#include "platform/routines/YieldValue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace EquipmentTests {

using namespace Cindral::Dungeon::Data;
namespace Entities = Cindral::Dungeon::Entities;

// A unit that carries buffs (the unit base is not buffable yet).
class BuffableUnit : public Entities::NodeControllable, public virtual Entities::INodeBuffable {
public:
    BuffContainer& GetBuffs() override { return buffs; }
    BuffContainer buffs;
};

// A commander that carries buffs.
class BuffableCommander : public Entities::NodeForgewright, public virtual Entities::INodeBuffable {
public:
    BuffContainer& GetBuffs() override { return buffs; }
    BuffContainer buffs;
};

// An owner of skills that is no grid unit, as a hub record is.
class RecordOwner : public virtual ISkillable {
public:
    AttributeModifierContainer& GetAttributes() override { return attributes; }
    SkillContainer& GetSkills() override { return skills; }
    AttributeModifierContainer attributes;
    SkillContainer skills;
};

// Runs a task's routine to its end, nested routines first. The equipment tasks change state at
// once, so a wait or a frame yielded is a fault.
inline void RunToEnd(Brasswick::Engine::IRoutine& root)
{
    std::vector<std::shared_ptr<Brasswick::Engine::IRoutine>> nested;
    for (int step = 0; step < 200; ++step) {
        Brasswick::Engine::IRoutine& top = nested.empty() ? root : *nested.back();
        if (!top.MoveNext()) {
            if (nested.empty()) return;
            nested.pop_back();
            continue;
        }
        const Brasswick::Engine::YieldValue& yielded = top.Current();
        if (!yielded.IsRoutine()) {
            ADD_FAILURE() << "the task waited";
            return;
        }
        nested.push_back(yielded.AsRoutine());
    }
    ADD_FAILURE() << "the task did not end";
}

// Loads one definition file, alone, into a fresh registry and expects it refused: nothing loaded,
// no asset of that name, and an error that names the file and every piece given.
template <class Asset>
void ExpectRefused(const std::string& fileName, const std::string& assetName, const std::string& text,
                   const std::vector<std::string>& pieces)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "definitions" / "equipment");
    WriteText(folder / "definitions" / "equipment" / fileName, text);
    LogCapture log;
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry registry(types);
    ASSERT_TRUE(GameContent::RegisterAssets(registry));
    const auto result = registry.Load(folder.Path());
    Cindral::Dungeon::Entities::EntityContent::Unregister(registry);

    EXPECT_EQ(result.loaded, 0u);
    EXPECT_EQ(registry.FindByName<Asset>(assetName), nullptr);
    bool named = false;
    for (const auto& error : result.errors) {
        bool all = error.find(fileName) != std::string::npos;
        for (const auto& piece : pieces) all = all && error.find(piece) != std::string::npos;
        named = named || all;
    }
    EXPECT_TRUE(named) << (result.errors.empty() ? std::string("no error") : result.errors.front());
}

// The shipped content with the equipment test assets loaded after it into the same registry.
class EquipmentFixture : public ::testing::Test {
protected:
    EquipmentFixture() : testing(content.registry.Load(SceneTests::ContentDir() / "testing" / "equipment")) {}

    template <class T = Equipment>
    std::shared_ptr<T> Asset(const std::string& name) const
    {
        auto asset = content.Named<T>(name);
        EXPECT_TRUE(asset) << "no asset named " << name;
        return asset;
    }
    std::shared_ptr<EquipmentInstance> Make(const std::string& name, bool useCache = false) const
    {
        return std::make_shared<EquipmentInstance>(Asset(name), useCache);
    }

    GameContent content;
    Brasswick::Engine::ContentLoadResult testing;
};

} // namespace EquipmentTests
