/*
 * Gives the single Texts object, a function-local static built on first use.
 */
#include "services/Texts.h"

Texts& Texts::getInstance()
{
    static Texts instance;
    return instance;
}

Texts::~Texts() = default;
