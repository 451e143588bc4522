#pragma once

#include <string>

namespace Cindral::Saves {

class SaveDataBaseObject {
public:
    // The save database's content; there is no database until the save work lands.
    static std::string GetLogDataBase() { return "SaveDataBaseObject Instance null\n"; }
};

} // namespace Cindral::Saves
