// The makers' tools are reached only by opening their scene by name (--open-scene) or from a
// test: no scene or template a player can meet carries one, and nothing the game runs names a
// tool scene.

#include "platform/scene/ComponentRegistry.h"
#include "tools/ToolsContent.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Shipped()
{
    return fs::path(CINDRAL_SOURCE_CONTENT_DIR);
}

// Binary mode keeps the bytes as they are. A file that can't be opened gives an empty string,
// which the JSON parser rejects by throwing.
std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Extensions are compared with their dot and exact case. The iterator throws on a missing folder,
// so a wrong path can't pass for an empty list.
std::vector<fs::path> FilesBelow(const fs::path& folder, const std::set<std::string>& extensions)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && extensions.count(entry.path().extension().string())) files.push_back(entry.path());
    }
    return files;
}

// Walks the whole document, so components of nested objects are found at any depth; the set keeps
// each type once.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& types)
{
    if (node.is_object()) {
        if (node.contains("components") && node["components"].is_array()) {
            for (const auto& component : node["components"]) {
                // The null default makes a component without a type fail the string test, so the
                // const lookup below never meets a missing key.
                if (component.is_object() && component.value("type", nlohmann::json()).is_string()) {
                    types.insert(component["type"].get<std::string>());
                }
            }
        }
        for (const auto& [key, value] : node.items()) CollectTypes(value, types);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectTypes(value, types);
    }
}

bool ToolScene(const std::string& stem)
{
    // Both tests match only at the start: "Tool_TestSave" and "TestGamepadHints" pass, "MyTest"
    // doesn't.
    return stem.rfind("Tool_", 0) == 0 || stem.rfind("Test", 0) == 0;
}

// In a "Tools" folder of content/templates (templates/Tools/, templates/Units/Tools/...): the
// tool scenes' own templates.
bool ToolTemplate(const fs::path& relative)
{
    auto part = relative.begin();
    if (part == relative.end() || *part != "templates") return false;
    const fs::path folder = relative.parent_path();
    return std::any_of(folder.begin(), folder.end(), [](const fs::path& name) { return name == "Tools"; });
}

TEST(ToolReachTest, OnlyToolAndTestScenesCarryToolComponents)
{
    // Filled by the tools' own registration alone, so a newly registered tool is covered without a
    // list here.
    Brasswick::Engine::ComponentRegistry registry;
    ASSERT_TRUE(Cindral::Tools::ToolsContent::RegisterComponents(registry));
    std::set<std::string> tools;
    for (const std::string& name : registry.Names()) {
        // The preview marker sits on the game's own unit models.
        if (name != "PreviewDisable") tools.insert(name);
    }
    // With an empty set every check below would pass, so one known tool must be there.
    ASSERT_TRUE(tools.count("PropsViewer"));

    for (const char* folder : {"scenes", "templates"}) {
        for (const fs::path& file : FilesBelow(Shipped() / folder, {".json"})) {
            const fs::path relative = fs::relative(file, Shipped());
            // Scene names excuse scenes only: a template whose name starts with "Test" is still
            // checked.
            if ((folder == std::string("scenes") && ToolScene(file.stem().string())) || ToolTemplate(relative)) continue;
            std::set<std::string> types;
            CollectTypes(nlohmann::json::parse(Read(file)), types);
            for (const std::string& type : types) {
                EXPECT_EQ(tools.count(type), 0u) << relative.string() << " carries the tool component " << type;
            }
        }
    }
}

TEST(ToolReachTest, NoStateMenuOrShippedSceneNamesAToolScene)
{
    for (const fs::path& file : FilesBelow(Shipped(), {".json"})) {
        // Only the tool scenes may name one another; scenes starting with "Test" are searched here
        // too.
        if (file.parent_path().filename() == "scenes" && file.stem().string().rfind("Tool_", 0) == 0) continue;
        EXPECT_EQ(Read(file).find("Tool_"), std::string::npos) << fs::relative(file, Shipped()).string() << " names a tool scene";
    }
    const fs::path sources = fs::path(CINDRAL_TESTS_SOURCE_DIR).parent_path() / "src";
    for (const fs::path& file : FilesBelow(sources, {".h", ".cpp"})) {
        // The leading quote limits the search to string literals that begin with the prefix;
        // identifiers and comments don't count.
        EXPECT_EQ(Read(file).find("\"Tool_"), std::string::npos)
            << fs::relative(file, sources).string() << " names a tool scene";
    }
}

} // namespace
