#pragma once

#include "services/Texts.h"

// The text table read from the embedded resource, as the processor loads it.
inline Texts& initialisedTexts()
{
    auto& texts = Texts::getInstance();
    if (!texts.isInitialised())
        texts.initialise({TextSourceKind::BinaryData, {}}, false);
    return texts;
}
