// The insides of the controls, for the platform's own sources (the test driver reads a
// label's pixels; screen readers are given their names).
#pragma once

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "window_impl.h"

namespace qiro {

struct PushButton::Impl {
  QPointer<QPushButton> button;
  int id = 0;
  std::weak_ptr<Window::Impl> window;
};

struct TextField::Impl {
  QPointer<QLabel> label;
  std::string text;
  QFont font;  // as made; the shown font is this one scaled
  int fontPercent = 100;
};

}  // namespace qiro
