// The program's keys as the toolkit reports them, for the platform's own sources.
#pragma once

#include <QKeyEvent>

#include "platform/key.h"

namespace qiro {

Key keyOf(const QKeyEvent& event);

}  // namespace qiro
