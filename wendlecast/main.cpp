/*
 * Passes the start function to the Qt runner and returns its result.
 */
#include "shell/qt/run.h"
#include "wendlecast/wendlecast.h"

int main(int argc, char** argv) { return shell::qt::run(argc, argv, wendlecast::start); }
