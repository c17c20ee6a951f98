// The start-up names, from the stored title and the collection's edition.
#include "content/start_names.h"

#include <string>

#include "content/grid_collection.h"
#include "plain_text.h"
#include "stored_tables.h"
#include "text/scratch.h"

namespace qiro {

// The stored title followed by the collection edition number.
Text windowTitle() {
  Text title = plainText(stored::kTitle);
  title.append(numberText(kCollectionEdition));
  return title;
}

Text programBaseName() {
  std::string name = "Q-I-RO-demo#";
  // The literal always holds one '#', so find succeeds, and that '#' is swapped for the edition
  // number.
  name.replace(name.find('#'), 1, numberText(kCollectionEdition).view());
  return Text(name);
}

// Built from windowTitle, so the file name changes whenever the edition does.
Text preferencesFileName() {
  Text name = windowTitle();
  name.append(".TXT");
  return name;
}

Text preferencesComment() {
  return plainText(stored::kPreferencesComment);
}

Text webAddress() {
  return plainText(stored::kWebAddress);
}

}  // namespace qiro
