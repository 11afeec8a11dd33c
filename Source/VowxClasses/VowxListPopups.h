// Drop-downs pop up a list, not a menu, for the whole program: GTK's popup menu measures all its
// items whenever the drop-down is laid out, in time growing faster than their number (a page
// with a few long drop-downs took seconds to show), and adds its items one by one. Once at
// start-up, before the first drop-down is made. Installed beside the program's other style
// sheet (VowxUIHelpers.cpp).
#pragma once

void UseListPopupsForDropDowns();
