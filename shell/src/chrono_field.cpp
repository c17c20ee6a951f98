// Fitting the chronometer's text to its field.
#include "shell/chrono_field.h"

#include <string>
#include <vector>

namespace qiro {

ChronoFieldText fitChronoText(TextView duration, int hours, int innerWidth,
                              const FieldTextWidth& width) {
  std::vector<Text> forms{Text(duration)};
  // When no face that stays readable holds the whole duration (a hundred hours and more),
  // the hours alone: the minutes hardly matter by then.
  if (hours > 0) forms.push_back(Text::fromBytes(std::to_string(hours) + "h"));
  const auto fits = [&](const Text& text, int percent) {
    return width(text.view(), percent) <= innerWidth;
  };
  for (const Text& form : forms) {
    for (int percent = 100; percent >= kChronoSmallestPercent; percent -= kChronoPercentStep) {
      if (fits(form, percent)) return {form, percent};
    }
  }
  // A field too small even for that: the shortest form, smaller still, rather than cut.
  const Text& shortest = forms.back();
  int percent = kChronoSmallestPercent - kChronoPercentStep;
  while (percent > kChronoPercentStep && !fits(shortest, percent))
    percent -= kChronoPercentStep;
  return {shortest, percent};
}

}  // namespace qiro
