/*
 * Builds a reference ValueTree and its JUCE binary form for the document reader tests. The tree
 * holds non-ASCII text, a 64-bit int, int, double, both bools, a nested array, binary data and a
 * void value, inside nested child nodes. toBinary writes any tree with JUCE's own writeToStream,
 * so the bytes the reader is tested against are exactly what JUCE produces.
 */
#pragma once

#include <juce_data_structures/juce_data_structures.h>

// A small tree with every kind of stored value, nested nodes and non-ASCII text.
inline juce::ValueTree makeDocumentTestTree()
{
    juce::ValueTree root{"PluginState"};
    // Non-ASCII text given as UTF-8 bytes, so the string has to be read through its UTF-8
    // encoding.
    root.setProperty("ProgramName", juce::String(juce::CharPointer_UTF8("K\xc3\xb6nig \xe2\x99\xab")),
                     nullptr);
    // The value is beyond the 32-bit int range, so it is stored as a 64-bit int and not as an int.
    root.setProperty("timestamp", juce::int64{1700000000123}, nullptr);
    juce::ValueTree metaData{"PluginStateMetaData"};
    metaData.setProperty("id", "metaData", nullptr);
    juce::ValueTree version{"string"};
    version.setProperty("id", "version", nullptr);
    version.setProperty("value", "4", nullptr);
    metaData.appendChild(version, nullptr);
    root.appendChild(metaData, nullptr);
    juce::ValueTree values{"values"};
    values.setProperty("int", -42, nullptr);
    values.setProperty("float", 0.25, nullptr);
    values.setProperty("on", true, nullptr);
    values.setProperty("off", false, nullptr);
    // The array contains another array, so the nested-array path of the reader is exercised.
    values.setProperty("list", juce::Array<juce::var>{1, "two", juce::Array<juce::var>{3.5}}, nullptr);
    // The blob has a zero byte inside it, so its length must come from its stored size and not
    // from where a zero byte appears.
    values.setProperty("blob", juce::MemoryBlock("\x01\x00\x02", 3), nullptr);
    // A void value is stored explicitly; the reader test checks that it comes back as void.
    values.setProperty("nothing", juce::var(), nullptr);
    root.appendChild(values, nullptr);
    return root;
}

inline juce::MemoryBlock toBinary(juce::ValueTree const& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream(stream);
    return stream.getMemoryBlock();
}
