#pragma once

#include "support/TimeScale.h"

#include <juce_core/juce_core.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

// A named pipe at a path for the test's lifetime. Opening one for reading waits for a writer, so a reader
// that opens it blocks: returnsWithoutBlocking runs the reader on a thread of its own, so that a test of a
// reader that blocks fails instead of hanging.
class ScopedFifo
{
public:
    explicit ScopedFifo(juce::File pathToUse) : path(std::move(pathToUse))
    {
        if (::mkfifo(path.getFullPathName().toRawUTF8(), 0600) != 0)
            throw std::runtime_error("no FIFO at " + path.getFullPathName().toStdString());
    }

    ~ScopedFifo() { ::unlink(path.getFullPathName().toRawUTF8()); }

    ScopedFifo(ScopedFifo const&) = delete;
    ScopedFifo& operator=(ScopedFifo const&) = delete;

    // False when the call had not returned within a few seconds; it is then released by writers that open
    // the pipe and close it at once (an end of file), so that its thread ends.
    template <typename Call>
    bool returnsWithoutBlocking(Call&& call) const
    {
        std::promise<void> done;
        auto finished = done.get_future();
        std::thread reader(
            [&]
            {
                call();
                done.set_value();
            });
        auto const returned =
            finished.wait_for(std::chrono::milliseconds(stretched(5000))) == std::future_status::ready;
        while (finished.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            if (auto const writer = ::open(path.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK);
                writer >= 0)
                ::close(writer);
        reader.join();
        return returned;
    }

    juce::File const path;
};
