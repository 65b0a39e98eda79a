#pragma once

#include "state/ClassDescriptorBuilder.h"
#include "state/WaveStateModel.h"

// The class descriptor of a wave model class M: one member "points", the points in the order of
// getPoints as plain values. Loading installs them as new point objects through setPoints.
template <class M>
class WaveStateModelDescriptor final : public ClassDescriptor<M>
{
public:
    static std::unique_ptr<TypeDescriptor> build(juce::String typeName)
    {
        return ClassDescriptorBuilder<M, WaveStateModelDescriptor>(std::move(typeName))
            .template accessor<std::vector<WavePoint>>("points", WaveStateModel::getPointListDescriptor(),
                                                       &getPointValues, &setPointValues)
            .build();
    }

private:
    static std::vector<WavePoint> getPointValues(M const& wave)
    {
        std::vector<WavePoint> values;
        values.reserve(wave.getPoints().size());
        for (auto const& point : wave.getPoints())
            values.push_back(*point);
        return values;
    }

    static void setPointValues(M& wave, std::vector<WavePoint> const& values)
    {
        WaveStateModel::Points points;
        points.reserve(values.size());
        for (auto const& value : values)
            points.push_back(std::make_shared<WavePoint const>(value));
        wave.setPoints(points);
    }
};
