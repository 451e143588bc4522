#pragma once

namespace Cindral::Dungeon::Data {

class Buff;

// The contract every buff family interface extends: the buff itself. Inherit it virtually.
class IBuff {
public:
    virtual ~IBuff() = default;
    virtual Buff& GetBuff() = 0;
};

} // namespace Cindral::Dungeon::Data
