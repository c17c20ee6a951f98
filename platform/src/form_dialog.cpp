// Forms, progress boxes and the clipboard on Qt, and the hooks that answer them in tests.
#include "platform/form_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "box_place.h"
#include "platform/app.h"
#include "platform/encoding.h"
#include "qt_convert.h"

namespace qiro {

namespace {

// The newest FormAnswers, if any. Each FormAnswers keeps the one before it in outer_ and puts it
// back when destroyed, so hooks nest; while one is set, formDialog hands every form to it and
// builds no widget.
FormAnswers* formHook = nullptr;          // the newest hooks, if any
ProgressAnswers* progressHook = nullptr;  //

// Poll of a progress box's work, in milliseconds.
constexpr int kProgressPollMs = 30;

// Turns a widget's text into Windows-1252; when the conversion gives nothing, the result is an
// empty string rather than a failure.
std::string codePageOf(const QString& text) {
  return windows1252FromUtf8(text.toStdString()).value_or(std::string());
}

// Any language other than English gets the French word.
QString cancelText(const BoxSetting& setting) {
  return setting.language == BoxLanguage::kEnglish ? "Cancel" : "Annuler";
}

// The widgets of a form, one a field, kept showing what the fields say.
class FormWidgets {
 public:
  // Makes one widget for each field, in field order, so widgets_[i] always belongs to fields_[i];
  // connect, read and show all depend on that match. The closing show() fills the widgets from the
  // fields it was given.
  FormWidgets(std::vector<FormField> fields, QFormLayout& layout, QWidget& parent)
      : fields_(std::move(fields)) {
    for (const FormField& field : fields_) {
      QWidget* widget = nullptr;  // owned by parent
      switch (field.kind) {
        case FormField::Kind::kChoice:
          widget = new QComboBox(&parent);
          break;
        case FormField::Kind::kNumber:
          widget = new QSpinBox(&parent);
          break;
        case FormField::Kind::kText:
          widget = new QLineEdit(&parent);
          static_cast<QLineEdit*>(widget)->setMinimumWidth(360);
          break;
      }
      layout.addRow(qtString(field.label), widget);
      widgets_.push_back(widget);
    }
    show();
  }

  // The widget that runBox is given to start with; null for a form without fields.
  QWidget* first() const { return widgets_.empty() ? nullptr : widgets_.front(); }
  const std::vector<FormField>& fields() const { return fields_; }

  // Tells changed of a change to field i, then shows what it made of the fields.
  void connect(const FormChanged& changed) {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
      // The lambda holds this, so the FormWidgets must outlive its widgets' signals, as it does in
      // formDialog. It reads every widget into fields_, tells changed which field moved, and then
      // shows fields_ again, so other fields can follow the one that changed.
      const auto onChange = [this, i, changed] {
        read();
        if (changed) changed(fields_, static_cast<int>(i));
        show();
      };
      if (auto* combo = qobject_cast<QComboBox*>(widgets_[i])) {
        // The widget is the connection's context, so the connection is dropped together with the
        // widget.
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, onChange);
      } else if (auto* spin = qobject_cast<QSpinBox*>(widgets_[i])) {
        QObject::connect(spin, &QSpinBox::valueChanged, spin, onChange);
      } else if (auto* line = qobject_cast<QLineEdit*>(widgets_[i])) {
        QObject::connect(line, &QLineEdit::textChanged, line, onChange);
      }
    }
  }

  // A choice stores its index in value, a number its value, and a text field its text in text
  // after conversion.
  void read() {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
      FormField& field = fields_[i];
      if (const auto* combo = qobject_cast<QComboBox*>(widgets_[i])) {
        field.value = combo->currentIndex();
      } else if (const auto* spin = qobject_cast<QSpinBox*>(widgets_[i])) {
        field.value = spin->value();
      } else if (const auto* line = qobject_cast<QLineEdit*>(widgets_[i])) {
        field.text = codePageOf(line->text());
      }
    }
  }

 private:
  void show() {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
      const FormField& field = fields_[i];
      // The blocker keeps these setters from firing onChange, which would otherwise call changed
      // again and loop.
      const QSignalBlocker quiet(widgets_[i]);
      widgets_[i]->setEnabled(field.enabled);
      if (auto* combo = qobject_cast<QComboBox*>(widgets_[i])) {
        QStringList options;
        for (const std::string& option : field.options)
          options.push_back(qtString(option));
        QStringList shown;
        for (int k = 0; k < combo->count(); ++k)
          shown.push_back(combo->itemText(k));
        // The items are replaced only when the option list differs, so an unchanged list is left
        // as it is.
        if (shown != options) {
          combo->clear();
          combo->addItems(options);
        }
        combo->setCurrentIndex(field.value);
      } else if (auto* spin = qobject_cast<QSpinBox*>(widgets_[i])) {
        // The range is set first so the value is clamped to the new range: with an old range of 0
        // to 10, a new range of 0 to 100 and a value of 50, setting the value first would clamp it
        // to 10.
        spin->setRange(field.low, field.high);
        spin->setValue(field.value);
      } else if (auto* line = qobject_cast<QLineEdit*>(widgets_[i])) {
        // The text is rewritten only when it differs, so the field being typed in is not reset on
        // every keystroke.
        if (codePageOf(line->text()) != field.text) line->setText(qtString(field.text));
      }
    }
  }

  std::vector<FormField> fields_;
  std::vector<QWidget*> widgets_;
};

}  // namespace

// Returns nothing on Cancel or when the box is closed; on OK, returns the fields as the widgets
// show them.
std::optional<std::vector<FormField>> formDialog(const Form& form, const FormChanged& changed) {
  if (formHook != nullptr) return formHook->answer(form, changed);
  ensureApplication();
  Placed<QDialog> box(ownerArea(form.setting.owner), form.setting.beside);
  QVBoxLayout* layout = frameDialog(box, form.caption);
  if (!form.heading.empty()) layout->addWidget(plainLabel(form.heading, &box));
  auto* rows = new QFormLayout();
  layout->addLayout(rows);
  FormWidgets widgets(form.fields, *rows, box);
  // Connected after construction, so filling the widgets the first time calls changed for no
  // field.
  widgets.connect(changed);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
  buttons->button(QDialogButtonBox::Cancel)->setText(cancelText(form.setting));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  runBox(box, widgets.first(), form.setting.owner);
  if (box.result() != QDialog::Accepted) return std::nullopt;
  // The widgets are read once more so that the returned fields match what is on screen.
  widgets.read();
  return widgets.fields();
}

FormAnswers::FormAnswers() : outer_(formHook) {
  formHook = this;
}

FormAnswers::~FormAnswers() {
  formHook = outer_;
}

// Every form is recorded, answered or not. Fillers are used one per form, in queue order, and an
// empty queue answers as Cancel.
std::optional<std::vector<FormField>> FormAnswers::answer(const Form& form,
                                                          const FormChanged& changed) {
  shown_.push_back(form);
  if (fillers_.empty()) return std::nullopt;
  const Filler filler = std::move(fillers_.front());
  fillers_.pop_front();
  std::vector<FormField> fields = form.fields;
  // Writes both value and text of the field at index, just as a widget change would, and then
  // calls changed. fields.at throws when the index is out of range.
  const Set set = [&](int index, int value, const std::string& text) {
    FormField& field = fields.at(static_cast<std::size_t>(index));
    field.value = value;
    field.text = text;
    if (changed) changed(fields, index);
  };
  // A filler that returns false answers as Cancel.
  if (!filler(fields, set)) return std::nullopt;
  return fields;
}

bool waitWithProgress(std::string_view text, std::string_view caption,
                      const std::function<bool()>& done, const BoxSetting& setting) {
  // Returns true once done reports the work finished, and false when the box is cancelled or
  // closed first.
  if (progressHook != nullptr) return progressHook->answer(text, done);
  ensureApplication();
  Placed<QDialog> box(ownerArea(setting.owner), setting.beside);
  QVBoxLayout* layout = frameDialog(box, caption);
  layout->addWidget(plainLabel(text, &box));
  auto* bar = new QProgressBar(&box);
  bar->setRange(0, 0);  // busy: how long the work takes is not known
  bar->setMinimumWidth(320);
  layout->addWidget(bar);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &box);
  buttons->button(QDialogButtonBox::Cancel)->setText(cancelText(setting));
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  QTimer poll;
  // Every kProgressPollMs the timer asks done, and it accepts the box as soon as the work is
  // finished.
  QObject::connect(&poll, &QTimer::timeout, &box, [&] {
    if (done()) box.accept();
  });
  poll.start(kProgressPollMs);
  // Work that has already finished returns at once, without showing the box.
  if (done()) return true;
  runBox(box, buttons->button(QDialogButtonBox::Cancel), setting.owner);
  return box.result() == QDialog::Accepted;
}

ProgressAnswers::ProgressAnswers() : outer_(progressHook) {
  progressHook = this;
}

ProgressAnswers::~ProgressAnswers() {
  progressHook = outer_;
}

// Each queued cancel answers one box with false, and done is never asked for that box. Otherwise
// it runs a local event loop for 30 ms at a time for as long as done returns false, so the work's
// events are still handled.
bool ProgressAnswers::answer(std::string_view text, const std::function<bool()>& done) {
  shown_.emplace_back(text);
  if (!cancels_.empty()) {
    cancels_.pop_front();
    return false;
  }
  ensureApplication();
  while (!done()) {
    QEventLoop loop;
    QTimer::singleShot(kProgressPollMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

void setClipboardText(std::string_view text) {
  ensureApplication();
  QGuiApplication::clipboard()->setText(qtString(text));
}

std::string clipboardText() {
  ensureApplication();
  // Clipboard text with no Windows-1252 form comes back empty.
  return codePageOf(QGuiApplication::clipboard()->text());
}

}  // namespace qiro
