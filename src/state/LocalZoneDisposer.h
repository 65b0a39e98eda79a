#pragma once

#include "state/Disposer.h"

// Releases at once, on the calling thread.
class LocalZoneDisposer final : public Disposer
{
public:
    static LocalZoneDisposer& get();

    void dispose(std::shared_ptr<void> object) override;
    void dispose(Deletable* object) override;

private:
    LocalZoneDisposer() = default;
};
