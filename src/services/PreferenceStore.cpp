/*
 * Holds the process's current store in one atomic shared pointer, made on first use as a file
 * store in the user folder; callers get a shared copy, so a store swapped out lives on while
 * someone still holds it.
 */
#include "services/PreferenceStore.h"

#include "services/FilePreferenceStore.h"

#include <atomic>

namespace
{
std::atomic<std::shared_ptr<PreferenceStore>>& currentStore()
{
    // Built on the first call of getCurrent or exchangeCurrent, not before.
    static std::atomic<std::shared_ptr<PreferenceStore>> store{
        std::make_shared<FilePreferenceStore>(FilePreferenceStore::getUserFolder())};
    return store;
}
} // namespace

std::shared_ptr<PreferenceStore> PreferenceStore::getCurrent()
{
    return currentStore().load();
}

std::shared_ptr<PreferenceStore> PreferenceStore::exchangeCurrent(std::shared_ptr<PreferenceStore> store)
{
    // A null store is refused in debug builds.
    jassert(store != nullptr);
    return currentStore().exchange(std::move(store));
}
