#include "editors/eee/editor_main.h"
#include "platform/term/run_program.h"

int main(int argc, char** argv) { return term::RunProgram(argc, argv, &editors::eee::EditorMain); }
