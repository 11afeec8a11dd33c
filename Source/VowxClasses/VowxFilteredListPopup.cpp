/*
 * Registers the popup class with the toolkit's run-time type information.
 */
#include "VowxFilteredListPopup.h"

wxIMPLEMENT_CLASS(VowxFilteredListPopup, VowxListPopup);
