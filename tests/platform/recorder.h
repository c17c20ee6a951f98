// A window event handler for tests: writes down every event it is given, one line each.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace qiro {

class Recorder : public WindowEvents {
 public:
  std::vector<std::string> events;
  int afterEvents = 0;
  unsigned paintColour = 0x00FF00;            // fills the client area at each paint
  std::function<void(Window&, int)> command;  // run on each command, if set
  std::function<void(Window&, int)> timer;    // run on each tick, if set

  // The events whose lines start with prefix.
  std::vector<std::string> only(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& e : events) {
      if (e.rfind(prefix, 0) == 0) found.push_back(e);
    }
    return found;
  }

  void onCreated(Window&) override { events.push_back("created"); }
  void onPaint(Window&, Canvas& canvas) override {
    events.push_back("paint");
    canvas.fillRectangle(0, 0, 10000, 10000, paintColour);
  }
  void onCloseAsked(Window&) override { events.push_back("close"); }
  void onMoved(Window&, DevicePoint p) override { events.push_back("moved " + text(p)); }
  void onMinimised(Window&) override { events.push_back("minimised"); }
  void onRestored(Window&) override { events.push_back("restored"); }
  void onSetCursor(Window&, DevicePoint p) override { events.push_back("cursor " + text(p)); }
  void onMouseMove(Window&, DevicePoint p) override { events.push_back("move " + text(p)); }
  void onButtonDown(Window&, MouseButton b, DevicePoint p) override {
    events.push_back("down " + name(b) + " " + text(p));
  }
  void onButtonUp(Window&, MouseButton b, DevicePoint p) override {
    events.push_back("up " + name(b) + " " + text(p));
  }
  void onTimer(Window& w, int id) override {
    events.push_back("timer " + std::to_string(id));
    if (timer) timer(w, id);
  }
  void onCommand(Window& w, int id) override {
    events.push_back("command " + std::to_string(id));
    if (command) command(w, id);
  }
  void onKey(Window&, Key key) override {
    events.push_back("key " + std::to_string(static_cast<int>(key)));
  }
  void afterEvent(Window&) override { ++afterEvents; }

 private:
  static std::string text(DevicePoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  static std::string name(MouseButton b) { return b == MouseButton::Left ? "L" : "R"; }
};

}  // namespace qiro
