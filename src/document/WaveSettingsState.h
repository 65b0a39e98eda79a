#pragma once

#include "document/DescribedStateModel.h"
#include "document/OscilloscopeViewMode.h"
#include "state/BoolState.h"
#include "state/EnumState.h"
#include "state/IntState.h"

class ServiceProvider;

// The wave editor's view and editing settings. Kept in the live document only: its place there is
// transient, so it is never stored.
class WaveSettingsState final : public DescribedStateModel<WaveSettingsState, ComplexStateModel>
{
public:
    static constexpr char const* typeName = "WaveSettingsState";

    // Defaults, then snapping on when the preference "SnapToGridByDefault" holds exactly "Yes" (the
    // default of "isSnapped" stays false).
    explicit WaveSettingsState(ServiceProvider const& services);

    static void buildClassDescriptor(StateClassBuilder<WaveSettingsState>& builder);

    // 0 or less edits points; 1 or more draws with the pen of that number.
    IntState<2147483647> editMode{0};
    BoolState isSnapped{false};
    BoolState showTripletGrid{false};
    BoolState showNoteGrid{false};
    EnumState<OscilloscopeViewMode> oscilloscopeViewMode{OscilloscopeViewMode::Auto};

protected:
    // New settings on the same registry, so that a clone exists although the descriptor makes none.
    std::unique_ptr<ComplexStateModel> createInstance() const override;

private:
    ServiceProvider const& services;
};
