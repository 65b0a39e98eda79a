#pragma once

class Disposer;

// Where a model lives (1 local, 2 audio-side tree, 3 message-side tree) and the disposer of that zone.
class ZoneContext
{
public:
    enum Zone
    {
        local = 1,
        audioTree = 2,
        userTree = 3
    };

    virtual ~ZoneContext() = default;

    virtual int getZone() const = 0;
    virtual Disposer& getDisposer() const = 0;
};
