#pragma once

#include "state/DirectWaveDataModifier.h"
#include "state/StateModel.h"

#include <memory>

template <class T>
struct WaveOctavesStorage;

namespace Math
{
struct CubicSegment;
}

// The audio side's rendered form of one wave. Transient: its descriptor stores nothing. The audio
// engine writes the fields; the state framework creates, copies and transports them.
class WaveData final : public StateModel
{
public:
    WaveData();
    ~WaveData() override;

    StateModelModifier& getDirectModifier() override;
    std::unique_ptr<StateModel> clone() const override;
    TypeDescriptor const& getTypeDescriptor() const override;
    static TypeDescriptor const& getStaticTypeDescriptor();

    // 8192 samples of the rendered wave.
    std::shared_ptr<WaveOctavesStorage<float>> sampleTable;
    // 8192 cubic segments of the rendered wave.
    std::shared_ptr<WaveOctavesStorage<Math::CubicSegment>> segmentTable;
    // First and last sample of the sample table.
    float firstValue = 0.0f;
    float lastValue = 0.0f;
    // The level of a constant wave; 0 for a wave without points.
    float constantValue = 0.0f;
    float endValue = 0.0f;
    int mode = 2;
    // Whether the tables hold a varying wave; false for a constant one.
    bool hasTables = false;
    // The wave processor renders the wave only while this is set.
    bool renderEnabled = true;

private:
    DirectWaveDataModifier directModifier{*this};
};
