/*
 * Converts between the product's document and its compressed chunk, and between that chunk and
 * JUCE's VST3 host state; documentOf chains getStateInformation, ofVst3State and unpack.
 */
#include "ProductChunk.h"

#include <cstring>

namespace
{
constexpr char const zipMarker[] = "#zip#";
// Six bytes: the five marker characters and the string's terminating zero, which the chunk also
// carries.
constexpr size_t prefix = sizeof(zipMarker);
} // namespace

juce::ValueTree ProductChunk::unpack(juce::MemoryBlock const& chunk)
{
    // Chunks of six bytes or fewer, or not starting with the marker, give an invalid tree without
    // being decompressed.
    if (chunk.getSize() <= prefix || std::memcmp(chunk.getData(), zipMarker, prefix) != 0)
        return {};
    juce::MemoryInputStream packed(static_cast<char const*>(chunk.getData()) + prefix,
                                   chunk.getSize() - prefix, false);
    juce::GZIPDecompressorInputStream unpacked(&packed, false, juce::GZIPDecompressorInputStream::zlibFormat);
    juce::MemoryBlock tree;
    unpacked.readIntoMemoryBlock(tree);
    return juce::ValueTree::readFromData(tree.getData(), tree.getSize());
}

juce::MemoryBlock ProductChunk::pack(juce::ValueTree const& document)
{
    juce::MemoryBlock chunk(zipMarker, prefix);
    // Appends after the marker already in the block.
    juce::MemoryOutputStream out(chunk, true);
    {
        // The compressor lives in its own scope so that its destruction finishes the zlib stream
        // before the block is returned.
        juce::GZIPCompressorOutputStream packed(out);
        document.writeToStream(packed);
    }
    return chunk;
}

juce::MemoryBlock ProductChunk::ofVst3State(juce::MemoryBlock const& hostState)
{
    juce::MemoryBlock chunk;
    // The component chunk is the base64 text of the IComponent child in JUCE's binary-encoded XML.
    if (auto xml = juce::AudioProcessor::getXmlFromBinary(hostState.getData(),
                                                          static_cast<int>(hostState.getSize())))
        if (auto* component = xml->getChildByName("IComponent"))
            chunk.fromBase64Encoding(component->getAllSubText());
    return chunk;
}

juce::MemoryBlock ProductChunk::intoVst3State(juce::MemoryBlock const& hostState,
                                              juce::MemoryBlock const& chunk)
{
    juce::MemoryBlock edited;
    auto xml =
        juce::AudioProcessor::getXmlFromBinary(hostState.getData(), static_cast<int>(hostState.getSize()));
    auto* component = xml != nullptr ? xml->getChildByName("IComponent") : nullptr;
    if (component == nullptr)
        return edited;
    // The old base64 text goes first so the new chunk is not appended to it.
    component->deleteAllTextElements();
    component->addTextElement(chunk.toBase64Encoding());
    juce::AudioProcessor::copyXmlToBinary(*xml, edited);
    return edited;
}

juce::ValueTree ProductChunk::documentOf(juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation(state);
    return unpack(ofVst3State(state));
}
