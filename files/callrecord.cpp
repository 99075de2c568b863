/*
 * Holds the storage for the call record that the header declares extern.
 */
#include "files/callrecord.h"

IString callrecord[7];
