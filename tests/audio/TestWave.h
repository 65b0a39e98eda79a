#pragma once

#include "WaveTestPoints.h"
#include "audio/RenderedWave.h"
#include "audio/WaveTableBuilder.h"

#include <memory>
#include <vector>

// A wave rendered from points by the real table builder, as the oscillator reads the used wave.
class TestWave : public RenderedWave
{
public:
    explicit TestWave(const TestPoints& points) { set(points); }

    void set(const TestPoints& points)
    {
        builder.sample(points, levels);
        if (levels.isVarying)
            builder.evaluate(*values, *segments);
    }

    bool isVarying() const override { return levels.isVarying; }
    float getConstantValue() const override { return levels.constantValue; }
    const WaveOctavesStorage<float>& getValueTable() const override { return *values; }
    const WaveOctavesStorage<Math::CubicSegment>& getSegmentTable() const override { return *segments; }

    float valueAt(double phase) const
    {
        const double position = phase * WaveOctavesStorage<float>::count;
        const int index = static_cast<int>(position) & WaveOctavesStorage<float>::mask;
        return (*segments)[index].valueAt(static_cast<float>(position - static_cast<int>(position)));
    }

    WaveLevels levels;

private:
    std::vector<float> scratch = std::vector<float>(WaveTableBuilder::tableSize);
    WaveTableBuilder builder{scratch.data()};
    std::unique_ptr<WaveOctavesStorage<float>> values = std::make_unique<WaveOctavesStorage<float>>();
    std::unique_ptr<WaveOctavesStorage<Math::CubicSegment>> segments =
        std::make_unique<WaveOctavesStorage<Math::CubicSegment>>();
};

// A falling saw-like shape with soft and hard points.
inline TestPoints duckingPoints()
{
    return {{0, -1.0f, hard}, {1500, 0.2f, soft}, {4096, 0.8f, medium}, {8192, 1.0f, hard}};
}
