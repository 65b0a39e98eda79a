#pragma once

#include "state/ValueTreeAccessor.h"

#include <vector>

// Stored plugin documents as older versions of the product wrote them, node by node.
namespace StoredDocuments
{
inline juce::ValueTree node(juce::Identifier const& type, juce::String const& key, juce::var const& value)
{
    return ValueTreeAccessor::accessMember(type, key, value);
}

inline juce::ValueTree parent(juce::Identifier const& type, juce::String const& key,
                              std::vector<juce::ValueTree> const& children)
{
    return ValueTreeAccessor::addMemberNode(type, key, children);
}

inline juce::ValueTree wave(std::vector<juce::ValueTree> const& points)
{
    return parent("IndexedWaveStateModel", {}, {parent("enumeration", "points", points)});
}

inline juce::ValueTree point(int x, double y, int factor)
{
    return parent("Point", {}, {node("int", "x", x), node("float", "y", y), node("int", "factor", factor)});
}

// Sixteen waves; the fifth holds points.
inline juce::ValueTree waves(std::vector<juce::ValueTree> const& pointsOfFifth)
{
    std::vector<juce::ValueTree> all;
    for (int index = 0; index < 16; ++index)
        all.push_back(wave(index == 4 ? pointsOfFifth : std::vector<juce::ValueTree>{}));
    return parent("enumeration", "waves", all);
}

inline juce::ValueTree metaData(juce::String const& version)
{
    return parent("PluginStateMetaData", "metaData",
                  {node("string", "version", version), node("string", "productName", "Tovrel"),
                   node("string", "productVersion", "1.2.0")});
}

// What every version held: loop length 1/2, wave 10, MIDI one shot, channel 3, note C4, no smoothing,
// mix 0.75 and a two-point fifth wave.
inline std::vector<juce::ValueTree> membersOfVersion1(juce::String const& version)
{
    return {metaData(version),
            node("int", "loopLength", 2),
            node("int", "usedWave", 9),
            node("int", "speedType", 2),
            parent("MidiState", "midi",
                   {node("int", "inDevice", 0), node("int", "inChannel", 3), node("int", "inOctave", 6),
                    node("int", "inNote", 0)}),
            node("bool", "triggerSmoothing", false),
            node("float", "mix", 0.75),
            waves({point(0, 1.0, 1), point(4096, -1.0, 3)})};
}

// Version 2 added a one-shot end of 0.5 per wave and a soloed band at 0.25.
inline std::vector<juce::ValueTree> membersOfVersion2(juce::String const& version)
{
    auto members = membersOfVersion1(version);
    std::vector<juce::ValueTree> phases;
    for (int index = 0; index < 16; ++index)
        phases.push_back(node("float", {}, 0.5));
    members.push_back(parent("enumeration", "oneShotEndPhase", phases));
    members.push_back(node("bool", "bandOn", true));
    members.push_back(node("float", "bandFrequency", 0.25));
    members.push_back(node("bool", "bandSolo", true));
    return members;
}

inline juce::ValueTree audioTriggering()
{
    return parent("AudioTriggerState", "audioTriggering",
                  {node("bool", "active", true), node("bool", "useSidechain", false),
                   node("float", "inputGain", 0.5), node("float", "hpCutoff", 0.1),
                   node("float", "lpCutoff", 0.9), node("float", "threshold", 0.3),
                   node("float", "sensitivity", 0.6), node("float", "minInterval", 0.1),
                   node("float", "delay", 0.2), node("int", "lookahead", 1), node("int", "algorithm", 2),
                   node("bool", "midiOut", true), node("int", "midiOutNote", 61)});
}

// Version 3 also held the audio-trigger settings.
inline std::vector<juce::ValueTree> membersOfVersion3(juce::String const& version)
{
    auto members = membersOfVersion2(version);
    members.push_back(audioTriggering());
    return members;
}

// A "PluginState" node; without a version property when version is empty.
inline juce::ValueTree document(juce::String const& version, std::vector<juce::ValueTree> const& members)
{
    auto tree = parent("PluginState", {}, members);
    if (version.isNotEmpty())
        tree.setProperty("version", version, nullptr);
    return tree;
}
} // namespace StoredDocuments
