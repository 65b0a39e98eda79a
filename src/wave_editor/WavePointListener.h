#pragma once

struct WavePoint;

// Told when an edit puts a new point object in place of an old one, or removes it (replacement null).
class WavePointListener
{
public:
    virtual ~WavePointListener() = default;
    virtual void pointReplaced(WavePoint const* old, WavePoint const* replacement) = 0;
};
