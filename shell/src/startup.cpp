// The start-up sequence.
#include "shell/startup.h"

#include <algorithm>

#include "content/grid_collection.h"
#include "content/start_names.h"
#include "hexagon/labels.h"
#include "render/palette.h"
#include "shell/cell_size.h"
#include "sys/startup_facts.h"
#include "toolkit/canonical_name.h"

namespace qiro {

// Keeps at least kStubRight by kStubBottom of the window's top-left corner on screen. The inner
// max stops the upper bound from going below 0 on a screen smaller than the stub, which std::clamp
// requires. A zero or negative screen size leaves the position unchanged.
void keepCaptionStubOnScreen(int& left, int& top, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return;
  left = std::clamp(left, 0, std::max(0, screenWidth - kStubRight));
  top = std::clamp(top, 0, std::max(0, screenHeight - kStubBottom));
}

// The order matters: the services and the window object come first, then the splash, then the
// preferences, then the real window, the grid, the layout and the toolbar. windowReady is set
// last.
std::unique_ptr<MainWindow> startGame(GameSession& session, const StartOptions& options) {
  ShellState& state = session.state;
  GridCollection& collection = session.collection;
  const Text title = windowTitle();
  startServices(title);
  (void)suffixTables();

  // An empty path in the options falls back to the default preferences file name.
  const Text path =
      options.preferencesPath.isEmpty() ? preferencesFileName() : options.preferencesPath;
  auto game = std::make_unique<MainWindow>(session, path, options.quit);
  SplashWindow& splash = game->splash();
  splash.setSize(kSplashWidth, kSplashHeight);
  splash.setColour(kSplashColour);
  // The splash exists before the preferences are read, but it is moved and shown only once
  // windowLeft and windowTop are known.
  splash.create();

  if (options.canonicalName) ensureCanonicalFileName(programBaseName(), true);

  applyCellSize(session, state.cellSize);
  state.screenMode = kNoGridScreen;
  collection.fillCatalogue();
  state.selectedNumber = 1;
  // The player's locale chooses the language until a file says otherwise: a file that is
  // read decides with its "lng" line, one that is missing or unreadable leaves this choice.
  state.englishUi = !isFrenchLocale(startupFacts().messagesLocale);
  game->readPreferences();
  // Preferences may hold a position from a larger screen, so it is clamped before anything is
  // placed from it.
  keepCaptionStubOnScreen(state.windowLeft, state.windowTop, startupFacts().screenWidth,
                          startupFacts().screenHeight);

  // The splash sits 180 pixels right of and below the window's stored top-left corner.
  splash.moveTo(state.windowLeft + 180, state.windowTop + 180);
  splash.show();

  game->create();
  // The owner is set once the real window exists, so later centreOnOwner calls follow it.
  if (Window* window = game->window()) splash.setOwner(*window);
  game->registerTooltipTexts();
  game->createCursors();
  game->applyTheme();
  game->placeMainWindow();
  game->loadGridCommand(state.currentGridNumber, false);
  // The cell size is applied again after the current grid is loaded, with the value the
  // preferences may have changed.
  applyCellSize(session, state.cellSize);
  session.grid.prepareForPlay();
  game->sizeForFirstLayout();
  game->applyEmptyRegion();
  // The layout, child-window and show flags are raised only after the first sizing and region; the
  // window is then placed again with them set.
  state.layoutValid = true;
  state.childWindowsAllowed = true;
  state.showAllowed = true;
  game->placeMainWindow();
  game->buildToolbar();
  state.windowReady = true;
  return game;
}

}  // namespace qiro
