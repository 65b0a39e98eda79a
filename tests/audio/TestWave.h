#pragma once

#include "WaveTestPoints.h"
#include "audio/WaveCubic.h"
#include "state/IndexedWaveStateModel.h"
#include "state/WaveData.h"

#include <vector>

// A document wave and its data, rendered by the audio side's evaluator: what the oscillator plays.
struct TestWave
{
    explicit TestWave(const TestPoints& points)
    {
        allocateWaveTables(data);
        set(points);
    }

    // Replaces the points through the model's modifier, then renders the change.
    void set(const TestPoints& points)
    {
        WaveStateModel::Data::createFrom(model, points, StateUpdateContext{});
        wave.buildWaveTables();
    }

    // The segment table's value at a phase in [0, 1).
    float valueAt(double phase) const
    {
        const double position = phase * WaveOctavesStorage<float>::count;
        const int index = static_cast<int>(position) & WaveOctavesStorage<float>::mask;
        return (*data.segmentTable)[index].valueAt(static_cast<float>(position - static_cast<int>(position)));
    }

    const WaveOctavesStorage<float>& values() const { return *data.sampleTable; }

    IndexedWaveStateModel model;
    WaveData data;
    std::vector<float> scratch = std::vector<float>(WaveTableBuilder::tableSize);
    WaveCubic wave{model, data, scratch.data()};
};

// A falling saw-like shape with soft, medium and hard points.
inline TestPoints duckingPoints()
{
    return {{0, -1.0f, hard}, {1500, 0.2f, soft}, {4096, 0.8f, medium}, {8192, 1.0f, hard}};
}
