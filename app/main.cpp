// gameclient: the game client.  See README.md ("Run the client").

#include <iostream>
#include <string>
#include <vector>

#include "ClientProgram.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    ClientProgram program(std::cout, std::cerr);
    return program.Run(arguments);
}
