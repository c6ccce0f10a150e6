/*
 * Reads a script line by line and turns its steps into input events, waits or output. PlayScript
 * awaits PlayStep for one line at a time, so a step begins when the one before it has ended. Steps
 * report failure by throwing, be it a bad number or a view that does not open in time, and
 * PlayScript catches, prints and stops. Input goes through Send, which waits until no event is
 * pending, so that the next step does not overtake it.
 */
#include "tests/drive/driver/script.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include <GLES3/gl3.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/gl/gl_object.h"
#include "engine/system/files.h"
#include "engine/tasks/waits.h"
#include "engine/text/formats.h"
#include "engine/text/unicode.h"
#include "tests/drive/driver/screen_queries.h"

namespace Drive {
namespace {

using Clock = std::chrono::steady_clock;

// Seconds that `wait` and `gone` allow when the step names no time.
constexpr float kPatience = 20;
/// A hand passes over what lies between two points, and a drag needs that.
constexpr int kFramesOfAMove = 4;

/// The first word of a text, and the rest.
std::pair<std::string, std::string> Split(std::string_view text) {
  // find gives npos where there is no space, and min turns that into the size, so the rest is
  // empty. "wait HomePage 0.5" gives "wait" and "HomePage 0.5".
  const auto space = std::min(text.find(' '), text.size());
  return {std::string(text.substr(0, space)), std::string(Trim(text.substr(space)))};
}

float Number(const std::string& text) {
  const std::optional<float> number = ParseFloat(text);
  if (!number) throw std::invalid_argument("\"" + text + "\" is not a number");
  return *number;
}

/// In real time, which is what the server keeps. Tells whether the condition came true.
Task<bool> Within(float seconds, std::function<bool()> condition) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  co_await Until([end, condition] { return condition() || Clock::now() >= end; });
  // Until may have ended by the clock, so the condition is asked once more and has the last word.
  co_return condition();
}

/// Lets the device draw every frame that it has been handed. A game that runs ahead of the
/// device has handed over frames that nobody has seen yet, and those must count in neither span.
void FinishDrawing() {
  if (Gl::HasContext()) glFinish();
}

/// Counts the frames drawn over a span of real time, and the longest gap between two of them.
Task<> MeasurePace(std::string arguments) {
  const auto [seconds, label] = Split(arguments);
  FinishDrawing();
  struct Pace {
    Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    Clock::duration longest{};
    std::int64_t firstFrame = Time::FrameCount();
  };
  // Shared, because the condition changes it and the lines after the wait read it.
  const auto pace = std::make_shared<Pace>();
  const auto end = pace->start + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(Number(seconds)));
  co_await Until([pace, end] {
    const Clock::time_point now = Clock::now();
    // Each look measures the time since the last one: looks at 0, 16 and 50 ms give gaps of 16 and
    // 34, and 34 stays.
    pace->longest = std::max(pace->longest, now - std::exchange(pace->last, now));
    return now >= end;
  });
  FinishDrawing();
  // The time that the device needs to finish counts as a gap too, or a backlog of frames would go
  // unseen.
  pace->longest = std::max(pace->longest, Clock::now() - pace->last);
  const std::chrono::duration<double> span = Clock::now() - pace->start;
  const std::chrono::duration<double, std::milli> longest = pace->longest;
  const auto frames = static_cast<double>(Time::FrameCount() - pace->firstFrame);
  std::cout << std::fixed << std::setprecision(1) << "pace " << label << ": "
            << frames / span.count() << " frames a second, the longest " << longest.count() << " ms"
            << std::endl;
}

Task<> Send(InputEvent event) {
  Input::Instance().Send(std::move(event));
  co_await Until([] { return !Input::Instance().HasPendingEvents(); });
}

Task<> MovePointer(Vector2 to) {
  const Vector2 from = Input::Instance().MousePosition();
  // A held move from x 0 to 100 goes by 25, 50, 75 and 100; a free one gets there in one event.
  const int frames = Input::Instance().IsMouseHeld() ? kFramesOfAMove : 1;
  for (int frame = 1; frame <= frames; ++frame) {
    co_await Send(
        MouseMoved{Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
  }
}

Task<> WaitForView(std::string arguments, bool toOpen) {
  const auto [name, seconds] = Split(arguments);
  const auto condition = [name, toOpen] {
    const auto views = ViewsNamed(name);
    // `gone` wants no view of that name at all, whatever its status, while `wait` is content with
    // one that has opened.
    if (!toOpen) return views.empty();
    return std::ranges::any_of(views, [](const auto& view) { return view->Status().IsOpened(); });
  };
  if (!co_await Within(seconds.empty() ? kPatience : Number(seconds), condition)) {
    throw std::runtime_error("The time is up");
  }
}

Key KeyNamed(const std::string& name) {
  static const std::map<std::string, Key, std::less<>> kNames{
      {"Left", Key::Left},   {"Right", Key::Right},         {"Home", Key::Home},
      {"End", Key::End},     {"Backspace", Key::Backspace}, {"Delete", Key::Delete},
      {"Enter", Key::Enter}, {"Escape", Key::Escape},
  };
  const auto key = kNames.find(name);
  if (key == kNames.end()) throw std::invalid_argument("There is no key \"" + name + "\"");
  return key->second;
}

Vector2 PointOf(const std::string& arguments) {
  const auto [x, y] = Split(arguments);
  // Without a number in front, the whole text is the path, so names with spaces in them work.
  if (!ParseFloat(x)) return PointOfObject(arguments);
  // The script counts y from the top and the screen from the bottom: "0.25 0.1" on a screen of
  // 1000 by 500 is the point (250, 450).
  return Vector2(Number(x), 1 - Number(y)) * Vector2(Screen::Instance().Size());
}

Task<> PlayStep(std::string line, Window* window) {
  const auto [step, arguments] = Split(line);
  if (step == "wait" || step == "gone") {
    co_await WaitForView(arguments, step == "wait");
  } else if (step == "press") {
    co_await MovePointer(PointOfControl(arguments));
    co_await Send(MouseButtonChanged{true});
    co_await Send(MouseButtonChanged{false});
  } else if (step == "point") {
    co_await MovePointer(PointOf(arguments));
  } else if (step == "down" || step == "up") {
    co_await Send(MouseButtonChanged{step == "down"});
  } else if (step == "wheel") {
    co_await Send(WheelTurned{{0, kWheelNotch * Number(arguments)}});
  } else if (step == "key") {
    const auto [name, count] = Split(arguments);
    for (int time = 0; time < (count.empty() ? 1 : static_cast<int>(Number(count))); ++time) {
      co_await Send(KeyChanged{KeyNamed(name), true});
      co_await Send(KeyChanged{KeyNamed(name), false});
    }
  } else if (step == "type") {
    co_await Send(TextEntered{arguments});
  } else if (step == "sleep") {
    // A condition that never holds makes this last the full time.
    co_await Within(Number(arguments), [] { return false; });
  } else if (step == "pace") {
    co_await MeasurePace(arguments);
  } else if (step == "shot") {
    // Waits for the frame's end, so that the picture shows a frame drawn in full.
    co_await EndOfFrame();
    ReplaceFile(arguments, window->Capture().EncodePng());
  } else if (step == "texts") {
    co_await EndOfFrame();
    for (const std::string& text : VisibleTexts()) std::cout << text << '\n';
    std::cout.flush();
  } else {
    throw std::invalid_argument("There is no such step");
  }
}

}  // namespace

Task<bool> PlayScript(std::string script, Window* window) {
  std::istringstream lines(script);
  int number = 0;
  for (std::string raw; std::getline(lines, raw);) {
    // Skipped lines count too, so the number printed is the one that an editor shows.
    ++number;
    const std::string line(Trim(raw));
    if (line.empty() || line.starts_with('#')) continue;
    try {
      co_await PlayStep(line, window);
    } catch (const std::exception& error) {
      std::cerr << "Line " << number << ", \"" << line << "\": " << error.what() << "\nOpen views:";
      for (const Ref<View>& view : Views()) std::cerr << ' ' << view->Name();
      std::cerr << '\n';
      co_return false;
    }
  }
  co_return true;
}

}  // namespace Drive
