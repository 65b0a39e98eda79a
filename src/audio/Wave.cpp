/*
 * Renders a drawn wave into its WaveData when the model reports a change. The listener sets a
 * dirty flag, and buildWaveTables consumes it: it samples the points, then either evaluates
 * tables, allocating them on first need, or hands over one constant level. Finally it writes the
 * levels back into the data. Subclasses choose what evaluate fills.
 */
#include "audio/Wave.h"

#include "state/IndexedWaveStateModel.h"
#include "state/WaveData.h"

#include <memory>

Wave::Wave(IndexedWaveStateModel& waveModel, WaveData& waveData, float* scratch)
    : model(waveModel), data(waveData), builder(scratch)
{
    model.addListener(this);
}

void Wave::stateModelChanged(StateUpdateContext const& context, StateModel&, void*)
{
    // Forced updates leave the tables as they are; any other reason schedules a rebuild.
    if (context.getReason() != StateUpdateContext::forced)
        dirty = true;
}

std::uint32_t Wave::getModelId() const
{
    return model.getId();
}

void Wave::buildWaveTables()
{
    if (!dirty)
        return;
    dirty = false;
    // The levels start from those the data holds; whatever sample leaves in them is written back
    // below.
    WaveLevels levels{data.hasTables, data.constantValue, data.firstValue, data.lastValue, data.endValue};
    // The time order, which the spline runs along; the model's indexed order is the editor's.
    builder.sample(model.getData()->points, levels);
    if (levels.isVarying)
    {
        // Tables are allocated only the first time the wave varies; a constant wave keeps any
        // tables it had, with hasTables false.
        if (data.sampleTable == nullptr || data.segmentTable == nullptr)
            allocateWaveTables(data);
        evaluate();
    }
    else
        setConstant(levels.constantValue);
    data.hasTables = levels.isVarying;
    data.constantValue = levels.constantValue;
    data.firstValue = levels.firstValue;
    data.lastValue = levels.lastValue;
    data.endValue = levels.endValue;
}

void Wave::evaluate()
{
    builder.evaluate(*data.sampleTable);
}

void allocateWaveTables(WaveData& data)
{
    // New shared pointers replace the old ones; anyone still holding the old tables keeps them
    // alive.
    data.sampleTable = std::make_shared<WaveOctavesStorage<float>>();
    data.segmentTable = std::make_shared<WaveOctavesStorage<Math::CubicSegment>>();
}
