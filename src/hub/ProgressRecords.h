#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Hub {

// Record `index` of a progress list matched to content by index: the list is made when
// missing, grown with fresh records up to the index, and an empty entry of a damaged file
// becomes a fresh record in place. A negative index gives a fresh record that is not stored.
template <class Record>
std::shared_ptr<Record> ProgressRecordAt(std::optional<std::vector<std::shared_ptr<Record>>>& list, int index)
{
    if (!list) list.emplace();
    if (index < 0) return std::make_shared<Record>();
    const auto at = static_cast<std::size_t>(index);
    while (list->size() <= at) list->push_back(std::make_shared<Record>());
    auto& record = (*list)[at];
    if (!record) record = std::make_shared<Record>();
    return record;
}

} // namespace Cindral::Hub
