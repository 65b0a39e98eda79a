#pragma once

#include "shell/Service.h"

#include <functional>

// Runs a function when destroyed, so that a domain can run code at a fixed point of its teardown:
// registered last, it is destroyed first. An exception out of the function terminates the program.
class DestructionService : public Service
{
public:
    explicit DestructionService(std::function<void()> function) : onDestroy(std::move(function)) {}

    ~DestructionService() override
    {
        if (onDestroy)
            onDestroy();
    }

private:
    std::function<void()> onDestroy;

    JUCE_DECLARE_NON_COPYABLE(DestructionService)
};
