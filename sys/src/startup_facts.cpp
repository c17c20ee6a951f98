// The start-up facts: title, program path, command tail, screen size and the locale.
#include "sys/startup_facts.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/process.h"
#include "platform/screen.h"
#include "text/numeric.h"

namespace qiro {

namespace {

StartupFacts facts;

int asShort(int value) {
  return clampTo(value, 0, std::numeric_limits<std::int16_t>::max());
}

}  // namespace

Text commandTailOf(TextView commandLine, TextView programPath) {
  Text tail(commandLine);
  slashesForward(tail);
  tail.replaceFirst(programPath, "");
  return tail;
}

Text messagesLocaleOf(const EnvironmentLookup& lookup) {
  // LC_ALL overrides every category, LC_MESSAGES names this one, LANG is the default; an
  // empty one counts as not set.
  constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (const char* name : kNames) {
    const char* value = lookup(name);
    if (value != nullptr && *value != '\0') return Text(value);
  }
  return Text();
}

bool isFrenchLocale(TextView locale) {
  return locale.view().starts_with("fr");
}

void startServices(TextView title) {
  facts.applicationTitle.assign(title);
  // The whole path, however long: a cut path would name another file.
  facts.programPath = Text::fromBytes(programFilePath());
  slashesForward(facts.programPath);
  facts.commandTail = commandTailOf(processCommandLine(), facts.programPath);
  const ScreenSize screen = primaryScreenSize();
  facts.screenWidth = asShort(screen.width);
  facts.screenHeight = asShort(screen.height);
  facts.messagesLocale = messagesLocaleOf([](const char* name) { return std::getenv(name); });
}

const StartupFacts& startupFacts() {
  return facts;
}

}  // namespace qiro
