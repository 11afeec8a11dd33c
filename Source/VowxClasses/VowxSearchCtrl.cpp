/*
 * Registers the search field with the toolkit's run-time class information.
 */
#include "VowxSearchCtrl.h"

wxIMPLEMENT_CLASS(VowxSearchCtrl, wxSearchCtrl);
