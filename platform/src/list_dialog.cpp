// List dialogs as Qt dialogs with an event loop of their own, and the hook that answers
// them in tests.
#include "platform/list_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "box_place.h"
#include "platform/app.h"
#include "qt_convert.h"

namespace qiro {

namespace {

ListDialogAnswers* listHook = nullptr;  // the newest hook, if any

}  // namespace

void listDialog(const ListDialog& dialog, const LineChosen& chosen) {
  if (listHook != nullptr) {
    listHook->answer(dialog, chosen);
    return;
  }
  ensureApplication();
  Placed<QDialog> box(ownerArea(dialog.setting.owner), dialog.setting.beside);
  // Not modal: the game's window goes on painting what a line shows.
  QVBoxLayout* layout = frameDialog(box, dialog.caption);
  if (!dialog.heading.empty()) layout->addWidget(plainLabel(dialog.heading, &box));
  auto* list = new QListWidget(&box);
  for (const std::string& line : dialog.lines)
    list->addItem(qtString(line));
  list->setMinimumSize(420, 280);
  layout->addWidget(list, 1);
  QLabel* told = plainLabel({}, &box);
  told->setMinimumHeight(told->fontMetrics().lineSpacing() * 4);
  told->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  told->setMaximumWidth(520);
  layout->addWidget(told);
  if (!dialog.footer.empty()) layout->addWidget(plainLabel(dialog.footer, &box));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &box);
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setText(dialog.setting.language == BoxLanguage::kEnglish ? "Close" : "Fermer");
  // Enter on a line leaves the dialog open: only the button, Escape or the frame close it.
  close->setAutoDefault(false);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  QObject::connect(list, &QListWidget::currentRowChanged, &box, [&](int row) {
    told->setText(row >= 0 && chosen ? qtString(chosen(row)) : QString());
  });
  if (list->count() > 0) list->setCurrentRow(0);
  runBox(box, list, dialog.setting.owner);
}

ListDialogAnswers::ListDialogAnswers() : outer_(listHook) {
  listHook = this;
}

ListDialogAnswers::~ListDialogAnswers() {
  listHook = outer_;
}

void ListDialogAnswers::answer(const ListDialog& dialog, const LineChosen& chosen) {
  shown_.push_back({dialog, {}});
  std::deque<Choice> choices = std::move(choices_);
  choices_.clear();
  for (Choice& choice : choices) {
    shown_.back().told.push_back(chosen ? chosen(choice.line) : std::string());
    if (choice.whileChosen) runInLoopOfItsOwn(choice.whileChosen);
  }
}

}  // namespace qiro
