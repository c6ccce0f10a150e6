/// The whole game from its start page, against a server whose answers the test can spoil.
#pragma once

#include "game/core/game.h"
#include "game/flow/view_prelude.h"
#include "tests/game/flow/scripted_server.h"
#include "tests/support/player.h"
#include "tests/support/window_test.h"

namespace Ovanta::UI {

class FlowTest : public Testing::WindowTest {
 protected:
  using Command = Testing::ScriptedServer::Command;

  /// Up to the open start page, with the tutorials and the editor's help seen already.
  explicit FlowTest(const std::string& gameJson = "{}", int roundTime = 8);

  /// Runs the game and the server until `condition` holds. Throws when it never does.
  void PlayUntil(const std::function<bool()>& condition, float seconds = 40);
  void Play(float seconds);

  /// The view of that class on either canvas, if it has finished opening.
  template <class T>
  static Ref<T> Shown() {
    const auto isShown = [](IUiView& view) {
      return dynamic_cast<T*>(&view) != nullptr && view.Status().IsOpened();
    };
    const Ref<IUiView> view = OverlayGroup()->Find(isShown);
    return (view ? view : CameraGroup()->Find(isShown)).template As<T>();
  }
  template <class T>
  Ref<T> WaitFor() {
    PlayUntil([] { return static_cast<bool>(Shown<T>()); });
    return Shown<T>();
  }
  /// Waits for the active object at `path`, lets its view settle, and clicks it.
  void Press(std::string_view path);
  static std::string TextAt(std::string_view path);
  void ExpectToast(std::string_view term);
  /// Plays until the start page has been up for a second, and gives the texts of the toasts that
  /// showed meanwhile, each once.
  std::vector<std::string> ToastsUntilTheStartPage();
  static GameProcedure Procedure();

  void LogIn() { Press("StartPage/Login"); }
  /// A new account, through its nickname to the home page.
  void SignUp();
  /// From the home page, with the editor's bare body.
  void JoinSurvival();

  std::optional<Testing::ScriptedServer> server;
  Testing::Player player{*runtime};
};

}  // namespace Ovanta::UI
