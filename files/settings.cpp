/*
 * The single program-wide settings record, which the profile is loaded into and saved from.
 */
#include "files/settings.h"

settingsrecord settings;
