// Tests of message boxes: the dialogs built from the flags, and the answering hook; and of
// the list dialog, forms, progress boxes and the clipboard.
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/controls.h"
#include "platform/form_dialog.h"
#include "platform/list_dialog.h"
#include "platform/screen.h"
#include "platform/test_driver.h"
#include "platform/window.h"
#include "recorder.h"

namespace qiro {
namespace {

// The hook answers each box with the next queued answer, in queue order. It records every box it
// sees, even one it has nothing queued for, and that box gets kNoAnswer.
TEST(MessageBoxHook, RecordsEachBoxAndAnswersFromItsQueue) {
  MessageBoxAnswers answers;
  answers.queue(kAnswerYes);
  answers.queue(kAnswerCancel);
  EXPECT_EQ(messageBox("Save?", "Q-I-RO", kSystemModal | kIconQuestion | kBoxYesNo), kAnswerYes);
  {
    MessageBoxAnswers inner;  // the newest hook answers
    // The inner hook has nothing queued, so this box gets kNoAnswer, and the outer queue keeps its
    // Cancel for the box that follows the scope.
    EXPECT_EQ(messageBox("inner", "c", kBoxOk), kNoAnswer);
    ASSERT_EQ(inner.shown().size(), 1U);
  }
  EXPECT_EQ(messageBox("Quit?", "Q-I-RO", kBoxOkCancel), kAnswerCancel);
  EXPECT_EQ(messageBox("No answer left", "Q-I-RO", kBoxOk), kNoAnswer);
  // Three boxes, not four: the box the inner hook answered is recorded only by that hook.
  ASSERT_EQ(answers.shown().size(), 3U);
  EXPECT_EQ(answers.shown()[0].text, "Save?");
  EXPECT_EQ(answers.shown()[0].caption, "Q-I-RO");
  // The raw OR of kSystemModal, kIconQuestion and kBoxYesNo is stored as given, and the test
  // expects it to make 0x1024.
  EXPECT_EQ(answers.shown()[0].flags, 0x1024U);
  EXPECT_EQ(answers.shown()[0].setting.language, BoxLanguage::kEnglish) << "unless asked";
  EXPECT_EQ(answers.shown()[1].answer, kAnswerCancel);
  EXPECT_EQ(answers.shown()[2].answer, kNoAnswer);
  // Both queued answers were used.
  EXPECT_EQ(answers.pending(), 0);
}

// Runs the event loop until the condition holds or thirty seconds have passed: long enough
// for any machine, and over as soon as the condition holds.
bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before each round of events, so a condition that already holds returns
  // at once without processing anything.
  while (!condition() && clock.elapsed() < 30000)
    testing::processEvents();
  // The condition is checked once more after the loop, so a timeout still reports the state after
  // the last round of events.
  return condition();
}

// What the dialog on screen looked like, seen from inside its event loop once it has the
// keyboard.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The standard buttons the box holds, as flags.
  QMessageBox::StandardButtons buttons;
  QStringList buttonTexts;  // Yes, No, OK, Cancel, those it has
  // NoButton when the box has no default, since standardButton maps a null button to NoButton.
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  // This starts true, so a check that expects false only passes once the box itself has been seen.
  bool modal = true;
  // Whether the window flags ask for the box to stay above other windows.
  bool onTop = false;
  bool active = false;              // the active window
  bool defaultHasKeyboard = false;  // the default button has the focus
  QRect geometry;                   // with the frame
};

// The box on screen, if any.
QMessageBox* openBox() {
  // The isVisible check skips boxes from earlier cases that are closed but still exist, so the one
  // showing now is the one returned.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box != nullptr && box->isVisible()) return box;
  }
  return nullptr;
}

// Shows a real box and, once its own event loop runs, looks at it and acts on it.
int showAndAct(const std::string& text, const std::string& caption, unsigned flags, SeenBox& seen,
               const std::function<void(QMessageBox&)>& act, const BoxSetting& setting = {}) {
  // The application must exist before the timer below is set, since the timer needs an event loop
  // to fire.
  ensureApplication();
  // A zero timer fires only once an event loop runs, and messageBox below blocks in the box's own
  // loop, so the lambda finds the box already on screen. Capturing by reference holds because
  // messageBox returns only after act has answered or closed the box.
  QTimer::singleShot(0, [&] {
    QMessageBox* box = openBox();
    if (box == nullptr) {
      ADD_FAILURE() << "no box on screen";
      return;
    }
    // Waits for activation before reading the focus, since the default button only holds the
    // keyboard once the box is the active window.
    seen.active = waitFor([&] { return box->isActiveWindow(); });
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    seen.buttonTexts.clear();
    // The fixed order Yes, No, Ok, Cancel makes buttonTexts list the present buttons in that
    // order, whatever the box's layout.
    for (const QMessageBox::StandardButton b :
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel}) {
      if (box->button(b) != nullptr) seen.buttonTexts.push_back(box->button(b)->text());
    }
    // Maps the default QPushButton back to its StandardButton value.
    seen.defaultButton = box->standardButton(box->defaultButton());
    seen.defaultHasKeyboard =
        box->defaultButton() != nullptr && QApplication::focusWidget() == box->defaultButton();
    seen.modal = box->isModal();
    seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen.geometry = box->frameGeometry();
    // act must answer or close the box, or messageBox below never returns.
    act(*box);
  });
  return messageBox(text, caption, flags, setting);
}

// The action clicks the named button. That button must be on the box, because button() gives null
// for a button the box lacks.
std::function<void(QMessageBox&)> press(QMessageBox::StandardButton which) {
  return [which](QMessageBox& box) { box.button(which)->click(); };
}

// One row gives the raw flags, the icon, buttons and default the box must show for them, the
// button the test clicks, and the answer messageBox must return.
struct RealBoxCase {
  unsigned flags = 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QMessageBox::StandardButton pressed = QMessageBox::NoButton;
  int answer = kNoAnswer;
};

TEST(MessageBox, ShowsTheIconButtonsAndDefaultTheFlagsAskForAndAnswersTheButtonPressed) {
  using B = QMessageBox;
  // Pairs of rows with the same flags but different buttons pressed check that the answer follows
  // the click, not the default.
  const RealBoxCase cases[] = {
      {0x1030, B::Warning, B::Ok, B::Ok, B::Ok, kAnswerOk},
      {0x1024, B::Question, B::Yes | B::No, B::Yes, B::No, kAnswerNo},
      {0x1024, B::Question, B::Yes | B::No, B::Yes, B::Yes, kAnswerYes},
      {0x1021, B::Question, B::Ok | B::Cancel, B::Ok, B::Ok, kAnswerOk},
      {0x1021, B::Question, B::Ok | B::Cancel, B::Ok, B::Cancel, kAnswerCancel},
      {0x1040, B::Information, B::Ok, B::Ok, B::Ok, kAnswerOk},
      {0x1134, B::Warning, B::Yes | B::No, B::No, B::Yes, kAnswerYes},
      {0x1111, B::Critical, B::Ok | B::Cancel, B::Cancel, B::Cancel, kAnswerCancel},
  };
  for (const RealBoxCase& c : cases) {
    SeenBox seen;
    // The flags go in unchanged, and a failure prints them in hex.
    EXPECT_EQ(showAndAct("Text", "Caption", c.flags, seen, press(c.pressed)), c.answer)
        << std::hex << c.flags;
    EXPECT_EQ(seen.icon, c.icon) << std::hex << c.flags;
    EXPECT_EQ(seen.buttons, c.buttons) << std::hex << c.flags;
    EXPECT_EQ(seen.defaultButton, c.defaultButton) << std::hex << c.flags;
    // Every row expects a box that is not modal but stays on top.
    EXPECT_FALSE(seen.modal);
    EXPECT_TRUE(seen.onTop);
  }
}

TEST(MessageBox, ButtonsSpeakTheLanguageAskedFor) {
  struct Case {
    unsigned flags;
    BoxLanguage language;
    QStringList texts;  // Yes, No, OK, Cancel, those it has
  };
  // In the French and English labels, the & marks the mnemonic letter. The keyboard test below
  // answers buttons by those letters.
  const Case cases[] = {
      {kBoxYesNo, BoxLanguage::kFrench, {"&Oui", "&Non"}},
      {kBoxYesNo, BoxLanguage::kEnglish, {"&Yes", "&No"}},
      {kBoxOkCancel, BoxLanguage::kFrench, {"OK", "Annuler"}},
      {kBoxOkCancel, BoxLanguage::kEnglish, {"OK", "Cancel"}},
      {kBoxOk, BoxLanguage::kFrench, {"OK"}},
      {kBoxOk, BoxLanguage::kEnglish, {"OK"}},
  };
  for (const Case& c : cases) {
    SeenBox seen;
    // Closing is enough here, because only the labels are checked, not the answer.
    showAndAct("?", "c", kSystemModal | c.flags, seen, [](QMessageBox& box) { box.close(); },
               {.language = c.language});
    EXPECT_EQ(seen.buttonTexts, c.texts) << c.flags << (c.language == BoxLanguage::kFrench);
  }
}

// A key pressed and released in the window that has the keyboard, wherever it is.
void typeKey(int key, const QString& text = {}) {
  // The key goes to the window with the keyboard, not to a widget, so Qt passes it to whatever
  // widget there has the focus, such as a box's default button or a list.
  QWindow* target = QGuiApplication::focusWindow();
  // An ASSERT failure inside a void helper only leaves typeKey. The caller carries on.
  ASSERT_NE(target, nullptr) << "no window has the keyboard";
  // The text travels with the key so that letter shortcuts can see it.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &release);
}

TEST(MessageBox, TakesTheKeyboardSoEnterEscapeAndTheButtonsLettersAnswerIt) {
  struct Case {
    unsigned flags;
    BoxLanguage language;
    int key;
    QString text;
    int answer;
  };
  // Return and Enter answer the default button, which kDefaultButton2 moves to No. Escape answers
  // No or Cancel, or OK when that is the only button. A letter picks the button whose label has
  // that mnemonic in the chosen language: O for Oui, Y for Yes, N for both Non and No.
  const Case cases[] = {
      {kIconQuestion | kBoxYesNo, BoxLanguage::kFrench, Qt::Key_Return, "\r", kAnswerYes},
      {kIconStop | kDefaultButton2 | kBoxYesNo, BoxLanguage::kFrench, Qt::Key_Return, "\r",
       kAnswerNo},
      {kIconStop | kDefaultButton2 | kBoxYesNo, BoxLanguage::kEnglish, Qt::Key_Enter, "\r",
       kAnswerNo},
      {kIconQuestion | kBoxYesNo, BoxLanguage::kFrench, Qt::Key_Escape, "", kAnswerNo},
      {kIconInformation | kBoxOkCancel, BoxLanguage::kFrench, Qt::Key_Return, "\r", kAnswerOk},
      {kIconInformation | kBoxOkCancel, BoxLanguage::kEnglish, Qt::Key_Escape, "", kAnswerCancel},
      {kIconInformation | kBoxOk, BoxLanguage::kFrench, Qt::Key_Escape, "", kAnswerOk},
      {kIconStop | kDefaultButton2 | kBoxYesNo, BoxLanguage::kFrench, Qt::Key_O, "o", kAnswerYes},
      {kIconQuestion | kBoxYesNo, BoxLanguage::kFrench, Qt::Key_N, "n", kAnswerNo},
      {kIconStop | kDefaultButton2 | kBoxYesNo, BoxLanguage::kEnglish, Qt::Key_Y, "y", kAnswerYes},
      {kIconQuestion | kBoxYesNo, BoxLanguage::kEnglish, Qt::Key_N, "n", kAnswerNo},
  };
  for (const Case& c : cases) {
    SeenBox seen;
    const auto type = [&c](QMessageBox&) { typeKey(c.key, c.text); };
    EXPECT_EQ(showAndAct("?", "c", kSystemModal | c.flags, seen, type, {.language = c.language}),
              c.answer)
        << std::hex << c.flags << " key " << c.key;
    // Each key needs the box active and its default button holding the focus, so both are checked
    // for every row.
    EXPECT_TRUE(seen.active) << std::hex << c.flags;
    EXPECT_TRUE(seen.defaultHasKeyboard) << std::hex << c.flags;
  }
}

TEST(MessageBox, OpensCentredOverItsWindowOrOnTheScreenWhenTheWindowIsNotThere) {
  // Rects are placed relative to the screen width, so the screen must be wide enough for them.
  const ScreenSize screen = primaryScreenSize();
  ASSERT_GT(screen.width, 600);
  enum class State { Shown, Hidden, Minimised };
  struct Case {
    Rect rect;
    State state;
    bool owned;
    bool overWindow;  // else on the screen's centre
  };
  // A Rect is x, y, width, height, as the QRect built below reads it. The fifth row starts past
  // the right edge, so nothing of it shows and the box goes to the screen's centre. The last row
  // has no owner at all.
  const Case cases[] = {
      {{60, 50, 420, 320}, State::Shown, true, true},
      // Mostly beyond the right edge: over what shows of it, wholly on the screen.
      {{screen.width - 280, 100, 600, 300}, State::Shown, true, true},
      {{60, 50, 420, 320}, State::Minimised, true, false},
      {{60, 50, 420, 320}, State::Hidden, true, false},
      {{screen.width + 400, 50, 420, 320}, State::Shown, true, false},
      {{60, 50, 420, 320}, State::Shown, false, false},
  };
  for (const Case& c : cases) {
    Recorder events;
    Window window(events, "Q-I-RO", c.rect);
    // A hidden window is never shown. A minimised one is shown first and then minimised.
    if (c.state != State::Hidden) window.show();
    if (c.state == State::Minimised) window.minimise();
    // Lets the show and minimise take effect before the box looks at its owner.
    testing::processEvents();
    SeenBox seen;
    showAndAct("Enregistrer la partie ?", "Q-I-RO", kSystemModal | kBoxYesNo, seen,
               press(QMessageBox::No),
               {.language = BoxLanguage::kFrench, .owner = c.owned ? &window : nullptr});
    // Frame geometry is used, so the on-screen check covers the title bar too.
    const QRect box = seen.geometry;
    const QRect owner(c.rect.x, c.rect.y, c.rect.width, c.rect.height);
    const QRect onScreen(0, 0, screen.width, screen.height);
    // Centres are compared within the rounding of odd sizes' halves.
    EXPECT_TRUE(onScreen.contains(box)) << c.rect.x;
    if (c.overWindow) {
      EXPECT_TRUE(owner.contains(box.center())) << c.rect.x;
      // The exact centre check applies only when the owner is wholly on screen. The second row is
      // pushed onto the screen and only needs its centre inside the owner.
      if (onScreen.contains(owner)) {
        EXPECT_LE((box.center() - owner.center()).manhattanLength(), 2) << c.rect.x;
      }
    } else {
      // Within 2 pixels, counting x and y together.
      EXPECT_LE((box.center() - onScreen.center()).manhattanLength(), 2) << c.rect.x;
    }
  }
}

// Each byte above 0x7F becomes one character of the expected text, and the tags stay literal
// rather than being shown as rich text.
TEST(MessageBox, ShowsItsTextsAsPlainCodePageText) {
  SeenBox seen;
  showAndAct("Partie r\xE9ussie <b>!</b> \x80", "Q-I-RO \x99", kBoxOk, seen,
             press(QMessageBox::Ok));
  EXPECT_EQ(seen.title, QString::fromUtf8("Q-I-RO ™"));
  EXPECT_EQ(seen.text, QString::fromUtf8("Partie réussie <b>!</b> €"));
}

// Closing without a button answers as Escape does: No, Cancel, or OK when OK is the only button.
TEST(MessageBox, ClosingTheBoxAnswersItsCancelOrNoButton) {
  const auto close = [](QMessageBox& box) { box.close(); };
  SeenBox seen;
  EXPECT_EQ(showAndAct("?", "c", kSystemModal | kBoxYesNo, seen, close), kAnswerNo);
  EXPECT_EQ(showAndAct("?", "c", kSystemModal | kBoxOkCancel, seen, close), kAnswerCancel);
  EXPECT_EQ(showAndAct("!", "c", kSystemModal | kBoxOk, seen, close), kAnswerOk);
}

}  // namespace
}  // namespace qiro

namespace qiro {
namespace {

using testing::clickMouse;
using testing::processEvents;
using Events = std::vector<std::string>;

// A window with a button (id 5) whose command 4 asks a question, as the game's commands do.
struct Asking {
  Recorder events;
  Window window{events, "Q-I-RO", {50, 60, 300, 200}};
  // The button lies at 40,40 with size 20 by 20, so a click at 45,45 lands on it and sends command
  // 5.
  PushButton button{window, "+", 5, {40, 40, 20, 20}};
  int answer = kNoAnswer;
  Asking() {
    button.show();
    window.show();
    processEvents();
    // Only command 4 asks a question. The button's command 5 is recorded without opening a box.
    events.command = [this](Window&, int id) {
      if (id == 4) answer = messageBox("Save?", "Q-I-RO", kSystemModal | kIconQuestion | kBoxYesNo);
    };
    // Drops the events from showing the window, so tests see only what follows.
    events.events.clear();
  }
  // The clicks, commands and ticks the window went through, in order.
  Events inputs() const {
    Events seen;
    for (const std::string& e : events.events) {
      // rfind at position 0 tests for a prefix. Paints and all other events are left out.
      if (e.rfind("timer", 0) == 0 || e.rfind("command", 0) == 0 || e.rfind("down", 0) == 0 ||
          e.rfind("up", 0) == 0) {
        seen.push_back(e);
      }
    }
    return seen;
  }
};

TEST(MessageBoxHook, RunsEachBoxCallbackInsideTheBoxsOwnEventLoop) {
  Asking asking;
  MessageBoxAnswers answers;
  // The callback runs inside the box's event loop, while the box is open, before the queued Yes
  // answers it.
  answers.queue(kAnswerYes, [&] {
    clickMouse(asking.window, MouseButton::Left, {100, 100});
    clickMouse(asking.window, MouseButton::Left, {45, 45});
    testing::tickTimer(asking.window, 1);
    asking.window.invalidate();
  });
  // Command 4 opens the box. The callback's clicks, tick and repaint are all handled before
  // sendCommand returns.
  testing::sendCommand(asking.window, 4);
  EXPECT_EQ(asking.answer, kAnswerYes);
  EXPECT_EQ(asking.inputs(),
            (Events{"command 4", "down L 100,100", "up L 100,100", "command 5", "timer 1"}));
  // The paint from invalidate is handled before the box closes, so it is the last event.
  EXPECT_EQ(asking.events.events.back(), "paint") << "painted before the box answered";
  EXPECT_EQ(answers.shown().size(), 1U);
}

TEST(MessageBox, LetsTheWindowPaintTickAndTakeClicksAndCommandsWhileOpen) {
  Asking asking;
  // Timer 1 runs so that ticks can arrive while the box is open.
  asking.window.startTimer(1, 5);
  QTimer::singleShot(0, [&] {
    QMessageBox* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(waitFor([&] { return box->isActiveWindow(); }));
    // Drops what came before the box was active, so the checks below see only what arrived during
    // the box.
    asking.events.events.clear();
    clickMouse(asking.window, MouseButton::Left, {100, 100});
    clickMouse(asking.window, MouseButton::Left, {45, 45});
    asking.window.invalidate();
    // Waits until at least one tick and one paint have come through the box's loop.
    waitFor([&] {
      return !asking.events.only("timer").empty() && !asking.events.only("paint").empty();
    });
    // Stopped before answering, so the window stops ticking once the box closes.
    asking.window.stopTimer(1);
    // Clicking No ends messageBox, which returns kAnswerNo to the command handler.
    box->button(QMessageBox::No)->click();
  });
  testing::sendCommand(asking.window, 4);
  EXPECT_EQ(asking.answer, kAnswerNo);
  // The timer ticks whenever it likes among the clicks; they come in their own order.
  Events clicks;
  for (const std::string& e : asking.inputs()) {
    if (e != "timer 1") clicks.push_back(e);
  }
  ASSERT_GE(clicks.size(), 3U);
  EXPECT_EQ(Events(clicks.begin(), clicks.begin() + 3),
            (Events{"down L 100,100", "up L 100,100", "command 5"}));
  EXPECT_FALSE(asking.events.only("timer").empty());
  EXPECT_FALSE(asking.events.only("paint").empty());
}

// The dialog on screen that holds a Child (a list, a form's number, a progress bar), if any.
template <typename Child>
QDialog* openDialogWith() {
  // QMessageBox is also a QDialog, so the Child type is what tells one dialog from another. The
  // first visible match is returned.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog != nullptr && dialog->isVisible() && dialog->findChild<Child*>() != nullptr)
      return dialog;
  }
  return nullptr;
}

TEST(ListDialog, OpensOnTheFirstLineTellsEachLineChosenAndStaysOpenUntilClosed) {
  ensureApplication();
  const ListDialog dialog{.caption = "Chemin",
                          .heading = "Trois \xE9tapes",
                          .lines = {"1. un", "2. deux", "3. trois"},
                          .footer = "Score 3",
                          .setting = {.language = BoxLanguage::kFrench}};
  std::vector<int> chosen;
  QStringList told;
  QString closeText;
  bool listHasKeyboard = false;
  bool stillOpenAfterEnter = false;
  QTimer::singleShot(0, [&] {
    QDialog* box = openDialogWith<QListWidget>();
    ASSERT_NE(box, nullptr);
    // Focus is read only after the dialog is active.
    waitFor([&] { return box->isActiveWindow(); });
    auto* list = box->findChild<QListWidget*>();
    listHasKeyboard = QApplication::focusWidget() == list;
    closeText = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->text();
    typeKey(Qt::Key_Down);  // the first line is chosen as the list takes the keyboard
    typeKey(Qt::Key_Return, "\r");
    testing::processEvents();
    stillOpenAfterEnter = box->isVisible();
    // The labels come in order: the heading, the text of the last line chosen, then the footer.
    for (const QLabel* label : box->findChildren<QLabel*>())
      told.push_back(label->text());
    typeKey(Qt::Key_Escape);
  });
  listDialog(dialog, [&](int line) {
    chosen.push_back(line);
    return "ligne " + std::to_string(line + 1) + " \xE0 voir";
  });
  EXPECT_TRUE(listHasKeyboard);
  EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
  EXPECT_TRUE(stillOpenAfterEnter);
  EXPECT_EQ(told, (QStringList{"Trois \u00E9tapes", "ligne 2 \u00E0 voir", "Score 3"}));
  EXPECT_EQ(closeText, "Fermer");
  // Escape closed the dialog, so no dialog with a list is left.
  EXPECT_EQ(openDialogWith<QListWidget>(), nullptr);
}

TEST(ListDialogHook, ChoosesTheQueuedLinesInTurnWhileTheDialogIsOpen) {
  ListDialogAnswers answers;
  std::vector<int> seenWhileChosen;
  int lastChosen = -1;
  // Each choose queues one line, with an optional callback that runs after that line is chosen.
  // This callback sees lastChosen already set to 2.
  answers.choose(2, [&] { seenWhileChosen.push_back(lastChosen); });
  answers.choose(0);
  ListDialog three;
  three.lines = {"a", "b", "c"};
  // Both queued lines go to this dialog, 2 then 0, so told holds "c" then "a".
  listDialog(three, [&](int line) {
    lastChosen = line;
    return std::string(1, static_cast<char>('a' + line));
  });
  // A second dialog finds no lines left. It is recorded with nothing told, and its empty callback
  // is never called.
  listDialog(ListDialog(), {});
  ASSERT_EQ(answers.shown().size(), 2U);
  EXPECT_EQ(answers.shown()[0].told, (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(seenWhileChosen, std::vector<int>{2});
  EXPECT_EQ(lastChosen, 0);
  EXPECT_TRUE(answers.shown()[1].told.empty()) << "the choices went to the first dialog";
}

TEST(FormDialog, AnsweredWithTheKeyboardEachChangeToldAndTheOthersFollowing) {
  ensureApplication();
  const Form form{
      .caption = "Nouvelle grille",
      .fields =
          {{.kind = FormField::Kind::kChoice, .label = "Forme", .options = {"a", "b"}},
           {.kind = FormField::Kind::kNumber, .label = "Taille", .value = 2, .low = 1, .high = 4}},
      .setting = {.language = BoxLanguage::kFrench}};
  // Choosing "b" widens the size's range and moves it to its top.
  const FormChanged changed = [](std::vector<FormField>& fields, int field) {
    // Only a change to field 0, the choice, moves the size. Changes to the size itself are
    // ignored.
    if (field != 0) return;
    // Option index 1 is "b": high becomes 8, otherwise 4, and the value jumps to the new high.
    fields[1].high = fields[0].value == 1 ? 8 : 4;
    fields[1].value = fields[1].high;
  };
  QString cancel;
  QTimer::singleShot(0, [&] {
    QDialog* box = openDialogWith<QSpinBox>();
    ASSERT_NE(box, nullptr);
    waitFor([&] { return box->isActiveWindow(); });
    cancel = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
    // Down moves the choice from a to b, which calls changed, so the size's high and value both
    // become 8.
    typeKey(Qt::Key_Down);  // the list has the keyboard first
    typeKey(Qt::Key_Tab);
    // Tab moves to the size, and Down lowers it from 8 to 7.
    typeKey(Qt::Key_Down);
    typeKey(Qt::Key_Return, "\r");
  });
  // Returns the fields as they stand when the dialog is accepted, or nothing when it is cancelled.
  const std::optional<std::vector<FormField>> answer = formDialog(form, changed);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ((*answer)[0].value, 1);
  EXPECT_EQ((*answer)[1].high, 8);
  // 8 set by changed, minus one from the Down key.
  EXPECT_EQ((*answer)[1].value, 7);
  EXPECT_EQ(cancel, "Annuler");

  QTimer::singleShot(0, [&] {
    QDialog* box = openDialogWith<QSpinBox>();
    ASSERT_NE(box, nullptr);
    waitFor([&] { return box->isActiveWindow(); });
    // Escape cancels, so this formDialog gives no value.
    typeKey(Qt::Key_Escape);
  });
  EXPECT_FALSE(formDialog(form, changed).has_value());
}

TEST(ProgressBox, WaitsForTheWorkOrItsCancel) {
  ensureApplication();
  bool finished = false;
  // The timer finishes the work after 50 ms, while waitWithProgress polls it through the event
  // loop.
  QTimer::singleShot(50, [&] { finished = true; });
  EXPECT_TRUE(waitWithProgress("Calcul", "c", [&] { return finished; }));
  // The work here never finishes, so only Escape ends the wait, and the result is false.
  QTimer::singleShot(0, [&] {
    QDialog* box = openDialogWith<QProgressBar>();
    ASSERT_NE(box, nullptr);
    waitFor([&] { return box->isActiveWindow(); });
    typeKey(Qt::Key_Escape);
  });
  EXPECT_FALSE(waitWithProgress("Calcul", "c", [] { return false; }));
}

TEST(Clipboard, KeepsCodePageText) {
  // The bytes above 0x7F must pass through the clipboard and come back unchanged.
  setClipboardText("Grille \xE9t\xE9 Q1-_");
  EXPECT_EQ(clipboardText(), "Grille \xE9t\xE9 Q1-_");
}

TEST(FormAndProgressHooks, FillFormsAndWaitOrCancel) {
  FormAnswers forms;
  // The filler gets the fields and a setter. Returning true accepts the form, and the text set
  // here reaches the changed callback once, as told shows.
  forms.queue([](const std::vector<FormField>& fields, const FormAnswers::Set& set) {
    EXPECT_EQ(fields.size(), 1U);
    set(0, 0, "Q1abc");
    return true;
  });
  int told = 0;
  const Form form{.fields = {{.kind = FormField::Kind::kText, .label = "ID"}}};
  const auto answer = formDialog(form, [&](std::vector<FormField>&, int) { ++told; });
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ((*answer)[0].text, "Q1abc");
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(formDialog(form).has_value()) << "no filler left: cancelled";
  // Both forms are recorded, including the cancelled one.
  EXPECT_EQ(forms.shown().size(), 2U);

  ProgressAnswers progress;
  // The first progress box is cancelled. The second has no queued answer, so it waits for the
  // work, which ends on the third poll.
  progress.queueCancel();
  EXPECT_FALSE(waitWithProgress("a", "c", [] { return false; }));
  int polls = 0;
  EXPECT_TRUE(waitWithProgress("b", "c", [&] { return ++polls > 2; }));
  // Each progress box is recorded by its first text.
  EXPECT_EQ(progress.shown(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace qiro
