#pragma once
// The start-up sequence, also the second half of a reload.
#include <string>

namespace orvelle {

void Main();
// Fills in the tables through which the lower parts call the higher ones (the widget the menu, the
// preferences window the menu's commands, ...): this is the one place that knows them all.
void connectParts();
void main_routine(bool restart);
void createFormOnCurrentDisplay();
// From the settings read: the widget window made, placed where it was left (or for the screen's
// orientation) and shown, with the screen measured.
void showWidgetFromSettings();
void handleUnhideMode(const std::string& commandLine);
void checkFirstTime();
void configureTimers();
// Queues what the first frame does not need to load after it: the about picture at once, the
// preferences window (shown on a first start, hidden otherwise) a moment later.
void loadAfterFirstFrame(bool firstStart);

// Everything after the program name on the command line, as one string.
std::string commandLineArguments();

}  // namespace orvelle
