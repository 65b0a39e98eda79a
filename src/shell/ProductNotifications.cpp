/*
 * The destructor does nothing beyond the base's.
 */
#include "shell/ProductNotifications.h"

ProductNotifications::~ProductNotifications() = default;
