#pragma once

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Config {

class SearchNodeBarrierConstraints {
public:
    // The barrier is switched on; false for null or a barrier without a record.
    static bool IsEnable(Dungeon::Entities::NodeBarrier* barrier);
};

} // namespace Cindral::Config
