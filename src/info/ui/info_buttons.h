#pragma once

class Help;
class InfoTab;

// The "O K" and "Help" buttons the memory, time, system and drive tabs share:
// O K closes the window, Help shows the tab's help topic as a popup in `help` (null:
// the button does nothing).
void addOkAndHelp(InfoTab* tab, Help* help, long long helpContext);
