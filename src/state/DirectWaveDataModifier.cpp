#include "state/DirectWaveDataModifier.h"

#include "state/CubicSegment.h"
#include "state/WaveOctavesStorage.h"

#include "state/Disposer.h"
#include "state/WaveData.h"
#include "state/ZoneContext.h"

namespace
{
// Copies the incoming pointer first, so a model assigned from itself reads nothing released.
template <class T>
void replaceTable(std::shared_ptr<T>& table, std::shared_ptr<T> incoming, Disposer& disposer)
{
    disposer.dispose(std::exchange(table, std::move(incoming)));
}

// The audio side rewrites its tables in place: the message-side tree keeps copies of its own.
template <class T>
std::shared_ptr<T> tableFor(ZoneContext const& zone, std::shared_ptr<T> const& source)
{
    if (zone.getZone() != ZoneContext::userTree || source == nullptr)
        return source;
    return std::make_shared<T>(*source);
}
} // namespace

DirectWaveDataModifier::DirectWaveDataModifier(WaveData& waveData) : DirectStateModelModifier(waveData) {}

void DirectWaveDataModifier::assignFrom(StateModel const& source, StateUpdateContext const&)
{
    auto const* sourceData = dynamic_cast<WaveData const*>(&source);
    jassert(sourceData != nullptr); // the source must be a WaveData
    if (sourceData == nullptr)
        return;
    if (sourceData->hasTables)
    {
        auto const& zone = getZoneContext();
        replaceTable(model.sampleTable, tableFor(zone, sourceData->sampleTable), zone.getDisposer());
        replaceTable(model.segmentTable, tableFor(zone, sourceData->segmentTable), zone.getDisposer());
    }
    model.firstValue = sourceData->firstValue;
    model.lastValue = sourceData->lastValue;
    model.constantValue = sourceData->constantValue;
    model.endValue = sourceData->endValue;
    model.mode = sourceData->mode;
    model.hasTables = sourceData->hasTables;
    model.renderEnabled = sourceData->renderEnabled;
}
