#pragma once

#include "state/DirectStateModelModifier.h"
#include "state/WaveStateModelModifier.h"

class WaveStateModel;

// The embedded modifier of a wave: builds and installs a new snapshot at once, then notifies.
class DirectWaveStateModelModifier final
    : public DirectStateModelModifier<WaveStateModelModifier, WaveStateModel>
{
public:
    explicit DirectWaveStateModelModifier(WaveStateModel& wave);

    using WaveStateModelModifier::addPoint;

    // Shares the source wave's snapshot; notifies also when it was already installed.
    void assignFrom(StateModel const& source, StateUpdateContext const& context) override;
    // Installs the snapshot the value carries.
    void applySimpleValue(StateValueVariant const& value, StateUpdateContext const& context) override;

    // Installs the selection without notifying.
    void setSelection(WaveSelectionData const* selection, StateUpdateContext const& context) override;
    // An unchanged value installs nothing, notifies nobody and returns the given point.
    WavePoint const* replacePoint(WavePoint const* point, WavePoint const& value,
                                  StateUpdateContext const& context) override;
    // Always installs and notifies, also when nothing changed.
    std::vector<WavePoint const*> replacePoints(std::vector<WavePoint const*> const& points,
                                                std::vector<WavePoint> const& values,
                                                StateUpdateContext const& context) override;
    WavePoint const* insertPoint(WavePoint const* position, WavePoint const& value,
                                 StateUpdateContext const& context) override;
    WavePoint const* addPoint(WavePoint const& value, StateUpdateContext const& context) override;
    void removePoint(WavePoint const* point, StateUpdateContext const& context) override;
    void sortPoints(Less const& less, StateUpdateContext const& context) override;
    void clearPoints(StateUpdateContext const& context) override;

private:
    // Installs points (sorted by x) with the installed selection and notifies.
    void install(std::vector<std::shared_ptr<WavePoint const>>& points, StateUpdateContext const& context);
};
