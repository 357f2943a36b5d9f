#pragma once

class InfoTab;

// The "O K" and "Help" buttons the memory, time, system and drive tabs share:
// O K closes the window, Help shows the tab's help topic as a popup.
void addOkAndHelp(InfoTab* tab, long long helpContext);
