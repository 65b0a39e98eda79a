/*
 * Builds float states with either the shared default converter or a converter made from the
 * owner's formatter.
 */
#include "state/FloatState.h"

FloatState::FloatState(float valueAndDefault)
    : FloatBasedState(valueAndDefault, FloatStateStringConverter::getShared())
{
}

FloatState::FloatState(float valueAndDefault, StringConverterFactory::FloatFormatter formatter)
    : FloatBasedState(valueAndDefault, StringConverterFactory::createForFloat(std::move(formatter)))
{
}
