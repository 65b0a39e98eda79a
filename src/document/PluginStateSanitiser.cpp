/*
 * Walks a decoded document, puts stored values back into their ranges and returns one warning per
 * repair. visitMembers calls enter and leave around each member. enter skips transient members,
 * keeps MIDI sources as stored, records member names as a path for the warnings, and repairs
 * single values and wave point lists. leave drops a name only for members that enter named, so the
 * path stays in step with the walk.
 */
#include "document/PluginStateSanitiser.h"

#include "document/MidiState.h"
#include "document/PluginStateBase.h"
#include "state/TransientFlag.h"
#include "state/ValueAdapter.h"
#include "state/WaveStateModel.h"

#include <cmath>

namespace
{
WavePoint withinRange(WavePoint point)
{
    // x is held to 0..8192, y to -1..1 and factor to the range from soft to hard; for example, y =
    // 1.5 becomes 1 and x = -3 becomes 0. A NaN y is set to 0 explicitly, because every comparison
    // with NaN is false and jlimit would pass it through.
    point.x = juce::jlimit(0, 8192, point.x);
    point.y = std::isnan(point.y) ? 0.0f : juce::jlimit(-1.0f, 1.0f, point.y);
    point.factor =
        juce::jlimit(static_cast<int>(WavePoint::soft), static_cast<int>(WavePoint::hard), point.factor);
    return point;
}
} // namespace

juce::StringArray PluginStateSanitiser::sanitise(PluginStateBase& document)
{
    // A fresh sanitiser for each call, so the warnings and the name path start empty.
    PluginStateSanitiser sanitiser;
    document.visitMembers(sanitiser);
    return sanitiser.warnings;
}

bool PluginStateSanitiser::enter(StateModel& model, juce::String const& memberName,
                                 AbstractMember const* member)
{
    // Transient members are not stored, so they are neither checked nor named, and returning false
    // keeps the walk out of them.
    if (member != nullptr && member->hasFlag(TransientFlag::get()))
        return false;

    // The name is pushed before the MidiState check, because leave removes a name for every
    // non-transient member, MIDI sources included.
    names.add(memberName);
    // The MIDI filter keeps what was stored: a device index may name a device connected later, and the
    // MIDI input lets no message through on a channel or note it does not know.
    if (dynamic_cast<MidiState*>(&model) != nullptr)
        return false;
    // A value is repaired as a single leaf and a wave's points as one list; returning true lets
    // the walk go on into any children.
    if (auto* state = dynamic_cast<ValueAdapter*>(&model))
        sanitiseValue(*state);
    else if (auto* wave = dynamic_cast<WaveStateModel*>(&model))
        sanitiseWave(*wave);
    return true;
}

void PluginStateSanitiser::leave(StateModel&, juce::String const&, AbstractMember const* member)
{
    // Mirrors enter's transient check. The root has no member, so enter pushes its name and this
    // removes it.
    if (member == nullptr || !member->hasFlag(TransientFlag::get()))
        names.remove(names.size() - 1);
}

void PluginStateSanitiser::sanitiseValue(ValueAdapter& state)
{
    if (state.isContinuous())
        sanitiseContinuous(state);
    else
        sanitiseDiscrete(state);
}

void PluginStateSanitiser::sanitiseDiscrete(ValueAdapter& state)
{
    auto const index = state.getIndex();
    // An index within 0 to the count minus 1 is kept as it is.
    if (index >= 0 && index < state.getNumValues())
        return;

    // Example: a stored index 20 on a 17-value member is set to its default index, and the warning
    // gives the range 0..16.
    state.setIndex(state.getDefaultIndex(), StateUpdateContext{});
    warnings.add("Value " + juce::String(index) + " of " + path() + " is out of range 0.." +
                 juce::String(state.getNumValues() - 1) + "; set to " + juce::String(state.getIndex()) + ".");
}

void PluginStateSanitiser::sanitiseContinuous(ValueAdapter& state)
{
    // A non-finite value (NaN or infinity) goes to the default, because clamping cannot turn NaN
    // into a number in range. A finite value outside 0..1 is clamped instead; for example, 1.3
    // becomes 1.
    auto const value = state.getNormalisedValue();
    if (!std::isfinite(value))
    {
        state.setNormalisedValue(state.getDefaultNormalisedValue(), StateUpdateContext{});
        warnings.add("Value of " + path() + " is not a finite number; set to " +
                     juce::String(state.getNormalisedValue()) + ".");
    }
    else if (value < 0.0f || value > 1.0f)
    {
        state.setNormalisedValue(juce::jlimit(0.0f, 1.0f, value), StateUpdateContext{});
        warnings.add("Value " + juce::String(value) + " of " + path() + " is out of range 0..1; set to " +
                     juce::String(state.getNormalisedValue()) + ".");
    }
}

void PluginStateSanitiser::sanitiseWave(WaveStateModel& wave)
{
    auto const& points = wave.getPoints();
    auto const held = static_cast<int>(points.size());
    std::vector<WavePoint> kept;
    int moved = 0;
    for (auto const& point : points)
    {
        // At most maxWavePoints points are kept, in their stored order, and the rest count as
        // removed.
        if (static_cast<int>(kept.size()) == maxWavePoints)
            break;
        kept.push_back(withinRange(*point));
        // A point counts as moved when its clamped copy differs from the stored one.
        moved += kept.back() == *point ? 0 : 1;
    }
    auto const removed = held - static_cast<int>(kept.size());
    // A wave with no changes is left untouched and gives no warning.
    if (moved == 0 && removed == 0)
        return;

    // Replaces the snapshot that points belongs to.
    WaveStateModel::Data::createFrom(wave, kept, StateUpdateContext{});
    // One wave can give both warnings; the moved count covers kept points only.
    if (moved > 0)
        warnings.add("Wave " + path() + ": " + juce::String(moved) + " points moved into range.");
    if (removed > 0)
        warnings.add("Wave " + path() + " held " + juce::String(held) + " points; the last " +
                     juce::String(removed) + " were removed.");
}

juce::String PluginStateSanitiser::path() const
{
    // The member names from the root down, joined by dots, with the root's name first.
    return names.joinIntoString(".");
}
