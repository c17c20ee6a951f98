// A look at the X server, apart from the toolkit's headers, whose names X's macros clash with.
#pragma once

namespace qiro {

// A connection to the X server named by DISPLAY, held while it lives. The toolkit would end
// the process if the server did not answer, so the program asks first; and it keeps this
// connection until the toolkit has its own, since a server that loses its last client
// resets and refuses connections for a moment.
class XServerConnection {
 public:
  XServerConnection();
  ~XServerConnection();
  XServerConnection(const XServerConnection&) = delete;
  XServerConnection& operator=(const XServerConnection&) = delete;

  bool answers() const { return display_ != nullptr; }

 private:
  void* display_;
};

}  // namespace qiro
