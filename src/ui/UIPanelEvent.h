#pragma once

#include "framework/Delegates/Delegate.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Dungeon::UI {

// A panel's event. Every handler runs even when one before it throws: a failing effect must not
// leave the panel half opened or half closed. Each failure goes to the given reporter.
template <class... Args>
class UIPanelEvent {
public:
    using Handler = Brasswick::Delegates::Delegate<Args...>;

    void Add(Handler handler)
    {
        if (handler) handlers.push_back(std::move(handler));
    }
    void Remove(const Handler& handler)
    {
        auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }
    std::size_t Count() const { return handlers.size(); }

    template <class Report>
    void Invoke(Report&& report, Args... args) const
    {
        const std::vector<Handler> snapshot = handlers;
        for (const Handler& handler : snapshot) {
            try {
                handler(args...);
            } catch (const std::exception& error) {
                report(std::string_view(error.what()));
            } catch (...) {
                report(std::string_view("unknown error"));
            }
        }
    }

private:
    std::vector<Handler> handlers;
};

} // namespace Cindral::Dungeon::UI
