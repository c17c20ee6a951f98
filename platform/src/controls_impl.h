// The inside of a text field, for the platform's own sources (the test driver reads its
// label's pixels).
#pragma once

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <string>

#include "platform/controls.h"

namespace qiro {

struct TextField::Impl {
  QPointer<QLabel> label;
  std::string text;
  QFont font;  // as made; the shown font is this one scaled
  int fontPercent = 100;
};

}  // namespace qiro
