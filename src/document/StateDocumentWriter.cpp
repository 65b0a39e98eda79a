/*
 * Turns an encoded value tree into bytes in the chosen format, appending to the target rather than
 * replacing its contents. The Zip and ZipFile forms start with their marker text and its zero byte
 * so loaders can recognise them.
 */
#include "document/StateDocumentWriter.h"

#include "document/StateDocumentMarkers.h"

void StateDocumentWriter::write(juce::ValueTree const& document, StateDocumentFormat format,
                                juce::MemoryBlock& target)
{
    switch (format)
    {
    case StateDocumentFormat::Zip:
        writeZip(document, target);
        return;
    case StateDocumentFormat::Xml:
    {
        // The true flag appends to what target already holds.
        juce::MemoryOutputStream stream(target, true);
        writeXml(document, stream);
        return;
    }
    case StateDocumentFormat::ZipFile:
        writeZipFile(document, target);
        return;
    case StateDocumentFormat::Binary:
    default:
        writeBinary(document, target);
    }
}

void StateDocumentWriter::writeBinary(juce::ValueTree const& document, juce::MemoryBlock& target)
{
    juce::MemoryOutputStream stream(target, true);
    document.writeToStream(stream);
}

void StateDocumentWriter::writeZip(juce::ValueTree const& document, juce::MemoryBlock& target)
{
    juce::MemoryOutputStream stream(target, true);
    // writeString writes the marker followed by a terminating zero byte.
    stream.writeString(StateDocumentMarkers::zip);
    // Default level and window: a zlib stream (header, deflate data, Adler-32), ended when the
    // compressor goes out of scope.
    juce::GZIPCompressorOutputStream compressor(stream);
    document.writeToStream(compressor);
}

void StateDocumentWriter::writeXml(juce::ValueTree const& document, juce::OutputStream& stream)
{
    // createXml gives null for an invalid tree, and then nothing is written.
    if (auto const xml = document.createXml())
        xml->writeTo(stream);
}

void StateDocumentWriter::writeZipFile(juce::ValueTree const& document, juce::MemoryBlock& target)
{
    auto xmlText = std::make_unique<juce::MemoryOutputStream>(256);
    writeXml(document, *xmlText);
    // The input stream keeps its own copy of the XML bytes and is released to the builder, which
    // takes ownership; 9 is the strongest compression level.
    auto xmlBytes = std::make_unique<juce::MemoryInputStream>(xmlText->getMemoryBlock(), true);

    juce::MemoryOutputStream stream(target, true);
    stream.writeString(StateDocumentMarkers::zipFile);
    juce::ZipFile::Builder archive;
    archive.addEntry(xmlBytes.release(), 9, StateDocumentMarkers::zipFileEntry, juce::Time::getCurrentTime());
    archive.writeToStream(stream, nullptr);
}
