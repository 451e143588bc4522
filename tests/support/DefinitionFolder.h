#pragma once

#include "support/GameContent.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// A content folder of definitions a test writes (broken assets, edge cases), loaded into a
// registry of its own with the game's asset types.
class DefinitionFolder {
public:
    DefinitionFolder() : registry(types) { std::filesystem::create_directories(folder.Path() / "definitions"); }
    ~DefinitionFolder() { Cindral::Dungeon::Entities::EntityContent::Unregister(registry); }

    // "<name>.json": {"type": type, "guid": <a fresh numbered GUID>, "name": name, <fields>}.
    void Write(std::string_view type, std::string_view name, std::string_view fields)
    {
        char guid[37];
        std::snprintf(guid, sizeof guid, "00000000-0000-4000-8000-%012d", ++count);
        std::string text = "{\"type\": \"";
        text += type;
        text += "\", \"guid\": \"";
        text += guid;
        text += "\", \"name\": \"";
        text += name;
        text += "\", ";
        text += fields;
        text += "}";
        WriteText(folder.Path() / "definitions" / (std::string(name) + ".json"), text);
    }

    // Skill descriptions and use checks: a skill asset with the default checks every skill
    // needs, then `fields`.
    void WriteSkill(std::string_view name, std::string_view fields)
    {
        Write("Skill", name, std::string(R"("info": {"$type": "SkillBehaviourInfo", "info": {"$type": "SkillInfoDefault"}}, )") + std::string(fields));
    }

    // The content folder itself, for the files definitions name (pictures).
    const std::filesystem::path& Root() const { return folder.Path(); }

    const Brasswick::Engine::ContentLoadResult& Load()
    {
        GameContent::RegisterAssets(registry);
        result = registry.Load(folder.Path());
        return result;
    }

    // Some load error mentions that text (a file name, an asset name).
    bool ErrorNames(std::string_view text) const
    {
        for (const std::string& error : result.errors) {
            if (error.find(text) != std::string::npos) return true;
        }
        return false;
    }

    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry registry;
    Brasswick::Engine::ContentLoadResult result;

private:
    TemporaryFolder folder;
    int count = 0;
};
