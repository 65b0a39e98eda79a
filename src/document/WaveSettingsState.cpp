/*
 * Models the wave editor's settings. It registers its five states with the class descriptor under
 * their stored names. At construction it seeds snapping from the shared preferences. The services
 * reference is kept so that createInstance can build a new model on the same registry.
 */
#include "document/WaveSettingsState.h"

#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "shell/ServiceProvider.h"

namespace
{
bool snapsByDefault(ServiceProvider const& services)
{
    // Without a shared Preferences service snapping stays off, and any stored text other than
    // "Yes" also leaves it off.
    auto const* preferences = services.findService<Preferences>(ServiceDomain::shared);
    return preferences != nullptr && preferences->read(PreferenceKeys::SnapToGridByDefault) == "Yes";
}
} // namespace

WaveSettingsState::WaveSettingsState(ServiceProvider const& registry) : services(registry)
{
    // This runs after every member already has its default, so isSnapped is the only setting the
    // preference can change.
    isSnapped.getModifier().setValue(snapsByDefault(services), StateUpdateContext{});
}

std::unique_ptr<ComplexStateModel> WaveSettingsState::createInstance() const
{
    return std::make_unique<WaveSettingsState>(services);
}

void WaveSettingsState::buildClassDescriptor(StateClassBuilder<WaveSettingsState>& builder)
{
    // These strings are the member names the descriptor uses for each state.
    builder.addMember("editMode", &WaveSettingsState::editMode)
        .addMember("isSnapped", &WaveSettingsState::isSnapped)
        .addMember("showTripletGrid", &WaveSettingsState::showTripletGrid)
        .addMember("showNoteGrid", &WaveSettingsState::showNoteGrid)
        .addMember("oscilloscopeViewMode", &WaveSettingsState::oscilloscopeViewMode);
}
