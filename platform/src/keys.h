// The program's keys as the toolkit reports them, for the platform's own sources.
#pragma once

#include <QKeyEvent>

#include "platform/key.h"

namespace qiro {

// The keys with a name of their own, and the toolkit's code for each.
struct NamedKey {
  Key key;
  Qt::Key code;
};
inline constexpr NamedKey kNamedKeys[] = {
    {Key::Tab, Qt::Key_Tab},
    {Key::Left, Qt::Key_Left},
    {Key::Right, Qt::Key_Right},
    {Key::Up, Qt::Key_Up},
    {Key::Down, Qt::Key_Down},
    {Key::Space, Qt::Key_Space},
    {Key::Enter, Qt::Key_Return},
    {Key::Delete, Qt::Key_Delete},
    {Key::Backspace, Qt::Key_Backspace},
    {Key::M, Qt::Key_M},
    {Key::Menu, Qt::Key_Menu},
    {Key::F10, Qt::Key_F10},
    {Key::H, Qt::Key_H},
    {Key::Escape, Qt::Key_Escape},
    {Key::Z, Qt::Key_Z},
    {Key::Y, Qt::Key_Y},
    {Key::S, Qt::Key_S},
    {Key::Q, Qt::Key_Q},
    {Key::N, Qt::Key_N},
    {Key::Plus, Qt::Key_Plus},
    {Key::Minus, Qt::Key_Minus},
    {Key::F1, Qt::Key_F1},
    {Key::PageUp, Qt::Key_PageUp},
    {Key::PageDown, Qt::Key_PageDown},
    {Key::Home, Qt::Key_Home},
    {Key::End, Qt::Key_End},
};

Key keyOf(const QKeyEvent& event);
KeyModifiers modifiersOf(const QKeyEvent& event);

}  // namespace qiro
