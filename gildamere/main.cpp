/*
 * Runs gildamere::start under the Qt runner and returns its result as exit code.
 */
#include "gildamere/gildamere.h"
#include "shell/qt/run.h"

int main(int argc, char** argv) { return shell::qt::run(argc, argv, gildamere::start); }
