/* The lower floor of a program start for the chain benchmark: a minimal statically linked C
   program that puts the terminal in raw mode, writes one line and, on a key, hands over to
   itself as the other of two screens (execv). "q" ends it. */
#include <string.h>
#include <termios.h>
#include <unistd.h>

int main(int argc, char** argv) {
  const int second = argc > 1 && strcmp(argv[1], "2") == 0;
  struct termios t;
  if (tcgetattr(0, &t) == 0) {
    cfmakeraw(&t);
    tcsetattr(0, TCSANOW, &t);
  }
  const char* mark = second ? "\033[H\033[2J SECOND SCREEN SHOWN" : "\033[H\033[2J FIRST SCREEN SHOWN ";
  if (write(1, mark, strlen(mark)) < 0) return 1;
  char key = 0;
  if (read(0, &key, 1) != 1 || key == 'q') return 0;
  char next[] = "1";
  if (!second) next[0] = '2';
  char* args[] = {argv[0], next, 0};
  execv(argv[0], args);
  return 1;
}
