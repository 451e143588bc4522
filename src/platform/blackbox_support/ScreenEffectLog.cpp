/*
 * Keeps the screen effects shown in one process-wide list, in call order.
 */
#include "platform/blackbox_support/ScreenEffectLog.h"

namespace Brasswick::Engine::BlackboxSupport {

namespace {
std::vector<ScreenEffectLog::Entry>& Store()
{
    static std::vector<ScreenEffectLog::Entry> entries;
    return entries;
}
} // namespace

void ScreenEffectLog::Show(std::string_view material, float duration)
{
    Store().push_back({std::string(material), duration});
}

const std::vector<ScreenEffectLog::Entry>& ScreenEffectLog::Entries()
{
    // A live reference: later Show calls add to it, and Clear invalidates references to its
    // entries.
    return Store();
}

void ScreenEffectLog::Clear()
{
    Store().clear();
}

} // namespace Brasswick::Engine::BlackboxSupport
