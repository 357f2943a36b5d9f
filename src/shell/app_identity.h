#pragma once

// What the desktop knows the editor by: the application name (the window class
// on X11, which the desktop entry's StartupWMClass names), the desktop entry's
// id (the app id on Wayland) and the window icon, ours in docks and Alt+Tab
// whatever icon theme is installed. Call once the application object exists.
void setAppIdentity();
