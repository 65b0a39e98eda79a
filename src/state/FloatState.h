#pragma once

#include "state/FloatBasedState.h"
#include "state/StringConverterFactory.h"

// A continuous setting held as a normalised float, shown with the default number form or through a
// formatter of its owner (percent, hertz and the like).
class FloatState : public FloatBasedState<float>
{
public:
    explicit FloatState(float valueAndDefault);
    FloatState(float valueAndDefault, StringConverterFactory::FloatFormatter formatter);
};
