// Questions and notices through the program's message boxes.
#include "shell/dialogs.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "content/messages.h"
#include "platform/encoding.h"
#include "platform/message_box.h"
#include "sys/message_boxes.h"
#include "sys/startup_facts.h"
#include "text/scratch.h"

namespace qiro {

// The interface language decides which language composeMessage writes; both arguments are passed
// on unchanged.
Text messageOf(const ShellState& state, MessageKind kind, TextView argument1, TextView argument2) {
  return composeMessage(kind, argument1, argument2,
                        state.englishUi ? Language::kEnglish : Language::kFrench);
}

// The grid number, written out by numberText, goes in as the first argument.
Text messageOf(const ShellState& state, MessageKind kind, int gridNumber) {
  const Text number(numberText(gridNumber));
  return messageOf(state, kind, number);
}

// Runs as each box opens: the beforeBox_ hook, when set, runs first, and the owner is fetched from
// owner_ at that moment, not kept from earlier; the language follows englishUi.
BoxSetting MessageBoxes::opening() const {
  if (beforeBox_) beforeBox_();
  return {.language = state_.englishUi ? BoxLanguage::kEnglish : BoxLanguage::kFrench,
          .owner = owner_ ? owner_() : nullptr,
          .beside = beside_};
}

bool MessageBoxes::ask(Question question, TextView text) {
  // Starts as a question icon, so a value outside the listed cases still gets a plain question.
  unsigned style = kIconQuestion;
  switch (question) {
    case Question::kQuit:
      // Quitting, pausing, returning to the given numbers and changing level all make the second
      // button the default, so a quick Enter does not pick the first.
      style = kIconStop | kDefaultButton2;
      break;
    case Question::kPause:
    case Question::kReturnToFixed:
    case Question::kChangeLevel:
      style = kIconExclamation | kDefaultButton2;
      break;
    case Question::kLoadGrid:
    case Question::kSave:
    case Question::kSaveSolved:
      style = kIconQuestion;
      break;
  }
  return askYesNo(text, style, opening());
}

bool MessageBoxes::page(TextView text) {
  return askOkCancel(text, kIconInformation, opening());
}

void MessageBoxes::tell(TextView text) {
  showMessage(text, kIconInformation, opening());
}

std::optional<std::vector<FormField>> MessageBoxes::form(Form form, const FormChanged& changed) {
  // The form is taken by value, so its setting is replaced here without touching the caller's
  // copy.
  form.setting = opening();
  return formDialog(form, changed);
}

bool MessageBoxes::waitFor(TextView text, const std::function<bool()>& done) {
  // The waiting box is titled with the application title; done is the caller's test for the end of
  // the wait.
  return waitWithProgress(text.view(), startupFacts().applicationTitle.view(), done, opening());
}

void MessageBoxes::list(ListDialog dialog, const LineChosen& chosen) {
  dialog.setting = opening();
  // Lists always open beside, overriding whatever beside_ gave opening.
  dialog.setting.beside = true;
  listDialog(dialog, chosen);
}

namespace {

// A path in the program's code page: file names are UTF-8 on the systems that have them.
Text pathText(TextView path) {
  // When conversion to Windows-1252 fails, the UTF-8 bytes are used unchanged, so the path still
  // appears.
  const std::optional<std::string> converted = windows1252FromUtf8(path.view());
  return Text(TextView(converted ? *converted : std::string(path.view())));
}

// "#2", "#1 and #3", "#1, #2 and #4" (French "et").
Text gridList(bool english, const std::vector<int>& grids) {
  // Trace {1, 2, 4}: at i = 1, 2 < 3 adds ", "; at i = 2, 3 < 3 fails and adds " and ", giving
  // "#1, #2 and #4". An empty list gives an empty Text.
  Text list;
  for (std::size_t i = 0; i < grids.size(); ++i) {
    if (i > 0) list.append(i + 1 < grids.size() ? ", " : english ? " and " : " et ");
    list.append("#", numberText(grids[i]));
  }
  return list;
}

}  // namespace

std::string unreadableReason(bool english, const PreferencesLoad& load) {
  // A foreign file is reported as such, taking precedence over any read failure also recorded.
  if (load.foreign) {
    return english ? "it holds none of the game's lines, so it seems to be another program's"
                   : "il ne contient aucune ligne du jeu et semble \xEAtre celui d'un autre "
                     "programme";
  }
  switch (load.failure) {
    case ReadFailure::kTooLarge:
      return english ? "it is larger than 4 MiB" : "il d\xE9passe 4 Mio";
    case ReadFailure::kNotPlainFile:
      return english ? "it is not a plain file" : "ce n'est pas un fichier ordinaire";
    // Other failures fall back to the system's reason text as given.
    default:
      return load.systemReason;
  }
}

Text unreadableFileText(bool english, const PreferencesLoad& load) {
  const Text file = pathText(load.file);
  const std::string why = unreadableReason(english, load);
  // Strings are split after escapes such as \xE9 because a hex escape takes every following hex
  // digit: "pr\xE9f" would read \xE9f as a single escape.
  Text text(english ? "The file of preferences and saved games\n"
                    : "Le fichier des pr\xE9"
                      "f\xE9rences et parties enregistr\xE9"
                      "es\n");
  text.append(file);
  text.append(english ? "\ncould not be read: " : "\nn'a pas pu \xEAtre lu : ");
  text.append(TextView(why), ".\n\n");
  text.append(english ? "The game starts with the default settings. "
                      : "Le jeu d\xE9marre avec les r\xE9glages par d\xE9"
                        "faut. ");
  // keptAsideAtSave decides which promise ends the notice: the next save moves the file aside, or
  // the game leaves it alone.
  if (load.keptAsideAtSave) {
    text.append(english ? "The next save will keep that file aside under another name, "
                          "deleting nothing of it."
                        : "Le prochain enregistrement mettra ce fichier de c\xF4t\xE9 sous un "
                          "autre nom, sans rien en effacer.");
  } else {
    text.append(english ? "It will not save over it, nor move it."
                        : "Il ne l'\xE9"
                          "crasera pas et ne le d\xE9placera pas.");
  }
  return text;
}

std::string saveFailureReason(bool english, const PreferencesSave& save) {
  switch (save.refusal) {
    case SaveRefusal::kBusy: {
      // duration_cast truncates kSaveLockWait to whole seconds for the message.
      const std::string seconds =
          std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kSaveLockWait).count());
      // The French text is joined with + at run time, and the split after \xE9 keeps the following
      // "e" out of the escape.
      return english ? "another game has been saving in the same folder for more than " + seconds +
                           " seconds; try again in a moment"
                     : "une autre partie enregistre dans le m\xEAme dossier depuis plus de " +
                           seconds + " secondes ; r\xE9" + "essayez dans un instant";
    }
    case SaveRefusal::kNotPlainFile: {
      // The file itself, or the lock file beside it.
      const std::string what = save.blocking.view() == save.file.view()
                                   ? std::string(english ? "it" : "ce")
                                   : std::string(pathText(save.blocking).view());
      return what + (english ? " is not a plain file (a folder, a device, a pipe or a socket), "
                               "which the game never replaces"
                             : " n'est pas un fichier ordinaire (dossier, p\xE9riph\xE9rique, "
                               "tube ou socket), ce que le jeu ne remplace jamais");
    }
    case SaveRefusal::kLinkElsewhere:
      return english ? "that file cannot be read or is not the game's, and it lies at the end "
                       "of a link to another folder, where the game moves nothing aside"
                     : "ce fichier ne peut pas \xEAtre lu ou n'est pas celui du jeu, et il se "
                       "trouve au bout d'un lien vers un autre dossier, o\xF9 le jeu ne met "
                       "rien de c\xF4t\xE9";
    case SaveRefusal::kTooLarge:
      return english ? "the file would pass 4 MiB, more than the game reads back"
                     : "le fichier d\xE9passerait 4 Mio, plus que ce que le jeu relit";
    // kNone and kSystem have no fixed wording, and like any unlisted value they return
    // save.reason.
    case SaveRefusal::kNone:
    case SaveRefusal::kSystem:
      break;
  }
  return save.reason;
}

// A failed save always yields a notice. A successful one yields a notice only when a file was kept
// aside or grids saved by another game were replaced; otherwise the result is an empty Text, which
// saveAndTell does not show.
Text saveNoticeText(bool english, const PreferencesSave& save) {
  const Text file = pathText(save.file);
  Text text;
  if (!save.written) {
    text.assign(english ? "The game could not be saved in\n"
                        : "La partie n'a pas pu \xEAtre enregistr\xE9"
                          "e dans\n");
    text.append(file, english ? ":\n" : " :\n", TextView(saveFailureReason(english, save)));
    text.append(english ? "\nThe game goes on as it was, and the earlier file is unchanged."
                        : "\nLe jeu continue tel quel, et le fichier pr\xE9"
                          "c\xE9"
                          "dent est inchang\xE9.");
    // A failed save may still have moved the old file aside, so its new name is given.
    if (save.keptAside.isNotEmpty()) {
      text.append(english ? "\nIt is now named\n" : "\nIl porte d\xE9sormais le nom\n");
      text.append(pathText(save.keptAside));
    }
    return text;
  }
  if (save.keptAside.isEmpty() && save.replacedGrids.empty()) return text;
  text.assign(english ? "The game is saved in\n"
                      : "La partie est enregistr\xE9"
                        "e dans\n");
  text.append(file, ".\n");
  // A kept-aside file is reported alone: the return below leaves any replaced grids unmentioned.
  if (save.keptAside.isNotEmpty()) {
    // keptForeign chooses between a file holding none of the game's lines and one that could not
    // be read.
    if (save.keptForeign) {
      text.append(english ? "The file that stood there, which held none of the game's lines, "
                            "is kept aside as\n"
                          : "Le fichier qui s'y trouvait, sans aucune ligne du jeu, est "
                            "gard\xE9 de c\xF4t\xE9 sous le nom\n");
    } else {
      text.append(english ? "The earlier file, which could not be read, is kept aside as\n"
                          : "L'ancien fichier, qui n'a pas pu \xEAtre lu, est gard\xE9 de "
                            "c\xF4t\xE9 sous le nom\n");
    }
    text.append(pathText(save.keptAside));
    return text;
  }
  // The plural is used for more than one grid: {3} gives "Grid #3, … is replaced", and {1, 3}
  // gives "Grids #1 and #3, … are replaced".
  const bool several = save.replacedGrids.size() > 1;
  const Text grids = gridList(english, save.replacedGrids);
  if (english) {
    text.append(several ? "Grids " : "Grid ", grids);
    text.append(several ? ", saved meanwhile by another game, are replaced by this one's."
                        : ", saved meanwhile by another game, is replaced by this one's.");
  } else {
    text.append(several ? "Les grilles " : "La grille ", grids);
    text.append(several ? ", enregistr\xE9"
                          "es entre-temps par une autre partie, sont remplac\xE9"
                          "es par celles-ci."
                        : ", enregistr\xE9"
                          "e entre-temps par une autre partie, est remplac\xE9"
                          "e par celle-ci.");
  }
  return text;
}

Text spokenDuration(std::int32_t seconds, bool english) {
  // Negative input counts as zero.
  seconds = std::max<std::int32_t>(seconds, 0);
  // Trace 3725 s: hours 1, minutes 3725 / 60 % 60 = 2, rest 5, giving "1 h 02 min 05 s" in English
  // and "1h 02mn 05s" in French. 75 s gives "1 min 15 s" and 9 s gives "9 s"; the leading unit is
  // never padded.
  const std::int32_t hours = seconds / 3600;
  const std::int32_t minutes = seconds / 60 % 60;
  const std::int32_t rest = seconds % 60;
  // Pads only values below 10, which is enough here because minutes and seconds stay under 60.
  const auto twoDigits = [](std::int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  const char* h = english ? " h " : "h ";
  const char* mn = english ? " min " : "mn ";
  const char* s = english ? " s" : "s";
  std::string text;
  if (hours > 0) {
    text = std::to_string(hours) + h + twoDigits(minutes) + mn + twoDigits(rest) + s;
  } else if (minutes > 0) {
    text = std::to_string(minutes) + mn + twoDigits(rest) + s;
  } else {
    text = std::to_string(rest) + s;
  }
  return Text(TextView(text));
}

Text solvedTimeText(bool english, const SolveTime& solve) {
  const Text taken = spokenDuration(solve.seconds, english);
  const Text level(numberText(solve.level));
  Text text(english ? "Solved in " : "R\xE9solue en ");
  text.append(taken, english ? " at level " : " au niveau ", level);
  // Hints are mentioned only when some were taken, with the singular word for exactly one.
  if (solve.hints > 0) {
    text.append(english ? " with " : " avec ", numberText(solve.hints));
    text.append(solve.hints > 1 ? (english ? " hints" : " indices")
                                : (english ? " hint" : " indice"));
  }
  text.append(".\n");
  // This is computed even for kFirst and kHinted, which do not use it; a missing best reads as 0
  // s.
  const Text best = spokenDuration(solve.bestBefore.value_or(0), english);
  // Each SolveRecord adds one closing sentence; only kNewBest and kNotBest quote the earlier best.
  switch (solve.record) {
    case SolveRecord::kFirst:
      text.append(english
                      ? "Your first time at this level: the time to beat."
                      : "Premi\xE8re r\xE9solution \xE0 ce niveau : voici le temps \xE0 battre.");
      break;
    case SolveRecord::kNewBest:
      text.append(english ? "A new best time! The best was "
                          : "Nouveau meilleur temps ! Le meilleur \xE9tait de ");
      text.append(best, ".");
      break;
    case SolveRecord::kHinted:
      text.append(english ? "Solved with hints, it does not count as a best time."
                          : "R\xE9solue avec des indices, elle ne compte pas comme meilleur "
                            "temps.");
      break;
    case SolveRecord::kNotBest:
      text.append(english ? "The best time at this level stays "
                          : "Le meilleur temps \xE0 ce niveau reste ");
      text.append(best, ".");
      break;
  }
  return text;
}

Text bestTimeText(bool english, int level, std::int32_t seconds) {
  Text text(english ? "Best time at level " : "Meilleur temps au niveau ");
  // French puts a space before the colon, as the other French strings here do.
  text.append(numberText(level), english ? ": " : " : ", spokenDuration(seconds, english));
  return text;
}

Text changeLevelText(bool english, int gridNumber, int level) {
  Text text(english ? "Play grid #" : "Jouer la grille #");
  text.append(numberText(gridNumber), english ? " at level " : " au niveau ");
  // French also puts a space before the question mark.
  text.append(numberText(level), english ? "?\n\n" : " ?\n\n");
  text.append(english ? "It starts again from its given numbers: your numbers and pencil marks "
                        "on this grid will be erased."
                      : "Elle repart de ses nombres fixes : vos nombres et vos marques sur "
                        "cette grille seront effac\xE9s.");
  return text;
}

// The English and French texts list the same keys, line for line, eight lines each.
Text keysText(bool english) {
  if (english) {
    return Text(
        "The keys of the game:\n"
        "1 to 6 (main keyboard or keypad): the number to place; 0: the eraser; Tab: the next\n"
        "Arrows: the cell cursor; Space or Enter: the number on its cell; Delete: erase it\n"
        "M: all six pencil marks; Shift+1 to Shift+6: that pencil mark on or off\n"
        "H: where to look; H again: the hint; once more: played (a click on it: why)\n"
        "Ctrl+Z: undo; Ctrl+Y or Ctrl+Shift+Z: redo; + and -: zoom\n"
        "Ctrl+S: save; Ctrl+Q: quit; Ctrl+N: a new grid; F10 or the menu key: the options\n"
        "F1: the rules pages (arrows, Page Up, Page Down, Home, End; Escape: back)");
  }
  return Text(
      "Les touches du jeu :\n"
      "1 \xE0 6 (clavier ou pav\xE9 num\xE9rique) : le nombre \xE0 placer ; 0 : la gomme ; "
      "Tab : le suivant\n"
      "Fl\xE8"
      "ches : le curseur de case ; Espace ou Entr\xE9"
      "e : le nombre sur sa case ; Suppr : l'effacer\n"
      "M : les six marques ; Maj+1 \xE0 Maj+6 : cette marque, mise ou \xF4t\xE9"
      "e\n"
      "H : o\xF9 regarder ; H encore : l'indice ; une fois de plus : jou\xE9 (un clic dessus : "
      "pourquoi)\n"
      "Ctrl+Z : annuler ; Ctrl+Y ou Ctrl+Maj+Z : r\xE9tablir ; + et - : zoom\n"
      "Ctrl+S : enregistrer ; Ctrl+Q : quitter ; Ctrl+N : une nouvelle grille ; F10 ou la "
      "touche menu : les options\n"
      "F1 : les pages de r\xE8gles (fl\xE8"
      "ches, Pg pr\xE9"
      "c., Pg suiv., D\xE9"
      "but, Fin ; \xC9"
      "chap : retour)");
}

Text generatedCongratulation(bool english) {
  return Text(english ? "Congratulations! You have solved this grid.\n\n*** BRAVO ***"
                      : "F\xE9licitations ! Vous avez r\xE9solu cette grille.\n\n*** BRAVO ***");
}

Text unsavedMovesText(bool english, int gridNumber) {
  // The generated grid has no number to show, so its wording names the grid in play instead.
  if (gridNumber == kGeneratedGridNumber) {
    return Text(english ? "The moves made on the grid in play since it was last saved will be lost."
                        : "Les coups jou\xE9s sur la grille en cours depuis son dernier "
                          "enregistrement seront perdus.");
  }
  Text text(english ? "The moves made on grid #" : "Les coups jou\xE9s sur la grille #");
  text.append(numberText(gridNumber));
  text.append(english ? " since it was last saved will be lost."
                      : " depuis son dernier enregistrement seront perdus.");
  return text;
}

// Shown when a saved game did not fit its grid; the text also says the file keeps that game until
// the next save.
Text mendedGameText(bool english, int gridNumber) {
  const Text number(numberText(gridNumber));
  Text text(english ? "The saved game of grid #"
                    : "La partie enregistr\xE9"
                      "e de la grille #");
  text.append(number);
  text.append(english ? " does not fit the grid: it starts again from the given numbers, with "
                        "the saved numbers that fit. The file keeps the saved game until the "
                        "next save."
                      : " ne correspond pas \xE0 la grille : elle reprend ses nombres fixes, "
                        "avec les nombres enregistr\xE9s qui y trouvent leur place. Le fichier "
                        "garde la partie enregistr\xE9"
                        "e jusqu'au prochain enregistrement.");
  return text;
}

}  // namespace qiro
