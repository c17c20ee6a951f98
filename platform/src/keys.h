// The program's keys as the toolkit reports them, for the platform's own sources.
#pragma once

#include <QKeyEvent>

#include "platform/key_state.h"

namespace qiro {

Key keyOf(const QKeyEvent& event);

// Installs, once, the watcher that keeps the key state from every key event of the
// program's windows.
void watchKeys();

}  // namespace qiro
