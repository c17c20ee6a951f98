// The process's one application object, made when first needed, and the event loop.
#include "platform/app.h"

#include <QApplication>
#include <QFont>
#include <optional>
#include <thread>

#ifdef QIRO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "x_server.h"

namespace qiro {

namespace {

DisplayEnvironment environment() {
  return {!qEnvironmentVariableIsEmpty("DISPLAY"), !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
          qEnvironmentVariable("QT_QPA_PLATFORM").toStdString()};
}

// The faces the drawings name, mapped to the metric-compatible faces Debian ships, so
// texts take the room they were laid out for.
void addFontSubstitutions() {
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

// Buttons, fields and captions use the drawings' own sans face at the desktop's size: the
// column's fixed pixel layout was made for its metrics, and one family is one less to load
// before the first paint.
void setControlsFont() {
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("Arial")});
  QApplication::setFont(font);
}

// Asks for the back end the session calls for, unless the user chose one.
void chooseBackEnd() {
  const DisplayEnvironment session = environment();
  const std::string backEnd = backEndFor(session);
  if (session.chosen.empty() && !backEnd.empty()) qputenv("QT_QPA_PLATFORM", backEnd.c_str());
}

// Kept for the whole run and never destroyed: tearing it down among the other static
// objects at exit would touch the toolkit's own statics after they are gone. The
// arguments must outlive it.
void makeApplication(int& argc, char** argv) {
  static auto* application = new QApplication(argc, argv);
  (void)application;
  addFontSubstitutions();
  setControlsFont();
}

// The font configuration is the dearest part of a first text. Read on another core while
// the program connects to the display and builds its windows, it is ready by the first paint.
// Only a matter of speed: a font asked for before it is done reads the configuration itself.
class FontWarmUp {
 public:
  void start() {
#ifdef QIRO_HAVE_FONTCONFIG
    if (!thread_.joinable()) thread_ = std::thread([] { FcInit(); });
#endif
  }
  void finish() {
    if (thread_.joinable()) thread_.join();
  }
  ~FontWarmUp() {
    finish();
  }

 private:
  std::thread thread_;
};

FontWarmUp& fontWarmUp() {
  static FontWarmUp warmUp;
  return warmUp;
}

}  // namespace

std::string backEndFor(const DisplayEnvironment& environment) {
  if (!environment.chosen.empty()) return environment.chosen;
  if (environment.wayland && environment.x11) return "xcb";
  return "";
}

void ensureApplication() {
  static bool ready = false;
  if (ready) return;
  if (QCoreApplication::instance() == nullptr) {
    const DisplayEnvironment session = environment();
    if (!session.x11 && !session.wayland && session.chosen.empty()) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    chooseBackEnd();
    static int argc = 1;
    static char name[] = "qiro";
    static char* argv[] = {name, nullptr};
    makeApplication(argc, argv);
  } else {
    addFontSubstitutions();
    setControlsFont();
  }
  ready = true;
}

bool openDisplay(int& argc, char** argv) {
  if (QCoreApplication::instance() != nullptr) return true;
  const DisplayEnvironment session = environment();
  const std::string backEnd = backEndFor(session);
  if (backEnd.empty() && !session.x11 && !session.wayland) return false;
  std::optional<XServerConnection> x;
  if (backEnd == "xcb" || (backEnd.empty() && !session.wayland)) {
    if (!x.emplace().answers()) return false;
  }
  // Only for a program that will show something: without a display nothing reads fonts.
  fontWarmUp().start();
  chooseBackEnd();
  makeApplication(argc, argv);
  return true;
}

int runEventLoop() {
  ensureApplication();
  fontWarmUp().finish();
  return QApplication::exec();
}

void quitEventLoop(int exitCode) {
  QCoreApplication::exit(exitCode);
}

}  // namespace qiro
