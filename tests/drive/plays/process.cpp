/*
 * Starts a program from the test's own directory by fork and exec, with its output in a file.
 * Waiting, asking, stopping and killing all go through Reap, which stores the exit status the
 * first time waitpid delivers it; later calls reuse that.
 */
#include "tests/drive/plays/process.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/files.h"

namespace Drive {

Process::Process(const std::string& program, std::vector<std::string> arguments,
                 std::filesystem::path outputFile)
    : _outputFile(std::move(outputFile)) {
  std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  std::vector<char*> argv{path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const int output = open(_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  _id = output < 0 ? -1 : fork();
  if (_id < 0) throw std::system_error(errno, std::generic_category(), "Cannot start " + program);
  if (_id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and stream buffers copied from
    // the test.
    _exit(127);
  }
  close(output);
}

void Process::Reap(int options) {
  int status = 0;
  if (!_status && waitpid(_id, &status, options) == _id) {
    // A program ended by SIGKILL, signal 9, gives 137.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
}

int Process::Wait() {
  Reap(0);
  return _status.value();
}

bool Process::HasEnded() {
  Reap(WNOHANG);
  return _status.has_value();
}

int Process::Stop() {
  // Once reaped, the id may pass to another process, so nothing is signalled after that.
  if (!HasEnded()) kill(_id, SIGTERM);
  return Wait();
}

void Process::Kill() {
  if (!HasEnded()) kill(_id, SIGKILL);
  Reap(0);
}

std::string Process::Output() const { return Engine::ReadFile(_outputFile); }

}  // namespace Drive
