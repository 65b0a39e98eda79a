#pragma once

#include "audio/WaveTableBuilder.h"
#include "state/StateModel.h"

#include <cstdint>

class IndexedWaveStateModel;
class WaveData;

// The audio side's evaluator of one drawn wave: listens to the wave's model and, once its points have
// changed, renders them into the wave's data (value and segment tables and levels).
class Wave : public StateModel::Listener
{
public:
    // `scratch` holds one cycle of floats, shared by the waves of a set (they render one at a time).
    Wave(IndexedWaveStateModel& model, WaveData& data, float* scratch);

    // Marks the wave for rendering, unless the model was only told to notify.
    void stateModelChanged(StateUpdateContext const& context, StateModel& model, void* detail) override;

    // Renders the tables when the points changed since the last time; allocates only when the data
    // holds no tables yet.
    void buildWaveTables();

    bool isDirty() const { return dirty; }
    std::uint32_t getModelId() const;
    IndexedWaveStateModel& getModel() const { return model; }
    WaveData& getData() const { return data; }

protected:
    // Turns the freshly sampled scratch table into the wave's tables: here the value table only.
    virtual void evaluate();
    // Hook for a wave whose points all lie at one level; nothing here needs more than that level.
    virtual void setConstant(float) {}
    const WaveTableBuilder& getBuilder() const { return builder; }

private:
    IndexedWaveStateModel& model;
    WaveData& data;
    WaveTableBuilder builder;
    bool dirty = true;
};

// Gives the data fresh, silent tables in place of those it held.
void allocateWaveTables(WaveData& data);
