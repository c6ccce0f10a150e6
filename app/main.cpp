/*
 * Starts the game: RunProgram reads the options, and the lambda builds a Client and runs it.
 */
#include "app/client.h"

int main(int argc, char** argv) {
  using namespace Ovanta::App;
  return RunProgram({"ovanta", "Shape a species. Outlive the rest."}, argc, argv,
                    [](const Options& options) {
                      Client(options).Run();
                      return 0;
                    });
}
