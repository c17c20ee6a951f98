// A look at the X server, apart from the toolkit's headers, whose names X's macros clash with.
#pragma once

namespace qiro {

// Whether the X server named by DISPLAY answers: the toolkit would end the process if
// it did not.
bool xServerAnswers();

}  // namespace qiro
