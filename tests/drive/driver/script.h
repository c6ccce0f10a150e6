/// Plays a script against the running game, through input events alone. One step a line; empty
/// lines and those that start with # are skipped.
///
///     wait VIEW [SECONDS]  until a view of that class or template name has finished opening
///     gone VIEW [SECONDS]  until none is left (both give up after 20 seconds unless told)
///     press HANDLER        clicks the control that its template wires to that handler
///     point X Y            moves the pointer, in fractions of the window from its top left
///     point OBJECT         moves it onto the active object at that path of names
///     key NAME [TIMES]     presses and releases a key, such as Backspace
///     down, up, wheel N, type TEXT, sleep SECONDS
///     pace SECONDS LABEL   waits, then prints the frames drawn a second and the longest frame
///     shot FILE            saves a PNG
///     texts                prints every visible text, one a line
#pragma once

#include <string>

#include "engine/platform/window.h"
#include "engine/tasks/task.h"

namespace Drive {

/// Tells whether every step succeeded. One that fails prints its line and the open views, and ends
/// the script. The window must outlive the task.
Engine::Task<bool> PlayScript(std::string script, Engine::Window* window);

}  // namespace Drive
