/// Writes a bound time, in seconds or as a span, into a text.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/text/date_time.h"
#include "engine/ui/text.h"
#include "game/prelude.h"
#include "toolkit/ui/binding/tracker_component.h"

namespace Ovanta::UI {

class CountdownLabel final : public ObservableTemplates::TrackerComponent<float, TimeSpan> {
 public:
  static void Describe(TypeBuilder<CountdownLabel>& type);

  /// But for `General`, the largest unit shown. Larger ones are dropped, and so is the sign.
  enum class Style { General = 0, Hour = 1, Minutes = 2, Seconds = 3 };
  BOOST_DESCRIBE_NESTED_ENUM(Style, General, Hour, Minutes, Seconds)

  void SetTime(float seconds) { SetTime(SpanFromSeconds(seconds)); }
  void SetTime(TimeSpan time) { target->text = Format(time); }
  /// Takes the text beside it.
  void Reset();

  Ref<Text> target;
  Style style = Style::General;

 private:
  void Show(const float& seconds) override { SetTime(seconds); }
  void Show(const TimeSpan& time) override { SetTime(time); }

  std::string Format(TimeSpan time) const;
};

}  // namespace Ovanta::UI
