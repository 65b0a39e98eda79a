#pragma once

#include "services/PreferenceStore.h"

// Makes a store the process's preference store for the lifetime of a test.
class ScopedPreferenceStore
{
public:
    explicit ScopedPreferenceStore(std::shared_ptr<PreferenceStore> store)
        : previous(PreferenceStore::exchangeCurrent(std::move(store)))
    {
    }

    ~ScopedPreferenceStore() { PreferenceStore::exchangeCurrent(previous); }

    ScopedPreferenceStore(const ScopedPreferenceStore&) = delete;
    ScopedPreferenceStore& operator=(const ScopedPreferenceStore&) = delete;

private:
    std::shared_ptr<PreferenceStore> previous;
};
