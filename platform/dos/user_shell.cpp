// The DOS window: the user's own shell, run as a child of the system and waited for.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"

extern char** environ;

namespace dos {

int RunUserShell(const std::filesystem::path& directory) {
  const char* fromEnvironment = std::getenv("SHELL");
  const std::string shell = (fromEnvironment != nullptr && *fromEnvironment != '\0') ? fromEnvironment : "/bin/sh";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only the terminal: no data file, port or the one-run lock reaches the shell.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());

  // Ctrl+C and Ctrl+\ belong to the shell while it runs; the system ignores them meanwhile,
  // and the shell starts with them at their defaults and nothing blocked.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int s : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE}) sigaddset(&defaults, s);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  struct sigaction ignore{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction oldInt{}, oldQuit{};
  ::sigaction(SIGINT, &ignore, &oldInt);
  ::sigaction(SIGQUIT, &ignore, &oldQuit);

  std::string argv0 = shell;
  char* argv[] = {argv0.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, shell.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);

  int status = 0;
  if (rc == 0) {
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ::sigaction(SIGINT, &oldInt, nullptr);
  ::sigaction(SIGQUIT, &oldQuit, nullptr);
  if (rc != 0) RaiseErrno(rc);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace dos
