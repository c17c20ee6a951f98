// Tests of the start-up facts and the command tail.
#include "sys/startup_facts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qiro {
namespace {

struct TailCase {
  std::string commandLine, programPath, tail;
};

TEST(CommandTail, IsTheCommandLineWithoutTheFirstOccurrenceOfTheProgramPath) {
  const TailCase cases[] = {
      // Started with its quoted path alone: the quote marks stay.
      {"\"C:/Jeux/prog.exe\"", "C:/Jeux/prog.exe", "\"\""},
      // Started by another program with only arguments: they stay whole.
      {"killexe=C:/Jeux/old.exe", "C:/Jeux/prog.exe", "killexe=C:/Jeux/old.exe"},
      {"\"C:\\Jeux\\prog.exe\" killexe=C:\\Jeux\\old.exe", "C:/Jeux/prog.exe",
       "\"\" killexe=C:/Jeux/old.exe"},
      {"c:\\JEUX\\PROG.EXE arg", "C:/Jeux/prog.exe", " arg"},
      // The path written differently: the whole line.
      {"C:\\JEUX~1\\PROG.EXE x", "C:/Jeux/prog.exe", "C:/JEUX~1/PROG.EXE x"},
      {"/g/q /g/q", "/g/q", " /g/q"},
      {"/home/u/qiro killexe=/home/u/old qiro", "/home/u/qiro", " killexe=/home/u/old qiro"},
      {"a\\b", "", "a/b"},
      {"", "/g/q", ""},
  };
  for (const TailCase& c : cases) {
    EXPECT_EQ(commandTailOf(c.commandLine, c.programPath).view(), c.tail) << c.commandLine;
  }
}

TEST(MessagesLocale, IsTheFirstOfLcAllLcMessagesAndLangThatIsSetAndNotEmpty) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::string locale;
  };
  const Case cases[] = {
      {{}, ""},
      {{{"LANG", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_GB"}}, "en_GB"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_GB"}, {"LC_ALL", "de_DE"}}, "de_DE"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", ""}, {"LC_ALL", ""}}, "fr_FR.UTF-8"},
      {{{"LANG", ""}}, ""},
      // Other categories say nothing of messages.
      {{{"LC_CTYPE", "fr_FR.UTF-8"}, {"LANGUAGE", "fr"}}, ""},
  };
  for (const Case& c : cases) {
    const auto lookup = [&](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(messagesLocaleOf(lookup).view(), c.locale) << c.locale;
  }
}

TEST(MessagesLocale, IsFrenchWhenItsNameBeginsWithFr) {
  for (const char* french : {"fr", "fr_FR", "fr_FR.UTF-8", "fr_CA.ISO-8859-1", "fr_BE@euro"})
    EXPECT_TRUE(isFrenchLocale(french)) << french;
  for (const char* other : {"", "C", "POSIX", "C.UTF-8", "en_US.UTF-8", "de_CH", "FR_fr", " fr"})
    EXPECT_FALSE(isFrenchLocale(other)) << other;
}

TEST(StartupFacts, AreTakenFromTheSystemOnce) {
  startServices("Q-I-RO demo");
  const StartupFacts& facts = startupFacts();
  EXPECT_EQ(facts.applicationTitle.view(), "Q-I-RO demo");
  EXPECT_TRUE(endsWith(facts.programPath, "/sys_tests"));
  EXPECT_FALSE(contains(facts.programPath, "\\"));
  // The program path led the command line, so only the arguments are left.
  EXPECT_FALSE(contains(facts.commandTail, facts.programPath));
  EXPECT_GT(facts.screenWidth, 0);
  EXPECT_GT(facts.screenHeight, 0);
}

}  // namespace
}  // namespace qiro
