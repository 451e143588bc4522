#include "support/DefinitionFolder.h"
#include "support/LogCapture.h"

#include "entities/RagdollConfig.h"

#include <gtest/gtest.h>

namespace {

using Cindral::Dungeon::Entities::RagdollConfig;

// What is tested: reading the ragdoll settings, a field missing or not.
// Actions: load a settings asset per row from a definition folder.
// Expected: the written values, or 27.0 / false with one warning naming the missing field.
TEST(HitTaskRagdollConfigTest, AMissingFieldReadsItsDefaultWithAWarning)
{
    struct Row {
        const char* name;
        const char* fields;
        float pushStrength;
        bool useExplosion;
        const char* missing;  // empty: no warning
    };
    const Row rows[]{
        {"both", R"("pushStrength": 12.5, "useExplosion": true)", 12.5f, true, ""},
        {"no strength", R"("useExplosion": true)", 27.0f, true, "pushStrength"},
        {"no explosion flag", R"("pushStrength": 40.0)", 40.0f, false, "useExplosion"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        DefinitionFolder folder;
        folder.Write("RagdollConfig", "Ragdoll_Test", row.fields);
        ASSERT_TRUE(folder.Load().errors.empty());
        const auto config = folder.registry.FindByName<RagdollConfig>("Ragdoll_Test");
        ASSERT_NE(config, nullptr);
        EXPECT_FLOAT_EQ(config->pushStrength, row.pushStrength);
        EXPECT_EQ(config->useExplosion, row.useExplosion);
        const int warnings = log.Count(Brasswick::Engine::LogType::Warning, {"RagdollConfig"});
        if (*row.missing) {
            EXPECT_EQ(warnings, 1);
            EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Ragdoll_Test", row.missing}), 1);
        } else {
            EXPECT_EQ(warnings, 0);
        }
    }
}

} // namespace
