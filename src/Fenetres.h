#pragma once
// Makes every window of this build known to the window registry, so that the main window
// can open the exercises, the calculator and the rest by name.
void EnregistrerFenetres();
