#include "document/FxpFileWriter.h"

#include "document/FxpHeader.h"
#include "services/StateDocumentLimits.h"

bool FxpFileWriter::write(juce::File const& target, juce::MemoryBlock const& document)
{
    if (document.getSize() > StateDocumentLimits::maxBytes)
        return false;
    juce::TemporaryFile temporary(target);
    {
        juce::FileOutputStream stream(temporary.getFile(), bufferSize);
        if (!stream.openedOk())
            return false;
        auto const header = FxpHeader::create(static_cast<std::uint32_t>(document.getSize()));
        if (!stream.write(header.getData(), header.getSize()) ||
            !stream.write(document.getData(), document.getSize()))
            return false;
        stream.flush();
        if (stream.getStatus().failed())
            return false;
    }
    return temporary.overwriteTargetFileWithTemporary();
}
