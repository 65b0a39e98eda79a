/*
 * A test service registry that holds a Preferences service over an in-memory store, and that can
 * store the snap-to-grid preference when a value is given.
 */
#pragma once

#include "services/MemoryPreferenceStore.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/ScopedPreferenceStore.h"
#include "shell/ServiceProvider.h"

#include <optional>

// An instance-wide registry with the preferences service over an in-memory store, optionally holding
// the snapping preference.
class DocumentServices
{
public:
    explicit DocumentServices(std::optional<juce::String> snapToGrid = std::nullopt)
    {
        services.addService(ServiceDomain::shared,
                            std::make_unique<Preferences>(&services, "com.test.Tovrel2"));
        // The snapping preference is written only when a value is given; otherwise it stays unset.
        if (snapToGrid.has_value())
            services.getService<Preferences>(ServiceDomain::shared)
                .write(PreferenceKeys::SnapToGridByDefault, *snapToGrid);
    }

    ServiceProvider& get() { return services; }

private:
    // Declared before `services`, so it is constructed before the registry and its Preferences and
    // destroyed after them.
    ScopedPreferenceStore store{std::make_shared<MemoryPreferenceStore>()};
    ServiceProvider services;
};
