// Every text the player reads, in both languages, follows its language's typography: French
// sets an ordinary space before "?", "!", ":" and ";", English none.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/messages.h"
#include "content/rules_pages.h"
#include "shell/dialogs.h"
#include "shell/hint_text.h"
#include "shell/options_menu.h"
#include "shell/tooltips.h"

namespace qiro {
namespace {

// A character counts as a mark when find locates it in this string; every other byte is skipped
// without a look at what precedes it.
constexpr std::string_view kMarks = "?!:;";
// Treated as a space when deciding whether a mark is spaced, so English rejects it, and French,
// which accepts only the ordinary space, rejects it as well.
constexpr char kNoBreakSpace = '\xA0';  // in the program's code page

// Each mark that breaks the rule, shown with what stands before it.
std::vector<std::string> typographyFaults(std::string_view text, Language language) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kMarks.find(text[i]) == std::string_view::npos) continue;
    // A mark at the very start has no character before it and gets a newline in its place, so
    // English accepts it and French reports it.
    const char before = i > 0 ? text[i - 1] : '\n';
    const bool spaced = before == ' ' || before == kNoBreakSpace;
    // One ordinary space, as every French text has it.
    const bool right =
        language == Language::kFrench ? before == ' ' && i > 1 && text[i - 2] != ' ' : !spaced;
    // The snippet is the mark with up to 12 characters before it. At i = 5 it is substr(0, 6); at
    // i = 20 it is substr(8, 13), which covers positions 8 through 20.
    if (!right) faults.emplace_back(text.substr(i < 12 ? 0 : i - 12, i < 12 ? i + 1 : 13));
  }
  return faults;
}

// where names the source that a failure message prints; text holds its own std::string copy of
// what was composed.
struct Reading {
  std::string where;
  std::string text;
};

// Everything the game writes for the player in one language: the messages of every kind,
// the notices the shell composes, the tooltips of both screens and the rules pages.
std::vector<Reading> everyText(Language language) {
  // The shell's notice functions take a bool for English, while messages and pages take the
  // Language itself.
  const bool english = language == Language::kEnglish;
  std::vector<Reading> texts;
  const auto add = [&](std::string where, TextView text) {
    texts.push_back({std::move(where), std::string(text.view())});
  };
  // Each kind from 2 through 15 is cast straight to MessageKind and gets the same two argument
  // strings.
  for (int kind = 2; kind <= 15; ++kind) {
    add("message " + std::to_string(kind),
        composeMessage(static_cast<MessageKind>(kind), "3", "54", language));
  }

  const Text file("/home/joueur/Q-I-RO-119.TXT");
  // Three failures times two keptAsideAtSave values give six unreadable-file notices.
  for (const ReadFailure failure :
       {ReadFailure::kSystem, ReadFailure::kTooLarge, ReadFailure::kNotPlainFile}) {
    for (const bool asideAtSave : {false, true}) {
      PreferencesLoad load{failure, "Permission denied", file};
      load.keptAsideAtSave = asideAtSave;
      add("unreadable file", unreadableFileText(english, load));
    }
  }
  PreferencesLoad foreign;
  foreign.foreign = true;
  foreign.keptAsideAtSave = true;
  foreign.file = file;
  add("foreign file", unreadableFileText(english, foreign));
  // One PreferencesSave is reused from here on, and its fields pile up, so the order matters. The
  // system failure gets a reason first, then keptAside is added, then written, and foreign is
  // switched on and back off. keptAside is cleared before the grid notices.
  PreferencesSave save;
  save.file = file;
  save.blocking = Text("/home/joueur/jeux");
  for (const SaveRefusal refusal : {SaveRefusal::kBusy, SaveRefusal::kNotPlainFile,
                                    SaveRefusal::kLinkElsewhere, SaveRefusal::kTooLarge}) {
    save.refusal = refusal;
    add("refused save", saveNoticeText(english, save));
  }
  save.refusal = SaveRefusal::kSystem;
  save.reason = "No space left on device";
  add("failed save", saveNoticeText(english, save));
  save.keptAside = Text("/home/joueur/Q-I-RO-119.TXT.unread-20240101-120000");
  add("failed save, kept aside", saveNoticeText(english, save));
  save.written = true;
  add("save, kept aside", saveNoticeText(english, save));
  save.keptForeign = true;
  add("save, foreign file kept aside", saveNoticeText(english, save));
  save.keptForeign = false;
  save.keptAside.clear();
  // One replaced grid and three replaced grids, so the notice is tried with one grid and with
  // several.
  save.replacedGrids = {2};
  add("save, one grid replaced", saveNoticeText(english, save));
  save.replacedGrids = {1, 3, 4};
  add("save, grids replaced", saveNoticeText(english, save));
  add("mended game", mendedGameText(english, 2));
  add("change of level", changeLevelText(english, 3, 5));
  for (const SolveRecord record :
       {SolveRecord::kFirst, SolveRecord::kNewBest, SolveRecord::kNotBest}) {
    add("solve time", solvedTimeText(english, {754, 5, 800, record}));
  }
  // The hinted record is tried with 3 hints and with 1, at two different times.
  add("solve time with hints", solvedTimeText(english, {754, 5, 800, SolveRecord::kHinted, 3}));
  add("solve time with a hint", solvedTimeText(english, {54, 5, 800, SolveRecord::kHinted, 1}));
  add("unsaved moves", unsavedMovesText(english, 2));
  add("keys", keysText(english));
  add("best time", bestTimeText(english, 5, 754));
  ShellState state;
  state.englishUi = english;
  state.screenMode = kPlayingScreen;
  for (const MenuItem& item : optionsMenu(state))
    add("option " + std::to_string(item.id), item.text);
  for (const MenuItem& item : levelMenu({1, 2, 3, 4, 5, 6}, 2, 3, english))
    add("level " + std::to_string(item.id), item.text);
  // Every combination of four kinds, each technique from 0 through kChain, and both placements.
  // The hint's fields are all filled whatever the kind, so any field a sentence uses has a value.
  for (const HintKind kind :
       {HintKind::kSolved, HintKind::kWrong, HintKind::kReveal, HintKind::kStep}) {
    for (int technique = 0; technique <= static_cast<int>(Technique::kChain); ++technique) {
      for (const Placement placement : {Placement::kCell, Placement::kCorner}) {
        Hint hint;
        hint.kind = kind;
        hint.cell = 4;
        hint.number = 4;
        hint.technique = static_cast<Technique>(technique);
        hint.placement = placement;
        hint.numbers = {1, 2, 3};
        hint.wrong = {3, 9};
        add("hint " + std::string(techniqueName(hint.technique)), hintSentence(hint, english));
      }
    }
  }

  // Both tooltip sets are walked, with the rules flag false and then true.
  for (const bool rules : {false, true}) {
    for (const TooltipText& tip : tooltipTexts(rules, english))
      add("tooltip " + std::to_string(tip.id), tip.text);
  }
  for (int page = 1; page <= kRulesPageCount; ++page) {
    for (const PageLine& line : pageLayout(page, language))
      add("page " + std::to_string(page), line.text);
  }
  return texts;
}

// This test checks the checker itself before it is trusted on the game's texts.
TEST(Typography, TheRuleItselfTellsSpacedFromUnspacedMarks) {
  constexpr Language fr = Language::kFrench;
  constexpr Language en = Language::kEnglish;
  EXPECT_TRUE(typographyFaults("Charger la grille #2 ? Oui : non ; bravo !", fr).empty());
  EXPECT_TRUE(typographyFaults("Load grid #2? Yes: no; well done!", en).empty());
  // A button's name in quotes, as the help notices write it.
  EXPECT_TRUE(typographyFaults("le bouton \xAB ? \xBB.", fr).empty());
  EXPECT_TRUE(typographyFaults("the \"?\" button.", en).empty());
  const struct {
    std::string_view text;
    Language language;
  } faults[] = {
      {"Retour valeurs fixes?", fr},
      {"Oui  : non", fr},
      {"Oui\xA0: non", fr},
      {"? au d\xE9"
       "but",
       fr},
      {"Load Grid #3 ?", en},
      {"Yes\xA0: no", en},
  };
  // Each of these texts holds exactly one wrong mark, so exactly one fault must be reported.
  for (const auto& fault : faults)
    EXPECT_EQ(typographyFaults(fault.text, fault.language).size(), 1U) << fault.text;
}

TEST(Typography, EveryMessageTooltipAndPageFollowsItsLanguage) {
  // Every text is walked once per language, and each is checked against that language's rule.
  for (const Language language : {Language::kFrench, Language::kEnglish}) {
    const std::vector<Reading> texts = everyText(language);
    // Far more than the catalogue: the walk reaches the tooltips and every page line.
    ASSERT_GT(texts.size(), 150U);
    for (const Reading& reading : texts) {
      for (const std::string& fault : typographyFaults(reading.text, language)) {
        // ADD_FAILURE records each fault and carries on, so one run lists every faulty text rather
        // than stopping at the first.
        ADD_FAILURE() << (language == Language::kFrench ? "French " : "English ") << reading.where
                      << ": \"" << fault << "\" in \"" << reading.text << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace qiro
