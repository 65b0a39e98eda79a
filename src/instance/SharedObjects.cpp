#include "shell/SharedObjects.h"

SharedObjects::SharedObjects()
{
    triggerSettings.setInstanceValues();
    inputMonitoring.setInstanceValues();
}
