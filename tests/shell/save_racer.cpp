// One game session in a process of its own, for the tests of saves at the same moment: it
// reads the file, loads grid N, places (or takes back) a number in the grid's first cell
// that is not given, says "ready", waits for its standard input to close and saves at once.
// It answers "saved STATE" with the grid's state text, or "refused REASON".
// Usage: save_racer FILE N
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "game/game_state.h"
#include "shell/dialogs.h"
#include "shell/game_session.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int n = std::stoi(argv[2]);
  qiro::GameSession session;
  session.collection.fillCatalogue();
  session.readPreferences(qiro::TextView(argv[1]));
  if (session.loadGrid(n) != qiro::GridLoad::kLoaded) return 2;
  const qiro::Grid& grid = session.grid;
  int cell = 1;
  while (cell <= grid.cellCount() && grid.isGiven(cell))
    ++cell;
  const int number = grid.cellIsEmpty(cell) ? grid.cellRecord(cell)->solution : 0;
  session.playCell(cell, number);
  // Widens the moment between the save's read of the file and its write, where two saves
  // without a lock lose each other's moves.
  qiro::setSaveHookForTesting([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
  std::cout << "ready" << std::endl;
  while (std::getchar() != EOF) {
  }
  const qiro::PreferencesSave save = session.save();
  if (!save.written) {
    std::cout << "refused " << qiro::saveFailureReason(true, save) << std::endl;
    return 1;
  }
  std::cout << "saved " << qiro::encodeState(grid).view() << std::endl;
  return 0;
}
