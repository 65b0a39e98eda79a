#pragma once

#include "state/Disposer.h"

#include <vector>

// Keeps what it is handed, so a test can see what was disposed of.
class RecordingDisposer final : public Disposer
{
public:
    std::vector<std::shared_ptr<void>> shared;
    std::vector<Deletable*> pointers;

    void dispose(std::shared_ptr<void> object) override { shared.push_back(std::move(object)); }
    void dispose(Deletable* object) override { pointers.push_back(object); }
};
