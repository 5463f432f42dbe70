/*
 * Runs the client on the arguments after the program name and returns its exit code.
 */
#include "app/Client.h"

int main(int argc, char** argv) {
    return qv::RunClient({argv + 1, argv + argc});
}
