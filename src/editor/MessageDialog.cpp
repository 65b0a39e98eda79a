/*
 * Opens through the handler with a callback that ignores the chosen button index.
 */
#include "editor/MessageDialog.h"

void MessageDialog::open()
{
    DialogCallbackHandler::open([](int) {});
}
