/*
 * Inflates a single zlib stream into memory under a size cap. InflateStream pairs inflateInit with
 * inflateEnd, so every early return releases zlib's state. inflate loops over a fixed buffer and
 * appends each round's output until zlib reports the end of the stream.
 */
#include "document/ZlibInflater.h"

#include <zlib.h>

#include <array>
#include <limits>

namespace
{
class InflateStream
{
public:
    // valid records whether initialisation succeeded, so the destructor only ends a stream that
    // was started.
    InflateStream() { valid = inflateInit(&stream) == Z_OK; }
    ~InflateStream()
    {
        if (valid)
            inflateEnd(&stream);
    }
    InflateStream(InflateStream const&) = delete;
    InflateStream& operator=(InflateStream const&) = delete;

    z_stream stream{};
    bool valid = false;
};
} // namespace

std::optional<juce::MemoryBlock> ZlibInflater::inflate(void const* data, std::size_t size,
                                                       std::size_t maxBytes)
{
    // avail_in is a uInt, so a larger input is refused rather than passed in truncated.
    if (data == nullptr || size > std::numeric_limits<uInt>::max())
        return std::nullopt;
    InflateStream inflater;
    if (!inflater.valid)
        return std::nullopt;
    auto& stream = inflater.stream;
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    stream.avail_in = static_cast<uInt>(size);

    juce::MemoryOutputStream unpacked;
    std::array<Bytef, 16384> buffer;
    for (;;)
    {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        auto const status = ::inflate(&stream, Z_NO_FLUSH);
        auto const produced = buffer.size() - stream.avail_out;
        // The cap is checked before writing. Example: with maxBytes 20000, the first full buffer
        // of 16384 bytes fits, but the second would bring the total to 32768 and fails.
        if (unpacked.getDataSize() + produced > maxBytes)
            return std::nullopt;
        unpacked.write(buffer.data(), produced);
        // Input left after Z_STREAM_END is never read, which is how trailing bytes are ignored.
        if (status == Z_STREAM_END)
            return unpacked.getMemoryBlock();
        // Z_BUF_ERROR with input left means no progress was possible: the stream is cut short.
        if (status != Z_OK)
            return std::nullopt;
    }
}
