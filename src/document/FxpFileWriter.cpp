#include "document/FxpFileWriter.h"

#include "document/FxpHeader.h"
#include "services/StateDocumentLimits.h"

#include <cerrno>
#include <cstring>

juce::Result FxpFileWriter::write(juce::File const& target, juce::MemoryBlock const& document)
{
    if (document.getSize() > StateDocumentLimits::maxBytes)
        return juce::Result::fail("The document is too large.");
    juce::TemporaryFile temporary(target);
    {
        juce::FileOutputStream stream(temporary.getFile(), bufferSize);
        if (!stream.openedOk())
            return stream.getStatus();
        auto const header = FxpHeader::create(static_cast<std::uint32_t>(document.getSize()));
        if (!stream.write(header.getData(), header.getSize()) ||
            !stream.write(document.getData(), document.getSize()))
            return stream.getStatus();
        stream.flush();
        if (stream.getStatus().failed())
            return stream.getStatus();
    }
    errno = 0;
    if (!temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail(errno != 0 ? std::strerror(errno) : "The file could not be replaced.");
    return juce::Result::ok();
}
