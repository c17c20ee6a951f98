// A small pop-up menu of check items and commands: where the player turns the game's options
// on and off and chooses a grid's level.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace qiro {

struct MenuItem {
  int id = 0;        // what choosing the item answers; never 0
  std::string text;  // Western European code page
  bool checked = false;
  // A check item; otherwise a plain command.
  bool checkable = true;
  // One of a set of choices, of which one only is checked: the items so marked show as such.
  bool choice = false;
};

// Shows the menu with its top left corner at a screen point, with the keyboard (arrows,
// Enter, Escape), and returns once it closes: the id of the item chosen, 0 for none (Escape
// or a click elsewhere). Like a box, it blocks no other window meanwhile.
int popUpMenu(const std::vector<MenuItem>& items, DevicePoint screen);

// While one exists, menus are not shown: each is recorded with where it would open, and
// answered with the next queued id (0 once the queue is empty), so tests never wait on a
// person. Hooks nest: the newest one counts.
class MenuAnswers {
 public:
  struct Shown {
    std::vector<MenuItem> items;
    DevicePoint screen;
  };

  MenuAnswers();
  ~MenuAnswers();
  MenuAnswers(const MenuAnswers&) = delete;
  MenuAnswers& operator=(const MenuAnswers&) = delete;

  void queue(int id) { answers_.push_back(id); }
  const std::vector<Shown>& shown() const { return shown_; }

 private:
  friend int popUpMenu(const std::vector<MenuItem>&, DevicePoint);
  int answer(const std::vector<MenuItem>& items, DevicePoint screen);

  MenuAnswers* outer_;
  std::vector<int> answers_;
  std::vector<Shown> shown_;
};

}  // namespace qiro
