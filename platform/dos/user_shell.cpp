// The DOS window: the user's own shell, run as a child of the system and waited for.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"

extern char** environ;

namespace dos {

int RunUserShell(const std::filesystem::path& directory) {
  // The user's shell, and the system's own when that one cannot be started.
  std::vector<std::string> shells;
  const char* fromEnvironment = std::getenv("SHELL");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') shells.emplace_back(fromEnvironment);
  if (shells.empty() || shells.front() != kFallbackShell) shells.emplace_back(kFallbackShell);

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

  pid_t pid = 0;
  int rc = 0;
  for (const std::string& shell : shells) {
    std::string argv0 = shell;
    char* argv[] = {argv0.data(), nullptr};
    rc = ::posix_spawn(&pid, shell.c_str(), &actions, &attributes, argv, environ);
    if (rc == 0) break;
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);

  int result = -1;
  if (rc == 0) {
    int status = 0;
    int waited = 0;
    while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    // A status the system could not learn (the shell reaped elsewhere) is no exit status.
    if (waited == pid && WIFEXITED(status)) result = WEXITSTATUS(status);
  }
  ::sigaction(SIGINT, &oldInt, nullptr);
  ::sigaction(SIGQUIT, &oldQuit, nullptr);
  if (rc != 0) RaiseErrno(rc);
  return result;
}

}  // namespace dos
