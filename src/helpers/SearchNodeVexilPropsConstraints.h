#pragma once

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Config {

class SearchNodeVexilPropsConstraints {
public:
    // The prop has been scanned; a prop without a record counts as not scanned.
    static bool IsScanned(Dungeon::Entities::NodeVexilProps* prop);
    static bool NotScanned(Dungeon::Entities::NodeVexilProps* prop);
};

} // namespace Cindral::Config
