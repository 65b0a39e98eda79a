/*
 * Carries host parameter values into a bound state and edits of that state back to the host.
 * setValue, on a host thread, clamps the value and stores it in the atomic value, counts the set
 * in hostSets and posts the parameter to the factory. Later, on the draining thread,
 * applyHostValue runs the receiver that connectWith installed. The message-side listener calls
 * notifyHost, which wraps edits in host gestures and starts the hold that delays host values.
 * Until connectWith runs, the receiver does nothing, and a null quantification makes takeValueOf
 * and giveHostValueTo do nothing.
 */
#include "audio/DawParameter.h"

#include "audio/AbstractQuantification.h"
#include "audio/DawParameterUpdateFactory.h"
#include "services/LeadingDecimal.h"
#include "state/SaturatingCast.h"
#include "state/StateListener.h"
#include "state/StateModel.h"
#include "state/StateModelTreeTargetProvider.h"
#include "state/ValueAdapter.h"

#include <cmath>
#include <typeinfo>

namespace
{
std::uint32_t now()
{
    return juce::Time::getApproximateMillisecondCounter();
}

// Hosts that list parameters by id (JUCE's LV2 host among them) keep the index order.
juce::String idOf(std::int32_t index)
{
    // Index 3 gives "param03" and index 12 gives "param12"; paddedLeft only pads, so index 100
    // gives "param100".
    return "param" + juce::String(index).paddedLeft('0', 2);
}

// With no message tree the parameter listens to the audio-side adapter itself. A state id the
// message tree lacks throws bad_cast, and the reference dynamic_cast throws too when the model is
// not a ValueAdapter.
ValueAdapter& messageSideAdapter(ValueAdapter& adapter, StateModelTreeTargetProvider* messageTree)
{
    if (messageTree == nullptr)
        return adapter;
    auto* model = messageTree->getModel(adapter.getStateModel().getId());
    if (model == nullptr)
        throw std::bad_cast();
    return dynamic_cast<ValueAdapter&>(*model);
}
} // namespace

juce::String const& DawParameter::getReservedName()
{
    // The function-local static is built on the first call, so the returned reference stays valid
    // for the program's life.
    static juce::String const name{"X (Reserved)"};
    return name;
}

DawParameter::DawParameter(std::int32_t index, juce::String parameterName, DawParameterUpdateFactory& owner)
    : juce::AudioProcessorParameterWithID(juce::ParameterID{idOf(index), 1}, parameterName),
      slot(static_cast<std::uint32_t>(index)), name(std::move(parameterName)), factory(owner)
{
}

DawParameter::~DawParameter() = default;

void DawParameter::connectWith(AbstractQuantification const& quantificationToUse, ValueAdapter& adapter,
                               StateModelTreeTargetProvider* messageTree)
{
    // quantification must be set before the store below, because toHostValue uses it for discrete
    // states.
    model = &adapter.getStateModel();
    quantification = &quantificationToUse;
    auto& uiAdapter = messageSideAdapter(adapter, messageTree);
    if (adapter.isContinuous())
    {
        // For a continuous state the host value passes straight through; numSteps -1 makes
        // getNumSteps fall back to JUCE's default.
        m_receiver = [&adapter](float v)
        { adapter.setNormalisedValue(v, StateUpdateContext{StateUpdateContext::hostParameter}); };
        discrete = false;
        numSteps = -1;
        defaultValue = adapter.getDefaultNormalisedValue();
    }
    else
    {
        // For a discrete state the receiver maps the host value to an index. It captures adapter
        // and quantification by reference, so both must outlive this parameter's use of it.
        m_receiver = [&adapter, &quantificationToUse](float v)
        {
            adapter.setIndex(quantificationToUse.toIndex(adapter.getNumValues(), v),
                             StateUpdateContext{StateUpdateContext::hostParameter});
        };
        discrete = true;
        numSteps = adapter.getNumValues();
        defaultValue = quantificationToUse.toNormalised(adapter.getDefaultIndex(), adapter.getNumValues());
    }
    // The host sees the bound state's value from the start, not 0: a host that echoes the values it
    // reads must not switch the effect off when no document could be loaded.
    store(toHostValue(adapter));
    addUiListener(uiAdapter);
}

void DawParameter::addUiListener(ValueAdapter& uiAdapter)
{
    // Assigning to the unique_ptr destroys any earlier listener. The lambda captures this, which
    // stays valid because the parameter owns the listener.
    listener =
        uiAdapter.createValueAdapterListener(false, [this](ValueAdapter& state, StateUpdateContext context)
                                             { notifyHost(toHostValue(state), context); });
}

float DawParameter::toHostValue(ValueAdapter& state) const
{
    if (state.isContinuous())
        return state.getNormalisedValue();
    return quantification->toNormalised(state.getIndex(), state.getNumValues());
}

void DawParameter::takeValueOf(ValueAdapter& state)
{
    // Placeholders never get a quantification, so they ignore this call.
    if (quantification != nullptr)
        store(toHostValue(state));
}

void DawParameter::passHostValueTo(ValueAdapter& state) const
{
    // The counts differ only while a host set is newer than the last applyHostValue; when they are
    // equal nothing is pending.
    if (appliedSets.load(std::memory_order_acquire) != hostSets.load(std::memory_order_acquire))
        giveHostValueTo(state);
}

void DawParameter::giveHostValueTo(ValueAdapter& state) const
{
    if (quantification == nullptr)
        return;
    const StateUpdateContext host{StateUpdateContext::hostParameter};
    const float hostValue = value.load();
    if (state.isContinuous())
    {
        // The tolerance keeps float rounding from counting as a change.
        if (std::abs(state.getNormalisedValue() - hostValue) > 1.0e-6f)
            state.setNormalisedValue(hostValue, host);
        return;
    }
    // Discrete states compare indices, so a host value inside the current step changes nothing.
    const int index = quantification->toIndex(state.getNumValues(), hostValue);
    if (index != state.getIndex())
        state.setIndex(index, host);
}

void DawParameter::setValue(float newValue)
{
    // With a host value of 1.3, taken is 1.0 and a correction is marked. A NaN also marks one,
    // because NaN never equals the value kept. The early return below still leaves the correction
    // pending.
    const float taken = acceptable(newValue);
    if (taken != newValue)
        correctionPending.store(true);
    if (taken == value.load())
        return;
    store(taken);
    // The value is stored before the count rises, so a drain that sees the new count also sees the
    // new value.
    hostSets.fetch_add(1, std::memory_order_release);
    factory.postUpdate(*this);
}

// A faulty host or script may send anything: outside 0..1 the value is clamped; NaN says nothing about
// a value, so the parameter keeps the one it has rather than jump to its default.
float DawParameter::acceptable(float hostValue) const
{
    // For example, -0.2 gives 0, 1.5 gives 1, and NaN gives the current value.
    return std::isnan(hostValue) ? value.load() : juce::jlimit(0.0f, 1.0f, hostValue);
}

void DawParameter::correctHostValue()
{
    // The exchange clears the flag, so each correction is announced once.
    if (correctionPending.exchange(false))
        announceValue();
}

void DawParameter::applyHostValue()
{
    // The count is read before the value. A set that lands between the two reads leaves
    // appliedSets behind hostSets, so it is not taken as applied.
    const auto seen = hostSets.load(std::memory_order_acquire);
    m_receiver(value.load());
    appliedSets.store(seen, std::memory_order_release);
}

void DawParameter::notifyHost(float newValue, StateUpdateContext context)
{
    const auto reason = context.getReason();
    // A change that came from the host is not sent back to it, which would loop.
    if (reason == StateUpdateContext::hostParameter)
        return;
    if (reason == StateUpdateContext::forced)
        hold.end();

    switch (context.getSubKind())
    {
    case StateUpdateContext::gestureBegins:
        // A forced gesture opens without starting the hold.
        if (reason != StateUpdateContext::forced)
            hold.start(now());
        openGesture();
        return;
    case StateUpdateContext::gestureEnds:
    // The sub kind after gestureEnds also closes the gesture.
    case StateUpdateContext::gestureEnds + 1:
        closeGesture();
        return;
    default:
        break;
    }

    // When the host already has the value nothing is sent, except to a wrapper that must hear
    // every change.
    if (getValue() == newValue)
    {
        if (announcesEveryChange)
            announceValue();
        return;
    }
    // A forced change is set without a gesture and without a new hold.
    if (reason == StateUpdateContext::forced)
    {
        store(newValue);
        setValueNotifyingHost(newValue);
        return;
    }
    // A plain edit restarts the hold. If no gesture is open, it wraps itself in one so the host
    // records a single edit; inside a user gesture it joins that one.
    hold.start(now());
    const bool ownGesture = gestureDepth == 0;
    if (ownGesture)
        openGesture();
    store(newValue);
    setValueNotifyingHost(newValue);
    if (ownGesture)
        closeGesture();
}

void DawParameter::openGesture()
{
    // gestureDepth counts nested opens, so only the outermost open calls beginChangeGesture.
    if (gestureDepth++ == 0)
        beginChangeGesture();
}

void DawParameter::closeGesture()
{
    // An end that has no open gesture is ignored.
    if (gestureDepth == 0)
        return;
    if (--gestureDepth == 0)
        endChangeGesture();
}

juce::String DawParameter::getName(int maxLen) const
{
    // A maxLen below 1 gives an empty name; otherwise the name is cut to maxLen characters.
    return maxLen < 1 ? juce::String() : name.substring(0, maxLen);
}

int DawParameter::getNumSteps() const
{
    // numSteps is positive only for a discrete state with at least one value; any other case gets
    // JUCE's default.
    return numSteps > 0 ? numSteps : juce::AudioProcessor::getDefaultNumParameterSteps();
}

juce::String DawParameter::getText(float normalisedValue, int /*maxLen*/) const
{
    // Shows the normalised value with two decimals, for example 0.5 as "0.50".
    return juce::String(static_cast<double>(normalisedValue), 2, false);
}

// A value the user types into a host's field is taken as typed, not lost.
float DawParameter::getValueForText(juce::String const& text) const
{
    // A number outside 0..1, such as "2", is clamped to 1.
    return juce::jlimit(0.0f, 1.0f, saturatingCast<float>(parseLeadingDecimal(text.trim())));
}
