// Two fingers resting on the screen at once, as the hidden cheat switch asks for.
#include <cmath>
#include <stdexcept>

#include "platform/engine/input.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"
#include "tools/kuvo/screen_input.h"

namespace kuvo {

namespace {
// Apart from the interface driver's and the gestures' fingers.
constexpr int kFirstRestingFinger = 40;
}  // namespace

// The handler keeps a reference to the frame driver and uses it whenever the command runs, so the
// driver must outlive the console that holds the command.
void RegisterFingerCommands(Console& console, FrameDriver& frames) {
  console.Register(
      "hold-two", "hold-two X1 Y1 X2 Y2 SECONDS  - two fingers rest on two screen points together (\"hold-two 40 620 365 620 6\")",
      [&frames](const std::vector<std::string>& args, std::ostream& out) {
        if (args.size() != 5) throw std::invalid_argument("hold-two needs x1, y1, x2, y2 and seconds");
        const engine::Vector2 points[] = {
            {static_cast<float>(Console::Number(args[0], "x1", 0, 100000)), static_cast<float>(Console::Number(args[1], "y1", 0, 100000))},
            {static_cast<float>(Console::Number(args[2], "x2", 0, 100000)), static_cast<float>(Console::Number(args[3], "y2", 0, 100000))}};
        double seconds = Console::Number(args[4], "seconds", 0, 60);
        // Both receivers are looked up before the first touch is fed, so the line names what lies
        // under the points before the hold changes anything.
        out << "holding " << Describe(ReceiverAt(points[0])) << " and " << Describe(ReceiverAt(points[1])) << " for "
            << seconds << " s\n";
        // Sets both fingers to the same phase, then steps one frame, so the frame sees them
        // together. The list is rebuilt on each call; false means that the app is quitting or was
        // interrupted.
        auto feed = [&](engine::TouchPhase phase) {
          std::vector<engine::Touch> touches;
          for (int i = 0; i < 2; ++i) {
            engine::Touch t;
            t.fingerId = kFirstRestingFinger + i;
            t.position = points[i];
            t.phase = phase;
            touches.push_back(t);
          }
          engine::Input::SetTouches(std::move(touches));
          return frames.Step();
        };
        if (!feed(engine::TouchPhase::Began)) return;
        // At 30 frames a second, 6 seconds give 180 resting frames; 0 seconds still give one
        // between the press and the release.
        const long steps = std::max(1L, std::lround(seconds / frames.dt()));
        for (long i = 0; i < steps; ++i)
          if (!feed(engine::TouchPhase::Stationary)) return;
        if (!feed(engine::TouchPhase::Ended)) return;
        // One last frame runs with no touches, after the one that saw both fingers end.
        engine::Input::SetTouches({});
        frames.Step();
      });
}

}  // namespace kuvo
