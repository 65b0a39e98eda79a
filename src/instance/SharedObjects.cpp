/*
 * Gives the trigger settings and input monitoring their instance start values.
 */
#include "instance/SharedObjects.h"

SharedObjects::SharedObjects()
{
    triggerSettings.setInstanceValues();
    inputMonitoring.setInstanceValues();
}
