// What the program takes from the system once, at start-up.
#pragma once

#include <functional>

#include "text/text.h"

namespace qiro {

struct StartupFacts {
  Text applicationTitle;  // the caption of every message box
  Text programPath;       // the program file's full path, with '/' separators
  Text commandTail;       // the command line without the program path: the arguments
  int screenWidth = 0;    // the primary screen, in pixels
  int screenHeight = 0;
  Text messagesLocale;  // the locale that names the language of messages; may be empty
};

// Fills the facts; the program runs it once, early in its start.
void startServices(TextView title);
// The facts as startServices left them (all empty before).
const StartupFacts& startupFacts();

// The command line with every '\' turned into '/' and the first occurrence of the program
// path removed, letter case ignored; the whole line when the path does not occur in it.
Text commandTailOf(TextView commandLine, TextView programPath);

// An environment variable's value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;
// The locale of messages as the C library chooses it: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty; empty when none is.
Text messagesLocaleOf(const EnvironmentLookup& lookup);
// A locale whose name begins with "fr" (fr_FR.UTF-8, fr_CA, fr) speaks French.
bool isFrenchLocale(TextView locale);

}  // namespace qiro
