/*
 * Wraps a stored block, pointing past its marker byte, and restores the bytes in place on
 * construction.
 */
#include "resources/EmbeddedResource.h"

#include "resources/ResourceScrambler.h"

EmbeddedResource::EmbeddedResource(const char* fileName, unsigned char* stored, int32_t byteCount)
    : name(juce::CharPointer_UTF8(fileName)), data(reinterpret_cast<const char*>(stored + 1)), size(byteCount)
{
    ResourceScrambler::restoreInPlace(stored, static_cast<size_t>(byteCount));
}
