/*
 * Checks room and column shape definitions as they are loaded, from both sides. One test reads
 * shapes by name from the shipped content and compares their cells and model paths. The other
 * fills a definition folder of its own with faulty and sound shapes, loads it once, and then looks
 * at both the reported errors and the registry.
 */
#include "support/DefinitionFolder.h"
#include "support/LoadErrors.h"
#include "support/TestFiles.h"

#include "tasks/exploration/ColumnShape.h"
#include "tasks/exploration/RoomShape.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Cindral::Dungeon::Exploration {
namespace {

using ::testing::ElementsAre;

// The shipped shapes load with their cells in file order and their models.
TEST(RoomTileShapesTest, TheShippedShapesLoad)
{
    GameContent content;
    const auto ell = content.Named<RoomShape>("RoomShape_L");
    ASSERT_NE(ell, nullptr);
    // ElementsAre fixes count and order: a fourth cell, or the same three in another order, fails.
    EXPECT_THAT(ell->cells, ElementsAre(glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1)));
    EXPECT_EQ(ell->prefabShape, "Map/RoomModel_L");
    for (const char* name : {"RoomShape_Single", "RoomShape_Square"}) EXPECT_NE(content.Named<RoomShape>(name), nullptr) << name;
    const auto column = content.Named<ColumnShape>("ColumnShape_Plain");
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->prefabShape, "Map/Column_Plain");
}

// A shape the map could not lay is a load error naming the asset and the field.
TEST(RoomTileShapesTest, AShapeTheMapCannotLayFailsTheLoadNamingIt)
{
    const struct {
        const char* type;
        const char* name;
        const char* fields;
        // Texts to look for in the errors. Cell indices count from zero and point at the offending
        // entry: in "Repeated" the third cell equals the first, so cells[2] is expected.
        std::vector<std::string> named;
    } cases[] = {
        {"RoomShape", "NoCells", R"("cells": [], "prefabShape": "Map/Model")", {"NoCells", "cells"}},
        {"RoomShape", "CellsMissing", R"("prefabShape": "Map/Model")", {"CellsMissing", "cells"}},
        {"RoomShape", "Repeated", R"("cells": [[0, 0], [1, 0], [0, 0]], "prefabShape": "Map/Model")",
         {"Repeated", "cells[2]", "(0, 0)", "already"}},
        {"RoomShape", "HalfCell", R"("cells": [[0, 0], [0.5, 0]], "prefabShape": "Map/Model")", {"HalfCell", "cells[1]"}},
        {"RoomShape", "NoModel", R"("cells": [[0, 0]], "prefabShape": "Map/Missing")", {"NoModel", "prefabShape", "Map/Missing"}},
        {"ColumnShape", "NoColumn", R"("prefabShape": "Map/Missing")", {"NoColumn", "prefabShape", "Map/Missing"}},
        {"ColumnShape", "EmptyColumn", R"("prefabShape": "")", {"EmptyColumn", "prefabShape"}},
    };
    DefinitionFolder folder;
    // The directory has to exist before the file is written. "Map/Model" then has a template
    // behind it, so rows using it fail only for their cells.
    std::filesystem::create_directories(folder.Root() / "templates" / "Map");
    WriteText(folder.Root() / "templates" / "Map" / "Model.json", R"({"name": "Model"})");
    // Sound shapes loaded beside the faulty ones show that a bad definition does not take its
    // neighbours down.
    folder.Write("RoomShape", "Good", R"("cells": [[0, 0], [1, 0]], "prefabShape": "Map/Model")");
    folder.Write("ColumnShape", "GoodColumn", R"("prefabShape": "Map/Model")");
    for (const auto& c : cases) folder.Write(c.type, c.name, c.fields);
    folder.Load();
    // One load gathers the errors of all rows, so each list includes the asset's own name.
    for (const auto& c : cases) {
        EXPECT_TRUE(AnyErrorNames(folder.result, c.named)) << c.name;
        // Reporting is not enough: the rejected shape must also stay out of the registry.
        EXPECT_EQ(folder.registry.FindByName(c.type, c.name), nullptr) << c.name;
    }
    EXPECT_NE(folder.registry.FindByName("RoomShape", "Good"), nullptr);
    EXPECT_NE(folder.registry.FindByName("ColumnShape", "GoodColumn"), nullptr);
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
