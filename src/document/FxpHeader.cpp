/*
 * Writes the bank header word by word, big-endian.
 */
#include "document/FxpHeader.h"

juce::MemoryBlock FxpHeader::create(std::uint32_t documentLength)
{
    juce::MemoryOutputStream header(size);
    auto writeWord = [&header](std::uint32_t word) { header.writeIntBigEndian(static_cast<int>(word)); };
    header.write("CcnK", 4);
    // The size counts everything after this field, so 160 minus 8: a 1000-byte document gives
    // 1152.
    writeWord(documentLength + size - 8);
    header.write("FBCh", 4);
    writeWord(1);
    header.write("QDW7", 4);
    writeWord(0x00020009);
    writeWord(1);
    header.writeRepeatedByte(0, 128);
    writeWord(documentLength);
    return header.getMemoryBlock();
}
