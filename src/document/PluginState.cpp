/*
 * Defines the product's document and how old stored trees reach the current version. The
 * constructor gives each wave its own one-shot end default and gives mix and bandFrequency their
 * formatters. The descriptor lists the members after the metadata and marks the runtime ones
 * transient. The three translators edit raw value trees through ValueTreeAccessor, adding or
 * removing member nodes before the tree is decoded; the node helpers below build those nodes.
 */
#include "document/PluginState.h"

#include "document/ValueTexts.h"
#include "state/ValueTreeAccessor.h"
#include "state/ValueTreeProperties.h"
#include "state/VersionedTypeDescriptor.h"

#include <array>

namespace
{
// Makes a member node of type "float"; the value is held as a double.
juce::ValueTree floatNode(juce::String const& key, float value)
{
    return ValueTreeAccessor::accessMember("float", key, static_cast<double>(value));
}

juce::ValueTree boolNode(juce::String const& key, bool value)
{
    return ValueTreeAccessor::accessMember("bool", key, value);
}

juce::ValueTree intNode(juce::String const& key, int value)
{
    return ValueTreeAccessor::accessMember("int", key, value);
}

// What version 2 gave every wave, which differs from today's defaults for waves 9 and 10.
juce::ValueTree oneShotEndPhaseOfVersion2()
{
    // Sixteen unnamed float nodes, one per wave in the order of the defaults table, are gathered
    // under one "enumeration" node keyed "oneShotEndPhase".
    std::vector<juce::ValueTree> elements;
    for (auto const value : {0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f,
                             0.984375f, 1.0f, 1.0f, 0.984375f, 0.984375f, 1.0f, 1.0f, 1.0f, 0.984375f})
        elements.push_back(floatNode({}, value));
    return ValueTreeAccessor::addMemberNode("enumeration", "oneShotEndPhase", elements);
}

juce::ValueTree audioTriggeringOfVersion3()
{
    // These are the audio-trigger settings as version 3 stored them. translate3to4 removes the
    // node with this id, so a tree translated from version 2 up to version 4 ends without it.
    return ValueTreeAccessor::addMemberNode(
        "AudioTriggerState", "audioTriggering",
        {boolNode("active", false), boolNode("useSidechain", true), floatNode("inputGain", 0.525f),
         floatNode("hpCutoff", 0.2f), floatNode("lpCutoff", 1.0f), floatNode("threshold", 0.25f),
         floatNode("sensitivity", 0.72f), floatNode("minInterval", 0.0f), floatNode("delay", 0.0f),
         intNode("lookahead", 0), intNode("algorithm", 0), boolNode("midiOut", false),
         intNode("midiOutNote", 60)});
}

// A one-shot end of the wave: value 0, default the wave's own.
std::unique_ptr<FloatState> makeOneShotEndPhase(Defs::WaveId wave)
{
    // The default comes from the wave's own table entry and the value then starts at 0. Example:
    // the ninth wave gets default 0.895 but value 0.
    auto phase = std::make_unique<FloatState>(PluginState::getDefaultOneShotEndPhase(wave));
    phase->getModifier().setValue(0.0f, StateUpdateContext{});
    return phase;
}
} // namespace

// Each element of oneShotEndPhase is made through makeOneShotEndPhase, so each wave gets its own
// default. mix starts at 1 and bandFrequency at 0.5, which is 20 Hz * 2^4 = 320 Hz.
PluginState::PluginState(ServiceProvider& services)
    : DescribedStateModel(services), oneShotEndPhase(makeOneShotEndPhase), mix(1.0f, formatPercent),
      bandFrequency(0.5f, formatBandFrequency), waveSettings(services)
{
}

std::unique_ptr<ComplexStateModel> PluginState::createInstance() const
{
    // Makes a document with the constructor's values on the same registry.
    return std::make_unique<PluginState>(*getServiceProvider());
}

float PluginState::getDefaultOneShotEndPhase(Defs::WaveId wave)
{
    static constexpr std::array<float, 16> defaults{
        0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f,
        0.895f,    0.79f,     0.984375f, 0.984375f, 1.0f,      1.0f,      1.0f,      0.984375f};
    auto const index = static_cast<size_t>(wave);
    // A wave index past the table's sixteen entries falls back to the first entry, 0.984375.
    return index < defaults.size() ? defaults[index] : defaults.front();
}

void PluginState::buildClassDescriptor(StateClassBuilder<PluginState>& builder)
{
    // Each markTransient applies to the member just added, so triggerIndicator, waveDatas,
    // waveSettings and mainVolume are left out of stored documents. Every other member listed here
    // is kept.
    builder.consumeToSubclassDescriptor<PluginStateBase>()
        .addMember("loopLength", &PluginState::loopLength)
        .addMember("usedWave", &PluginState::usedWave)
        .addMember("speedType", &PluginState::speedType)
        .addMember("oneShotEndPhase", &PluginState::oneShotEndPhase)
        .addMember("midi", &PluginState::midi)
        .addMember("triggerSmoothing", &PluginState::triggerSmoothing)
        .addMember("triggerIndicator", &PluginState::triggerIndicator)
        .markTransient()
        .addMember("mix", &PluginState::mix)
        .addMember("bandOn", &PluginState::bandOn)
        .addMember("bandFrequency", &PluginState::bandFrequency)
        .addMember("bandSolo", &PluginState::bandSolo)
        .addMember("waves", &PluginState::waves)
        .addMember("waveDatas", &PluginState::waveDatas)
        .markTransient()
        .addMember("waveSettings", &PluginState::waveSettings)
        .markTransient()
        .addMember("mainVolume", &PluginState::mainVolume)
        .markTransient()
        .translatorVt("3", translate3to4, "4")
        .translatorVt("2", translate2to3, "3")
        .translatorVt("1", translate1to2, "2");
}

ComplexStateModelDescriptor<PluginState> const& PluginState::getStaticClassDescriptor()
{
    // Both casts are on references, so a descriptor of another kind throws std::bad_cast instead
    // of giving null.
    auto const& versioned = dynamic_cast<VersionedTypeDescriptor const&>(getStaticTypeDescriptor());
    return dynamic_cast<ComplexStateModelDescriptor<PluginState> const&>(versioned.getInnerDescriptor());
}

void PluginState::translate1to2(ValueTreeAccessor& accessor)
{
    // An invalid tree is left as it is. Otherwise the four members version 2 added are appended
    // with the values version 2 gave them: the per-wave ends from the table above, and the band
    // split off at 0.5.
    auto& tree = accessor.getTree();
    if (!tree.isValid())
        return;
    tree.appendChild(oneShotEndPhaseOfVersion2(), nullptr);
    tree.appendChild(boolNode("bandOn", false), nullptr);
    tree.appendChild(floatNode("bandFrequency", 0.5f), nullptr);
    tree.appendChild(boolNode("bandSolo", false), nullptr);
}

void PluginState::translate2to3(ValueTreeAccessor& accessor)
{
    auto& tree = accessor.getTree();
    if (tree.isValid())
        tree.appendChild(audioTriggeringOfVersion3(), nullptr);
}

void PluginState::translate3to4(ValueTreeAccessor& accessor)
{
    auto& tree = accessor.getTree();
    // There is no validity check because a lookup on an invalid tree gives an invalid child, and
    // then nothing is removed.
    auto const audioTriggering = tree.getChildWithProperty(ValueTreeProperties::id(), "audioTriggering");
    if (audioTriggering.isValid())
        tree.removeChild(audioTriggering, nullptr);
}
