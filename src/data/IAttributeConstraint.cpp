#include "data/IAttributeConstraint.h"

#include <algorithm>
#include <vector>

namespace Cindral::Dungeon::Data {

std::uint64_t IAttributeConstraint::BitsOf(const std::set<std::type_index>& types)
{
    // Each constraint class gets the next bit the first time a set names it.
    static std::vector<std::type_index> known;
    std::uint64_t bits = 0;
    for (const std::type_index& type : types) {
        auto found = std::find(known.begin(), known.end(), type);
        if (found == known.end()) {
            if (known.size() == 64) return 0;
            found = known.insert(known.end(), type);
        }
        bits |= std::uint64_t{1} << (found - known.begin());
    }
    return bits;
}

} // namespace Cindral::Dungeon::Data
