// The floor of a program start for the chain benchmarks: a bare ncursesw program, linked as a
// distribution links one, that starts the terminal, draws one full 80 x 25 screen and, on a
// key, hands over to itself as the other of two screens (execv, the terminal left raw), as a
// program of the chain hands over. "q" ends it.
#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstring>

int main(int argc, char** argv) {
  const bool second = argc > 1 && std::strcmp(argv[1], "2") == 0;
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLUE);
  init_pair(2, COLOR_BLACK, COLOR_WHITE);
  for (int r = 0; r < 25; ++r) {
    attrset(COLOR_PAIR(r % 2 + 1));
    for (int c = 0; c < 80; ++c) mvaddch(r, c, static_cast<chtype>('A' + (r * 7 + c) % 26));
  }
  // The mark the benchmark waits for stands last on the screen.
  mvaddstr(24, 55, second ? " SECOND SCREEN SHOWN      " : " FIRST SCREEN SHOWN       ");
  refresh();
  const int key = getch();
  if (key == 'q' || key == ERR) {
    endwin();
    return 0;
  }
  char next[] = "1";
  if (!second) next[0] = '2';
  char* args[] = {argv[0], next, nullptr};
  execv(argv[0], args);
  endwin();
  return 1;
}
