/*
 * Hands out one shared flag instance, since flags compare by identity.
 */
#include "state/TransientFlag.h"

TransientFlag const& TransientFlag::get()
{
    static TransientFlag const instance;
    return instance;
}
