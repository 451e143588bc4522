/*
 * Builds the folder paths of the save store by joining strings and tells autosave slots from the
 * rest; no folder is created or looked for here, so a returned path may not exist yet.
 */
#include "saves/SaveUtils.h"

#include "saves/GameConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "saves/IObjectUnique.h"

#include <filesystem>

namespace Cindral::Saves {

const std::string SaveUtils::DirectorySeparator(1, std::filesystem::path::preferred_separator);

std::string SaveUtils::GetRootSavePath()
{
    auto dataDir = Brasswick::Engine::Paths::DataDir();
    // Never fall back to the file system's root: stay in the working folder.
    if (!dataDir) Brasswick::Engine::Log::Error("No data folder for the saves: " + dataDir.error);
    // The lookup error is logged and not passed on, so callers get a relative path and no sign of
    // the failure.
    std::filesystem::path base = dataDir ? dataDir.path : std::filesystem::path(".");
    std::string root = base.string();
    root += DirectorySeparator;
    root += Boot::GameConfig::SAVE_FOLDER;
    return root;
}

std::string SaveUtils::GetProfilePath(int index)
{
    std::string path = GetRootSavePath();
    path += DirectorySeparator;
    // Slot 3 gives a folder named "3", autosave slot -500 one named "-500"; the index is not range
    // checked.
    path += index == SAVE_REPORT_INDEX ? std::string(SAVE_REPORT_NAME) : std::to_string(index);
    return path;
}

std::string SaveUtils::GetTempProfilePath()
{
    std::string path = GetRootSavePath();
    path += DirectorySeparator;
    path += "Temp";
    return path;
}

Brasswick::Engine::Guid SaveUtils::GetGuid(IObjectUnique* object)
{
    return object ? object->GetGuid() : Brasswick::Engine::Guid();
}

bool SaveUtils::IsIndexAutosave(int index)
{
    // Half-open range: with two autosaves from -500 it accepts -500 and -499, and rejects -498 and
    // the report slot -1000.
    return index >= AUTOSAVE_REPORT_INDEX && index < AUTOSAVE_REPORT_INDEX + AUTOSAVE_NUMBER;
}

} // namespace Cindral::Saves
