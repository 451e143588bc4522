#pragma once

#include "platform/util/Guid.h"

#include <string>

namespace Cindral::Saves {

class IObjectUnique;

// Paths of the save store and the slot-index rules.
class SaveUtils {
public:
    static constexpr int SLOT_NUMBER = 10;
    static constexpr int AUTOSAVE_REPORT_INDEX = -500;
    static constexpr int AUTOSAVE_NUMBER = 2;
    static constexpr const char* SAVE_REPORT_NAME = "SaveReport";
    static constexpr int SAVE_REPORT_INDEX = -1000;
    static constexpr int AUTOSAVE_MINIMUM_DURATION_INTERVAL = 900;  // seconds

    static const std::string DirectorySeparator;

    // The data folder, the separator and the save folder.
    static std::string GetRootSavePath();
    // The slot folder: "SaveReport" for the report slot, else the index in decimal.
    static std::string GetProfilePath(int index);
    static std::string GetTempProfilePath();
    static bool IsIndexAutosave(int index);

    // The object's GUID, or the empty GUID for null.
    static Brasswick::Engine::Guid GetGuid(IObjectUnique* object);
};

} // namespace Cindral::Saves
