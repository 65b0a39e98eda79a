#pragma once

#include "state/StateModelVisitor.h"

#include <juce_core/juce_core.h>

class PluginStateBase;
class ValueAdapter;
class WaveStateModel;

// Brings the stored values of a freshly decoded document into the ranges the plugin can work with:
// documents come from hosts and files. Integers and enumerations outside their values (loop length,
// wave and speed type select tables and host parameter steps) and floats that are no finite number
// take their defaults, floats are clamped to 0..1, wave points to x 0..8192, y -1..1 and factor 1..3,
// and a wave keeps at most its first 10 points. The MIDI filter's values are kept as stored, in range
// or not. Transient members are never read from a document and are left alone. Every repair is
// reported as one warning text.
class PluginStateSanitiser final : private StateModelVisitor
{
public:
    static constexpr int maxWavePoints = 10;

    static juce::StringArray sanitise(PluginStateBase& document);

private:
    bool enter(StateModel& model, juce::String const& memberName, AbstractMember const* member) override;
    void leave(StateModel& model, juce::String const& memberName, AbstractMember const* member) override;

    void sanitiseValue(ValueAdapter& state);
    void sanitiseDiscrete(ValueAdapter& state);
    void sanitiseContinuous(ValueAdapter& state);
    void sanitiseWave(WaveStateModel& wave);

    juce::String path() const;

    juce::StringArray names;
    juce::StringArray warnings;
};
