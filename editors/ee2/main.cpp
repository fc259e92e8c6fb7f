#include "editors/ee2/editor_main.h"
#include "platform/term/run_program.h"

int main(int argc, char** argv) { return term::RunProgram(argc, argv, &editors::ee2::EditorMain); }
