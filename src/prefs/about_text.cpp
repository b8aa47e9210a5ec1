#include "prefs/about_text.h"

namespace orvelle {

// Kept word for word the same as resources/txt/about.txt, so the page reads alike with or without it.
// One line per paragraph: the text box wraps it to its width, whatever the font and the window's size.
const char kBuiltInAboutText[] =
    "Orvelle 1.0.11\r\n"
    "A planet for your desktop\r\n"
    "\r\n"
    "Orvelle puts a picture of a planet on your desktop. It floats above the wallpaper with no "
    "window frame around it, and everything outside the planet's disc lets the desktop show through.\r\n"
    "\r\n"
    "Drag the planet anywhere with the left mouse button. Hold Ctrl and turn the mouse wheel over "
    "it to make it larger or smaller. Right-click it for the function menu: these preferences, the "
    "help, the about panel, and the commands to lock, hide, reload or close the widget.\r\n"
    "\r\n"
    "Windows versions\r\n"
    "Orvelle runs on Windows XP, Vista, 7, 8, 8.1, 10 and 11, on 32-bit and 64-bit editions alike "
    "(on 64-bit Windows it runs as a 32-bit program).\r\n"
    "\r\n"
    "Credits\r\n"
    "Design and programming: the Orvelle developers.\r\n"
    "The planet artwork, the tab pictures, the sound cues and the help pages are Orvelle's own, "
    "made by scripts kept with its source code, so that anyone who has the source can make them "
    "again.\r\n"
    "\r\n"
    "Licence\r\n"
    "Orvelle is free software. You may use it, copy it and pass it on to others free of charge, for "
    "private or business use, as long as this notice stays with it. Orvelle is provided as it is, "
    "without warranty of any kind; its authors accept no liability for any loss or damage that "
    "comes from using it.\r\n";

}  // namespace orvelle
