#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Localization {

// Marks a term field for the authoring tools with up to three term filters; the running game
// never reads it.
class I2LocTermsPopup {
public:
    std::optional<std::string> filter1;
    std::optional<std::string> filter2;
    std::optional<std::string> filter3;

    explicit I2LocTermsPopup(std::optional<std::string> filter1 = std::nullopt,
                             std::optional<std::string> filter2 = std::nullopt,
                             std::optional<std::string> filter3 = std::nullopt)
        : filter1(std::move(filter1)), filter2(std::move(filter2)), filter3(std::move(filter3))
    {
    }

    // The filters that are set, in order.
    std::vector<std::string> Filters() const
    {
        std::vector<std::string> set;
        for (const auto* filter : {&filter1, &filter2, &filter3}) {
            if (*filter) set.push_back(**filter);
        }
        return set;
    }
};

} // namespace Brasswick::Localization
