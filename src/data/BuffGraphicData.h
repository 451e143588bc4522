#pragma once

#include <string>

namespace Cindral::Dungeon::Data {

// The visuals of a kind of buff: the icon template of the buff bar and the template shown on
// the unit (template paths; empty for none).
class BuffGraphicData {
public:
    std::string prefabIconObject;
    std::string prefabWorldObject;
};

} // namespace Cindral::Dungeon::Data
