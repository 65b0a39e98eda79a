/*
 * Provides the single shared instance of the flag, built on first use.
 */
#include "state/NoDirtyFlag.h"

NoDirtyFlag const& NoDirtyFlag::get()
{
    static NoDirtyFlag const instance;
    return instance;
}
