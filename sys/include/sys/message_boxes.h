// The program's three message boxes, captioned with the application title.
#pragma once

#include "platform/message_box.h"
#include "text/text.h"

namespace qiro {

// Style 0 is an exclamation icon; any other style is a set of icon and default-button
// flags. An OK button is added; every box is system-modal. The setting gives the buttons'
// language and the window the box opens over. Answers the code of the button pressed.
int showMessage(TextView text, unsigned style, const BoxSetting& setting = {});
// Yes and No; style 0 is a question icon. True when Yes was pressed.
bool askYesNo(TextView text, unsigned style, const BoxSetting& setting = {});
// OK and Cancel; style 0 is a question icon. True when OK was pressed.
bool askOkCancel(TextView text, unsigned style, const BoxSetting& setting = {});

}  // namespace qiro
