#include "Vst3ComponentState.h"

#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

juce::MemoryBlock Vst3ComponentState::save(juce::AudioPluginInstance& plugin)
{
    auto* component = static_cast<Steinberg::Vst::IComponent*>(plugin.getPlatformSpecificData());
    if (component == nullptr)
        return {};
    Steinberg::MemoryStream stream;
    if (component->getState(&stream) != Steinberg::kResultOk)
        return {};
    return {stream.getData(), static_cast<size_t>(stream.getSize())};
}

juce::MemoryBlock Vst3ComponentState::asHostState(juce::MemoryBlock const& componentState)
{
    juce::XmlElement state("VST3PluginState");
    state.createNewChildElement("IComponent")->addTextElement(componentState.toBase64Encoding());
    juce::MemoryBlock hostState;
    juce::AudioProcessor::copyXmlToBinary(state, hostState);
    return hostState;
}
