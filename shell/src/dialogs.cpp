// Questions and notices through the program's message boxes.
#include "shell/dialogs.h"

#include "content/messages.h"
#include "platform/message_box.h"
#include "sys/message_boxes.h"
#include "text/scratch.h"

namespace qiro {

Text messageOf(const ShellState& state, int kind, TextView argument1, TextView argument2) {
  return composeMessage(kind, argument1, argument2,
                        state.englishUi ? Language::kEnglish : Language::kFrench);
}

Text messageOf(const ShellState& state, int kind, int gridNumber) {
  const Text number(numberText(gridNumber));
  return messageOf(state, kind, number);
}

bool askQuestion(Question question, TextView text) {
  unsigned style = kIconQuestion;
  switch (question) {
    case Question::kQuit:
      style = kIconStop | kDefaultButton2;
      break;
    case Question::kPause:
    case Question::kReturnToFixed:
      style = kIconExclamation | kDefaultButton2;
      break;
    case Question::kLoadGrid:
    case Question::kSave:
    case Question::kSaveSolved:
      style = kIconQuestion;
      break;
  }
  return askYesNo(text, style);
}

bool showPage(TextView text) {
  return askOkCancel(text, kIconInformation);
}

void showNotice(TextView text) {
  showMessage(text, kIconInformation);
}

Text saveFailureText(bool english, std::string_view reason) {
  Text text(english ? "The game could not be saved:\n"
                    : "La partie n'a pas pu \xEAtre enregistr\xE9"
                      "e :\n");
  text.append(TextView(reason));
  text.append(english ? "\nThe game goes on as it was, and the earlier file is unchanged."
                      : "\nLe jeu continue tel quel, et le fichier pr\xE9"
                        "c\xE9"
                        "dent est inchang\xE9.");
  return text;
}

}  // namespace qiro
