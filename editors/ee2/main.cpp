#include "editors/ee2/editor_main.h"
#include "platform/runtime/run_program.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, &editors::ee2::EditorMain); }
