#pragma once

#include "shell/Deletable.h"

#include <memory>

// Takes objects that are no longer needed, so that they are destroyed where that is allowed.
class Disposer
{
public:
    virtual ~Disposer() = default;

    // Takes a reference to an object that is to be released.
    virtual void dispose(std::shared_ptr<void> object) = 0;
    // Takes an object that is to be deleted.
    virtual void dispose(Deletable* object) = 0;
};
